#pragma once

#include <cstdint>

namespace eng {

// The engine's own glyphs for system and TTF labels: printable ASCII as 5 x 7 cells of bits, the
// same on every machine and needing no font file. A glyph sits in an advance of 6 units and a line
// of 8 (see docs/rendering.md).
class GlyphSet {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 7;
    static constexpr int ADVANCE_UNITS = 6;
    static constexpr int LINE_UNITS = 8;

    static bool hasGlyph(uint32_t codePoint) { return codePoint >= 32 && codePoint <= 126; }
    // Whether the bit at (column, row) of the glyph is set, row 0 at the top; characters without a
    // glyph give a box filling the cell's border.
    static bool bit(uint32_t codePoint, int column, int row);
};

}  // namespace eng
