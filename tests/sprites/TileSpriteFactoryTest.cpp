/*
 * Checks how sprites are made: from a bare kind, from one layer of a board cell, and as a clone.
 * The later tests look at what a sprite falls back on when its skeleton, image or sheet cannot be
 * found. Frames, message boxes and the memory of failed skeletons are shared by the whole process,
 * so these tests start from a fresh scene or clear what they count. Most sprites are never given a
 * parent and are freed by emptying the release pool after each test.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "board/GameItemData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/images/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"
#include "sprites/TileAddStep.h"
#include "sprites/TileChest.h"
#include "sprites/TileCoin.h"
#include "sprites/TileColumn.h"
#include "sprites/TileCrystalBottle.h"
#include "sprites/TilePropsTipPowerful.h"
#include "sprites/TileRock.h"
#include "sprites/TileSprite.h"
#include "tests/support/ProcessState.h"

namespace {

// A kind and the exact class expected for it.
struct KindCase {
    TileConst kind;
    // Null when no sprite is made.
    const std::type_info* type;
};

// Sprites made and never placed go with the release pool, as at a frame's end.
class TileSpriteFactory : public ::testing::TestWithParam<KindCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

TEST_P(TileSpriteFactory, MakesTheClassOfTheKind) {
    const KindCase& c = GetParam();
    // The parameters 4 and 5 are arbitrary; they only have to arrive unchanged in the sprite's
    // property.
    TileSprite* sprite = TileSprite::create(c.kind, std::vector<int>{4, 5});
    if (!c.type) {
        EXPECT_EQ(nullptr, sprite);
        return;
    }
    ASSERT_NE(nullptr, sprite);
    // Compares the class of the object itself and not of the pointer, so a subclass where a plain
    // TileSprite is expected fails as well.
    EXPECT_EQ(std::type_index(*c.type), std::type_index(typeid(*sprite)));
    EXPECT_EQ(c.kind, sprite->getKind());
    EXPECT_EQ((std::vector<int>{4, 5}), sprite->getProperty().params);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TileSpriteFactory,
                         ::testing::Values(KindCase{0, nullptr}, KindCase{337, nullptr},
                                           KindCase{2, &typeid(TileSprite)}, KindCase{13, &typeid(TileCoin)},
                                           KindCase{42, &typeid(TileCoin)}, KindCase{331, &typeid(TileChest)},
                                           KindCase{10034, &typeid(TileSprite)},
                                           KindCase{10037, &typeid(TilePropsTipPowerful)},
                                           KindCase{55, &typeid(TileColumn)}, KindCase{67, &typeid(TileAddStep)},
                                           KindCase{335, &typeid(TileCrystalBottle)}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             // The kind makes the test name, so a kind may stand only once in the
                             // list above.
                             return "Kind" + std::to_string(info.param.kind);
                         });

// One layer of a hand-made cell and the sprite it gives.
struct CellCase {
    const char* name;
    // Fills in a fresh cell that so far has only the coordinate 0, 0.
    std::function<void(GameItemData&)> cell;
    TileZOrder layer;
    TileConst kind;  // 0: no sprite
    AnimalTypeConfig color;
    // -1 is what a sprite has when its cell gives it no level.
    int level;
};

class TileSpriteOfCell : public ::testing::TestWithParam<CellCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

TEST_P(TileSpriteOfCell, DrawsWhatTheLayerShows) {
    const CellCase& c = GetParam();
    GameItemData cell;
    cell.coord = IntCoord{0, 0, 0};
    // Runs after the coordinate is set, so that a case can replace it, as the two background cases
    // do.
    c.cell(cell);
    TileSprite* sprite = TileSprite::create(&cell, c.layer, false);
    // Rows that expect no sprite stop here; their colour and level are never compared.
    if (c.kind == 0) {
        EXPECT_EQ(nullptr, sprite);
        return;
    }
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(c.kind, sprite->getKind());
    EXPECT_EQ(c.color, sprite->getColor());
    EXPECT_EQ(c.level, sprite->getProperty().level);
}

// The background level is the parity of row plus column: 3 + 4 = 7 is odd and gives 1, 2 + 4 = 6
// is even and gives 0. Elsewhere the expected kind often comes from the cell's tile value and not
// from its main kind, as with rock 252 or ice 92.
const CellCase CELL_CASES[] = {
    {"BackgroundOnAnOddSquare", [](GameItemData& g) { g.coord = IntCoord{3, 4, 0}; }, TileLayer::Floor, 6, 0, 1},
    {"BackgroundOnAnEvenSquare", [](GameItemData& g) { g.coord = IntCoord{2, 4, 0}; }, TileLayer::Floor, 6, 0, 0},
    {"LiftInPlaceOfTheBackground", [](GameItemData& g) { g.insert(Tile::Lift); }, TileLayer::Floor, 16, 0, -1},
    {"ColourBombHasNoColour",
     [](GameItemData& g) {
         // The special type decides the sprite: Bird makes it 57 and drops the colour 3 that the
         // cell still holds.
         g.kind = Tile::Animal;
         g.property.color = 3;
         g.specialType = SpecialType::Bird;
     },
     TileLayer::Main, 57, 0, -1},
    {"ColumnKeepsItsColour",
     [](GameItemData& g) {
         // The same cell with Column becomes 55 and does keep colour 3.
         g.kind = Tile::Animal;
         g.property.color = 3;
         g.specialType = SpecialType::Column;
     },
     TileLayer::Main, 55, 3, -1},
    {"RockShowsItsGrade",
     [](GameItemData& g) {
         g.kind = Tile::Rock;
         g.property.tile = 252;
     },
     TileLayer::Main, 252, 0, -1},
    {"RafflesiaWithCellsShowsNothing",
     [](GameItemData& g) {
         // One entry in the coordinates is enough to suppress the sprite; the next case differs
         // only in having none and shows 212.
         g.kind = Tile::Rafflesia;
         g.property.tile = 212;
         g.property.coords = {IntCoord{0, 1, 0}};
     },
     TileLayer::Main, 0, 0, -1},
    {"RafflesiaAloneShowsItsGrade",
     [](GameItemData& g) {
         g.kind = Tile::Rafflesia;
         g.property.tile = 212;
     },
     TileLayer::Main, 212, 0, -1},
    {"IceAsTheMainKindWithoutItsLayerEntry", [](GameItemData& g) { g.kind = Tile::Ice; }, TileLayer::Ice, 0, 0, -1},
    {"IceLayerShowsItsGrade", [](GameItemData& g) { g.insert(Tile::Ice).tile = 92; }, TileLayer::Ice, 92, 0, -1},
    {"GunShowsItsCounterAsLevel",
     [](GameItemData& g) {
         // The counter 2 comes out as the sprite's level.
         g.kind = Tile::Gun;
         g.property.tile = 321;
         g.property.counter = 2;
     },
     TileLayer::Main, 321, 0, 2},
    {"UnknownLayerShowsNothing", [](GameItemData& g) { g.kind = Tile::Animal; }, 33, 0, 0, -1},
};

INSTANTIATE_TEST_SUITE_P(Cells, TileSpriteOfCell, ::testing::ValuesIn(CELL_CASES),
                         [](const ::testing::TestParamInfo<CellCase>& info) { return info.param.name; });

class TileSpriteLooks : public ::testing::Test {
protected:
    // The fresh scene keeps one test's frames from reaching the next; the test without any image
    // depends on there being none.
    void SetUp() override { m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Registers a square, fully white and opaque image under the given name, with four bytes for
    // each pixel. The new texture is handed to the release pool, so the frame has to hold it from
    // then on.
    static void addFrame(const std::string& name, int width) {
        std::vector<uint8_t> bytes(static_cast<size_t>(width * width * 4), 255);
        auto* texture = new eng::Texture2D();
        texture->initWithData(bytes.data(), bytes.size(), width, width);
        texture->autorelease();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, width, width)), name);
    }
};

// Colour 7 is reported once, but the sprite is still made and keeps the colour, so a bad cell does
// not leave a hole on the board.
TEST_F(TileSpriteLooks, APieceOfAnUnsupportedColourWarnsAndKeepsItsColour) {
    eng::MessageBox::clear();
    GameItemData cell;
    cell.kind = Tile::Animal;
    cell.property.color = 7;
    TileSprite* sprite = TileSprite::create(&cell, TileLayer::Main, false);
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(7, sprite->getColor());
    // Has to stop the test on failure, because the next lines read the first entry.
    ASSERT_EQ(1u, eng::MessageBox::shown().size());
    EXPECT_EQ("not support color", eng::MessageBox::shown()[0].text);
    EXPECT_EQ("error", eng::MessageBox::shown()[0].title);
}

TEST_F(TileSpriteLooks, AKindWhoseSkeletonDoesNotLoadIsNotTriedAgain) {
    ASSERT_TRUE(TileSprite::usingSpine.empty());
    TileSprite::create(1, 2);
    // Asked with count first, because reading with brackets would add the missing key and hide the
    // failure.
    ASSERT_EQ(1u, TileSprite::usingSpine.count(1));
    EXPECT_FALSE(TileSprite::usingSpine[1]);
    // Kinds without skeleton names never reach the memory.
    TileSprite::create(2);
    EXPECT_EQ(0u, TileSprite::usingSpine.count(2));
}

// Both images are scaled to 70 units: 35 wide gives a scale of 2, 140 wide gives 0.5. The scale
// therefore tells which image was taken, and the coloured frame is added only after the plain
// sprite was made.
TEST_F(TileSpriteLooks, TheImageOfTheColourComesBeforeThatOfTheKind) {
    addFrame("bubbles/1.png", 35);
    TileSprite* plain = TileSprite::create(1, 3);
    ASSERT_NE(nullptr, plain->getImage());
    EXPECT_FLOAT_EQ(2.0f, plain->getImage()->getScale());
    addFrame("bubbles/1/3.png", 140);
    TileSprite* coloured = TileSprite::create(1, 3);
    EXPECT_FLOAT_EQ(0.5f, coloured->getImage()->getScale());
}

TEST_F(TileSpriteLooks, WithoutAnyImageAPieceStillPlays) {
    TileSprite* piece = TileSprite::create(1, 3);
    ASSERT_NE(nullptr, piece);
    EXPECT_EQ(nullptr, piece->getImage());
    EXPECT_EQ(nullptr, piece->getSpine());
}

// A sprite drawn from a sheet of its own that is not there.
class SheetSprite : public TileSprite {
protected:
    // Naming a sheet here makes init look for "plist/nosuchsheet.plist".
    void initialize() override { frameFolder = "nosuchsheet"; }
};

TEST_F(TileSpriteLooks, AMissingSheetFallsBackToThePlainImage) {
    eng::MessageBox::clear();
    addFrame("bubbles/103.png", 70);
    // The factory does not know this class, so the test does by hand what is otherwise needed:
    // new, init with a property, then autorelease.
    auto* sprite = new SheetSprite();
    TileSprite::Property p;
    p.kind = 103;
    ASSERT_TRUE(sprite->init(p));
    sprite->autorelease();
    ASSERT_EQ(1u, eng::MessageBox::shown().size());
    EXPECT_EQ("plist/nosuchsheet.plist", eng::MessageBox::shown()[0].text);
    EXPECT_EQ("File Not Find!", eng::MessageBox::shown()[0].title);
    // The missing sheet is reported, yet the sprite still gets the image "bubbles/103.png".
    EXPECT_NE(nullptr, sprite->getImage());
}

// The copy has to match in class, position and drawing order. The position and order are set on
// the original after its making, so they cannot come from the kind alone.
TEST_F(TileSpriteLooks, CloneKeepsKindPlaceAndOrder) {
    TileSprite* piece = TileSprite::create(65, 2);
    piece->setPosition(10, 20);
    piece->setLocalZOrder(18);
    TileSprite* copy = piece->clone(true);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(std::type_index(typeid(TileAddStep)), std::type_index(typeid(*copy)));
    EXPECT_EQ(1, copy->getLevel());
    // The bonus skeleton it asked for does not load: the flag falls back.
    EXPECT_FALSE(copy->getProperty().flag);
    // Kind 2 has no skeleton to ask for, so nothing fails and the flag stays as requested.
    EXPECT_TRUE(TileSprite::create(2)->clone(true)->getProperty().flag);
    EXPECT_EQ(piece->getPosition(), copy->getPosition());
    EXPECT_EQ(18, copy->getLocalZOrder());
    // A sprite made without a kind can exist but gives no clone.
    EXPECT_EQ(nullptr, TileSprite::create()->clone());
}

TEST_F(TileSpriteLooks, MemoriesAreEmptiedByTheProcessReset) {
    TileSprite::create(1, 1);
    // Makes sure there is something to empty; without it the last check would pass even if the
    // reset did nothing.
    ASSERT_FALSE(TileSprite::usingSpine.empty());
    m3test::resetProcessState();
    EXPECT_TRUE(TileSprite::usingSpine.empty());
}

}  // namespace
