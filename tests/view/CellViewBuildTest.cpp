/*
 * Checks which sprites a cell view builds from a board's text and where they stand. The
 * parameterised suite compares a map from layer to kind with the expected one, then checks parent,
 * position and drawing order of each layer. Separate tests cover a board with drawing off, a layer
 * rebuilt after the model changed, and a piece made without a place on the board.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

m3test::BoardStage::Options drawn(bool drawing) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = drawing;
    return options;
}

// The kinds a cell view shows, by layer.
std::map<TileZOrder, TileConst> shown(GameBoardView* view, const IntCoord& c) {
    std::map<TileZOrder, TileConst> kinds;
    ItemView* item = view->getItemView(c);
    // A cell without a view gives the same empty map as a view without sprites.
    if (!item) return kinds;
    for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) {
        // Empty layers get no key, so the comparison fails on an extra layer as well as on a
        // missing one.
        if (TileSprite* sprite = item->getTileSprite(layer)) kinds[layer] = sprite->getKind();
    }
    return kinds;
}

struct BuildCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* board;
    IntCoord cell;
    std::map<TileZOrder, TileConst> layers;
};

class CellViewBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(CellViewBuild, BuildsTheLayersOfTheCell) {
    const BuildCase& c = GetParam();
    m3test::BoardStage stage(c.board, drawn(true));
    EXPECT_EQ(c.layers, shown(stage.view, c.cell));
    // Every built layer stands on the board at the cell centre, in its layer's order.
    ItemView* item = stage.view->getItemView(c.cell);
    // With no expected layers the loop body does not run, so item is not used for the unused cell.
    for (const auto& [layer, kind] : c.layers) {
        eng::Node* node = item->getItemSprite(layer);
        EXPECT_EQ(stage.view->getContainer(), node->getParent()) << "layer " << layer;
        EXPECT_EQ(item->getPosition(), node->getPosition()) << "layer " << layer;
        EXPECT_EQ(layer, node->getLocalZOrder()) << "layer " << layer;
    }
}

// The digit in a cell's text does not change the main kind: 1, 2 and 3 all give kind 1. The cases
// look at cell (0, 0), and the remaining cells serve as neighbours, as with the fences.
const BuildCase BUILD_CASES[] = {
    {"APlainPiece", "3 1\n", IntCoord{0, 0, 0}, {{TileLayer::Floor, 6}, {TileLayer::Main, 1}}},
    {"AnUnusedCellBuildsNothing", "# 1\n", IntCoord{0, 0, 0}, {}},
    // Without a skeleton the chest cannot carry them: piece and furball stay on the board.
    {"AChestWithPieceAndFurball", "3[chest,fur1] 1\n", IntCoord{0, 0, 0},
     {{TileLayer::Floor, 6}, {TileLayer::Main, 1}, {TileLayer::Chest, 281}, {TileLayer::Furball, 31}}},
    {"BothWormHolesShowTheExit", "1[whin,whout] 1\n", IntCoord{0, 0, 0},
     {{TileLayer::Floor, 6}, {TileLayer::Main, 1}, {TileLayer::Wormhole, 87}}},
    {"FencesLeftAndBelow", "|1 3 1\n1- -\n2 1\n", IntCoord{0, 0, 0},
     {{TileLayer::Floor, 6}, {TileLayer::Main, 1}, {TileLayer::Fence + 1, 180}, {TileLayer::Fence + 2, 190}}},
    {"IceAndLockerOverAPiece", "2[lock,ice2] 1\n", IntCoord{0, 0, 0},
     {{TileLayer::Floor, 6}, {TileLayer::Main, 1}, {TileLayer::Ice, 91}, {TileLayer::Locker, 7}}},
};

INSTANTIATE_TEST_SUITE_P(Cells, CellViewBuild, ::testing::ValuesIn(BUILD_CASES),
                         [](const ::testing::TestParamInfo<BuildCase>& info) { return info.param.name; });

TEST(CellViewDrawing, OffByDefaultBuildsNothing) {
    // The cells hold a chest, a furball and ice, so the empty result comes from the drawing option
    // and not from a bare board.
    m3test::BoardStage stage("3[chest,fur1] 1\n2[ice1] 4\n", drawn(false));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            IntCoord c{row, column, 0};
            EXPECT_TRUE(shown(stage.view, c).empty());
            EXPECT_EQ(nullptr, stage.view->updateTileSprite(c, TileLayer::Main, false));
        }
}

TEST(CellViewDrawing, ARebuiltLayerFollowsTheModel) {
    m3test::BoardStage stage("3 1\n", drawn(true));
    // Changes the model alone; the sprite takes colour 5 when updateTileSprite builds the layer
    // again.
    stage.cell(0, 0)->property.color = 5;
    TileSprite* sprite = stage.view->updateTileSprite(IntCoord{0, 0, 0}, TileLayer::Main, false);
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(5, sprite->getColor());
    EXPECT_EQ(sprite, stage.view->getTileSprite(IntCoord{0, 0, 0}, TileLayer::Main));
    EXPECT_EQ(stage.view->getContainer(), sprite->getParent());
}

TEST(CellViewDrawing, AFreePieceOfNoColourIsNotMade) {
    m3test::BoardStage stage("3 1\n", drawn(true));
    ItemView* item = stage.view->getItemView(IntCoord{0, 0, 0});
    // Neither a colour nor a special type is given, so there is nothing to make and the answer is
    // null.
    EXPECT_EQ(nullptr, item->buildNewAnimalItem(0, 0, false));
    // The special type decides here: the colour 3 passed in is dropped, and the sprite has kind 57
    // and colour 0.
    TileSprite* bomb = item->buildNewAnimalItem(3, SpecialType::Bird, false);
    ASSERT_NE(nullptr, bomb);
    EXPECT_EQ(57, bomb->getKind());
    EXPECT_EQ(0, bomb->getColor());
}

}  // namespace
