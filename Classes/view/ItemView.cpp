/*
 * Keeps the nodes drawn for one board cell in numbered layer slots, and fades, exchanges and
 * places them. A change of a slot goes through setSlot, which keeps the node array and the array
 * of cast board sprites in step. The slot methods differ in what happens to the old node: set,
 * replace and remove detach it from its parent, while take and swap leave it where it hangs. A
 * node that changes cells keeps its position until something places it anew.
 */
#include "view/ItemView.h"

#include <utility>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"
#include "engine/render/ClippingNode.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"

namespace {

// The layers that follow the cell's drawing offsets, in placement order.
constexpr TileZOrder OFFSET_LAYERS[] = {18, 14, 3, 26, 23, 25, 20, 21, 27};
// Nodes of these layers sit inside a clip whose own centre is (35, 35).
bool isClippedLayer(TileZOrder layer) {
    return layer == TileLayer::FallIn || layer == TileLayer::Leave;
}

constexpr float OPENING_FADE = 0.45f;
constexpr float CLOSING_FADE = 0.3f;
constexpr float SHOW_FADE = 0.3f;

}  // namespace

ItemView* ItemView::create(GameBoardView* board, GameItemData* cell) {
    auto* item = new ItemView();
    item->init(board, cell);
    return item;
}

void ItemView::init(GameBoardView* board, GameItemData* cell) {
    _board = board;
    // Without a cell the view keeps no valid coordinate and the default size of 70 by 70.
    _coord = cell ? cell->coord : IntCoord::NPOS;
    if (cell) _size = eng::Size(static_cast<float>(cell->width), static_cast<float>(cell->height));
    if (board && cell) _position = board->getGameItemPosInView(cell->coord);
}

void ItemView::refreshWithLogic(GameBoardLogic* logic) {
    GameItemData* cell = logic ? logic->book.get(_coord) : nullptr;
    if (!cell) return;
    // Board sprites redraw from their cell and its neighbours; plain nodes have nothing to refresh.
    for (eng::Node* node : _layers) {
        if (auto* sprite = dynamic_cast<TileSprite*>(node)) sprite->refreshWithLogic(logic, cell);
    }
}

void ItemView::show() {
    for (eng::Node* node : _layers) {
        if (!node) continue;
        // Starting from zero opacity makes the fade visible even for nodes that were fully drawn
        // before.
        node->setOpacity(0);
        node->runAction(
            eng::Sequence::create({eng::FadeIn::create(SHOW_FADE), eng::CallFunc::create([] {})}));
    }
}

void ItemView::hide() {
    for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) {
        eng::Node* node = _layers[layer];
        if (!node) continue;
        node->runAction(eng::Sequence::create({eng::FadeOut::create(SHOW_FADE), eng::RemoveSelf::create()}));
        // The slot is free at once, while the node fades on under its parent and then removes
        // itself. New nodes can therefore be stored in the cell during the fade without touching
        // the old ones.
        setSlot(layer, nullptr);
    }
}

void ItemView::hideItem() {
    for (eng::Node* node : _layers) {
        if (!node) continue;
        // With cascading on, the child nodes follow the opacity of their parent; otherwise a piece
        // made of several nodes would stay partly visible.
        node->setCascadeOpacityEnabled(true);
        node->setOpacity(0);
    }
}

// Does not set the opacity to zero itself: hideItem has to run first, or the layers would stay in
// view during the delay and have nothing to fade in from.
void ItemView::showOpening(float delay) {
    for (eng::Node* node : _layers) {
        if (!node) continue;
        node->setCascadeOpacityEnabled(true);
        node->runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeIn::create(OPENING_FADE)}));
    }
}

void ItemView::showClosing(float delay) {
    for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) {
        eng::Node* node = _layers[layer];
        if (!node) continue;
        // These four layers vanish at once, without delay or fade. Unlike hide, this method leaves
        // the nodes in their slots, so the cell still holds them afterwards.
        if (layer == 15 || layer == 16 || layer == 33 || layer == 34) {
            node->setVisible(false);
            continue;
        }
        node->setCascadeOpacityEnabled(true);
        node->runAction(
            eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeOut::create(CLOSING_FADE)}));
    }
}

