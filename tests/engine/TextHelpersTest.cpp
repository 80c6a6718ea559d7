/*
 * Checks the Base64 and UTF-8 helpers against tables of valid and damaged input. The strict
 * functions report bad input and leave an empty result, while the lenient code point conversion
 * puts a replacement in its place. Output containers are mostly filled beforehand, so stale
 * content would show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/base/Utf8.h"

using namespace eng;

namespace {

TEST(Base64, DecodesAndRefuses) {
    struct Case {
        const char* text;
        bool ok;
        std::string bytes;
    };
    // Line breaks and spaces are skipped, padding may only end the text, and the characters
    // without whitespace must come in groups of four. For TQ==, T is 19 and Q is 16, so the single
    // byte is 19 * 4 + 16 / 16 = 77, the letter M.
    const Case cases[] = {
        {"", true, ""},
        {"TWFu", true, "Man"},
        {"TWE=", true, "Ma"},
        {"TQ==", true, "M"},
        {"TW\nFu\r\n TQ==\n", true, "ManM"},
        {"TWF", false, ""},
        {"TQ=", false, ""},
        {"T===", false, ""},
        {"TQ==TWFu", false, ""},
        {"TQ=a", false, ""},
        {"TW-u", false, ""},
        {"TWFu\xc3\xa9", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The two old bytes must be gone after every call: a success replaces them and a refusal
        // leaves the vector empty.
        std::vector<unsigned char> out{1, 2};
        EXPECT_EQ(Base64::decode(c.text, out), c.ok);
        EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes);
    }
}

TEST(Base64, EncodesWhatItDecodes) {
    // The lengths 0, 1, 2, 3 and 20 cover each remainder modulo three, and so no padding, one sign
    // and two.
    for (const std::string text : {"", "M", "Ma", "Man", "any carnal pleasure."}) {
        const std::string encoded = Base64::encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        std::vector<unsigned char> back;
        ASSERT_TRUE(Base64::decode(encoded, back));
        EXPECT_EQ(std::string(back.begin(), back.end()), text);
    }
    EXPECT_EQ(Base64::encode(reinterpret_cast<const unsigned char*>("Ma"), 2), "TWE=");
}

TEST(Utf8, SplitsValidTextAndRefusesTheRest) {
    struct Case {
        const char* name;
        std::string text;
        long count;
    };
    // The overlong forms spell a slash, 0x2F, in more bytes than it needs; the surrogate is U+D800
    // and the last range case U+110000. In "cut by ascii" the literal is split because the
    // compiler would otherwise read the a as another hex digit.
    const Case cases[] = {
        {"empty", "", 0},
        {"ascii", "Tom", 3},
        {"two bytes", "caf\xc3\xa9", 4},
        {"three bytes", "\xe4\xbd\xa0\xe5\xa5\xbd", 2},
        {"four bytes", "\xf0\x9f\x98\x80!", 2},
        {"stray continuation", "a\x80", -1},
        {"cut at the end", "ab\xe4\xbd", -1},
        {"cut by ascii", "\xe4" "a", -1},
        {"overlong slash", "\xc0\xaf", -1},
        {"overlong three", "\xe0\x80\xaf", -1},
        {"surrogate", "\xed\xa0\x80", -1},
        {"above the range", "\xf4\x90\x80\x80", -1},
        {"bad lead", "\xff", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::count(c.text), c.count);
        std::vector<std::string> parts{"left"};
        EXPECT_EQ(Utf8::split(c.text, parts), c.count >= 0);
        // A refused text leaves no parts at all, neither the old "left" nor the characters read
        // before the bad byte.
        EXPECT_EQ(static_cast<long>(parts.size()), c.count < 0 ? 0 : c.count);
        std::string joined;
        for (const std::string& p : parts) joined += p;
        if (c.count >= 0) {
            EXPECT_EQ(joined, c.text);
        }
    }
}

TEST(Utf8, TheLastCharacterIsWholeOrALoneByte) {
    // An incomplete or stray sequence counts as one byte, so a caller stepping back from the end
    // always moves on but never takes in a sound character before it.
    const struct {
        std::string text;
        size_t length;
    } cases[] = {{"", 0}, {"ab", 1}, {"a\xC3\xA9", 2}, {"\xE2\x82\xAC", 3}, {"\xF0\x9F\x98\x80", 4},
                 {"a\xA9", 1}, {"a\xE2\x82", 1}, {"\x80\x80\x80\x80\x80", 1}};
    for (const auto& c : cases) EXPECT_EQ(Utf8::lastCharLength(c.text), c.length) << c.text;
}

TEST(Utf8, CodePointsRoundTripAndBadBytesBecomeReplacements) {
    std::vector<uint32_t> cps;
    ASSERT_TRUE(Utf8::toCodePoints("a\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x98\x80", cps));
    EXPECT_EQ(cps, (std::vector<uint32_t>{0x61, 0xE9, 0x4F60, 0x1F600}));
    std::string back;
    for (uint32_t cp : cps) back += Utf8::fromCodePoint(cp);
    EXPECT_EQ(back, "a\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x98\x80");
    // Surrogates and values above 0x10FFFF have no UTF-8 form and give an empty string.
    EXPECT_EQ(Utf8::fromCodePoint(0xD800), "");
    EXPECT_EQ(Utf8::fromCodePoint(0x110000), "");
    // Each bad byte gets its own replacement: one for 0xFF and one for each of the two bytes of
    // the cut sequence.
    EXPECT_EQ(Utf8::toCodePointsLenient("a\xff\xe4\xbd"), (std::vector<uint32_t>{0x61, 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
