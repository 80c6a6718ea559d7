/*
 * Checks how sprites pass between cell views and their layers: slots emptied and exchanged, portal
 * clips, pieces falling in or handed to the cell below, and the conveyor's ride. Some tests call
 * ItemView directly; the fall tests queue a record and let BoardViewPass play it on the views.
 * During a passage the sprites leave their own slots and hang under a holder node, which moves
 * them together, and a fall's landing puts them back on the board's container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "engine/render/ClippingNode.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "view/BoardViewPass.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using T = GameItemActionType;

m3test::BoardStage::Options drawnStage(int pageRows = 0) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    options.pageRows = pageRows;
    return options;
}

ItemView* viewAt(m3test::BoardStage& stage, int row, int column) {
    return stage.view->getItemView(IntCoord{row, column, 0});
}

TileConst kindIn(ItemView* item, TileZOrder layer) {
    // A missing view and an empty layer both give 0, so a case can expect plain numbers for
    // either.
    TileSprite* sprite = item ? item->getTileSprite(layer) : nullptr;
    return sprite ? sprite->getKind() : 0;
}

TEST(CellViewSlots, RemovingAndExchangingLayers) {
    m3test::BoardStage stage("3 1\n# 2\n", drawnStage());
    ItemView* a = viewAt(stage, 0, 0);
    ItemView* b = viewAt(stage, 0, 1);
    ItemView* unused = viewAt(stage, 1, 0);
    // Removing from an empty slot answers false, and the unused cell still has a view to ask.
    EXPECT_FALSE(unused->removeItemSprite(TileLayer::Main, true));

    // A node without a parent still leaves its layer.
    eng::Node* loose = eng::Node::create();
    // The test's own reference keeps the node alive after the slot lets it go.
    loose->retain();
    unused->storeItemSprite(TileLayer::Main, loose);
    EXPECT_TRUE(unused->removeItemSprite(TileLayer::Main, true));
    EXPECT_EQ(nullptr, unused->getItemSprite(TileLayer::Main));
    loose->release();

    // Exchanging with an empty layer moves the node over and leaves its old layer empty.
    eng::Node* piece = a->getItemSprite(TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    // The same node changes slots, with no copy made; the third cell view, b, takes no part and
    // must keep its piece.
    a->swapItemSprite(TileLayer::Main, unused);
    EXPECT_EQ(piece, unused->getItemSprite(TileLayer::Main));
    EXPECT_EQ(nullptr, a->getItemSprite(TileLayer::Main));
    EXPECT_NE(nullptr, b->getItemSprite(TileLayer::Main));
}

TEST(CellViewSlots, APortalLayerAnswersItsClipMadeOnFirstUse) {
    m3test::BoardStage stage("3 1\n", drawnStage());
    ItemView* item = viewAt(stage, 0, 0);
    // Asking for a board sprite there makes no clip.
    size_t children = stage.view->getContainer()->getChildrenCount();
    EXPECT_EQ(nullptr, stage.view->getTileSprite(IntCoord{0, 0, 0}, TileLayer::FallIn));
    EXPECT_EQ(children, stage.view->getContainer()->getChildrenCount());
    // Unlike the query through the view above, this call makes the clip. Asking again must answer
    // the same clip and not add another.
    auto* clip = dynamic_cast<eng::ClippingNode*>(item->getItemSprite(TileLayer::FallIn));
    ASSERT_NE(nullptr, clip);
    EXPECT_EQ(stage.view->getContainer(), clip->getParent());
    EXPECT_EQ(TileLayer::FallIn, clip->getLocalZOrder());
    EXPECT_EQ(item->getPosition(), clip->getPosition());
    EXPECT_EQ(clip, item->getItemSprite(TileLayer::FallIn));
    EXPECT_NE(nullptr, clip->getStencil());
}

TEST(CellViewSlots, UndrawnCellsMakeNoClips) {
    m3test::BoardStage::Options options = drawnStage();
    // With drawing off the lookup answers null, and the three calls after it must cope with having
    // no clip and leave the container empty.
    options.drawing = false;
    m3test::BoardStage stage("3 1\n", options);
    ItemView* item = viewAt(stage, 0, 0);
    EXPECT_EQ(nullptr, item->getItemSprite(TileLayer::Leave));
    item->takeSpriteToClippingEnterNode();
    item->cleanClipper(TileLayer::Leave);
    item->takeClippingNodeToSprite();
    EXPECT_EQ(0u, stage.view->getContainer()->getChildrenCount());
}

TEST(PortalClipping, TheLeavingItemSlidesInsideTheClipUntilCleaned) {
    m3test::BoardStage stage("3[fur1] 1\n", drawnStage());
    ItemView* item = viewAt(stage, 0, 0);
    // Both pointers are taken now because the next call empties these slots.
    eng::Node* piece = item->getItemSprite(TileLayer::Main);
    eng::Node* furball = item->getItemSprite(TileLayer::Furball);
    ASSERT_TRUE(piece && furball);
    item->takeSpriteToClippingEnterNode();
    EXPECT_EQ(nullptr, item->getItemSprite(TileLayer::Main));
    EXPECT_EQ(nullptr, item->getItemSprite(TileLayer::Furball));
    // The nesting is clip, holder, sprites. Moving the holder slides piece and furball together
    // while the clip stays on its cell.
    eng::Node* holder = piece->getParent();
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(holder, furball->getParent());
    EXPECT_EQ(item->getItemSprite(TileLayer::Leave), holder->getParent());
    // 35 is half of the cell's 70 points, so the holder starts in the middle of the clip.
    EXPECT_EQ(eng::Vec2(35.0f, 35.0f), holder->getPosition());
    // Sprites keep their layer's order inside the holder, so their stacking does not change on the
    // way.
    EXPECT_EQ(TileLayer::Furball, furball->getLocalZOrder());

    // The leave offset moves it down out of the cell's square.
    stage.cell(0, 0)->passOffset = eng::Vec2(0.0f, -40.0f);
    item->setLayerOffset(TileLayer::Leave, stage.cell(0, 0)->passOffset);
    item->upDatePosBoardDataPos(stage.cell(0, 0));
    // 35 - 40 = -5 for y, while x stays at 35.
    EXPECT_EQ(eng::Vec2(35.0f, -5.0f), holder->getPosition());

    item->cleanClipper(TileLayer::Leave);
    // The layer still answers a clip after cleaning, but the holder with its sprites is gone from
    // it.
    EXPECT_EQ(0u, item->getItemSprite(TileLayer::Leave)->getChildrenCount());
}

TEST(PortalClipping, AFallingChestLandsWithItsPieceAndFurball) {
    m3test::BoardStage stage("3[chest,fur1] 1\n", drawnStage());
    ItemView* item = viewAt(stage, 0, 1);
    // The data comes from the first cell while the view is the second one, which has no chest or
    // furball of its own. What lands must therefore come from the data passed in.
    item->fallingDataIntoClipping(stage.cell(0, 0));
    ASSERT_TRUE(item->isFallingIn());
    eng::Node* clip = item->getItemSprite(TileLayer::FallIn);
    ASSERT_EQ(1u, clip->getChildrenCount());
    // 35 + 70 = 105: the holder waits one cell above the middle of the clip.
    EXPECT_EQ(eng::Vec2(35.0f, 105.0f), clip->getChildren().front()->getPosition());

    // Takes away the cell's own piece, so the kind 1 found after landing can only be the one that
    // fell.
    item->removeItemSprite(TileLayer::Main, true);
    item->takeClippingNodeToSprite();
    EXPECT_FALSE(item->isFallingIn());
    EXPECT_EQ(0u, clip->getChildrenCount());
    EXPECT_EQ(281, kindIn(item, TileLayer::Chest));
    EXPECT_EQ(31, kindIn(item, TileLayer::Furball));
    // The placeholder chest has no skeleton to carry the piece, so it lands beside it.
    EXPECT_EQ(1, kindIn(item, TileLayer::Main));
    // Landing must undo the clip's arrangement: parent, position and order are again those of a
    // sprite built in place.
    for (TileZOrder layer : {TileLayer::Main, TileLayer::Chest, TileLayer::Furball}) {
        eng::Node* node = item->getItemSprite(layer);
        EXPECT_EQ(stage.view->getContainer(), node->getParent()) << layer;
        EXPECT_EQ(item->getPosition(), node->getPosition()) << layer;
        EXPECT_EQ(layer, node->getLocalZOrder()) << layer;
    }
}

struct HandOverCase {
    const char* name;
    const char* board;
    int pageRows;
    // The page starts this many rows down the board.
    int pageTop;
    // Cells of the whole board, not of the page: with pageTop 1 and two page rows, row 1 is the
    // top row shown.
    IntCoord from, to;
    // The kinds in the second cell's layers 18, 23 and 25 afterwards, and what stays in the first's 18.
    TileConst main, chest, bottle, left;
};

class FallHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(FallHandOver, HandsTheSlotsToTheSecondCell) {
    const HandOverCase& c = GetParam();
    m3test::BoardStage stage(c.board, drawnStage(c.pageRows));
    if (c.pageTop > 0) {
        // The cell views were built for the page's first position, so they are dropped and built
        // again after the page has moved.
        stage.logic->book.make_view(IntCoord{c.pageTop, 0, 0});
        stage.view->cleanItemView();
        stage.view->initItemView();
    }
    ItemView* a = stage.view->getItemView(c.from);
    ItemView* b = stage.view->getItemView(c.to);
    // The model has moved the piece down already; its sprite has not followed yet.
    b->removeItemSprite(TileLayer::Main, true);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Falling, T::FallingUpDown, -1, c.from, c.to);
    BoardViewPass::runGameItemActionPass(stage.view, record);
    // The first walk marks the record as begun, even when both cells lie off the page.
    EXPECT_EQ("step", record->status);
    EXPECT_EQ(c.main, kindIn(b, TileLayer::Main));
    EXPECT_EQ(c.chest, kindIn(b, TileLayer::Chest));
    EXPECT_EQ(c.bottle, kindIn(b, TileLayer::CrystalBottle));
    // The first cell must have let go of its piece, or the same sprite would belong to two slots.
    EXPECT_EQ(c.left, kindIn(a, TileLayer::Main));
    // A second walk over the same record plays nothing more.
    BoardViewPass::runGameItemActionPass(stage.view, record);
    EXPECT_EQ(c.main, kindIn(b, TileLayer::Main));
}

// In the first case the page shows rows 1 and 2, so the upper cell in row 0 is off the page, yet
// kind 1 must appear below. In the second the page shows row 0 alone, and nothing is drawn in rows
// 1 and 2. The chest case moves 281 while the main layer stays at 0.
const HandOverCase HAND_OVER_CASES[] = {
    // The piece already stands in the lower cell of the model; its sprite comes from above the page.
    {"FromAboveThePage", "1 2\n3 4\n5 6\n", 2, 1, IntCoord{0, 0, 0}, IntCoord{1, 0, 0}, 1, 0, 0, 0},
    {"BothCellsOffThePage", "1 2\n3 4\n5 6\n", 1, 0, IntCoord{1, 0, 0}, IntCoord{2, 0, 0}, 0, 0, 0, 0},
    {"AChestWithoutAPiece", ".[chest] 1\n. 2\n", 0, 0, IntCoord{0, 0, 0}, IntCoord{1, 0, 0}, 0, 281, 0, 0},
    {"APlainPiece", "3 1\n. 2\n", 0, 0, IntCoord{0, 0, 0}, IntCoord{1, 0, 0}, 1, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Falls, FallHandOver, ::testing::ValuesIn(HAND_OVER_CASES),
                         [](const ::testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

TEST(FallIn, ANewPieceStartsInTheClipOfItsCell) {
    m3test::BoardStage stage("3 1\n2 4\n", drawnStage());
    GameBoardActionDataSet* product =
        stage.queue(GameBoardActionArray::Falling, T::FallingProduct, -1, IntCoord{0, 1, 0});
    ItemView* item = viewAt(stage, 0, 1);
    // Empties the slot that the model's piece was drawn in, so the sprite found later is the one
    // made for the record.
    item->removeItemSprite(TileLayer::Main, true);
    BoardViewPass::runGameItemActionPass(stage.view, product);
    ASSERT_TRUE(item->isFallingIn());
    // The main slot stays empty until takeClippingNodeToSprite brings the piece out of the clip.
    EXPECT_EQ(nullptr, item->getTileSprite(TileLayer::Main));
    item->takeClippingNodeToSprite();
    EXPECT_EQ(1, kindIn(item, TileLayer::Main));
}

TEST(ConveyorTransfer, TheContentsRideAcrossAndArriveAfterASecond) {
    m3test::BoardStage stage("3[ice1] 1\n", drawnStage());
    ItemView* a = viewAt(stage, 0, 0);
    ItemView* b = viewAt(stage, 0, 1);
    eng::Node* piece = a->getItemSprite(TileLayer::Main);
    int arrived = 0;
    // Gathers the cell's contents under one node in the Transfer layer, which then moves by the
    // given offset.
    a->transToNext(eng::Vec2(70.0f, 0.0f), [&arrived] { ++arrived; });
    eng::Node* riding = a->getItemSprite(TileLayer::Transfer);
    ASSERT_NE(nullptr, riding);
    EXPECT_EQ(riding, piece->getParent());
    EXPECT_EQ(nullptr, a->getItemSprite(TileLayer::Main));
    EXPECT_EQ(nullptr, a->getItemSprite(TileLayer::Ice));
    // Two children, the piece and the ice: the floor does not ride along.
    EXPECT_EQ(2u, riding->getChildrenCount());

    // Must come after transToNext, because the copies are taken from what the first cell holds in
    // its Transfer layer.
    b->transToIn(a, eng::Vec2(70.0f, 0.0f), [&arrived] { ++arrived; });
    eng::Node* clip = b->getItemSprite(TileLayer::TransferClip);
    ASSERT_NE(nullptr, clip);
    ASSERT_EQ(1u, clip->getChildrenCount());
    // Copies of both sprites slide in from one cell to the left.
    eng::Node* copies = clip->getChildren().front();
    EXPECT_EQ(2u, copies->getChildrenCount());
    // 35 - 70 = -35, which is one cell before the middle in the direction of travel.
    EXPECT_EQ(eng::Vec2(-35.0f, 35.0f), copies->getPosition());

    // No callback has run at frame 59; by frame 61 both have run, once each.
    m3test::BoardStage::frames(59);
    EXPECT_EQ(0, arrived);
    m3test::BoardStage::frames(2);
    EXPECT_EQ(2, arrived);
    EXPECT_EQ(a->getPosition() + eng::Vec2(70.0f, 0.0f), riding->getPosition());
    // The copies have covered the same 70 points, from -35 to 35, and end in the middle of the new
    // cell.
    EXPECT_EQ(eng::Vec2(35.0f, 35.0f), copies->getPosition());
}

TEST(ConveyorTransfer, NothingButPlainNodesSlidesInAnEmptyNode) {
    m3test::BoardStage stage("3 1\n", drawnStage());
    ItemView* a = viewAt(stage, 0, 0);
    ItemView* b = viewAt(stage, 0, 1);
    eng::Node* plain = eng::Node::create();
    eng::Node* holder = eng::Node::create();
    holder->addChild(plain);
    stage.view->addChild(holder);
    // Fills the layer by hand in place of transToNext, with a node that is no tile sprite and so
    // gives nothing to copy. The clip still receives its one sliding node, left empty.
    a->storeItemSprite(TileLayer::Transfer, holder);
    b->transToIn(a, eng::Vec2(0.0f, -70.0f), nullptr);
    eng::Node* clip = b->getItemSprite(TileLayer::TransferClip);
    ASSERT_EQ(1u, clip->getChildrenCount());
    EXPECT_EQ(0u, clip->getChildren().front()->getChildrenCount());
}

}  // namespace
