/*
 * Turns one cell of a level file into the live record of a board place and answers what may be
 * done with it. A record has one main item (kind and property) and a map of layers keyed by tile
 * kind, and many tests have to look at both. initByConfig fills it from the rule tables in a fixed
 * order; initByAnimalDef relies on the kind being set already and adds color and special type.
 * Afterwards items travel by copying or swapping the animal part and the transferable layers, hits
 * lower grades through destroy, and checkBlock derives the blocked flag again from the contents.
 */
#include "board/GameItemData.h"

#include <algorithm>

#include "board/GameItemStatus.h"
#include "board/GamePlayConfig.h"
#include "board/GameTile.h"
#include "engine/ui/MessageBox.h"
#include "os/Random.h"

// The layers that setTransferAbleProperty and swapTransferAbleProperty carry between cells. A kind
// added here is also erased from a receiving cell when the giving cell lacks it. Furball, Chest2
// and CrystalBottle travel with the animal part as well.
const std::vector<TileConst> GameItemData::TRANSFER_ABLE_PROPERTIES = {
    Tile::Locker,      Tile::Dandelion, Tile::Moss,          Tile::Ice,
    Tile::HoneyPuddle, Tile::DyeFloor,  Tile::GoldFloor,     Tile::Chest,
    Tile::Chest2,      Tile::Furball,   Tile::CrystalBottle, Tile::CrystalBottleMark};

