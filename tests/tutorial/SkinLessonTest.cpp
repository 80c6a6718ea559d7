/*
 * Plays level 6 with the bundled data as a player meeting it for the first time, and checks that
 * the skin-skill lesson works on the real board. One helper closes the guide and another answers
 * the lesson's steps, both called after each frame. An observer gathers the lines they report and
 * takes a snapshot of the level screen when a step is first seen. The snapshots then show that the
 * taught swap matched and charged the skill, and that the button and the cell used it.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/HeadlessGuide.h"
#include "app/HeadlessPlay.h"
#include "app/HeadlessTutorial.h"
#include "app/RuntimeConfigManager.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "player/ChangeSkinManager.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "resolve/FallingSpeedConfig.h"
#include "screens/UIFormGame.h"
#include "tests/support/ProcessState.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"

namespace {

// What the level screen showed as each step of the lesson began, and after it.
struct Seen {
    // The observer fills this struct by position, so the order of the fields must stay in step
    // with its braces.
    int movesLeft = 0;
    int energy = 0;
    bool charged = false;
    bool skillInUse = false;
};

// Level 6 reached for the first time, in its screen, with the bundled data: the guide is closed
// and the bundled skin-skill lesson answered as a player would.
class SkinLessonTest : public ::testing::Test {
protected:
    // The bundled data and the levels are loaded first, and the lesson data before its step types
    // are registered. The player's state comes after that, so the loads cannot overwrite it.
    void SetUp() override {
        m3test::startFreshScene();
        qz::EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin");
        zub::RunDataManager::getInstance()->initDatas();
        FallingSpeedConfig::applyPlayConfig();
        ASSERT_TRUE(LevelManager::getInstance()->initialize());
        level = LevelManager::getInstance()->get(6);
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->load());
        ASSERT_TRUE(qz::TeachDataManager::getInstance()->initWithFile("teachData.bin"));
        zub::RuntimeConfigManager::registerTeachType();
        ChangeSkinManager::getInstance()->loadAllData();
        UserRef* user = UserManager::getInstance()->getUserRef();
        // Together these make a player who has just reached level 6 and has no lesson behind them;
        // a set skillTaught or an entry in teachVec could keep the lesson from starting.
        user->isFirstTimeEnterGame = false;
        user->setTopLevelId(6);
        user->teachVec.clear();
        ChangeSkinManager::getInstance()->skillTaught = false;
        eng::Director::getInstance()->setOpenGLView(eng::GLView::create("host"));
    }

    Level* level = nullptr;
};

TEST_F(SkinLessonTest, TheTaughtSwapMatchesChargesTheSkillWhichTheButtonAndTheCellThenUse) {
    HeadlessPlay game;
    game.setForm(true);
    ASSERT_TRUE(game.start(level, 0));
    HeadlessGuide guide(6);
    HeadlessTutorial tutorial;
    std::vector<std::string> lines;
    std::map<int, Seen> atStep;
    // Read before the first frame, as the reference for the moves in the snapshots.
    const int movesAtStart = game.logic()->movesLeft;
    game.setFrameObserver([&](int) {
        // The guide acts before the tutorial, and their lines are collected in the same order, so
        // the list reads as the course of events.
        guide.afterFrame();
        tutorial.afterFrame();
        for (const std::string& line : guide.takeLines()) lines.push_back(line);
        for (const std::string& line : tutorial.takeLines()) lines.push_back(line);
        qz::TeachManager* runner = qz::TeachManager::getInstance();
        zub::UIFormGame* form = game.form();
        // Frames without a lesson count as step -1, which keeps them apart from step 0.
        const int step = runner->isTeaching() ? runner->getCurrentStepIndex() : -1;
        // The first frame of a step wins. The entry for step 3 therefore shows the board as that
        // step began, with the result of the swap made in step 1.
        if (!atStep.count(step))
            atStep[step] = {game.logic()->movesLeft, form->getSkinEnergy(), form->isSkillCharged(), form->isSkillInUse()};
    });
    ASSERT_TRUE(game.runFramesUntil([&] { return tutorial.ended(); }, 3000));
    // The lesson can end while the board is still moving, so the final checks wait until it has
    // settled.
    ASSERT_TRUE(game.settle());
    // The whole list is compared, so a step that is missing, repeated or out of order fails as
    // well.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "guide 6: shown", "guide 6: closed", "tutorial 0 step 0: type 4",
                         "tutorial 0 step 1: type 8 swap 6,2-6,3 outside stayed", "tutorial 0 step 2: type 2",
                         "tutorial 0 step 3: type 6 control battleui/bt5 outside stayed",
                         "tutorial 0 step 4: type 7 cells 4,4 outside stayed", "tutorial 0 step 5: type 3",
                         "tutorial 0: ended"}));
    // Indexing the map would quietly insert zeros for a step that was not seen, so its presence is
    // checked first.
    ASSERT_TRUE(atStep.count(1) && atStep.count(3) && atStep.count(4));
    zub::UIFormGame* form = game.form();
    EXPECT_EQ(atStep[1].movesLeft, movesAtStart);
    // The lesson starts 3 short of the goal, so the charged state at step 3 has to come from the
    // swap.
    EXPECT_EQ(atStep[1].energy, form->getSkinEnergyGoal() - 3) << "nearly full before the swap";
    EXPECT_EQ(atStep[3].movesLeft, movesAtStart - 1) << "the taught swap matched";
    EXPECT_TRUE(atStep[3].charged) << "its sparks charged the skill";
    EXPECT_TRUE(atStep[4].skillInUse) << "the tap on the skill button reached it";
    // Read from the form after the lesson, not from a snapshot: the energy drops to 0 when the
    // cell is tapped in step 4.
    EXPECT_EQ(form->getSkinEnergy(), 0) << "the tap on the cell reached the board, which used the skill";
    EXPECT_EQ(game.logic()->movesLeft, movesAtStart - 1) << "the skill spends no move";
    EXPECT_TRUE(form->isTouchOn()) << "the opening went on";
    EXPECT_TRUE(ChangeSkinManager::getInstance()->skillTaught);
    std::array<IntCoord, 2> swap;
    ASSERT_TRUE(tutorial.taughtSwap(swap));
    EXPECT_EQ(swap[0], (IntCoord{6, 2}));
    EXPECT_EQ(swap[1], (IntCoord{6, 3}));
}

}  // namespace
