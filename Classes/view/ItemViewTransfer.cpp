// Items sliding through a cell's edge: the portal clips and the conveyor's transfers.
#include <cstdint>
#include <vector>

#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "board/TileConst.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

// The leaving item's layers, in the order they go into the clip.
constexpr TileZOrder LEAVING_LAYERS[] = {18, 23, 25, 26};
// What a conveyor carries from cell to cell, in the order it is taken out.
constexpr TileZOrder TRANSFER_LAYERS[] = {14, 7, 3, 13, 12, 18, 22, 26, 24, 23, 25};
// Shared by the sending and receiving moves, so the original and its copy slide in step.
constexpr float TRANSFER_TIME = 1.0f;
constexpr uint8_t PORTAL_STENCIL_OPACITY = 122;

// Moves a node to another parent without stopping its actions.
void reparent(eng::Node* node, eng::Node* parent, int z) {
    // Removal from the old parent may drop the last reference, so the node is held until the new
    // parent has it. Passing false for cleanup is what keeps its actions.
    node->retain();
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
    node->release();
}

eng::Node* centredNode() {
    eng::Node* node = eng::Node::create();
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return node;
}

}  // namespace

// The clip is made on first use and then reused. The result is null for other layers, and while
// there is no board being drawn and no clip made before, so callers must check it.
eng::ClippingNode* ItemView::getClipper(TileZOrder layer) {
    if (layer != TileLayer::FallIn && layer != TileLayer::Leave) return nullptr;
    // A reference to the array element, so the assignment below also stores the new clip. FallIn
    // has index 0, which takeClippingNodeToSprite relies on.
    eng::ClippingNode*& clip = _clippers[static_cast<size_t>(layer - TileLayer::FallIn)];
    if (clip || !_board || !_board->isDrawing()) return clip;
    eng::LayerColor* stencil =
        eng::LayerColor::create(eng::Color4B(255, 255, 255, PORTAL_STENCIL_OPACITY), _size.width, _size.height);
    clip = eng::ClippingNode::create(stencil);
    // Anchored at its middle and placed on the cell's centre, the clip covers the cell, and its
    // contents count from the cell's lower left corner.
    clip->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    clip->setContentSize(_size);
    clip->setPosition(_position);
    _board->addChild(clip, layer);
    return clip;
}

void ItemView::removeClippers() {
    for (eng::ClippingNode*& clip : _clippers) {
        if (clip && clip->getParent()) clip->removeFromParentAndCleanup(true);
        // Clearing the entry makes getClipper build a fresh clip next time instead of returning
        // the removed one.
        clip = nullptr;
    }
}

// Gathers the leaving layers under one holder at the clip's centre, so that they can be moved as
// one. The holder is left in the Leave slot; no motion is started here.
void ItemView::takeSpriteToClippingEnterNode() {
    eng::ClippingNode* clip = getClipper(TileLayer::Leave);
    if (!clip) return;
    eng::Node* holder = eng::Node::create();
    holder->setPosition(_size.width * 0.5f, _size.height * 0.5f);
    for (TileZOrder layer : LEAVING_LAYERS) {
        eng::Node* node = takeItemSprite(layer);
        if (!node) continue;
        // Positions now count from the holder, so the old board position has to be cleared.
        node->setPosition(0.0f, 0.0f);
        reparent(node, holder, layer);
    }
    // An item still leaving from an earlier pass goes with its clip's contents.
    removeItemSprite(TileLayer::Leave, true);
    setSlot(TileLayer::Leave, holder);
    clip->addChild(holder, TileLayer::Leave);
    playExitPortalEffect();
}

void ItemView::fallingDataIntoClipping(GameItemData* cell) {
    eng::ClippingNode* clip = getClipper(TileLayer::FallIn);
    if (!clip || !cell) return;
    eng::Node* node = createFallingSprite(cell);
    // One and a half heights is a full cell above the centre: with a height of 70 the node waits
    // at 105 and the centre is 35. It starts outside the clip and comes into sight as it moves
    // down.
    node->setPosition(_size.width * 0.5f, _size.height * 0.5f * 3.0f);
    removeItemSprite(TileLayer::FallIn, true);
    setSlot(TileLayer::FallIn, node);
    clip->addChild(node, TileLayer::FallIn);
    playExitPortalEffect();
}

