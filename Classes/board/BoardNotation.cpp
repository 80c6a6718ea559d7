/*
 * Turns a board page into text with one token per cell and reads such text back into a book.
 * Printer measures tokens and side marks first, then writes the grid and, under it, lines for what
 * these cannot say. Reader first collects rows, mark lines and lists; then it builds the book,
 * fills the cells, sets the sides and applies the lists, in that order, as later steps refine what
 * earlier ones left. Both directions share the name tables, field tables and default counters, so
 * a change there changes what existing text means.
 */
#include "board/BoardNotation.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <iterator>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace {

// ---------------------------------------------------------------- kind names

using KindName = BoardNotation::KindName;

// Names must be unique and made of lowercase letters alone, since readName stops at any other
// character. They must not begin with k, which introduces a kind number, nor be main, which link
// lines use for the main item. A name longer than 8 letters would make the padding count in legend
// wrap around.
const KindName KIND_NAMES[] = {
    {1, 1, "ani", "animal (written as its colour digit 0-6)"},
    {4, 1, "pmix", "mixed producer"},
    {7, 1, "lock", "locker"},
    {8, 1, "ing", "ingredient"},
    {9, 1, "hat", "rabbit hat"},
    {11, 1, "pin", "portal entrance"},
    {12, 1, "pout", "portal exit"},
    {13, 3, "coin", "coin"},
    {16, 1, "lift", "lift"},
    {18, 5, "snow", "snow"},
    {23, 1, "bfly", "butterfly"},
    {24, 1, "xpow", "explore power"},
    {31, 2, "fur", "furball: 1 grey, 2 black"},
    {33, 1, "spid", "spider"},
    {34, 1, "crys", "crystal"},
    {36, 1, "pois", "poison"},
    {38, 1, "pani", "animal producer"},
    {39, 1, "ping", "ingredient producer"},
    {40, 1, "pblk", "blocker producer"},
    {41, 3, "coinb", "coin, second kind"},
    {45, 3, "dig", "dig jewel"},
    {51, 1, "pbot", "poison bottle"},
    {52, 1, "cin", "conveyor portal entrance"},
    {53, 1, "cout", "conveyor portal exit"},
    {54, 1, "line", "line piece kind"},
    {55, 1, "col", "column piece kind"},
    {56, 1, "wrap", "wrap piece kind"},
    {57, 1, "bird", "bird piece kind"},
    {58, 1, "hin", "second-family portal entrance"},
    {59, 1, "hout", "second-family portal exit"},
    {60, 5, "tarot", "tarot card, grade = size"},
    {65, 5, "step", "add step"},
    {81, 3, "lamp", "magic lamp"},
    {84, 1, "cham", "chameleon"},
    {85, 1, "bat", "battery, (charge)"},
    {86, 1, "whin", "worm hole 86"},
    {87, 1, "whout", "worm hole 87"},
    {90, 5, "ice", "ice"},
    {103, 1, "gold", "gold floor"},
    {104, 1, "pline", "line producer"},
    {105, 1, "pcol", "column producer"},
    {106, 1, "pwrap", "wrap producer"},
    {107, 1, "dand", "dandelion"},
    {108, 1, "dmark", "dandelion mark"},
    {111, 6, "dye", "dye floor, grade = colour"},
    {121, 6, "coll", "collect floor"},
    {130, 12, "conv", "conveyor floor, grade = direction"},
    {150, 2, "flip", "flip floor: 1 closed, 2 open"},
    {160, 1, "honey", "honey puddle"},
    {161, 1, "jar", "honey jar"},
    {211, 5, "raff", "rafflesia"},
    {220, 1, "hero", "explore hero"},
    {221, 1, "xtgt", "explore target"},
    {222, 2, "xpt", "explore point"},
    {224, 2, "xflag", "explore flag"},
    {230, 12, "road", "explore road (road0 = piece 229)"},
    {250, 4, "rock", "rock"},
    {281, 4, "chest", "chest"},
    {286, 4, "bang", "banger"},
    {291, 1, "crown", "crown"},
    {301, 1, "moss", "moss"},
    {320, 6, "gun", "gun, (rotation)"},
    {331, 4, "chestb", "chest, second kind"},
    {335, 1, "cbot", "crystal bottle"},
    {336, 1, "cmark", "crystal-bottle mark"},
    {337, 1, "noitem", "no item"},
};

