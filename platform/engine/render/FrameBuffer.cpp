#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <cstring>

namespace eng {

FrameBuffer::FrameBuffer(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _color(static_cast<size_t>(_width) * _height * 4, 0),
      _stencil(static_cast<size_t>(_width) * _height, 0) {}

Color4B FrameBuffer::getPixel(int x, int y) const {
    if (!contains(x, y)) return Color4B(0, 0, 0, 0);
    const uint8_t* p = &_color[(static_cast<size_t>(y) * _width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void FrameBuffer::setPixel(int x, int y, const Color4B& color) {
    if (!contains(x, y)) return;
    uint8_t* p = pixelAt(x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void FrameBuffer::clear(const Color4B& color) {
    for (size_t i = 0; i < _color.size(); i += 4) {
        _color[i] = color.r;
        _color[i + 1] = color.g;
        _color[i + 2] = color.b;
        _color[i + 3] = color.a;
    }
}

void FrameBuffer::clearStencil(uint8_t value) {
    std::fill(_stencil.begin(), _stencil.end(), value);
}

std::vector<uint8_t> FrameBuffer::bytesTopDown() const {
    std::vector<uint8_t> out(_color.size());
    const size_t row = static_cast<size_t>(_width) * 4;
    for (int y = 0; y < _height; ++y)
        std::memcpy(&out[(_height - 1 - y) * row], &_color[y * row], row);
    return out;
}

}  // namespace eng
