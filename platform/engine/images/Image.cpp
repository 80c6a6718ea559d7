#include "engine/images/Image.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PixelMath.h"

namespace eng {

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    if (data == nullptr || size == 0) return false;
    // Told apart by signature: downloaded pictures carry no trustworthy name.
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
    if (size >= sizeof(kPng) && std::memcmp(data, kPng, sizeof(kPng)) == 0) return initWithPngData(data, size);
    if (size >= sizeof(kJpeg) && std::memcmp(data, kJpeg, sizeof(kJpeg)) == 0) return initWithJpegData(data, size);
    return false;
}

bool Image::initWithPngData(const unsigned char* data, size_t size) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (image.width == 0 || image.height == 0 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    _data = std::move(pixels);
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _premultiplied = false;
    premultiplyAlpha();
    return true;
}

bool Image::initWithJpegData(const unsigned char* data, size_t size) {
    if (size > static_cast<size_t>(~0ul >> 1)) return false;
    tjhandle handle = tjInitDecompress();
    if (!handle) return false;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    bool ok = tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &width, &height, &subsampling,
                                  &colorspace) == 0 &&
              width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
    std::vector<unsigned char> pixels;
    if (ok) {
        pixels.resize(size_t(width) * size_t(height) * 4);
        ok = tjDecompress2(handle, data, static_cast<unsigned long>(size), pixels.data(), width, 0, height, TJPF_RGBA,
                           TJFLAG_STOPONWARNING) == 0;
    }
    tjDestroy(handle);
    if (!ok) return false;
    _data = std::move(pixels);
    _width = width;
    _height = height;
    _premultiplied = true;  // opaque: every alpha is 255
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    Data bytes = FileUtils::getInstance()->getDataFromFile(path);
    return initWithImageData(bytes.getBytes(), bytes.getSize());
}

bool Image::initWithRawData(const unsigned char* rgba, size_t size, int width, int height, bool premultiplied) {
    if (rgba == nullptr || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return false;
    const size_t needed = static_cast<size_t>(width) * height * 4;
    if (size < needed) return false;
    _data.assign(rgba, rgba + needed);
    _width = width;
    _height = height;
    _premultiplied = premultiplied;
    return true;
}

void Image::premultiplyAlpha() {
    if (_premultiplied) return;
    for (size_t i = 0; i + 3 < _data.size(); i += 4) {
        const unsigned a = _data[i + 3];
        for (size_t c = 0; c < 3; ++c) _data[i + c] = pixel::mul(_data[i + c], a);
    }
    _premultiplied = true;
}

std::vector<unsigned char> Image::encodePNG() const {
    if (_data.empty()) return {};
    std::vector<unsigned char> straight(_data);
    if (_premultiplied) {
        for (size_t i = 0; i + 3 < straight.size(); i += 4) {
            const unsigned a = straight[i + 3];
            for (size_t c = 0; c < 3; ++c) straight[i + c] = pixel::unmul(straight[i + c], a);
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, straight.data(), 0, nullptr)) return {};
    std::vector<unsigned char> out(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, straight.data(), 0, nullptr)) return {};
    out.resize(bytes);
    return out;
}

bool Image::saveToFile(const std::string& path) const {
    std::vector<unsigned char> png = encodePNG();
    if (png.empty()) {
        logError("cannot encode the picture for %s", path.c_str());
        return false;
    }
    return AtomicFile::write(path, png.data(), png.size());
}

}  // namespace eng
