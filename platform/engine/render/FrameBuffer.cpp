/*
 * Holds a frame's colour and stencil planes as flat arrays and keeps one bounding box per stencil
 * bit beside them. Operations over the whole frame rewrite the boxes, noteStencilSet widens them,
 * and fillStencilBit reads them to limit a clearing pass. A box may be larger than the area really
 * set but must not be smaller, or clearing would leave stale bits behind.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <cstring>

namespace eng {

FrameBuffer::FrameBuffer(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _color(static_cast<size_t>(_width) * _height * 4, 0),
      _stencil(static_cast<size_t>(_width) * _height, 0) {
    // The box array has no initialisers, so this call gives all eight boxes their empty value,
    // matching the zeroed stencil.
    setStencilBox(0xFF, false);
}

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
    // A frame without pixels has no room for the four bytes copied below.
    if (_color.empty()) return;
    const uint8_t pixel[4] = {color.r, color.g, color.b, color.a};
    // Seeds one pixel for the copies to grow from; a 20-byte frame then takes copies of 4, 8 and,
    // cut to what remains, 4 bytes.
    std::memcpy(_color.data(), pixel, 4);
    // Doubling copies: a few large moves in place of a store per byte.
    for (size_t done = 4; done < _color.size(); done *= 2)
        std::memcpy(_color.data() + done, _color.data(), std::min(done, _color.size() - done));
}

void FrameBuffer::setStencilBox(uint8_t mask, bool whole) {
    for (int bit = 0; bit < 8; ++bit) {
        if ((mask & (1u << bit)) == 0) continue;
        _stencilSet[bit] = whole ? Box{0, 0, _width - 1, _height - 1} : Box{0, 0, -1, -1};
    }
}

void FrameBuffer::clearStencil(uint8_t value) {
    std::fill(_stencil.begin(), _stencil.end(), value);
    setStencilBox(value, true);
    setStencilBox(static_cast<uint8_t>(~value), false);
}

void FrameBuffer::fillStencilBit(uint8_t bit, bool value) {
    // Setting covers the frame; clearing only where the bit may be set.
    Box box = value ? Box{0, 0, _width - 1, _height - 1} : Box{0, 0, -1, -1};
    // The argument may hold several bits, so their boxes are joined; if all are empty, the row
    // loop does not run.
    if (!value)
        for (int k = 0; k < 8; ++k)
            if ((bit & (1u << k)) != 0) box = unite(box, _stencilSet[k]);
    const uint8_t keep = static_cast<uint8_t>(~bit);
    const int from = std::max(box.minX, 0), to = std::min(box.maxX, _width - 1);
    for (int y = std::max(box.minY, 0); y <= std::min(box.maxY, _height - 1); ++y) {
        uint8_t* row = stencilRow(y);
        if (value)
            for (int x = from; x <= to; ++x) row[x] |= bit;
        else
            for (int x = from; x <= to; ++x) row[x] &= keep;
    }
    // Has to follow the reading of the old boxes above: emptied earlier, they would leave nothing
    // to clear.
    setStencilBox(bit, value);
}

FrameBuffer::Box FrameBuffer::unite(const Box& a, const Box& b) {
    // An empty box is dropped, not merged: its zero minimum would stretch 5..9 to 0..9.
    if (a.minX > a.maxX) return b;
    if (b.minX > b.maxX) return a;
    return Box{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

void FrameBuffer::noteStencilSet(uint8_t mask, int minX, int minY, int maxX, int maxY) {
    // unite tests only columns for emptiness, so an area without rows is turned away here.
    if (minX > maxX || minY > maxY) return;
    for (int k = 0; k < 8; ++k)
        if ((mask & (1u << k)) != 0) _stencilSet[k] = unite(_stencilSet[k], Box{minX, minY, maxX, maxY});
}

std::vector<uint8_t> FrameBuffer::bytesTopDown() const {
    std::vector<uint8_t> out(_color.size());
    const size_t row = static_cast<size_t>(_width) * 4;
    for (int y = 0; y < _height; ++y)
        std::memcpy(&out[(_height - 1 - y) * row], &_color[y * row], row);
    return out;
}

}  // namespace eng
