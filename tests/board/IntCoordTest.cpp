/*
 * Checks a board coordinate of row, column and page: how it is built, compared, added, tested for
 * neighbours and read from JSON. The order in a brace list differs from the order by index and in
 * text, so mixing the two swaps row and column without an error. The page takes part in equality,
 * ordering and sums.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/IntCoord.h"
#include "board/JsonUtils.h"

namespace {

TEST(IntCoord, ListIsRowColumnPageButStorageIsColumnFirst) {
    IntCoord c{2, 5};
    EXPECT_EQ(c.row, 2);
    EXPECT_EQ(c.column, 5);
    EXPECT_EQ(c.page, 0);
    EXPECT_EQ(c[0], 5);
    EXPECT_EQ(c[1], 2);
    EXPECT_EQ(c[2], 0);
    EXPECT_EQ(c[7], 0);
    EXPECT_EQ(static_cast<std::string>(c), "(5,2,0)");

    IntCoord three{1, 2, 3, 4};
    // A fourth value in the list is dropped.
    EXPECT_EQ(three, (IntCoord{1, 2, 3}));
    // Indexing gives access to the field itself, so writing index 1 changes the row.
    three[1] = 9;
    EXPECT_EQ(three.row, 9);
}

TEST(IntCoord, EmptyListIsZeroAndFillMinusOneIsNpos) {
    EXPECT_EQ(IntCoord{}, IntCoord::ZERO);
    IntCoord c{4, 4, 1};
    EXPECT_FALSE(c.isnpos());
    // fill changes c itself and also returns it, which allows the chained call; the next line
    // relies on that change.
    EXPECT_TRUE(c.fill(-1).isnpos());
    EXPECT_EQ(c, IntCoord::NPOS);
    EXPECT_EQ(static_cast<std::string>(IntCoord::NPOS), "(-1,-1,-1)");
}

TEST(IntCoord, Neighbourhoods) {
    // isnearby accepts one step along a row or column on the same page. isarround adds the
    // diagonals and the cell itself. isorderly asks only for an equal row or column, at whatever
    // distance, and here even across pages.
    IntCoord c{3, 3};
    EXPECT_TRUE(c.isnearby(IntCoord{3, 4}));
    EXPECT_TRUE(c.isnearby(IntCoord{2, 3}));
    EXPECT_FALSE(c.isnearby(IntCoord{4, 4}));
    EXPECT_FALSE(c.isnearby(c));
    EXPECT_FALSE(c.isnearby(IntCoord{3, 4, 1}));
    EXPECT_TRUE(c.isarround(c));
    EXPECT_TRUE(c.isarround(IntCoord{4, 4}));
    EXPECT_FALSE(c.isarround(IntCoord{5, 3}));
    EXPECT_FALSE(c.isarround(IntCoord{4, 4, 1}));
    EXPECT_TRUE(c.isorderly(IntCoord{7, 3, 2}));
    EXPECT_TRUE(c.isorderly(IntCoord{3, 0}));
    EXPECT_FALSE(c.isorderly(IntCoord{4, 4}));
}

TEST(IntCoord, ArroundOrderAndNoBoundsCheck) {
    // A corner is used so that cells at -1 appear. Callers have to check the bounds before they
    // use a result as an index.
    std::vector<IntCoord> cells = IntCoord{0, 0, 2}.arround();
    std::vector<IntCoord> expected = {{-1, -1, 2}, {-1, 0, 2}, {-1, 1, 2}, {0, -1, 2},
                                      {0, 1, 2},   {1, -1, 2}, {1, 0, 2},  {1, 1, 2}};
    EXPECT_EQ(cells, expected);
}

TEST(IntCoord, OrderIsPageThenRowThenColumn) {
    EXPECT_LT((IntCoord{8, 8, 0}), (IntCoord{0, 0, 1}));
    EXPECT_LT((IntCoord{0, 8}), (IntCoord{1, 0}));
    EXPECT_LT((IntCoord{1, -1}), (IntCoord{1, 0}));
    // std::set needs this: it treats two cells as the same when neither is less than the other.
    EXPECT_FALSE((IntCoord{1, 1}) < (IntCoord{1, 1}));
    std::set<IntCoord> cells = {{1, 0}, {0, 8}, {0, 0, 1}, {0, 1}};
    std::vector<IntCoord> order(cells.begin(), cells.end());
    EXPECT_EQ(order, (std::vector<IntCoord>{{0, 1}, {0, 8}, {1, 0}, {0, 0, 1}}));
}

TEST(IntCoord, SumAndDifferenceIncludeThePage) {
    IntCoord one{1, 1, 1};
    EXPECT_EQ(one + one, (IntCoord{2, 2, 2}));
    EXPECT_EQ(one - one, IntCoord::ZERO);
    IntCoord c{3, 4, 0};
    c += IntCoord{-1, 1, 0};
    EXPECT_EQ(c, (IntCoord{2, 5, 0}));
    c -= IntCoord{2, 5, 0};
    EXPECT_EQ(c, IntCoord::ZERO);
}

TEST(IntCoord, ReadsRowAndColOnly) {
    IntCoord c;
    // Distinct start values show which fields a read leaves alone.
    c.column = 7;
    c.row = 1;
    c.page = 2;
    rapidjson::Document doc;
    ASSERT_TRUE(rapidjson::Utils::read(std::string("{\"row\":3,\"page\":5}"), doc));
    EXPECT_TRUE(c.read(doc));
    // The missing col keeps its 7, and the page in the JSON is ignored.
    EXPECT_EQ(c, (IntCoord{3, 7, 2}));
    ASSERT_TRUE(rapidjson::Utils::read(std::string("{\"row\":1.5,\"col\":4}"), doc));
    EXPECT_TRUE(c.read(doc));
    // 1.5 is not an int, so the row keeps its 3, yet the read as a whole still succeeds.
    EXPECT_EQ(c, (IntCoord{3, 4, 2}));
}

TEST(IntCoord, IsNeverWritten) {
    std::string text = "x";
    // A refused write must leave the caller's text as it was.
    EXPECT_FALSE(rapidjson::Utils::write(text, IntCoord{1, 2}));
    EXPECT_EQ(text, "x");
}

}  // namespace
