#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

// Decoded RGBA pixels, 8 bits a channel, top row first. PNG comes in premultiplied; JPEG is opaque.
class Image : public Ref {
public:
    // Larger sides are refused before any pixel memory is taken.
    static constexpr int MAX_SIDE = 4096;

    Image() = default;

    // PNG or JPEG, told by the first bytes; false for anything else, for damaged data and for
    // sides above the limit.
    bool initWithImageData(const unsigned char* data, size_t size);
    // Reads through the file utilities.
    bool initWithImageFile(const std::string& path);
    bool initWithRawData(const unsigned char* rgba, size_t size, int width, int height, bool premultiplied);

    unsigned char* getData() { return _data.empty() ? nullptr : _data.data(); }
    const unsigned char* getData() const { return _data.empty() ? nullptr : _data.data(); }
    size_t getDataLen() const { return _data.size(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    void premultiplyAlpha();

    // PNG bytes (straight alpha, as the format keeps it); empty on failure. One pass, every row
    // with the "up" filter, zlib at level PNG_ZLIB_LEVEL and memory level PNG_ZLIB_MEM_LEVEL
    // (docs/rendering.md).
    std::vector<unsigned char> encodePNG() const;
    // Writes the PNG through an atomic replacement (not synced to the disk); false when it cannot.
    bool saveToFile(const std::string& path) const;

    // The same for pixels the caller holds: width x height RGBA, top row first unless
    // bottomRowFirst (as a drawn frame keeps them), premultiplied or straight.
    static std::vector<unsigned char> encodePNG(const unsigned char* rgba, int width, int height, bool premultiplied,
                                                bool bottomRowFirst = false);
    static bool savePNG(const std::string& path, const unsigned char* rgba, int width, int height, bool premultiplied,
                        bool bottomRowFirst = false);

    static constexpr int PNG_ZLIB_LEVEL = 4;
    static constexpr int PNG_ZLIB_MEM_LEVEL = 5;

private:
    bool initWithPngData(const unsigned char* data, size_t size);
    bool initWithJpegData(const unsigned char* data, size_t size);

    std::vector<unsigned char> _data;
    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
};

}  // namespace eng