namespace {

// What a main item gets beyond its kind and grade when built from a level cell.
enum class MainExtra { None, Ingredient, MaxCounter, Battery, Gun };

// The range first..last is looked up in the level cell. The item is stored under `kind`, while the
// tile found becomes its grade: Snow + 2 gives kind Snow with tile Snow + 2, which level() reports
// as 3.
struct MainRule {
    TileConst first;
    TileConst last;
    TileConst kind;
    bool blocks;
    MainExtra extra;
};

// The first rule whose kind range is present decides the main item.
const MainRule MAIN_RULES[] = {
    {Tile::Animal, Tile::Animal, Tile::Animal, false, MainExtra::None},
    {Tile::Crystal, Tile::Crystal, Tile::Crystal, false, MainExtra::None},
    {Tile::AddStep, Tile::AddStep + 4, Tile::AddStep, false, MainExtra::None},
    {Tile::Ingredient, Tile::Ingredient, Tile::Ingredient, false, MainExtra::Ingredient},
    {Tile::Poison, Tile::Poison, Tile::Poison, true, MainExtra::None},
    {Tile::DigJewel, Tile::DigJewel + 2, Tile::DigJewel, true, MainExtra::None},
    {Tile::PoisonBottle, Tile::PoisonBottle, Tile::PoisonBottle, true, MainExtra::None},
    {Tile::Spider, Tile::Spider, Tile::Spider, false, MainExtra::MaxCounter},
    {Tile::Crown, Tile::Crown, Tile::Crown, false, MainExtra::None},
    {Tile::Butterfly, Tile::Butterfly, Tile::Butterfly, false, MainExtra::None},
    {Tile::ExplorePower, Tile::ExplorePower, Tile::ExplorePower, false, MainExtra::None},
    {Tile::Chameleon, Tile::Chameleon, Tile::Chameleon, false, MainExtra::None},
    {Tile::Battery, Tile::Battery, Tile::Battery, true, MainExtra::Battery},
    {Tile::Snow, Tile::Snow + 4, Tile::Snow, true, MainExtra::None},
    {Tile::Coin, Tile::Coin + 2, Tile::Coin, false, MainExtra::None},
    {Tile::Coin2, Tile::Coin2 + 2, Tile::Coin2, false, MainExtra::None},
    {Tile::ExploreHero, Tile::ExploreHero, Tile::ExploreHero, false, MainExtra::None},
    {Tile::ExploreTarget, Tile::ExploreTarget, Tile::ExploreTarget, false, MainExtra::None},
    {Tile::MagicLamp, Tile::MagicLamp + 2, Tile::MagicLamp, false, MainExtra::MaxCounter},
    {Tile::Gun, Tile::Gun + 5, Tile::Gun, true, MainExtra::Gun},
    {Tile::Rock, Tile::Rock + 3, Tile::Rock, true, MainExtra::None},
    {Tile::HoneyJar, Tile::HoneyJar, Tile::HoneyJar, false, MainExtra::None},
    {Tile::Rafflesia, Tile::Rafflesia + 4, Tile::Rafflesia, true, MainExtra::None},
    {Tile::Banger, Tile::Banger + 3, Tile::Banger, true, MainExtra::None},
};

// A layer built from a level cell: the first present kind of the range is
// stored under `key` (0: under the kind found) with that grade.
struct LayerRule {
    TileConst first;
    TileConst last;
    TileConst key;
    // Starting value of the layer's counter, written even when the layer was there already.
    int counter;
    bool blocks;
    bool fillsCell;  // the cell is not vacant
};

// Unlike the main item rules, every row is tried, so one cell can receive several layers. Each row
// adds at most one, because its range yields a single tile.
const LayerRule LAYER_RULES[] = {
    {Tile::Furball, Tile::FurballBlack, Tile::Furball, -1, false, true},
    {Tile::Locker, Tile::Locker, Tile::Locker, -1, true, true},
    {Tile::Dandelion, Tile::Dandelion, Tile::Dandelion, 1, true, true},
    {Tile::CrystalBottle, Tile::CrystalBottle, Tile::CrystalBottle, 1, true, true},
    {Tile::Moss, Tile::Moss, Tile::Moss, -1, false, false},
    {Tile::Ice, Tile::Ice + 4, Tile::Ice, -1, false, false},
    {Tile::HoneyPuddle, Tile::HoneyPuddle, Tile::HoneyPuddle, -1, false, false},
    {Tile::DandelionMark, Tile::DandelionMark, Tile::DandelionMark, -1, false, false},
    {Tile::CrystalBottleMark, Tile::CrystalBottleMark, Tile::CrystalBottleMark, -1, false, false},
    {Tile::RabbitHat, Tile::RabbitHat, Tile::RabbitHat, -1, false, false},
    {Tile::DyeFloor, Tile::DyeFloor + 5, Tile::DyeFloor, -1, false, false},
    {Tile::GoldFloor, Tile::GoldFloor, Tile::GoldFloor, -1, false, false},
    {Tile::FlipFloor, Tile::FlipFloorOpen, Tile::FlipFloor, 0, false, false},
    {Tile::ConveyorFloor, Tile::ConveyorFloor + 11, Tile::ConveyorFloor, -1, false, false},
    {Tile::ExploreRoad, Tile::ExploreRoad + 11, Tile::ExploreRoad, -1, false, false},
    {Tile::CollectFloor, Tile::CollectFloor + 5, Tile::CollectFloor, -1, false, false},
    {Tile::WormHoleEnter, Tile::WormHoleExit, 0, -1, false, false},
    {Tile::ConveyorPortalEnter, Tile::ConveyorPortalEnter, Tile::ConveyorPortalEnter, -1, false, false},
    {Tile::ConveyorPortalExit, Tile::ConveyorPortalExit, Tile::ConveyorPortalExit, -1, false, false},
    {Tile::PortalEnter, Tile::PortalEnter, Tile::PortalEnter, -1, false, false},
    {Tile::PortalExit, Tile::PortalExit, Tile::PortalExit, -1, false, false},
    {Tile::HidePortalEnter, Tile::HidePortalEnter, Tile::HidePortalEnter, -1, false, false},
    {Tile::HidePortalExit, Tile::HidePortalExit, Tile::HidePortalExit, -1, false, false},
    {Tile::Lift, Tile::Lift, Tile::Lift, -1, false, false},
};

const TileConst PRODUCER_KINDS[] = {Tile::AnimalProducer,   Tile::IngredientProducer, Tile::BlockerProducer,
                                    Tile::LineProducer,     Tile::ColumnProducer,     Tile::WrapProducer,
                                    Tile::RuleProducer,     Tile::RuleProducer + 1,   Tile::RuleProducer + 2,
                                    Tile::RuleProducer + 3, Tile::RuleProducer + 4,   Tile::RuleProducer + 5,
                                    Tile::RuleProducer + 6, Tile::RuleProducer + 7,   Tile::RuleProducer + 8};

// Far corner of a tarot card by its grade 60..64: {rows, columns} from the cell.
const int TAROT_CORNERS[5][2] = {{1, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 2}};

// Lowest set bit of def in first..last, 0 when none.
int lowestBit(int def, int first, int last) {
    // Both ends are included. For def 264 (bits 3 and 8), the range 1..6 gives 3 and the range
    // 7..11 gives 8. Bit 0 could not be told from "none", so ranges have to start at 1 or higher.
    for (int bit = first; bit <= last; ++bit) {
        if (def & (1 << bit)) return bit;
    }
    return 0;
}

int bitValue(int n) {
    // 0 stands for "no bit" and adds nothing to a sum; 31 and above would not fit a positive int.
    return (n > 0 && n < 31) ? (1 << n) : 0;
}

}  // namespace