// Finds a kind by the first number of its range alone: 90 gives ice, but 91 gives null, so an item
// stored under 91 is written as k91. The grade comes from the item's tile, not from its key.
const KindName* nameOfKey(TileConst key) {
    for (const KindName& k : KIND_NAMES) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

const KindName* kindOfName(const std::string& name) {
    for (const KindName& k : KIND_NAMES) {
        if (name == k.name) return &k;
    }
    return nullptr;
}

// A cell counts as a producer when one of these keys is among its layers; the main kind is not
// looked at. A cell whose flag says otherwise gets a producer= field under the grid.
const TileConst PRODUCER_KEYS[] = {4, 38, 39, 40, 104, 105, 106, 311, 312, 313, 314, 315, 316, 317, 318, 319};

// Portal families: entrance and exit kinds.
const TileConst PORTAL_PAIRS[][2] = {{11, 12}, {58, 59}, {52, 53}, {86, 87}};

// The entrance kind of the first portal family with its entrance on `enter`
// and its exit on `exit`, 0 when none.
TileConst firstSharedFamily(const GameItemData& enter, const GameItemData& exit) {
    // The order of the families matters: a portal line without a name means the first match, and
    // applyPortal walks the same table. Reordering it would tie such lines to another family where
    // cells carry more than one.
    for (const auto& pair : PORTAL_PAIRS) {
        if (enter.layers.count(pair[0]) && exit.layers.count(pair[1])) return pair[0];
    }
    return 0;
}

// Indexed by special type minus 7, so type 9 is W. The letters are capitals, which readName does
// not take in, so in wrapL the name ends before the L.
const char SPECIAL_LETTERS[] = {'L', 'C', 'W', 'B'};  // special types 7 to 10
// Indexed by TileSide, so the order has to follow its values. The same words name the side fields
// in a cell line.
const char* const SIDE_NAMES[] = {"top", "bottom", "left", "right"};

// Pairs the name of a field in the text with its member. cellLine and applyCellField walk the same
// table, so one new row is both printed and read.
struct BoolField {
    const char* name;
    bool GameItemData::*member;
};

struct IntField {
    const char* name;
    int GameItemData::*member;
};

// Fields listed under the grid when they differ from what the token gives.
const BoolField BOOL_FIELDS[] = {
    {"exists", &GameItemData::exists},         {"vacant", &GameItemData::vacant},
    {"blocked", &GameItemData::blocked},       {"producer", &GameItemData::producer},
    {"incoming", &GameItemData::incoming},     {"suggestable", &GameItemData::suggestable},
    {"settled", &GameItemData::settled},       {"bombed", &GameItemData::bombed},
    {"effected", &GameItemData::effected},     {"furballHit", &GameItemData::furballHit},
    {"newlyMixed", &GameItemData::newlyMixed}, {"landed", &GameItemData::landed},
};

const IntField INT_FIELDS[] = {
    {"special", &GameItemData::specialType},     {"status", &GameItemData::status},
    {"spreadCount", &GameItemData::spreadCount}, {"aimed", &GameItemData::aimed},
    {"matchSign", &GameItemData::matchSign},
};

// A line whose first word is one of these is not read as a row of cells, so none of them may
// double as a cell token or a kind name.
const char* const KEYWORDS[] = {"origin", "portal", "link", "route", "cell"};

// ------------------------------------------------------------ natural values

int naturalMainCounter(TileConst kind) {
    // The counter that a main item without @ stands for. A spider with counter 2 is written spid,
    // one with counter 1 spid@1, and readTail puts the 2 back for the short form.
    if (kind == Tile::Spider) return 2;
    if (kind == Tile::MagicLamp || kind == Tile::Gun) return 3;
    return -1;
}

// The same default for items in the layers: flip with counter 0 needs no @, while ice needs none
// at -1.
int naturalLayerCounter(TileConst key) {
    if (key == 107 || key == 335) return 1;
    if (key == 150) return 0;
    return -1;
}

// The tarot card's far corner, as the level build sets it.
std::vector<IntCoord> naturalLayerCoords(TileConst key, const GameItemProperty& p, const IntCoord& at) {
    return key == 60 ? GameItemData::tarotCorner(at, p.tile) : std::vector<IntCoord>{};
}

// Works out the flags that follow from the items, so that they need no text of their own. It has
// to run after the layers are read, because the producer flag is a search among them.
void deriveFlags(GameItemData& cell) {
    cell.producer = std::any_of(std::begin(PRODUCER_KEYS), std::end(PRODUCER_KEYS),
                                [&cell](TileConst k) { return cell.layers.count(k) != 0; });
    cell.checkBlock();
}

// ------------------------------------------------------------------ printing

std::string coordText(const IntCoord& c, int page) {
    // The page is left out when it equals the one passed in: row 2, column 5 on page 1 gives r2c5
    // when page is 1 and r2c5p1 when it is 0.
    if (c.isnpos()) return "npos";
    std::string text = "r" + std::to_string(c.row) + "c" + std::to_string(c.column);
    if (c.page != page) text += "p" + std::to_string(c.page);
    return text;
}

std::string itemName(TileConst key) {
    const KindName* k = nameOfKey(key);
    return k != nullptr ? k->name : "k" + std::to_string(key);
}

// Name, grade and colour of an item stored under `key`.
std::string itemHead(TileConst key, const GameItemProperty& p) {
    const KindName* k = nameOfKey(key);
    if (k == nullptr) {
        std::string text = "k" + std::to_string(key);
        // An unnamed kind has no grade to count from, so a tile that differs from the key is
        // written in full: key 300 with tile 302 gives k300=302.
        if (p.tile != key) text += "=" + std::to_string(p.tile);
        return text;
    }
    std::string text = k->name;
    // Grades count from 1 at the first number of the range: ice is 90, so tile 92 gives 92 - 90 +
    // 1 = 3 and the text ice3. The sum is done in long long because a tile near INT_MIN minus the
    // key would overflow an int.
    long long level = static_cast<long long>(p.tile) - key + 1;
    // readInt could not read back a grade that does not fit an int, so the tile itself is written
    // after an equals sign.
    if (level < INT_MIN || level > INT_MAX) return text + "=" + std::to_string(p.tile);
    // A kind with a single grade shows it just when it is unusual: lock with tile 7 stays lock and
    // with tile 8 becomes lock2, while coin with tile 13 is coin1.
    if (k->grades > 1 || level != 1) text += std::to_string(level);
    return text;
}

// Counter 4 with the values 1 and 2, on a kind whose default is -1, gives @4(1,2). readTail
// expects this order.
std::string itemTail(const GameItemProperty& p, int naturalCounter) {
    std::string text;
    if (p.counter != naturalCounter) text += "@" + std::to_string(p.counter);
    if (!p.values.empty()) {
        text += "(";
        for (size_t i = 0; i < p.values.size(); ++i) text += (i ? "," : "") + std::to_string(p.values[i]);
        text += ")";
    }
    return text;
}

std::string specialSuffix(int specialType) {
    // Other types have no letter. For a main item with such a type, unless it is 0, cellLine finds
    // that the token reads back differently and adds a special= field.
    if (specialType < 7 || specialType > 10) return "";
    return std::string(1, SPECIAL_LETTERS[specialType - 7]);
}

std::string mainToken(const GameItemData& cell) {
    const GameItemProperty& p = cell.property;
    std::string text;
    // A plain animal shrinks to one digit, its colour. Any other colour or tile takes the general
    // form, so colour 8 gives ani/8.
    if (cell.kind == Tile::Animal && p.tile == 1 && p.color >= 0 && p.color <= 6) {
        text = std::to_string(p.color);
    } else {
        text = itemHead(cell.kind, p);
        if (p.color != 0) text += "/" + std::to_string(p.color);
    }
    return text + specialSuffix(cell.specialType) + itemTail(p, naturalMainCounter(cell.kind));
}

std::string layersToken(const GameItemData& cell) {
    // Without layers there are no brackets either, as readLayers wants at least one item between
    // them.
    if (cell.layers.empty()) return "";
    std::string text = "[";
    bool first = true;
    for (const auto& entry : cell.layers) {
        if (!first) text += ",";
        first = false;
        text += itemHead(entry.first, entry.second);
        if (entry.second.color != 0) text += "/" + std::to_string(entry.second.color);
        text += itemTail(entry.second, naturalLayerCounter(entry.first));
    }
    return text + "]";
}

// Everything else of a cell that is not on the board is listed under the grid.
bool isBareCell(const GameItemData& cell) {
    return cell.kind == Tile::NoCell && cell.property == GameItemProperty() && cell.layers.empty();
}

// A side is written as a mark when it holds nothing, its own wall, or its own
// fence marked breakable; anything else is listed under the grid.
bool sideCode(const Fence& f, TileSide s, std::string& code) {
    TileConst kind = f.getSide(s);
    bool breakable = f.isBreakable(s);
    // Cleared first, so that a side without a mark leaves an empty code along with the false
    // result. sideCodeOf ignores the result and relies on this to keep such a side out of the
    // grid.
    code.clear();
    if (kind == Tile::NoCell && !breakable) return true;
    if (kind == Fence::wallOf(s) && !breakable) {
        code = "W";
        return true;
    }
    int strength = Fence::strengthOfKind(kind);
    // The strength alone says nothing about the side a fence kind was made for. A left fence
    // stored on the top would be read back as a top fence, so it gets no digit and cellLine writes
    // its kind number.
    if (breakable && strength > 0 && Fence::sideOfKind(kind) == s) {
        code = std::to_string(strength);
        return true;
    }
    return false;
}

std::string sideCodeOf(const GameItemData* cell, TileSide s) {
    std::string code;
    if (cell != nullptr) sideCode(cell->fence, s, code);
    return code;
}

class Printer {
public:
    // Meant for a single run, since collectTokens appends to tokens_. The page and the options are
    // held by reference and must outlive the printer.
    Printer(const Page<GameItemData*>& page, const BoardNotation::PrintOptions& options)
        : page_(page), options_(options) {}

    std::string run() {
        // A page without cells gives an empty text, without even the legend.
        if (page_.size.width <= 0 || page_.size.height <= 0) return "";
        collectTokens();
        std::string out;
        // The origin goes first because the reader takes the default page of later coordinates
        // from it. Passing -1 as the page to leave out makes page 0 appear as well, as in r4c0p0.
        if (page_.origin != IntCoord::ZERO) out += "origin " + coordText(page_.origin, -1) + "\n";
        printGrid(out);
        if (options_.details) printDetails(out);
        if (options_.legend) printLegend(out);
        return out;
    }

private:
    const GameItemData* at(int r, int c) const {
        // Cells are stored row by row, so row 2, column 3 on a page 9 wide is item 2 * 9 + 3 = 21.
        // An index past the end gives null, which is drawn as #.
        size_t i = static_cast<size_t>(r * page_.size.width + c);
        return i < page_.items.size() ? page_.items[i] : nullptr;
    }

    // All tokens are built before a line is written, as the padding of a column depends on its
    // widest token in any row. They are kept row by row, the way printRow indexes them.
    void collectTokens() {
        columnWidths_.assign(page_.size.width, 1);
        for (int r = 0; r < page_.size.height; ++r) {
            for (int c = 0; c < page_.size.width; ++c) {
                const GameItemData* cell = at(r, c);
                std::string token = cell == nullptr ? "#" : BoardNotation::cellToken(*cell);
                columnWidths_[c] = std::max(columnWidths_[c], token.size());
                tokens_.push_back(token);
            }
        }
        for (int r = 0; r < page_.size.height; ++r) {
            // A row has one gap more than it has cells, because the right edge of the last cell
            // can carry a mark too. If no gap has one, markWidth_ stays 0 and the rows are printed
            // without mark columns.
            for (int g = 0; g <= page_.size.width; ++g) markWidth_ = std::max(markWidth_, hMark(r, g).size());
        }
    }

    // Mark at gap g of row r: gap 0 is left of the first cell.
    std::string hMark(int r, int g) const {
        int w = page_.size.width;
        std::string left = g > 0 ? sideCodeOf(at(r, g - 1), TileSideRight) : "";
        std::string right = g < w ? sideCodeOf(at(r, g), TileSideLeft) : "";
        // A wall on the right side of the left cell alone gives W|, a fence of strength 2 on the
        // left side of the right cell alone gives |2. With neither, the gap stays empty instead of
        // showing a lone bar.
        return (left.empty() && right.empty()) ? "" : left + "|" + right;
    }

    // Mark below row r - 1 and above row r in column c.
    std::string vMark(int r, int c) const {
        // Here r runs from 0 to the height inclusive. At 0 there is no upper cell and at the
        // height no lower one, so that half stays empty.
        std::string up = r > 0 ? sideCodeOf(at(r - 1, c), TileSideBottom) : "";
        std::string down = r < page_.size.height ? sideCodeOf(at(r, c), TileSideTop) : "";
        return (up.empty() && down.empty()) ? "" : up + "-" + down;
    }

    static std::string pad(const std::string& s, size_t width) {
        // A text wider than the column is returned whole, as column widths are measured on tokens
        // and a mark may be longer.
        return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
    }

    static std::string rtrim(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    void printGrid(std::string& out) const {
        // The loop goes one past the last row to reach the marks along the bottom edge.
        for (int r = 0; r <= page_.size.height; ++r) {
            printMarkLine(out, r);
            if (r < page_.size.height) printRow(out, r);
        }
    }

    void printRow(std::string& out, int r) const {
        std::string line;
        for (int c = 0; c < page_.size.width; ++c) {
            // Each cell comes after its left gap, which is blank when it has no mark. The reader
            // splits at white space, so the padding serves alignment alone.
            if (markWidth_ > 0) line += pad(hMark(r, c), markWidth_) + " ";
            line += pad(tokens_[r * page_.size.width + c], columnWidths_[c]) + " ";
        }
        if (markWidth_ > 0) line += hMark(r, page_.size.width);
        out += rtrim(line) + "\n";
    }

    void printMarkLine(std::string& out, int r) const {
        bool any = false;
        for (int c = 0; c < page_.size.width; ++c) any = any || !vMark(r, c).empty();
        // A line without any mark is left out, and the reader then leaves the sides between those
        // rows alone.
        if (!any) return;
        std::string line;
        for (int c = 0; c < page_.size.width; ++c) {
            // Steps over the gap column of the cell rows, so that the marks start where the cells
            // do: with a mark width of 2 that is 3 spaces.
            if (markWidth_ > 0) line += std::string(markWidth_ + 1, ' ');
            std::string mark = vMark(r, c);
            // A lone dash holds the place of a cell without a mark, because applyMarkLines wants
            // exactly one word per column.
            line += pad(mark.empty() ? "-" : mark, columnWidths_[c]) + " ";
        }
        out += rtrim(line) + "\n";
    }

    void printDetails(std::string& out) const {
        std::vector<std::string> portals, links, routes, cells;
        // Pairs are found before the links, so that linkLines can leave out the ends that a portal
        // line already covers.
        std::set<std::pair<IntCoord, TileConst>> paired = findPortalPairs(portals);
        for (const GameItemData* cell : page_.items) {
            if (cell == nullptr) continue;
            linkLines(*cell, paired, links);
            routeLines(*cell, routes);
            cellLine(*cell, cells);
        }
        for (const auto* list : {&portals, &links, &routes, &cells}) {
            for (const std::string& line : *list) out += line + "\n";
        }
    }

    const GameItemData* cellAt(const IntCoord& c) const {
        // A coordinate off the page has a negative index and gives null, so a portal that leads
        // there is written as a link line instead.
        int i = page_.index(c);
        return i < 0 ? nullptr : page_.items[i];
    }

    static bool pointsTo(const GameItemData* cell, TileConst key, const IntCoord& target) {
        const GameItemProperty* p = cell == nullptr ? nullptr : cell->layer(key);
        // Exactly one target is demanded, since a portal line stands for one link in each
        // direction. An exit with two entrances is left to the link lines.
        return p != nullptr && p->coords.size() == 1 && p->coords[0] == target;
    }

    // Portal ends that link each other one to one are written as one line.
    std::set<std::pair<IntCoord, TileConst>> findPortalPairs(std::vector<std::string>& lines) const {
        std::set<std::pair<IntCoord, TileConst>> paired;
        for (const GameItemData* cell : page_.items) {
            if (cell == nullptr) continue;
            for (const auto& pair : PORTAL_PAIRS) {
                const GameItemProperty* enter = cell->layer(pair[0]);
                if (enter == nullptr || enter->coords.size() != 1) continue;
                const IntCoord& exitAt = enter->coords[0];
                const GameItemData* exitCell = cellAt(exitAt);
                if (exitCell == nullptr || !pointsTo(exitCell, pair[1], cell->coord)) continue;
                if (paired.count({exitAt, pair[1]}) || paired.count({cell->coord, pair[0]})) continue;
                paired.insert({cell->coord, pair[0]});
                paired.insert({exitAt, pair[1]});
                std::string line = "portal " + coordText(cell->coord, page_.origin.page) + " -> " +
                                   coordText(exitAt, page_.origin.page);
                // The reader links the first family both ends carry unless told otherwise.
                if (firstSharedFamily(*cell, *exitCell) != pair[0]) line += " " + itemName(pair[0]);
                lines.push_back(line);
                // A cell gets one portal line for its entrances. If it carries a second family
                // that is linked too, that one is written as link lines.
                break;
            }
        }
        return paired;
    }

    std::string coordList(const std::vector<IntCoord>& coords) const {
        std::string text;
        for (const IntCoord& c : coords) text += " " + coordText(c, page_.origin.page);
        return text;
    }

    void linkLines(const GameItemData& cell, const std::set<std::pair<IntCoord, TileConst>>& paired,
                   std::vector<std::string>& lines) const {
        std::string where = "link " + coordText(cell.coord, page_.origin.page) + " ";
        if (!cell.property.coords.empty()) lines.push_back(where + "main:" + coordList(cell.property.coords));
        for (const auto& entry : cell.layers) {
            if (paired.count({cell.coord, entry.first})) continue;
            // The comparison is with what the reader fills in by itself, not with an empty list. A
            // tarot card with its usual corner needs no line, while one without coordinates gets a
            // line that ends at the colon, which empties the list again on reading.
            if (entry.second.coords == naturalLayerCoords(entry.first, entry.second, cell.coord)) continue;
            lines.push_back(where + itemName(entry.first) + ":" + coordList(entry.second.coords));
        }
    }

    void routeLines(const GameItemData& cell, std::vector<std::string>& lines) const {
        for (const auto& entry : cell.routes) {
            // The type is written even when it is 0, because applyRoute wants at least one field
            // after the number.
            std::string line = "route " + coordText(cell.coord, page_.origin.page) + " " +
                               std::to_string(entry.first) + " type=" + std::to_string(entry.second.type);
            if (entry.second.step != 0) line += " step=" + std::to_string(entry.second.step);
            if (!entry.second.next.isnpos())
                line += " next=" + coordText(entry.second.next, page_.origin.page);
            if (!entry.second.previous.isnpos()) {
                line += " prev=" + coordText(entry.second.previous, page_.origin.page);
            }
            lines.push_back(line);
        }
    }

    // The fields that the token and marks do not already give.
    void cellLine(const GameItemData& cell, std::vector<std::string>& lines) const {
        // Reads the cell's own token back into a fresh cell and lists the fields where the two
        // differ. A changed default in parseCellToken or deriveFlags is thus followed here without
        // further work. For example, a cell that holds an item and is vacant as well gets
        // vacant=1.
        GameItemData expected;
        std::string error;
        BoardNotation::parseCellToken(BoardNotation::cellToken(cell), cell.coord, expected, error);
        std::string fields;
        for (const BoolField& f : BOOL_FIELDS) {
            if (cell.*f.member != expected.*f.member)
                fields += std::string(" ") + f.name + "=" + (cell.*f.member ? "1" : "0");
        }
        for (const IntField& f : INT_FIELDS) {
            if (cell.*f.member != expected.*f.member)
                fields += std::string(" ") + f.name + "=" + std::to_string(cell.*f.member);
        }
        for (TileSide s = 0; s < TileSideCount; ++s) {
            std::string code;
            // True means that the grid already shows the side. What is left is given by kind
            // number, with a star when it is breakable.
            if (sideCode(cell.fence, s, code)) continue;
            fields += std::string(" ") + SIDE_NAMES[s] + "=" + std::to_string(cell.fence.getSide(s)) +
                      (cell.fence.isBreakable(s) ? "*" : "");
        }
        if (!fields.empty()) lines.push_back("cell " + coordText(cell.coord, page_.origin.page) + fields);
    }

    void printLegend(std::string& out) const {
        // Each legend line goes behind a semicolon, where splitWords cuts the line off, so text
        // printed with its legend can be parsed as it stands.
        std::istringstream in(BoardNotation::legend());
        std::string line;
        while (std::getline(in, line)) out += rtrim("; " + line) + "\n";
    }

    const Page<GameItemData*>& page_;
    const BoardNotation::PrintOptions& options_;
    std::vector<std::string> tokens_;
    std::vector<size_t> columnWidths_;  // the widest token of each column
    size_t markWidth_ = 0;
};

// ------------------------------------------------------------------- reading

class Cursor {
public:
    // Walks through one word from left to right. The reading methods move past what they accept,
    // and done tells whether anything is left over.
    explicit Cursor(std::string text) : s_(std::move(text)) {}

    bool done() const { return i_ >= s_.size(); }
    // At the end this gives a zero character, which is no digit, letter or sign, so callers can
    // test the next character without asking done first.
    char peek() const { return done() ? '\0' : s_[i_]; }
    bool eat(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    std::string rest() const { return s_.substr(std::min(i_, s_.size())); }

    std::string readName() {
        // Stops at a digit, which is how ice3 splits into the name ice and the grade 3. The cast
        // matters because islower is undefined for negative char values.
        size_t start = i_;
        while (!done() && std::islower(static_cast<unsigned char>(s_[i_]))) ++i_;
        return s_.substr(start, i_ - start);
    }

    bool startsInt() const {
        char c = peek();
        if (std::isdigit(static_cast<unsigned char>(c))) return true;
        // A minus sign counts just when a digit follows it.
        return c == '-' && i_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_ + 1]));
    }

    bool readInt(int& value) {
        if (!startsInt()) return false;
        size_t start = i_;
        if (s_[i_] == '-') ++i_;
        while (!done() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        std::string digits = s_.substr(start, i_ - start);
        // strtol reports a number too large for long through errno and does not clear it on
        // success, hence the reset. The range test covers platforms where long is wider than int.
        // On failure the caller's value stays as it was.
        errno = 0;
        long v = std::strtol(digits.c_str(), nullptr, 10);
        if (errno != 0 || v < INT_MIN || v > INT_MAX) return false;
        value = static_cast<int>(v);
        return true;
    }

private:
    std::string s_;
    size_t i_ = 0;
};

// Holds one item as it is read, until it goes to the main place or into a layer. The special type
// is used for the main item alone.
struct ParsedItem {
    TileConst key = 0;
    GameItemProperty property;
    int special = 0;
};

bool fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

bool readHead(Cursor& in, bool isMain, ParsedItem& item, std::string& error) {
    // In the main place a digit is an animal of that colour, with kind and tile 1. In a layer it
    // is not accepted and ends in the error for a missing name.
    if (isMain && std::isdigit(static_cast<unsigned char>(in.peek()))) {
        item.key = 1;
        item.property.tile = 1;
        item.property.color = in.peek() - '0';
        in.eat(in.peek());
        return true;
    }
    std::string name = in.readName();
    if (name.empty()) return fail(error, "expected a kind name at '" + in.rest() + "'");
    if (name == "k") {
        if (!in.readInt(item.key)) return fail(error, "expected a kind number after 'k'");
        // The tile starts out equal to the kind and a later equals sign replaces it, so k300 and
        // k300=300 mean the same.
        item.property.tile = item.key;
    } else {
        const KindName* k = kindOfName(name);
        if (k == nullptr) return fail(error, "unknown kind name '" + name + "'");
        item.key = k->key;
        int level = 1;
        // startsInt tells a missing grade, which means 1, from one that does not fit an int, which
        // is an error.
        if (in.startsInt() && !in.readInt(level)) return fail(error, "grade out of range");
        // The reverse of itemHead: ice3 gives 90 + 3 - 1 = 92. The grade is not held against the
        // number of grades in the table, which lets road0 stand for 230 + 0 - 1 = 229.
        long long tile = static_cast<long long>(k->key) + level - 1;
        if (tile < INT_MIN || tile > INT_MAX) return fail(error, "grade out of range");
        item.property.tile = static_cast<int>(tile);
    }
    if (in.eat('=') && !in.readInt(item.property.tile)) return fail(error, "expected a grade tile after '='");
    if (in.eat('/') && !in.readInt(item.property.color)) return fail(error, "expected a colour after '/'");
    return true;
}

bool readTail(Cursor& in, bool isMain, ParsedItem& item, std::string& error) {
    if (isMain) {
        // The letter comes before the counter, as in 3L@2. Layers have no special type, so there a
        // letter stays unread and readLayers reports it.
        const char* letter = std::find(std::begin(SPECIAL_LETTERS), std::end(SPECIAL_LETTERS), in.peek());
        if (letter != std::end(SPECIAL_LETTERS)) {
            item.special = 7 + static_cast<int>(letter - SPECIAL_LETTERS);
            in.eat(*letter);
        }
    }
    // The default goes in first and an @ overrides it, which mirrors what itemTail leaves out.
    item.property.counter = isMain ? naturalMainCounter(item.key) : naturalLayerCounter(item.key);
    if (in.eat('@') && !in.readInt(item.property.counter)) return fail(error, "expected a counter after '@'");
    if (in.eat('(')) {
        // At least one number is required, so () is an error; the printer writes no brackets when
        // there are no values.
        do {
            int v = 0;
            if (!in.readInt(v)) return fail(error, "expected a number in '(...)'");
            item.property.values.push_back(v);
        } while (in.eat(','));
        if (!in.eat(')')) return fail(error, "missing ')'");
    }
    return true;
}

bool readItem(Cursor& in, bool isMain, ParsedItem& item, std::string& error) {
    return readHead(in, isMain, item, error) && readTail(in, isMain, item, error);
}

bool readLayers(Cursor& in, GameItemData& cell, std::string& error) {
    // A token without an opening bracket just has no layers. Once the bracket is open, an item
    // must follow.
    if (!in.eat('[')) return true;
    do {
        ParsedItem item;
        if (!readItem(in, false, item, error)) return false;
        // Layers are stored by kind, so a second item of the same kind would silently replace the
        // first.
        if (cell.layers.count(item.key)) return fail(error, "layer " + itemName(item.key) + " given twice");
        // Needs the tile just read and the cell's coordinate, so parseCellToken has to set the
        // coordinate before it comes here.
        item.property.coords = naturalLayerCoords(item.key, item.property, cell.coord);
        cell.layers[item.key] = item.property;
    } while (in.eat(','));
    if (!in.eat(']')) return fail(error, "expected ',' or ']' at '" + in.rest() + "'");
    return true;
}

bool readMain(Cursor& in, GameItemData& cell, std::string& error) {
    // Layers may still follow an empty cell, as in .[gold], so the rest of the token is left for
    // readLayers.
    if (in.eat('.')) {
        cell.vacant = true;
        return true;
    }
    if (in.eat('_')) return true;
    ParsedItem item;
    if (!readItem(in, true, item, error)) return false;
    cell.kind = item.key;
    cell.property = item.property;
    cell.specialType = item.special;
    return true;
}

// ------------------------------------------------------------- board reader

bool isKeyword(const std::string& word) {
    return std::find(std::begin(KEYWORDS), std::end(KEYWORDS), word) != std::end(KEYWORDS);
}

// The bar is | inside a row and - in a mark line, with an optional code on each side. Three
// characters is the longest form, such as 1|W. This test is also what tells marks from cell
// tokens.
bool matchesMark(const std::string& token, char bar) {
    size_t at = token.find(bar);
    if (at == std::string::npos || token.size() > 3) return false;
    auto code = [](const std::string& part) {
        return part.empty() || part == "W" || part == "1" || part == "2" || part == "3";
    };
    return code(token.substr(0, at)) && code(token.substr(at + 1));
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    // Everything from a semicolon on is dropped. Without one, find gives npos and the whole line
    // is kept.
    std::istringstream in(line.substr(0, line.find(';')));
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// Sets side s of a cell from a mark code.
void applyCode(GameItemData* cell, TileSide s, const std::string& code) {
    // An empty code leaves the side as it is. A null cell is accepted because a mark at the edge
    // has a cell on one side alone.
    if (cell == nullptr || code.empty()) return;
    if (code == "W") {
        cell->fence.setSide(s, Fence::wallOf(s));
        cell->fence.setBreakable(s, false);
        return;
    }
    // matchesMark lets no code through but W and 1 to 3, so this is a single digit. Such a fence
    // is made breakable because sideCode writes a digit for breakable ones alone.
    cell->fence.setSide(s, Fence::fenceOf(s, code[0] - '0'));
    cell->fence.setBreakable(s, true);
}

class Reader {
public:
    // Reads one text per object, as rows and lists pile up in the members. The helpers return
    // false on an error, with the text in error_, and lineNo_ is kept on the line being worked on
    // so that failed can name it.
    BoardNotation::ParseResult run(const std::string& text) {
        BoardNotation::ParseResult result;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++lineNo_;
            if (!readLine(splitWords(line))) return failed(result);
        }
        if (rows_.empty()) {
            error_ = "no board rows";
            // No single line is to blame, and 0 makes failed leave out the line prefix.
            lineNo_ = 0;
            return failed(result);
        }
        if (!finishGrid() || !applyLists()) return failed(result);
        result.book = std::move(book_);
        return result;
    }

private:
    struct RowText {
        int line;
        std::vector<std::string> words;
    };
    struct ListLine {
        int line;
        std::vector<std::string> words;
    };

    BoardNotation::ParseResult failed(BoardNotation::ParseResult& result) {
        // A failed result carries no book, so a caller does not get a half-filled board.
        result.book.reset();
        result.line = lineNo_;
        result.error = (lineNo_ > 0 ? "line " + std::to_string(lineNo_) + ": " : std::string()) + error_;
        return std::move(result);
    }

    bool err(const std::string& message) {
        error_ = message;
        return false;
    }

    bool readLine(const std::vector<std::string>& words) {
        // Blank lines and pure comments are skipped but have been counted, so the line numbers in
        // errors match the text.
        if (words.empty()) return true;
        if (isKeyword(words[0])) return readListLine(words);
        if (!lists_.empty()) return err("board row after the lists under the board");
        // One word that is no mark turns the line into a cell row, and the remaining marks are
        // then reported as a bad cell or a wrong row length.
        bool markLine =
            std::all_of(words.begin(), words.end(), [](const std::string& w) { return matchesMark(w, '-'); });
        if (markLine) {
            if (!rows_.empty() && rows_.back().words.empty()) return err("two mark lines in a row");
            // The entry without words keeps the place of the mark line among the cell rows, and
            // its index is the key in markLines_. Two in a row are refused above, since both would
            // describe the same edge.
            rows_.push_back({lineNo_, {}});
            markLines_[static_cast<int>(rows_.size()) - 1] = {lineNo_, words};
            return true;
        }
        rows_.push_back({lineNo_, words});
        return true;
    }

    bool readListLine(const std::vector<std::string>& words) {
        if (words[0] == "origin") {
            // The origin is taken in at once, unlike the lists. Its own page defaults to 0, and
            // coordinates in the lists later default to the page given here.
            if (!rows_.empty() || !lists_.empty()) return err("origin must come before the board");
            if (words.size() != 2 || !readCoord(words[1], 0, origin_)) return err("expected 'origin rNcN'");
            const int limit = 1000000;  // keeps every cell's coordinate in range
            for (int v : {origin_.row, origin_.column, origin_.page}) {
                if (v < -limit || v > limit) return err("origin out of range");
            }
            return true;
        }
        lists_.push_back({lineNo_, words});
        return true;
    }

    // r<row>c<column>[p<page>] or npos
    static bool readCoord(const std::string& word, int page, IntCoord& c) {
        if (word == "npos") {
            c = IntCoord::NPOS;
            return true;
        }
        Cursor in(word);
        // The default page goes in first and a p part replaces it. The word has to end after the
        // last number, or it is no coordinate.
        c = IntCoord{0, 0, page};
        if (!in.eat('r') || !in.readInt(c.row) || !in.eat('c') || !in.readInt(c.column)) return false;
        if (in.eat('p') && !in.readInt(c.page)) return false;
        return in.done();
    }

    bool finishGrid() {
        // Mark lines sit in rows_ as empty entries; take the cell rows out.
        std::vector<const RowText*> cellRows;
        for (const RowText& row : rows_) {
            if (!row.words.empty()) cellRows.push_back(&row);
        }
        if (cellRows.empty()) return err("no board rows");
        height_ = static_cast<int>(cellRows.size());
        book_ = std::make_unique<GameItemBook>();
        std::vector<std::vector<std::string>> hMarks;
        for (int r = 0; r < height_; ++r) {
            lineNo_ = cellRows[r]->line;
            std::vector<std::string> cells, marks;
            if (!splitRow(cellRows[r]->words, cells, marks)) return false;
            // The first row sets the width that the others must match. Marks are taken out before
            // the count, so they do not add to it.
            if (r == 0) width_ = static_cast<int>(cells.size());
            if (static_cast<int>(cells.size()) != width_) {
                return err("row has " + std::to_string(cells.size()) + " cells, expected " +
                           std::to_string(width_));
            }
            rowCells_.push_back(cells);
            hMarks.push_back(marks);
        }
        buildBook();
        // Cells come first, because parseCellToken resets the whole cell and would wipe out sides
        // set earlier.
        return readCells() && applyRowMarks(hMarks) && applyMarkLines();
    }

    // Cells and the marks in the gaps around them (gap 0 left of the first cell).
    bool splitRow(const std::vector<std::string>& words, std::vector<std::string>& cells,
                  std::vector<std::string>& marks) {
        // There is one gap more than there are cells, so the list starts with an empty one and
        // each cell adds the gap on its right. The words 3 |W 5 give two cells and three gaps,
        // with |W in the middle one.
        marks.assign(1, "");
        for (const std::string& w : words) {
            if (matchesMark(w, '|')) {
                if (!marks.back().empty()) return err("two marks between the same cells");
                marks.back() = w;
                continue;
            }
            cells.push_back(w);
            marks.push_back("");
        }
        return true;
    }

    void buildBook() {
        book_->build(IntSize{width_, height_});
        book_->origin = origin_;
        // Coordinates are set before readCells, which passes them on to parseCellToken. They
        // include the origin, so on a board at r4c0 the first cell is r4c0.
        for (int i = 0; i < width_ * height_; ++i) book_->items[i]->coord = origin_ + book_->coord(i);
        book_->view.size = book_->size;
        book_->make_view(origin_);
        book_->make_page();
    }

    GameItemData* cellAt(int r, int c) const {
        // Row and column count from the first cell here, without the origin. Outside the board the
        // result is null, which applyCode accepts.
        if (r < 0 || c < 0 || r >= height_ || c >= width_) return nullptr;
        return book_->items[r * width_ + c];
    }

    bool readCells() {
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width_; ++c) {
                GameItemData* cell = cellAt(r, c);
                std::string message;
                if (!BoardNotation::parseCellToken(rowCells_[r][c], cell->coord, *cell, message)) {
                    lineNo_ = rowLine(r);
                    return err("cell " + std::to_string(c + 1) + " '" + rowCells_[r][c] + "': " + message);
                }
            }
        }
        return true;
    }

    int rowLine(int r) const {
        int seen = -1;
        // Mark lines share this list, so just the entries with words are counted: below a mark
        // line at the top, cell row 0 is the second entry.
        for (const RowText& row : rows_) {
            if (!row.words.empty() && ++seen == r) return row.line;
        }
        return 0;
    }

    bool applyRowMarks(const std::vector<std::vector<std::string>>& hMarks) {
        for (int r = 0; r < height_; ++r) {
            for (int g = 0; g <= width_; ++g) {
                const std::string& mark = hMarks[r][g];
                if (mark.empty()) continue;
                size_t bar = mark.find('|');
                std::string left = mark.substr(0, bar), right = mark.substr(bar + 1);
                // A code for a cell beyond the edge is an error, but the half that faces the board
                // is fine, so |W may stand left of the first cell.
                if ((!left.empty() && g == 0) || (!right.empty() && g == width_)) {
                    lineNo_ = rowLine(r);
                    return err("mark '" + mark + "' points past the edge of the board");
                }
                applyCode(cellAt(r, g - 1), TileSideRight, left);
                applyCode(cellAt(r, g), TileSideLeft, right);
            }
        }
        return true;
    }

    bool applyMarkLines() {
        int cellRowsSeen = 0;
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (!rows_[i].words.empty()) {
                // The number of cell rows above a mark line is also the index of the row below it,
                // and that is what applyMarkLine receives.
                ++cellRowsSeen;
                continue;
            }
            const ListLine& marks = markLines_[static_cast<int>(i)];
            lineNo_ = marks.line;
            if (static_cast<int>(marks.words.size()) != width_) {
                return err("mark line has " + std::to_string(marks.words.size()) + " marks, expected " +
                           std::to_string(width_));
            }
            if (!applyMarkLine(marks.words, cellRowsSeen)) return false;
        }
        return true;
    }

    // The marks between cell row `below - 1` and cell row `below`.
    bool applyMarkLine(const std::vector<std::string>& words, int below) {
        for (int c = 0; c < width_; ++c) {
            size_t bar = words[c].find('-');
            std::string up = words[c].substr(0, bar), down = words[c].substr(bar + 1);
            // With below at 0 the line stands over the first row and can set top sides alone; with
            // below at the height it can set bottom sides alone.
            if ((!up.empty() && below == 0) || (!down.empty() && below == height_)) {
                return err("mark '" + words[c] + "' points past the edge of the board");
            }
            applyCode(cellAt(below - 1, c), TileSideBottom, up);
            applyCode(cellAt(below, c), TileSideTop, down);
        }
        return true;
    }

    // Portals, links, routes and cell fields, in this order, whatever their order in the text.
    bool applyLists() {
        // Cell fields come last so that they override flags and sides taken from the tokens and
        // marks. Links follow portals, so a link line replaces the coordinates that a portal line
        // added.
        for (const char* kind : {"portal", "link", "route", "cell"}) {
            for (const ListLine& list : lists_) {
                if (list.words[0] != kind) continue;
                lineNo_ = list.line;
                if (!applyList(list.words)) return false;
            }
        }
        return true;
    }

    bool applyList(const std::vector<std::string>& w) {
        if (w[0] == "portal") return applyPortal(w);
        if (w[0] == "link") return applyLink(w);
        if (w[0] == "route") return applyRoute(w);
        return applyCell(w);
    }

    GameItemData* cellOf(const std::string& word, std::string what) {
        IntCoord c;
        // A coordinate without a page takes the page of the origin. When the result is null the
        // message is already stored, and the callers just return false.
        if (!readCoord(word, origin_.page, c)) {
            err("expected a coordinate rNcN, got '" + word + "'");
            return nullptr;
        }
        GameItemData* cell = book_->get(c);
        if (cell == nullptr) err(what + " " + word + " is not on the board");
        return cell;
    }

    bool applyPortal(const std::vector<std::string>& w) {
        if ((w.size() != 4 && w.size() != 5) || w[2] != "->")
            return err("expected 'portal rNcN -> rNcN [entrance]'");
        TileConst family = 0;
        if (w.size() == 5 && !keyOfName(w[4], family)) return err("unknown kind name '" + w[4] + "'");
        GameItemData* enter = cellOf(w[1], "portal entrance");
        // After a bad entrance the exit is not looked up, as its message could replace the first
        // one.
        GameItemData* exit = enter != nullptr ? cellOf(w[3], "portal exit") : nullptr;
        if (exit == nullptr) return false;
        for (const auto& pair : PORTAL_PAIRS) {
            // Without a name, the first family that both ends carry is linked. A name limits the
            // search to the family with that entrance kind.
            if (family != 0 && family != pair[0]) continue;
            if (!enter->layers.count(pair[0]) || !exit->layers.count(pair[1])) continue;
            // Coordinates are added to both ends, so several portal lines for one cell add up.
            enter->layers[pair[0]].coords.push_back(exit->coord);
            exit->layers[pair[1]].coords.push_back(enter->coord);
            return true;
        }
        return err("no portal entrance at " + w[1] + " with its exit at " + w[3]);
    }

    bool applyLink(const std::vector<std::string>& w) {
        // Three words are enough: with nothing after the colon the list is empty, and the layer
        // ends up without coordinates.
        if (w.size() < 3 || w[2].empty() || w[2].back() != ':')
            return err("expected 'link rNcN name: rNcN ...'");
        GameItemData* cell = cellOf(w[1], "cell");
        if (cell == nullptr) return false;
        std::vector<IntCoord> coords(w.size() - 3);
        for (size_t i = 3; i < w.size(); ++i) {
            if (!readCoord(w[i], origin_.page, coords[i - 3]))
                return err("expected a coordinate, got '" + w[i] + "'");
        }
        std::string name = w[2].substr(0, w[2].size() - 1);
        if (name == "main") {
            cell->property.coords = coords;
            return true;
        }
        TileConst key = 0;
        if (!keyOfName(name, key)) return err("unknown kind name '" + name + "'");
        // Checked first because indexing with a missing key would create an empty layer.
        if (!cell->layers.count(key)) return err("the cell " + w[1] + " has no layer " + name);
        cell->layers[key].coords = coords;
        return true;
    }

    static bool keyOfName(const std::string& name, TileConst& key) {
        // Numbered kinds such as k91 must be a number to the very end. Other words are looked up
        // in the table.
        if (name.size() > 1 && name[0] == 'k') {
            Cursor in(name);
            in.eat('k');
            return in.readInt(key) && in.done();
        }
        const KindName* k = kindOfName(name);
        if (k != nullptr) key = k->key;
        return k != nullptr;
    }

    bool applyRoute(const std::vector<std::string>& w) {
        int number = 0;
        Cursor num(w.size() > 2 ? w[2] : std::string());
        if (w.size() < 4 || !num.readInt(number) || !num.done())
            return err("expected 'route rNcN N type=T ...'");
        GameItemData* cell = cellOf(w[1], "cell");
        if (cell == nullptr) return false;
        GameItemData::ItemRoute route;
        for (size_t i = 3; i < w.size(); ++i) {
            if (!applyRouteField(w[i], route)) return false;
        }
        // The route is stored once all its fields have been read. A second line with the same
        // number for this cell replaces the first.
        cell->routes[number] = route;
        return true;
    }

    bool applyRouteField(const std::string& word, GameItemData::ItemRoute& route) {
        // A word without an equals sign gets an empty value, which is neither a number nor a
        // coordinate, so it ends in the error at the bottom.
        size_t eq = word.find('=');
        std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (key == "type" || key == "step") {
            Cursor in(value);
            if (in.readInt(key == "type" ? route.type : route.step) && in.done()) return true;
        } else if (key == "next" || key == "prev") {
            if (readCoord(value, origin_.page, key == "next" ? route.next : route.previous)) return true;
        }
        return err("bad route field '" + word + "'");
    }

    bool applyCell(const std::vector<std::string>& w) {
        if (w.size() < 2) return err("expected 'cell rNcN field=value ...'");
        GameItemData* cell = cellOf(w[1], "cell");
        if (cell == nullptr) return false;
        for (size_t i = 2; i < w.size(); ++i) {
            if (!applyCellField(w[i], *cell)) return false;
        }
        return true;
    }

    bool applyCellField(const std::string& word, GameItemData& cell) {
        size_t eq = word.find('=');
        if (eq == std::string::npos) return err("expected field=value, got '" + word + "'");
        std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        for (const BoolField& f : BOOL_FIELDS) {
            if (key != f.name) continue;
            if (value != "0" && value != "1") return err(key + " takes 0 or 1");
            cell.*f.member = value == "1";
            return true;
        }
        for (const IntField& f : INT_FIELDS) {
            if (key != f.name) continue;
            Cursor in(value);
            // The number goes straight into the member, so a failure such as 3x leaves the cell
            // changed. The whole parse fails then and the book is not handed out.
            if (!in.readInt(cell.*f.member) || !in.done()) return err(key + " takes a number");
            return true;
        }
        for (TileSide s = 0; s < TileSideCount; ++s) {
            if (key == SIDE_NAMES[s]) return applySideField(value, s, cell);
        }
        return err("unknown cell field '" + key + "'");
    }

    bool applySideField(const std::string& value, TileSide s, GameItemData& cell) {
        Cursor in(value);
        int kind = 0;
        if (!in.readInt(kind)) return err(std::string(SIDE_NAMES[s]) + " takes a kind number");
        bool breakable = in.eat('*');
        if (!in.done()) return err(std::string(SIDE_NAMES[s]) + " takes a kind number and an optional '*'");
        // Unlike a mark, this form takes any kind number without checking that it belongs to the
        // side, as it exists for the sides that sideCode cannot write.
        cell.fence.setSide(s, kind);
        cell.fence.setBreakable(s, breakable);
        return true;
    }

    int lineNo_ = 0;
    std::string error_;
    IntCoord origin_ = IntCoord::ZERO;
    std::vector<RowText> rows_;
    std::map<int, ListLine> markLines_;
    std::vector<ListLine> lists_;
    std::vector<std::vector<std::string>> rowCells_;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<GameItemBook> book_;
};

}  // namespace

