// Building the drawn layers of a cell from its record.
#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "board/TileSide.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

// The record of a kind in the cell: its main property or its layer entry; null when absent.
const GameItemProperty* entryOf(const GameItemData* cell, TileConst kind) {
    // The main property wins over a layer entry, so the layers are searched just when the cell's
    // own kind differs.
    if (cell->kind == kind) return &cell->property;
    return cell->layer(kind);
}

// The grade is the tile number stored in the record; callers pass it to TileSprite::create instead
// of the kind. An absent kind gives 0.
TileConst gradeOf(const GameItemData* cell, TileConst kind) {
    const GameItemProperty* entry = entryOf(cell, kind);
    return entry ? entry->tile : 0;
}

// Floors, portals and explore items: the kind whose grade is drawn, and its layer. A later row
// of the same layer replaces an earlier one (an exit worm hole over an entry).
struct FloorRow {
    TileConst kind;
    TileZOrder layer;
    bool counterAsParam;
};
// Layers 86 and 87 share is 11, the one repeated layer in the table, so with both in a cell the
// row of 87 is set last and stays. Keep that order when adding rows.
constexpr FloorRow FLOOR_ROWS[] = {
    {111, 7, false},  {103, 3, false}, {150, 10, true},  {130, 5, false},  {230, 8, false},
    {222, 9, false},  {224, 32, false}, {121, 6, false},  {60, 4, false},   {86, 11, false},
    {87, 11, false},  {52, 35, false},  {53, 36, false},  {11, 33, false},  {12, 34, false},
};

}  // namespace

TileSprite* ItemView::buildTileItem(TileConst kind, TileZOrder layer, const std::vector<int>& params) {
    return buildTileItem(kind, 0, layer, params);
}

// The sprite goes into the layer's slot but not onto the board here; placeOnBoard gives a parent
// to slot nodes that have none.
TileSprite* ItemView::buildTileItem(TileConst kind, AnimalTypeConfig color, TileZOrder layer,
                                    const std::vector<int>& params) {
    TileSprite* sprite = TileSprite::create(kind, color, false, params);
    setItemSprite(sprite, layer, eng::Vec2());
    return sprite;
}

// With place false the slots are left alone and the caller must give the sprite a parent, as
// createFallingSprite does. The result is null for a plain piece whose colour lies outside First
// to Last.
TileSprite* ItemView::buildNewAnimalItem(AnimalTypeConfig color, int special, bool place) {
    TileSprite* sprite = nullptr;
    switch (special) {
    case SpecialType::Line: sprite = TileSprite::create(54, color); break;
    case SpecialType::Column: sprite = TileSprite::create(55, color); break;
    case SpecialType::Wrap: sprite = TileSprite::create(56, color); break;
    case SpecialType::Bird: sprite = TileSprite::create(57, 0); break;
    default:
        if (color >= AnimalColor::First && color <= AnimalColor::Last) sprite = TileSprite::create(1, color);
        break;
    }
    if (!sprite) return nullptr;
    sprite->setPosition(_position);
    if (place) {
        // A special keeps the old node where it is; a plain piece takes its place.
        if (special >= SpecialType::Line && special <= SpecialType::Bird)
            storeItemSprite(TileLayer::Main, sprite);
        else
            replaceItemSprite(TileLayer::Main, sprite, true);
    }
    return sprite;
}

// The order matters: the piece and furball must be in their slots before buildCovers can move them
// into a cover, and placeOnBoard comes last because it handles just the slots filled by then.
void ItemView::initView(GameItemData* cell) {
    if (!cell || !cell->exists || !_board || !_board->isDrawing()) return;
    for (TileZOrder layer : {TileLayer::Floor, TileLayer::Main, TileLayer::Furball, TileLayer::Locker})
        setItemSprite(TileSprite::create(cell, layer, false), layer, eng::Vec2());
    buildCovers(cell);
    for (TileZOrder layer : {TileLayer::Moss, TileLayer::Ice, static_cast<TileZOrder>(12)})
        setItemSprite(TileSprite::create(cell, layer, false), layer, eng::Vec2());
    // The configured number serves both as the part asked of the cell and as the slot it is kept
    // in.
    TileZOrder hat = GamePlayConfig::getRabbitHatItemType();
    setItemSprite(TileSprite::create(cell, hat, false), hat, eng::Vec2());
    buildFloors(cell);
    placeOnBoard();
}

