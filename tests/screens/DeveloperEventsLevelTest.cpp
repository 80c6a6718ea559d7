/*
 * Drives a running level through the developer events, first by calling the form's handlers
 * directly and then through the event dispatcher. The direct tests check what an event does to the
 * level number, moves and goal, whatever the build. The dispatcher tests depend on the build: they
 * skip themselves unless isDeveloperBuild() gives the answer they need. Settings, CONFIG and the
 * managers are shared static state, so table cases call restage() first and set up their own
 * values after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/CinderpodBible.h"
#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "board/LevelManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Director.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormGame.h"
#include "tests/board/LevelJson.h"
#include "tests/screens/LevelFormStage.h"
#include "zubCore/ui/controls/UILabelFNT.h"

namespace {

using zub::UIFormGame;

constexpr int MOVES = 20;  // every fixture level's move limit
constexpr int GOAL = 20;   // and its one goal's count

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// The jump event is added to the names from customEvents(), so the listener checks cover it as
// well.
std::vector<const char*> allEvents() {
    std::vector<const char*> names = {CinderpodBible::EVENT_JUMP_LEVEL};
    for (const char* name : CinderpodBible::customEvents()) names.push_back(name);
    return names;
}

// The level form over a list of four plain levels.
class LevelDeveloperEvents : public m3test::LevelFormStage {
protected:
    void SetUp() override {
        LevelFormStage::SetUp();
        zub::registerLevelScreenForms();
        // Builds a JSON array, with a comma before each level but the first; the closing bracket
        // is added in the call that loads it.
        std::string text = "[";
        for (int n = 1; n <= 4; ++n) text += (n > 1 ? "," : "") + leveljson::level(n);
        ASSERT_TRUE(LevelManager::getInstance()->initializeFromText(text + "]", "fixture"));
        UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame = false;
        CinderpodBible::CONFIG.clear();
    }
    void TearDown() override {
        // The tests write to the attack settings and to CONFIG, which outlive the fixture; without
        // this a later test would start with them.
        GamePlayConfig::resetTestSettings();
        CinderpodBible::CONFIG.clear();
        LevelFormStage::TearDown();
    }
    // The level running, its board waiting for a move.
    UIFormGame* play(int level) {
        // The level is chosen through GameData before the form runs, since the form is started by
        // name alone and is not told the number.
        GameData::getInstance()->levelId = level;
        qz::UIBase* container = ui()->runWithFormByName(UIFormGame::FORM_NAME, 0);
        if (!container || container->getElements().empty()) return nullptr;
        auto* form = dynamic_cast<UIFormGame*>(container->getElements().front());
        // Runs frames until touch is on and the board waits, at most 3000, so a stuck board cannot
        // hang the test. The form is returned even when the limit is reached, so a test that
        // depends on a waiting board asserts that itself.
        for (int i = 0; form && i < 3000 && !(form->isTouchOn() && HeadlessPlay::isWaiting(form->getLogic())); ++i)
            frames(1);
        return form;
    }
    static void settle(UIFormGame* form) {
        // One frame goes by before the first check: the board may still report waiting right after
        // an event, and the loop would then end before the move had begun.
        frames(1);
        for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(form->getLogic()); ++i) frames(1);
    }
    static std::string label(UIFormGame* form) {
        // A missing label gives an empty string, which fails the comparison with a text such as
        // "~2~" instead of crashing.
        auto* tb2 = form->findChildByName<qz::UILabelFNT>(UIFormGame::FORM_NAME, "tb2");
        return tb2 ? tb2->getString() : "";
    }
    // A case of a table starts on a fresh process.
    void restage() {
        // Calls the fixture's own steps by hand, so form pointers from before the call must not be
        // used again. A failed assertion inside this SetUp returns only from SetUp and the test
        // goes on, which is one reason callers check the form from play().
        TearDown();
        m3test::resetProcessState();
        SetUp();
    }
    // Without a board this gives -1, a count no case expects.
    static int moves(UIFormGame* form) { return form->getLogic() ? form->getLogic()->movesLeft : -1; }
    // The reference points into the current board, so fetch it anew after a restart; at(0) throws
    // if the level has no goal.
    static GameTarget& goal(UIFormGame* form) { return form->getLogic()->targets.targets.at(0); }
};

TEST_F(LevelDeveloperEvents, LevelEventsMoveAlongTheListUnlessAutoPlayRepeatsLevels) {
    struct Case {
        const char* event;  // null: the jump, to `value`
        int from, repeats, value;
        int level;
        bool restarts;
    };
    // The list ends are covered from both sides: going back from 4 gives 3, and going back from 1
    // stays at 1. Any repeats above 0 in the table hold the level where it is, for the next, last
    // and jump events alike.
    const std::vector<Case> cases = {
        {CinderpodBible::EVENT_NEXT_LEVEL, 1, 0, 0, 2, true},
        {CinderpodBible::EVENT_NEXT_LEVEL, 2, 0, 0, 3, true},
        {CinderpodBible::EVENT_NEXT_LEVEL, 3, 0, 0, 3, false},  // 3 + 1 is not below the 4 levels
        {CinderpodBible::EVENT_NEXT_LEVEL, 1, 2, 0, 1, false},
        {CinderpodBible::EVENT_LAST_LEVEL, 2, 0, 0, 1, true},
        {CinderpodBible::EVENT_LAST_LEVEL, 4, 0, 0, 3, true},
        {CinderpodBible::EVENT_LAST_LEVEL, 1, 0, 0, 1, false},
        {CinderpodBible::EVENT_LAST_LEVEL, 3, 1, 0, 3, false},
        {CinderpodBible::EVENT_REPLAY, 2, 0, 0, 2, true},
        {nullptr, 1, 0, 4, 4, true},
        {nullptr, 1, 3, 4, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event ? c.event : "jump") + " from " + std::to_string(c.from) + " repeats " +
                     std::to_string(c.repeats));
        restage();
        // Set after restage(), whose TearDown resets the test settings, and before the event that
        // is to see it.
        GamePlayConfig::attack.repeats = c.repeats;
        UIFormGame* form = play(c.from);
        ASSERT_NE(form, nullptr);
        // The extra 5 moves mark the running board: 25 left means the same board went on, 20 means
        // it was dealt again. A replay of level 2 could not be told from no reaction by its number
        // alone.
        form->getLogic()->addMoves(5);
        if (c.event)
            form->onDeveloperEvent(c.event, c.value);
        else
            form->onDeveloperJump(c.value);
        EXPECT_EQ(form->getLevelNumber(), c.level);
        EXPECT_EQ(label(form), "~" + std::to_string(c.level) + "~");
        EXPECT_EQ(moves(form), c.restarts ? MOVES : MOVES + 5) << "a restart deals the moves anew";
    }
}

TEST_F(LevelDeveloperEvents, BoardEventsChangeMovesAndGoals) {
    struct Case {
        const char* event;
        int value;
        int moves, collected, required;
    };
    // Subtracting from the goal raises the collected count and leaves the total: 5 gives 5 of 20,
    // while 500 and INT32_MAX both stop at 20. The one-target event does the reverse, lowering the
    // total to 1 with nothing collected. An unknown name changes nothing.
    const std::vector<Case> cases = {
        {CinderpodBible::EVENT_ADD_STEP, 3, MOVES + 3, 0, GOAL},
        {CinderpodBible::EVENT_ADD_STEP, 0, MOVES, 0, GOAL},
        {CinderpodBible::EVENT_SUB_TARGET, 5, MOVES, 5, GOAL},
        {CinderpodBible::EVENT_SUB_TARGET, 500, MOVES, GOAL, GOAL},
        {CinderpodBible::EVENT_SUB_TARGET, INT32_MAX, MOVES, GOAL, GOAL},
        {CinderpodBible::EVENT_LEVEL_ONE_TARGET, 0, MOVES, 0, 1},
        {CinderpodBible::EVENT_LEVEL_ONE_STEP, 0, 1, 0, GOAL},
        {CinderpodBible::EVENT_RETREAT, 0, MOVES, 0, GOAL},  // no move to take back
        {"EVENT_UNKNOWN", 7, MOVES, 0, GOAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.value));
        restage();
        UIFormGame* form = play(2);
        ASSERT_NE(form, nullptr);
        form->onDeveloperEvent(c.event, c.value);
        EXPECT_EQ(moves(form), c.moves);
        EXPECT_EQ(goal(form).count, c.collected);
        EXPECT_EQ(goal(form).total, c.required);
        EXPECT_EQ(form->getLevelNumber(), 2);
    }
}

TEST_F(LevelDeveloperEvents, AutomaticMovesPlayOnlyWhileTheBoardWaitsAndTheSwitchAllows) {
    struct Case {
        const char* event;
        bool switchOn;
        bool plays;
    };
    // The plain auto event obeys the switch, while the one-shot event plays a move even with it
    // off. A played move shows as 19 moves left instead of 20.
    for (const Case& c : std::vector<Case>{{CinderpodBible::EVENT_AUTO_ATTACK, false, false},
                                           {CinderpodBible::EVENT_AUTO_ATTACK, true, true},
                                           {CinderpodBible::EVENT_AUTO_ATTACK_ONCE, false, true}}) {
        SCOPED_TRACE(std::string(c.event) + (c.switchOn ? " on" : " off"));
        restage();
        UIFormGame* form = play(1);
        ASSERT_NE(form, nullptr);
        // The move is played only on a waiting board, so a case that expects none would prove
        // nothing if the board were still busy here.
        ASSERT_TRUE(HeadlessPlay::isWaiting(form->getLogic()));
        GamePlayConfig::attack.enabled = c.switchOn;
        form->onDeveloperEvent(c.event, 0);
        settle(form);
        EXPECT_EQ(moves(form), c.plays ? MOVES - 1 : MOVES);
    }
    restage();
    UIFormGame* form = play(1);
    ASSERT_NE(form, nullptr);
    // The board is marked busy only while the event arrives. Once it waits again, settle() gives a
    // postponed move time to play, so 20 moves left shows that the event was dropped and not
    // queued.
    form->getLogic()->waiting = false;
    form->onDeveloperEvent(CinderpodBible::EVENT_AUTO_ATTACK_ONCE, 0);
    form->getLogic()->waiting = true;
    settle(form);
    EXPECT_EQ(moves(form), MOVES) << "not while the board is busy";
}

// ---- the gate ----

TEST_F(LevelDeveloperEvents, ADefaultBuildAttachesNothingToTheLevel) {
    if (CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "a developer build attaches the level's listeners";
    UIFormGame* form = play(2);
    ASSERT_NE(form, nullptr);
    int32_t value = 3;
    for (const char* name : allEvents()) {
        // The event is sent even though no listener is expected, and the 120 frames below leave
        // time for a delayed effect to show.
        EXPECT_EQ(dispatcher()->getListenerCount(name), 0u) << name;
        dispatcher()->dispatchCustomEvent(name, &value);
    }
    frames(120);
    EXPECT_EQ(form->getLevelNumber(), 2);
    EXPECT_EQ(moves(form), MOVES);
    EXPECT_EQ(goal(form).count, 0);
    EXPECT_EQ(goal(form).total, GOAL);

    // CONFIG asks for 3 moves, but create() gives no panel in this build, so the request must not
    // reach the board.
    CinderpodBible::CONFIG = {{CinderpodBible::ADD_MOVES, 3}};
    EXPECT_EQ(CinderpodBible::create(eng::Color4B(0, 0, 0, 255), 400, 400), nullptr);
    EXPECT_EQ(moves(form), MOVES);
}

TEST_F(LevelDeveloperEvents, ADeveloperBuildsEventsReachTheLevelOnceWithTheirValues) {
    if (!CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "only a developer build (M3_DEVELOPER_PANEL) attaches them";
    UIFormGame* form = play(2);
    ASSERT_NE(form, nullptr);
    // Exactly one listener matters as much as having one: a second would apply each event twice,
    // and adding 3 moves would give 26 instead of 23.
    for (const char* name : allEvents()) EXPECT_EQ(dispatcher()->getListenerCount(name), 1u) << name;
    // Listeners receive the value as a pointer to an int32_t, and a null pointer must be accepted
    // too. The two add-step events give 20 + 3 + 0 = 23 moves.
    int32_t three = 3;
    dispatcher()->dispatchCustomEvent(CinderpodBible::EVENT_ADD_STEP, &three);
    dispatcher()->dispatchCustomEvent(CinderpodBible::EVENT_ADD_STEP, nullptr);
    dispatcher()->dispatchCustomEvent(CinderpodBible::EVENT_SUB_TARGET, nullptr);
    dispatcher()->dispatchCustomEvent(CinderpodBible::EVENT_JUMP_LEVEL, nullptr);
    EXPECT_EQ(moves(form), MOVES + 3);
    EXPECT_EQ(goal(form).count, 0) << "no user data adds 0";
    EXPECT_EQ(form->getLevelNumber(), 2) << "a jump without a level goes nowhere";
    dispatcher()->dispatchCustomEvent(CinderpodBible::EVENT_JUMP_LEVEL, &three);
    EXPECT_EQ(form->getLevelNumber(), 3);

    // The form leaves the stage and its listeners go with it.
    ui()->runWithFormByName("sample", 0);
    // The listeners are counted only after two frames, which let the replaced form go.
    frames(2);
    for (const char* name : allEvents()) EXPECT_EQ(dispatcher()->getListenerCount(name), 0u) << name;
}

TEST_F(LevelDeveloperEvents, APanelWithMovesToAddGivesTheRunningLevelThoseMoves) {
    if (!CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "the panel exists only in a developer build";
    UIFormGame* form = play(1);
    ASSERT_NE(form, nullptr);
    CinderpodBible* panel = CinderpodBible::create(eng::Color4B(0, 0, 0, 255), 400, 400);
    ASSERT_NE(panel, nullptr);
    // This extra reference keeps the panel alive through removeFromParent(), until the matching
    // release() below.
    panel->retain();
    scene->addChild(panel);
    panel->addTextField(CinderpodBible::ADD_MOVES, "moves", nullptr);
    // The entry is written while the panel is up, and the moves are read only after its last
    // reference is gone, so the test covers the moves being handed over as the panel goes away.
    CinderpodBible::CONFIG[CinderpodBible::ADD_MOVES] = 3;
    panel->removeFromParent();
    panel->release();
    frames(1);  // the release pool lets it go
    EXPECT_EQ(moves(form), MOVES + 3);
}

}  // namespace