std::string BoardNotation::print(const Page<GameItemData*>& page, const PrintOptions& options) {
    return Printer(page, options).run();
}

BoardNotation::ParseResult BoardNotation::parse(const std::string& text) {
    return Reader().run(text);
}

std::string BoardNotation::normalize(const std::string& text, const PrintOptions& options) {
    ParseResult result = parse(text);
    // Errors come back in the same string as a board, so the error: prefix is what tells them
    // apart.
    if (!result.ok()) return "error: " + result.error;
    return print(*result.book, options);
}

std::string BoardNotation::cellToken(const GameItemData& cell) {
    // A cell that does not exist but still holds something is written like any other, and cellLine
    // then adds exists=0.
    if (!cell.exists && isBareCell(cell)) return "#";
    std::string main;
    if (cell.kind == Tile::NoCell && cell.property == GameItemProperty()) {
        main = cell.vacant ? "." : "_";
    } else {
        main = mainToken(cell);
    }
    return main + layersToken(cell);
}

bool BoardNotation::parseCellToken(const std::string& token, const IntCoord& at, GameItemData& cell,
                                   std::string& error) {
    IntCoord where = at;  // `at` may be the cell's own coordinate
    // Resets all fields, sides included, so the token alone decides the outcome. If reading fails,
    // the cell is left partly filled.
    cell = GameItemData();
    cell.coord = where;
    if (token == "#") return true;
    cell.exists = true;
    Cursor in(token);
    if (!readMain(in, cell, error) || !readLayers(in, cell, error)) return false;
    // Leftover text is an error, so a typing mistake after a valid item is not passed over.
    if (!in.done()) return fail(error, "unexpected '" + in.rest() + "'");
    deriveFlags(cell);
    return true;
}

