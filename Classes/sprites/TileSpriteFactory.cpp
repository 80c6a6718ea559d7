// The sprite factories: the class of each item kind, and the sprite of each
// drawing layer of a cell.
#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/MessageBox.h"
#include "sprites/TileSprite.h"
#include "sprites/TileAddStep.h"
#include "sprites/TileAnimal.h"
#include "sprites/TileBackground.h"
#include "sprites/TileBanger.h"
#include "sprites/TileBattery.h"
#include "sprites/TileBird.h"
#include "sprites/TileButterfly.h"
#include "sprites/TileChameleon.h"
#include "sprites/TileChest.h"
#include "sprites/TileCoin.h"
#include "sprites/TileCollide.h"
#include "sprites/TileCollideWrapWrap.h"
#include "sprites/TileColumn.h"
#include "sprites/TileConveyorFloor.h"
#include "sprites/TileConveyorPortal.h"
#include "sprites/TileCrown.h"
#include "sprites/TileCrystal.h"
#include "sprites/TileCrystalBottle.h"
#include "sprites/TileDandelion.h"
#include "sprites/TileDigJewel.h"
#include "sprites/TileDyeFloor.h"
#include "sprites/TileExploreFlag.h"
#include "sprites/TileExploreHero.h"
#include "sprites/TileExplorePoint.h"
#include "sprites/TileExplorePower.h"
#include "sprites/TileExploreRoad.h"
#include "sprites/TileFence.h"
#include "sprites/TileFlipFloor.h"
#include "sprites/TileFurball.h"
#include "sprites/TileGoldFloor.h"
#include "sprites/TileGun.h"
#include "sprites/TileHoneyJar.h"
#include "sprites/TileHoneyPuddle.h"
#include "sprites/TileIce.h"
#include "sprites/TileIngredient.h"
#include "sprites/TileLift.h"
#include "sprites/TileLine.h"
#include "sprites/TileLocker.h"
#include "sprites/TileMagicLamp.h"
#include "sprites/TileMixAnimal.h"
#include "sprites/TileMoss.h"
#include "sprites/TilePoison.h"
#include "sprites/TilePoisonBottle.h"
#include "sprites/TilePortal.h"
#include "sprites/TilePropsItemBird.h"
#include "sprites/TilePropsItemCross.h"
#include "sprites/TilePropsItemHammer.h"
#include "sprites/TilePropsItemRandomCrossHammer.h"
#include "sprites/TilePropsItemRandomGenerateMissle.h"
#include "sprites/TilePropsItemRandomGenerateWrap.h"
#include "sprites/TilePropsItemSwap.h"
#include "sprites/TilePropsItemWrap.h"
#include "sprites/TilePropsSelect.h"
#include "sprites/TilePropsTip.h"
#include "sprites/TilePropsTipPowerful.h"
#include "sprites/TileRabbitHat.h"
#include "sprites/TileRafflesia.h"
#include "sprites/TileRock.h"
#include "sprites/TileSnow.h"
#include "sprites/TileSpider.h"
#include "sprites/TileTarot.h"
#include "sprites/TileWall.h"
#include "sprites/TileWormHole.h"
#include "sprites/TileWrap.h"

