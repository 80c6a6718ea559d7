/*
 * Checks the text helpers of Tools against tables of inputs and exact results, then StartupConfig
 * from its empty state to its set one. Many rows sit where a rule changes, such as a width just
 * reached, a minute just begun or a separator at the edge of the text. The tests pass nothing to
 * one another. Two of them touch shared state, the autorelease pool and the StartupConfig
 * singleton, and clear it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartupConfig.h"
#include "app/Tools.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefArray.h"
#include "engine/base/RefString.h"

namespace {

TEST(Tools, SplitFollowsStrtok) {
    using Pieces = std::vector<std::string>;
    // As with strtok, a run of separators counts as one and those at either end give nothing, so
    // no piece is ever empty.
    EXPECT_EQ(Tools::split("a_b__c_", "_"), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(Tools::split("__", "_"), Pieces{});
    EXPECT_EQ(Tools::split("", "_"), Pieces{});
    // Each character of the second argument separates on its own, while an empty set of separators
    // leaves the text whole.
    EXPECT_EQ(Tools::split("a,b;c", ",;"), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(Tools::split("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(Tools::split(" x ", " "), (Pieces{"x"}));
}

TEST(Tools, SplitToArrayNeedsTwoPieces) {
    std::array<int, 2> pair{7, 7};
    EXPECT_TRUE(Tools::splitToArray("41_3", "_", pair));
    EXPECT_EQ(pair, (std::array<int, 2>{41, 3}));
    // Pieces are read as leading numbers: " -2" gives -2, "x" gives 0, and the third piece is
    // ignored.
    EXPECT_TRUE(Tools::splitToArray(" -2_x_5", "_", pair));
    EXPECT_EQ(pair, (std::array<int, 2>{-2, 0}));
    // Marks the array again, so that the failing calls below can be seen to leave it untouched.
    pair = {7, 7};
    EXPECT_FALSE(Tools::splitToArray("41", "_", pair));
    // Two separators but only one piece, since the empty ends do not count.
    EXPECT_FALSE(Tools::splitToArray("_41_", "_", pair));
    EXPECT_EQ(pair, (std::array<int, 2>{7, 7}));
    // Numbers beyond the int range are clamped to its ends and do not wrap.
    EXPECT_TRUE(Tools::splitToArray("99999999999_-99999999999", "_", pair));
    EXPECT_EQ(pair, (std::array<int, 2>{INT32_MAX, INT32_MIN}));
}

// The one cut every nickname on screen goes through, at another width than the ranking's.
TEST(Tools, ANicknameIsCutToItsWidthWithDotsOnlyForDroppedCharacters) {
    // The cut goes by display width, not by bytes. Characters are taken until the width is
    // reached, so the one that crosses it stays whole: nine letters and a wide character make 11
    // at a width of 10.
    const std::string three = "\xe4\xb8\x80";  // one 3-byte character, display width 2
    const struct {
        const char* name;
        std::string text;
        size_t width;
        std::string shown;
    } cases[] = {
        {"ten bytes fit ten", "abcdefghij", 10, "abcdefghij"},
        {"twelve letters", "abcdefghijkl", 10, "abcdefghij..."},
        {"six wide characters", three + three + three + three + three + three, 10,
         three + three + three + three + three + "..."},
        {"four wide characters, twelve bytes", three + three + three + three, 10, three + three + three + three},
        {"a wide character crossing the width stays", "abcdefghi" + three + "z", 10, "abcdefghi" + three + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tools::shortenNickname(c.text, c.width), c.shown);
    }
}

TEST(Tools, CountdownTextOnItsBoundaries) {
    struct Case {
        int seconds;
        bool showHours;
        bool showDays;
        const char* text;
    };
    // From an hour on without showHours, or from a day on with showDays, the text is one rounded
    // unit. Seconds are dropped first and the minutes then rounded up: 3659 s is 60 minutes, "1
    // h", and 3660 s is 61 minutes, "2 h". Negative times read as zero.
    const Case cases[] = {
        {0, true, true, "00:00"},
        {-5, true, true, "00:00"},
        {59, false, false, "00:59"},
        {3599, true, true, "59:59"},
        {3600, true, false, "01:00:00"},
        {3661, true, false, "01:01:01"},
        {90060, true, false, "25:01:00"},
        {3600, false, false, "1 h"},
        {3659, false, false, "1 h"},
        {3660, false, false, "2 h"},
        {86399, true, true, "23:59:59"},
        {86400, true, true, "1 days"},
        {86459, true, true, "1 days"},
        {86460, true, true, "2 days"},
        {86400, false, true, "1 days"},
        {86399, false, true, "24 h"},
        {90061, true, false, "25:01:01"},
        {864000, true, true, "10 days"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tools::convertSecondToMinuteFormat(c.seconds, c.showHours, c.showDays), c.text)
            << c.seconds << " " << c.showHours << c.showDays;
    }
}

// Versions compare by their numbers; what is not a version is never newer, either way round.
TEST(Tools, AVersionIsNewerOnlyByItsNumbers) {
    // A missing part counts as zero, so "1.2" equals "1.2.0", and leading zeros do not matter. The
    // row with the very long parts exceeds 64 bits, so the parts cannot be compared as machine
    // integers.
    const struct {
        const char* newer;
        const char* older;
        bool answer;
    } cases[] = {
        {"1.0.0", "1.0.0", false},
        {"1.10.0", "1.9.0", true},
        {"1.9.0", "1.10.0", false},
        {"2", "1.99.99", true},
        {"1.2", "1.2.0", false},
        {"1.2.1", "1.2", true},
        {"01.02", "1.2", false},
        {"1.100000000000000000000", "1.99999999999999999999", true},
        {"{}", "1.0.0", false},
        {"1.0.0", "{}", false},
        {"", "1.0.0", false},
        {"1.0.0", "", false},
        {"1..0", "1.0", false},
        {"1.0.", "0.9", false},
        {"v2.0", "1.0", false},
        {"2.0 beta", "1.0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.newer) + " over " + c.older);
        EXPECT_EQ(Tools::isNewerVersion(c.newer, c.older), c.answer);
    }
}

// Unlike split, the separator counts as a whole and only once at each place.
TEST(Tools, ComponentsDropEmptyPieces) {
    using Pieces = std::vector<std::string>;
    const struct {
        const char* text;
        const char* separator;
        Pieces pieces;
    } cases[] = {
        {"a,,b", ",", {"a", "b"}},
        {"", ",", {}},
        {",x,", ",", {"x"}},
        {",,,", ",", {}},
        {"10-20", "-", {"10", "20"}},
        {"1 2  3", " ", {"1", "2", "3"}},
        {"a,b", "-", {"a,b"}},
        {"a<>b<><>c", "<>", {"a", "b", "c"}},
        {"a,b", "", {"a,b"}},
        {"a,b", nullptr, {"a,b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + (c.separator ? c.separator : "null"));
        eng::RefArray* array = Tools::componentsSeparatedByString(eng::RefString::create(c.text), c.separator);
        ASSERT_NE(array, nullptr);
        Pieces pieces;
        for (eng::Ref* piece : *array) pieces.push_back(dynamic_cast<eng::RefString*>(piece)->getString());
        EXPECT_EQ(pieces, c.pieces);
    }
    // A null text gives an empty array and not null, so a caller can loop over the result
    // unchecked.
    eng::RefArray* none = Tools::componentsSeparatedByString(nullptr, ",");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);
    // Comes after the last read of the arrays, since emptying the pool may free them.
    eng::AutoreleasePool::current().clear();
}

// The tail never repeats a byte of the head: "abcd" at 3 becomes "abc***d". The length is compared
// as a signed number, so even an empty text is longer than -1 and shows the bare stars.
TEST(Tools, ALongTextKeepsItsFirstAndLastThreeBytes) {
    const struct {
        std::string text;
        int maximum;
        std::string shown;
    } cases[] = {
        {"0123456789", 10, "0123456789"},
        {"0123456789A", 10, "012***89A"},
        {"0123456789AB", 10, "012***9AB"},
        {"", 10, ""},
        {"", 0, ""},
        {"", -1, "***"},
        {"ab", 1, "ab***"},
        {"abcd", 3, "abc***d"},
        {"abcdef", 5, "abc***def"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::simplifyString(c.text, c.maximum), c.shown) << c.text << " at " << c.maximum;
    }
}

TEST(StartupConfig, CommandLineIsEmptyUntilSet) {
    // Dropped before and after, so that values set by another test cannot show here nor these in a
    // later one.
    qz::SingletonT<StartupConfig>::destroyInstance();
    StartupConfig* config = qz::SingletonT<StartupConfig>::getInstance();
    EXPECT_EQ(config->getJumpLevel(), -1);
    EXPECT_EQ(config->getLevelFileName(), "");
    config->setCommandLine(12, "x/levels.json");
    EXPECT_EQ(config->getJumpLevel(), 12);
    EXPECT_EQ(config->getLevelFileName(), "x/levels.json");
    qz::SingletonT<StartupConfig>::destroyInstance();
}

}  // namespace