std::vector<BoardNotation::KindName> BoardNotation::kindNames() {
    return std::vector<KindName>(std::begin(KIND_NAMES), std::end(KIND_NAMES));
}

const BoardNotation::KindName* BoardNotation::kindName(TileConst key) {
    // The pointer leads into a static table: it stays valid and must not be freed. It is null for
    // a number that does not begin a range.
    return nameOfKey(key);
}

std::string BoardNotation::legend() {
    std::string text =
        "cells: # not on the board, . empty (vacant), _ empty (not vacant), 0-6 animal of that colour\n"
        "special suffix: L line, C column, W wrap, B bird (3L, 0B)\n"
        "item: name[grade][=tile][/colour][@counter][(values)]; k<kind> for unnamed kinds\n"
        "layers: [item,item,...] after the main item (3[ice2,lock], .[gold])\n"
        "marks: a|b between cells (a: right side of the left cell, b: left side of the right cell),\n"
        "       a-b in a mark line between rows (a: bottom of the upper cell, b: top of the lower cell);\n"
        "       W wall, 1-3 fence of that strength\n"
        "lists: portal rRcC -> rRcC | link rRcC name: rRcC ... | route rRcC N type=T next=rRcC prev=rRcC\n"
        "       cell rRcC field=value ... (status, vacant, blocked, top=KIND[*], ...)\n"
        "names:\n";
    for (const KindName& k : KIND_NAMES) {
        std::string range = std::to_string(k.key);
        // The end of the range is inclusive: ice starts at 90 with 5 grades, which gives 90-94.
        if (k.grades > 1) range += "-" + std::to_string(k.key + k.grades - 1);
        text += "  " + std::string(k.name) + std::string(8 - std::string(k.name).size(), ' ') + range +
                std::string(range.size() < 9 ? 9 - range.size() : 1, ' ') + k.meaning + "\n";
    }
    return text;
}

