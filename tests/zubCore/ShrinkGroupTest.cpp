/*
 * Checks a group that folds its members into a switch and slides them out again, showing only
 * those whose level the current system variable reaches. The form is built from JSON text: build()
 * writes it, loads it, adds it to the scene and looks up the group and its switch. Members are
 * given as a flat list of name, level and order, separated by bars. Moves run over frames, so the
 * tests change the switch or the variable, let frames pass and then read visibility and position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UIShrinkGroup.h"

namespace fwtest {
namespace {

// A form "sg" whose group fills the screen, so the group's space is the world's. The switch and
// the anchor sit at world (640, 140); members "a", "b", "c" are laid out at x 125, 225, 325 and
// y 1155. System variable 0 starts at 0.
class ShrinkGroupTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        writeText(dir + "questvar.json", R"({"systemVariables": {"count": 2, "values": {}}, "questVariables": []})");
        // The variables have to be packed and loaded before a group is built, since the group
        // reads its level from them.
        ASSERT_EQ(runPacker("questvar", dir + "questvar.json", dir + "questvar.bin"), 0);
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initSystemVariatesAndQuestVarWithFile(dir + "questvar.bin"));
    }

    // Places are given from the upper left corner of the 720 x 1280 form: with x 100 and a size of
    // 50 the middle lands at 100 + 25 = 125 across and 1280 - 100 - 25 = 1155 up.
    static std::string member(const std::string& name, int x) {
        return R"({"name": ")" + name + R"(", "type": 22, "blocks": {"17": 1, "9": )" + std::to_string(x) +
               R"(, "10": 100, "11": 50, "12": 50}, "fields": [-1, -1, ""]})";
    }

    // The form's elements with a group of that member list and system variable.
    static std::string elements(const std::string& members, int variate, const std::string& children) {
        return R"([
            {"name": "cb", "type": 5, "blocks": {"17": 1, "9": 600, "10": 1100, "11": 80, "12": 80},
             "fields": [-1, -1, "", "", 0]},
            {"name": "anc", "type": 22, "blocks": {"9": 600, "10": 1100, "11": 80, "12": 80}, "fields": [-1, -1, ""]},
            {"name": "grp", "type": 16, "blocks": {"9": 0, "10": 0, "11": 720, "12": 1280},
             "fields": [-1, -1, "cb", ")" + members + R"(", )" + std::to_string(variate) + R"(, 0.5, "anc"],
             "children": [)" + children + "]}]";
    }

    // The default of 0 ties the group to system variable 0, the one setLevel writes; -1 makes a
    // group without a level variable.
    void build(const std::string& members, int variate = 0,
               const std::string& children = member("a", 100) + "," + member("b", 200) + "," + member("c", 300)) {
        ASSERT_TRUE(load({{"sg", elements(members, variate, children)}}));
        form = ui()->createFormByName("sg", false);
        ASSERT_NE(form, nullptr);
        scene->addChild(form);
        group = form->findChildByName<qz::UIShrinkGroup>("sg", "grp");
        box = form->findChildByName<qz::UICheckBox>("sg", "cb");
        ASSERT_NE(group, nullptr);
        ASSERT_NE(box, nullptr);
    }

    qz::UIBase* member(const std::string& name) const { return form->findChildByName("sg", name); }
    // The point is the middle of the switch: 600 + 40 = 640 across and 1280 - 1100 - 40 = 140 up.
    void tapSwitch() { eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, {640, 140}); }
    // The first level read folds the members and locks the switch for the move.
    void settle() { frames(40); }
    // Only stores the value; the group picks it up in a later frame, so callers run at least one
    // before they look.
    void setLevel(int value) { qz::EditorDataManager::getInstance()->setSystemVariateValue(0, value); }

    static std::vector<std::string> names(const qz::UIShrinkGroup* group) {
        std::vector<std::string> out;
        for (const auto& m : group->getMembers()) out.push_back(m.control->getUIElementName());
        return out;
    }

    qz::UIBase* form = nullptr;
    qz::UIShrinkGroup* group = nullptr;
    qz::UICheckBox* box = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ShrinkGroupTest, MembersAreSortedByOrderKeepingListOrderForTiesAndTakeTheirPlacesInThatOrder) {
    // b and c share order 2 and b is listed first, so b stays ahead of c although its level is
    // higher: the level plays no part in the sorting.
    build("b|2|2|a|0|1|c|1|2");
    frames(1);
    ASSERT_TRUE(group->isInitialised());
    EXPECT_EQ(names(group), (Names{"a", "b", "c"}));
    ASSERT_EQ(group->getPlaces().size(), 3u);
    // The places are the members' own laid out positions, taken in sorted order, so a's comes
    // first even though b heads the list.
    EXPECT_EQ(group->getPlaces()[0], eng::Vec2(125, 1155));
    EXPECT_EQ(group->getPlaces()[2], eng::Vec2(325, 1155));
    EXPECT_EQ(group->getSwitch(), box);
    EXPECT_EQ(group->getGatherPoint(), eng::Vec2(640, 140));
}

TEST_F(ShrinkGroupTest, ManyMembersOfEqualOrderKeepTheirListOrder) {
    std::string list, children;
    Names expected, odd;
    // The number of members matters: libstdc++ sorts up to 16 elements by insertion, which keeps
    // ties by itself, so a short list would not reveal a sort that is not stable.
    for (int i = 0; i < 24; ++i) {
        const std::string name = "m" + std::to_string(i);
        list += (i ? "|" : "") + name + "|0|" + std::to_string(i % 2);
        children += (i ? "," : "") + member(name, 10 * i);
        (i % 2 ? odd : expected).push_back(name);
    }
    // Even numbers have order 0 and odd ones order 1, so the result is m0, m2 ... m22 and then m1,
    // m3 ... m23.
    expected.insert(expected.end(), odd.begin(), odd.end());
    build(list, 0, children);
    frames(1);
    EXPECT_EQ(names(group), expected);
}

TEST_F(ShrinkGroupTest, ShortOrBrokenMemberListsNeverReadPastTheList) {
    struct Case {
        const char* list;
        Names members;
        bool initialised;
    };
    // In the last case a is kept, "zz" ends the reading and the valid b behind it is not reached;
    // that is also the one case that leaves the group uninitialised.
    const Case cases[] = {
        {"a|0|1|b|0", {"a"}, true},          // incomplete last triple dropped
        {"a|0", {}, true},
        {"", {}, true},
        {"a|0|1|zz|0|2|b|0|3", {"a"}, false},  // an unknown name ends the reading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        build(c.list);
        frames(1);
        EXPECT_EQ(names(group), c.members);
        EXPECT_EQ(group->isInitialised(), c.initialised);
        for (const auto& m : group->getMembers()) EXPECT_FALSE(m.control->isVisible());
        // Takes this case's form out of the scene before the next build adds its own.
        form->removeFromParent();
    }
}

TEST_F(ShrinkGroupTest, WithoutALevelVariableOnlyMembersAtLevelMinusOneOrBelowUnfold) {
    build("a|0|1|b|-1|2|c|-3|3", -1);
    frames(2);
    EXPECT_EQ(group->getCurrentLevel(), -1);
    // No settle() is needed here: without a variable the first frames start no move that locks the
    // switch, so the tap is taken.
    tapSwitch();
    frames(40);
    EXPECT_FALSE(member("a")->isVisible());
    EXPECT_TRUE(member("b")->isVisible());
    EXPECT_TRUE(member("c")->isVisible());
    // Packed: the first two places, though b and c were listed second and third.
    EXPECT_EQ(member("b")->getPosition(), eng::Vec2(125, 1155));
    EXPECT_EQ(member("c")->getPosition(), eng::Vec2(225, 1155));
}

TEST_F(ShrinkGroupTest, AFirstLevelFoldsAtOnceWhileTheSwitchIsOff) {
    build("a|0|1|b|2|2|c|1|3");
    frames(2);
    // Level 0 would admit a, which has level 0, but the switch is off, so it stays hidden.
    EXPECT_EQ(group->getCurrentLevel(), 0);
    EXPECT_FALSE(member("a")->isVisible());
    group->firstShowChild();
    EXPECT_TRUE(member("a")->isVisible());
    // No frame runs between this call and the check, so the hiding happens inside the call and not
    // at the end of a move.
    group->doChildShrinkLogic(false, true);
    EXPECT_FALSE(member("a")->isVisible());
}

TEST_F(ShrinkGroupTest, UnfoldingSlidesFromTheSwitchAndRaisingTheLevelAdmitsInOrderAndPacks) {
    build("a|0|1|b|2|2|c|1|3");
    settle();
    tapSwitch();
    ASSERT_TRUE(box->isChecked());
    EXPECT_TRUE(member("a")->isVisible());
    // Shown at the gather point first; it reaches its own place only in the frames that follow.
    EXPECT_EQ(member("a")->getPosition(), eng::Vec2(640, 140));
    frames(40);
    EXPECT_EQ(member("a")->getPosition(), eng::Vec2(125, 1155));
    EXPECT_FALSE(member("c")->isVisible());

    setLevel(1);
    frames(1);
    EXPECT_TRUE(member("c")->isVisible());
    frames(40);
    // c takes the second place, 225, because b, which sorts before it, is still held back by level
    // 2.
    EXPECT_EQ(member("c")->getPosition(), eng::Vec2(225, 1155));
    EXPECT_FALSE(member("b")->isVisible());

    setLevel(2);
    frames(1);
    EXPECT_TRUE(member("b")->isVisible());
    EXPECT_EQ(member("b")->getPosition().x, 640);  // from the anchor
    // b now enters between the other two, so c has to give up 225 and move on to 325.
    frames(40);
    EXPECT_EQ(member("a")->getPosition(), eng::Vec2(125, 1155));
    EXPECT_EQ(member("b")->getPosition(), eng::Vec2(225, 1155));
    EXPECT_EQ(member("c")->getPosition(), eng::Vec2(325, 1155));
}

TEST_F(ShrinkGroupTest, ASecondToggleWithinTheMoveIsIgnoredAndFoldingHidesAtTheEnd) {
    build("a|0|1|b|0|2");
    settle();
    tapSwitch();
    EXPECT_TRUE(box->isChecked());
    // Ten frames lie within the move, so the tap after them is dropped; 30 more bring the total to
    // 40, by which time the switch answers again.
    frames(10);
    tapSwitch();
    EXPECT_TRUE(box->isChecked());
    frames(30);
    tapSwitch();
    EXPECT_FALSE(box->isChecked());
    // Folding slides the members back in full view; they are hidden only when they have arrived.
    EXPECT_TRUE(member("a")->isVisible());
    frames(40);
    EXPECT_FALSE(member("a")->isVisible());
    EXPECT_FALSE(member("b")->isVisible());
    EXPECT_EQ(member("b")->getPosition(), eng::Vec2(640, 140));
}

TEST_F(ShrinkGroupTest, ARemovedMemberLeavesItsParentAndTheLaterOnesMoveUp) {
    build("a|0|1|b|0|2|c|0|3");
    settle();
    group->removeSpecifyChildByName("a");
    frames(2);
    EXPECT_EQ(names(group), (Names{"b", "c"}));
    // The form still finds the removed control by name even though it has no parent any more.
    EXPECT_EQ(member("a")->getParent(), nullptr);
    tapSwitch();
    frames(40);
    // b inherits the place that a held, so the gap closes instead of staying empty.
    EXPECT_EQ(member("b")->getPosition(), eng::Vec2(125, 1155));
}

}  // namespace
}  // namespace fwtest
