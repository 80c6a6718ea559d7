/*
 * Packs known text with zlib itself and checks that eng::ZipUtils unpacks it again or refuses it.
 * The helpers build a long repeating text and compress it with either header; the tests feed the
 * result whole, cut, altered or with a small output limit. A refused stream must also leave the
 * output empty.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "engine/files/ZipUtils.h"

namespace {

// windowBits 15 writes a zlib header, 15 + 16 a gzip one.
std::vector<unsigned char> deflateWith(const std::string& text, int windowBits) {
    // Zeroed members matter here: null allocator pointers make deflateInit2 use zlib's default
    // ones.
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound covers the worst case for this input, so one deflate call with Z_FINISH can reach
    // the end of the stream without a loop that grows the buffer.
    std::vector<unsigned char> out(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer from the worst-case size to the bytes really written. Otherwise unused zeros
    // would follow the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string sample() {
    std::string text;
    // The numbers run from 0 to 96 again and again, which gives 57930 characters. That is well
    // above the limit of 1000 used below and repetitive enough to compress strongly.
    for (int i = 0; i < 20000; ++i) text += std::to_string(i % 97) + ",";
    return text;
}

TEST(ZipUtilsTest, InflatesZlibAndGzipStreams) {
    const std::string text = sample();
    for (int windowBits : {15, 15 + 16}) {
        SCOPED_TRACE(windowBits);
        std::vector<unsigned char> packed = deflateWith(text, windowBits);
        // Each stream must be recognised as its own kind and not as the other: 15 is zlib, 31 is
        // gzip.
        EXPECT_EQ(eng::ZipUtils::isGzip(packed.data(), packed.size()), windowBits > 15);
        EXPECT_EQ(eng::ZipUtils::isZlib(packed.data(), packed.size()), windowBits == 15);
        std::vector<unsigned char> out;
        ASSERT_TRUE(eng::ZipUtils::inflateMemory(packed.data(), packed.size(), out));
        EXPECT_EQ(std::string(out.begin(), out.end()), text);
    }
}

TEST(ZipUtilsTest, InflatesIntoData) {
    std::vector<unsigned char> packed = deflateWith("hello", 15);
    eng::Data in(std::move(packed));
    eng::Data out;
    ASSERT_TRUE(eng::ZipUtils::inflateMemory(in, out));
    EXPECT_EQ(std::string(out.getBytes(), out.getBytes() + out.getSize()), "hello");
}

TEST(ZipUtilsTest, RejectsBadStreams) {
    const std::vector<unsigned char> zlib = deflateWith(sample(), 15);
    // Half of the stream lacks its end, including the checksum that closes zlib data.
    std::vector<unsigned char> truncated(zlib.begin(), zlib.begin() + static_cast<long>(zlib.size() / 2));
    std::vector<unsigned char> corrupted = zlib;
    // Starts at index 2 to leave the two-byte zlib header intact, so the refusal has to come from
    // the damaged body and not from an unknown header.
    for (size_t i = 2; i < corrupted.size(); i += 7) corrupted[i] ^= 0x5a;
    const struct {
        const char* label;
        std::vector<unsigned char> bytes;
        size_t maxOutput;
    } cases[] = {
        {"empty", {}, eng::ZipUtils::kDefaultMaxOutput},
        {"one byte", {0x78}, eng::ZipUtils::kDefaultMaxOutput},
        {"plain text", {'h', 'e', 'l', 'l', 'o'}, eng::ZipUtils::kDefaultMaxOutput},
        {"gzip magic only", {0x1f, 0x8b}, eng::ZipUtils::kDefaultMaxOutput},
        {"truncated", truncated, eng::ZipUtils::kDefaultMaxOutput},
        {"corrupted", corrupted, eng::ZipUtils::kDefaultMaxOutput},
        {"beyond the output limit", zlib, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Old content in the output shows that a failure clears it. An empty vector could not tell
        // a cleared output from an untouched one.
        std::vector<unsigned char> out{1, 2, 3};
        EXPECT_FALSE(eng::ZipUtils::inflateMemory(c.bytes.data(), c.bytes.size(), out, c.maxOutput));
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