// The holder is returned even if nothing could be drawn. Each child's local z-order is its layer
// number, and takeClippingNodeToSprite reads it back to find the slot, so it must not carry an
// offset here.
eng::Node* ItemView::createFallingSprite(GameItemData* cell) {
    eng::Node* holder = eng::Node::create();
    // An animal is built with place false, because the cell's Main slot must keep what it shows
    // until the arriving piece is taken over.
    TileSprite* item = cell->kind == Tile::Animal
                           ? buildNewAnimalItem(cell->property.color, cell->specialType, false)
                           : TileSprite::create(cell, TileLayer::Main, false);
    if (item) item->setLocalZOrder(TileLayer::Main);
    eng::Node* drawn = item;
    for (TileConst kind : {Tile::Chest, Tile::Chest2}) {
        const GameItemProperty* entry = cell->kind == kind ? &cell->property : cell->layer(kind);
        if (!entry) continue;
        TileSprite* chest = TileSprite::create(entry->tile);
        if (!chest) break;
        // Without a skeleton the chest cannot carry the piece: both fall side by side.
        if (item && chest->addSlotChild(item)) {
            item->setPosition(0.0f, 0.0f);
        } else if (item) {
            item->setPosition(0.0f, 0.0f);
            holder->addChild(item, TileLayer::Main);
        }
        chest->setLocalZOrder(TileLayer::Chest);
        // With a chest, the chest is what gets added below; the piece already hangs in its slot or
        // directly in the holder.
        drawn = chest;
        break;
    }
    if (drawn) {
        drawn->setPosition(0.0f, 0.0f);
        holder->addChild(drawn, drawn->getLocalZOrder());
    }
    const GameItemProperty* furball = cell->kind == Tile::Furball ? &cell->property : cell->layer(Tile::Furball);
    if (furball) {
        if (TileSprite* ball = TileSprite::create(furball->tile)) holder->addChild(ball, TileLayer::Furball);
    }
    return holder;
}

// Ends a fall: the holder's children move from the clip to the clip's own parent, take the cell's
// position however far they have fallen, and fill the slots of their layers.
void ItemView::takeClippingNodeToSprite() {
    eng::Node* holder = _layers[TileLayer::FallIn];
    if (!holder) return;
    eng::ClippingNode* clip = _clippers[0];
    eng::Node* parent = clip ? clip->getParent() : nullptr;
    // A copy of the list, since reparent takes children out of the holder while the loop runs.
    const std::vector<eng::Node*> children = holder->getChildren();
    for (eng::Node* child : children) {
        int layer = child->getLocalZOrder();
        child->setPosition(_position);
        if (parent) reparent(child, parent, layer);
        // What the layer still shows is gone from the model: the arriving item takes its place.
        if (isLayer(layer) && _layers[layer] != child) removeItemSprite(layer, true);
        if (isLayer(layer)) setSlot(layer, child);
        // The offset is added after the layer has been read and the slot filled. A child of layer
        // 18 with offset 2 ends at depth 20 but belongs to slot 18.
        if (auto* sprite = dynamic_cast<TileSprite*>(child))
            sprite->setLocalZOrder(layer + sprite->getLocalZOrderOffset());
    }
    // The slot is emptied before the clip's children, the old holder among them, are removed, so
    // it isn't left pointing at a discarded node.
    setSlot(TileLayer::FallIn, nullptr);
    if (clip) clip->removeAllChildrenWithCleanup(true);
}

void ItemView::cleanClipper(TileZOrder layer) {
    removeItemSprite(layer, true);
    // Other layers have no clip, and their difference would be a wrong index into the array. The
    // clip itself stays in place for reuse; just its contents go.
    if (layer != TileLayer::FallIn && layer != TileLayer::Leave) return;
    if (eng::ClippingNode* clip = _clippers[static_cast<size_t>(layer - TileLayer::FallIn)])
        clip->removeAllChildrenWithCleanup(true);
}

void ItemView::playExitPortalEffect() {
    if (TileSprite* portal = getTileSprite(GamePlayConfig::getPassExitItemType())) portal->active();
}

void ItemView::playEnterPortalEffect() {
    if (TileSprite* portal = getTileSprite(GamePlayConfig::getPassEnterItemType())) portal->active();
}

