#include "board/GameItemData.h"

#include <algorithm>

#include "board/GameItemStatus.h"
#include "board/GamePlayConfig.h"
#include "board/GameTile.h"
#include "engine/ui/MessageBox.h"
#include "os/Random.h"

const std::vector<TileConst> GameItemData::TRANSFER_ABLE_PROPERTIES = {7,   107, 301, 90, 160, 111,
                                                                       103, 281, 331, 31, 335, 336};

namespace {

// What a main item gets beyond its kind and grade when built from a level cell.
enum class MainExtra { None, Ingredient, MaxCounter, Battery, Gun };

struct MainRule {
    TileConst first;
    TileConst last;
    TileConst kind;
    bool blocks;
    MainExtra extra;
};

// The first rule whose kind range is present decides the main item.
const MainRule MAIN_RULES[] = {
    {1, 1, 1, false, MainExtra::None},          {34, 34, 34, false, MainExtra::None},
    {65, 69, 65, false, MainExtra::None},       {8, 8, 8, false, MainExtra::Ingredient},
    {36, 36, 36, true, MainExtra::None},        {45, 47, 45, true, MainExtra::None},
    {51, 51, 51, true, MainExtra::None},        {33, 33, 33, false, MainExtra::MaxCounter},
    {291, 291, 291, false, MainExtra::None},    {23, 23, 23, false, MainExtra::None},
    {24, 24, 24, false, MainExtra::None},       {84, 84, 84, false, MainExtra::None},
    {85, 85, 85, true, MainExtra::Battery},     {18, 22, 18, true, MainExtra::None},
    {13, 15, 13, false, MainExtra::None},       {41, 43, 41, false, MainExtra::None},
    {220, 220, 220, false, MainExtra::None},    {221, 221, 221, false, MainExtra::None},
    {81, 83, 81, false, MainExtra::MaxCounter}, {320, 325, 320, true, MainExtra::Gun},
    {250, 253, 250, true, MainExtra::None},     {161, 161, 161, false, MainExtra::None},
    {211, 215, 211, true, MainExtra::None},     {286, 289, 286, true, MainExtra::None},
};

// A layer built from a level cell: the first present kind of the range is
// stored under `key` (0: under the kind found) with that grade.
struct LayerRule {
    TileConst first;
    TileConst last;
    TileConst key;
    int counter;
    bool blocks;
    bool fillsCell;  // the cell is not vacant
};

const LayerRule LAYER_RULES[] = {
    {31, 32, 31, -1, false, true},     {7, 7, 7, -1, true, true},         {107, 107, 107, 1, true, true},
    {335, 335, 335, 1, true, true},    {301, 301, 301, -1, false, false}, {90, 94, 90, -1, false, false},
    {160, 160, 160, -1, false, false}, {108, 108, 108, -1, false, false}, {336, 336, 336, -1, false, false},
    {9, 9, 9, -1, false, false},       {111, 116, 111, -1, false, false}, {103, 103, 103, -1, false, false},
    {150, 151, 150, 0, false, false},  {130, 141, 130, -1, false, false}, {230, 241, 230, -1, false, false},
    {121, 126, 121, -1, false, false}, {86, 87, 0, -1, false, false},     {52, 52, 52, -1, false, false},
    {53, 53, 53, -1, false, false},    {11, 11, 11, -1, false, false},    {12, 12, 12, -1, false, false},
    {58, 58, 58, -1, false, false},    {59, 59, 59, -1, false, false},    {16, 16, 16, -1, false, false},
};

const TileConst PRODUCER_KINDS[] = {38, 39, 40, 104, 105, 106, 311, 312, 313, 314, 315, 316, 317, 318, 319};

// Far corner of a tarot card by its grade 60..64: {rows, columns} from the cell.
const int TAROT_CORNERS[5][2] = {{1, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 2}};

// Lowest set bit of def in first..last, 0 when none.
int lowestBit(int def, int first, int last) {
    for (int bit = first; bit <= last; ++bit) {
        if (def & (1 << bit)) return bit;
    }
    return 0;
}

int bitValue(int n) {
    return (n > 0 && n < 31) ? (1 << n) : 0;
}

}  // namespace