void ItemView::setSlot(TileZOrder layer, eng::Node* node) {
    _layers[layer] = node;
    // The cast of null is null, so emptying a slot clears both arrays. Writing to _layers alone
    // would let getTileSprite answer a sprite that has left the cell.
    _tiles[layer] = dynamic_cast<TileSprite*>(node);
}

void ItemView::setItemSprite(eng::Node* node, TileZOrder layer, const eng::Vec2& offset) {
    if (!isLayer(layer)) return;
    eng::Node* old = _layers[layer];
    // Putting a node back into its own slot must not tear it down first.
    if (old && old != node && old->getParent()) old->removeFromParentAndCleanup(true);
    setSlot(layer, node);
    // Null is allowed and just empties the slot.
    if (node) node->setPosition(_position + offset);
}

eng::Node* ItemView::getItemSprite(TileZOrder layer) const {
    // The portal layers answer their clip, which holds the sliding item.
    if (layer == TileLayer::FallIn || layer == TileLayer::Leave)
        return const_cast<ItemView*>(this)->getClipper(layer);
    return isLayer(layer) ? _layers[layer] : nullptr;
}

TileSprite* ItemView::getTileSprite(TileZOrder layer) const {
    // The portal layers hold plain nodes inside their clips: a look-up makes no clip.
    return isLayer(layer) ? _tiles[layer] : nullptr;
}

eng::Node* ItemView::replaceItemSprite(TileZOrder layer, eng::Node* node, bool cleanup) {
    if (!isLayer(layer)) return nullptr;
    eng::Node* old = _layers[layer];
    // Skipped when the node is already in the slot, since removal would detach the very node that
    // is to stay. Unlike setItemSprite, this method does not place the new node.
    if (old != node) removeItemSprite(layer, cleanup);
    setSlot(layer, node);
    return old;
}

bool ItemView::removeItemSprite(TileZOrder layer, bool cleanup) {
    if (!isLayer(layer) || !_layers[layer]) return false;
    eng::Node* node = _layers[layer];
    // The slot is emptied before the node is detached, so it does not point to a node that is
    // being removed.
    setSlot(layer, nullptr);
    if (node->getParent()) node->removeFromParentAndCleanup(cleanup);
    return true;
}

// The node keeps its parent and position, and the caller takes charge of it, as handOverFall does
// when it stores the piece in another cell.
eng::Node* ItemView::takeItemSprite(TileZOrder layer) {
    if (!isLayer(layer)) return nullptr;
    eng::Node* node = _layers[layer];
    setSlot(layer, nullptr);
    return node;
}

void ItemView::swapItemSprite(TileZOrder layer, ItemView* other) {
    if (!other || other == this || !isLayer(layer)) return;
    // Held back because the next line overwrites the slot. When one side is empty, the exchange
    // simply moves the node to the other cell.
    eng::Node* mine = _layers[layer];
    setSlot(layer, other->_layers[layer]);
    other->setSlot(layer, mine);
}

eng::Vec2 ItemView::getLayerOffset(TileZOrder layer) const {
    return isLayer(layer) ? _offsets[static_cast<size_t>(layer)] : eng::Vec2();
}

void ItemView::upDatePosBoardDataPos(GameItemData* cell) {
    if (!cell || !cell->exists) return;
    // Nodes inside a clip are placed relative to the cell's own corner, the others relative to the
    // board. In a 70 by 70 cell the clip centre is (35, 35), so an offset of (0, 70) gives (35,
    // 105). A free layer of a cell centred at (100, 200) with offset (0, -10) goes to (100, 190).
    const eng::Vec2 clipCentre(_size.width * 0.5f, _size.height * 0.5f);
    for (TileZOrder layer : OFFSET_LAYERS) {
        eng::Node* node = _layers[layer];
        if (!node) continue;
        node->setPosition((isClippedLayer(layer) ? clipCentre : _position) + getLayerOffset(layer));
    }
}
