/*
 * Plays piece flights, worm hole swaps and a board scroll on a drawn board and checks frame
 * counts, sprite slots, positions and scales. A test builds a DrawnStage from board text, queues a
 * record or starts a hole directly, and advances frames until the status word or the callback
 * shows the end. In the flights and the swap, sprite pointers taken before the start are compared
 * with the slots afterwards, so the checks cover which sprite moved and not just that a cell is
 * filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "sprites/TileWormHole.h"
#include "tests/support/BoardStage.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using T = GameItemActionType;

// A drawn board view on stage whose per-frame update runs; nothing but the test consumes records.
class DrawnStage : public m3test::BoardStage {
public:
    explicit DrawnStage(const std::string& notation, int pageRows = 0) : BoardStage(notation, drawn(pageRows)) {}

    // Has to be static: the constructor calls it to build the base class argument, before any part
    // of this object exists.
    static Options drawn(int pageRows) {
        Options options = onStage(false);
        options.drawing = true;
        options.viewUpdates = true;
        options.pageRows = pageRows;
        return options;
    }
};

// Advances one frame at a time and returns the number of the frame, counted from 1, after which
// the record's status equals the word. Returns -1 when the limit passes without it, so a
// comparison with an expected count fails instead of hanging.
int framesUntil(GameBoardActionDataSet* record, const std::string& word, int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
        m3test::BoardStage::frames(1);
        if (record->status == word) return n;
    }
    return -1;
}

const char* const BOARD = "1 2 3 4\n2 3 4 1\n3 4 1 2\n";
const IntCoord A{0, 0, 0};
const IntCoord FAR{2, 3, 0};

TEST(DrawnReshuffle, TheArcBulgesToTheLeftAndLandsOnTheCell) {
    DrawnStage stage(BOARD);
    TileSprite* piece = stage.view->getTileSprite(A, TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::PassRefreshItemFlying, -1, A, FAR);
    const eng::Vec2 p0 = stage.view->getGameItemPosInView(A);
    const eng::Vec2 p1 = stage.view->getGameItemPosInView(FAR);
    m3test::BoardStage::frames(28);
    EXPECT_EQ(TileLayer::Flying, piece->getLocalZOrder());
    // Halfway, the piece stands left of the line from p0 to p1 (a positive cross product).
    eng::Vec2 line = p1 - p0, at = piece->getPosition() - p0;
    // Cells are 70 apart and y grows upward, so the line is (210, -140). A piece halfway along the
    // straight line, at (105, -70), would give 210 * -70 + 140 * 105 = 0; a bulge to the left
    // makes the value positive.
    EXPECT_GT(line.x * at.y - line.y * at.x, 0.0f);
    // The 28 frames already run count toward the total, so another 28 must pass before the word
    // appears.
    EXPECT_EQ(56, 28 + framesUntil(record, "over"));
    EXPECT_EQ(piece, stage.view->getTileSprite(FAR, TileLayer::Main));
    EXPECT_EQ(p1, piece->getPosition());
    EXPECT_EQ(TileLayer::Main + piece->getLocalZOrderOffset(), piece->getLocalZOrder());
}

TEST(DrawnReshuffle, ZeroLengthAndBlinkingFlights) {
    struct Case {
        const char* name;
        IntCoord to;
        int blink;
        int frames;
    };
    for (const Case& c : {Case{"zero length", A, 0, 56}, Case{"blinking", FAR, 1, 51}}) {
        DrawnStage stage(BOARD);
        TileSprite* piece = stage.view->getTileSprite(A, TileLayer::Main);
        GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::PassRefreshItemFlying, -1, A, c.to);
        // Set after queueing but before the first frame runs. The blinking case ends 5 frames
        // sooner, after 51 instead of 56, while the flight from A to A still takes its full time.
        record->special = c.blink;
        EXPECT_EQ(c.frames, framesUntil(record, "over")) << c.name;
        EXPECT_EQ(piece, stage.view->getTileSprite(c.to, TileLayer::Main)) << c.name;
        EXPECT_EQ(stage.view->getGameItemPosInView(c.to), piece->getPosition()) << c.name;
        EXPECT_FLOAT_EQ(1.0f, piece->getScale()) << c.name;
    }
}

TEST(DrawnWormHole, EachCellEndsWithTheOtherCellsSprites) {
    // The holes' timing without their skeleton.
    ASSERT_TRUE(m3test::hideSkeletons({"black_hole"}));
    DrawnStage stage("1[whin] 2 3\n2 3 4[whout]\n");
    const IntCoord in{0, 0, 0}, out{1, 2, 0};
    ASSERT_NE(nullptr, dynamic_cast<TileWormHole*>(stage.view->getTileSprite(in, TileLayer::Wormhole)));
    TileSprite* first = stage.view->getTileSprite(in, TileLayer::Main);
    TileSprite* second = stage.view->getTileSprite(out, TileLayer::Main);
    ASSERT_TRUE(first && second);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::WormHoleSwap, -1, in, out);
    m3test::BoardStage::frames(36);
    // Halfway both pieces have shrunk into their holes.
    EXPECT_NEAR(0.0f, first->getScale(), 0.05f);
    EXPECT_NEAR(0.0f, second->getScale(), 0.05f);
    EXPECT_EQ(73, 36 + framesUntil(record, "over"));
    EXPECT_EQ(second, stage.view->getTileSprite(in, TileLayer::Main));
    EXPECT_EQ(first, stage.view->getTileSprite(out, TileLayer::Main));
    EXPECT_EQ(stage.view->getGameItemPosInView(in), second->getPosition());
    EXPECT_FLOAT_EQ(1.0f, second->getScale());
    EXPECT_FLOAT_EQ(0.0f, second->getRotation());
}

TEST(DrawnWormHole, AnEmptyCellStillWaitsItsHalf) {
    // The holes' timing without their skeleton.
    ASSERT_TRUE(m3test::hideSkeletons({"black_hole"}));
    DrawnStage stage("1[whin] 2\n");
    auto* hole = dynamic_cast<TileWormHole*>(stage.view->getTileSprite(A, TileLayer::Wormhole));
    ASSERT_NE(nullptr, hole);
    // Empties the slot in the view before the hole starts, so the hole has no piece of its own to
    // shrink and getTargets() stays empty.
    stage.view->getItemView(A)->removeItemSprite(TileLayer::Main, true);
    int done = 0;
    // Starts the hole directly instead of through a record, so the end is seen through the
    // callback: not yet called after 70 frames, called exactly once after 74.
    hole->active(TileSprite::Animation().setLogic(stage.view).setCoord({A, IntCoord{0, 1, 0}}).setCallback(
        [&done](int, int) { ++done; }));
    EXPECT_TRUE(hole->getTargets().empty());
    m3test::BoardStage::frames(70);
    EXPECT_EQ(0, done);
    m3test::BoardStage::frames(4);
    EXPECT_EQ(1, done);
    // The partner's piece came over.
    EXPECT_NE(nullptr, stage.view->getTileSprite(IntCoord{0, 1, 0}, TileLayer::Main));
}

TEST(DrawnBoardScroll, TwoRowsLeaveAndTwoComeIn) {
    DrawnStage stage("1 2 3\n2 3 1\n3 1 2\n1 2 3\n2 3 1\n", 3);
    eng::Vec2 before = stage.view->getContentOffset();
    for (int row : {3, 4}) EXPECT_EQ(nullptr, stage.view->getTileSprite(IntCoord{row, 0, 0}, TileLayer::Main));
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::BoardBoost, -1, A);
    record->value = 2;
    // The record is over after one frame although the content keeps moving; the slots of the
    // leaving and entering rows have already changed by then.
    m3test::BoardStage::frames(1);
    EXPECT_EQ("over", record->status);
    for (int row : {0, 1}) EXPECT_EQ(nullptr, stage.view->getTileSprite(IntCoord{row, 1, 0}, TileLayer::Main)) << row;
    EXPECT_NE(nullptr, stage.view->getTileSprite(IntCoord{2, 1, 0}, TileLayer::Main));
    for (int row : {3, 4}) {
        TileSprite* piece = stage.view->getTileSprite(IntCoord{row, 1, 0}, TileLayer::Main);
        ASSERT_NE(nullptr, piece) << row;
        EXPECT_EQ(stage.view->getContainer(), piece->getParent());
    }
    m3test::BoardStage::frames(30);
    // Two rows of 70 move the content by 140. Comparing with the offset taken before the scroll
    // makes the result independent of where the board was first placed.
    EXPECT_FLOAT_EQ(140.0f, stage.view->getContentOffset().y - before.y);
}

}  // namespace