namespace {

// Gives each class a plain function to put in the table. The object comes from a bare new and has
// no owner until create autoreleases or deletes it.
template <class T>
TileSprite* make() {
    return new T();
}

// Both ends are included, so a single kind has first equal to last. The rows do not overlap, which
// is why their order has no effect; a new row should keep it so.
struct KindRange {
    TileConst first, last;
    TileSprite* (*make)();
};

// Kinds not listed get the base sprite, which shows its kind's plain image.
const KindRange KIND_TABLE[] = {
    {1, 1, make<TileAnimal>},
    {6, 6, make<TileBackground>},
    {7, 7, make<TileLocker>},
    {8, 8, make<TileIngredient>},
    {9, 9, make<TileRabbitHat>},
    {11, 11, make<TilePortal>},
    {12, 12, make<TilePortal>},
    {13, 13, make<TileCoin>},
    {14, 14, make<TileCoin>},
    {15, 15, make<TileCoin>},
    {41, 41, make<TileCoin>},
    {42, 42, make<TileCoin>},
    {43, 43, make<TileCoin>},
    {16, 16, make<TileLift>},
    {18, 22, make<TileSnow>},
    {23, 23, make<TileButterfly>},
    {24, 24, make<TileExplorePower>},
    {25, 28, make<TileWall>},
    {31, 31, make<TileFurball>},
    {32, 32, make<TileFurball>},
    {33, 33, make<TileSpider>},
    {34, 34, make<TileCrystal>},
    {36, 36, make<TilePoison>},
    {45, 47, make<TileDigJewel>},
    {51, 51, make<TilePoisonBottle>},
    {52, 52, make<TileConveyorPortal>},
    {53, 53, make<TileConveyorPortal>},
    {54, 54, make<TileLine>},
    {55, 55, make<TileColumn>},
    {56, 56, make<TileWrap>},
    {57, 57, make<TileBird>},
    {60, 64, make<TileTarot>},
    {65, 69, make<TileAddStep>},
    {81, 83, make<TileMagicLamp>},
    {84, 84, make<TileChameleon>},
    {85, 85, make<TileBattery>},
    {86, 86, make<TileWormHole>},
    {87, 87, make<TileWormHole>},
    {90, 94, make<TileIce>},
    {103, 103, make<TileGoldFloor>},
    {107, 107, make<TileDandelion>},
    {111, 116, make<TileDyeFloor>},
    {130, 141, make<TileConveyorFloor>},
    {150, 150, make<TileFlipFloor>},
    {151, 151, make<TileFlipFloor>},
    {160, 160, make<TileHoneyPuddle>},
    {161, 161, make<TileHoneyJar>},
    {170, 172, make<TileFence>},
    {180, 182, make<TileFence>},
    {190, 192, make<TileFence>},
    {200, 202, make<TileFence>},
    {211, 215, make<TileRafflesia>},
    {220, 220, make<TileExploreHero>},
    {222, 222, make<TileExplorePoint>},
    {223, 223, make<TileExplorePoint>},
    {224, 224, make<TileExploreFlag>},
    {225, 225, make<TileExploreFlag>},
    {230, 241, make<TileExploreRoad>},
    {250, 253, make<TileRock>},
    {281, 284, make<TileChest>},
    {331, 334, make<TileChest>},
    {286, 289, make<TileBanger>},
    {291, 291, make<TileCrown>},
    {301, 301, make<TileMoss>},
    {320, 325, make<TileGun>},
    {335, 335, make<TileCrystalBottle>},
    {10010, 10010, make<TileCollide>},
    {10013, 10013, make<TileCollideWrapWrap>},
    {10017, 10017, make<TileMixAnimal>},
    {10018, 10018, make<TilePropsItemHammer>},
    {10019, 10019, make<TilePropsItemCross>},
    {10020, 10020, make<TilePropsItemBird>},
    {10021, 10021, make<TilePropsItemWrap>},
    {10022, 10022, make<TilePropsItemSwap>},
    {10025, 10025, make<TilePropsItemRandomCrossHammer>},
    {10026, 10026, make<TilePropsItemRandomGenerateMissle>},
    {10027, 10027, make<TilePropsItemRandomGenerateWrap>},
    {10030, 10030, make<TilePropsSelect>},
    {10031, 10031, make<TilePropsTip>},
    {10032, 10032, make<TilePropsTip>},
    {10033, 10033, make<TilePropsTip>},
    {10035, 10035, make<TilePropsTip>},
    {10036, 10036, make<TilePropsTip>},
    {10037, 10037, make<TilePropsTipPowerful>},
};

// The first row that holds the kind decides: 26 lies in 25 to 28 and becomes a TileWall, while 2
// is in no row and becomes a plain TileSprite.
TileSprite* construct(TileConst kind) {
    for (const KindRange& row : KIND_TABLE)
        if (kind >= row.first && kind <= row.last) return row.make();
    return make<TileSprite>();
}

}  // namespace