bool GameItemData::BoardOrder::operator()(const GameItemData* a, const GameItemData* b) const {
    if (a == nullptr || b == nullptr) return b != nullptr;
    if (a->coord != b->coord) return a->coord < b->coord;
    // Two records of one place (a detached copy and its cell) stay apart.
    return std::less<const GameItemData*>()(a, b);
}

GameItemData* GameItemData::create() {
    return new GameItemData();
}

GameItemData* GameItemData::copy() const {
    GameItemData* result = create();
    *result = *this;
    return result;
}

// ---- building from the level file ----

void GameItemData::initByConfig(const IntCoord& at, const GameTile& tile, int batteryCharge,
                                const std::function<int()>& gunRotation) {
    *this = GameItemData();
    coord = at;
    exists = !tile.hasAny(Tile::NoCell);
    if (!exists) return;
    initProducers(tile);
    if (tile.hasAny(Tile::EmptyMarker)) vacant = true;
    if (initMainItem(tile, batteryCharge, gunRotation)) vacant = false;
    initCovers(tile);
    initFloorsAndMarks(tile);
    initSides(tile);
}

void GameItemData::initProducers(const GameTile& tile) {
    for (TileConst k : PRODUCER_KINDS) {
        if (!tile.hasAny(k)) continue;
        insert(k);
        producer = true;
    }
    if (!producer && tile.hasAny(Tile::MixedProducer)) {
        insert(Tile::MixedProducer);
        producer = true;
    }
}

bool GameItemData::initMainItem(const GameTile& tile, int batteryCharge,
                                const std::function<int()>& gunRotation) {
    for (const MainRule& rule : MAIN_RULES) {
        TileConst found = tile.getAny(rule.first, rule.last);
        if (found == 0) continue;
        set(rule.kind).tile = found;
        if (rule.blocks) blocked = true;
        switch (rule.extra) {
            case MainExtra::Ingredient:
                property.values = {sys::rand() % 2};
                break;
            case MainExtra::MaxCounter:
                property.counter = GamePlayConfig::getTileMaxGrade(rule.kind);
                break;
            case MainExtra::Battery:
                property.values = {batteryCharge};
                break;
            case MainExtra::Gun:
                property.counter = GamePlayConfig::getTileMaxGrade(rule.kind);
                property.values = {gunRotation ? gunRotation() : 0};
                break;
            case MainExtra::None:
                break;
        }
        return true;
    }
    return false;
}

void GameItemData::initCovers(const GameTile& tile) {
    TileConst chest = tile.getAny(281, 284);
    TileConst chestKey = 281;
    if (chest == 0) {
        chest = tile.getAny(331, 334);
        chestKey = 331;
    }
    if (chest != 0) {
        insertGrade(chestKey, chest);
        blocked = true;
        vacant = false;
    }
    for (const LayerRule& rule : LAYER_RULES) {
        TileConst found = tile.getAny(rule.first, rule.last);
        if (found == 0) continue;
        insertGrade(rule.key == 0 ? found : rule.key, found);
        GameItemProperty& p = layers[rule.key == 0 ? found : rule.key];
        p.counter = rule.counter;
        if (rule.blocks) blocked = true;
        if (rule.fillsCell) vacant = false;
    }
}

void GameItemData::initFloorsAndMarks(const GameTile& tile) {
    TileConst point = tile.getAny(222, 223);
    if (point != 0) {
        insertGrade(222, point);
        insertGrade(224, point + 2);
    }
    TileConst tarot = tile.getAny(60, 64);
    if (tarot != 0) {
        insertGrade(60, tarot);
        layers[60].coords = tarotCorner(coord, tarot);
    }
}

std::vector<IntCoord> GameItemData::tarotCorner(const IntCoord& at, TileConst grade) {
    if (grade < 60 || grade > 64) return {};
    const int* corner = TAROT_CORNERS[grade - 60];
    return {IntCoord{at.row + corner[0], at.column + corner[1], at.page}};
}

