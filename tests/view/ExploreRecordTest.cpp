/*
 * Walks the explore hero along a road and checks the words its record reports, the frames they
 * come at, the board after each word and the steps left over. ExploreStage::walk queues one record
 * and then alternates an engine frame, in which the record may report a word, with the main list's
 * rules, which read that word, until the list no longer holds the record. Many of the tests run
 * once drawn and once undrawn, because the model must change the same way whether or not sprites
 * exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ExploreWalk.h"
#include "board/GameBoardActionRunner.h"
#include "board/GameBoardLogic.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "resolve/DestroyItemLogic.h"
#include "sprites/TileExploreHero.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"

namespace {

using T = GameItemActionType;

const IntCoord HERO{0, 0, 0};
// road4 is the piece entered from the left; xpt2 is the goal.
const char* const ROAD = "hero 1[road4] 2[road4] 3[road4] xpt2\n4 5 6 1 2\n";
const char* const CHEST = "hero 1[road4,chest2] 2[road4] xpt2\n4 5 6 1\n";

// A board view whose records the main list's rules read every frame, drawn or not.
struct ExploreStage {
    explicit ExploreStage(const char* board, bool drawing) : stage(board, options(drawing)) {}

    static m3test::BoardStage::Options options(bool drawing) {
        m3test::BoardStage::Options o = m3test::BoardStage::onStage(false);
        o.drawing = drawing;
        o.viewUpdates = true;
        return o;
    }

    // The words the walk reports until its record ends, and the board after each of them.
    std::vector<std::string> walk(int steps, const IntCoord& from = HERO, int maxFrames = 300) {
        GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::Explore, -1, from);
        record->value = steps;
        std::vector<std::string> seen;
        // The list is asked about the record before each pass, so once the record has been dropped
        // its status is not read again. If it stays, the loop gives up after maxFrames and returns
        // the words seen so far.
        for (int frame = 0; frame < maxFrames && stage.logic->actions.contains(record); ++frame) {
            m3test::BoardStage::frames(1);
            // The word and the board are taken between the engine frame and the rules below,
            // before the rules can act on the word. The loop counts from 0, so a word seen in the
            // thirteenth pass reads "move at 13".
            if (!record->status.empty()) {
                seen.push_back(record->status + " at " + std::to_string(frame + 1));
                boards.push_back(stage.board());
            }
            GameBoardActionRunner::runActionList(stage.logic);
        }
        return seen;
    }
    TileSprite* main(int row, int column) const {
        return stage.view->getTileSprite(IntCoord{row, column, 0}, TileLayer::Main);
    }

    m3test::BoardStage stage;
    std::vector<std::string> boards;
};

// Cuts each entry at its first space, so "attack_move at 13" becomes "attack_move" and a test can
// compare words without their frames.
std::vector<std::string> words(std::vector<std::string> seen) {
    for (std::string& s : seen) s = s.substr(0, s.find(' '));
    return seen;
}

TEST(ExploreRecord, ThreeStepsOnAStraightRoadReportThreeMoves) {
    for (bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawn" : "undrawn");
        ExploreStage s(ROAD, drawing);
        // Each step takes 13 frames. The extra parentheses keep the commas of the braced list from
        // splitting the macro's arguments.
        EXPECT_EQ((std::vector<std::string>{"move at 13", "move at 26", "move at 39"}), s.walk(3));
        // Each move shifts the entered piece one cell left, so 1, 2 and 3 end in columns 0 to 2
        // and the hero in column 3; the roads stay with their cells.
        EXPECT_EQ(s.stage.expected("1 2[road4] 3[road4] hero[road4] xpt2\n4 5 6 1 2\n"), s.stage.board());
        if (drawing) EXPECT_NE(nullptr, dynamic_cast<TileExploreHero*>(s.main(0, 3)));
    }
}

TEST(ExploreRecord, EachMoveExchangesTheHeroWithThePieceOfTheCellItEnters) {
    ExploreStage s(ROAD, true);
    TileSprite* hero = s.main(0, 0);
    TileSprite* entered = s.main(0, 1);
    ASSERT_NE(nullptr, dynamic_cast<TileExploreHero*>(hero));
    ASSERT_NE(nullptr, entered);
    EXPECT_EQ(std::vector<std::string>{"move"}, words(s.walk(1)));
    EXPECT_EQ(entered, s.main(0, 0));
    EXPECT_EQ(hero, s.main(0, 1));
}

TEST(ExploreRecord, TheGoalEndsTheWalkAndTheHeroStaysThere) {
    for (bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawn" : "undrawn");
        ExploreStage s(ROAD, drawing);
        EXPECT_EQ((std::vector<std::string>{"move", "move", "move", "achieve"}), words(s.walk(6)));
        EXPECT_TRUE(ExploreWalk::isFinished(s.stage.cell(0, 4)));
        EXPECT_EQ(nullptr, ExploreWalk::findHero(s.stage.logic));
        if (drawing) EXPECT_NE(nullptr, dynamic_cast<TileExploreHero*>(s.main(0, 4)));
    }
}

TEST(ExploreRecord, WhereTheRoadEndsTheHeroStands) {
    ExploreStage s("hero 1[road4] 2\n", false);
    // One road cell follows the hero, then a cell without a road: the first step moves, and the
    // walk then ends with stand although steps are left.
    EXPECT_EQ((std::vector<std::string>{"move", "stand"}), words(s.walk(3)));
}

TEST(ExploreRecord, ABarrierHoldsTheHeroUntilItsStepsComeBackAndBreakIt) {
    for (bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawn" : "undrawn");
        ExploreStage s(CHEST, drawing);
        // The blow lowers the chest; the two steps it did not use go back to the level.
        EXPECT_EQ(std::vector<std::string>{"attack"}, words(s.walk(3)));
        EXPECT_EQ(2, s.stage.logic->exploreSteps);
        EXPECT_TRUE(s.stage.logic->explore.isHeld(HERO));
        // The next record's blow breaks it and takes the hero in: two steps, none left over.
        s.stage.logic->exploreSteps = 0;
        EXPECT_EQ(std::vector<std::string>{"attack_move"}, words(s.walk(2)));
        EXPECT_EQ(0, s.stage.logic->exploreSteps);
        EXPECT_FALSE(s.stage.logic->explore.isHeld(HERO));
    }
}

TEST(ExploreRecord, AFlyingGemHoldsTheFirstStepUntilItArrives) {
    ExploreStage s(ROAD, false);
    ASSERT_TRUE(s.stage.logic->explore.powerCollected(s.stage.logic));
    // The lock counts the logic's frames; the step comes 0.2 s after it ends.
    std::vector<std::string> seen = s.walk(1);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("move at 72", seen.front());
}

TEST(ExploreRecord, AGemSentOffByTheRulesAddsAStepAndExcitesTheHeroOnce) {
    for (bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawn" : "undrawn");
        ExploreStage s("hero 1[road4] 2[road4] xpt2\nxpow 5 6 1\n", drawing);
        GameBoardActionDataSet* gem =
            s.stage.queue(GameBoardActionArray::Destroy, T::Break, -1, IntCoord{1, 0, 0});
        gem->kind = Tile::ExplorePower;
        int sentOn = -1;
        for (int frame = 1; frame <= 10 && sentOn < 0; ++frame) {
            // Only the destroy rules run here, not runActionList, and the loop stops in the frame
            // that adds the step, which has to be the second.
            m3test::BoardStage::frames(1);
            DestroyItemLogic::update(s.stage.logic);
            if (s.stage.logic->exploreSteps > 0) sentOn = frame;
        }
        EXPECT_EQ(2, sentOn);
        EXPECT_EQ(1, s.stage.logic->exploreSteps);
        EXPECT_TRUE(s.stage.logic->explore.isLocked());
        if (!drawing) continue;
        auto* hero = dynamic_cast<TileExploreHero*>(s.main(0, 0));
        ASSERT_NE(nullptr, hero);
        int excitements = 0;
        for (const TileSprite::Animation& request : hero->getAnimations())
            if (request.state == TileSprite::Animation::State::active) ++excitements;
        EXPECT_EQ(1, excitements);
        // It waits for the gem's flight.
        EXPECT_EQ(1, hero->getLockCount());
    }
}

TEST(ExploreRecord, DrawnAndUndrawnWalksSeeTheSameBoards) {
    for (const char* board : {ROAD, CHEST}) {
        std::vector<std::string> seen[2], boards[2];
        for (bool drawing : {false, true}) {
            ExploreStage s(board, drawing);
            // The bool serves as index: false fills entry 0, the undrawn run, and true entry 1,
            // the drawn one. The words are compared with their frame numbers, so the timing has to
            // agree too.
            seen[drawing] = s.walk(6);
            boards[drawing] = s.boards;
        }
        EXPECT_EQ(seen[0], seen[1]) << board;
        EXPECT_EQ(boards[0], boards[1]) << board;
    }
}

}  // namespace
