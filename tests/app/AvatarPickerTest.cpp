/*
 * Opens the avatar form on layouts built in code and checks what its cells show, mark and store. A
 * test starts the stage with a cell template, sets the stored icon name, and only then opens the
 * form, because the mark is checked as it stands right after opening. Choices are made by taps on
 * a cell's own button, and their effect is read back from the player's extras, the settings store,
 * the events heard and whether the form is still open. The remaining tests change the template or
 * the way cells are made to see which cells survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UIFormChooseIcon.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIListView.h"
#include "tests/app/PlayerFormsStage.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UIListView.h"

namespace {

using zub::UIFormChooseIcon;

// The picker on a small layout; avatar frame k is k pixels wide, so a cell's picture tells its number.
class AvatarPicker : public m3test::PlayerFormsStage {
protected:
    // Widths run from 1 to 9, which leaves 0 free to mean "no picture" in picture().
    void SetUp() override {
        PlayerFormsStage::SetUp();
        for (int k = 1; k <= 9; ++k) addFrame(UIFormChooseIcon::frameName(k), k);
    }
    // With this creator the pop-up named "avatar" is built as a UIFormChooseIcon, the type
    // openPicker() asks for.
    void registerCreators() override {
        ui()->registerUIFormCreateFunc("avatar", qz::CreateSimpleT<UIFormChooseIcon>::create);
    }
    // The template of one cell: "or2" holds the mark "or3" and, unless withButton is false, a
    // button "bt2" as large as the cell (150 by 150). The tests find the mark and the button by
    // these names.
    static std::string cell(bool withButton = true) {
        std::string children = node("or3", 0, 0);
        if (withButton) children = element("bt2", 1, 0, 0, R"([-1, -1, "", -1, 0, 0, -1])", "", false, 150, 150) + ", " + children;
        return element("or2", 0, 0, 0, R"([-1, -1, "", -1, 0, 0])", children, true, 150, 150);
    }
    // The pop-up has the list "tb1" (720 by 900), the row template "tb2" (600 by 200) and whatever
    // cell template the test hands in. A test that replaces how "or2" is created registers its
    // function before calling this.
    void startWith(const std::string& cellTemplate) {
        start({{"avatar", popUp({element("tb1", 8, 0, 0, R"([-1, -1, 0, 0, ""])", "", false, 720, 900)},
                                {element("tb2", 15, 0, 0, "[-1, -1, 0]", "", true, 600, 200), cellTemplate})}});
    }
    UIFormChooseIcon* openPicker() {
        open("avatar");
        return ui()->getPopUpForm<UIFormChooseIcon>("avatar");
    }
    // The numbers of the cells whose mark shows.
    static std::vector<int> marked(const UIFormChooseIcon* form) {
        std::vector<int> numbers;
        for (size_t i = 0; i < form->getCells().size(); ++i) {
            // A cell that has no "or3" counts as unmarked. Cells are indexed from 0 and avatars
            // from 1, so index 7 is reported as 8.
            qz::UIBase* mark = form->getCells()[i]->findChildByName("avatar", "or3");
            if (mark && mark->isVisible()) numbers.push_back(static_cast<int>(i) + 1);
        }
        return numbers;
    }
    // The width of the picture a cell holds; 0 for none.
    static float picture(qz::UIBase* cell) {
        // The controls in a cell are UIBase objects, while the picture is a plain engine node. The
        // first child that is not a UIBase is therefore taken as the picture.
        for (eng::Node* child : cell->getChildren())
            if (!dynamic_cast<qz::UIBase*>(child)) return child->getContentSize().width;
        return 0;
    }
};

TEST_F(AvatarPicker, NineAvatarsInRowsOfThreeWithTheStoredOneMarked) {
    startWith(cell());
    extras()->iconName = "avatar/tx8.png";
    UIFormChooseIcon* form = openPicker();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getCells().size(), 9u);
    auto* list = dynamic_cast<qz::UIListView*>(find("avatar", "tb1"));
    ASSERT_NE(list, nullptr);
    const auto& rows = list->getListView()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = dynamic_cast<qz::UIFlowLayoutPanel*>(rows[r])->getItems();
        ASSERT_EQ(cells.size(), 3u);
        // Counting goes along the rows: row 2, cell 1 (both from 0) must show 2 * 3 + 1 + 1 = 8.
        for (size_t c = 0; c < cells.size(); ++c) EXPECT_EQ(picture(dynamic_cast<qz::UIBase*>(cells[c])), r * 3 + c + 1);
    }
    // The default avatar: the third row's second cell.
    qz::UIBase* eighth = dynamic_cast<qz::UIBase*>(dynamic_cast<qz::UIFlowLayoutPanel*>(rows[2])->getItems()[1]);
    EXPECT_TRUE(eighth->findChildByName("avatar", "or3")->isVisible());
    EXPECT_EQ(marked(form), std::vector<int>{8});
    // Three rows of 200 need only 600 of the list's 900, so this covers the case where the content
    // is shorter than the view.
    EXPECT_GE(list->getInnerContainer()->getContentSize().height, list->getContentSize().height);
}

TEST_F(AvatarPicker, AChoiceMarksStoresTellsAndCloses) {
    startWith(cell());
    // Tapping the avatar that is already set must run through the same steps as a change: it is
    // stored again, the events are sent and the form closes.
    const struct {
        const char* name;
        int chosen;
    } cases[] = {{"another avatar", 4}, {"the current avatar", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the pass before, which left avatar 4 in the extras and in the store. With the
        // store emptied, the value read below must have been written by this tap.
        extras()->iconName = "avatar/tx8.png";
        m3test::emptySettingsStore();
        UIFormChooseIcon* form = openPicker();
        ASSERT_NE(form, nullptr);
        // Listening starts after the form is open, so the log holds only what follows the tap.
        m3test::EventLog log({"Refresh_SelfIcon_Change", "Refresh_SelfIcon_Change_Map"});
        tapOn(form->getCells()[static_cast<size_t>(c.chosen - 1)]->findChildByName("avatar", "bt2"));
        EXPECT_EQ(marked(form), std::vector<int>{c.chosen});
        EXPECT_EQ(extras()->iconName, UIFormChooseIcon::frameName(c.chosen));
        EXPECT_EQ(store()->getStringForKey("UserDefault_iconName"), UIFormChooseIcon::frameName(c.chosen));
        EXPECT_TRUE(log.heard.empty()) << "deferred";
        // The mark and both stored values change within the tap itself, but the two events are
        // sent in the next frame and in this order.
        frames(1);
        EXPECT_EQ(log.heard, (std::vector<std::string>{"Refresh_SelfIcon_Change", "Refresh_SelfIcon_Change_Map"}));
        frames(30);
        EXPECT_FALSE(isOpen("avatar"));
    }
}

TEST_F(AvatarPicker, AnUnknownStoredFrameMarksNoCell) {
    startWith(cell());
    // The picker has nine cells, so frame 12 belongs to none of them; the form still opens, just
    // without a mark.
    extras()->iconName = "avatar/tx12.png";
    UIFormChooseIcon* form = openPicker();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(marked(form).empty());
}

TEST_F(AvatarPicker, CellsWithoutAButtonShowTheirPictureButCannotBeChosen) {
    startWith(cell(false));
    extras()->iconName = "avatar/tx8.png";
    UIFormChooseIcon* form = openPicker();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getCells().size(), 9u);
    EXPECT_EQ(picture(form->getCells()[2]), 3);
    // There is no "bt2" to aim at, so the tap goes to the cell itself. Neither closing nor storing
    // may follow, even after the 30 frames in which a real choice closes the form.
    tapOn(form->getCells()[2]);
    frames(30);
    EXPECT_TRUE(isOpen("avatar"));
    EXPECT_EQ(extras()->iconName, "avatar/tx8.png");
}

// Cells that cannot be made are left out; the pictures follow the cells made, from 1.
TEST_F(AvatarPicker, FewerCellsTakeThePicturesInOrder) {
    int calls = 0;
    ui()->registerCustomControlCreateFunc("avatar", "or2", [&calls](const qz::CustomControlCreateFuncParameters& p) {
        // Calls 3, 6 and 9 return null, so six of the nine cells are made. The cell from call 4
        // moves up to index 2 and must show picture 3, not 4.
        if (++calls % 3 == 0) return static_cast<qz::UIBase*>(nullptr);
        qz::UIBase* made = qz::UIBase::create(p.formName, p.elementName, *p.data);
        // The creator builds the children too; they are the mark and the button that the checks
        // below look up.
        qz::UIManager::getInstance()->createChildren(made, p.formIndex, p.elementIndex);
        return made;
    });
    startWith(cell());
    extras()->iconName = "avatar/tx6.png";
    UIFormChooseIcon* form = openPicker();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getCells().size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(picture(form->getCells()[i]), i + 1);
    EXPECT_EQ(marked(form), std::vector<int>{6});
    // The stored name has to agree with the picture shown: index 1 stands for avatar 2.
    tapOn(form->getCells()[1]->findChildByName("avatar", "bt2"));
    EXPECT_EQ(extras()->iconName, "avatar/tx2.png");
}

TEST_F(AvatarPicker, WithoutTheCellTemplateThePickerOpensEmpty) {
    // "or9" takes the place of "or2", so the layout has a list and a row template but nothing to
    // build cells from.
    startWith(node("or9", 0, 0));
    UIFormChooseIcon* form = openPicker();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->getCells().empty());
}

}  // namespace