bool GameItemData::BoardOrder::operator()(const GameItemData* a, const GameItemData* b) const {
    // Null sorts before every record and two nulls are equivalent, which keeps this a strict
    // ordering fit for sorted containers.
    if (a == nullptr || b == nullptr) return b != nullptr;
    if (a->coord != b->coord) return a->coord < b->coord;
    // Two records of one place (a detached copy and its cell) stay apart.
    return std::less<const GameItemData*>()(a, b);
}

// The caller owns the result and has to delete it; a book does so for the cells it builds.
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
    // Set before the early return, so that a place without a cell still knows where it is, and
    // before initFloorsAndMarks, which works out the tarot corner from it.
    coord = at;
    exists = !tile.hasAny(Tile::NoCell);
    if (!exists) return;
    initProducers(tile);
    // The marker comes first because content overrules it: a level cell with both the empty marker
    // and a main item, a chest or a locker ends up not vacant.
    if (tile.hasAny(Tile::EmptyMarker)) vacant = true;
    if (initMainItem(tile, batteryCharge, gunRotation)) vacant = false;
    initCovers(tile);
    initFloorsAndMarks(tile);
    initSides(tile);
}

void GameItemData::initProducers(const GameTile& tile) {
    // Producer kinds do not exclude each other; each one present gets its own layer.
    for (TileConst k : PRODUCER_KINDS) {
        if (!tile.hasAny(k)) continue;
        insert(k);
        producer = true;
    }
    // The mixed producer is only a fallback and is ignored when a specific producer was found.
    if (!producer && tile.hasAny(Tile::MixedProducer)) {
        insert(Tile::MixedProducer);
        producer = true;
    }
}

// Returns whether a main item was found. The table is searched from the top and the search ends at
// the first hit, so the order of the rows decides when a level cell holds several candidates.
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
                // Spider, lamp and gun keep their level in the counter rather than in the tile.
                // They start full, and destroyMain counts them down to 0.
                property.counter = GamePlayConfig::getTileMaxGrade(rule.kind);
                break;
            case MainExtra::Battery:
                // The charge is the battery's level: level() reads it from values[0] and
                // destroyMain lowers it there.
                property.values = {batteryCharge};
                break;
            case MainExtra::Gun:
                property.counter = GamePlayConfig::getTileMaxGrade(rule.kind);
                // Calling an empty std::function would throw, so a missing callback means rotation
                // 0.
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
    // A cell gets one chest at most. Chest2 is looked up only when no tile of the Chest range is
    // present.
    TileConst chest = tile.getAny(Tile::Chest, Tile::Chest + 3);
    TileConst chestKey = Tile::Chest;
    if (chest == 0) {
        chest = tile.getAny(Tile::Chest2, Tile::Chest2 + 3);
        chestKey = Tile::Chest2;
    }
    if (chest != 0) {
        insertGrade(chestKey, chest);
        blocked = true;
        vacant = false;
    }
    for (const LayerRule& rule : LAYER_RULES) {
        TileConst found = tile.getAny(rule.first, rule.last);
        if (found == 0) continue;
        // A key of 0 files the layer under the tile found. Worm hole entrance and exit share one
        // row this way, yet each can be looked up by its own kind.
        insertGrade(rule.key == 0 ? found : rule.key, found);
        GameItemProperty& p = layers[rule.key == 0 ? found : rule.key];
        p.counter = rule.counter;
        if (rule.blocks) blocked = true;
        if (rule.fillsCell) vacant = false;
    }
}

void GameItemData::initFloorsAndMarks(const GameTile& tile) {
    TileConst point = tile.getAny(Tile::ExplorePoint, Tile::ExplorePoint + 1);
    if (point != 0) {
        insertGrade(Tile::ExplorePoint, point);
        // The flag takes the same offset as the point: ExplorePoint + 1 gives ExploreFlag + 1.
        insertGrade(Tile::ExploreFlag, point - Tile::ExplorePoint + Tile::ExploreFlag);
    }
    TileConst tarot = tile.getAny(Tile::Tarot, Tile::Tarot + 4);
    if (tarot != 0) {
        insertGrade(Tile::Tarot, tarot);
        layers[Tile::Tarot].coords = tarotCorner(coord, tarot);
    }
}

