/*
 * Pins down how a Page turns board coordinates into item indexes and how its slices gather cells
 * around a coordinate. The pages hold running numbers, so an expected value names the exact cell
 * it came from. Lookup, coord() and filters are tested call by call, while the table in the middle
 * feeds slices of two shared const pages to a single comparing test. A filter answers with a
 * number: in the direction slices 0 drops a cell and -1 ends the walk, but the rectangle and the
 * eight-neighbour lookup read that number by rules of their own.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "board/Page.h"
#include "board/TileSide.h"

namespace {

// A page of ints whose item i holds i + 1, so 0 means "no item".
Page<int> numbered(int width, int height, const IntCoord& origin = IntCoord::ZERO, int pages = 1) {
    Page<int> page;
    page.size = IntSize{width, height};
    page.origin = origin;
    // The size stays that of one page when pages is above 1; the extra items just follow. A 9x9
    // page with pages = 2 holds 162 items, and item 81 opens the second page.
    for (int i = 0; i < width * height * pages; ++i) page.items.push_back(i + 1);
    return page;
}

// Item value of (row, column) on a page with origin 0 and the given width.
int at(int row, int column, int width = 9) {
    return row * width + column + 1;
}

using Ints = std::vector<int>;

TEST(PageTest, LookupOnAndOffThePage) {
    Page<int> page = numbered(9, 9);
    // The index is row * width + column, so 4 * 9 + 7 = 43, and the item there holds 44.
    EXPECT_EQ(page.index(IntCoord{4, 7}), 43);
    EXPECT_EQ(page.get(IntCoord{4, 7}), 44);
    EXPECT_EQ(page.index(IntCoord{9, 0}), -1);
    EXPECT_EQ(page.index(IntCoord{0, 9}), -1);
    EXPECT_EQ(page.index(IntCoord{-1, 0}), -1);
    // Row and column fit here, but the page number differs from the origin's, which is enough to
    // miss; get() then yields 0.
    EXPECT_EQ(page.index(IntCoord{0, 0, 1}), -1);
    EXPECT_EQ(page.get(IntCoord{0, 0, 1}), 0);
    EXPECT_FALSE(Page<int>().contains(IntCoord::ZERO));

    // The origin is subtracted before the lookup: this view covers rows 3 to 11, so {11, 8}
    // becomes 8 * 9 + 8 = 80, its last item.
    Page<int> view = numbered(9, 9, IntCoord{3, 0});
    EXPECT_EQ(view.index(IntCoord{3, 0}), 0);
    EXPECT_EQ(view.index(IntCoord{2, 0}), -1);
    EXPECT_EQ(view.index(IntCoord{11, 8}), 80);
    EXPECT_EQ(view.index(IntCoord{12, 0}), -1);

    const int far = std::numeric_limits<int>::max();
    EXPECT_EQ(view.index(IntCoord{-far - 1, 0}), -1);  // no overflow on the way out
    EXPECT_EQ(view.index(IntCoord{far, far}), -1);
    // Centre plus radius does not fit an int here. Empty is also the true answer, since the
    // nearest view cell is almost 2 * far steps away from the centre.
    EXPECT_TRUE(view.slice_rhombus(IntCoord{far, far}, far).empty());
    EXPECT_TRUE(view.slice_rectangle(IntCoord{-far - 1, -far - 1}, IntCoord{-far, 2}).empty());

    Page<int> shortPage = numbered(3, 3);
    shortPage.items.resize(4);  // fewer items than the size says: the rest has none
    // Index 3 is the last of the four items; {1, 1} would be index 4, inside the size but past the
    // items.
    EXPECT_EQ(shortPage.index(IntCoord{1, 0}), 3);
    EXPECT_EQ(shortPage.index(IntCoord{1, 1}), -1);
}

// coord() must undo the lookup on every page, whatever its origin and size.
TEST(PageTest, CoordIsTheInverseOfTheLookup) {
    // The sizes include wide and tall pages because mixing up width and height would go unnoticed
    // on a square one.
    const IntCoord origins[] = {IntCoord{0, 0, 0}, IntCoord{3, 0, 0}, IntCoord{2, 5, 1}, IntCoord{-2, -3, 0}};
    const IntSize sizes[] = {{9, 9}, {9, 12}, {1, 1}, {7, 3}, {3, 7}};
    for (const IntCoord& origin : origins) {
        for (const IntSize& size : sizes) {
            Page<int> page = numbered(size.width, size.height, origin);
            for (int i = 0; i < size.width * size.height; ++i) {
                IntCoord local = page.coord(i);
                EXPECT_EQ(local.page, 0);
                // coord() counts from the page's own corner and ignores the origin, so the origin
                // has to be added back before index() can find the cell.
                EXPECT_EQ(page.index(origin + local), i) << size.width << "x" << size.height << " #" << i;
            }
        }
    }
}

TEST(PageTest, CoordOfLaterPagesStaysLocal) {
    Page<int> page = numbered(9, 9, IntCoord::ZERO, 2);
    EXPECT_EQ(page.coord(43), (IntCoord{4, 7, 0}));
    // 85 is 81 + 4: one full page, then row 0, column 4 of the next.
    EXPECT_EQ(page.coord(85), (IntCoord{0, 4, 1}));  // row within its own page
    EXPECT_EQ(page.coord(161), (IntCoord{8, 8, 1}));
    EXPECT_TRUE(page.coord(-1).isnpos());
    EXPECT_TRUE(Page<int>().coord(0).isnpos());
    for (int i = 81; i < 162; ++i) {
        IntCoord local = page.coord(i);
        // With the page number dropped, the same row and column must land exactly one page of 81
        // items earlier.
        IntCoord onFirstPage{local.row, local.column, 0};
        EXPECT_EQ(page.index(onFirstPage), i - 81);
    }
}

// The slice call runs while the table is being built and got keeps its result, so the test body
// only compares. The name goes into the failure message to tell the cases apart.
struct SliceCase {
    const char* name;
    Ints got;
    Ints expected;
};

class PageSliceTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(PageSliceTest, Cells) {
    EXPECT_EQ(GetParam().got, GetParam().expected) << GetParam().name;
}

// Both pages are shared by many cases and declared const, so an expected value does not depend on
// which slices ran before.
const Page<int> P = numbered(9, 9);
const Page<int> VIEW = numbered(9, 9, IntCoord{3, 0});  // rows 3..11 of a taller board

// Values of a view cell: (row, column) of the board.
int v(int row, int column) {
    // For example v(3, 0) is 1 and v(11, 8) is 81, the first and last item of the view.
    return (row - 3) * 9 + column + 1;
}

// The order of the results is part of what is checked. Direction slices leave out the start cell
// and list the nearest cell first: top of (4, 2) gives rows 3, 2, 1, 0. Side slices go top,
// bottom, left, right. Rhombus and rectangle go row by row, include the centre or corners, and
// lose whatever lies off the page. The vertical slice by index begins at that very index and steps
// by the width, so 76 (row 8, column 4) gives just 77.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSliceTest,
    ::testing::Values(
        SliceCase{"top", P.slice_top(IntCoord{4, 2}), {at(3, 2), at(2, 2), at(1, 2), at(0, 2)}},
        SliceCase{"top n=2", P.slice_top(IntCoord{4, 2}, 2), {at(3, 2), at(2, 2)}},
        SliceCase{"top of row 0", P.slice_top(IntCoord{0, 5}), {}},
        SliceCase{"bottom", P.slice_bottom(IntCoord{6, 0}), {at(7, 0), at(8, 0)}},
        SliceCase{"left", P.slice_left(IntCoord{1, 2}), {at(1, 1), at(1, 0)}},
        SliceCase{"right", P.slice_right(IntCoord{4, 7}), {at(4, 8)}},
        SliceCase{"right n=5", P.slice_right(IntCoord{4, 5}, 5), {at(4, 6), at(4, 7), at(4, 8)}},
        SliceCase{"off the page", P.slice_left(IntCoord{4, 9}), {}},
        SliceCase{"side n=1", P.slice_side(IntCoord{0, 0}, 1), {at(1, 0), at(0, 1)}},
        SliceCase{"side n=1 mid", P.slice_side(IntCoord{4, 4}, 1), {at(3, 4), at(5, 4), at(4, 3), at(4, 5)}},
        SliceCase{"rhombus n=1",
                  P.slice_rhombus(IntCoord{4, 4}, 1),
                  {at(3, 4), at(4, 3), at(4, 4), at(4, 5), at(5, 4)}},
        SliceCase{"rhombus n=0", P.slice_rhombus(IntCoord{2, 2}, 0), {at(2, 2)}},
        SliceCase{"rhombus corner", P.slice_rhombus(IntCoord{0, 0}, 1), {at(0, 0), at(0, 1), at(1, 0)}},
        SliceCase{"rhombus n<0", P.slice_rhombus(IntCoord{2, 2}, -1), {}},
        SliceCase{"rectangle",
                  P.slice_rectangle(IntCoord{2, 5}, IntCoord{0, 3}),
                  {at(0, 3), at(0, 4), at(0, 5), at(1, 3), at(1, 4), at(1, 5), at(2, 3), at(2, 4), at(2, 5)}},
        SliceCase{"rectangle across pages", P.slice_rectangle(IntCoord{0, 0}, IntCoord{1, 1, 1}), {}},
        SliceCase{"rectangle cut to the page",
                  P.slice_rectangle(IntCoord{7, 7}, IntCoord{12, 12}),
                  {at(7, 7), at(7, 8), at(8, 7), at(8, 8)}},
        SliceCase{"rectangle below the page", P.slice_rectangle(IntCoord{10, 0}, IntCoord{12, 3}), {}},
        SliceCase{"rectangle above the page", P.slice_rectangle(IntCoord{-5, 0}, IntCoord{-3, 3}), {}},
        SliceCase{"horizontal",
                  P.slice_horizontal(IntCoord{8, 3}),
                  {at(8, 0), at(8, 1), at(8, 2), at(8, 3), at(8, 4), at(8, 5), at(8, 6), at(8, 7), at(8, 8)}},
        SliceCase{"horizontal off", P.slice_horizontal(IntCoord{9, 3}), {}},
        SliceCase{"vertical by index", P.slice_vertical(4), {5, 14, 23, 32, 41, 50, 59, 68, 77}},
        SliceCase{"vertical by index stops at the end", P.slice_vertical(76), {77}},
        SliceCase{"vertical by index -1", P.slice_vertical(-1), {}},
        SliceCase{"view vertical",
                  VIEW.slice_vertical(IntCoord{5, 1}),
                  {v(3, 1), v(4, 1), v(5, 1), v(6, 1), v(7, 1), v(8, 1), v(9, 1), v(10, 1), v(11, 1)}},
        SliceCase{"view top", VIEW.slice_top(IntCoord{5, 0}), {v(4, 0), v(3, 0)}},
        SliceCase{"view rectangle low rows",
                  VIEW.slice_rectangle(IntCoord{10, 0}, IntCoord{11, 1}),
                  {v(10, 0), v(10, 1), v(11, 0), v(11, 1)}},
        SliceCase{"view rhombus low rows",
                  VIEW.slice_rhombus(IntCoord{11, 8}, 1),
                  {v(10, 8), v(11, 7), v(11, 8)}}));

TEST(PageTest, DirectionSlicesCutBeforeTheyFilter) {
    auto dropFirstRow = [](int& cell) { return cell == at(3, 2) ? 0 : 1; };
    // The limit counts cells before the filter sees them: n = 1 takes only (3, 2), which is
    // dropped, and no further cell is fetched to replace it.
    EXPECT_EQ(P.slice_top(IntCoord{4, 2}, 1, dropFirstRow), Ints{});
    EXPECT_EQ(P.slice_top(IntCoord{4, 2}, 2, dropFirstRow), Ints{at(2, 2)});
    auto stopAtColumn8 = [](int& cell) { return cell == at(4, 8) ? -1 : 1; };
    // A limit of 0 means no limit, so the empty result comes from the -1 on the first cell.
    EXPECT_EQ(P.slice_right(IntCoord{4, 7}, 0, stopAtColumn8), Ints{});
    EXPECT_EQ(P.slice_right(IntCoord{4, 5}, 0, stopAtColumn8), (Ints{at(4, 6), at(4, 7)}));
}

TEST(PageTest, DirectionFiltersSeeEachCellOnceUpToWhereTheyStop) {
    Ints seen;
    // Row 2 is dropped with 0 and row 3 ends the walk with -1. The stopping cell is seen but not
    // kept, and rows 4 to 8 are never offered to the filter.
    auto stopAtRow3 = [&seen](int& cell) {
        seen.push_back(cell);
        return cell == at(3, 3) ? -1 : (cell == at(2, 3) ? 0 : 1);
    };
    EXPECT_EQ(P.slice_bottom(IntCoord{0, 3}, 0, stopAtRow3), Ints{at(1, 3)});
    EXPECT_EQ(seen, (Ints{at(1, 3), at(2, 3), at(3, 3)}));
    seen.clear();
    // With a limit of 2 the walk is cut before row 3, so the filter does not even see the stopping
    // cell.
    EXPECT_EQ(P.slice_bottom(IntCoord{0, 3}, 2, stopAtRow3), Ints{at(1, 3)});
    EXPECT_EQ(seen, (Ints{at(1, 3), at(2, 3)}));
}

TEST(PageTest, FilterMayReplaceTheElement) {
    auto negate = [](int& cell) {
        cell = -cell;
        return 1;
    };
    EXPECT_EQ(P.slice_left(IntCoord{0, 2}, 0, negate), (Ints{-at(0, 1), -at(0, 0)}));
    // The rectangle's filter sees a copy: what it writes is not kept.
    EXPECT_EQ(P.slice_rectangle(IntCoord{0, 0}, IntCoord{0, 1}, negate), (Ints{at(0, 0), at(0, 1)}));
    // The rectangle keeps a cell on any non-zero answer tried here, 7 as well as 1.
    auto anyNonZero = [](int& cell) { return cell == at(0, 0) ? 0 : 7; };
    EXPECT_EQ(P.slice_rectangle(IntCoord{0, 0}, IntCoord{0, 1}, anyNonZero), Ints{at(0, 1)});
}

TEST(PageTest, SideAndAroundSlots) {
    // The slots are top, bottom, left, right, and a missing or rejected neighbour leaves 0 in its
    // slot instead of moving the others up. (0, 8) is the top right corner, so only bottom and
    // left are filled.
    std::array<int, 4> side = P.side(IntCoord{0, 8});
    EXPECT_EQ(side, (std::array<int, 4>{0, at(1, 8), at(0, 7), 0}));
    auto noLeft = [](int& cell) { return cell == at(0, 7) ? 0 : 1; };
    EXPECT_EQ(P.side(IntCoord{0, 8}, noLeft), (std::array<int, 4>{0, at(1, 8), 0, 0}));

    // The eight slots fit a row-by-row reading with the centre left out: right is slot 4, below is
    // slot 6 and below right is slot 7.
    std::array<int, 8> corner = P.arround(IntCoord{0, 0});
    EXPECT_EQ(corner, (std::array<int, 8>{0, 0, 0, 0, at(0, 1), 0, at(1, 0), at(1, 1)}));
    auto onlyOnes = [](int& cell) { return cell == at(1, 1) ? 1 : 2; };  // only exactly 1 keeps
    EXPECT_EQ(P.arround(IntCoord{0, 0}, onlyOnes), (std::array<int, 8>{0, 0, 0, 0, 0, 0, 0, at(1, 1)}));

    std::array<Ints, 4> four = P.slice_side4(IntCoord{1, 1});
    EXPECT_EQ(four[TileSideTop], Ints{at(0, 1)});
    // From row 1 of nine, rows 2 to 8 remain below, hence seven cells; the columns to the right
    // count the same way.
    EXPECT_EQ(four[TileSideBottom].size(), 7u);
    EXPECT_EQ(four[TileSideLeft], Ints{at(1, 0)});
    EXPECT_EQ(four[TileSideRight].size(), 7u);
}

TEST(PageTest, FrontAndBackRows) {
    Page<int> page = numbered(3, 4);
    EXPECT_TRUE(page.slice_front_rows(0).empty());
    std::vector<Ints> front = page.slice_front_rows(2);
    ASSERT_EQ(front.size(), 2u);
    EXPECT_EQ(front[0], (Ints{1, 2, 3}));
    EXPECT_EQ(front[1], (Ints{4, 5, 6}));
    std::vector<Ints> back = page.slice_back_rows(2);
    ASSERT_EQ(back.size(), 2u);
    // Back rows keep their top-to-bottom order, so the last row of the page comes last. Asking for
    // more rows than exist gives all four.
    EXPECT_EQ(back[0], (Ints{7, 8, 9}));
    EXPECT_EQ(back[1], (Ints{10, 11, 12}));
    EXPECT_EQ(page.slice_back_rows(10).size(), 4u);
}

TEST(PageTest, FilterSliceStopsAtMinusOne) {
    Ints cells{1, 2, 3, 4, 5};
    // The vector is changed in place: 2 is dropped, and the -1 at 4 cuts off both 4 and the 5
    // behind it. A null filter keeps everything.
    Page<int>::filter_slice(cells, [](int& c) { return c == 2 ? 0 : (c == 4 ? -1 : 1); });
    EXPECT_EQ(cells, (Ints{1, 3}));
    Ints unchanged{1, 2};
    Page<int>::filter_slice(unchanged, nullptr);
    EXPECT_EQ(unchanged, (Ints{1, 2}));
}

}  // namespace