void GameItemData::initSides(const GameTile& tile) {
    for (TileSide s = 0; s < TileSideCount; ++s) {
        fence.setSide(s, tile.hasAny(Fence::wallOf(s)) ? Fence::wallOf(s) : 0);
        TileConst found = tile.getAny(Fence::fenceOf(s, 1), Fence::fenceOf(s, Fence::FENCE_STRENGTHS));
        if (found == 0) continue;
        if (fence.getSide(s) == Fence::wallOf(s)) {
            eng::MessageBox::show("two kind of fence exist at same time", "Error");
        }
        fence.setSide(s, found);
        fence.setBreakable(s, true);
    }
}

void GameItemData::insertGrade(const TileConst& key, const TileConst& grade) {
    insert(key).tile = grade;
}

void GameItemData::initByAnimalDef(int def) {
    int color = lowestBit(def, 1, 6);
    if (mainIsAnyOf({23, 24, 34, 65, 81, 85})) {
        property.color = color;
        return;
    }
    if (kind != Tile::Animal) return;
    if (specialType != SpecialType::Bird) property.color = color;
    int special = lowestBit(def, 7, 11);
    if (special == SpecialType::Butterfly) {
        kind = Tile::Butterfly;
        property = GameItemProperty(Tile::Butterfly);
        specialType = SpecialType::None;
        return;
    }
    specialType = special;
}

// ---- main item and layers ----

GameItemProperty& GameItemData::set(const TileConst& k) {
    return set(k, GameItemProperty(k));
}

GameItemProperty& GameItemData::set(const TileConst& k, const GameItemProperty& p) {
    kind = k;
    property = p;
    return property;
}

GameItemProperty& GameItemData::insert(const TileConst& k) {
    auto it = layers.find(k);
    if (it == layers.end()) it = layers.emplace(k, GameItemProperty(k)).first;
    return it->second;
}

bool GameItemData::has(const TileConst& k, const TileConst& grade) const {
    if (kind == k) return property.tile == grade;
    const GameItemProperty* p = layer(k);
    return p != nullptr && p->tile == grade;
}

bool GameItemData::eraseAny(std::initializer_list<TileConst> kinds) {
    for (TileConst k : kinds) {
        if (layers.erase(k) != 0) return true;
    }
    return false;
}

bool GameItemData::hasFurball() const {
    return has(Tile::Furball);
}

int GameItemData::level(const TileConst& k) const {
    if (k != 0 && k != kind) {
        const GameItemProperty* p = layer(k);
        return (p != nullptr && p->tile >= k) ? p->tile - k + 1 : 0;
    }
    if (hasAny({13, 41, 250, 18, 161, 45, 211, 286, 36})) {
        return property.tile >= kind ? property.tile - kind + 1 : 0;
    }
    if (hasAny({81, 320, 33})) return std::max(property.counter, 0);
    if (has(Tile::Battery)) return property.values.empty() ? 0 : property.values[0];
    return 0;
}

int GameItemData::levelSum(std::initializer_list<TileConst> kinds) const {
    int sum = 0;
    for (TileConst k : kinds) sum += level(k);
    return sum;
}

bool GameItemData::isMaxGrade(const TileConst& k) const {
    if (k == 0 || k == kind) return property.counter == GamePlayConfig::getTileMaxGrade(kind);
    const GameItemProperty* p = layer(k);
    return p != nullptr && p->counter == GamePlayConfig::getTileMaxGrade(k);
}

int GameItemData::destroy(const TileConst& k, int n) {
    if (n <= 0) return 0;
    if (k == 0 || k == kind) return destroyMain(n);
    GameItemProperty* p = layer(k);
    if (p == nullptr || p->tile < k) return 0;
    int steps = std::min(n, p->tile - k + 1);
    p->tile -= steps;
    return steps;
}

int GameItemData::destroy(int n) {
    return destroy(kind, n);
}

int GameItemData::destroyMain(int n) {
    // An empty cell has no grade to lose.
    if (kind == 0) return 0;
    int* grade = &property.tile;
    int floor = kind;
    if (mainIsAnyOf({33, 81, 320})) {
        grade = &property.counter;
        floor = 1;
    } else if (kind == Tile::Battery) {
        if (property.values.empty()) return 0;
        grade = &property.values[0];
        floor = 1;
    }
    int steps = 0;
    while (steps < n && *grade >= floor) {
        --*grade;
        ++steps;
    }
    return steps;
}

