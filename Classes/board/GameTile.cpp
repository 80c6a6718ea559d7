/*
 * Converts between a cell's decimal text and a set of kinds, and answers queries on that set. The
 * constructor goes from decimal through a big integer to binary digits, then settles the no-cell
 * bit and moves old ice bits; toText goes the other way. Queries tolerate kinds outside the set's
 * range and treat them as absent.
 */
#include "board/GameTile.h"

#include <algorithm>

#include "board/BigIntTools.h"

namespace {
// Old files stored the ice grades at bits 2, 3 and 29.
const std::pair<TileConst, TileConst> LEGACY_BITS[] = {{2, 90}, {3, 91}, {29, 92}};
constexpr int LOW_WORD_BITS = 64;
}  // namespace

GameTile::GameTile(const std::string& text) {
    // Checked before any big-number work, whose cost the limit bounds. The refused cell becomes a
    // no-cell position.
    if (!fitsDigits(text)) {
        readable = false;
        bits.set(Tile::NoCell);
        return;
    }
    if (!BigIntTools::isInitialized()) BigIntTools::init();
    std::string binary = BigIntTools::bigInt2str(BigIntTools::str2bigInt(text, 10, 1), 2);
    const size_t length = binary.size();
    for (size_t i = 0; i < length; ++i) {
        // The highest digit comes first, so bit i is counted from the end: text "5" is "101" and
        // sets bits 0 and 2.
        if (binary[length - 1 - i] != '1') continue;
        if (i >= static_cast<size_t>(KIND_COUNT)) {
            readable = false;
            continue;
        }
        bits.set(i);
    }
    bool lowWord = false;
    for (int i = 0; i < LOW_WORD_BITS; ++i) lowWord = lowWord || bits.test(static_cast<size_t>(i));
    // Any bit among the lowest 64 makes this a real cell, so the no-cell bit is dropped. Text "1"
    // thus ends as an empty cell, and "5" loses bit 0 and has bit 2 moved to 90. Text "0" sets no
    // bit and becomes no cell.
    if (lowWord) {
        bits.reset(Tile::NoCell);
        moveLegacyBits();
    } else if (bits.none()) {
        bits.set(Tile::NoCell);
    }
}

void GameTile::moveLegacyBits() {
    for (const auto& [from, to] : LEGACY_BITS) {
        if (!bits.test(static_cast<size_t>(from))) continue;
        bits.reset(static_cast<size_t>(from));
        bits.set(static_cast<size_t>(to));
    }
}

bool GameTile::hasAny(TileConst kind) const {
    return inRange(kind) && bits.test(static_cast<size_t>(kind));
}

bool GameTile::hasAny(TileConst first, TileConst last) const {
    // Both ends are kept inside the set because bitset::test throws beyond its size. A range with
    // first above last finds nothing.
    for (TileConst kind = std::max(first, 0); kind <= last && kind < KIND_COUNT; ++kind) {
        if (bits.test(static_cast<size_t>(kind))) return true;
    }
    return false;
}

bool GameTile::hasAny(const std::vector<TileConst>& kinds) const {
    return std::any_of(kinds.begin(), kinds.end(), [this](TileConst kind) { return hasAny(kind); });
}

bool GameTile::hasAny(const std::vector<Range>& ranges) const {
    return std::any_of(ranges.begin(), ranges.end(),
                       [this](const Range& range) { return hasAny(range.first, range.second); });
}

TileConst GameTile::getAny(TileConst first, TileConst last) const {
    if (last == 0) return hasAny(first) ? first : 0;
    for (TileConst kind = std::max(first, 0); kind <= last && kind < KIND_COUNT; ++kind) {
        if (bits.test(static_cast<size_t>(kind))) return kind;
    }
    return 0;
}

std::set<TileConst> GameTile::getEach(TileConst first, TileConst last) const {
    std::set<TileConst> kinds;
    for (TileConst kind = std::max(first, 0); kind <= last && kind < KIND_COUNT; ++kind) {
        if (bits.test(static_cast<size_t>(kind))) kinds.insert(kind);
    }
    return kinds;
}

void GameTile::set(TileConst kind, bool on) {
    // Kinds out of range are ignored. The no-cell bit is not touched, so setting a kind on a
    // no-cell tile leaves both bits on.
    if (inRange(kind)) bits.set(static_cast<size_t>(kind), on);
}

std::string GameTile::toText() const {
    if (bits.none()) return "1";
    if (bits.count() == 1 && bits.test(Tile::NoCell)) return "0";
    if (!BigIntTools::isInitialized()) BigIntTools::init();
    std::string binary;
    for (int i = KIND_COUNT - 1; i >= 1; --i) {
        // Skips leading zeros. Kinds 4 and 6 give "1010000" once the last 0 is added, which is
        // written as "80".
        if (binary.empty() && !bits.test(static_cast<size_t>(i))) continue;
        binary.push_back(bits.test(static_cast<size_t>(i)) ? '1' : '0');
    }
    binary.push_back('0');  // bit 0 is never written beside other kinds
    return BigIntTools::bigInt2str(BigIntTools::str2bigInt(binary, 2, 1), 10);
}