// The shared end of the factories that take a kind. Returns null for kinds 0 and 337 and when init
// fails, so callers must check the result.
TileSprite* TileSprite::create(const Property& property) {
    if (property.kind == 0 || property.kind == 337) return nullptr;
    TileSprite* sprite = construct(property.kind);
    if (!sprite->init(property)) {
        // Not yet autoreleased at this point, so it is deleted directly.
        delete sprite;
        return nullptr;
    }
    // Comes after init, because the debug layer takes over the sprite's content size at the moment
    // it is made.
    if (GamePlayConfig::CinderpodTileSpriteShowDebugDraw) sprite->debugLayerEnable(true);
    // The caller gets no reference of its own and has to add the sprite to a parent or retain it
    // to keep it.
    sprite->autorelease();
    return sprite;
}

// The short forms fill in colour 0 and flag false and pass on to the four-argument form.
TileSprite* TileSprite::create(TileConst kind, const std::vector<int>& params) {
    return create(kind, 0, false, params);
}

TileSprite* TileSprite::create(TileConst kind, AnimalTypeConfig color, const std::vector<int>& params) {
    return create(kind, color, false, params);
}

// A bool argument selects this form by exact match, while a colour goes to the one above; a number
// meant as a flag would be taken as a colour.
TileSprite* TileSprite::create(TileConst kind, bool flag, const std::vector<int>& params) {
    return create(kind, 0, flag, params);
}

// Leaves level at the default of Property. A sprite that needs a level has to be made from a
// Property, as the cell factory below does.
TileSprite* TileSprite::create(TileConst kind, AnimalTypeConfig color, bool flag, const std::vector<int>& params) {
    Property property;
    property.kind = kind;
    property.color = color;
    property.flag = flag;
    property.params = params;
    return create(property);
}

