/*
 * Runs a whole level frame by frame, from loading through the opening to the waiting state or the
 * pass, with and without a form. Each test loads a level into a FrameDriver, may change the logic,
 * calls start and then runs until a condition holds or a frame budget is spent. Goals are met
 * between load and start, so that the board settles straight into the end of the level.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GameBoardLogic.h"
#include "board/GameTarget.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/RecordingForm.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"

namespace {

constexpr int MOVES = 20;  // the moves of the test level
// Ten seconds at 60 frames a second, as an upper limit and not an expected length.
constexpr int OPENING_AND_SETTLING = 600;
// 0.8 s before the bonus, then 0.05 s per move left, with a margin.
constexpr int BONUS_FRAMES = 48 + 3 * MOVES + 30;

// Raises every goal to its total without playing, so the level is already won when the board first
// settles.
void meetGoals(GameBoardLogic* logic) {
    for (GameTarget& target : logic->targets.targets) target.count = target.total;
}

}  // namespace

TEST(FrameDriver, ALevelOpensAndSettlesIntoTheWaitingState) {
    m3test::FrameDriver driver;
    ASSERT_TRUE(driver.load(leveljson::level(8)));
    driver.start();
    EXPECT_FALSE(driver.isWaiting());
    ASSERT_TRUE(driver.runUntilSettled(OPENING_AND_SETTLING));
    EXPECT_EQ(driver.logic->playStatus, GamePlayStatusPlaying);
    EXPECT_TRUE(driver.logic->waiting);
    EXPECT_TRUE(driver.view->isTouchEnabled());
    // Nothing happens before the board's opening has ended.
    EXPECT_GT(driver.framesRun(), 60);
}

TEST(FrameDriver, ALevelWonWithoutAFormEndsWithItsBonusCounted) {
    m3test::FrameDriver driver;
    ASSERT_TRUE(driver.load(leveljson::level(8)));
    ASSERT_EQ(driver.logic->movesLeft, MOVES);
    meetGoals(driver.logic);
    driver.start();
    ASSERT_TRUE(driver.runUntilSettled(OPENING_AND_SETTLING));
    // The budget is 48 + 3 * 20 + 30 = 138 frames. The last argument names the awaited event in
    // the failure message.
    ASSERT_TRUE(driver.runUntil([&] { return driver.logic->playStatus == GamePlayStatusPassed; },
                                BONUS_FRAMES, "pass"));
    EXPECT_EQ(driver.logic->score, MOVES * 1500);
    ASSERT_TRUE(
        driver.runUntil([&] { return driver.logic->movesLeft == 0; }, BONUS_FRAMES, "end of the count-down"));
    EXPECT_EQ(driver.logic->playStatus, GamePlayStatusPassed);
    // The bonus of 20 * 1500 = 30000 is complete as soon as the level counts as passed; the
    // count-down of the moves must not add to it again.
    EXPECT_EQ(driver.logic->score, MOVES * 1500);
}

TEST(FrameDriver, WithTheFormDoubleTheSameLevelReportsThePassOnce) {
    m3test::FrameDriver driver;
    m3test::RecordingForm* form = m3test::RecordingForm::create();
    form->runCallbacksAtOnce = true;  // the goal panel starts play at once
    ASSERT_TRUE(driver.load(leveljson::level(8), form));
    meetGoals(driver.logic);
    driver.start();
    form->runCallbacksAtOnce = false;  // the bonus display ends when the test says
    ASSERT_TRUE(driver.runUntilSettled(OPENING_AND_SETTLING));
    ASSERT_TRUE(driver.runUntil([&] { return driver.logic->movesLeft == 0; }, BONUS_FRAMES, "count-down"));
    // The moves have run down, but the pass waits for the form's bonus callback, which the test
    // has not called yet.
    EXPECT_EQ(form->count("passLevel"), 0);
    ASSERT_TRUE(form->bonusDone);
    form->bonusDone();
    // The player skips what is left of the bonus as well; the pass still goes out once.
    driver.logic->settle();
    driver.frames(60);
    ASSERT_EQ(form->count("passLevel"), 1);
    EXPECT_EQ(form->callsOf("passLevel")[0].ints[0], MOVES * 1500);
    EXPECT_EQ(form->count("showBonusTime"), 1);
    EXPECT_EQ(form->count("setMoveCountCallback"), MOVES);
}

TEST(FrameDriver, ADriveThatDoesNotSettleNamesTheRecordsStillOpen) {
    m3test::FrameDriver driver;
    ASSERT_TRUE(driver.load(leveljson::level(8)));
    driver.logic->actions.append(GameBoardActionArray::Main,
                                 GameBoardActionDataSet::create(static_cast<GameItemActionType>(94), 1.0f,
                                                                std::vector<IntCoord>{IntCoord{2, 3, 0}}));
    driver.start();
    ::testing::AssertionResult result = driver.runUntil([] { return false; }, 10, "miracle");
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("no miracle after 10 frames"), std::string::npos) << message;
    EXPECT_NE(message.find("main list: type 94"), std::string::npos) << message;
    // The message prints the column before the row, so the record's cell {2, 3, 0} reads (3,2,0).
    EXPECT_NE(message.find("from (3,2,0)"), std::string::npos) << message;
}
