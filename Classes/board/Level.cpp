/*
 * Builds a level from its JSON element in two stages. The constructors check the element, keep
 * gameData as text and read a few settings; goals, scores, portals and tiles are built later, by
 * the getters or by load(). An init method called without a document parses the kept text and is
 * then called again with the result. initTiles() drives the whole build in a fixed order, because
 * later steps use the goals and tiles of earlier ones. Problems gather in errors and warnings;
 * load() logs them once and succeeds only when errors is empty.
 */
#include "board/Level.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "board/JsonUtils.h"
#include "board/LevelCheck.h"
#include "app/Tools.h"
#include "engine/base/Log.h"

namespace Utils = rapidjson::Utils;

namespace {

constexpr size_t BOARD_ROWS = 9;
constexpr size_t BOARD_COLUMNS = 9;
constexpr int MAX_COLOURS = 6;
constexpr int BUTTERFLY_MASK = 0xF80;
constexpr int BUTTERFLY_BIT = 0x800;
// Level data nests about six levels deep; far deeper input is refused before
// it is written back as text, which recurses.
constexpr size_t MAX_NESTING = 32;

// Declared apart from its body to carry the attribute, which lets the compiler check the arguments
// against the format text.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // An argument list can be walked only once, and two passes are needed: one to measure the text
    // and one to print it.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // vsnprintf counts the closing NUL in its size, hence the + 1; it lands on the terminator the
    // string already has.
    if (length > 0) std::vsnprintf(&text[0], text.size() + 1, fmt, args);
    va_end(args);
    return text;
}

// A missing member and one that is no 32-bit integer both give the fallback.
int readIntOr(const rapidjson::Value& object, const char* key, int fallback) {
    int value = fallback;
    if (!Utils::read(object, key, value)) value = fallback;
    return value;
}

// A kind-and-grade text "kind_grade" of two whole numbers; anything else is
// logged and the entry skipped (false).
bool readKindAndGrade(const std::string& text, Level::KindAndGrade& out, const char* where) {
    const std::vector<std::string> pieces = Tools::split(text, "_");
    Level::KindAndGrade read{};
    // The pieces are joined again and compared with the text, so a stray "_" that splitting might
    // swallow is refused. "12_3" gives {12, 3}.
    if (pieces.size() == 2 && text == pieces[0] + "_" + pieces[1] && Tools::wholeNumber(pieces[0], read[0]) &&
        Tools::wholeNumber(pieces[1], read[1])) {
        // Assigned only when both numbers are good, so out keeps its value on failure.
        out = read;
        return true;
    }
    eng::logError("%s: kind and grade \"%s\" is not two whole numbers joined by \"_\"; entry skipped", where,
                  text.c_str());
    return false;
}

// A list of records in which a record that refuses its data is skipped;
// an element that is no record at all ends the list, as in any list read.
template <class T>
void readRecordsSkipping(const rapidjson::Value& object, const char* key, std::vector<T>& out) {
    const rapidjson::Value* list = Utils::findMember(object, key);
    if (list == nullptr || !list->IsArray()) return;
    out.reserve(list->Size());
    for (const auto& element : list->GetArray()) {
        // Null passes this test and reads as a success, so it adds a record with default values.
        if (!element.IsNull() && !element.IsObject() && !element.IsArray()) return;
        T record;
        // A failure here comes from the record's own read and drops just that record.
        if (Utils::read(element, record)) out.push_back(std::move(record));
    }
}