// ---- conveyor ----

eng::Node* ItemView::getTransItemCopy() {
    // The cell's own nodes are moved into the holder, not duplicated, so the slots they came from
    // are empty afterwards.
    eng::Node* holder = centredNode();
    for (TileZOrder layer : TRANSFER_LAYERS) {
        eng::Node* node = takeItemSprite(layer);
        if (!node) continue;
        // Since reparent keeps actions alive, a bounce or hint would otherwise go on shifting the
        // node inside the holder.
        node->stopAllActions();
        node->setPosition(0.0f, 0.0f);
        reparent(node, holder, layer);
    }
    return holder;
}

// Slides the items by the given vector over the board, unclipped, then calls back. The holder
// stays in the Transfer slot after the move.
void ItemView::transToNext(const eng::Vec2& by, const std::function<void()>& callback) {
    if (!_board) return;
    eng::Node* holder = getTransItemCopy();
    removeItemSprite(TileLayer::Transfer, true);
    setSlot(TileLayer::Transfer, holder);
    _board->addChild(holder, TileLayer::Transfer);
    holder->setPosition(_position);
    // The lambda captures a copy, as the caller's reference may be gone when the move ends a
    // second later. An empty callback is allowed.
    std::function<void()> done = callback;
    holder->runAction(eng::Sequence::create({eng::MoveBy::create(TRANSFER_TIME, by), eng::CallFunc::create([done] {
                                                 if (done) done();
                                             })}));
}

// Like transToNext, but inside the cell's clip, so the items vanish at its edge. There is no
// callback.
void ItemView::transToOut(const eng::Vec2& by) {
    if (!_board) return;
    eng::Node* holder = getTransItemCopy();
    removeItemSprite(TileLayer::Transfer, true);
    setSlot(TileLayer::Transfer, holder);
    addSpriteToTransClippingNode(holder);
    holder->runAction(eng::MoveBy::create(TRANSFER_TIME, by));
}

// Shows the other end of a clipped move with clones of what the sender holds in its Transfer slot.
// The sender's transfer must therefore have been started first; otherwise an empty holder slides
// in, and the callback still comes.
void ItemView::transToIn(ItemView* from, const eng::Vec2& by, const std::function<void()>& callback) {
    if (!_board) return;
    eng::Node* holder = centredNode();
    if (eng::Node* sent = from ? from->getItemSprite(TileLayer::Transfer) : nullptr) {
        for (eng::Node* child : sent->getChildren()) {
            auto* sprite = dynamic_cast<TileSprite*>(child);
            TileSprite* copy = sprite ? sprite->clone() : nullptr;
            if (copy) holder->addChild(copy, child->getLocalZOrder());
        }
    }
    addSpriteToTransClippingNode(holder);
    // Starting one move back makes the slide end at the centre: with a width of 70 and a move of
    // 70 to the right, x goes from -35 to 35. This must follow the clipping call, which sets the
    // position to the centre.
    holder->setPosition(holder->getPosition() - by);
    std::function<void()> done = callback;
    holder->runAction(eng::Sequence::create({eng::MoveBy::create(TRANSFER_TIME, by), eng::CallFunc::create([done] {
                                                 if (done) done();
                                             })}));
}

void ItemView::addSpriteToTransClippingNode(eng::Node* node) {
    buildTransmissonClippingNode();
    eng::Node* clip = _layers[TileLayer::TransferClip];
    node->setPosition(_size.width * 0.5f, _size.height * 0.5f);
    if (clip) clip->addChild(node);
}

// Built once per cell and kept in the TransferClip slot, which the guard checks, so the outgoing
// and incoming moves share it.
void ItemView::buildTransmissonClippingNode() {
    if (_layers[TileLayer::TransferClip] || !_board) return;
    eng::LayerColor* stencil = eng::LayerColor::create(eng::Color4B(255, 255, 255, 0), _size.width, _size.height);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setContentSize(_size);
    // No anchor is set here, unlike in getClipper, so half the size is taken off to bring the
    // clip's corner to the cell's corner.
    clip->setPosition(_position - eng::Vec2(_size.width * 0.5f, _size.height * 0.5f));
    _board->addChild(clip, TileLayer::TransferClip);
    setSlot(TileLayer::TransferClip, clip);
}