std::vector<IntCoord> GameItemData::tarotCorner(const IntCoord& at, TileConst grade) {
    // Keeps the index inside the five rows of TAROT_CORNERS; any other grade has no corner and
    // gives an empty list.
    if (grade < Tile::Tarot || grade > Tile::Tarot + 4) return {};
    // For example, Tarot + 2 uses the corner {2, 1}, so a card at row 3, column 4 reaches to row
    // 5, column 5.
    const int* corner = TAROT_CORNERS[grade - Tile::Tarot];
    return {IntCoord{at.row + corner[0], at.column + corner[1], at.page}};
}

void GameItemData::initSides(const GameTile& tile) {
    for (TileSide s = 0; s < TileSideCount; ++s) {
        // Writes 0 when there is no wall, so every side gets a definite value before the fence is
        // looked at.
        fence.setSide(s, tile.hasAny(Fence::wallOf(s)) ? Fence::wallOf(s) : 0);
        TileConst found = tile.getAny(Fence::fenceOf(s, 1), Fence::fenceOf(s, Fence::FENCE_STRENGTHS));
        if (found == 0) continue;
        // A side holds one value. If the level has both a wall and a fence there, the message is
        // shown and the fence then replaces the wall.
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

// The definition is a bit set: bits 1 to 6 hold the color and bits 7 to 11 the special type. The
// position of the bit is itself the stored value, and 0 means none.
void GameItemData::initByAnimalDef(int def) {
    int color = lowestBit(def, 1, 6);
    // These kinds take only the color; special bits in the definition are ignored for them.
    if (mainIsAnyOf({Tile::Butterfly, Tile::ExplorePower, Tile::Crystal, Tile::AddStep, Tile::MagicLamp,
                     Tile::Battery})) {
        property.color = color;
        return;
    }
    if (kind != Tile::Animal) return;
    if (specialType != SpecialType::Bird) property.color = color;
    int special = lowestBit(def, 7, 11);
    // A butterfly arrives as a special bit but lives as a main kind of its own, so the animal is
    // converted and its special type cleared.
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

// Replaces the whole property, so counter, values and coordinates of the former main item are
// gone. Layers and the special type stay as they were.
GameItemProperty& GameItemData::set(const TileConst& k, const GameItemProperty& p) {
    kind = k;
    property = p;
    return property;
}

// An existing layer is returned untouched, so its counter and coordinates survive a second insert.
GameItemProperty& GameItemData::insert(const TileConst& k) {
    auto it = layers.find(k);
    if (it == layers.end()) it = layers.emplace(k, GameItemProperty(k)).first;
    return it->second;
}

bool GameItemData::has(const TileConst& k, const TileConst& grade) const {
    // The main item takes precedence: if it is of kind k with another grade, the answer is false
    // even when a layer k has the grade asked for.
    if (kind == k) return property.tile == grade;
    const GameItemProperty* p = layer(k);
    return p != nullptr && p->tile == grade;
}

// Removes only the first kind of the list that is present, so the order of the list matters.
bool GameItemData::eraseAny(std::initializer_list<TileConst> kinds) {
    for (TileConst k : kinds) {
        if (layers.erase(k) != 0) return true;
    }
    return false;
}

bool GameItemData::hasFurball() const {
    return has(Tile::Furball);
}

// Levels count from 1 for the base tile: Ice + 2 is level 3 and Ice is level 1. A layer worn down
// to Ice - 1 is level 0, the same answer as for a missing layer. With k equal to 0 the main item
// is meant.
int GameItemData::level(const TileConst& k) const {
    if (k != 0 && k != kind) {
        const GameItemProperty* p = layer(k);
        return (p != nullptr && p->tile >= k) ? p->tile - k + 1 : 0;
    }
    if (hasAny({Tile::Coin, Tile::Coin2, Tile::Rock, Tile::Snow, Tile::HoneyJar, Tile::DigJewel,
                Tile::Rafflesia, Tile::Banger, Tile::Poison})) {
        return property.tile >= kind ? property.tile - kind + 1 : 0;
    }
    // For these kinds the counter is the level; the tile does not change when they are hit.
    if (hasAny({Tile::MagicLamp, Tile::Gun, Tile::Spider})) return std::max(property.counter, 0);
    if (has(Tile::Battery)) return property.values.empty() ? 0 : property.values[0];
    return 0;
}

int GameItemData::levelSum(std::initializer_list<TileConst> kinds) const {
    int sum = 0;
    for (TileConst k : kinds) sum += level(k);
    return sum;
}

bool GameItemData::isMaxGrade(const TileConst& k) const {
    // Looks at the counter, not at the tile, so a kind whose grade is kept in the tile cannot be
    // judged by this.
    if (k == 0 || k == kind) return property.counter == GamePlayConfig::getTileMaxGrade(kind);
    const GameItemProperty* p = layer(k);
    return p != nullptr && p->counter == GamePlayConfig::getTileMaxGrade(k);
}

// Returns the number of grades really removed, so a caller can tell how much of n was left over. 0
// means that nothing was hit.
int GameItemData::destroy(const TileConst& k, int n) {
    if (n <= 0) return 0;
    if (k == 0 || k == kind) return destroyMain(n);
    GameItemProperty* p = layer(k);
    if (p == nullptr || p->tile < k) return 0;
    // With the layer at Ice + 2 and n = 5, only 3 steps are available. The tile ends at Ice - 1
    // and 3 is returned. The worn-out layer stays in the map; erasing it is left to the caller.
    int steps = std::min(n, p->tile - k + 1);
    p->tile -= steps;
    return steps;
}

int GameItemData::destroy(int n) {
    return destroy(kind, n);
}

int GameItemData::destroyMain(int n) {
    // An empty cell has no grade to lose.
    if (kind == Tile::NoCell) return 0;
    int* grade = &property.tile;
    // The lowest value that still counts as a grade. For tile grades it is the kind itself: Snow +
    // 1 hit with n = 3 loses 2 and ends at Snow - 1. For counters and charges it is 1, so they
    // stop at 0.
    int floor = kind;
    if (mainIsAnyOf({Tile::Spider, Tile::MagicLamp, Tile::Gun})) {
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

// Exchanges one kind between two cells and returns false only when neither has it. A k of 0 or the
// same cell counts as done with nothing moved.
bool GameItemData::swap(GameItemData* other, const TileConst& k) {
    if (k == 0 || other == this) return true;
    // One side having k as its main item is enough: both main items change places whole, whatever
    // kind the other one is.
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
        // Copied before the erase, because `mine` points into the map entry that is about to
        // vanish.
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
    // When the other cell lacks the layer, the one here is kept; setTransferAbleProperty erases it
    // in that case.
    if (theirs != nullptr) layers[k] = *theirs;
}

// ---- classification ----

int GameItemData::getAnimalType() const {
    if (mainIsAnyOf({Tile::ExplorePower, Tile::Crystal, Tile::AddStep})) return Tile::Animal;
    if (kind != Tile::Animal) return kind;
    if (specialType >= SpecialType::Line && specialType <= SpecialType::Bird) {
        // Relies on the tiles and the special types running in the same order from Line to Bird,
        // so that equal offsets mean the same animal.
        return Tile::Line + specialType - SpecialType::Line;
    }
    return Tile::Animal;
}

bool GameItemData::isColorful() const {
    if (mainIsAnyOf({Tile::Butterfly, Tile::ExplorePower, Tile::Crystal, Tile::AddStep, Tile::MagicLamp}))
        return true;
    // A bird has no color of its own to match, which is why it is left out.
    return kind == Tile::Animal && specialType != SpecialType::Bird;
}

bool GameItemData::isSpecialAnimal() const {
    if (mainIsAnyOf({Tile::Butterfly, Tile::Line, Tile::Column, Tile::Wrap, Tile::Bird})) return true;
    return kind == Tile::Animal && specialType >= SpecialType::Line && specialType <= SpecialType::Bird;
}

bool GameItemData::isNormalAnimal() const {
    return kind == Tile::Animal && specialType == SpecialType::None;
}

// The kind is not touched, so a cell that was emptied needs its main item set separately.
void GameItemData::changeItemType(AnimalTypeConfig color, AnimalTypeConfig special) {
    property.color = color;
    specialType = special;
    vacant = false;
}

// ---- the animal part ----

void GameItemData::getAnimalLikeDataFrom(GameItemData* other) {
    if (other == this || other == nullptr) return;
    noteChange();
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
    // A furball already here stays when the other cell has none, whereas chest and bottle below
    // are made to mirror the other cell exactly.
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

// Empties the place but not the ground: only the three layers that travel with the animal are
// erased, while ice, moss, locker, floors and fences remain. The blocked flag is left alone too;
// checkBlock brings it up to date.
void GameItemData::cleanAnimalLikeData() {
    noteChange();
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
        // Erasing what the other cell lacks makes this cell mirror it for the listed kinds,
        // instead of adding up the layers of both.
        if (!other->has(t)) {
            layers.erase(t);
            continue;
        }
        const GameItemProperty* theirs = other->layer(t);
        // A default property is stored when has() says yes but no layer stands under that key.
        layers[t] = theirs != nullptr ? *theirs : GameItemProperty();
    }
}

void GameItemData::swapTransferAbleProperty(GameItemData* other) {
    if (other == this || other == nullptr) return;
    for (TileConst t : TRANSFER_ABLE_PROPERTIES) {
        bool mine = has(t);
        bool theirs = other->has(t);
        if (!mine && !theirs) continue;
        // Both sides are copied before either map is written; otherwise the first write would
        // destroy the value the second one needs.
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
    // Looks at layers only; a main item of the same kind does not count here.
    return std::any_of(kinds.begin(), kinds.end(), [this](TileConst k) { return layers.count(k) != 0; });
}

// The floor can be the main item or a layer, so both are checked. The tile tells the state:
// FlipFloor is closed, FlipFloorOpen is not.
bool GameItemData::isFlipClosed() const {
    if (kind == Tile::FlipFloor && property.tile == Tile::FlipFloor) return true;
    const GameItemProperty* p = layer(Tile::FlipFloor);
    return p != nullptr && p->tile == Tile::FlipFloor;
}

bool GameItemData::canBeSwap() const {
    // The magic lamp is the one blocked item that may still be swapped.
    if (!exists || (blocked && kind != Tile::MagicLamp) || vacant) return false;
    if (hasAny({Tile::Dandelion, Tile::Locker, Tile::Furball}) ||
        (hasChest() && has(Tile::CrystalBottle) && blocked))
        return false;
    if (isFlipClosed() || mainIsAnyOf({Tile::ExploreHero, Tile::ExploreTarget, Tile::Spider})) return false;
    // An item with any status running must not be swapped, even when everything else allows it.
    return status == ItemStatus::None;
}

bool GameItemData::isAvailable() const {
    return !isFlipClosed();
}

bool GameItemData::isMatchable() const {
    if (!exists || !isColorful() || specialType == SpecialType::Bird) return false;
    // The locker is missing from this list, so a locked item still takes part in a match;
    // canBeEliminateByMatch then keeps it from being removed. Status is not considered here, only
    // in canBeCoverByMatch.
    return !hasAny({Tile::Furball, Tile::Dandelion, Tile::CrystalBottle, Tile::Chest, Tile::Chest2}) &&
           !isFlipClosed();
}

bool GameItemData::canBeCoverByMatch() const {
    if (!exists || vacant || isFlipClosed() || !isColorful()) return false;
    if (hasAny({Tile::Dandelion, Tile::Furball, Tile::CrystalBottle, Tile::Chest, Tile::Chest2}))
        return false;
    return status == ItemStatus::None || status == ItemStatus::FallEnded;
}

bool GameItemData::canBeEliminateByMatch() const {
    return !has(Tile::Locker) && kind != Tile::MagicLamp;
}

bool GameItemData::canBeEliminateBySpecial() const {
    // A cover shields whatever lies under it, so covers are ruled out before the main item is
    // looked at.
    if (vacant || isFlipClosed() ||
        hasAny(
            {Tile::Furball, Tile::Locker, Tile::Dandelion, Tile::CrystalBottle, Tile::Chest, Tile::Chest2}))
        return false;
    return mainIsAnyOf({Tile::Animal, Tile::Coin, Tile::Butterfly, Tile::ExplorePower, Tile::Crystal,
                        Tile::Coin2, Tile::AddStep, Tile::HoneyJar, Tile::Banger, Tile::Crown}) ||
           hasLayerAny({Tile::Coin, Tile::Coin2, Tile::HoneyJar});
}

bool GameItemData::canEffectLightUp() const {
    if ((blocked && kind != Tile::MagicLamp) || vacant || kind == Tile::Spider) return false;
    if (hasAny(
            {Tile::Furball, Tile::Dandelion, Tile::CrystalBottle, Tile::Chest, Tile::Chest2, Tile::Locker}))
        return false;
    return !isFlipClosed() && exists;
}

bool GameItemData::canBeEliminateByBirdAnimal() const {
    if (isFlipClosed() || hasAny({Tile::Furball, Tile::Locker, Tile::Dandelion, Tile::CrystalBottle}) ||
        incoming)
        return false;
    return mainIsAnyOf({Tile::Animal, Tile::Butterfly, Tile::ExplorePower, Tile::Crystal, Tile::AddStep,
                        Tile::HoneyJar, Tile::Crown}) ||
           layers.count(Tile::HoneyJar) != 0;
}

bool GameItemData::canBeCoverByBirdAnimal() const {
    // Covering and eliminating by a bird differ: locker and furball prevent only the elimination,
    // while chests are refused only here. Lamp and chameleon are listed as main items only for
    // covering.
    if (vacant || isFlipClosed() || hasAny({Tile::Dandelion, Tile::CrystalBottle, Tile::Chest, Tile::Chest2}))
        return false;
    return mainIsAnyOf({Tile::Animal, Tile::Butterfly, Tile::ExplorePower, Tile::Crystal, Tile::AddStep,
                        Tile::MagicLamp, Tile::Chameleon, Tile::HoneyJar, Tile::Banger});
}

bool GameItemData::isItemCanBeCoverByBirdBrid() const {
    // Apart from a closed flip floor no cover is tested here, so a locked or furred animal still
    // qualifies.
    if (isFlipClosed()) return false;
    return mainIsAnyOf({Tile::Animal, Tile::Coin, Tile::Butterfly, Tile::Spider, Tile::Crystal, Tile::Coin2,
                        Tile::AddStep, Tile::HoneyJar, Tile::Banger, Tile::Crown}) ||
           hasLayerAny({Tile::Coin, Tile::Coin2});
}

bool GameItemData::isItemCanBeEliminateByBridBird() const {
    if (!mainIsAnyOf(
            {Tile::Animal, Tile::Butterfly, Tile::ExplorePower, Tile::Crystal, Tile::AddStep, Tile::Crown}))
        return false;
    return !hasLayerAny({Tile::Dandelion, Tile::CrystalBottle, Tile::Chest, Tile::Chest2, Tile::Locker,
                         Tile::Furball}) &&
           !isFlipClosed();
}

bool GameItemData::isBlockerCanBeCoverByBirdBrid() const {
    if (kind == Tile::FlipFloor) return false;
    const GameItemProperty* flipLayer = layer(Tile::FlipFloor);
    if (flipLayer != nullptr && flipLayer->tile == Tile::FlipFloor) return false;
    return mainIsAnyOf({Tile::Snow, Tile::Poison, Tile::DigJewel, Tile::MagicLamp});
}

bool GameItemData::canBeEffectByHammer() const {
    if (isFlipClosed()) return false;
    // A chest can be hit whatever it contains: an ingredient alone is refused, but an ingredient
    // inside a chest is accepted.
    return hasChest() || !mainIsAnyOf({Tile::NoCell, Tile::Ingredient, Tile::PoisonBottle, Tile::ExploreHero,
                                       Tile::ExploreTarget});
}

bool GameItemData::specialCoverEnable() const {
    if (isFlipClosed()) return false;
    if (hasAny({Tile::Locker, Tile::Dandelion, Tile::CrystalBottle, Tile::Chest, Tile::Chest2, Tile::Furball,
                Tile::Coin, Tile::Coin2, Tile::Snow, Tile::DigJewel}))
        return true;
    return mainIsAnyOf({Tile::Butterfly, Tile::ExplorePower, Tile::Spider, Tile::Poison, Tile::AddStep,
                        Tile::MagicLamp, Tile::Chameleon, Tile::Battery, Tile::HoneyJar, Tile::Banger,
                        Tile::Gun});
}

bool GameItemData::isFurballMoveable() const {
    const GameItemProperty* fur = layer(Tile::Furball);
    if (fur == nullptr) return false;
    // The plain furball can always move, the black one only until it has been hit.
    return fur->tile == Tile::Furball || (fur->tile == Tile::FurballBlack && !furballHit);
}

bool GameItemData::isProductGoldFloorEnable() const {
    return exists &&
           !hasAny({Tile::GoldFloor, Tile::FlipFloor, Tile::ConveyorFloor, Tile::DyeFloor, Tile::CollectFloor,
                    Tile::ExploreRoad, Tile::WormHoleEnter, Tile::Dandelion, Tile::CrystalBottle,
                    Tile::PoisonBottle, Tile::ExploreTarget, Tile::ExploreHero, Tile::Gun, Tile::Rock});
}

bool GameItemData::isNonerasbleBlock() const {
    return hasAny({Tile::Dandelion, Tile::PoisonBottle, Tile::Battery, Tile::Gun, Tile::GunUp, Tile::GunLeft,
                   Tile::GunDown, Tile::GunRightLeft, Tile::GunUpDown});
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
    GameItemStatusType was = status;
    status = GameItemStatus::next(status, requested);
    // A request that leaves the status as it was is not noted as a change.
    if (status != was) noteChange();
}

// Derives the flag from the present contents, so it has to run after layers or the main item
// change. Returns whether the flag changed; a change of `exists` alone is not reported.
bool GameItemData::checkBlock() {
    bool old = blocked;
    blocked = hasAny({Tile::Dandelion, Tile::Locker, Tile::Chest, Tile::Snow, Tile::Rock, Tile::DigJewel,
                      Tile::Rafflesia}) ||
              isFlipClosed() ||
              mainIsAnyOf({Tile::Poison, Tile::PoisonBottle, Tile::Battery, Tile::ExploreHero,
                           Tile::ExploreTarget, Tile::Banger, Tile::Gun});
    // A blocker needs a cell to stand in, so the place is made to exist.
    if (blocked && !exists) {
        exists = true;
        noteChange();
    }
    return old != blocked;
}

// Every third call turns the floor. From counter 0 the first two calls return false; the third
// resets the counter, toggles the tile and returns true.
bool GameItemData::flip() {
    auto it = layers.find(Tile::FlipFloor);
    if (it == layers.end()) it = layers.emplace(Tile::FlipFloor, GameItemProperty()).first;
    GameItemProperty& floor = it->second;
    floor.counter += 1;
    if (floor.counter < 3) return false;
    floor.counter = 0;
    // Any tile other than FlipFloor becomes FlipFloor, so a floor that was not closed is closed
    // now.
    floor.tile = floor.tile == Tile::FlipFloor ? Tile::FlipFloorOpen : Tile::FlipFloor;
    return true;
}

namespace {

IntCoord firstCoordOf(const GameItemProperty* p) {
    // NPOS tells the caller that there is no partner, either for lack of the layer or because its
    // list is empty.
    return (p != nullptr && !p->coords.empty()) ? p->coords.front() : IntCoord::NPOS;
}

}  // namespace

IntCoord GameItemData::getPortalEnter() const {
    // A portal layer stores the place of its partner, so the entrance is read from the exit's
    // layer. A visible portal goes before a hidden one, and the hidden one is not consulted even
    // if the visible one has no coordinates.
    const GameItemProperty* p = layer(Tile::PortalExit);
    return firstCoordOf(p != nullptr ? p : layer(Tile::HidePortalExit));
}

IntCoord GameItemData::getPortalExit() const {
    const GameItemProperty* p = layer(Tile::PortalEnter);
    return firstCoordOf(p != nullptr ? p : layer(Tile::HidePortalEnter));
}

GameItemData::Flag GameItemData::getItemFlag() const {
    if (kind != Tile::Animal) return {2, kind};
    // Uses the bit layout that initByAnimalDef reads: color 3 with special type 8 gives 8 + 256 =
    // 264. The leading 1 marks such a bit set, while 2 marks a plain tile kind.
    return {1, bitValue(property.color) + bitValue(specialType)};
}

GameItemData::Flag GameItemData::getFlag() const {
    // The order is the priority: a cell with both ice and moss reports ice. {0, 0} means that none
    // of them is present.
    for (TileConst k : {Tile::Tarot, Tile::Ice, Tile::Moss, Tile::HoneyPuddle, Tile::GoldFloor}) {
        if (has(k)) return {2, k};
    }
    return {0, 0};
}
