/*
 * Checks how pieces fall: where a cell is filled from, how a whole board settles, and how single
 * falls move and end. One frame first runs the check, which assigns pieces to vacant cells and
 * creates Falling records, and then the executor, which moves the pieces and ends the records. A
 * piece belongs to its new cell as soon as its fall starts, and an offset that shrinks to zero
 * shows the way still to go. Some tests call only one of the two passes to look at the state
 * between them. The last part compares the quick per-frame check with the full filling pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameItemData.h"
#include "board/GameMode.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Random.h"
#include "os/Seam.h"
#include "resolve/FallingItemExecutorLogic.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/FallingSpeedConfig.h"
#include "tests/resolve/FallingBoard.h"
#include "view/GameBoardView.h"

namespace {

using Type = GameItemActionType;
using L = FallingItemLogic;

// ---- the help map ----

struct SourceCase {
    const char* name;
    const char* board;
    IntCoord cell;
    // One of the FallingItemLogic source values, worked out when the board is loaded; no falling
    // frame runs before it is read.
    int source;
};

class FallingSourceType : public FallingBoard, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(FallingSourceType, ComesFromTheNeighbours) {
    const SourceCase& c = GetParam();
    load(c.board);
    EXPECT_EQ(cell(c.cell.row, c.cell.column)->fallSource, c.source) << c.board;
}

// In the three-column boards the vacant middle cell can be filled from the three cells above it,
// and a lock takes one of them away. With only 2 locked the left and right remain, with 2 and 3
// locked only the left. A wall above closes the straight way but leaves the diagonals, and a
// portal exit depends on whether its entrance exists and is free.
INSTANTIATE_TEST_SUITE_P(
    Cells, FallingSourceType,
    ::testing::Values(
        SourceCase{"TopRowHasNone", "1\n.", IntCoord{0, 0}, L::SourceNone},
        SourceCase{"Above", "1\n.", IntCoord{1, 0}, L::SourceTop},
        SourceCase{"AboveAndUpperRight", "1 2\n. 3", IntCoord{1, 0}, L::SourceTopRight},
        SourceCase{"AllThree", "1 2 3\n4 . 6", IntCoord{1, 1}, L::SourceTopLeftRight},
        SourceCase{"BothDiagonals", "1 2[lock] 3\n4 . 6", IntCoord{1, 1}, L::SourceLeftRight},
        SourceCase{"UpperLeftOnly", "1 2[lock] 3[lock]\n4 . 6", IntCoord{1, 1}, L::SourceLeft},
        SourceCase{"UpperRightOnly", "1[lock] 2[lock] 3\n4 . 6", IntCoord{1, 1}, L::SourceRight},
        SourceCase{"AllBlocked", "1[lock] 2[lock] 3[lock]\n4 . 6", IntCoord{1, 1}, L::SourceNone},
        SourceCase{"WallAboveLeavesDiagonals", "1 2 3\n- -W -\n4 . 6", IntCoord{1, 1}, L::SourceLeftRight},
        SourceCase{"BlockedCellHasNone", "1\n2[lock]", IntCoord{1, 0}, L::SourceNone},
        SourceCase{"MissingCellHasNone", "1\n#", IntCoord{1, 0}, L::SourceNone},
        SourceCase{"ProducerOnTop", ".[pani]\n.", IntCoord{0, 0}, L::SourceProduct},
        SourceCase{"ProducerBelowProducer", ".[pani]\n.[pani]", IntCoord{1, 0}, L::SourceTop},
        SourceCase{"PortalExit", "1 #\n2[pin] #\n# .[pout]\nportal r1c0 -> r2c1", IntCoord{2, 1},
                   L::SourcePass},
        SourceCase{"BelowPortalEntrance", "1 #\n2[pin] #\n. .[pout]\nportal r1c0 -> r2c1", IntCoord{2, 0},
                   L::SourceNone},
        SourceCase{"PortalExitOfBlockedEntrance", "1 #\n2[pin,lock] 3\n# .[pout]\nportal r1c0 -> r2c1",
                   IntCoord{2, 1}, L::SourceNone},
        SourceCase{"PortalExitOfEntranceOffTheBoard", "1 3\n2 .[pout]\nlink r1c1 pout: r9c9", IntCoord{1, 1},
                   L::SourceLeft}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_F(FallingBoard, ColumnsEndAtFencesAndPortals) {
    load("1 2\n3 4[pin]\n-1 -\n5 .[pout]\n6 7\nportal r1c1 -> r2c1");
    // Each entry is a top cell and a length. The fence cuts the left column after row 1 and the
    // portal does the same on the right, so both split into two pieces of two cells.
    std::vector<FallingColumn> expectedColumns = {
        {IntCoord{0, 0}, 2}, {IntCoord{0, 1}, 2}, {IntCoord{2, 0}, 2}, {IntCoord{2, 1}, 2}};
    EXPECT_EQ(logic->fallingScanList, expectedColumns);
    // The lookup takes a cell inside a column: (3,1) is the second cell of the one starting at
    // (2,1). The null check has to stop the test before the next line dereferences the result.
    ASSERT_NE(L::getFallingColumnByPos(logic, IntCoord{3, 1}), nullptr);
    EXPECT_EQ(*L::getFallingColumnByPos(logic, IntCoord{3, 1}), (FallingColumn{IntCoord{2, 1}, 2}));
}

// ---- literal boards in and out ----

struct FallCase {
    const char* name;
    // The board before and after settling, in the same notation.
    const char* in;
    const char* out;
};

class FallingBoards : public FallingBoard, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallingBoards, SettleToTheExpectedBoard) {
    const FallCase& c = GetParam();
    load(c.in);
    int frames = fallingFrames();
    // The helper returns -1 when its frame budget runs out, so a board that keeps moving fails
    // here.
    ASSERT_GT(frames, 0) << "never settled:\n" << board();
    EXPECT_EQ(board(), expected(c.out));
    EXPECT_TRUE(fallingList().empty());
    for (GameItemData* item : logic->book.items) {
        // A resting cell must have no move left over, since a stale position or offset would show
        // the piece away from its cell.
        EXPECT_TRUE(item->moveTo.isnpos() && item->moveFrom.isnpos()) << std::string(item->coord);
        EXPECT_EQ(item->offset.y, 0.0f) << std::string(item->coord);
    }
}

// In the portal case the 2 enters first at (1,0), leaves at (2,1) and drops to row 3, and the 1
// follows into row 2. Where an item stands above the producer, it passes through to row 2 before
// the new 5 appears in row 1, and row 0 stays vacant because nothing feeds it. The 5s come from
// the fixture's single colour.
INSTANTIATE_TEST_SUITE_P(
    Boards, FallingBoards,
    ::testing::Values(FallCase{"StraightDown", "1 #\n2 #\n. #\n. #", ". #\n. #\n1 #\n2 #"},
                      FallCase{"DiagonalFromTheOnlySide", "4 1[lock] 5[lock]\n6 . 7",
                               ". 1[lock] 5[lock]\n6 4 7"},
                      FallCase{"UnderAMagicLampLeftFirst", "1 lamp1 2\n3 . 4", ". lamp1 2\n3 1 4"},
                      FallCase{"SnowSlideIntoAnUnreachableColumn", ". #\n. 1\n. 2", ". #\n. .\n1 2"},
                      FallCase{"ThroughAPortal", "1 #\n2[pin] #\n# .[pout]\n# .\nportal r1c0 -> r2c1",
                               ". #\n.[pin] #\n# 1[pout]\n# 2"},
                      FallCase{"ProducerFillsItsColumn", ".[pani]\n.\n.", "5[pani]\n5\n5"},
                      FallCase{"ProducerWaitsForTheItemAbove", "1\n.[pani]\n.", ".\n5[pani]\n1"},
                      FallCase{"FenceStopsTheFall", "1\n-1\n.", "1\n-1\n."}),
    [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST_F(FallingBoard, WithABoardViewTheFallsPlayAsWithout) {
    const char* text = "1 2[lock] 3\n4 . 6\n. 5 .\n. . 2";
    load(text);
    int alone = fallingFrames();
    std::string result = board();
    ASSERT_GT(alone, 0);

    // The vacant cell under the lock can be filled from either side by a random draw, so the
    // second run needs the seed set again to make the same choices.
    sys::Seam::seedAll(11);
    eng::Director::getInstance()->reset();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    load(text);
    scene->addChild(GameBoardView::create(logic, nullptr));
    ASSERT_NE(logic->view, nullptr);
    EXPECT_EQ(fallingFrames(), alone);
    EXPECT_EQ(board(), result);
    // The board is unloaded first, while the scene still stands; the reset then keeps this scene
    // out of later tests.
    unload();
    eng::Director::getInstance()->reset();
}

TEST_F(FallingBoard, AWholeColumnMovesDownInOneFrame) {
    load("1\n2\n3\n.");
    ASSERT_TRUE(L::FallingGameItemCheck(logic));
    std::vector<GameBoardActionDataSet*> records = fallingList();
    ASSERT_EQ(records.size(), 3u);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(cell(row, 0)->property.color, row) << row;
        EXPECT_EQ(cell(row, 0)->moveFrom, (IntCoord{row - 1, 0})) << row;
        // The item already sits in the lower cell, and an offset of one cell height, 70, still
        // shows it where it came from.
        EXPECT_EQ(cell(row, 0)->offset.y, 70.0f) << row;
        EXPECT_EQ(cell(row, 0)->status, ItemStatus::Falling);
    }
    EXPECT_TRUE(cell(0, 0)->vacant);
    // The lowest cell is filled first.
    EXPECT_EQ(records.front()->type, Type::FallingUpDown);
    // Filling from the bottom frees each cell just in time for the item above it, which is how
    // three items move in a single check.
    EXPECT_EQ(records.front()->to, (IntCoord{3, 0}));
}

TEST_F(FallingBoard, BothDiagonalsAreChosenByTheLibraryDraw) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        sys::srand(seed);
        // Works out the coming draw, 1 for left or 2 for right, and then seeds again so that the
        // check gets the same number. Anything that takes a draw in between would break the
        // prediction.
        int draw = sys::rand() % 2 + 1;
        sys::srand(seed);
        load("1 2[lock] 3\n4 . 6");
        ASSERT_TRUE(L::FallingGameItemCheck(logic));
        EXPECT_EQ(cell(1, 1)->property.color, draw == 1 ? 1 : 3) << "seed " << seed;
        EXPECT_TRUE(cell(0, draw == 1 ? 0 : 2)->vacant) << "seed " << seed;
    }
}

TEST_F(FallingBoard, AnItemArrivingAboveAGapFallsOnWithoutPausing) {
    load("1\n.\n.");
    ASSERT_TRUE(fallingFrame());
    GameItemData* middle = cell(1, 0);
    int guard = 0;
    while (!fallingList().empty() && ++guard < 100) fallingFrame();
    // The record ended with the item above the gap: offset and speed carried on.
    EXPECT_EQ(middle->status, ItemStatus::Falling);
    // Zero or below means the item has reached the cell or passed it; the part beyond must not be
    // thrown away.
    EXPECT_LE(middle->offset.y, 0.0f);
    EXPECT_GT(middle->fallSpeed, 0.0f);
    ASSERT_TRUE(L::FallingGameItemCheck(logic));
    EXPECT_EQ(cell(2, 0)->property.color, 1);
    // A fresh fall would start at 70. The overshoot is already travelled and shortens the next
    // cell, which keeps the motion even.
    EXPECT_LT(cell(2, 0)->offset.y, 70.0f);
}

TEST_F(FallingBoard, ItemsOneCellApartFallInLockstep) {
    FallingSpeedConfig::startSpeed = 1.0f;
    FallingSpeedConfig::topSpeed = 30.0f;
    load("1\n2\n.\n.\n.\n.");
    // The upper item comes in fast, as one carried on from an earlier fall.
    cell(0, 0)->fallSpeed = 25.0f;
    // Height of a piece as shown, measured downwards from row 0. An item in row 2 with offset 70
    // gives 2 * 70 - 70 = 70, the place of row 1.
    auto top = [this](int color) {
        for (GameItemData* item : logic->book.items) {
            if (!item->vacant && item->property.color == color)
                return item->coord.row * 70.0f - item->offset.y;
        }
        return -1.0f;
    };
    // The upper item starts at speed 25 and the lower one far slower, so without a limit it would
    // run into the piece below. The distance must stay at one cell or more in each frame.
    for (int n = 0; n < 60 && fallingFrame(); ++n) EXPECT_GE(top(2) - top(1), 70.0f) << "frame " << n;
    EXPECT_EQ(board(), expected(".\n.\n.\n.\n1\n2"));
}

TEST_F(FallingBoard, ANewItemAboveAFallingOneStartsAtItsOffset) {
    load(".[pani]\n.\n.");
    for (int n = 0; n < 100; ++n) {
        // The two passes are called apart so that the loop can stop right after a new item was
        // made and before the executor has moved it.
        L::FallingGameItemCheck(logic);
        if (!cell(1, 0)->vacant && cell(0, 0)->incoming) break;
        FallingItemExecutorLogic::update(logic);
    }
    ASSERT_FALSE(cell(1, 0)->vacant);
    ASSERT_TRUE(cell(0, 0)->incoming);
    EXPECT_GT(cell(1, 0)->offset.y, 0.0f);
    // Taking over the offset of the item below puts the new one exactly a cell height above it,
    // and both have the same way left to go.
    EXPECT_EQ(cell(0, 0)->fallDistance.y, cell(1, 0)->offset.y);
    EXPECT_EQ(cell(0, 0)->offset.y, cell(1, 0)->offset.y);
}

TEST_F(FallingBoard, AnIngredientArrivingOnARabbitHatIsCollectedAndDoesNotLand) {
    load("ing(0)\n.[hat]");
    logic->mode = GameMode::create(logic, "Order");
    EXPECT_GT(fallingFrames(), 0);
    GameItemData* hat = cell(1, 0);
    EXPECT_EQ(hat->kind, Tile::Ingredient);
    // The arrival ends as Hit and not as FallEnded, since the ingredient is handed over for
    // collection in the frame it arrives.
    EXPECT_EQ(hat->status, ItemStatus::Hit);
    EXPECT_EQ(hat->offset, eng::Vec2());
    EXPECT_EQ(hat->fallSpeed, 0.0f);
    EXPECT_EQ(logic->ingredientsCollected, 1);
    // The collect record is still waiting here, because the fixture runs only the falling passes
    // and leaves the Destroy list alone.
    std::vector<GameBoardActionDataSet*> collect = logic->actions.snapshot(GameBoardActionArray::Destroy);
    ASSERT_EQ(collect.size(), 1u);
    EXPECT_EQ(collect.front()->type, Type::CollectIngredient);
}

TEST_F(FallingBoard, ADiagonalSlideTakesEightFramesAndLeavesItsSpeed) {
    load("4 1[lock] 5[lock]\n6 . 7");
    ASSERT_TRUE(L::FallingGameItemCheck(logic));
    GameItemData* item = cell(1, 1);
    // The item comes from the upper left, so it starts one cell to the left and one cell up.
    EXPECT_EQ(item->offset, eng::Vec2(-70.0f, 70.0f));
    for (int n = 1; n < 8; ++n) {
        FallingItemExecutorLogic::update(logic);
        ASSERT_EQ(fallingList().size(), 1u) << n;
    }
    FallingItemExecutorLogic::update(logic);
    EXPECT_TRUE(fallingList().empty());
    EXPECT_EQ(item->offset, eng::Vec2());
    // The slide covers 70 in eight frames, and 70 / 8 = 8.75 per frame is the speed it passes on
    // to the next fall.
    EXPECT_EQ(item->fallSpeed, 8.75f);
    EXPECT_EQ(item->status, ItemStatus::FallEnded);
}

TEST_F(FallingBoard, AHitItemStopsWhereItIs) {
    load("1\n.");
    fallingFrame();
    fallingFrame();
    GameItemData* item = cell(1, 0);
    float offset = item->offset.y;
    // Marking the item in the middle of its fall must end the record but leave the offset as it
    // is, so the item is destroyed where it is seen instead of jumping into its cell.
    item->status = ItemStatus::Matched;
    FallingItemExecutorLogic::update(logic);
    EXPECT_TRUE(fallingList().empty());
    EXPECT_EQ(item->offset.y, offset);
    EXPECT_TRUE(item->moveTo.isnpos());
    EXPECT_EQ(item->status, ItemStatus::Matched);
}

TEST_F(FallingBoard, AnItemWaitsAboveAPortalWhoseExitHasRoom) {
    load("1 #\n2[pin] #\n# .[pout]\n# .\nportal r1c0 -> r2c1");
    // The entrance cell has nothing free below it, but the exit at (2,1) does, so the item is only
    // held and has not landed.
    EXPECT_EQ(L::checkStopFallingDown(logic, IntCoord{1, 0}), L::StopHeld);
    for (int row : {2, 3}) {
        // Fills the exit and the cell below it by hand. The vacant flag is cleared separately, and
        // with no room left the same item now counts as landed.
        cell(row, 1)->set(Tile::Animal).color = row;
        cell(row, 1)->vacant = false;
    }
    EXPECT_EQ(L::checkStopFallingDown(logic, IntCoord{1, 0}), L::StopLanded);
}

// ---- every record ends ----

TEST_F(FallingBoard, AStraightFallTheViewNeverStartsEndsWhenItsCountdownRunsOut) {
    load("1\n.");
    ASSERT_TRUE(L::FallingGameItemCheck(logic));
    GameItemData* item = cell(1, 0);
    int frames = 0;
    // The limit of 4000 lies above the expected 3002 frames, so a record that does not end fails
    // the count instead of hanging the test.
    while (!fallingList().empty() && frames < 4000) {
        FallingItemExecutorLogic::runAllAction(logic);
        ++frames;
    }
    EXPECT_EQ(frames, 3002);
    EXPECT_TRUE(fallingList().empty());
    EXPECT_EQ(item->offset, eng::Vec2());
    EXPECT_TRUE(item->moveTo.isnpos());
    EXPECT_EQ(item->status, ItemStatus::FallEnded);
    // A further frame must find nothing to do, which shows that the forced landing left no
    // half-finished fall behind.
    EXPECT_FALSE(fallingFrame());
}

TEST_F(FallingBoard, AnOverdueSlideLandsItsItem) {
    load("4 1[lock] 5[lock]\n6 . 7");
    ASSERT_TRUE(L::FallingGameItemCheck(logic));
    // Only the record countdowns run here, not the full update that moves the item, so the landing
    // must set the offset and status itself.
    for (int n = 0; n < 20 && !fallingList().empty(); ++n) FallingItemExecutorLogic::runAllAction(logic);
    EXPECT_TRUE(fallingList().empty());
    EXPECT_EQ(cell(1, 1)->offset, eng::Vec2());
    EXPECT_EQ(cell(1, 1)->status, ItemStatus::FallEnded);
}

TEST_F(FallingBoard, RecordsForCellsOffTheBoardAreDropped) {
    load("1\n2");
    // The targets lie below, above and to the right of a board with two rows and one column.
    for (IntCoord to : {IntCoord{5, 0}, IntCoord{-1, 0}, IntCoord{0, 7}}) {
        GameBoardActionDataSet* record = GameBoardActionDataSet::create(Type::FallingUpDown, 3000.0f);
        record->from = IntCoord{0, 0};
        record->to = to;
        logic->actions.append(GameBoardActionArray::Falling, record);
    }
    // A product record is tested through its source cell, which is the only position set here.
    GameBoardActionDataSet* product = GameBoardActionDataSet::create(Type::FallingProduct, 3000.0f);
    product->from = IntCoord{9, 9};
    logic->actions.append(GameBoardActionArray::Falling, product);
    // With a countdown of 3000 none of the records can run out in a single update, so they are
    // gone only because their cells do not exist.
    FallingItemExecutorLogic::update(logic);
    EXPECT_TRUE(fallingList().empty());
    EXPECT_EQ(board(), expected("1\n2"));
}

TEST_F(FallingBoard, RebuildingTheMapMidFallKeepsEveryFallGoing) {
    load("1\n.\n.");
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(fallingFrame());
    // The item is between cells when the fall sources are worked out again, and it still has to
    // reach the bottom row.
    L::updateHelpMapByDeleteBlock(logic);
    EXPECT_GT(fallingFrames(), 0);
    EXPECT_EQ(board(), expected(".\n.\n1"));
}

}  // namespace

// ---- the quick answer of the per-frame check ----

struct QuickCase {
    const char* name;
    const char* board;
    // Whether the quick check should find a vacant cell worth a full pass. It may be true when
    // nothing can move, as with a vacant top cell and no producer, but a wrong false would leave a
    // gap unfilled.
    bool waits;
};

// Runs the same board through the quick or the full way and turns the outcome into text, so one
// comparison covers the board, the answer and the order of the records.
class FallingQuickCheck : public FallingBoard, public ::testing::WithParamInterface<QuickCase> {
protected:
    // The board after one pass and what the pass answered and recorded.
    std::string afterPass(bool quick) {
        load(GetParam().board);
        // Loading and seeding again for each pass gives both the same start and the same draws;
        // otherwise a diagonal choice could differ without a real disagreement.
        sys::Seam::seedAll(3);
        bool moved = quick ? L::FallingGameItemCheck(logic) : L::fillWaitingCells(logic);
        std::string text = BoardNotation::print(logic->book) + (moved ? "moved" : "still");
        for (const GameBoardActionDataSet* record : fallingList())
            text += " " + std::to_string(static_cast<int>(record->type)) + std::string(record->from) +
                    std::string(record->to);
        return text;
    }
};

TEST_P(FallingQuickCheck, AgreesWithTheFullPasses) {
    load(GetParam().board);
    EXPECT_EQ(L::hasWaitingCell(logic), GetParam().waits);
    EXPECT_EQ(afterPass(true), afterPass(false));
}

// Marked, falling and landed pieces still occupy their cells, and places off the board need no
// filling, so neither kind counts as waiting.
INSTANTIATE_TEST_SUITE_P(
    Boards, FallingQuickCheck,
    ::testing::Values(QuickCase{"NothingToDo", "1 2\n3 4", false},
                      QuickCase{"VacantUnderAnItem", "1 2\n. 4", true},
                      QuickCase{"VacantWithNothingAbove", ". 2\n1 4", true},
                      QuickCase{"VacantBelowAProducer", "_[pani] 2\n. 4", true},
                      QuickCase{"VacantBesideAWall", "1 2\n# .", true},
                      QuickCase{"MarkedCell", "1 2\n3 4\ncell r1c0 status=1", false},
                      QuickCase{"FallingPiece", "1 2\n3 4\ncell r1c1 status=4 settled=0", false},
                      QuickCase{"LandedPiece", "1 2\n3 4\ncell r0c1 landed=1 status=6", false},
                      QuickCase{"NotOnTheBoard", "# 2\n# 4", false}),
    [](const ::testing::TestParamInfo<QuickCase>& info) { return info.param.name; });
