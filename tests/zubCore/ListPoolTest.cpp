/*
 * Tests a list in pool mode, where a few nodes are moved and refilled to stand for thousands of
 * rows. SetUp loads a form with one list and gives it a maker, which counts the nodes it creates,
 * and an updater, which records the rows it fills. The tests scroll, jump or refresh, then compare
 * these records with the pooled indices and the node positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/ui/UIListView.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UIListView.h"

namespace fwtest {
namespace {

// A list 300 high of rows 50 high: six rows in view, eight pooled nodes, 4997 rows offered.
class ListPoolTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(load({{"f", R"([{"name": "or1", "type": 8, "blocks": {"17": 1, "11": 200, "12": 300}, "fields": [-1, -1, 0, 0]}])"}}));
        form = ui()->createFormByName("f", false);
        scene->addChild(form);
        list = form->findChildByName<qz::UIListView>("f", "or1");
        ASSERT_NE(list, nullptr);
        list->setUseItemPoolMode(true, true, 8, 4997, [this] {
            ++made;
            eng::Node* row = eng::Node::create();
            row->setContentSize(eng::Size(200, 50));
            return row;
        }, [this](eng::Node* node, int index) {
            filled.push_back(index);
            // A reused node overwrites its entry, so the map holds the row each node shows now.
            rowOf[node] = index;
        });
    }
    // The rows the updater ran for since the last look.
    std::vector<int> takeFilled() {
        std::vector<int> out;
        // The swap also empties the record, so the next call returns only later fills.
        out.swap(filled);
        return out;
    }
    void scrollBy(float points) {
        eng::UIListView* view = list->getListView();
        // A positive amount moves the content up and brings later rows into view.
        view->setInnerContainerPosition(view->getInnerContainerPosition() + eng::Vec2(0, points));
    }
    std::set<int> rowsShown() const {
        std::set<int> out;
        // The set drops duplicates, so two nodes on the same row would make it smaller than
        // expected.
        for (size_t k = 0; k < list->getPooledItems().size(); ++k) out.insert(list->getPooledIndex(k));
        return out;
    }

    qz::UIBase* form = nullptr;
    qz::UIListView* list = nullptr;
    int made = 0;
    std::vector<int> filled;
    std::map<eng::Node*, int> rowOf;
};

TEST_F(ListPoolTest, OnlyThePooledNodesExistForAllTheRows) {
    EXPECT_EQ(made, 8);
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 8u);
    EXPECT_FLOAT_EQ(list->getListView()->getInnerContainerSize().height, 4997 * 50.0f);
    EXPECT_EQ(rowsShown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(takeFilled().size(), 8u);
}

TEST_F(ListPoolTest, TheUpdaterRunsForTheRowsThatScrollIn) {
    takeFilled();
    scrollBy(100);  // two rows up: rows 2 to 7 in view
    // Rows 0 and 1 have left, and their two nodes now serve 8 and 9; the six rows that stayed are
    // not filled again.
    EXPECT_EQ(takeFilled(), (std::vector<int>{8, 9}));
    EXPECT_EQ(rowsShown(), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    scrollBy(-100);
    EXPECT_EQ(takeFilled(), (std::vector<int>{0, 1}));
    // With 4990 centred, the view spans three row heights either way, from the middle of 4987 to
    // the middle of 4993. That touches seven rows, and the eighth node takes 4994.
    list->jumpToItem(4990, eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(rowsShown(), (std::set<int>{4987, 4988, 4989, 4990, 4991, 4992, 4993, 4994})) << "4990 centred";
    for (const auto& entry : rowOf) {
        const eng::Rect box = entry.first->getBoundingBox();
        // Positions count upwards from the bottom: row 0 lies at 4996 * 50 = 249800 and the last
        // row, 4996, at 0.
        EXPECT_FLOAT_EQ(box.origin.y, (4997 - entry.second - 1) * 50.0f) << "row " << entry.second;
    }
}

TEST_F(ListPoolTest, AForcedRefreshRunsTheUpdaterAgainForEveryPooledRow) {
    takeFilled();
    list->forceRefreshInPoolMode();
    std::vector<int> again = takeFilled();
    // Sorted because only the set of refreshed rows matters here, not their order.
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ListPoolTest, RowsPastTheEndStayHidden) {
    // Eight nodes for three rows: five stay hidden. A second call replaces the pool from SetUp, so
    // there are 8 children and not 16.
    list->setUseItemPoolMode(true, true, 8, 3, [] {
        eng::Node* row = eng::Node::create();
        row->setContentSize(eng::Size(200, 50));
        return row;
    }, nullptr);
    int visible = 0;
    for (eng::Node* node : list->getPooledItems()) visible += node->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 3);
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 8u) << "the earlier pool is gone";
}

}  // namespace
}  // namespace fwtest
