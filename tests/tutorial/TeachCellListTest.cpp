/*
 * Checks how a text such as "4_3,4_4" is read into cells, and which texts are refused with a
 * problem naming the bad entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutorial/TeachCellList.h"

namespace {

using zub::TeachCellList;
using Cells = std::vector<IntCoord>;

TEST(TeachCellList, ReadsRowsAndColumnsAsLeadingNumbersInTextOrder) {
    struct Case {
        const char* text;
        Cells cells;
    };
    // Blanks are skipped and each number ends at the first character that doesn't belong to it:
    // "4x_3y" gives (4, 3), "7_8_9" drops the part after the 8, and a side without digits, as in
    // "a_b" or "4_", reads as 0.
    for (const Case& c : {Case{"4_3,4_4", {{4, 3}, {4, 4}}}, Case{"2_3", {{2, 3}}},
                          Case{" 4_  3, 5_ 6", {{4, 3}, {5, 6}}}, Case{"-1_+2", {{-1, 2}}},
                          Case{"a_b", {{0, 0}}}, Case{"4x_3y", {{4, 3}}}, Case{"4_", {{4, 0}}},
                          Case{"7_8_9", {{7, 8}}}, Case{"4_4,2_3", {{4, 4}, {2, 3}}}}) {
        Cells cells;
        std::string problem;
        EXPECT_TRUE(TeachCellList::parse(c.text, cells, problem)) << c.text << ": " << problem;
        EXPECT_EQ(cells, c.cells) << c.text;
        for (const IntCoord& cell : cells) EXPECT_EQ(cell.page, 0) << c.text;
    }
}

TEST(TeachCellList, RefusesAListWithoutCellsOrAnEntryWithoutTheSeparator) {
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {Case{"", "empty"}, Case{"4", "\"4\""}, Case{"4_3,,4_4", "\"\""},
                          Case{"4_3,", "\"\""}, Case{"4-3", "\"4-3\""}}) {
        // Begins with a cell in the list, so the check below proves that a refusal also empties
        // what the caller handed in.
        Cells cells{{1, 1}};
        std::string problem;
        EXPECT_FALSE(TeachCellList::parse(c.text, cells, problem)) << c.text;
        EXPECT_TRUE(cells.empty()) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
    }
}

}  // namespace
