/*
 * Checks PNG encoding and decoding in Image, then the texture cache that the Director hands out.
 * Pictures are made in memory from computed pixels and encoded by Image itself, so no sample files
 * are needed; the bytes are then decoded back, damaged on purpose, or written to the writable
 * folder for the cache to load. The cache tests extend the image fixture, whose teardown resets
 * the Director and clears the log. Textures survive that reset, so the cache tests use different
 * names and keys.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "os/ProcessRegistry.h"

using namespace eng;

namespace {

// Premultiplied pixels with a few alphas, as a picture would hold them.
std::vector<unsigned char> samplePixels(int w, int h) {
    std::vector<unsigned char> out;
    const unsigned char alphas[] = {255, 0, 128, 37};
    for (int i = 0; i < w * h; ++i) {
        // Taking each colour modulo alpha + 1 keeps it between 0 and alpha, as premultiplied
        // pixels require. Pixel 7 has alpha 37, so red is 49 % 38 = 11, green 21 and blue 18;
        // where alpha is 0 all three colours are 0.
        const unsigned char a = alphas[i % 4];
        out.insert(out.end(), {static_cast<unsigned char>((i * 7) % (a + 1)), static_cast<unsigned char>((i * 3) % (a + 1)),
                               static_cast<unsigned char>(a / 2), a});
    }
    return out;
}

std::vector<unsigned char> samplePng(int w = 8, int h = 6) {
    Image image;
    std::vector<unsigned char> pixels = samplePixels(w, h);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), w, h, true));
    return image.encodePNG();
}

// Shifts by 24, 16, 8 and 0, so 100000 becomes 00 01 86 A0. The caller must make sure that four
// bytes exist from the given position; nothing is resized.
void putBigEndian(std::vector<unsigned char>& bytes, size_t at, uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<unsigned char>(value >> (24 - 8 * k));
}

// A PNG whose header claims another size, with the header's checksum made right again.
std::vector<unsigned char> withClaimedSize(std::vector<unsigned char> png, uint32_t w, uint32_t h) {
    // After the 8-byte signature come the header chunk's length at 8, its type at 12, width at 16,
    // height at 20, five more bytes, and the checksum at 29. That checksum covers the type and the
    // 13 data bytes, 17 in all. Left stale, it would get the picture refused for the checksum, and
    // the size limit would go untested.
    putBigEndian(png, 16, w);
    putBigEndian(png, 20, h);
    const uint32_t crc = static_cast<uint32_t>(crc32(0L, &png[12], 17));
    putBigEndian(png, 29, crc);
    return png;
}

class ImageTest : public ::testing::Test {
protected:
    void TearDown() override {
        Director::getInstance()->reset();
        // Tests that count log lines must not see those of an earlier test.
        Log::clear();
    }
};

TEST_F(ImageTest, WrittenThenReadGivesTheSamePixels) {
    std::vector<unsigned char> png = samplePng();
    ASSERT_FALSE(png.empty());
    Image back;
    ASSERT_TRUE(back.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(back.getWidth(), 8);
    EXPECT_EQ(back.getHeight(), 6);
    EXPECT_TRUE(back.hasPremultipliedAlpha());
    const std::vector<unsigned char> expected = samplePixels(8, 6);
    // Compares all 192 bytes (8 * 6 * 4), the fully transparent pixels included.
    EXPECT_EQ(std::vector<unsigned char>(back.getData(), back.getData() + back.getDataLen()), expected);
}

TEST_F(ImageTest, SavedPicturesReplaceTheFileWhole) {
    Image image;
    std::vector<unsigned char> pixels = samplePixels(4, 4);
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 4, 4, true));
    const std::string path = FileUtils::getInstance()->getWritablePath() + "saved.png";
    ASSERT_TRUE(image.saveToFile(path));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_EQ(back.getWidth(), 4);
    EXPECT_FALSE(image.saveToFile("/nonexistent-folder/x.png"));
}

TEST_F(ImageTest, BytesThatAreNotAWholePngAreRefused) {
    const std::vector<unsigned char> png = samplePng();
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> damaged = png;
    // Leaves the 33 bytes of signature and header chunk and the 12-byte end chunk as they were.
    // The total length stays the same, so only the content between them can give the damage away.
    for (size_t i = 40; i < damaged.size() - 12; ++i) damaged[i] ^= 0x5a;
    // The cuts end after the signature, after the width field, and 20 bytes short, which loses the
    // end chunk and 8 bytes before it. The three claimed sizes carry a valid checksum, so they
    // have to be refused for the size alone.
    const Case cases[] = {
        {"empty", {}},
        {"text", std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'}},
        {"signature only", std::vector<unsigned char>(png.begin(), png.begin() + 8)},
        {"cut in the header", std::vector<unsigned char>(png.begin(), png.begin() + 20)},
        {"cut in the pixels", std::vector<unsigned char>(png.begin(), png.end() - 20)},
        {"damaged pixels", damaged},
        {"wider than allowed", withClaimedSize(png, Image::MAX_SIDE + 1, 6)},
        {"taller than allowed", withClaimedSize(png, 8, 100000)},
        {"of no size", withClaimedSize(png, 0, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size()));
        // A refused picture must expose no pixels, not even partly decoded ones.
        EXPECT_EQ(image.getData(), nullptr);
    }
}

TEST_F(ImageTest, DamagedPngBytesNeverCrashTheDecoder) {
    const std::vector<unsigned char> png = samplePng(16, 16);
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
    std::mt19937 random(20);
    for (int round = 0; round < 500; ++round) {
        std::vector<unsigned char> bytes = png;
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < flips; ++k) bytes[random() % bytes.size()] = static_cast<unsigned char>(random());
        // Every third round also cuts the data to a random shorter length, possibly zero.
        if (round % 3 == 0) bytes.resize(random() % bytes.size());
        Image image;
        // Either outcome is allowed, since a random byte may equal the one it replaces or do no
        // harm. An accepted picture must still respect the size limit and hold exactly four bytes
        // per pixel.
        if (image.initWithImageData(bytes.data(), bytes.size())) {
            EXPECT_LE(image.getWidth(), Image::MAX_SIDE);
            EXPECT_EQ(image.getDataLen(), static_cast<size_t>(image.getWidth()) * image.getHeight() * 4);
        }
    }
}

class TextureCacheTest : public ImageTest {
protected:
    // The bytes need not be a PNG; one test stores plain text this way. The returned full path
    // also serves as the cache key.
    std::string writePng(const std::string& name, const std::vector<unsigned char>& bytes) {
        const std::string path = FileUtils::getInstance()->getWritablePath() + name;
        EXPECT_TRUE(FileUtils::getInstance()->writeDataToFile(Data(std::vector<unsigned char>(bytes)), path));
        return path;
    }
    TextureCache* cache() { return Director::getInstance()->getTextureCache(); }
};

TEST_F(TextureCacheTest, APathDecodesOnceAndIsShared) {
    const std::string path = writePng("shared.png", samplePng());
    Texture2D* first = cache()->addImage(path);
    ASSERT_NE(first, nullptr);
    // The same pointer shows that the second call shares the texture and does not decode again.
    EXPECT_EQ(cache()->addImage(path), first);
    EXPECT_EQ(cache()->getTextureForKey(path), first);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(first->getPixelsWide(), 8);
    EXPECT_TRUE(first->hasPremultipliedAlpha());
}

// Games in one process share the decoded pictures: a reset between games keeps them (a sheet's
// frames keep their page), a process reset drops them.
TEST_F(TextureCacheTest, TexturesOutliveAResetBetweenGamesNotAProcessReset) {
    const std::string path = writePng("kept.png", samplePng());
    Texture2D* first = cache()->addImage(path);
    ASSERT_NE(first, nullptr);
    Director::getInstance()->reset();
    EXPECT_EQ(cache()->getTextureForKey(path), first);
    EXPECT_EQ(cache()->addImage(path), first);
    // The old pointer is not used after this, because the cache has let go of its textures.
    sys::ProcessRegistry::resetAll();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AMissingOrUndecodableFileIsNullAndLoggedOnce) {
    const std::string bad = writePng("bad.png", {'n', 'o', 't'});
    // One path does not exist and the other holds three bytes that are no picture. The second
    // request must return null again without adding another line to the log.
    for (const std::string& path : {std::string("img/none.png"), bad}) {
        SCOPED_TRACE(path);
        Log::clear();
        EXPECT_EQ(cache()->addImage(path), nullptr);
        EXPECT_EQ(cache()->addImage(path), nullptr);
        size_t lines = 0;
        for (const LogLine& line : Log::lines()) lines += line.text.find("cannot load the texture") != std::string::npos;
        EXPECT_EQ(lines, 1u);
    }
}

TEST_F(TextureCacheTest, AFileDelegateServesTheBytes) {
    class Serving : public FileUtils {
    public:
        explicit Serving(std::vector<unsigned char> png) : _png(std::move(png)) {}
        Data getDataFromFile(const std::string& name) override {
            // Only this byte read knows the name, and no such file is written, so the texture can
            // load only if the cache reads through the active delegate. A copy is handed out so
            // that the stored bytes stay available.
            if (name == "img/served.png") return Data(std::vector<unsigned char>(_png));
            return FileUtils::getDataFromFile(name);
        }

    private:
        std::vector<unsigned char> _png;
    };
    FileUtils::setDelegate(new Serving(samplePng()));
    Texture2D* texture = cache()->addImage("img/served.png");
    // Removed before the assertion, so that a failure there cannot leave the delegate in place for
    // later tests.
    FileUtils::setDelegate(nullptr);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 8);
}

TEST_F(TextureCacheTest, ImagesAddedUnderAKeyAreFoundByIt) {
    Image image;
    std::vector<unsigned char> pixels = samplePixels(2, 2);
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 2, 2, true));
    // The key is free text and need not be a path. After the removal below, only the lookup is
    // checked and the texture pointer is left alone.
    Texture2D* texture = cache()->addImage(&image, "offer/banner");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache()->getTextureForKey("offer/banner"), texture);
    EXPECT_EQ(cache()->getTextureForKey("offer/other"), nullptr);
    cache()->removeTextureForKey("offer/banner");
    EXPECT_EQ(cache()->getTextureForKey("offer/banner"), nullptr);
}

TEST_F(TextureCacheTest, TexturesKeepTheirFilteringAndNumbers) {
    const std::string path = writePng("filter.png", samplePng());
    Texture2D* texture = cache()->addImage(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isAntialiased());
    texture->setAliasTexParameters();
    // Asking for the path again gives the shared texture, so the filtering set on it is still in
    // force and not back at the smooth default.
    EXPECT_FALSE(cache()->addImage(path)->isAntialiased());
    // Even a texture without a picture has a number of its own.
    Texture2D other;
    EXPECT_NE(other.getName(), texture->getName());
}

}  // namespace