// On false nothing has moved: the node stays in its own slot and placeOnBoard later puts it on the
// board beside the cover.
bool ItemView::carryInSlot(TileZOrder cover, TileZOrder layer) {
    auto* holder = _tiles[cover];
    eng::Node* node = _layers[layer];
    if (!holder || !node || !holder->addSlotChild(node)) return false;
    node->setPosition(0, 0);
    node->setLocalZOrder(layer);
    // Emptying the slot keeps placeOnBoard from giving the carried node the cell's board position,
    // which would be wrong inside the holder.
    setSlot(layer, nullptr);
    return true;
}

// Once a cover has taken the piece, the Main slot is empty and a later cover's carryInSlot returns
// false, so the piece ends up in at most one cover.
void ItemView::buildCovers(GameItemData* cell) {
    auto counterOf = [cell](TileConst kind) {
        const GameItemProperty* entry = entryOf(cell, kind);
        return std::vector<int>{entry ? entry->counter : 0};
    };
    if (cell->has(335)) {
        setItemSprite(TileSprite::create(335, 0, false, counterOf(335)), TileLayer::CrystalBottle, eng::Vec2());
        carryInSlot(TileLayer::CrystalBottle, TileLayer::Main);
    }
    if (cell->has(Tile::Dandelion)) {
        setItemSprite(TileSprite::create(Tile::Dandelion, 0, false, counterOf(Tile::Dandelion)),
                      TileLayer::Dandelion, eng::Vec2());
        carryInSlot(TileLayer::Dandelion, TileLayer::Main);
    }
    // Chest is tried before Chest2 and the loop ends at the first one found, so one chest is drawn
    // even if both are present.
    for (TileConst chest : {Tile::Chest, Tile::Chest2}) {
        if (!cell->has(chest)) continue;
        setItemSprite(TileSprite::create(gradeOf(cell, chest), 0, false, {}), TileLayer::Chest, eng::Vec2());
        carryInSlot(TileLayer::Chest, TileLayer::Main);
        if (cell->hasFurball()) carryInSlot(TileLayer::Chest, TileLayer::Furball);
        break;
    }
}

void ItemView::buildFloors(GameItemData* cell) {
    for (const FloorRow& row : FLOOR_ROWS) {
        if (!cell->has(row.kind)) continue;
        const GameItemProperty* entry = entryOf(cell, row.kind);
        std::vector<int> params;
        // A counter of 3 is passed as {3}; rows without the flag pass an empty list.
        if (row.counterAsParam) params.push_back(entry ? entry->counter : 0);
        setItemSprite(TileSprite::create(gradeOf(cell, row.kind), 0, false, params), row.layer, eng::Vec2());
    }
    if (!cell->fence.hasSide(-1)) return;
    for (TileSide side = 0; side < 4; ++side) {
        // Sides 0 to 3 take four consecutive layers starting at TileLayer::Fence, so each side has
        // a slot of its own.
        if (cell->fence.hasSide(side))
            setItemSprite(TileSprite::create(cell->fence.getSide(side)), TileLayer::Fence + side, eng::Vec2());
    }
}

void ItemView::placeOnBoard() {
    for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) {
        eng::Node* node = _layers[layer];
        if (!node) continue;
        node->setPosition(_position);
        // The depth is the layer number plus the sprite's own offset: layer 7 with offset 2 is
        // drawn at 9. Nodes that aren't a TileSprite use the bare layer number.
        int z = layer;
        if (auto* sprite = dynamic_cast<TileSprite*>(node)) z += sprite->getLocalZOrderOffset();
        node->setLocalZOrder(z);
        if (!node->getParent()) _board->addChild(node, z);
    }
}
