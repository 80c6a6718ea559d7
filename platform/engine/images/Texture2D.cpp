/*
 * Keeps its own copy of RGBA pixels for drawing and lookup. Images pass through initWithImage,
 * which makes them premultiplied, and then initWithData, which checks the size before replacing
 * anything.
 */
#include "engine/images/Texture2D.h"

#include "engine/images/Image.h"

namespace eng {

namespace {
// Counts from 1 and goes up, so a released texture's number is not handed to the next one.
unsigned nextTextureName() {
    static unsigned counter = 0;
    return ++counter;
}
}  // namespace

Texture2D::Texture2D() : _name(nextTextureName()) {}

bool Texture2D::initWithData(const uint8_t* rgba, size_t size, int width, int height, bool premultiplied) {
    if (width <= 0 || height <= 0 || rgba == nullptr) return false;
    const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (size < needed) return false;
    _data.assign(rgba, rgba + needed);
    _width = width;
    _height = height;
    _premultiplied = premultiplied;
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    if (image == nullptr || image->getData() == nullptr) return false;
    // This changes the caller's image in place, not a copy.
    if (!image->hasPremultipliedAlpha()) image->premultiplyAlpha();
    return initWithData(image->getData(), image->getDataLen(), image->getWidth(), image->getHeight(), true);
}

Color4B Texture2D::getTexel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    const uint8_t* p = &_data[(static_cast<size_t>(y) * _width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace eng
