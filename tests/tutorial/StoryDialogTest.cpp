/*
 * Tests the story dialog that shows a conversation line by line, and the guide manager that
 * decides when a dialog or a tutorial text opens. The fixture builds small layouts in JSON and
 * packs actions that report their ids, so what the form plays can be read back as lists of
 * numbers. Conversations are stored in the shared dialog record under an index, opened by that
 * index and stepped with taps on the next and skip buttons. The guide tests go on from there to
 * what the player has seen and when the callback runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "player/RDDialogData.h"
#include "player/RDTeachData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/FormFixtures.h"
#include "tests/zubCore/GameActionFixtures.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UIFormDialog.h"
#include "tutorial/UIFormTeach.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

using zub::Dialog;
using zub::UIFormDialog;

// The name is pasted into the JSON as it is, so it must not hold quotes or backslashes. The label
// and button helpers work the same way.
std::string box(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "type": 21})";
}
std::string label(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "type": 2, "fields": [-1, -1, ""]})";
}
// A 100 x 100 button with its layout corner at (x, 1180): world centre (x + 50, 50).
std::string button(const char* name, int x) {
    return std::string(R"({"name": ")") + name + R"(", "type": 1, "blocks": {"17": 1, "9": )" + std::to_string(x) +
           R"(, "10": 1180, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0, -1]})";
}

// Boxes and labels each bring a trailing comma, which is valid because the two buttons always
// close the list.
std::string dialogLayout() {
    std::string elements = "[";
    for (const char* name : {"or3", "or4", "or9", "or10", "or11", "or12", "or13", "or18", "or19"})
        elements += box(name) + ", ";
    for (const char* name : {"tb1", "tb2", "tb3"}) elements += label(name) + ", ";
    return elements + button("bt1", 0) + ", " + button("bt2", 600) + "]";
}

// The centres of the two buttons in dialogLayout: bt1 at x 0 gives 50, bt2 at x 600 gives 650.
// Moving a button there means changing its point here.
const eng::Vec2 SKIP(50, 50);
const eng::Vec2 NEXT(650, 50);

// "dialog" built by its class, "game_teach" by the tutorial text form's and "other" a plain form.
// Each of the actions 80 to 87 waits a little, then tells the test its id.
class StoryDialog : public fwtest::FormTest {
protected:
    // The layouts must be loaded before forms are registered and opened, and the call handler is
    // in place before any action can run. The guide test calls this again for each of its cases,
    // so it has to work repeatedly.
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(load({{"dialog", dialogLayout()}, {"game_teach", "[" + box("or1") + "]"},
                          {"other", "[" + box("or1") + "]"}}));
        ui()->initUISystem(scene);
        ui()->registerUIFormCreateFunc(UIFormDialog::FORM_NAME, qz::CreateSimpleT<UIFormDialog>::create);
        ui()->registerUIFormCreateFunc("game_teach", qz::CreateSimpleT<zub::UIFormTeach>::create);
        qz::QuarvActionCreater::init();
        // The actions report through this handler, which is why `ran` shows what the form has
        // really played to its end.
        qz::QuarvActionCreater::getInstance()->setCallFuncHandler([this](int id) { ran.push_back(id); });
        packActions(true);
        // A dialog record the manager already holds is reused; otherwise a new one is added. The
        // tests write their conversations through this pointer.
        scripts = zub::RunDataManager::getInstance()->find<zub::RDDialogData>();
        if (!scripts) {
            scripts = new zub::RDDialogData();
            zub::RunDataManager::getInstance()->addRecord(scripts);
        }
    }
    // Actions 0 to 87 (only 80 to 87 tell), or a table of one action.
    void packActions(bool withDialogActions) {
        std::vector<std::vector<int>> kinds(64);
        // Just the two kinds used below get an entry: 22 is the short wait and 43 the call that
        // passes on the action's id.
        kinds[22] = {3};
        kinds[43] = {1};
        std::string actions = "[";
        // The ids are positions in the table, so 88 entries are needed to reach 87. With a single
        // entry, none of the dialog's own actions exists.
        const int count = withDialogActions ? 88 : 1;
        for (int id = 0; id < count; ++id) {
            actions += id ? ", " : "";
            actions += R"({"action": {"type": 0, "children": [{"type": 22, "params": [0.05]}, {"type": 43, "params": [)" +
                       std::to_string(id) + "]}]}}";
        }
        ASSERT_TRUE(fwtest::packGameActions(dir, fwtest::typeTableOf(kinds), actions + "]"));
    }
    // Gives null when the open form is not a dialog. With an empty or unknown list the dialog
    // closes inside initWithIndex, so the pointer returned then is good for a null check and
    // nothing more.
    UIFormDialog* open(int index) {
        ui()->popUpFormByName(UIFormDialog::FORM_NAME, false);
        auto* form = ui()->getPopUpForm<UIFormDialog>(UIFormDialog::FORM_NAME);
        if (form) form->initWithIndex(index, [this] { ++ended; });
        return form;
    }
    // The tap travels through the event dispatcher like a real one, so it reaches whatever lies at
    // that point, or nothing once the form has gone.
    void press(const eng::Vec2& at) {
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
    }
    // The ids the actions told since the last call, in order of size.
    std::vector<int> told() {
        // Frames run first, because an action reports only after its wait. Actions started
        // together may finish in any order, hence the sorting: 83, 80, 83 becomes 80, 83, 83.
        // Emptying `ran` keeps one step's ids out of the next.
        frames(12);
        std::vector<int> out = ran;
        std::sort(out.begin(), out.end());
        ran.clear();
        return out;
    }
    static std::string text(UIFormDialog* form, const char* name) {
        auto* label = form->findChildByName<qz::UILabelBase>(UIFormDialog::FORM_NAME, name);
        // A missing label gives a text of its own, so it cannot be mistaken for an empty one.
        return label ? label->getString() : "<none>";
    }
    static int running(UIFormDialog* form, const char* name) {
        qz::UIBase* element = form->findChildByName(UIFormDialog::FORM_NAME, name);
        // A missing element gives -1, which differs from the 0 of one that is at rest.
        return element ? static_cast<int>(element->getNumberOfRunningActions()) : -1;
    }
    bool dialogOpen() { return ui()->isPopUpFormExit(UIFormDialog::FORM_NAME); }

    zub::RDDialogData* scripts = nullptr;
    std::vector<int> ran;
    int ended = 0;
};

Dialog line(const char* name, const char* side, const char* words) {
    Dialog made;
    made.name = name;
    made.side = side;
    made.text = words;
    return made;
}

// After the start (press none) and after each press: the actions told, the text shown, whether the
// conversation has ended.
struct Step {
    // Null for the opening step, where nothing is pressed. Otherwise it points to one of the two
    // constants above, which outlive the table.
    const eng::Vec2* press;
    std::vector<int> told;
    std::string text;
    bool ended;
};

struct Conversation {
    const char* what;
    std::vector<Dialog> lines;
    std::vector<Step> steps;
};

// Told when a conversation opens, on top of the action for the side that speaks first.
const std::vector<int> BOX_AND_GROUP_ENTER = {83, 83, 83, 83};

// Sorted because told() gives sorted ids: four times 83 with 80 added becomes 80, 83, 83, 83, 83.
std::vector<int> with(std::vector<int> ids, std::initializer_list<int> more) {
    ids.insert(ids.end(), more);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// In these rows 80 goes with a first line on the left and 86 with a line coming in on the right.
// Going from left to right tells 81 and 86. At the end 82 comes three times, with 81 after a left
// line or 87 after a right one; a skip from a left line tells both. Two left lines in a row by the
// same speaker tell nothing between them.
const std::vector<Conversation>& conversations() {
    // Built on the first call, so the constants it copies from are ready by then.
    static const std::vector<Conversation> cases = {
        {"A, A on the left then B on the right",
         {line("A", "left", "one"), line("A", "left", "two"), line("B", "right", "three")},
         {{nullptr, with(BOX_AND_GROUP_ENTER, {80}), "one", false},
          {&NEXT, {}, "two", false},
          {&NEXT, {81, 86}, "three", false},
          {&NEXT, {82, 82, 82, 87}, "three", true}}},
        {"skip on the first line",
         {line("A", "left", "one"), line("B", "right", "two")},
         {{nullptr, with(BOX_AND_GROUP_ENTER, {80}), "one", false}, {&SKIP, {81, 82, 82, 82, 87}, "one", true}}},
        {"a first line on the right",
         {line("B", "right", "one")},
         {{nullptr, with(BOX_AND_GROUP_ENTER, {86}), "one", false}, {&NEXT, {82, 82, 82, 87}, "one", true}}},
        {"a line of no known side is passed over",
         {line("A", "left", "one"), line("X", "up", "lost"), line("B", "right", "three")},
         {{nullptr, with(BOX_AND_GROUP_ENTER, {80}), "one", false},
          {&NEXT, {81, 86}, "three", false},
          {&NEXT, {82, 82, 82, 87}, "three", true}}},
        {"the speaker is compared with the line shown, not the one passed over",
         {line("A", "left", "one"), line("X", "", "lost"), line("A", "left", "again")},
         {{nullptr, with(BOX_AND_GROUP_ENTER, {80}), "one", false},
          {&NEXT, {}, "again", false},
          {&NEXT, {81, 82, 82, 82}, "again", true}}},
        {"last lines of no known side end it as the last line does",
         {line("A", "left", "one"), line("X", "middle", "lost")},
         {{nullptr, with(BOX_AND_GROUP_ENTER, {80}), "one", false}, {&NEXT, {81, 82, 82, 82}, "one", true}}},
    };
    return cases;
}

TEST_F(StoryDialog, StepsLineByLineWithItsActionsAndEndsOnceWithTheFormGone) {
    for (const Conversation& conversation : conversations()) {
        SCOPED_TRACE(conversation.what);
        // The conversations take turns under the same index; each one replaces the last before the
        // form is opened again.
        scripts->setDialogList(4, conversation.lines);
        UIFormDialog* form = open(4);
        ASSERT_NE(form, nullptr);
        for (size_t i = 0; i < conversation.steps.size(); ++i) {
            const Step& step = conversation.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            if (step.press) press(*step.press);
            // The text must be read before told() runs its frames: after the last press the form
            // leaves during them, and the pointer may no longer be used.
            const std::string shown = text(form, "tb3");
            EXPECT_EQ(told(), step.told);
            EXPECT_EQ(shown, step.text);
            // The callback is counted, not just noted, so a second call at the end would fail too.
            EXPECT_EQ(ended, step.ended ? 1 : 0);
            EXPECT_EQ(dialogOpen(), !step.ended);
        }
        // With the form gone both taps must go nowhere: no action reports and the callback is not
        // run again.
        press(NEXT);
        press(SKIP);
        EXPECT_TRUE(told().empty()) << "nothing more once it has ended";
        EXPECT_EQ(ended, 1);
        ended = 0;
    }
}

TEST_F(StoryDialog, ANextPressWhileTheBoxLeavesAfterASkipDoesNothing) {
    scripts->setDialogList(5, {line("A", "left", "one")});
    UIFormDialog* form = open(5);
    ASSERT_NE(form, nullptr);
    // Lets the opening actions finish and empties the list, so the ids read below belong to the
    // exit alone.
    told();
    // Both presses arrive before another frame runs, while the box is still leaving. A second exit
    // would show as more than three 82s.
    press(SKIP);
    press(NEXT);
    EXPECT_EQ(told(), (std::vector<int>{81, 82, 82, 82, 87})) << "one box exit";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dialogOpen());
}

TEST_F(StoryDialog, TheBoxEnterOfTheFirstLineGoesToItsSidesGroup) {
    scripts->setDialogList(2, {line("B", "right", "one")});
    UIFormDialog* form = open(2);
    ASSERT_NE(form, nullptr);
    // Looked at before any frame has run, while the enter action is still under way: it must be on
    // the right side's group and not on the left's.
    EXPECT_EQ(running(form, "or10"), 1);
    EXPECT_EQ(running(form, "or9"), 0);
    EXPECT_EQ(text(form, "tb2"), "B");
    frames(12);
    EXPECT_TRUE(form->findChildByName(UIFormDialog::FORM_NAME, "or10")->isVisible());
}

TEST_F(StoryDialog, NoListOrAnEmptyOneEndsAtOnce) {
    scripts->setDialogList(3, {});
    // Index 3 holds an empty list, while 9 and -1 were given none in this test; the three are
    // treated alike.
    for (int index : {3, 9, -1}) {
        SCOPED_TRACE(index);
        ended = 0;
        ASSERT_NE(open(index), nullptr);
        // The callback has already run by the time open() returns, without a press or a frame.
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(dialogOpen());
        // Gives the closed form time to leave before the next round pops up another.
        frames(2);
    }
}

TEST_F(StoryDialog, OnEndMayOpenAnotherPopUpAtOnce) {
    scripts->setDialogList(0, {line("A", "left", "one")});
    // Opened by hand, because open() would pass its own counting callback and this test needs one
    // that opens a form.
    ui()->popUpFormByName(UIFormDialog::FORM_NAME, false);
    auto* form = ui()->getPopUpForm<UIFormDialog>(UIFormDialog::FORM_NAME);
    ASSERT_NE(form, nullptr);
    std::vector<std::string> stackAtEnd;
    form->initWithIndex(0, [&] {
        // The stack is noted before the new form joins it, so an empty list proves that the dialog
        // had already left.
        for (qz::UIBase* open : ui()->getPopUpStack()) stackAtEnd.push_back(open->getUIFormName());
        ui()->popUpFormByName("other", false);
    });
    frames(2);
    press(NEXT);
    frames(12);
    EXPECT_TRUE(stackAtEnd.empty()) << "the dialog has left before onEnd";
    // The new form must outlast the dialog's departure; closing the dialog after the callback
    // could have taken the wrong form off the stack.
    ASSERT_EQ(ui()->getPopUpStack().size(), 1u);
    EXPECT_EQ(ui()->getPopUpStack().back()->getUIFormName(), "other");
}

TEST_F(StoryDialog, WithoutItsActionsAConversationStillStepsAndEnds) {
    // Packs the small table over the one from SetUp, so the ids the dialog asks for are not there.
    packActions(false);
    scripts->setDialogList(1, {line("A", "left", "one"), line("A", "left", "two"), line("B", "right", "three")});
    UIFormDialog* form = open(1);
    ASSERT_NE(form, nullptr);
    for (const char* expected : {"one", "two", "three"}) {
        // Two frames are enough here, as there are no actions to wait for.
        frames(2);
        EXPECT_EQ(text(form, "tb3"), expected);
        EXPECT_TRUE(dialogOpen());
        press(NEXT);
    }
    frames(2);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(ended, 1);
    // The one action that does exist must not be played in place of the missing ones.
    EXPECT_TRUE(ran.empty());
}

// ---- the guide manager ----

TEST_F(StoryDialog, AGuideOpensItsDialogOnceAndOtherwiseRunsOnDoneAtOnce) {
    struct Case {
        const char* what;
        bool map;
        int id;
        int seenBefore;  // a dialog index the player has seen, or -1
        bool opens;
        int index;  // the dialog index recorded, or -1
    };
    // The ids are not the dialog indexes: id 10 leads to dialog 1 and map 2 to dialog 12. Ids
    // without a dialog, such as 11 or map 3, open nothing.
    const std::vector<Case> cases = {
        {"id 10", false, 10, -1, true, 1},         {"id 50", false, 50, -1, true, 13},
        {"id 29", false, 29, -1, true, 7},         {"id 10 seen", false, 10, 1, false, -1},
        {"id 11", false, 11, -1, false, -1},       {"map 0", true, 0, -1, true, 0},
        {"map 1", true, 1, -1, true, 6},           {"map 2", true, 2, -1, true, 12},
        {"map 2 seen", true, 2, 12, false, -1},    {"map 3", true, 3, -1, false, -1},
        {"map -1", true, -1, -1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with a new player, since a dialog marked as seen in one would stay shut
        // in the next. SetUp then brings back the forms, the actions and the record.
        m3test::resetProcessState();
        SetUp();
        for (int index : {0, 1, 6, 7, 12, 13}) scripts->setDialogList(index, {line("A", "left", "hello")});
        UserManager* user = UserManager::getInstance();
        if (c.seenBefore >= 0) user->setDialogList(c.seenBefore);
        int done = 0;
        GuideManager* guide = GuideManager::getInstance();
        const bool opened = c.map ? guide->doUnLockMapDialog(c.id, [&] { ++done; })
                                  : guide->doUnLockNormalDialog(c.id, [&] { ++done; });
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(dialogOpen(), c.opens);
        // Without a dialog the callback has run before the call returns. With one it is held back
        // until the conversation ends.
        EXPECT_EQ(done, c.opens ? 0 : 1);
        // The dialog counts as seen from the moment it opens, not from its end.
        if (c.index >= 0) EXPECT_TRUE(user->isDialog(c.index));
        if (!c.opens) continue;
        frames(2);
        press(NEXT);
        frames(12);
        EXPECT_EQ(done, 1) << "the dialog's end";
        // No callback is given here, so the path for a dialog already seen has to cope with an
        // empty one.
        const bool again = c.map ? guide->doUnLockMapDialog(c.id, nullptr) : guide->doUnLockNormalDialog(c.id, nullptr);
        EXPECT_FALSE(again) << "once per player";
    }
}

TEST_F(StoryDialog, WithoutADialogFormTheGuideAnswersFalseAndKeepsOnDone) {
    // Another class is registered under the dialog's name, so a form does open but the lookup by
    // type finds no dialog.
    ui()->registerUIFormCreateFunc(UIFormDialog::FORM_NAME, qz::CreateSimpleT<zub::UIFormTeach>::create);
    scripts->setDialogList(1, {line("A", "left", "hello")});
    int done = 0;
    EXPECT_FALSE(GuideManager::getInstance()->doUnLockNormalDialog(10, [&] { ++done; }));
    // Unlike with an id that has no dialog, the callback is not run here, and the player is not
    // marked, so the same dialog can still open later.
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(UserManager::getInstance()->isDialog(1));
}

TEST_F(StoryDialog, ATutorialTextShowsOncePerIdAndOnlyWithARecord) {
    auto* teach = zub::RunDataManager::getInstance()->find<zub::RDTeachData>();
    if (!teach) {
        teach = new zub::RDTeachData();
        zub::RunDataManager::getInstance()->addRecord(teach);
    }
    // Only id 4 gets a record. Asking for 5 afterwards opens no form and leaves no mark.
    zub::RDTeachData::Record record;
    record.id = 4;
    record.text = "swap two";
    teach->addTeachData(record);
    GuideManager* guide = GuideManager::getInstance();
    EXPECT_FALSE(guide->hasGuide(4));

    guide->doGuide(5);
    EXPECT_FALSE(ui()->isPopUpFormExit("game_teach")) << "no record";
    EXPECT_FALSE(UserManager::getInstance()->isTeached(5));

    guide->doGuide(4);
    EXPECT_NE(ui()->getPopUpForm<zub::UIFormTeach>("game_teach"), nullptr);
    EXPECT_TRUE(UserManager::getInstance()->isTeached(4));
    // The form is closed and given a frame to leave, so that a form found after the second request
    // could only be a new one.
    ui()->removePopUpFormByName("game_teach");
    frames(1);
    guide->doGuide(4);
    EXPECT_FALSE(ui()->isPopUpFormExit("game_teach")) << "seen";
}

TEST_F(StoryDialog, ATutorialIsMarkedSeenEvenWhenNoTextFormOpens) {
    auto* teach = new zub::RDTeachData();
    zub::RDTeachData::Record record;
    record.id = 9;
    teach->addTeachData(record);
    zub::RunDataManager::getInstance()->addRecord(teach);
    // The factory yields no form at all. The mark is set even so, unlike the dialog test above,
    // where a failed opening leaves the player unmarked.
    ui()->registerUIFormCreateFunc("game_teach",
                                   [](const qz::CustomControlCreateFuncParameters&) -> qz::UIBase* { return nullptr; });
    GuideManager::getInstance()->doGuide(9);
    EXPECT_TRUE(UserManager::getInstance()->isTeached(9));
}

}  // namespace
