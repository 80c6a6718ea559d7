/*
 * Checks how a book of cells is built, cut into views and pages, measured and moved. Cells lie row
 * by row in one list, and views and pages hold pointers to those same cells, which is why the
 * tests compare addresses. Coordinates are row first, while sizes are width first.
 */
#include <gtest/gtest.h>

#include <utility>

#include "board/BoardNotation.h"
#include "board/GameItemBook.h"

namespace {

// A parse error is recorded as a test failure with its text, and the book is handed to the caller.
std::unique_ptr<GameItemBook> board(const std::string& text) {
    BoardNotation::ParseResult result = BoardNotation::parse(text);
    EXPECT_TRUE(result.ok()) << result.error;
    return std::move(result.book);
}

TEST(GameItemBookTest, BuildGivesEveryCellItsCoordinate) {
    GameItemBook book;
    book.build(IntSize{3, 2});
    ASSERT_EQ(book.items.size(), 6u);
    // With width 3, index 4 is row 1, column 1, since 1 * 3 + 1 = 4.
    EXPECT_EQ(book.items[4]->coord, (IntCoord{1, 1}));
    EXPECT_EQ(book.get(IntCoord{1, 2}), book.items[5]);
    EXPECT_FALSE(book.items[0]->exists);
    book.deleteCells();
    EXPECT_TRUE(book.items.empty());
}

TEST(GameItemBookTest, ViewIsABandOfRows) {
    GameItemBook book;
    book.build(IntSize{9, 12});
    book.view.size = IntSize{9, 9};
    book.make_view(IntCoord{3, 0});
    ASSERT_EQ(book.view.items.size(), 81u);
    EXPECT_EQ(book.view.items[0], book.get(IntCoord{3, 0}));
    EXPECT_EQ(book.view.get(IntCoord{11, 8}), book.items.back());
    EXPECT_EQ(book.view.get(IntCoord{2, 0}), nullptr);

    // From row 6 of 12 there are 6 rows left, and 6 * 9 = 54 cells.
    book.make_view(IntCoord{6, 0});  // runs past the end: only the cells there are
    EXPECT_EQ(book.view.items.size(), 54u);
    book.make_view(IntCoord{12, 0});  // not in the book
    EXPECT_TRUE(book.view.items.empty());
}

TEST(GameItemBookTest, PagesCutTheBookInRuns) {
    GameItemBook book;
    book.build(IntSize{9, 18});
    book.make_page(IntSize{9, 9});
    ASSERT_EQ(book.pages.size(), 2u);
    // A page counts from its own origin, so its first cell is (0, 0) although it is row 9 of the
    // book.
    EXPECT_EQ(book.pages[1].origin, IntCoord::ZERO);
    EXPECT_EQ(book.pages[1].items[0], book.get(IntCoord{9, 0}));
    EXPECT_EQ(book.pages[1].coord(80), (IntCoord{8, 8, 0}));

    book.make_page(IntSize{9, 10});  // the last 72 cells are no whole page
    EXPECT_EQ(book.pages.size(), 1u);
    book.make_page();
    ASSERT_EQ(book.pages.size(), 1u);
    EXPECT_EQ(book.pages[0].items, book.items);

    GameItemBook empty;
    empty.make_page(IntSize{9, 9});
    EXPECT_TRUE(empty.pages.empty());
}

TEST(GameItemBookTest, MarginsOfTheExistingCells) {
    auto book = board(R"(
        # # # # # # # # #
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        1 1 1 1 1 1 1 1 1
        # # # # # # # # #
    )");
    EXPECT_EQ(book->padding(false), (GameItemBook::Margins{1, 1, 0, 0}));
    EXPECT_EQ(book->entity(false), (IntSize{9, 7}));
    EXPECT_EQ(book->center(false), (IntCoord{4, 4}));

    auto narrow = board(R"(
        # 1 1 #
        # 1 # #
        # # # #
    )");
    // The margins are top, bottom, left and right around the box that encloses the existing cells.
    // That box is 2 by 2 with its corner at (0, 1), so its centre is (0 + 1, 1 + 1).
    EXPECT_EQ(narrow->padding(true), (GameItemBook::Margins{0, 1, 1, 1}));
    EXPECT_EQ(narrow->entity(true), (IntSize{2, 2}));
    EXPECT_EQ(narrow->center(true), (IntCoord{1, 2}));
}

TEST(GameItemBookTest, MoveHandsOverTheCells) {
    auto parsed = board("1 2\n3 4");
    GameItemData* first = parsed->items[0];
    GameItemBook book = std::move(*parsed);
    EXPECT_EQ(book.items[0], first);
    EXPECT_TRUE(parsed->items.empty());
    // The view must still find its cells after the move.
    EXPECT_EQ(book.view.get(IntCoord{1, 1})->property.color, 4);
    GameItemBook other;
    other.build(IntSize{1, 1});
    other = std::move(book);  // the old cell of `other` is freed, the moved ones kept
    EXPECT_EQ(other.items.size(), 4u);
}

}  // namespace
