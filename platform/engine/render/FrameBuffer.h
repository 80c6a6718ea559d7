#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Colors.h"

namespace eng {

// The pixels a picture is drawn into: premultiplied RGBA, 8 bits a channel, with an 8-bit stencil.
// Row 0 is the bottom row, as world (0, 0) is the bottom-left corner.
class FrameBuffer {
public:
    FrameBuffer(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);
    uint8_t* pixelAt(int x, int y) { return &_color[(static_cast<size_t>(y) * _width + x) * 4]; }
    uint8_t& stencilAt(int x, int y) { return _stencil[static_cast<size_t>(y) * _width + x]; }
    uint8_t getStencil(int x, int y) const { return _stencil[static_cast<size_t>(y) * _width + x]; }

    void clear(const Color4B& color);
    void clearStencil(uint8_t value);

    // Bottom row first.
    const std::vector<uint8_t>& bytes() const { return _color; }
    // Top row first, as image files store them.
    std::vector<uint8_t> bytesTopDown() const;

private:
    int _width;
    int _height;
    std::vector<uint8_t> _color;
    std::vector<uint8_t> _stencil;
};

}  // namespace eng