std::unique_ptr<GameItemBook> BoardNotation::fromTiles(const GameTileBook& tiles,
                                                       const std::vector<GamePortal>& portals) {
    auto book = std::make_unique<GameItemBook>();
    int width = std::max(tiles.width, 0);
    // The division drops a last row that is not full: 20 tiles at width 9 give 2 rows. A width of
    // 0 or less gives height 0 and avoids a division by zero.
    int height = width > 0 ? static_cast<int>(tiles.tiles.size()) / width : 0;
    book->build(IntSize{width, height});
    for (size_t i = 0; i < book->items.size(); ++i) {
        book->items[i]->initByConfig(book->coord(static_cast<int>(i)), tiles.tiles[i]);
    }
    for (const GamePortal& portal : portals) {
        GameItemData* enter = book->get(portal.enter);
        GameItemData* exit = book->get(portal.exit);
        // A portal with an end off the board is skipped whole. If just the layer is absent at one
        // end, the other end still gets its link.
        if (enter == nullptr || exit == nullptr) continue;
        if (GameItemProperty* p = enter->layer(portal.enterKind)) p->coords.push_back(portal.exit);
        if (GameItemProperty* p = exit->layer(portal.exitKind)) p->coords.push_back(portal.enter);
    }
    for (GameItemData* cell : book->items) cell->checkBlock();
    book->view.size = book->size;
    book->make_view(IntCoord::ZERO);
    book->make_page();
    return book;
}