// A sprite without a kind. The qualified call runs only the node's own init and passes over the
// set-up by property, so no skeleton, image or kind is chosen here.
TileSprite* TileSprite::create() {
    auto* sprite = new TileSprite();
    if (!sprite->eng::Node::init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Can be called repeatedly: switching on again keeps the one layer and only fits it to the current
// size. The layer does not follow later size changes by itself.
void TileSprite::debugLayerEnable(bool on) {
    if (!on) {
        if (debugLayer) debugLayer->removeFromParent();
        debugLayer = nullptr;
        return;
    }
    if (!debugLayer) {
        debugLayer = eng::LayerColor::create(eng::Color4B(255, 255, 255, 50));
        // Order -1 puts the tint behind the sprite's own drawing.
        addChild(debugLayer, -1);
    }
    debugLayer->setContentSize(getContentSize());
}

// ---- the sprite of a cell's layer ----

namespace {

// The current grade of a layer entry; 0 when the cell keeps no entry for it.
TileConst gradeOf(const GameItemData* cell, TileConst k) {
    const GameItemProperty* entry = cell->layer(k);
    return entry ? entry->tile : 0;
}

// Translates the main piece of a cell into the kind to draw. Some cases use cell->kind as it is;
// others use main.tile, which carries the grade: a cell of kind 18 whose tile is 20 is drawn as
// kind 20, still a TileSnow. A kind without a case keeps the default Property.
TileSprite::Property mainProperty(const GameItemData* cell) {
    TileSprite::Property p;
    const GameItemProperty& main = cell->property;
    switch (cell->kind) {
    case Tile::Animal:
        // A special animal is drawn as a kind of its own, 54 to 57, instead of the animal kind.
        // The bird takes no colour, unlike the other three.
        switch (cell->specialType) {
        case SpecialType::Line: p.kind = 54; p.color = main.color; break;
        case SpecialType::Column: p.kind = 55; p.color = main.color; break;
        case SpecialType::Wrap: p.kind = 56; p.color = main.color; break;
        case SpecialType::Bird: p.kind = 57; break;
        default:
            // A colour outside 1 to 6 is reported but not replaced; the property still carries it.
            if (main.color < 1 || main.color > 6) eng::MessageBox::show("not support color", "error");
            p.kind = Tile::Animal;
            p.color = main.color;
            break;
        }
        break;
    case 23: case 24: case 34: case 81:
        p.kind = cell->kind;
        p.color = main.color;
        break;
    case 8:
        p.kind = cell->kind;
        p.params = main.values;
        break;
    case 13: case 18: case 41: case 45: case 250: case 286:
        p.kind = main.tile;
        break;
    case 33:
        p.kind = cell->kind;
        p.params = {main.counter};
        break;
    // These kinds need nothing but the kind itself. Of them 221 has no row in KIND_TABLE, so it
    // gets the base sprite.
    case 36: case 51: case 57: case 84: case 161: case 220: case 221: case 291:
        p.kind = cell->kind;
        break;
    case 65:
        p.kind = main.tile;
        if (p.kind) p.color = main.color;
        break;
    case 85:
        p.kind = cell->kind;
        p.color = main.color;
        // The first value only, with 0 standing in when the list is empty, as front() must not be
        // called on an empty vector.
        p.params = {main.values.empty() ? 0 : main.values.front()};
        break;
    case 211:
        // An entry that holds coordinates gets no kind here, so its cell draws no main sprite.
        if (main.coords.empty()) p.kind = main.tile;
        break;
    case 320:
        p.kind = main.tile;
        if (p.kind) {
            // The counter travels as the level, which createSprite turns into a numbered frame: a
            // kind 321 with counter 2 and no colour asks for "bubbles/321/2.png".
            p.level = main.counter;
            p.params = main.values;
        }
        break;
    default:
        break;
    }
    return p;
}

}  // namespace

// Decides what a layer of a cell shows without making anything. A null cell, a layer not listed or
// a cell without the matching entry leaves the default kind.
TileSprite::Property TileSprite::propertyFor(const GameItemData* cell, TileZOrder layer, bool flag) {
    Property p;
    if (!cell) return p;
    switch (layer) {
    case TileLayer::Floor:
        if (cell->has(Tile::Lift)) {
            p.kind = Tile::Lift;
        } else {
            p.kind = Tile::Background;
            // Makes a chequerboard: column 3, row 4 gives 1 and its neighbour at row 5 gives 0.
            // The sum must not be negative, since the remainder could then be -1, which
            // createSprite reads as no level.
            p.level = (cell->coord.column + cell->coord.row) % 2;
        }
        break;
    case 12:
        if (cell->has(Tile::HoneyPuddle)) p.kind = Tile::HoneyPuddle;
        break;
    case TileLayer::Moss:
        if (cell->has(Tile::Moss)) p.kind = Tile::Moss;
        break;
    case TileLayer::Ice:
        p.kind = gradeOf(cell, Tile::Ice);
        break;
    case TileLayer::RabbitHat:
    // Two layers ask for the same hat, so one cell can have a sprite of this kind in each.
    case 37:
        if (cell->has(Tile::RabbitHat)) p.kind = Tile::RabbitHat;
        break;
    case TileLayer::Locker:
        p.kind = gradeOf(cell, Tile::Locker);
        break;
    case TileLayer::Furball:
        // The entry alone is not enough: hasFurball must agree before its grade is drawn.
        if (cell->hasFurball()) p.kind = gradeOf(cell, Tile::Furball);
        break;
    case TileLayer::Main:
        p = mainProperty(cell);
        break;
    default:
        break;
    }
    // Set after the switch, because the main layer replaces the whole property and would wipe an
    // earlier value. createSpine uses the flag to try the bonus skeleton first.
    p.flag = flag;
    return p;
}

// Null is an ordinary answer here and means that the layer has nothing to draw for this cell.
TileSprite* TileSprite::create(GameItemData* cell, TileZOrder layer, bool flag) {
    Property p = propertyFor(cell, layer, flag);
    if (p.kind == 0) return nullptr;
    return create(p);
}