bool GameItemData::swap(GameItemData* other, const TileConst& k) {
    if (k == 0 || other == this) return true;
    if (k == kind || k == other->kind) {
        std::swap(kind, other->kind);
        std::swap(property, other->property);
        return true;
    }
    GameItemProperty* mine = layer(k);
    GameItemProperty* theirs = other->layer(k);
    if (mine == nullptr && theirs == nullptr) return false;
    if (mine != nullptr && theirs != nullptr) {
        std::swap(*mine, *theirs);
    } else if (mine != nullptr) {
        other->layers[k] = *mine;
        layers.erase(k);
    } else {
        layers[k] = *theirs;
        other->layers.erase(k);
    }
    return true;
}

void GameItemData::set(GameItemData* other, const TileConst& k) {
    if (k == 0 || other == this) return;
    if (k == other->kind) {
        kind = other->kind;
        property = other->property;
        return;
    }
    const GameItemProperty* theirs = other->layer(k);
    if (theirs != nullptr) layers[k] = *theirs;
}

// ---- classification ----

int GameItemData::getAnimalType() const {
    if (mainIsAnyOf({24, 34, 65})) return Tile::Animal;
    if (kind != Tile::Animal) return kind;
    if (specialType >= SpecialType::Line && specialType <= SpecialType::Bird) {
        return Tile::Line + specialType - SpecialType::Line;
    }
    return Tile::Animal;
}

bool GameItemData::isColorful() const {
    if (mainIsAnyOf({23, 24, 34, 65, 81})) return true;
    return kind == Tile::Animal && specialType != SpecialType::Bird;
}

bool GameItemData::isSpecialAnimal() const {
    if (mainIsAnyOf({23, 54, 55, 56, 57})) return true;
    return kind == Tile::Animal && specialType >= SpecialType::Line && specialType <= SpecialType::Bird;
}

bool GameItemData::isNormalAnimal() const {
    return kind == Tile::Animal && specialType == SpecialType::None;
}

void GameItemData::changeItemType(AnimalTypeConfig color, AnimalTypeConfig special) {
    property.color = color;
    specialType = special;
    vacant = false;
}

// ---- the animal part ----

void GameItemData::getAnimalLikeDataFrom(GameItemData* other) {
    if (other == this || other == nullptr) return;
    vacant = other->vacant;
    status = other->status;
    fallSpeed = other->fallSpeed;
    offset = other->offset;
    bombed = other->bombed;
    suggestable = other->suggestable;
    spreadFrom = other->spreadFrom;
    effected = other->effected;
    specialType = other->specialType;
    furballHit = other->furballHit;
    effectedKinds = other->effectedKinds;
    kind = other->kind;
    property = other->property;
    if (const GameItemProperty* fur = other->layer(Tile::Furball)) layers[Tile::Furball] = *fur;
    for (TileConst k : {Tile::Chest2, Tile::CrystalBottle}) {
        const GameItemProperty* theirs = other->layer(k);
        if (theirs != nullptr) {
            layers[k] = *theirs;
        } else {
            layers.erase(k);
        }
    }
}

void GameItemData::cleanAnimalLikeData() {
    vacant = true;
    specialType = 0;
    status = ItemStatus::None;
    fallSpeed = 0.0f;
    offset = eng::Vec2();
    suggestable = false;
    furballHit = false;
    bombed = false;
    effected = false;
    spreadCount = 0;
    spreadFrom = IntCoord::NPOS;
    kind = 0;
    property = GameItemProperty();
    effectedKinds.clear();
    layers.erase(Tile::Furball);
    layers.erase(Tile::Chest2);
    layers.erase(Tile::CrystalBottle);
}

void GameItemData::setTransferAbleProperty(GameItemData* other) {
    if (other == this || other == nullptr) return;
    for (TileConst t : TRANSFER_ABLE_PROPERTIES) {
        if (!other->has(t)) {
            layers.erase(t);
            continue;
        }
        const GameItemProperty* theirs = other->layer(t);
        layers[t] = theirs != nullptr ? *theirs : GameItemProperty();
    }
}

