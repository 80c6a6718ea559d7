#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Colors.h"

namespace eng {

// The pixels a picture is drawn into: premultiplied RGBA, 8 bits a channel, with an 8-bit stencil.
// Row 0 is the bottom row, as world (0, 0) is the bottom-left corner.
//
// The frame knows, per stencil bit, a box outside which that bit is clear, so that setting a bit
// clear over the whole frame (what a clipping node does before it writes its stencil) touches
// only where the bit may be set. Whoever sets stencil bits notes where first (noteStencilSet).
class FrameBuffer {
public:
    FrameBuffer(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);
    uint8_t* pixelAt(int x, int y) { return &_color[(static_cast<size_t>(y) * _width + x) * 4]; }
    uint8_t getStencil(int x, int y) const { return _stencil[static_cast<size_t>(y) * _width + x]; }
    // The stencil of row y, for clearing bits or testing them; setting bits needs noteStencilSet.
    uint8_t* stencilRow(int y) { return &_stencil[static_cast<size_t>(y) * _width]; }

    void clear(const Color4B& color);
    void clearStencil(uint8_t value);
    // One stencil bit set or cleared over the whole frame.
    void fillStencilBit(uint8_t bit, bool value);
    // Bits of mask may become set inside columns minX..maxX of rows minY..maxY (inclusive).
    void noteStencilSet(uint8_t mask, int minX, int minY, int maxX, int maxY);

    // Bottom row first.
    const std::vector<uint8_t>& bytes() const { return _color; }
    // Top row first, as image files store them.
    std::vector<uint8_t> bytesTopDown() const;

private:
    struct Box {
        int minX, minY, maxX, maxY;  // empty when minX > maxX
    };

    void setStencilBox(uint8_t mask, bool whole);
    static Box unite(const Box& a, const Box& b);

    int _width;
    int _height;
    std::vector<uint8_t> _color;
    std::vector<uint8_t> _stencil;
    Box _stencilSet[8];
};

}  // namespace eng
