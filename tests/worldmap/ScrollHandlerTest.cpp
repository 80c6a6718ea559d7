#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/ui/UIScrollView.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace {

using m3test::MapStage;

// A taught player at level 12 on the map, as the map form leaves it.
class ScrollHandler : public MapStage {
protected:
    void SetUp() override {
        MapStage::SetUp();
        usePages();
        setProfile(12, false, false, true);
        ASSERT_NE(openMap(), nullptr);
        frames(1);
        view = map->getEngineScrollView();
    }
    void moveTo(float y) { view->setInnerContainerPosition(eng::Vec2(0, y)); }
    // The index each page object stands on, from its base level.
    std::vector<long> bases() const {
        std::vector<long> out;
        for (const zub::TileMap* page : map->getPages()) out.push_back(page->getBaseLevel());
        return out;
    }

    eng::UIScrollView* view = nullptr;
};

TEST_F(ScrollHandler, APullPastTheBottomMapIsHeldAtItsHeightAndTheHeldPositionIsHandled) {
    const float bottom = static_cast<float>(map->getBottomMapHeight());
    ASSERT_GT(bottom, 0);
    moveTo(-3000);
    const int index = map->getLastPageIndex();
    ASSERT_NE(index, 0);
    // The handler alone, on a view that tells no one: it holds the pull and remembers nothing.
    eng::UIScrollView* other = eng::UIScrollView::create(eng::Size(720, 1280));
    other->setInnerContainerSize(eng::Size(720, 5000));
    other->setBounceEnabled(true);
    other->setInnerContainerPosition(eng::Vec2(0, bottom + 200));
    map->scrollViewDidScroll(other);
    EXPECT_FLOAT_EQ(other->getInnerContainerPosition().y, bottom);
    EXPECT_EQ(map->getLastPageIndex(), index);
    EXPECT_FLOAT_EQ(map->getLastInnerY(), -3000.0f);
    // The held position is an event like any other.
    map->scrollViewDidScroll(other);
    EXPECT_EQ(map->getLastPageIndex(), 0);
    EXPECT_FLOAT_EQ(map->getLastInnerY(), bottom);
    // The map's own view: the correction moves the container again, and that event is handled.
    moveTo(-3000);
    moveTo(bottom + 200);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, bottom);
    EXPECT_FLOAT_EQ(map->getLastInnerY(), bottom);
    EXPECT_EQ(map->getLastPageIndex(), 0);
}

TEST_F(ScrollHandler, DragsAcrossPageBoundariesMoveTheSameThreePageObjects) {
    const std::vector<zub::TileMap*> pages = map->getPages();
    eng::Node* content = view->getInnerContainer();
    std::set<eng::Node*> before(content->getChildren().begin(), content->getChildren().end());
    eng::InputInjector* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    std::set<int> indexes;
    // Up across three boundaries, then back down, a drag of 40 points a frame.
    for (float dy : {-40.0f, 40.0f}) {
        input->queueTouchBegan(1, eng::Vec2(100, 640));
        for (int i = 1; i <= 120; ++i) {
            input->queueTouchMoved(1, eng::Vec2(100, 640 + dy * i));
            frames(1);
            indexes.insert(map->getLastPageIndex());
        }
        input->queueTouchEnded(1, eng::Vec2(100, 640 + dy * 120));
        frames(120);
    }
    EXPECT_GE(indexes.size(), 3u);
    EXPECT_EQ(map->getPages(), pages);
    for (eng::Node* child : content->getChildren()) EXPECT_TRUE(before.count(child) || child->getParent() == content);
    std::set<eng::Node*> after(content->getChildren().begin(), content->getChildren().end());
    // Only pages not yet placed join the content; nothing else is made.
    for (eng::Node* child : after)
        if (!before.count(child)) {
            EXPECT_NE(std::find(pages.begin(), pages.end(), child), pages.end());
        }
    // Each object shows an index of its own: i mod 3.
    for (size_t j = 0; j < pages.size(); ++j) {
        if (!pages[j]->getParent()) continue;
        const int index = map->pageIndexOfLevel(static_cast<int>(pages[j]->getBaseLevel()) + 1);
        EXPECT_EQ(static_cast<size_t>(index) % pages.size(), j);
    }
}

TEST_F(ScrollHandler, AnEventWithoutMovementPlacesPageZero) {
    moveTo(-3000);
    ASSERT_NE(map->getLastPageIndex(), 0);
    map->refreshPageWithIndex(map->getLastPageIndex());
    map->scrollViewDidScroll(view);
    EXPECT_EQ(map->getLastPageIndex(), 0);
    EXPECT_EQ(map->getPages()[0]->getBaseLevel(), 9);
    EXPECT_FLOAT_EQ(map->getPages()[0]->getPositionY(), static_cast<float>(map->getFirstMapHeight()));
    EXPECT_EQ(map->getPages()[0]->getLocalZOrder(), 0);
}

TEST_F(ScrollHandler, TheLeadingEdgeDecidesThePage) {
    // Up the map: the view's upper edge is the leading one.
    moveTo(-(1280.0f + 1600.0f + 100.0f - 1280.0f));
    EXPECT_EQ(map->getLastPageIndex(), 1);
    // Down again, a little: now its lower edge, still over page 0.
    moveTo(-(1280.0f + 1500.0f - 1280.0f));
    EXPECT_EQ(map->getLastPageIndex(), 0);
}

}  // namespace