void GameItemData::swapTransferAbleProperty(GameItemData* other) {
    if (other == this || other == nullptr) return;
    for (TileConst t : TRANSFER_ABLE_PROPERTIES) {
        bool mine = has(t);
        bool theirs = other->has(t);
        if (!mine && !theirs) continue;
        GameItemProperty a = layer(t) != nullptr ? *layer(t) : GameItemProperty();
        GameItemProperty b = other->layer(t) != nullptr ? *other->layer(t) : GameItemProperty();
        if (mine) {
            other->layers[t] = a;
        } else {
            other->layers.erase(t);
        }
        if (theirs) {
            layers[t] = b;
        } else {
            layers.erase(t);
        }
    }
}

// ---- capability tests ----

bool GameItemData::mainIsAnyOf(std::initializer_list<TileConst> kinds) const {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool GameItemData::hasLayerAny(std::initializer_list<TileConst> kinds) const {
    return std::any_of(kinds.begin(), kinds.end(), [this](TileConst k) { return layers.count(k) != 0; });
}

bool GameItemData::isFlipClosed() const {
    if (kind == Tile::FlipFloor && property.tile == Tile::FlipFloor) return true;
    const GameItemProperty* p = layer(Tile::FlipFloor);
    return p != nullptr && p->tile == Tile::FlipFloor;
}

bool GameItemData::canBeSwap() const {
    if (!exists || (blocked && kind != Tile::MagicLamp) || vacant) return false;
    if (hasAny({107, 7, 31}) || (hasChest() && has(335) && blocked)) return false;
    if (isFlipClosed() || mainIsAnyOf({220, 221, 33})) return false;
    return status == ItemStatus::None;
}

bool GameItemData::isAvailable() const {
    return !isFlipClosed();
}

bool GameItemData::isMatchable() const {
    if (!exists || !isColorful() || specialType == SpecialType::Bird) return false;
    return !hasAny({31, 107, 335, 281, 331}) && !isFlipClosed();
}

bool GameItemData::canBeCoverByMatch() const {
    if (!exists || vacant || isFlipClosed() || !isColorful()) return false;
    if (hasAny({107, 31, 335, 281, 331})) return false;
    return status == ItemStatus::None || status == ItemStatus::FallEnded;
}

bool GameItemData::canBeEliminateByMatch() const {
    return !has(Tile::Locker) && kind != Tile::MagicLamp;
}

bool GameItemData::canBeEliminateBySpecial() const {
    if (vacant || isFlipClosed() || hasAny({31, 7, 107, 335, 281, 331})) return false;
    return mainIsAnyOf({1, 13, 23, 24, 34, 41, 65, 161, 286, 291}) || hasLayerAny({13, 41, 161});
}

bool GameItemData::canEffectLightUp() const {
    if ((blocked && kind != Tile::MagicLamp) || vacant || kind == Tile::Spider) return false;
    if (hasAny({31, 107, 335, 281, 331, 7})) return false;
    return !isFlipClosed() && exists;
}

bool GameItemData::canBeEliminateByBirdAnimal() const {
    if (isFlipClosed() || hasAny({31, 7, 107, 335}) || incoming) return false;
    return mainIsAnyOf({1, 23, 24, 34, 65, 161, 291}) || layers.count(Tile::HoneyJar) != 0;
}

bool GameItemData::canBeCoverByBirdAnimal() const {
    if (vacant || isFlipClosed() || hasAny({107, 335, 281, 331})) return false;
    return mainIsAnyOf({1, 23, 24, 34, 65, 81, 84, 161, 286});
}

bool GameItemData::isItemCanBeCoverByBirdBrid() const {
    if (isFlipClosed()) return false;
    return mainIsAnyOf({1, 13, 23, 33, 34, 41, 65, 161, 286, 291}) || hasLayerAny({13, 41});
}

bool GameItemData::isItemCanBeEliminateByBridBird() const {
    if (!mainIsAnyOf({1, 23, 24, 34, 65, 291})) return false;
    return !hasLayerAny({107, 335, 281, 331, 7, 31}) && !isFlipClosed();
}

bool GameItemData::isBlockerCanBeCoverByBirdBrid() const {
    if (kind == Tile::FlipFloor) return false;
    const GameItemProperty* flipLayer = layer(Tile::FlipFloor);
    if (flipLayer != nullptr && flipLayer->tile == Tile::FlipFloor) return false;
    return mainIsAnyOf({18, 36, 45, 81});
}

bool GameItemData::canBeEffectByHammer() const {
    if (isFlipClosed()) return false;
    return hasChest() || !mainIsAnyOf({0, 8, 51, 220, 221});
}

bool GameItemData::specialCoverEnable() const {
    if (isFlipClosed()) return false;
    if (hasAny({7, 107, 335, 281, 331, 31, 13, 41, 18, 45})) return true;
    return mainIsAnyOf({23, 24, 33, 36, 65, 81, 84, 85, 161, 286, 320});
}

bool GameItemData::isFurballMoveable() const {
    const GameItemProperty* fur = layer(Tile::Furball);
    if (fur == nullptr) return false;
    return fur->tile == Tile::Furball || (fur->tile == Tile::FurballBlack && !furballHit);
}

bool GameItemData::isProductGoldFloorEnable() const {
    return exists && !hasAny({103, 150, 130, 111, 121, 230, 86, 107, 335, 51, 221, 220, 320, 250});
}

bool GameItemData::isNonerasbleBlock() const {
    return hasAny({107, 51, 85, 320, 321, 322, 323, 324, 325});
}

bool GameItemData::canBeComboNum() const {
    return kind == Tile::Animal && specialType == SpecialType::None;
}

bool GameItemData::canBeComboNumCrystal() const {
    return kind == Tile::Crystal;
}

bool GameItemData::hasPortalEnter() const {
    return has(Tile::PortalEnter) || has(Tile::HidePortalEnter);
}

bool GameItemData::hasPortalExit() const {
    return has(Tile::PortalExit) || has(Tile::HidePortalExit);
}

// ---- status and derived flags ----

void GameItemData::addItemStatus(GameItemStatusType requested) {
    status = GameItemStatus::next(status, requested);
}

bool GameItemData::checkBlock() {
    bool old = blocked;
    blocked = hasAny({107, 7, 281, 18, 250, 45, 211}) || isFlipClosed() ||
              mainIsAnyOf({36, 51, 85, 220, 221, 286, 320});
    if (blocked) exists = true;
    return old != blocked;
}

bool GameItemData::flip() {
    auto it = layers.find(Tile::FlipFloor);
    if (it == layers.end()) it = layers.emplace(Tile::FlipFloor, GameItemProperty()).first;
    GameItemProperty& floor = it->second;
    floor.counter += 1;
    if (floor.counter < 3) return false;
    floor.counter = 0;
    floor.tile = floor.tile == Tile::FlipFloor ? Tile::FlipFloorOpen : Tile::FlipFloor;
    return true;
}

namespace {

IntCoord firstCoordOf(const GameItemProperty* p) {
    return (p != nullptr && !p->coords.empty()) ? p->coords.front() : IntCoord::NPOS;
}

}  // namespace

IntCoord GameItemData::getPortalEnter() const {
    const GameItemProperty* p = layer(Tile::PortalExit);
    return firstCoordOf(p != nullptr ? p : layer(Tile::HidePortalExit));
}

IntCoord GameItemData::getPortalExit() const {
    const GameItemProperty* p = layer(Tile::PortalEnter);
    return firstCoordOf(p != nullptr ? p : layer(Tile::HidePortalEnter));
}

GameItemData::Flag GameItemData::getItemFlag() const {
    if (kind != Tile::Animal) return {2, kind};
    return {1, bitValue(property.color) + bitValue(specialType)};
}

GameItemData::Flag GameItemData::getFlag() const {
    for (TileConst k : {60, 90, 301, 160, 103}) {
        if (has(k)) return {2, k};
    }
    return {0, 0};
}
