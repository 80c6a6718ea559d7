/*
 * Feeds known bytes to the binary reader and checks the value, the cursor and the failure flag
 * after each read. The show overloads turn results of different types into text, so that one table
 * of cases and one loop can serve all the readers listed there. The J readers take the high byte
 * first, the plain Int16, Int32 and Int64 readers the low byte first. Later tests cover cursor
 * moves, bulk copies, loading from a file and random reads.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

#include "engine/files/FileUtils.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/stream/InputStream.h"

namespace {

using fwtest::Bytes;
using qz::InputStream;

std::string show(int64_t v) {
    return std::to_string(v);
}
std::string show(uint64_t v) {
    return std::to_string(v);
}
std::string show(bool v) {
    return v ? "true" : "false";
}
// Nine significant digits are enough to tell any two floats apart, and a negative zero prints as
// "-0", so the table can check the sign of a zero too.
std::string show(float v) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(v));
    return text;
}
// The quotes keep an empty string visible as '' in the expected text and in failure messages.
std::string show(const std::string& v) {
    return "'" + v + "'";
}
// Without this overload and the next, a 16 or 32 bit integer would convert equally well to
// int64_t, uint64_t, bool or float, and the call would be ambiguous.
std::string show(int16_t v) {
    return show(static_cast<int64_t>(v));
}
std::string show(int32_t v) {
    return show(static_cast<int64_t>(v));
}
// Must stay below the other overloads: for built-in element types, show(v[i]) finds only what is
// declared before this point. A vector of vectors recurses into the same template, so {{5}, {}}
// becomes "[[5],[]]".
template <class T>
std::string show(const std::vector<T>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + show(v[i]);
    return out + "]";
}

using Reader = std::function<std::string(InputStream&)>;
// Binds a reader method to its matching show overload, which hides the return type and lets unlike
// readers share one table column.
template <class R>
Reader reads(R (InputStream::*method)()) {
    return [method](InputStream& s) { return show((s.*method)()); };
}
// The value is widened with its sign, so the byte 0x80 shows as -128 and not as 128.
Reader readsInt(int8_t (InputStream::*m)()) {
    return [m](InputStream& s) { return show(static_cast<int64_t>((s.*m)())); };
}
// Takes a plain function, which a lambda without captures converts to. The caller widens the
// result itself, since show has no overload for the narrower unsigned types.
Reader readsUInt(uint64_t (*cast)(InputStream&)) {
    return [cast](InputStream& s) { return show(cast(s)); };
}

struct ReadCase {
    const char* name;
    Bytes bytes;
    Reader read;
    std::string expected;
    // The cursor position expected after the read. In the failing cases it equals the number of
    // bytes supplied, because a failed read leaves the cursor at the end.
    uint64_t consumed;
    bool fails;
};

// A JFloat is a decimal exponent byte followed by a big-endian integer that is divided by that
// power of ten: 02 and 0x000004D2 give 1234 / 100 = 12.34. An exponent of 38 still divides
// normally. From 39 on the power no longer fits a float and the result is zero with the sign of
// the integer, so -5 gives "-0".
std::vector<ReadCase> readCases() {
    const Reader uint8 = readsUInt([](InputStream& s) { return static_cast<uint64_t>(s.ReadUInt8()); });
    const Reader juint16 = readsUInt([](InputStream& s) { return static_cast<uint64_t>(s.ReadJUInt16()); });
    const Reader juint32 = readsUInt([](InputStream& s) { return static_cast<uint64_t>(s.ReadJUInt32()); });
    // A scrambled string is a two-byte length, one ignored byte, a key byte, then the text XORed
    // with the key. The ignored byte and the key are consumed even when the length is 0, hence 4
    // bytes for the empty case. A two-dimensional array is a row count followed by rows that each
    // carry their own count. If a later row is short, the complete rows before it are dropped as
    // well and the result is "[]". For a bool, only the byte 1 reads as true; 2 and 255 read as
    // false.
    return {
        {"Int8 negative", {0x80}, readsInt(&InputStream::ReadInt8), "-128", 1, false},
        {"UInt8", {0x80}, uint8, "128", 1, false},
        {"Bool 1", {0x01}, reads(&InputStream::ReadBool), "true", 1, false},
        {"Bool 2", {0x02}, reads(&InputStream::ReadBool), "false", 1, false},
        {"Bool 255", {0xFF}, reads(&InputStream::ReadBool), "false", 1, false},
        {"Bool 0", {0x00}, reads(&InputStream::ReadBool), "false", 1, false},
        {"Int16 little-endian", {0x01, 0x02}, reads(&InputStream::ReadInt16), "513", 2, false},
        {"Int32 little-endian",
         {0x01, 0x00, 0x00, 0x80},
         reads(&InputStream::ReadInt32),
         "-2147483647",
         4,
         false},
        {"Int64 little-endian",
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
         reads(&InputStream::ReadInt64),
         "-2",
         8,
         false},
        {"JInt16 FF FE", {0xFF, 0xFE}, reads(&InputStream::ReadJInt16), "-2", 2, false},
        {"JUInt16 FF FE", {0xFF, 0xFE}, juint16, "65534", 2, false},
        {"JInt32", {0x00, 0x00, 0x04, 0xD2}, reads(&InputStream::ReadJInt32), "1234", 4, false},
        {"JUInt32", {0xFF, 0xFF, 0xFF, 0xFF}, juint32, "4294967295", 4, false},
        {"JInt64",
         {0x80, 0, 0, 0, 0, 0, 0, 0x01},
         reads(&InputStream::ReadJInt64),
         "-9223372036854775807",
         8,
         false},
        {"JFloat 12.34",
         {0x02, 0x00, 0x00, 0x04, 0xD2},
         reads(&InputStream::ReadJFloat),
         show(1234.0f / 100.0f),
         5,
         false},
        {"JFloat -1", {0x00, 0xFF, 0xFF, 0xFF, 0xFF}, reads(&InputStream::ReadJFloat), "-1", 5, false},
        {"JFloat e=0", {0x00, 0x00, 0x00, 0x00, 0x07}, reads(&InputStream::ReadJFloat), "7", 5, false},
        {"JFloat e=38",
         {38, 0x00, 0x00, 0x00, 0x01},
         reads(&InputStream::ReadJFloat),
         show(1.0f / static_cast<float>(1e38)),
         5,
         false},
        {"JFloat e=39 positive",
         {39, 0x00, 0x00, 0x00, 0x05},
         reads(&InputStream::ReadJFloat),
         "0",
         5,
         false},
        {"JFloat e=39 negative",
         {39, 0xFF, 0xFF, 0xFF, 0xFB},
         reads(&InputStream::ReadJFloat),
         "-0",
         5,
         false},
        {"JFloat e=255", {0xFF, 0x7F, 0xFF, 0xFF, 0xFF}, reads(&InputStream::ReadJFloat), "0", 5, false},
        {"String empty", {0x00, 0x00}, reads(&InputStream::ReadStringUTF8), "''", 2, false},
        {"String ABC", {0x00, 0x03, 'A', 'B', 'C'}, reads(&InputStream::ReadStringUTF8), "'ABC'", 5, false},
        {"String raw bytes",
         {0x00, 0x02, 0xC3, 0xA9},
         reads(&InputStream::ReadStringUTF8),
         "'\xC3\xA9'",
         4,
         false},
        {"Scrambled string",
         {0x00, 0x02, 0x77, 0x0F, 'A' ^ 0x0F, 'B' ^ 0x0F},
         reads(&InputStream::ReadEncryptStringUTF8),
         "'AB'",
         6,
         false},
        {"Scrambled string, skipped byte ignored",
         {0x00, 0x02, 0x00, 0x0F, 'A' ^ 0x0F, 'B' ^ 0x0F},
         reads(&InputStream::ReadEncryptStringUTF8),
         "'AB'",
         6,
         false},
        {"Scrambled string empty",
         {0x00, 0x00, 0x11, 0x22, 0x33},
         reads(&InputStream::ReadEncryptStringUTF8),
         "''",
         4,
         false},
        {"Array1Int16",
         {0x00, 0x02, 0x00, 0x01, 0xFF, 0xFF},
         reads(&InputStream::ReadArray1Int16),
         "[1,-1]",
         6,
         false},
        {"Array1Int16 empty", {0x00, 0x00}, reads(&InputStream::ReadArray1Int16), "[]", 2, false},
        {"Array1Int32",
         {0x00, 0x01, 0x00, 0x00, 0x01, 0x00},
         reads(&InputStream::ReadArray1Int32),
         "[256]",
         6,
         false},
        {"Array2Int16",
         {0x00, 0x02, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00},
         reads(&InputStream::ReadArray2Int16),
         "[[5],[]]",
         8,
         false},
        {"Array2Int32",
         {0x00, 0x01, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFE},
         reads(&InputStream::ReadArray2Int32),
         "[[-2]]",
         8,
         false},
        // Past the end: zeros or empty values, the cursor at the end, the flag set.
        {"JInt32 truncated", {0x00, 0x01}, reads(&InputStream::ReadJInt32), "0", 2, true},
        {"Int64 truncated", {0x01, 0x02, 0x03}, reads(&InputStream::ReadInt64), "0", 3, true},
        {"JFloat truncated", {0x02, 0x00}, reads(&InputStream::ReadJFloat), "0", 2, true},
        {"Int8 on nothing", {}, readsInt(&InputStream::ReadInt8), "0", 0, true},
        {"String longer than the file",
         {0x00, 0x05, 'A', 'B'},
         reads(&InputStream::ReadStringUTF8),
         "''",
         4,
         true},
        {"String length 0xFFFF", {0xFF, 0xFF, 'A'}, reads(&InputStream::ReadStringUTF8), "''", 3, true},
        {"Scrambled string oversized",
         {0xFF, 0xFF, 0x00, 0x00, 0x41},
         reads(&InputStream::ReadEncryptStringUTF8),
         "''",
         5,
         true},
        {"Scrambled string without key",
         {0x00, 0x01},
         reads(&InputStream::ReadEncryptStringUTF8),
         "''",
         2,
         true},
        {"Array count beyond the bytes",
         {0x7F, 0xFF, 0x00, 0x01},
         reads(&InputStream::ReadArray1Int16),
         "[]",
         4,
         true},
        {"Array negative count",
         {0x80, 0x00, 0x00, 0x01},
         reads(&InputStream::ReadArray1Int32),
         "[]",
         4,
         true},
        {"Array count alone", {0x00}, reads(&InputStream::ReadArray1Int32), "[]", 1, true},
        {"Array2 row count beyond the bytes",
         {0x7F, 0xFF, 0x00, 0x00},
         reads(&InputStream::ReadArray2Int16),
         "[]",
         4,
         true},
        {"Array2 short last row",
         {0x00, 0x02, 0x00, 0x01, 0x00, 0x05, 0x00, 0x03, 0x00},
         reads(&InputStream::ReadArray2Int16),
         "[]",
         9,
         true},
    };
}

TEST(InputStreamReaders, EveryReaderOnItsBytes) {
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        // Each case gets its own stream, so neither the cursor nor the failure flag carries over
        // to the next one.
        InputStream stream(c.bytes);
        EXPECT_EQ(c.read(stream), c.expected);
        EXPECT_EQ(stream.getPosition(), c.consumed);
        EXPECT_EQ(stream.failed(), c.fails);
    }
}

TEST(InputStreamReaders, JFloatDividesInSinglePrecision) {
    InputStream stream(Bytes{0x01, 0x00, 0x00, 0x00, 0x01});
    // The comparison is exact, without a tolerance: exponent 1 and integer 1 must give the very
    // float that 1.0f / 10.0f gives.
    EXPECT_EQ(stream.ReadJFloat(), 1.0f / 10.0f);
}

TEST(InputStreamCursor, ResetAndNegativeSkipReread) {
    InputStream stream(Bytes{0x00, 0x01, 0x00, 0x02});
    EXPECT_EQ(stream.ReadJInt16(), 1);
    EXPECT_EQ(stream.ReadJInt16(), 2);
    // Two reads of two bytes put the cursor at 4; going back 2 lands on the start of the second
    // value.
    stream.Skip(-2);
    EXPECT_EQ(stream.ReadJInt16(), 2);
    stream.reset();
    EXPECT_EQ(stream.ReadJInt16(), 1);
    EXPECT_FALSE(stream.failed());
}

TEST(InputStreamCursor, SkipOutsideTheBufferFailsAndStaysInside) {
    InputStream ahead(Bytes{1, 2, 3});
    // Skipping 4 in a buffer of 3 sets the flag and moves the cursor to the end, not back to where
    // it was.
    ahead.Skip(4);
    EXPECT_TRUE(ahead.failed());
    EXPECT_EQ(ahead.getPosition(), 3u);

    InputStream behind(Bytes{1, 2, 3});
    behind.Skip(-1);
    EXPECT_TRUE(behind.failed());
    // The first byte comes back, so the cursor stayed at 0, and a stream that has failed still
    // serves a read that fits.
    EXPECT_EQ(behind.ReadUInt8(), 1);
}

TEST(InputStreamCursor, ByteCopiesPastTheEndAreZeroFilled) {
    InputStream stream(Bytes{7, 8});
    // The vector's size sets how many bytes are asked for, and the 0xAA filling would reveal an
    // element left unwritten. With 2 bytes for 3 places the result is {0, 0, 0}, not {7, 8, 0}: a
    // short copy delivers none of the available bytes.
    std::vector<uint8_t> three(3, 0xAA);
    stream.ReadUInt8Array(three);
    EXPECT_EQ(three, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_TRUE(stream.failed());

    InputStream exact(Bytes{7, 8});
    std::vector<int8_t> two(2);
    exact.ReadInt8Array(two);
    EXPECT_EQ(two, (std::vector<int8_t>{7, 8}));
    EXPECT_FALSE(exact.failed());

    unsigned char dest[4] = {1, 1, 1, 1};
    InputStream shortRead(Bytes{9});
    shortRead.read(dest, sizeof(dest));
    // The raw pointer form follows the same rule: the one available byte, 9, is not delivered.
    EXPECT_EQ(dest[0], 0);
    EXPECT_TRUE(shortRead.failed());
}

TEST(InputStreamFile, LoadsThroughTheFileUtilities) {
    const std::string dir = fwtest::makeTempDir();
    fwtest::writeFile(dir + "data.bin", Bytes{0x00, 0x03, 'a', 'b', 'c'});
    InputStream stream(dir + "data.bin");
    EXPECT_TRUE(stream.valid());
    // Two length bytes and three characters; reading the string therefore takes the cursor exactly
    // to the end.
    EXPECT_EQ(stream.getSize(), 5u);
    EXPECT_EQ(stream.ReadStringUTF8(), "abc");
    EXPECT_TRUE(stream.atEnd());
    EXPECT_TRUE(stream.isFileExist("anything"));
    EXPECT_EQ(stream.getWritablePath(), "");
}

TEST(InputStreamFile, MissingFileIsInvalidAndReadsZeros) {
    // A file that cannot be loaded still gives a usable object: invalid() reports the state, and
    // reads answer zero or empty values and set the failure flag.
    InputStream stream(std::string("/nonexistent/file.bin"));
    EXPECT_TRUE(stream.invalid());
    EXPECT_EQ(stream.ReadJInt32(), 0);
    EXPECT_EQ(stream.ReadStringUTF8(), "");
    EXPECT_TRUE(stream.failed());
}

// Random bytes and random reads: every read stays inside the buffer (the sanitizer build
// checks it) and the cursor never passes the end.
TEST(InputStreamFuzz, RandomReadsOnRandomBytesStayInside) {
    // The generator's sequence is fixed by the C++ standard, so the constant seed repeats the same
    // rounds on every run and a failure can be reproduced.
    std::mt19937 random(20240601u);
    for (int round = 0; round < 2000; ++round) {
        // Sizes run from 0 to 23 bytes, so empty buffers and buffers that end in the middle of a
        // value both occur.
        Bytes bytes(random() % 24);
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
        InputStream stream(bytes);
        // The same stream is kept for all twelve steps, so many reads run after an earlier one has
        // already failed.
        for (int step = 0; step < 12; ++step) {
            switch (random() % 8) {
                case 0:
                    stream.ReadStringUTF8();
                    break;
                case 1:
                    stream.ReadEncryptStringUTF8();
                    break;
                case 2:
                    stream.ReadArray1Int32();
                    break;
                case 3:
                    stream.ReadArray2Int16();
                    break;
                case 4:
                    stream.ReadJFloat();
                    break;
                case 5:
                    stream.ReadJInt64();
                    break;
                case 6:
                    // Gives skips from -4 to 4, which can leave the buffer at either end. The cast
                    // has to come before the subtraction, because random() is unsigned and would
                    // wrap below zero.
                    stream.Skip(static_cast<int32_t>(random() % 9) - 4);
                    break;
                default:
                    stream.ReadArray2Int32();
                    break;
            }
            ASSERT_LE(stream.getPosition(), stream.getSize());
        }
    }
}

}  // namespace