// Stricter than read_name, which would take "12ab" as 12: digits must run to the end of the name,
// after at most one minus sign. White space and a plus sign are refused.
bool isDecimalName(const rapidjson::Value& name) {
    if (!name.IsString() || name.GetStringLength() == 0) return false;
    const char* text = name.GetString();
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == name.GetStringLength()) return false;
    for (; i < name.GetStringLength(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// A map keyed by decimal numbers. A key that is no number is skipped with a
// logged error; a value that is no record empties the map, as in any map read.
template <class T>
void readNumberedRecords(const rapidjson::Value& object, const char* key, std::map<int, T>& out, int level) {
    const rapidjson::Value* map = Utils::findMember(object, key);
    if (map == nullptr) return;
    if (!map->IsObject()) {
        out.clear();
        return;
    }
    for (const auto& member : map->GetObject()) {
        int number = 0;
        // Both tests are needed: "9999999999" is all digits but does not fit an int, so read_name
        // refuses it.
        if (!isDecimalName(member.name) || !Utils::read_name(member.name, number)) {
            eng::logError("level:%d %s key \"%s\" is not a decimal number; entry skipped", level, key,
                          member.name.GetString());
            continue;
        }
        T record;
        if (!Utils::read(member.value, record)) {
            out.clear();
            return;
        }
        // Of two names with the same number, such as "7" and "07", the first stays.
        out.emplace(number, std::move(record));
    }
}

// Ties a key of the game data to the tile kinds at the two ends of its portals.
struct PortalFamily {
    const char* key;
    TileConst enterKind;
    TileConst exitKind;
};

// initPortals() walks this table from top to bottom, so it also sets the order of the portal list.
const PortalFamily PORTAL_FAMILIES[] = {
    {"wormHoles", Tile::WormHoleEnter, Tile::WormHoleExit},
    {"portals", Tile::PortalEnter, Tile::PortalExit},
    {"transPortals", Tile::ConveyorPortalEnter, Tile::ConveyorPortalExit},
    {"hidePortals", Tile::HidePortalEnter, Tile::HidePortalExit},
};

// Goals that a game mode adds or replaces.
const std::map<std::string, std::function<void(GameTargetBook&)>> MODE_GOALS = {
    {"Order", [](GameTargetBook&) {}},
    {"DigMove",
     [](GameTargetBook& book) {
         // A goal the file lists keeps its own figures; only a missing one is put in front.
         if (book.get(Tile::DigJewel) == nullptr) book.push_front(Tile::DigJewel);
     }},
    {"Lightup",
     [](GameTargetBook& book) {
         if (book.get(Tile::Ice) == nullptr) book.push_front(Tile::Ice);
     }},
    {"Dropdown",
     [](GameTargetBook& book) {
         // Goals from orderList are dropped, which leaves the ingredients as the one goal.
         book.targets.clear();
         book.push_front(Tile::Ingredient);
     }},
    {"seaOrder",
     [](GameTargetBook& book) {
         // The goal put in here is also what makes initTiles() read the sea animal map.
         book.targets.clear();
         book.push_front(Tile::Tarot);
     }},
};

}  // namespace

// ---- nested records -------------------------------------------------------

bool Level::DropRule::read(const rapidjson::Value& value) {
    // A mistyped member falls back like a missing one, so this record never refuses its data.
    // dropNum alone falls back to 1.
    thresholdSteps = readIntOr(value, "thresholdSteps", 0);
    itemID = readIntOr(value, "itemID", 0);
    maxNum = readIntOr(value, "maxNum", 0);
    dropTotalNum = readIntOr(value, "dropTotalNum", 0);
    ruleType = readIntOr(value, "ruleType", 0);
    dropNum = readIntOr(value, "dropNum", 1);
    return true;
}

bool Level::PR::read(const rapidjson::Value& value) {
    std::string text;
    // A missing k, or one that is no text, is accepted and leaves the default; a text that cannot
    // be split into two numbers refuses the record, and CannonRule::read() then skips it.
    if (Utils::read(value, "k", text) && !readKindAndGrade(text, k, "cannonRules PRDatas")) return false;
    Utils::read(value, "v", v);
    return true;
}

bool Level::PF::read(const rapidjson::Value& value) {
    std::vector<std::string> texts;
    Utils::read(value, "kList", texts);
    kList.reserve(texts.size());
    for (const std::string& text : texts) {
        KindAndGrade kind{};
        // Bad texts drop out one by one, so kList may be shorter than the list in the data.
        if (readKindAndGrade(text, kind, "cannonRules PFData")) kList.push_back(kind);
    }
    Utils::read(value, "loop", loop);
    return true;
}

bool Level::KP::read(const rapidjson::Value& value) {
    Utils::read(value, "minOnBoard", minOnBoard);
    Utils::read(value, "maxOnBoard", maxOnBoard);
    Utils::read(value, "startSpawn", startSpawn);
    Utils::read(value, "probability", probability);
    std::string text;
    // The same rule for k as in PR, and it is tested before expects is read.
    if (Utils::read(value, "k", text) && !readKindAndGrade(text, k, "cannonRules KPDatas")) return false;
    Utils::read(value, "expects", expects);
    return true;
}

bool Level::CannonRule::read(const rapidjson::Value& value) {
    readRecordsSkipping(value, "PRDatas", PRDatas);
    Utils::read(value, "PFData", PFData);
    readRecordsSkipping(value, "KPDatas", KPDatas);
    return true;
}

bool Level::Route::read(const rapidjson::Value& value) {
    Utils::read(value, "type", type);
    Utils::read(value, "step", step);
    Utils::read(value, "reverse", reverse);
    Utils::read(value, "originList", originList);
    Utils::read(value, "offsetList", offsetList);
    return true;
}

// A route is a cycle when its offsets add up to no movement: one right, one down, one left, one up
// gives 0 and 0. The sums are 64 bits wide so that large offsets do not overflow, and an empty
// list counts as a cycle.
bool Level::Route::isCycle() const {
    long long column = 0;
    long long row = 0;
    for (const IntCoord& offset : offsetList) {
        column += offset.column;
        row += offset.row;
    }
    return column == 0 && row == 0;
}

// ---- making a record --------------------------------------------------------

Level::Level(const rapidjson::Value& element) {
    // Each refusal returns before valid is set and leaves its reason in errors, where load() finds
    // it.
    if (!element.IsObject()) {
        errors = "not an object";
        return;
    }
    const rapidjson::Value* number = Utils::findMember(element, "totalLevel");
    const rapidjson::Value* data = Utils::findMember(element, "gameData");
    if (number == nullptr || data == nullptr) {
        errors = number == nullptr ? "no totalLevel" : "no gameData";
        return;
    }
    if (!number->IsInt()) {
        errors = "totalLevel is not an integer";
        return;
    }
    if (Utils::nestedDeeperThan(*data, MAX_NESTING)) {
        errors = "gameData nested too deeply";
        return;
    }
    valid = true;
    totalLevel = number->GetInt();
    // Keeping the text instead of the parsed value makes the level independent of the caller's
    // document; withGameData() parses it again when something is built.
    Utils::write(gameDataText, *data);
    randomSeed = readIntOr(*data, "randomSeed", 0);
    levelDiff = readIntOr(*data, "levelDiff", 0);
    std::string mode = modeName;
    Utils::read(*data, "gameModeName", mode);
    // These counts are read in this mode only; refreshTargetsTotal() takes ingredients as the
    // total of the ingredient goal.
    if (mode == "Dropdown") {
        ingredients = readIntOr(*data, "ingredients", 0);
        numIngredientsOnScreen = readIntOr(*data, "numIngredientsOnScreen", 0);
        ingredientSpawnDensity = readIntOr(*data, "ingredientSpawnDensity", 0);
    }
}

// Parses the text and lets the element constructor do the rest, whose result replaces this object.
// The document may go away afterwards because the level holds its own copy of the data.
Level::Level(const std::string& text) {
    rapidjson::Document doc;
    if (text.empty() || !Utils::read(text, doc)) {
        errors = "not JSON";
        return;
    }
    *this = Level(static_cast<const rapidjson::Value&>(doc));
}

// ---- getters and builders ------------------------------------------------------

GameTileBook* Level::getTiles() {
    // An empty tile list stands for "not built yet". Building it also builds goals, scores and
    // portals. The pointer leads to a member, so it must not outlive the level.
    if (tiles.tiles.empty()) initTiles(nullptr);
    return &tiles;
}

GameTargetBook* Level::getTargets() {
    // Taken alone this reads the goals without the board; totals that are counted from tiles are
    // filled in when the tiles are built.
    if (!targetsBuilt) initTargets(nullptr);
    return &targets;
}

GameScoreBook* Level::getScores() {
    if (!scoresBuilt) initScores(nullptr);
    return &scores;
}

std::vector<GamePortal>* Level::getPortals() {
    if (!portalsBuilt) initPortals(nullptr);
    return &portals;
}

// Runs a builder on the given document or on a fresh parse of gameDataText. Builders call this
// when they get null and are then called back with a real document, so the recursion ends after
// one round. The parsed document lives only for this call, so a builder must not keep pointers
// into it.
bool Level::withGameData(const rapidjson::Value* doc, Builder builder) {
    if (doc != nullptr) return (this->*builder)(doc);
    rapidjson::Document own;
    if (!Utils::read(gameDataText, own)) {
        addError("gameData:unreadable;");
        // The builder still runs, on a null value in which no member is found, so it takes its
        // defaults and marks its part as built.
        own.SetNull();
    }
    return (this->*builder)(&own);
}

void Level::addError(const std::string& text) {
    // "no target" carries no separator of its own.
    if (!errors.empty() && errors.back() != ';') errors += ' ';
    errors += text;
}

bool Level::initTargets(const rapidjson::Value* doc) {
    if (targetsBuilt) return true;
    if (doc == nullptr) return withGameData(doc, &Level::initTargets);
    // Marked before reading, so data that fails is not read and reported a second time by a later
    // getter.
    targetsBuilt = true;
    // The file's goals come first, because the mode rules look for them, add to them or clear
    // them.
    Utils::read(*doc, "orderList", targets.targets);
    std::string mode = modeName;
    Utils::read(*doc, "gameModeName", mode);
    auto goals = MODE_GOALS.find(mode);
    if (goals != MODE_GOALS.end()) {
        goals->second(targets);
    } else {
        // An unknown mode is an error, but the goals read from orderList stay in the book.
        addError(format("mode:%s;", mode.c_str()));
    }
    if (targets.empty()) addError("no target");
    // errors covers the whole level, so a problem found earlier by another step also gives false
    // here.
    return errors.empty();
}

bool Level::initScores(const rapidjson::Value* doc) {
    if (scoresBuilt) return true;
    if (doc == nullptr) return withGameData(doc, &Level::initScores);
    scoresBuilt = true;
    Utils::read(*doc, "scoreTargets", scores);
    return true;
}

bool Level::initPortals(const rapidjson::Value* doc) {
    if (portalsBuilt) return true;
    if (doc == nullptr) return withGameData(doc, &Level::initPortals);
    portalsBuilt = true;
    for (const PortalFamily& family : PORTAL_FAMILIES) {
        // A new list for each family, since vector reads append and the pairs would otherwise
        // repeat under the next kinds.
        std::vector<Utils::IntPairPair> pairs;
        Utils::read(*doc, family.key, pairs);
        for (const auto& pair : pairs) {
            // The data gives column before row while IntCoord lists take row first, hence the
            // swapped indices: [[3, 5], [7, 5]] is an entrance in row 5, column 3 and an exit in
            // row 5, column 7.
            portals.push_back(GamePortal{family.enterKind, IntCoord{pair[0][1], pair[0][0]}, family.exitKind,
                                         IntCoord{pair[1][1], pair[1][0]}});
        }
    }
    return true;
}

bool Level::initTiles(const rapidjson::Value* doc) {
    if (!tiles.tiles.empty()) return true;
    if (doc == nullptr) return withGameData(doc, &Level::initTiles);
    // Goals must come before the tile steps, since they decide whether the sea animal map and the
    // gold floor apply. The tile map must come before the other maps, which use its size and its
    // tiles. Checks and totals come last, because they look at the finished board.
    initTargets(doc);
    initScores(doc);
    initPortals(doc);
    readTileSettings(*doc);
    readRoosts(*doc);
    readRules(*doc);
    readAdjustList(*doc);
    readTileMap(*doc);
    readSpecialAnimalMap(*doc);
    if (targets.get(Tile::Tarot) != nullptr) readSeaAnimalMap(*doc);
    if (targets.get(Tile::GoldFloor) != nullptr) markGoldFloor();
    checkBoard();
    return refreshTargetsTotal();
}

void Level::readTileSettings(const rapidjson::Value& data) {
    replaceColorMaxNum = readIntOr(data, "replaceColorMaxNum", 0);
    chargeBombEnergy = readIntOr(data, "chargeBombEnergy", 0);
    gunRotationFlag = readIntOr(data, "gunRotationFlag", 0);
    rabbitInitNum = readIntOr(data, "rabbitInitNum", 0);
    moveLimit = readIntOr(data, "moveLimit", 0);
    numberOfColours = readIntOr(data, "numberOfColours", 0);
    // Clamped before checkBoard() looks at it: -2 becomes 0 and 9 becomes 6.
    if (numberOfColours < 0) numberOfColours = 0;
    if (numberOfColours > MAX_COLOURS) numberOfColours = MAX_COLOURS;
    Utils::read(data, "rewardTargets", rewardTargets);
    Utils::read(data, "streakBounes", streakBounes);
}

void Level::readRoosts(const rapidjson::Value& data) {
    std::vector<std::string> names;
    // The member comes in two forms, a list of names or a plain number. When the list read fails,
    // the number form is tried; null reads as an empty list and gives 0.
    if (!Utils::read(data, "roosts", names)) {
        roosts = readIntOr(data, "roosts", 0);
        return;
    }
    roosts = 0;
    if (names.empty() || names[0].empty()) return;
    const std::string& first = names[0];
    // The number follows the last underscore of the first name, so "a_b_12" yields the text "12";
    // a name without an underscore is used whole. Further names are ignored.
    size_t underscore = first.rfind('_');
    roosts = Tools::leadingInt(underscore == std::string::npos ? first : first.substr(underscore + 1));
}

void Level::readRules(const rapidjson::Value& data) {
    Utils::read(data, "dropRules", dropRules);
    readNumberedRecords(data, "cannonRules", cannonRules, totalLevel);
    readNumberedRecords(data, "routes", routes, totalLevel);
}

void Level::readAdjustList(const rapidjson::Value& data) {
    std::vector<std::map<std::string, int>> entries;
    Utils::read(data, "adjustList", entries);
    for (const auto& entry : entries) {
        auto k = entry.find("k");
        auto v = entry.find("v");
        // Files k + 4 under v: {"k": 1, "v": 3} puts 5 under 3, and entries with the same v share
        // one collection. A missing member counts as 0. The sum is formed in 64 bits so that the
        // addition itself cannot overflow.
        int64_t swapType = static_cast<int64_t>(k == entry.end() ? 0 : k->second) + 4;
        uint64_t failures = static_cast<uint64_t>(static_cast<int64_t>(v == entry.end() ? 0 : v->second));
        adjustList[failures].insert(static_cast<int>(swapType));
    }
}

void Level::readTileMap(const rapidjson::Value& data) {
    std::vector<std::vector<std::string>> rows;
    Utils::read(data, "tileMap", rows);
    // Has to come before rows[0] is used, since the read leaves no rows at all when the map is
    // missing.
    assignVector2(rows, std::string(), {BOARD_ROWS, BOARD_COLUMNS});
    tiles.width = static_cast<int>(rows[0].size());
    tiles.height = static_cast<int>(rows.size());
    // The checks only collect messages. Tiles are made from faulty rows too, so that the later
    // steps still have a board to work on.
    for (const std::string& error : LevelCheck::tileRows(rows)) addError(error);
    LevelCheck::Errors tooLong = LevelCheck::cellTexts(rows);
    for (const std::string& error : tooLong) addError(error);
    for (const auto& row : rows) {
        for (const std::string& text : row) tiles.tiles.emplace_back(text);  // refuses long texts unread
    }
    // An overlong text leaves its tile unread, so a check of the kinds would judge tiles that do
    // not hold what the data says.
    if (!tooLong.empty()) return;
    for (const std::string& error : LevelCheck::tileKinds(tiles)) addError(error);
}

void Level::readSpecialAnimalMap(const rapidjson::Value& data) {
    Utils::read(data, "specialAnimalMap", specialAnimalMap);
    // Brought to the board's size, so the map can be walked alongside the tiles.
    assignVector2(specialAnimalMap, 0, {static_cast<size_t>(tiles.height), static_cast<size_t>(tiles.width)});
    for (size_t r = 0; r < specialAnimalMap.size(); ++r) {
        for (size_t c = 0; c < specialAnimalMap[r].size(); ++c) {
            // All bits under the mask must match, so a cell with a further bit of the mask set is
            // not reported. This is a warning and does not keep the level from loading.
            if ((specialAnimalMap[r][c] & BUTTERFLY_MASK) == BUTTERFLY_BIT) {
                warnings += format("old butterfly:{r:%zu,c:%zu};", r, c);
            }
        }
    }
    for (const std::string& error : LevelCheck::gridInside(specialAnimalMap, "specialAnimalMap", tiles)) {
        addError(error);
    }
}

void Level::readSeaAnimalMap(const rapidjson::Value& data) {
    std::vector<std::vector<int>> sizes;
    Utils::read(data, "seaAnimalMap", sizes);
    for (const std::string& error : LevelCheck::gridInside(sizes, "seaAnimalMap", tiles)) addError(error);
    for (size_t r = 0; r < sizes.size(); ++r) {
        for (size_t c = 0; c < sizes[r].size(); ++c) {
            int size = sizes[r][c];
            GameTile* tile = tiles.at(static_cast<int>(r), static_cast<int>(c));
            // Size 1 sets Tarot itself and size 5 the kind four above it. Other sizes are passed
            // over, and at() answers null for cells outside the tile list.
            if (size >= 1 && size <= 5 && tile != nullptr) tile->set(Tile::Tarot - 1 + size);
        }
    }
}

// A tile is marked when it holds a kind from CARRIERS and none from EXCLUDED, so exclusion wins
// when both are present. This must run before the totals are worked out, because the gold floor
// goal leaves out tiles already marked.
void Level::markGoldFloor() {
    static const std::vector<GameTile::Range> EXCLUDED = {{86, 87}, {150, 151}, {130, 141}};
    static const std::vector<GameTile::Range> CARRIERS = {{107, 107}, {51, 51}, {85, 85}, {320, 325}};
    for (GameTile& tile : tiles.tiles) {
        if (!tile.hasAny(EXCLUDED) && tile.hasAny(CARRIERS)) tile.set(Tile::GoldFloor);
    }
}

// Expects tiles, portals, routes and rules to be read already. Colours, routes and portals yield
// errors that make load() fail; the producers' colours yield warnings only.
void Level::checkBoard() {
    for (const std::string& error : LevelCheck::colours(numberOfColours)) addError(error);
    for (const std::string& error : LevelCheck::routes(routes, tiles)) addError(error);
    for (const std::string& error : LevelCheck::portals(portals, tiles)) addError(error);
    for (const std::string& error : LevelCheck::wormHolePartners(portals, tiles)) addError(error);
    for (const std::string& warning : LevelCheck::producerColours(cannonRules, tiles)) warnings += warning;
}

bool Level::refreshTargetsTotal() {
    struct Rule {
        TileConst kind;
        bool always;  // replaces a total given by the file
        std::function<int(const Level&)> total;
    };
    static const std::vector<Rule> RULES = {
        {Tile::Tarot, true, [](const Level& l) { return l.tiles.count(60, 64); }},
        {Tile::GoldFloor, false,
         [](const Level& l) {
             // Cells still open for the goal: those in use, less tiles already marked, less tiles
             // of the listed kinds. With 70 cells in use, 10 marked and 8 listed the total is 52.
             return l.tiles.numbersOfUsed() - l.tiles.count(Tile::GoldFloor) -
                    l.tiles.count(std::vector<GameTile::Range>{
                        {86, 87}, {150, 151}, {130, 141}, {111, 116}, {121, 126}});
         }},
        {Tile::Moss, false, [](const Level& l) { return l.tiles.count(Tile::Moss); }},
        {Tile::Ice, false, [](const Level& l) { return l.tiles.count(90, 94); }},
        {Tile::DigJewel, false, [](const Level& l) { return l.tiles.count(45, 47); }},
        {Tile::Ingredient, false, [](const Level& l) { return l.ingredients; }},
        {Tile::Poison, false, [](const Level& l) { return l.tiles.count(Tile::Poison); }},
    };
    for (const Rule& rule : RULES) {
        GameTarget* target = targets.get(rule.kind);
        // Goals that the level does not have are passed over, so the table adds none to the book.
        if (target == nullptr) continue;
        // The Tarot total is counted anew as long as its count is 0. For the others a total from
        // the file wins: ice given as 12 stays 12, while ice given as 0 gets the number of tiles
        // found for kinds 90 to 94.
        bool fill = rule.always ? target->count == 0 : target->total == 0;
        if (fill) target->total = rule.total(*this);
    }
    return errors.empty();
}

// Builds the level if that has not happened yet and answers whether it is free of errors. It may
// be called again: the tiles are not rebuilt, nothing is logged twice, and a refused element stays
// refused.
bool Level::load() {
    if (!valid) {
        if (!reported) eng::logError("not a level element (%s); refused", errors.c_str());
        reported = true;
        return false;
    }
    initTiles(nullptr);
    if (!reported) {
        reported = true;
        if (!warnings.empty()) eng::logWarn("level:%d %s", totalLevel, warnings.c_str());
        if (!errors.empty()) {
            // The level number goes in front of the stored text as well; the reported flag keeps a
            // second call from adding it again.
            errors = format("level:%d %s", totalLevel, errors.c_str());
            eng::logError("%s", errors.c_str());
        }
    }
    return errors.empty();
}
