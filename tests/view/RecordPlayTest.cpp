/*
 * Queues single records on a staged board and checks, frame by frame, when the view's players
 * start them, which status word they write and what they change in sprites and model. Most tests
 * advance whole frames, while the falling tests call BoardViewPass::runAllAction directly to see
 * one pass at a time. The status word is the handshake between the two sides: the view writes it,
 * and the logic, played here by the test, clears it. Frame counts are exact, so a step that comes
 * one frame early or late fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameTarget.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "tests/view/ViewStage.h"
#include "view/BoardViewAction.h"
#include "view/BoardViewPass.h"

namespace {

using T = GameItemActionType;
const IntCoord A{1, 1, 0};
const IntCoord B{1, 2, 0};

// No row or column repeats a number, so the starting board holds no match.
const char* const BOARD = R"(
    1 2 3 4
    2 3 4 1
    3 4 1 2
)";

// Frames from the one that starts the record to the first that shows `word`.
int framesUntil(GameBoardActionDataSet* record, const std::string& word, int limit = 200) {
    // A frame is run before the word is read, so the result is at least 1, even for a word that
    // was there already. It is -1 when the limit passes without the word. The record has to stay
    // alive throughout, since it is read after each frame.
    for (int n = 1; n <= limit; ++n) {
        ViewStage::frames(1);
        if (record->status == word) return n;
    }
    return -1;
}

}  // namespace

TEST(MainListPlayer, ARecordMadeBeforeTheWalkIsStartedInTheSameFrame) {
    ViewStage stage(BOARD);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::VenomSpread, -1, A, B);
    ViewStage::frames(1);
    // Running with an empty word is the state between start and end: the record has been picked
    // up, but its look still has frames to go.
    EXPECT_EQ(record->state, GameBoardActionDataSet::Running);
    EXPECT_EQ(record->status, "");
}

TEST(MainListPlayer, StatusWordsComeAfterTheFramesOfTheirLook) {
    struct Case {
        T type;
        int blink;
        const char* word;
        int frames;  // 1 = written in the starting frame
    };
    // A look of n frames gives n + 1, because the starting frame counts as 1: the reshuffle flight
    // of 55 frames reads 56, and with blink set 51. A count of 1 means that the word does not wait
    // for the look at all.
    const std::vector<Case> cases = {
        {T::DestroyArea, 0, "over", 1},
        {T::Back, 0, "step", 1},
        {T::CrownBreak, 0, "over", 1},
        {T::BoardBoost, 0, "over", 1},
        {T::VenomSpread, 0, "over", 13},
        {T::FurballTransfer, 0, "over", 2},
        {T::DyeFloor, 0, "over", 13},
        {T::ConveyorFloor, 0, "moveOver", 61},
        {T::WormHoleSwap, 0, "over", 73},
        {T::PassRefreshItemFlying, 0, "over", 56},
        {T::PassRefreshItemFlying, 1, "over", 51},
        {T::Explore, 0, "stand", 13},
        {T::Lift, 0, "over", 2},
    };
    for (const Case& c : cases) {
        // A new stage for each case keeps the records of earlier cases from running along.
        ViewStage stage(BOARD);
        GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, c.type, -1, A, B);
        record->special = c.blink;
        EXPECT_EQ(framesUntil(record, c.word), c.frames) << "type " << static_cast<int>(c.type);
    }
}

TEST(MainListPlayer, ConveyorArrivesThenHandsOver) {
    ViewStage stage(BOARD);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::ConveyorFloor, -1, A, B);
    ASSERT_EQ(framesUntil(record, "moveOver"), 61);
    // The two words come in successive frames, so moveOver can be seen for one whole frame before
    // over replaces it.
    ViewStage::frames(1);
    EXPECT_EQ(record->status, "over");
}

TEST(MainListPlayer, ConveyorIntoAPortalLeavesThroughItsPartner) {
    ViewStage stage(BOARD);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::ConveyorFloor, -1, A, B);
    // The portal entry goes into a copy of the cell's item, so the cell on the board does not gain
    // it. The entry's coordinate replaces the record's target B, (1,2), with (2,3) as early as the
    // starting frame.
    record->item = stage.cell(1, 1)->copy();
    record->item->insert(52).coords = {IntCoord{2, 3, 0}};
    ViewStage::frames(1);
    EXPECT_EQ(record->to, (IntCoord{2, 3, 0}));
}

TEST(MainListPlayer, WordsTheLogicMustTakeWaitUntilItHasTakenThem) {
    for (T type : {T::GunBomb, T::ItemColor, T::ItemTransform}) {
        ViewStage stage(BOARD);
        GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, type, -1, A);
        ViewStage::frames(1);
        // The word is copied, since the record's own string is cleared further down and has to be
        // compared before that.
        const std::string first = record->status;
        EXPECT_TRUE(first == "bomb" || first == "step") << static_cast<int>(type);
        // The look has time to end during these 40 frames, yet over is held back while the first
        // word is still there. Overwriting it would lose the signal that the logic has not read
        // yet.
        ViewStage::frames(40);
        EXPECT_EQ(record->status, first) << "the second word must not hide the first";
        record->status.clear();  // the logic's step takes it
        EXPECT_GT(framesUntil(record, "over"), 0) << static_cast<int>(type);
    }
}

TEST(MainListPlayer, ScoreRefreshesTheFormOnceWhenItsCountdownReachesZero) {
    ViewStage stage(BOARD, true);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::Score, 2, A);
    ViewStage::frames(1);
    EXPECT_EQ(stage.form->count("refreshScore"), 0);
    // The value 0 is seen in three frames, but only the first may refresh. A player that tested
    // for zero without remembering that it had acted would give a count of 3.
    for (int left : {1, 0, 0, 0, -1}) {
        record->frames = left;  // the logic's countdown, held at 0 while the turn waits
        ViewStage::frames(1);
    }
    EXPECT_EQ(stage.form->count("refreshScore"), 1);
}

TEST(MainListPlayer, ScoreWithoutAFormDoesNothing) {
    ViewStage stage(BOARD);
    // The countdown is zero from the start, so the refresh is due at once and the missing form has
    // to be tolerated.
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::Score, 0, A);
    ViewStage::frames(3);
    EXPECT_EQ(record->state, GameBoardActionDataSet::Running);
    EXPECT_EQ(record->status, "");
}

TEST(MainListPlayer, ColourSpreadActsOnlyAtCountdownZero) {
    ViewStage stage(BOARD);
    GameBoardActionDataSet* record =
        stage.queue(GameBoardActionArray::Main, T::AnimalSpreadBySpecialColor, 4, A, B);
    // Five frames pass against a countdown of 4. A player that counted down by itself would have
    // reached zero and acted; it has to wait for the value in the record.
    ViewStage::frames(5);
    EXPECT_EQ(record->state, GameBoardActionDataSet::Running);
    EXPECT_EQ(record->status, "");
}

TEST(MainListPlayer, MarkersAndUnknownTypesAreLeftAlone) {
    ViewStage stage(BOARD);
    // 94 lies just past the highest number in the RECORD_TYPES list of HeadlessTableTest, so it
    // stands for a type that no player knows. Such a record must stay New, without a word, rather
    // than be started or ended.
    for (T type : {T::FurballHitBySpecial, T::FurballHitByMatch, T::BombSpecialLine, static_cast<T>(94)}) {
        GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, type, 1, A);
        ViewStage::frames(2);
        EXPECT_EQ(record->state, GameBoardActionDataSet::New) << static_cast<int>(type);
        EXPECT_EQ(record->status, "");
    }
}

TEST(MainListPlayer, CrownAndCollectFloorChangeTheModelWhenTheyStart) {
    ViewStage stage(BOARD);
    stage.logic->targets.targets.push_back(GameTarget("5_6", 2));
    stage.queue(GameBoardActionArray::Main, T::CrownBreak, -1, A);
    stage.queue(GameBoardActionArray::Main, T::CollectFloor, -1, B);
    // One frame has to start both records: the walk goes on to the second after the first. The
    // crown raises the goal's count to 1 and the floor record marks the cell at B as blasted, both
    // without waiting for a look.
    ViewStage::frames(1);
    EXPECT_EQ(stage.logic->targets.targets[0].count, 1);
    EXPECT_EQ(stage.cell(1, 2)->status, ItemStatus::Blasted);
}

TEST(MainListPlayer, CrystalBottleLeavesTheCellWhenItsLookEnds) {
    ViewStage stage("1 2 3\n2 3 1[cbot]\n3 1 2\n");
    GameItemData* bottle = stage.cell(1, 2);
    ASSERT_TRUE(bottle->has(335));
    stage.queue(GameBoardActionArray::Main, T::CrystalBottleReplace, -1, IntCoord{1, 2, 0});
    ViewStage::frames(1);
    // The item is still in the cell after the starting frame and goes in the second one. The
    // emptied cell is then queued for a match check, so that the board can react to the gap.
    EXPECT_TRUE(bottle->has(335));
    ViewStage::frames(1);
    EXPECT_FALSE(bottle->has(335));
    EXPECT_TRUE(bottle->vacant);
    ASSERT_FALSE(stage.logic->matchCheckQueue.empty());
    EXPECT_EQ(stage.logic->matchCheckQueue.back(), (IntCoord{1, 2, 0}));
}

TEST(MainListPlayer, BoardScrollMovesThePageDownAndSlidesTheContent) {
    ViewStage stage("1 2 3\n2 3 1\n3 1 2\n1 2 3\n2 3 1\n", false, 3);
    eng::Vec2 before = stage.view->getContentOffset();
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::BoardBoost, -1, A);
    record->value = 2;
    ViewStage::frames(1);
    EXPECT_EQ(record->status, "over");
    EXPECT_EQ(stage.logic->book.view.origin, (IntCoord{2, 0, 0}));
    // The page moves from row 0 to row 2, which brings in two rows of three cells, and those 6 are
    // queued for matching. The model and the word change in the first frame; the content slides
    // afterwards by 2 rows of 70, which makes 140.
    EXPECT_EQ(stage.logic->matchCheckQueue.size(), 6u);
    ViewStage::frames(30);
    EXPECT_FLOAT_EQ(stage.view->getContentOffset().y - before.y, 140.0f);
}

TEST(MainListPlayer, BoardScrollStopsAtTheLastRowOfTheBook) {
    ViewStage stage("1 2 3\n2 3 1\n3 1 2\n1 2 3\n", false, 3);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, T::BoardBoost, -1, A);
    record->value = 5;
    ViewStage::frames(1);
    // The book has 4 rows and the page shows 3, so the origin can go no further than row 1
    // although value asks for 5. The page keeps its 3 x 3 = 9 items, and the record still ends
    // with over.
    EXPECT_EQ(stage.logic->book.view.origin, (IntCoord{1, 0, 0}));
    EXPECT_EQ(stage.logic->book.view.items.size(), 9u);
    EXPECT_EQ(record->status, "over");
}

TEST(MainListPlayer, AFlightLandsItsSpriteInTheSecondCell) {
    ViewStage stage(BOARD);
    TileSprite* piece = TileSprite::create(1, 2);
    stage.view->setTileSprite(A, TileLayer::Main, piece, eng::Vec2());
    GameBoardActionDataSet* record =
        stage.queue(GameBoardActionArray::Main, T::PassRefreshItemFlying, -1, A, B);
    ViewStage::frames(1);
    // The slot at A is emptied when the flight starts, not when it lands, so during the flight the
    // piece no longer occupies its old cell.
    EXPECT_EQ(stage.view->getTileSprite(A, TileLayer::Main), nullptr);
    framesUntil(record, "over");
    EXPECT_EQ(stage.view->getTileSprite(B, TileLayer::Main), piece);
    // The sprite was placed at a zero position, so this match shows that landing sets the position
    // as well as the slot.
    EXPECT_EQ(piece->getPosition(), stage.view->getGameItemPosInView(B));
}

TEST(MainListPlayer, AStepNeverReachesARecordItsListLetGo) {
    ViewStage stage(BOARD);
    GameBoardActionDataSet* gone = stage.queue(GameBoardActionArray::Main, T::VenomSpread, -1, A, B);
    ViewStage::frames(1);
    stage.logic->actions.erase(gone);
    // The look had 12 frames left when the record was erased, so 20 frames pass the moment at
    // which its word would have been written.
    ViewStage::frames(20);  // the sanitizer build catches a write to the freed record
    GameBoardActionDataSet* restarted = stage.queue(GameBoardActionArray::Main, T::VenomSpread, -1, A, B);
    ViewStage::frames(6);
    // Started again as new: its look starts over and ignores the earlier start.
    restarted->state = GameBoardActionDataSet::New;
    // Six frames of the first start have passed, so its word would fall due in the seventh of
    // these eight. The new start counts from the first of them, which leaves 13 - 8 = 5 frames to
    // go.
    ViewStage::frames(8);
    EXPECT_EQ(restarted->status, "");
    EXPECT_EQ(framesUntil(restarted, "over"), 5);
}

TEST(FallingListPlayer, StraightFallStartsOnceAndHandsThePieceOver) {
    ViewStage stage(BOARD);
    TileSprite* piece = TileSprite::create(1, 2);
    stage.view->setTileSprite(A, TileLayer::Main, piece, eng::Vec2());
    const IntCoord below{2, 1, 0};
    GameBoardActionDataSet* record =
        stage.queue(GameBoardActionArray::Falling, T::FallingUpDown, 3000, A, below);
    BoardViewPass::runAllAction(stage.view);
    EXPECT_EQ(record->status, "step");
    EXPECT_EQ(record->state, GameBoardActionDataSet::New);  // the executor's to move
    EXPECT_EQ(stage.view->getTileSprite(below, TileLayer::Main), piece);
    EXPECT_EQ(stage.view->getTileSprite(A, TileLayer::Main), nullptr);
    // A new sprite is put in the emptied cell to expose a repeated start: if the second pass moved
    // sprites again, this one would go down and leave A empty.
    stage.view->setTileSprite(A, TileLayer::Main, TileSprite::create(1, 3), eng::Vec2());
    BoardViewPass::runAllAction(stage.view);
    EXPECT_NE(stage.view->getTileSprite(A, TileLayer::Main), nullptr);
}

TEST(FallingListPlayer, AFallOutsideThePageChangesNoSlotButStillReadsStep) {
    ViewStage stage("1 2\n2 1\n1 2\n", false, 1);
    TileSprite* piece = TileSprite::create(1, 2);
    stage.view->setTileSprite(IntCoord{1, 0, 0}, TileLayer::Main, piece, eng::Vec2());
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Falling, T::FallingUpDown, 3000,
                                                 IntCoord{1, 0, 0}, IntCoord{2, 0, 0});
    BoardViewPass::runAllAction(stage.view);
    // Both cells lie below the one-row page, so no sprite is moved. The word is written all the
    // same, because the logic waits for it whether or not the fall can be seen.
    EXPECT_EQ(record->status, "step");
    EXPECT_EQ(stage.view->getTileSprite(IntCoord{1, 0, 0}, TileLayer::Main), piece);
}

TEST(FallingListPlayer, AChestFallsByExchangingItsLayer) {
    ViewStage stage(BOARD);
    TileSprite* chest = TileSprite::create(281, 0);
    stage.view->setTileSprite(A, TileLayer::Chest, chest, eng::Vec2());
    const IntCoord below{2, 1, 0};
    stage.queue(GameBoardActionArray::Falling, T::FallingLeftRight, 8, A, below);
    BoardViewPass::runAllAction(stage.view);
    // The chest lies on a layer of its own, so the fall has to carry over that layer's sprite and
    // not just the one on Main.
    EXPECT_EQ(stage.view->getTileSprite(below, TileLayer::Chest), chest);
    EXPECT_EQ(stage.view->getTileSprite(A, TileLayer::Chest), nullptr);
}

TEST(FallingListPlayer, EachPassOfACombinationExchangesTheMainSprites) {
    ViewStage stage(BOARD);
    TileSprite* first = TileSprite::create(57, 0);
    stage.view->setTileSprite(A, TileLayer::Main, first, eng::Vec2());
    GameBoardActionDataSet* record =
        stage.queue(GameBoardActionArray::Falling, T::BombButterflyButterfly, 10000, A, B);
    // With this word the record acts in every pass, unlike a straight fall. Each pass exchanges
    // the two slots, so the first takes the sprite from A to B and the second brings it back. B
    // starts out empty, so the exchange has to cope with a missing sprite.
    record->status = "Pass";
    BoardViewPass::runAllAction(stage.view);
    EXPECT_EQ(stage.view->getTileSprite(B, TileLayer::Main), first);
    BoardViewPass::runAllAction(stage.view);
    EXPECT_EQ(stage.view->getTileSprite(A, TileLayer::Main), first);
}

TEST(BoosterListPlayer, AReshuffleFlightEndsInTheDoneState) {
    ViewStage stage(BOARD);
    GameBoardActionDataSet* record =
        stage.queue(GameBoardActionArray::Booster, T::PassRefreshItemFlying, -1, A, B);
    // The runner is called directly instead of through the list walk, so the test sets Running
    // itself. The end is reported through the state: Done appears in the 56th frame and the word
    // stays empty, where the same flight on the Main list writes over.
    record->state = GameBoardActionDataSet::Running;
    BoardViewAction::runGameItemActionPassRefreshItemFlying(stage.view, record, true);
    // Started between frames, the 55 frames of the flight count from the next one on.
    ViewStage::frames(55);
    EXPECT_EQ(record->state, GameBoardActionDataSet::Running);
    ViewStage::frames(1);
    EXPECT_EQ(record->state, GameBoardActionDataSet::Done);
    EXPECT_EQ(record->status, "");
}

TEST(MainListPlayer, FlyEffectsWithoutAFormContinueAtOnce) {
    ViewStage stage(BOARD);
    GameBoardActionDataSet* moves = stage.queue(GameBoardActionArray::Main, T::AddStep, -1, A);
    // Even with no form to wait for, the word comes in the frame after the start.
    EXPECT_EQ(framesUntil(moves, "over"), 2);
    GameBoardActionDataSet* transform = stage.queue(GameBoardActionArray::Main, T::ItemTransform, -1, B);
    ViewStage::frames(1);
    EXPECT_EQ(transform->status, "step");
    // Until step has been taken, over is held back; once it is cleared, the next frame writes it.
    transform->status.clear();
    EXPECT_EQ(framesUntil(transform, "over"), 1);
}

TEST(MainListPlayer, FlyEffectsOfTheFormEndTheirRecordWhenTheyArrive) {
    ViewStage stage(BOARD, true);
    GameBoardActionDataSet* moves = stage.queue(GameBoardActionArray::Main, T::AddStep, -1, A);
    // The two ints and the count reach the form as one list, {2, 5, 3}. The transform record sets
    // none of its own and passes {0, 0}.
    moves->ints = {2, 5};
    moves->count = 3;
    GameBoardActionDataSet* transform = stage.queue(GameBoardActionArray::Main, T::ItemTransform, -1, B);
    ViewStage::frames(30);
    ASSERT_EQ(stage.form->count("playAddMoveFlyEffect"), 1);
    EXPECT_EQ(stage.form->callsOf("playAddMoveFlyEffect")[0].ints, (std::vector<int>{2, 5, 3}));
    ASSERT_EQ(stage.form->count("playItemChangeFlyEffect"), 1);
    EXPECT_EQ(stage.form->callsOf("playItemChangeFlyEffect")[0].ints, (std::vector<int>{0, 0}));
    // The form keeps its callbacks in otherDone and does not run them by itself, so 30 frames
    // without an arrival must not end the record: there is no timeout.
    EXPECT_EQ(moves->status, "");
    EXPECT_EQ(transform->status, "step");
    // The logic's part is done before the arrival. If step were still there, it would hold back
    // the over that is expected below.
    transform->status.clear();
    ASSERT_EQ(stage.form->otherDone.size(), 2u);
    for (auto& arrived : stage.form->otherDone) arrived();
    // Arriving between frames, as from the form's own actions, the word follows one frame later.
    EXPECT_EQ(framesUntil(moves, "over"), 2);
    EXPECT_EQ(transform->status, "over");
}

TEST(MainListPlayer, AFlyEffectArrivingAfterItsRecordHasGoneChangesNothing) {
    ViewStage stage(BOARD, true);
    GameBoardActionDataSet* moves = stage.queue(GameBoardActionArray::Main, T::AddStep, -1, A);
    ViewStage::frames(1);
    stage.logic->actions.erase(moves);
    ASSERT_EQ(stage.form->otherDone.size(), 1u);
    // The callback outlives its record, so it has to find out that the record is gone before it
    // writes. With no step pending afterwards, nothing is left in the clock that could touch it
    // later.
    stage.form->otherDone[0]();
    ViewStage::frames(2);  // the sanitizer build catches a write to the freed record
    EXPECT_EQ(stage.view->getClock().pendingSteps(), 0u);
}
