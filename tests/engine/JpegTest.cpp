/*
 * Checks that decoding reads a JPEG to the right size and colour and refuses data it cannot use.
 * The JPEGs are encoded in memory by TurboJPEG, so no picture file is needed, and bad input is
 * made by cutting, altering or oversizing them.
 */
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <random>
#include <vector>

#include "engine/images/Image.h"

namespace {

// A JPEG of one colour, encoded here.
std::vector<unsigned char> jpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // A null output buffer lets TurboJPEG allocate one, hence the tjFree below, and pitch 0 means
    // tightly packed rows of width * 3 bytes. A failed encode gives an empty vector.
    int rc = tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &out, &size, TJSAMP_444, 95, 0);
    tjDestroy(handle);
    std::vector<unsigned char> bytes;
    if (rc == 0) bytes.assign(out, out + size);
    tjFree(out);
    return bytes;
}

TEST(Jpeg, DecodesToItsSizeAndColour) {
    std::vector<unsigned char> bytes = jpeg(16, 8, 200, 40, 90);
    ASSERT_FALSE(bytes.empty());
    eng::Image image;
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(image.getWidth(), 16);
    EXPECT_EQ(image.getHeight(), 8);
    // Row 3, column 5 at 4 bytes a pixel is byte (3 * 16 + 5) * 4 = 212. JPEG is lossy, so colours
    // may be off by 3, but alpha has to be 255.
    const unsigned char* p = image.getData() + (3 * 16 + 5) * 4;
    EXPECT_NEAR(p[0], 200, 3);
    EXPECT_NEAR(p[1], 40, 3);
    EXPECT_NEAR(p[2], 90, 3);
    EXPECT_EQ(p[3], 255);
}

TEST(Jpeg, DamagedOversizedAndUnknownDataFail) {
    std::vector<unsigned char> good = jpeg(16, 8, 10, 20, 30);
    std::vector<unsigned char> cut(good.begin(), good.begin() + long(good.size() / 2));
    std::vector<unsigned char> wide = jpeg(eng::Image::MAX_SIDE + 1, 1, 0, 0, 0);
    std::vector<unsigned char> header(good.begin(), good.begin() + 3);
    std::vector<unsigned char> unknown = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    for (const auto* bytes : {&cut, &wide, &header, &unknown}) {
        eng::Image image;
        EXPECT_FALSE(image.initWithImageData(bytes->data(), bytes->size()));
        EXPECT_EQ(image.getData(), nullptr);
    }
}

TEST(Jpeg, DamagedBytesNeverCrash) {
    const std::vector<unsigned char> good = jpeg(32, 16, 120, 130, 140);
    std::mt19937 random(1228);
    for (int round = 0; round < 300; ++round) {
        std::vector<unsigned char> damaged = good;
        // The bound is drawn anew on each pass, so 1 to 6 writes are made. The first three bytes
        // are left alone, so the data still begins like a JPEG.
        for (int i = 0; i < 1 + int(random() % 6); ++i) damaged[3 + random() % (damaged.size() - 3)] = static_cast<unsigned char>(random());
        if (round % 4 == 0) damaged.resize(3 + random() % (damaged.size() - 3));
        eng::Image image;
        // Damaged data may still decode; then the buffer has to match the reported size.
        if (image.initWithImageData(damaged.data(), damaged.size())) {
            EXPECT_EQ(image.getDataLen(), size_t(image.getWidth()) * size_t(image.getHeight()) * 4);
        }
    }
}

}  // namespace
