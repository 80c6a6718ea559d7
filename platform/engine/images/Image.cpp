/*
 * Turns PNG and JPEG bytes into RGBA pixels held in memory, and writes such pixels back out as
 * PNG. Loading goes from a file or buffer to a signature check and then to one decoder; each
 * decoder fills a local buffer and stores it after success, so a failed load leaves the earlier
 * picture as it was. Encoding runs through libpng, which calls appendBytes for output and jumps
 * back into writeRows on error. The flag _premultiplied must match _data, since premultiplying and
 * encoding both act on it.
 */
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
    // The size test comes first so that memcmp does not read past a short buffer.
    if (size >= sizeof(kPng) && std::memcmp(data, kPng, sizeof(kPng)) == 0) return initWithPngData(data, size);
    if (size >= sizeof(kJpeg) && std::memcmp(data, kJpeg, sizeof(kJpeg)) == 0) return initWithJpegData(data, size);
    return false;
}

bool Image::initWithPngData(const unsigned char* data, size_t size) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    // libpng parses the header here and fills in width and height; the pixels wait for
    // png_image_finish_read.
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (image.width == 0 || image.height == 0 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        png_image_free(&image);
        return false;
    }
    // Asking for RGBA makes libpng convert grey, palette and 16-bit pictures to four 8-bit
    // channels. It must precede PNG_IMAGE_SIZE, which works out the byte count from this format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    _data = std::move(pixels);
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    // Decoded PNG alpha is straight. The flag has to be cleared first because premultiplyAlpha
    // returns at once when it is set, as it may be from an earlier load.
    _premultiplied = false;
    premultiplyAlpha();
    return true;
}

bool Image::initWithJpegData(const unsigned char* data, size_t size) {
    // The TurboJPEG calls take an unsigned long, which can be narrower than size_t; this bound
    // keeps the casts below from cutting the size.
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
        // A pitch of 0 means rows of width * 4 bytes with no padding. TJFLAG_STOPONWARNING turns
        // warnings, such as one for data that ends early, into failure instead of a partly filled
        // picture.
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
    unsigned char* p = _data.data();
    for (unsigned char* end = p + _data.size() / 4 * 4; p != end; p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;  // opaque: unchanged
        for (int c = 0; c < 3; ++c) p[c] = pixel::mul(p[c], a);
    }
    _premultiplied = true;
}

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    // A C++ exception must not unwind through libpng's C frames, so it becomes png_error, which
    // jumps to the setjmp in writeRows.
    try {
        out->insert(out->end(), data, data + size);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

// Passed because libpng, given a null flush function, would fall back to one that treats the io
// pointer as a FILE, and here it is a vector.
void flushNothing(png_structp) {}

struct PngRows {
    const unsigned char* rgba;
    int width, height;
    bool premultiplied, bottomRowFirst;
    unsigned char* straight;  // one row, when the pixels are premultiplied
};

bool opaqueRow(const unsigned char* row, int width) {
    // The AND stays 255 just when no alpha has a bit clear; a single 254 makes it 254.
    unsigned all = 255;
    for (int x = 0; x < width; ++x) all &= row[x * 4 + 3];
    return all == 255;
}

// Straight alpha for one row: opaque and empty pixels, the most, need no division.
void straighten(const unsigned char* in, unsigned char* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 4) {
        const unsigned a = in[3];
        if (a == 255) {
            std::memcpy(out, in, 4);
            continue;
        }
        for (int c = 0; c < 3; ++c) out[c] = pixel::unmul(in[c], a);
        out[3] = static_cast<unsigned char>(a);
    }
}

// libpng reports errors by a long jump back here; nothing between holds a destructor.
bool writeRows(png_structp png, png_infop info, const PngRows& rows) {
    // setjmp gives 0 on the first pass and non-zero after png_error. The buffers and libpng
    // structs belong to encodePNG, so it can clean up on either result.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // One filter for every row: no trial of the five per row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Image::PNG_ZLIB_LEVEL);
    // A smaller hash than zlib's default: quicker, the files a few per cent larger.
    png_set_compression_mem_level(png, Image::PNG_ZLIB_MEM_LEVEL);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(rows.width) * 4;
    for (int y = 0; y < rows.height; ++y) {
        // For a bottom-first frame of 3 rows this picks 2, 1, 0, as PNG stores the top row first.
        const int from = rows.bottomRowFirst ? rows.height - 1 - y : y;
        const unsigned char* row = rows.rgba + static_cast<size_t>(from) * stride;
        // An opaque row is the same straight.
        if (rows.premultiplied && !opaqueRow(row, rows.width)) {
            straighten(row, rows.straight, rows.width);
            row = rows.straight;
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<unsigned char> Image::encodePNG(const unsigned char* rgba, int width, int height, bool premultiplied,
                                            bool bottomRowFirst) {
    if (rgba == nullptr || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    std::vector<unsigned char> out;
    // A starting guess of a quarter byte per pixel to spare reallocations: 1024 x 1024 reserves
    // 263,168 bytes. Larger output just grows the vector.
    out.reserve(static_cast<size_t>(width) * height / 4 + 1024);
    std::vector<unsigned char> straight(premultiplied ? static_cast<size_t>(width) * 4 : 0);
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    const bool written = writeRows(png, info, {rgba, width, height, premultiplied, bottomRowFirst, straight.data()});
    png_destroy_write_struct(&png, &info);
    if (!written) return {};
    return out;
}

std::vector<unsigned char> Image::encodePNG() const {
    if (_data.empty()) return {};
    return encodePNG(_data.data(), _width, _height, _premultiplied);
}

bool Image::savePNG(const std::string& path, const unsigned char* rgba, int width, int height, bool premultiplied,
                    bool bottomRowFirst) {
    // Encoding ends before the path is touched, so a picture that cannot be encoded leaves an
    // existing file alone.
    std::vector<unsigned char> png = encodePNG(rgba, width, height, premultiplied, bottomRowFirst);
    if (png.empty()) {
        logError("cannot encode the picture for %s", path.c_str());
        return false;
    }
    // A picture is replaced whole but not waited for on the disk: losing one to a power cut is cheap.
    return AtomicFile::writeUnsynced(path, png.data(), png.size());
}

bool Image::saveToFile(const std::string& path) const {
    return savePNG(path, getData(), _width, _height, _premultiplied);
}

}  // namespace eng
