#pragma once

// A board size: width in columns, height in rows.
struct IntSize {
    int width = 0;
    int height = 0;

    bool operator==(const IntSize& other) const { return width == other.width && height == other.height; }
    bool operator!=(const IntSize& other) const { return !(*this == other); }
};
