#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/TileConst.h"
#include "board/IntCoord.h"
#include "board/TileZOrder.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

class GameBoardLogic;
class GameBoardView;
class GameItemData;
class TileSprite;
namespace eng {
class Action;
class ClippingNode;
class Node;
}

// The drawing state of one cell: the node of each drawing layer, the cell's
// centre on the board and the per-layer offsets of moving items. The nodes
// belong to the board's content; a cell view only points to them. While the
// board view does not draw no layer is built, so every look-up answers none.
class ItemView {
public:
    // Owned by the board view's cell array.
    static ItemView* create(GameBoardView* board, GameItemData* cell);
    void init(GameBoardView* board, GameItemData* cell);

    ItemView() = default;
    ItemView(const ItemView&) = delete;
    ItemView& operator=(const ItemView&) = delete;

    // Builds the layers of the cell from its record and puts them on the board; nothing
    // while the board view does not draw.
    void initView(GameItemData* cell);
    // A sprite of the kind stored in the layer at the cell centre, not yet on the board.
    TileSprite* buildTileItem(TileConst kind, TileZOrder layer, const std::vector<int>& params = {});
    TileSprite* buildTileItem(TileConst kind, AnimalTypeConfig color, TileZOrder layer,
                              const std::vector<int>& params = {});
    // A free piece of a colour and special at the cell centre; null for a plain piece of no colour.
    TileSprite* buildNewAnimalItem(AnimalTypeConfig color, int special, bool place);
    void refreshWithLogic(GameBoardLogic* logic);
    void show();
    // Fades the drawn layers out and empties them.
    void hide();
    // Every drawn layer transparent at once, for the opening to fade in.
    void hideItem();
    void showOpening(float delay);
    void showClosing(float delay);

    // --- layer slots ---

    // The old node of the layer leaves its parent; the new one is placed at the
    // cell centre plus the offset but not added to any parent.
    void setItemSprite(eng::Node* node, TileZOrder layer, const eng::Vec2& offset);
    eng::Node* getItemSprite(TileZOrder layer) const;
    // The layer's node when it is a board sprite.
    TileSprite* getTileSprite(TileZOrder layer) const;
    // Removes the old node (with the flag) and stores the new one as it is; answers the old one.
    eng::Node* replaceItemSprite(TileZOrder layer, eng::Node* node, bool cleanup);
    // False when the layer is empty.
    bool removeItemSprite(TileZOrder layer, bool cleanup);
    // Empties the slot and hands its node over untouched.
    eng::Node* takeItemSprite(TileZOrder layer);
    // Records a node in the slot without touching it or the node it replaces.
    void storeItemSprite(TileZOrder layer, eng::Node* node) {
        if (isLayer(layer)) setSlot(layer, node);
    }
    // The two cells exchange what they hold in the layer; no node moves.
    void swapItemSprite(TileZOrder layer, ItemView* other);

    // --- portal clipping: an item slides out through one cell's edge and into another's ---

    // The clip of layer 20 (falling in) or 21 (leaving), made on first use; null while the
    // board does not draw, and for any other layer.
    eng::ClippingNode* getClipper(TileZOrder layer);
    // The cell's item goes into the leaving clip, where the leave offset moves it out of sight.
    void takeSpriteToClippingEnterNode();
    // The cell's new item starts one cell above the cell inside the falling-in clip.
    void fallingDataIntoClipping(GameItemData* cell);
    // A node drawing the cell's item (with its chest and furball); not on the board.
    eng::Node* createFallingSprite(GameItemData* cell);
    // The falling-in item goes back into its layers on the board.
    void takeClippingNodeToSprite();
    void cleanClipper(TileZOrder layer);
    // An item is on its way into the cell inside the falling-in clip.
    bool isFallingIn() const { return _layers[TileLayer::FallIn] != nullptr; }
    void playExitPortalEffect();
    void playEnterPortalEffect();
    // Takes the clips off the board, for a rebuild of the cell views.
    void removeClippers();

    // --- conveyor transfers (the contents ride in layer 19, the clip is layer 27) ---

    // The cell's own sprites of the transfer layers, taken out into one new node.
    eng::Node* getTransItemCopy();
    void transToNext(const eng::Vec2& by, const std::function<void()>& callback);
    void transToOut(const eng::Vec2& by);
    // Copies of what the other cell sends out slide into this cell.
    void transToIn(ItemView* from, const eng::Vec2& by, const std::function<void()>& callback);
    void addSpriteToTransClippingNode(eng::Node* node);
    void buildTransmissonClippingNode();

    void setLayerOffset(TileZOrder layer, const eng::Vec2& offset) {
        if (isLayer(layer)) _offsets[static_cast<size_t>(layer)] = offset;
    }
    eng::Vec2 getLayerOffset(TileZOrder layer) const;
    // Places the nodes of the layers that follow the cell's drawing offsets.
    void upDatePosBoardDataPos(GameItemData* cell);

    // --- cell effects ---

    // The grow-in of the pieces at the start of a level takes this long.
    static float startScaleTime;

    // The hint wiggles the piece toward its move (with the arrow on the last of the pair).
    void showAdviseEffect(GameBoardView* board, const IntCoord& direction, bool arrow);
    void stopAdviseEffect();
    // The bounce of a landed piece; answered with or without a node to run it on.
    static eng::Action* createElasticEffect(eng::Node* node);
    void playElasticEffect();
    // A matched piece goes: animals and crystals play their end (or go at once), a colour bomb
    // breaks; any other kind keeps its slot.
    void playAnimalDestroyEffect(GameBoardView* board, int unused, bool immediately);
    void playAnimalScaleEffect();
    // Scales the touched piece; lifted above its neighbours while larger than normal.
    void playAnimalTouchEffect(float scale, bool immediately);
    // A floating "+score" in the kind's and colour's outline over the cell, its number shown
    // after the delay; it leaves when it has floated.
    void playGetScoreAction(GameBoardView* board, int score, float delay, TileConst kind, AnimalTypeConfig color);

    const IntCoord& getCoord() const { return _coord; }
    const eng::Vec2& getPosition() const { return _position; }
    const eng::Size& getSize() const { return _size; }

    // The move hint while shown: its direction and whether it carries the arrow.
    bool adviseShown = false;
    IntCoord adviseDirection = IntCoord::NPOS;
    bool adviseLast = false;

private:
    void buildCovers(GameItemData* cell);
    // The cover carries the layer's node in its skeleton slot; false when it cannot.
    bool carryInSlot(TileZOrder cover, TileZOrder layer);
    void buildFloors(GameItemData* cell);
    void placeOnBoard();

    static bool isLayer(TileZOrder layer) { return layer >= 0 && layer < TileLayer::Count; }
    // The one writer of the slots: the node and, when it is one, the board sprite it is.
    void setSlot(TileZOrder layer, eng::Node* node);

    GameBoardView* _board = nullptr;
    IntCoord _coord = IntCoord::NPOS;
    eng::Vec2 _position;
    eng::Size _size{70.0f, 70.0f};
    std::array<eng::Node*, TileLayer::Count> _layers{};
    // Each slot's node as a board sprite, cast once when the slot is set; null for other nodes.
    std::array<TileSprite*, TileLayer::Count> _tiles{};
    std::array<eng::Vec2, TileLayer::Count> _offsets{};
    // The portal clips of layers 20 and 21; held by the board's content.
    std::array<eng::ClippingNode*, 2> _clippers{};
};
