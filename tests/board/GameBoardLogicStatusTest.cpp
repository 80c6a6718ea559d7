/*
 * Drives the status changes that end, pass, fail or revive a level and checks score, moves and the
 * calls the form has recorded. A LogicStage builds the board, the test sets status, moves and
 * goals by hand, triggers one step, and then runs frames where the result is delayed. With goals
 * met, reaching the end starts a bonus: after the delay the form shows a banner and the score is
 * paid, then the moves tick down, and bonusDone() plays the end of the banner. settle() is the
 * shortcut past that sequence, so several tests check that the two paths together report the pass
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameMode.h"
#include "player/GameData.h"
#include "tests/board/LevelJson.h"
#include "tests/board/LogicStage.h"
#include "turn/StateMachine.h"

namespace {

using Names = std::vector<std::string>;

// Goals must be met before the status changes, because the step to EndReached takes the bonus path
// or the fail path by them. The loop holds references, so the counts are written into the logic
// itself and not into copies.
void meetGoals(GameBoardLogic* logic) {
    for (GameTarget& target : logic->targets.targets) target.count = target.total;
}

// Long enough for the 0.8 s delay of the bonus step.
constexpr int BONUS_FRAMES = 60;

// Each test gets a newly built stage. A failed build is a fatal failure in SetUp, so the test body
// does not run on a half-built logic.
class StatusTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage.build(leveljson::level(8))); }
    GameBoardLogic* logic() { return stage.logic; }
    LogicStage stage;
};

}  // namespace

// Each row is one call of setGamePlayStatus. The calls column is an exact, ordered list, so an
// extra or missing form call fails as well.
TEST(GameBoardLogicStatus, TransitionTable) {
    struct Case {
        std::string name;
        GamePlayStatus from;
        GamePlayStatus to;
        bool goalsMet;
        int moves;
        GamePlayStatus after;
        Names calls;
        bool waitingAfter;
    };
    // With open goals the moves decide the popup: 0 moves left offers a revive, 3 moves left shows
    // the fail form. In these rows the waiting flag survives when the new status is Playing and is
    // cleared otherwise. A value outside the enum is stored as it is and makes no form call.
    const std::vector<Case> cases = {
        {"same status",
         GamePlayStatusPlaying,
         GamePlayStatusPlaying,
         false,
         3,
         GamePlayStatusPlaying,
         {},
         true},
        {"start", GamePlayStatusNone, GamePlayStatusPlaying, false, 3, GamePlayStatusPlaying, {}, true},
        {"end, goals open, no moves",
         GamePlayStatusPlaying,
         GamePlayStatusEndReached,
         false,
         0,
         GamePlayStatusEndReached,
         {"setAllTouchEnable", "popupFormRevive"},
         false},
        {"end, goals open, moves left",
         GamePlayStatusPlaying,
         GamePlayStatusEndReached,
         false,
         3,
         GamePlayStatusEndReached,
         {"setAllTouchEnable", "popupFormFail"},
         false},
        {"end, goals met",
         GamePlayStatusPlaying,
         GamePlayStatusEndReached,
         true,
         3,
         GamePlayStatusEndReached,
         {"setAllTouchEnable"},
         false},
        {"goals met",
         GamePlayStatusEndReached,
         GamePlayStatusGoalsMet,
         true,
         3,
         GamePlayStatusGoalsMet,
         {},
         false},
        {"passed",
         GamePlayStatusPlaying,
         GamePlayStatusPassed,
         true,
         3,
         GamePlayStatusPassed,
         {"passLevel"},
         false},
        {"passed after report",
         GamePlayStatusPassReported,
         GamePlayStatusPassed,
         true,
         3,
         GamePlayStatusPassed,
         {},
         false},
        {"pass reported",
         GamePlayStatusPlaying,
         GamePlayStatusPassReported,
         true,
         3,
         GamePlayStatusPassReported,
         {"passLevel"},
         false},
        {"failed",
         GamePlayStatusPlaying,
         GamePlayStatusFailed,
         false,
         0,
         GamePlayStatusFailed,
         {"popupFormRevive"},
         false},
        {"unknown value",
         GamePlayStatusPlaying,
         static_cast<GamePlayStatus>(9),
         false,
         3,
         static_cast<GamePlayStatus>(9),
         {},
         false},
    };
    for (const Case& c : cases) {
        // A new stage for every row keeps the recorded calls and the changed goals of one row out
        // of the next.
        LogicStage stage;
        ASSERT_TRUE(stage.build(leveljson::level(8)));
        GameBoardLogic* logic = stage.logic;
        if (c.goalsMet) meetGoals(logic);
        logic->movesLeft = c.moves;
        // The start status is assigned directly, since going through setGamePlayStatus would
        // record calls of its own.
        logic->playStatus = c.from;
        // Raised beforehand so that a status which clears the flag can be told from one that
        // leaves it alone.
        logic->waiting = true;
        logic->setGamePlayStatus(c.to);
        EXPECT_EQ(logic->playStatus, c.after) << c.name;
        EXPECT_EQ(stage.form->names(), c.calls) << c.name;
        EXPECT_EQ(logic->waiting, c.waitingAfter) << c.name;
    }
}

TEST_F(StatusTest, MetGoalsKeepTheMovesForTheBonus) {
    meetGoals(logic());
    logic()->movesLeft = 4;
    logic()->playStatus = GamePlayStatusPlaying;
    logic()->setGamePlayStatus(GamePlayStatusEndReached);
    // The moves are saved at once, while the banner waits for the delay; no frame has run here
    // yet.
    EXPECT_EQ(logic()->bonusMoves, 4);
    EXPECT_EQ(stage.form->count("showBonusTime"), 0);  // not before 0.8 s
}

// The payment and the count-down are separate: all 4 moves are paid in one step, 100 + 4 * 1500 =
// 6100 with a single score refresh, and the move counter then falls over later frames.
TEST_F(StatusTest, BonusPays1500PerMoveAndCountsTheMovesDown) {
    meetGoals(logic());
    logic()->movesLeft = 4;
    logic()->score = 100;
    logic()->playStatus = GamePlayStatusPlaying;
    logic()->setGamePlayStatus(GamePlayStatusEndReached);
    LogicStage::frames(BONUS_FRAMES);
    ASSERT_EQ(stage.form->count("showBonusTime"), 1);
    EXPECT_EQ(logic()->score, 100 + 4 * 1500);
    EXPECT_EQ(stage.form->count("refreshScore"), 1);
    LogicStage::frames(30);
    EXPECT_EQ(logic()->movesLeft, 0);
    std::vector<int> shown;
    // The counter reports the value after each step, so 4 moves are shown as 3, 2, 1, 0 and the 4
    // itself is not sent again.
    for (const auto& call : stage.form->callsOf("setMoveCountCallback")) shown.push_back(call.ints[0]);
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(stage.form->count("passLevel"), 0);
    // Until the banner ends the pass is not reported. It then carries the final score, 6100.
    stage.form->bonusDone();
    EXPECT_EQ(stage.form->callsOf("passLevel").at(0).ints[0], 6100);
    EXPECT_EQ(logic()->playStatus, GamePlayStatusPassed);
}

// Zero moves do not skip the bonus: the banner is still shown, since its end is what leads to the
// pass, but there is nothing to pay or to count down.
TEST_F(StatusTest, BonusWithNoMovesLeftStillRunsAndPaysNothing) {
    meetGoals(logic());
    logic()->movesLeft = 0;
    logic()->playStatus = GamePlayStatusPlaying;
    logic()->setGamePlayStatus(GamePlayStatusEndReached);
    LogicStage::frames(BONUS_FRAMES);
    EXPECT_EQ(stage.form->count("showBonusTime"), 1);
    EXPECT_EQ(logic()->score, 0);
    EXPECT_EQ(stage.form->count("setMoveCountCallback"), 0);
}

TEST_F(StatusTest, PassIsReportedOnceWhenTheBonusIsSkippedAfterItsBanner) {
    meetGoals(logic());
    logic()->movesLeft = 2;
    logic()->playStatus = GamePlayStatusPlaying;
    logic()->setGamePlayStatus(GamePlayStatusEndReached);
    LogicStage::frames(BONUS_FRAMES);
    stage.form->bonusDone();
    // The pass has been reported by now, so settling must neither report it again nor set the
    // status back to PassReported.
    logic()->settle();
    EXPECT_EQ(stage.form->count("passLevel"), 1);
    EXPECT_EQ(logic()->playStatus, GamePlayStatusPassed);
}

TEST_F(StatusTest, PassIsReportedOnceWhenTheBannerEndsAfterTheSkip) {
    meetGoals(logic());
    logic()->movesLeft = 2;
    logic()->playStatus = GamePlayStatusPlaying;
    logic()->setGamePlayStatus(GamePlayStatusEndReached);
    LogicStage::frames(BONUS_FRAMES);
    logic()->settle();
    // The skip reports the pass itself and leaves PassReported behind. That status tells the later
    // end of the banner to move on to Passed without a second passLevel call.
    EXPECT_EQ(logic()->playStatus, GamePlayStatusPassReported);
    stage.form->bonusDone();
    EXPECT_EQ(stage.form->count("passLevel"), 1);
    EXPECT_EQ(logic()->playStatus, GamePlayStatusPassed);
}

TEST_F(StatusTest, SkippingMidCountDownPaysTheMovesLeftThenAndStopsTheCountDown) {
    meetGoals(logic());
    logic()->movesLeft = 4;
    logic()->playStatus = GamePlayStatusPlaying;
    logic()->setGamePlayStatus(GamePlayStatusEndReached);
    // Stops on the very frame of the banner, before the count-down has used up the moves; the
    // frame limit keeps a missing banner from looping forever.
    for (int i = 0; i < BONUS_FRAMES && stage.form->count("showBonusTime") == 0; ++i) LogicStage::frames(1);
    int afterBonus = logic()->score;
    ASSERT_EQ(afterBonus, 4 * 1500);
    while (logic()->movesLeft > 2) LogicStage::frames(1);
    int ticksBefore = stage.form->count("setMoveCountCallback");
    int pieces = 0;
    // Counts the plain animals in view now, because settling pays 10 for each and the number
    // depends on the board that was built.
    for (GameItemData* cell : logic()->book.view.items) pieces += (cell->kind == 1 && cell->specialType == 0);
    logic()->settle();
    // The 6000 already paid for the moves stays, and the 2 moves not yet counted down are paid
    // once more at the settle rate of 1700.
    EXPECT_EQ(logic()->score, afterBonus + 2 * 1700 + pieces * 10);
    LogicStage::frames(30);
    EXPECT_EQ(logic()->movesLeft, 0);
    // No further tick may arrive after the skip, or the counter would go on changing on a finished
    // level.
    EXPECT_EQ(stage.form->count("setMoveCountCallback"), ticksBefore);
}

// The 9 by 9 page has 81 cells, and five of them are changed, which leaves 76 plain animals.
// Special types 7, 8 and 9 pay 200 each and type 10 pays 300, so the total is 50 + 5100 + 760 +
// 600 + 300 = 6810. The ingredient pays nothing, and neither does the type 10 piece outside the
// page.
TEST(GameBoardLogicStatus, SettlePays1700PerMoveAndThePiecesOnThePage) {
    LogicStage stage;
    ASSERT_TRUE(stage.build(leveljson::level(8, "\"tileMap\":" + leveljson::tileMap(12, 9))));
    GameBoardLogic* logic = stage.logic;
    struct Piece {
        int row, column, special;
        TileConst kind;
    };
    // 76 plain animals stay on the page; row 10 is off the page.
    for (const Piece& p : std::vector<Piece>{{0, 0, 7, 1},
                                             {0, 1, 8, 1},
                                             {0, 2, 9, 1},
                                             {0, 3, 10, 1},
                                             {0, 4, 0, Tile::Ingredient},
                                             {10, 0, 10, 1}}) {
        stage.cell(p.row, p.column)->kind = p.kind;
        stage.cell(p.row, p.column)->specialType = p.special;
    }
    logic->movesLeft = 3;
    logic->score = 50;
    logic->bonusPhase = true;
    logic->playStatus = GamePlayStatusGoalsMet;
    logic->settle();
    EXPECT_EQ(logic->score, 50 + 3 * 1700 + 76 * 10 + 3 * 200 + 300);
    EXPECT_EQ(logic->movesLeft, 0);
    EXPECT_FALSE(logic->bonusPhase);
    EXPECT_EQ(stage.form->count("passLevel"), 1);
    EXPECT_EQ(logic->playStatus, GamePlayStatusPassReported);
    // The two pointers have different static types, so the cast is there to compare the addresses.
    EXPECT_EQ(logic->stateMachine->currentState,
              reinterpret_cast<GameState*>(logic->stateMachine->fallingMatchState));
}

TEST_F(StatusTest, RefreshCompleteEndsOnlyAPlayingLevelThatReachedItsEnd) {
    struct Case {
        GamePlayStatus status;
        int moves;
        bool endFlag;
        GamePlayStatus after;
    };
    // All rows share one logic, so every input is assigned again before each call. Either running
    // out of moves or the end flag of the mode is enough to end a level, but one past Playing
    // keeps its status.
    for (const Case& c : std::vector<Case>{{GamePlayStatusPlaying, 3, false, GamePlayStatusPlaying},
                                           {GamePlayStatusPlaying, 0, false, GamePlayStatusEndReached},
                                           {GamePlayStatusPlaying, 3, true, GamePlayStatusEndReached},
                                           {GamePlayStatusGoalsMet, 0, false, GamePlayStatusGoalsMet}}) {
        logic()->playStatus = c.status;
        logic()->movesLeft = c.moves;
        logic()->mode->endReached = c.endFlag;
        logic()->moveRulesPending = true;
        logic()->refreshComplete();
        EXPECT_EQ(logic()->playStatus, c.after) << c.status << " " << c.moves << " " << c.endFlag;
        EXPECT_FALSE(logic()->moveRulesPending);
    }
}

TEST_F(StatusTest, ReviveContinuesALostLevel) {
    logic()->movesLeft = 0;
    logic()->playStatus = GamePlayStatusPlaying;
    logic()->refreshComplete();
    ASSERT_EQ(logic()->playStatus, GamePlayStatusEndReached);
    ASSERT_EQ(stage.form->count("popupFormRevive"), 1);
    // Drops the calls made while losing, so that the list below holds the revive alone.
    stage.form->clear();
    logic()->moveRulesPending = true;
    logic()->resurrect(5);
    EXPECT_EQ(logic()->movesLeft, 5);
    EXPECT_EQ(logic()->playStatus, GamePlayStatusPlaying);
    EXPECT_FALSE(logic()->moveRulesPending);
    EXPECT_EQ(GameData::getInstance()->reviveCount, 1);
    // The order matters here: the counter is updated and the effect played before touch is enabled
    // again, with 1 as its argument.
    EXPECT_EQ(stage.form->names(),
              (Names{"setMoveOrTimeCountCallback", "playAddMoveEffect", "setAllTouchEnable"}));
    EXPECT_EQ(stage.form->callsOf("setAllTouchEnable")[0].ints[0], 1);
}

// Reviving with 0 moves offers the revive again, although the status is EndReached both before and
// after.
TEST_F(StatusTest, ReviveWithoutMovesFailsAgain) {
    logic()->playStatus = GamePlayStatusEndReached;
    logic()->resurrect(0);
    EXPECT_EQ(logic()->playStatus, GamePlayStatusEndReached);
    EXPECT_EQ(stage.form->count("popupFormRevive"), 1);
}

TEST_F(StatusTest, ReviveWithoutAFormOnlySetsTheMoves) {
    logic()->form = nullptr;
    logic()->playStatus = GamePlayStatusEndReached;
    logic()->resurrect(5);
    EXPECT_EQ(logic()->movesLeft, 5);
    EXPECT_EQ(logic()->playStatus, GamePlayStatusEndReached);
    // The count lives in a singleton, so this 0 also needs a count that does not carry over from
    // an earlier test.
    EXPECT_EQ(GameData::getInstance()->reviveCount, 0);
}
