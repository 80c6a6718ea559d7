#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/CellNotice.h"
#include "board/Fence.h"
#include "board/GameItemProperty.h"
#include "board/GameItemStatusType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"

class GameTile;

// One cell of the board: at most one main item plus any number of layers
// (covers, floors, producers, portals, markers), keyed by their base kind.
class GameItemData {
public:
    // One link of a route laid over the cell.
    struct ItemRoute {
        int type = 0;
        int step = 0;  // cells walked per move, for the routes that move items
        IntCoord next = IntCoord::NPOS;
        IntCoord previous = IntCoord::NPOS;

        bool operator==(const ItemRoute& o) const {
            return type == o.type && step == o.step && next == o.next && previous == o.previous;
        }
    };

    // Cells by their place on the board (page, row, column), not by address, so
    // that a walk over a set of cells goes the same way in every process.
    struct BoardOrder {
        bool operator()(const GameItemData* a, const GameItemData* b) const;
    };
    using CellSet = std::set<GameItemData*, BoardOrder>;

    // {type, value}: type 1 an animal (value: colour and special bits), 2 a kind, 0 nothing.
    using Flag = std::pair<int, int>;

    // Layers that move or are exchanged with the item between cells, in order.
    static const std::vector<TileConst> TRANSFER_ABLE_PROPERTIES;

    GameItemData() = default;
    GameItemData(const GameItemData& other) = default;
    GameItemData& operator=(const GameItemData& other) = default;

    static GameItemData* create();
    GameItemData* copy() const;

    // Builds the cell from its level tile set. The battery charge and the gun
    // rotation are the level logic's; the rotation is asked only for a gun.
    void initByConfig(const IntCoord& at, const GameTile& tile, int batteryCharge = 0,
                      const std::function<int()>& gunRotation = nullptr);
    void initByAnimalDef(int def);
    // The far corner of a tarot card of grade 60 to 64 laid at `at`, as the
    // level build links it; empty for any other grade.
    static std::vector<IntCoord> tarotCorner(const IntCoord& at, TileConst grade);

    // Main item and layers.
    GameItemProperty& set(const TileConst& k);
    GameItemProperty& set(const TileConst& k, const GameItemProperty& p);
    GameItemProperty& insert(const TileConst& k);
    // Most cells carry no layer: the main kind answers without a look-up.
    bool has(const TileConst& k) const { return kind == k || (!layers.empty() && layers.count(k) != 0); }
    bool has(const TileConst& k, const TileConst& grade) const;
    bool hasAny(std::initializer_list<TileConst> kinds) const {
        for (TileConst k : kinds)
            if (has(k)) return true;
        return false;
    }
    bool eraseAny(std::initializer_list<TileConst> kinds);
    bool hasChest() const { return has(Tile::Chest) || has(Tile::Chest2); }
    bool hasFurball() const;
    int level(const TileConst& k) const;
    int levelSum(std::initializer_list<TileConst> kinds) const;
    bool isMaxGrade(const TileConst& k) const;
    int destroy(const TileConst& k, int n);
    int destroy(int n);
    bool swap(GameItemData* other, const TileConst& k);
    void set(GameItemData* other, const TileConst& k);

    // Kind classification of the main item.
    int getAnimalType() const;
    bool isColorful() const;
    bool isSpecialAnimal() const;
    bool isNormalAnimal() const;
    void changeItemType(AnimalTypeConfig color, AnimalTypeConfig special);

    // The animal part travels with a falling or moving item.
    void getAnimalLikeDataFrom(GameItemData* other);
    void cleanAnimalLikeData();
    void setTransferAbleProperty(GameItemData* other);
    void swapTransferAbleProperty(GameItemData* other);

    // Capability tests: read only the cell.
    bool canBeSwap() const;
    bool isAvailable() const;
    bool isMatchable() const;
    bool canBeCoverByMatch() const;
    bool canBeEliminateByMatch() const;
    bool canBeEliminateBySpecial() const;
    bool canEffectLightUp() const;
    bool canBeEliminateByBirdAnimal() const;
    bool canBeCoverByBirdAnimal() const;
    bool isItemCanBeCoverByBirdBrid() const;
    bool isItemCanBeEliminateByBridBird() const;
    bool isBlockerCanBeCoverByBirdBrid() const;
    bool canBeEffectByHammer() const;
    bool specialCoverEnable() const;
    bool isFurballMoveable() const;
    bool isProductGoldFloorEnable() const;
    bool isNonerasbleBlock() const;
    bool canBeComboNum() const;
    bool canBeComboNumCrystal() const;
    bool hasPortalEnter() const;
    bool hasPortalExit() const;

    void addItemStatus(GameItemStatusType requested);
    // Links the cell to the changes of its board; null: none.
    void attachChanges(BoardChanges* changes, int index) { _notice.attach(changes, index); }
    // Puts the cell on its board's changes, in the sets of the given passes.
    void noteChange(unsigned passes = BoardChanges::ALL) const { _notice.note(passes); }
    bool linkedTo(const BoardChanges* changes, int index) const { return _notice.linkedTo(changes, index); }
    bool checkBlock();
    bool flip();
    IntCoord getPortalEnter() const;
    IntCoord getPortalExit() const;
    Flag getItemFlag() const;
    Flag getFlag() const;

    // The layer keyed k, or null.
    GameItemProperty* layer(const TileConst& k) {
        if (layers.empty()) return nullptr;
        auto it = layers.find(k);
        return it == layers.end() ? nullptr : &it->second;
    }
    const GameItemProperty* layer(const TileConst& k) const {
        return const_cast<GameItemData*>(this)->layer(k);
    }

    TileConst kind = 0;
    // What the passes of every frame read of each cell, kept together at the front.
    GameItemStatusType status = 0;
    int matchSign = 0;
    int specialType = 0;
    bool exists = false;
    bool vacant = false;
    bool blocked = false;
    bool landed = false;
    bool settled = true;
    bool incoming = false;
    bool producer = false;
    bool suggestable = true;
    IntCoord moveFrom = IntCoord::NPOS;
    GameItemProperty property;
    std::map<TileConst, GameItemProperty> layers;
    IntCoord coord = IntCoord::NPOS;
    int width = 70;
    int height = 70;
    IntCoord moveTo = IntCoord::NPOS;
    IntCoord spreadFrom = IntCoord::NPOS;
    float fallSpeed = 0.0f;
    eng::Vec2 offset;
    eng::Vec2 fallDistance;
    eng::Vec2 passOffset;
    bool bombed = false;
    int spreadCount = 0;
    int aimed = 0;
    bool effected = false;
    std::vector<IntCoord> bombCoords;
    int fallSource = 0;
    int64_t sideEffects[4] = {0, 0, 0, 0};
    int64_t landedAt = 0;
    bool furballHit = false;
    Fence fence;
    bool newlyMixed = false;
    std::set<TileConst> effectedKinds;
    std::map<int, ItemRoute> routes;

private:
    // Last, apart from what the passes read; a copy of the cell is not linked.
    CellNotice _notice;

    bool isFlipClosed() const;
    bool mainIsAnyOf(std::initializer_list<TileConst> kinds) const;
    bool hasLayerAny(std::initializer_list<TileConst> kinds) const;
    void initProducers(const GameTile& tile);
    bool initMainItem(const GameTile& tile, int batteryCharge, const std::function<int()>& gunRotation);
    void initCovers(const GameTile& tile);
    void initFloorsAndMarks(const GameTile& tile);
    void initSides(const GameTile& tile);
    void insertGrade(const TileConst& key, const TileConst& grade);
    int destroyMain(int n);
};
