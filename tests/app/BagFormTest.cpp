/*
 * Opens the bag form with chosen boosters and checks how its cells are filled and how its tip
 * behaves. openBag gives the boosters to the user before the form opens, because the tests read
 * the cells right afterwards. Taps and drags go through the engine's input injector in world
 * coordinates, so they take the same way as a finger's touch. Frames are then run to let the tip's
 * time pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UIFormBag.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "tests/app/OfferStage.h"
#include "engine/ui/UIListView.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIListView.h"

namespace m3test {
namespace {

using zub::UIFormBag;

class BagFormTest : public OfferStage {
protected:
    // Each pair is a booster id and its count. The order of the pairs is free, as the form sorts
    // by id.
    UIFormBag* openBag(const std::vector<std::pair<int, int>>& boosters) {
        stageOffers(false);
        for (const auto& b : boosters) UserManager::getInstance()->addUserProp({b.first, b.second});
        UIFormBag::registerForm();
        return openAs<UIFormBag>(UIFormBag::FORM);
    }
    // A cell is built from a form of its own, so its elements are looked up under CELL_FORM and
    // not under the bag's name.
    static qz::UIBase* inCell(const UIFormBag::ItemInfo& info, const char* name) {
        return info.cell->findChildByName(UIFormBag::CELL_FORM, name);
    }
    // The icon is an AniPlayer added to "bt1"; a button without such a child has no icon, even if
    // the button itself is there.
    static bool hasIcon(const UIFormBag::ItemInfo& info) {
        for (eng::Node* child : inCell(info, "bt1")->getChildren())
            if (dynamic_cast<qz::AniPlayer*>(child)) return true;
        return false;
    }
    // The fallback text keeps a missing label apart from an empty one in a failure message.
    // tipText does the same.
    static std::string countOf(const UIFormBag::ItemInfo& info) {
        auto* label = dynamic_cast<qz::UILabelBase*>(inCell(info, "tb3"));
        return label ? label->getString() : "(no label)";
    }
    // Taps the middle of "bt1", converted to world space so that the position of the cell and the
    // list is included. One frame is run so that the form can react.
    void touchIcon(const UIFormBag::ItemInfo& info) {
        qz::UIBase* icon = inCell(info, "bt1");
        const eng::Size size = icon->getContentSize();
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(
            1, icon->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
        frames(1);
    }
    static std::string tipText(UIFormBag* form) {
        auto* label = form->getTip()->findChildByName<qz::UILabelBase>(UIFormBag::TIP_FORM, "tb1");
        return label ? label->getString() : "(no label)";
    }
    // Works out where the tip belongs, independently of the form: the cell's origin brought into
    // the form's space, then half a cell height up, which is 100 for cells of 200.
    static eng::Vec2 tipPlaceFor(UIFormBag* form, const UIFormBag::ItemInfo& info) {
        return form->convertToNodeSpace(info.cell->convertToWorldSpace(eng::Vec2(0, 0))) +
               eng::Vec2(0, form->getCellHeight() / 2);
    }
};

TEST_F(BagFormTest, FifteenCellsInRowsOfThreeFilledByAscendingId) {
    // The ids are given out of order on purpose; the cells must show 2, 5, 9 and 13. Id 9 is the
    // one without an item record.
    UIFormBag* form = openBag({{13, 4}, {2, 1}, {9, 6}, {5, 2}});
    ASSERT_NE(form, nullptr);
    const auto& cells = form->getCells();
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(form->getCellHeight(), 200.0f);
    const struct {
        int type;
        const char* count;
        bool icon;
    } filled[] = {{2, "1", true}, {5, "2", true}, {9, "6", false}, {13, "4", true}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // Only four expected entries exist, so each read of filled[i] depends on this flag. Cells
        // 4 to 14 must have type 0 and a hidden "or2".
        const bool isFilled = i < 4;
        EXPECT_EQ(inCell(cells[i], "or2")->isVisible(), isFilled);
        EXPECT_EQ(cells[i].type, isFilled ? filled[i].type : 0);
        EXPECT_EQ(hasIcon(cells[i]), isFilled && filled[i].icon) << "a booster without an item record has no icon";
        if (isFilled) {
            EXPECT_EQ(countOf(cells[i]), filled[i].count);
        }
        // i / 3 * 3 is the first cell of the row: for cell 7 it is 6, so both must share a parent.
        EXPECT_EQ(cells[i].cell->getParent(), cells[i / 3 * 3].cell->getParent()) << "three to a row";
    }
    // The check in the loop would also pass if all the cells had one parent; this one shows that a
    // new row starts at cell 3.
    EXPECT_NE(cells[0].cell->getParent(), cells[3].cell->getParent());
    auto* list = dynamic_cast<qz::UIListView*>(element(form, "tb1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getListView()->getInnerContainerSize().height, 1000.0f) << "five rows of 200 scroll in a 600 view";
}

TEST_F(BagFormTest, TwentyBoostersShowTheLowestFifteen) {
    std::vector<std::pair<int, int>> boosters;
    // Adds ids from 119 down to 100. The fifteen cells must take 100 to 114, so the five highest
    // ids are dropped, not the last ones added.
    for (int id = 119; id >= 100; --id) boosters.push_back({id, 1});
    UIFormBag* form = openBag(boosters);
    ASSERT_NE(form, nullptr);
    std::vector<int> types;
    for (const auto& info : form->getCells()) types.push_back(info.type);
    std::vector<int> lowest;
    for (int id = 100; id < 115; ++id) lowest.push_back(id);
    EXPECT_EQ(types, lowest);
}

// A touch shows the item's text above its cell for 2 s; a touch on another icon moves it there;
// a scroll hides it at once; an icon without an item record shows nothing.
TEST_F(BagFormTest, TheTipFollowsTheTouchedIconAndAScrollHidesIt) {
    // The cells become 0 for id 2, 1 for id 5 and 2 for id 9, which has no item record.
    UIFormBag* form = openBag({{2, 1}, {5, 2}, {9, 1}});
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getTip(), nullptr);
    const auto& cells = form->getCells();
    EXPECT_FALSE(form->getTip()->isVisible());
    touchIcon(cells[2]);
    EXPECT_FALSE(form->getTip()->isVisible()) << "no item record, no tip";

    touchIcon(cells[0]);
    EXPECT_TRUE(form->getTip()->isVisible());
    EXPECT_EQ(tipText(form), "text of 2");
    EXPECT_EQ(form->getTip()->getPosition(), tipPlaceFor(form, cells[0]));
    // The second touch comes 60 frames after the first. After 125 more the tip is still up, about
    // 185 frames since the first touch, so the time of the first touch no longer counts.
    frames(60);
    touchIcon(cells[1]);
    EXPECT_EQ(tipText(form), "text of 5");
    EXPECT_EQ(form->getTip()->getPosition(), tipPlaceFor(form, cells[1]));
    frames(125);
    EXPECT_TRUE(form->getTip()->isVisible()) << "the second touch started the 2 s afresh";
    frames(30);
    EXPECT_FALSE(form->getTip()->isVisible());

    touchIcon(cells[0]);
    ASSERT_TRUE(form->getTip()->isVisible());
    eng::InputInjector* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    // The drag starts in the fifth cell, which is empty as only three are filled, so it begins on
    // no booster's icon.
    const eng::Vec2 start = cells[4].cell->convertToWorldSpace(eng::Vec2(100, 100));
    input->touchBegan(2, start);
    // Five moves of 20, one per frame, add up to 100 and make the list scroll.
    for (int step = 1; step <= 5; ++step) {
        input->touchMoved(2, start + eng::Vec2(0, 20.0f * step));
        frames(1);
    }
    // Checked while the finger is still down, so it is the scroll that hides the tip and not the
    // release.
    EXPECT_FALSE(form->getTip()->isVisible());
    input->touchEnded(2, start + eng::Vec2(0, 100));
    frames(2);
}

}  // namespace
}  // namespace m3test
