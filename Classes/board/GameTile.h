#pragma once

#include <bitset>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/TileConst.h"

// The set of item kinds of one level cell: bit n means kind n. Made from the
// cell's decimal text; kind 0 alone means the position is not a board cell.
class GameTile {
public:
    static constexpr int KIND_COUNT = 337;
    // 2 to the 336th has 102 digits; longer texts are refused unread, since
    // reading costs the square of the length.
    static constexpr size_t MAX_DIGITS = 102;

    using Range = std::pair<TileConst, TileConst>;

    GameTile() = default;
    explicit GameTile(const std::string& text);

    static bool fitsDigits(const std::string& text) { return text.size() <= MAX_DIGITS; }

    // False when the text was too long or its number had bits above kind 336.
    bool isReadable() const { return readable; }

    bool hasAny(TileConst kind) const;
    bool hasAny(TileConst first, TileConst last) const;
    bool hasAny(const std::vector<TileConst>& kinds) const;
    bool hasAny(const std::vector<Range>& ranges) const;
    // With last 0: first when it is set, else 0. Otherwise the lowest set kind
    // from first to last, else 0.
    TileConst getAny(TileConst first, TileConst last) const;
    std::set<TileConst> getEach(TileConst first, TileConst last) const;

    void set(TileConst kind, bool on = true);
    bool empty() const { return bits.none(); }

    // The decimal cell text of this set: "0" for no cell, "1" for a cell that
    // holds nothing. Kinds 2, 3 and 29 would read back as the ice grades.
    std::string toText() const;

    bool operator==(const GameTile& other) const { return bits == other.bits; }
    bool operator!=(const GameTile& other) const { return bits != other.bits; }

private:
    static bool inRange(TileConst kind) { return kind >= 0 && kind < KIND_COUNT; }
    void moveLegacyBits();

    std::bitset<KIND_COUNT> bits;
    bool readable = true;
};
