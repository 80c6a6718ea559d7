#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Colors.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace eng {

class Image;

// Pixels a sprite draws from: RGBA, 8 bits a channel, rows in memory order with row 0 at texture
// coordinate v = 0 (the top of an image; the bottom of a render texture's frame).
class Texture2D : public Ref {
public:
    Texture2D();

    // Copies width x height RGBA pixels; false when the sizes do not fit the bytes.
    bool initWithData(const uint8_t* rgba, size_t size, int width, int height, bool premultiplied = true);
    // Premultiplies an image that is not yet.
    bool initWithImage(Image* image);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    // A distinct number per texture, for draw records.
    unsigned getName() const { return _name; }

    // Nearest texel (alias) or bilinear (smooth, the default).
    void setAliasTexParameters() { _antialiased = false; }
    void setAntiAliasTexParameters() { _antialiased = true; }
    bool isAntialiased() const { return _antialiased; }

    Color4B getTexel(int x, int y) const;
    const std::vector<uint8_t>& getData() const { return _data; }

private:
    std::vector<uint8_t> _data;
    int _width = 0;
    int _height = 0;
    bool _premultiplied = true;
    bool _antialiased = true;
    unsigned _name;
};

}  // namespace eng
