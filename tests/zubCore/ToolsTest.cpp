/*
 * Checks text splitting and number reading in qz::Tools against tables of inputs and expected
 * results, printing the input text when a case fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zubCore/Tools.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(FrameworkTools, SplitCutsAtEveryWholeSeparatorAndKeepsEmptyPieces) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    // A text with n separators gives n + 1 pieces, so an empty text still gives one empty piece.
    // An empty separator cuts nothing.
    const Case cases[] = {
        {"1|0.5|0.5|1", "|", {"1", "0.5", "0.5", "1"}},
        {"a||b", "|", {"a", "", "b"}},
        {"|a|", "|", {"", "a", ""}},
        {"", "|", {""}},
        {"a&&b&c", "&&", {"a", "b&c"}},
        {"abc", "", {"abc"}},
        {"a,b", "|", {"a,b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(qz::Tools::split(c.text, c.separator), c.pieces) << c.text;
}

TEST(FrameworkTools, NumbersReadTheirLeadingDecimalOrZero) {
    struct Case {
        const char* text;
        float value;
        int integer;
    };
    // The integer reading stops at the "e" of "1e2" and gives 1 where the float gives 100;
    // 99999999999 is held at the largest 32-bit int.
    const Case cases[] = {
        {"0.5", 0.5f, 0}, {"-2.25x", -2.25f, -2}, {" 3", 3.0f, 3}, {"abc", 0.0f, 0},
        {"", 0.0f, 0},    {"1e2", 100.0f, 1},     {"99999999999", 1e11f, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(qz::Tools::toFloat(c.text), c.value) << c.text;
        EXPECT_EQ(qz::Tools::toInt(c.text), c.integer) << c.text;
    }
    EXPECT_GT(qz::Tools::toFloat("1e300"), 1e38f) << "beyond the float range reads as its bound";
}

}  // namespace
