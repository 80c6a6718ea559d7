/*
 * Rates swaps of two cells on small boards written as text, and checks the result codes, the
 * record a rating fills and the code tables behind it. A table of cases feeds one parameterised
 * test that rates its pair in both directions. Single tests then look at the kinds, colours and
 * match lists left in SwapItemInfo, and others call the tables directly with piece kinds. Random
 * boards at the end check that ratings leave the printed board as it was and don't depend on the
 * order of the pair.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "resolve/SwapItemLogic.h"
#include "tests/resolve/CaseName.h"
#include "tests/resolve/SwapBoard.h"

namespace {

using Pair = SwapItemLogic::Pair;

// Row comes before column, both counted from zero at the top left. The page defaults to 0, where
// the text boards put their cells.
IntCoord at(int row, int column, int page = 0) {
    return IntCoord{row, column, page};
}

// One swap and its expected code. By the rows below, 0 means the two cells cannot be swapped, -1
// that a wall or fence stands between them, 1 that the swap is allowed but has no effect, 2 to 12
// that lines form, and 17 to 27 that the two pieces act as a pair. A piece that cannot move gives
// 0 even behind a wall. With rate false, a swap that would form a line stops at 1.
struct RatingCase {
    const char* name;
    const char* board;
    Pair pair;
    bool rate;
    SwapItemResultType expected;
};

// Each pair is also rated the other way round: every result is symmetric.
const RatingCase RATING_CASES[] = {
    {"diagonal", "1 2\n3 4", {at(0, 0), at(1, 1)}, true, 0},
    {"same cell", "1 2\n3 4", {at(0, 0), at(0, 0)}, true, 0},
    {"two apart", "1 2 3", {at(0, 0), at(0, 2)}, true, 0},
    {"off the board", "1 2\n3 4", {at(0, 1), at(0, 2)}, true, 0},
    {"other page", "1 2\n3 4", {at(0, 0, 1), at(0, 1, 1)}, true, 0},
    {"locked item", "3[lock] 2\n3 4", {at(0, 0), at(0, 1)}, true, 0},
    {"empty cell", ". 2\n3 4", {at(0, 0), at(0, 1)}, true, 0},
    {"missing cell", "# 2\n3 4", {at(0, 0), at(0, 1)}, true, 0},
    {"wall between, row", "1 W| 2", {at(0, 0), at(0, 1)}, true, -1},
    {"fence between, column", "1\n1-\n2", {at(0, 0), at(1, 0)}, true, -1},
    {"fence on the far side only", "|W 1 2", {at(0, 0), at(0, 1)}, true, 1},
    {"two birds behind a wall", "1B W| 2B", {at(0, 0), at(0, 1)}, true, -1},
    {"unswappable behind a wall", "3[lock] W| 2", {at(0, 0), at(0, 1)}, true, 0},
    {"validation only", "1 2 1\n3 1 4", {at(0, 1), at(1, 1)}, false, 1},
    {"no effect", "1 2\n3 4", {at(0, 0), at(0, 1)}, true, 1},
    {"plain on one side", "1 2 1\n3 1 4", {at(0, 1), at(1, 1)}, true, 2},
    {"plain on both sides", "1 2 1\n2 1 2", {at(0, 1), at(1, 1)}, true, 3},
    {"four in a row", "1 1 2 1\n3 4 1 5", {at(0, 2), at(1, 2)}, true, 5},
    {"four in a column", "1 2\n1 3\n2 1\n1 3", {at(2, 0), at(2, 1)}, true, 5},
    {"four and plain", "1 1 2 1\n3 2 1 2", {at(0, 2), at(1, 2)}, true, 6},
    {"four on both sides", "1 1 2 1 3\n2 2 1 2 3", {at(0, 2), at(1, 2)}, true, 7},
    {"L shape", "1 3 4\n1 4 3\n2 1 1\n1 6 5", {at(2, 0), at(3, 0)}, true, 8},
    {"T shape", "3 1 4\n3 1 4\n1 2 1\n5 1 5", {at(2, 1), at(3, 1)}, true, 8},
    {"five in a row", "1 1 2 1 1\n3 4 1 5 6", {at(0, 2), at(1, 2)}, true, 12},
    {"five with two across", "5 6 1 5 6\n5 6 1 5 6\n1 1 2 1 1\n3 4 1 5 6", {at(2, 2), at(3, 2)}, true, 12},
    {"bird and plain", "1B 2\n3 4", {at(0, 0), at(0, 1)}, true, 17},
    {"bird and uncoloured animal", "1B 0\n3 4", {at(0, 0), at(0, 1)}, true, 17},
    {"bird and magic lamp", "1B lamp/2\n3 4", {at(0, 0), at(0, 1)}, true, 1},
    {"butterflies", "bfly/2 bfly/3", {at(0, 0), at(0, 1)}, true, 18},
    {"butterfly and line", "bfly/2 3L", {at(0, 0), at(0, 1)}, true, 19},
    {"butterfly and column", "bfly/2 3C", {at(0, 0), at(0, 1)}, true, 19},
    {"line and column", "2L 3C", {at(0, 0), at(0, 1)}, true, 20},
    {"butterfly and wrap", "bfly/2 3W", {at(0, 0), at(0, 1)}, true, 21},
    {"wraps", "2W 3W", {at(0, 0), at(0, 1)}, true, 22},
    {"line and wrap", "2L 3W", {at(0, 0), at(0, 1)}, true, 23},
    {"butterfly and bird", "bfly/2 3B", {at(0, 0), at(0, 1)}, true, 24},
    {"column and bird", "2C 3B", {at(0, 0), at(0, 1)}, true, 25},
    {"wrap and bird", "2W 3B", {at(0, 0), at(0, 1)}, true, 26},
    {"birds", "2B 3B", {at(0, 0), at(0, 1)}, true, 27},
    {"line and plain is no pair", "1L 2 1 1\n3 4 5 6", {at(0, 0), at(0, 1)}, true, 2},
    {"chest blocks the pair", "2L[chestb1] 3C", {at(0, 0), at(0, 1)}, true, 1},
    {"bottle blocks the pair", "2W 3W[cbot]", {at(0, 0), at(0, 1)}, true, 1},
    {"chest travels and its cell gets no match", "1[chestb1] 2 1 1\n3 4 5 6", {at(0, 0), at(0, 1)}, true, 1},
    {"chest neighbour ends the run", "2 1 1[chestb1] 1\n1 3 4 5", {at(0, 0), at(1, 0)}, true, 1},
    {"bird never matches in a line", "2 1 1B 1\n1 3 4 5", {at(0, 0), at(1, 0)}, true, 1},
};

// Holds nothing, because each case builds its own board in the test body and no state passes
// between cases.
class SwapRatingTable : public ::testing::TestWithParam<RatingCase> {};

// Take the row "four and plain": the 1 going up to (0,2) finds two 1s on its left and one on its
// right, a four, and the 2 going down to (1,2) finds a 2 on each side, a plain three. Together
// they give 6, whichever cell is named first.
TEST_P(SwapRatingTable, RatesBothWays) {
    const RatingCase& c = GetParam();
    SwapBoard board(c.board);
    // Stops here if the text did not parse, since ratings of a broken board would only bury the
    // real error.
    ASSERT_TRUE(board.ok()) << board.error;
    std::string before = board.print();
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), c.pair, c.rate), c.expected);
    // Runs on the board the first call has already used, so a rating that left its exchange in
    // place would show up here or in the comparison below.
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), Pair{c.pair[1], c.pair[0]}, c.rate), c.expected);
    EXPECT_EQ(board.print(), before);
}

// Turns each row into a test of its own, named through caseName. The names have to be unique
// within the suite, so a new row needs a name no other row has.
INSTANTIATE_TEST_SUITE_P(Cases, SwapRatingTable, ::testing::ValuesIn(RATING_CASES), caseName<RatingCase>);

// When two pieces act as a pair, the record holds the kinds and colours of the pieces themselves,
// in the order of the cells given: the bird of colour 1 is kind 57, the plain 3 is kind 1.
TEST(SwapRating, PairResultKeepsTheMatchingKindsAndColours) {
    SwapBoard board("1B 3\n4 5");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemInfo info(Pair{at(0, 0), at(0, 1)});
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), info, true), 17);
    EXPECT_EQ(info.kinds, (std::array<TileConst, 2>{57, 1}));
    EXPECT_EQ(info.colors, (std::array<AnimalTypeConfig, 2>{1, 3}));
}

TEST(SwapRating, MatchResultKeepsTheMatchKindsPerSide) {
    // Dragging (0,2) down brings a 1 into a four; the 2 that goes up matches nothing.
    SwapBoard board("1 1 2 1\n3 4 1 5");
    ASSERT_TRUE(board.ok()) << board.error;
    // Each entry of kinds belongs to the place at the same index and tells what the piece arriving
    // there forms. The 1 lands on (0,2) and makes a four, so side 0 gets 54.
    SwapItemInfo down(Pair{at(0, 2), at(1, 2)});
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), down, true), 5);
    EXPECT_EQ(down.kinds, (std::array<TileConst, 2>{54, 0}));
    // The same swap named from the other end: the code stays 5, but the two kinds change places
    // with the cells.
    SwapItemInfo up(Pair{at(1, 2), at(0, 2)});
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), up, true), 5);
    EXPECT_EQ(up.kinds, (std::array<TileConst, 2>{0, 54}));
}

TEST(SwapRating, RecordingKeepsOnlyAxesOfTwoOrMore) {
    // The 1 arriving at (1,1) has two to the left and right but one above.
    SwapBoard board("5 1 6\n1 2 1\n3 1 4");
    ASSERT_TRUE(board.ok()) << board.error;
    // The second argument switches recording on, which is what fills the match lists read below.
    SwapItemInfo info(Pair{at(2, 1), at(1, 1)}, true);
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), info, true), 2);
    // Side 1 is the place (1,1). Its four lists run above, below, left, right.
    const SwapItemInfo::SideLists& second = info.matches[1];
    // The 1 at (0,1) does touch the arriving piece, but one item on the vertical axis makes no
    // line, so it must not be listed as matched.
    EXPECT_TRUE(second[0].empty());
    EXPECT_TRUE(second[1].empty());
    ASSERT_EQ(second[2].size(), 1u);
    ASSERT_EQ(second[3].size(), 1u);
    // Compares pointers, so the list has to hold the board's own cells and not copies.
    EXPECT_EQ(second[2][0], board.cell(1, 0));
    EXPECT_EQ(second[3][0], board.cell(1, 2));
    // Side 0 is (2,1), where the 2 lands between a 3 and a 4 and matches nothing.
    for (const auto& list : info.matches[0]) EXPECT_TRUE(list.empty());
}

// The order within a list is part of the contract: it starts next to the arriving piece and moves
// outwards. Here the 1 lands on (0,0), and the list to the right holds (0,1), (0,2), (0,3).
TEST(SwapRating, RecordingListsRunNearestFirst) {
    SwapBoard board("2 1 1 1\n1 3 4 5");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemInfo info(Pair{at(1, 0), at(0, 0)}, true);
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), info, true), 5);
    const std::vector<GameItemData*>& right = info.matches[1][3];
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(right[0], board.cell(0, 1));
    EXPECT_EQ(right[2], board.cell(0, 3));
}

TEST(SwapRating, ExcludedNeighbourEndsItsRun) {
    SwapBoard board("2 1 1 1 1\n1 3 4 5 6");
    ASSERT_TRUE(board.ok()) << board.error;
    // With nothing excluded the arriving 1 has four equal neighbours to its right, which makes
    // five and gives 12.
    SwapItemInfo free(Pair{at(1, 0), at(0, 0)});
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), free, true), 12);
    SwapItemInfo cut(Pair{at(1, 0), at(0, 0)});
    // Taking out (0,3) stops the run after (0,1) and (0,2). The 1 at (0,4) lies beyond the gap and
    // does not count, so a plain three is left.
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), cut, std::set<IntCoord>{at(0, 3)}, true), 2);
    SwapItemInfo listed(Pair{at(1, 0), at(0, 0)});
    // This overload takes a vector, and a repeated coordinate does no harm. With (0,2) out, only
    // (0,1) is left beside the piece, too few for a line.
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), listed, std::vector<IntCoord>{at(0, 2), at(0, 2)}, true),
              1);
}

// The overload taking one cell rates it against its four neighbours in a fixed order. Above and
// left lie off the board and give 0; below is allowed without effect; to the right the 1 lands
// next to two more 1s and gives 2.
TEST(SwapRating, NeighbourRatingOfACorner) {
    SwapBoard board("1 2 1 1\n2 3 4 5\n4 5 6 3");
    ASSERT_TRUE(board.ok()) << board.error;
    // Above, below, left, right of (0,0).
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), at(0, 0), true),
              (std::array<SwapItemResultType, 4>{0, 1, 0, 2}));
    // Without rating, the swap to the right is merely found to be allowed, so its 2 becomes 1
    // while the two places off the board stay 0.
    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), at(0, 0), false),
              (std::array<SwapItemResultType, 4>{0, 1, 0, 1}));
    EXPECT_TRUE(SwapItemLogic::trySwapAndMatch(board.get(), at(0, 0)));
    // The 3 at (2,3) can be swapped up or left, but neither move forms anything. An allowed swap
    // alone is not enough for a true result.
    EXPECT_FALSE(SwapItemLogic::trySwapAndMatch(board.get(), at(2, 3)));
}

// A board that holds no cells must give 0 for a pair and four zeros for a single cell, as any
// place off the board does.
TEST(SwapRating, EmptyBoardRatesNothing) {
    GameBoardLogic logic;
    EXPECT_EQ(SwapItemLogic::trySwap(&logic, Pair{at(0, 0), at(0, 1)}, true), 0);
    EXPECT_EQ(SwapItemLogic::trySwap(&logic, at(0, 0), true),
              (std::array<SwapItemResultType, 4>{0, 0, 0, 0}));
}

// Shows which layers move with a piece: the chest and the bottle travel, while ice and gold stay
// with their cell. Exchanging the same pair again is therefore a full undo.
TEST(SwapRating, TrialExchangeTwiceRestoresBothCells) {
    SwapBoard board("2L[chestb1,ice1] 3[cbot,gold]");
    ASSERT_TRUE(board.ok()) << board.error;
    std::string before = board.print();
    SwapItemLogic::swap(board.get(), Pair{at(0, 0), at(0, 1)});
    // Normalising brings the expected text into the form that print gives, so the layers may be
    // written here in another order.
    EXPECT_EQ(board.print(), BoardNotation::normalize("3[ice1,cbot] 2L[gold,chestb1]"));
    SwapItemLogic::swap(board.get(), Pair{at(0, 0), at(0, 1)});
    EXPECT_EQ(board.print(), before);
}

// ---- tables ----

TEST(SwapTables, MatchTypeIsTheSymmetricTableOfMatchKinds) {
    // The last two kinds, 55 and 23, are not ones a line can form here. The table has to treat
    // them like 0, nothing matched.
    const TileConst kinds[] = {0, 1, 54, 56, 57, 55, 23};
    for (TileConst a : kinds) {
        for (TileConst b : kinds) {
            SwapItemResultType r = SwapItemLogic::swapMatchType({a, b});
            EXPECT_EQ(r, SwapItemLogic::swapMatchType({b, a})) << a << "," << b;
            // Code 0 stands for no match on either side, so there are no kinds to read back.
            if (r == 0) continue;
            std::array<TileConst, 2> pair = SwapItemLogic::swapMatchTileType(r);
            // A code does not tell which side formed which kind, as 54 with 1 and 1 with 54 both
            // give 6. Comparing sets leaves the order out.
            std::set<TileConst> named = {pair[0], pair[1]};
            auto plain = [](TileConst k) { return (k == 1 || k == 54 || k == 56 || k == 57) ? k : 0; };
            EXPECT_EQ(named, (std::set<TileConst>{plain(a), plain(b)})) << a << "," << b;
        }
    }
    EXPECT_EQ(SwapItemLogic::swapMatchType({0, 0}), 0);
    EXPECT_EQ(SwapItemLogic::swapMatchType({55, 1}), 2);
    // Codes that name no match give two zeros: 4 is a gap in the numbering, 17 belongs to the
    // pairs, and -1 is the blocked swap.
    EXPECT_EQ(SwapItemLogic::swapMatchTileType(4), (std::array<TileConst, 2>{0, 0}));
    EXPECT_EQ(SwapItemLogic::swapMatchTileType(17), (std::array<TileConst, 2>{0, 0}));
    EXPECT_EQ(SwapItemLogic::swapMatchTileType(-1), (std::array<TileConst, 2>{0, 0}));
}

// Works on the kinds of the pieces before the swap, not on what they form. Of the special kinds
// tried with a plain animal, only 57 makes a pair; the others give 0 in both orders and leave the
// swap to be rated by its lines.
TEST(SwapTables, PlainWithLineWrapOrButterflyIsNoPair) {
    for (TileConst special : {23, 54, 55, 56}) {
        EXPECT_EQ(SwapItemLogic::swapSwapType({1, special}), 0) << special;
        EXPECT_EQ(SwapItemLogic::swapSwapType({special, 1}), 0) << special;
    }
    EXPECT_EQ(SwapItemLogic::swapSwapType({55, 55}), 20);
    EXPECT_EQ(SwapItemLogic::swapSwapType({57, 1}), 17);
    EXPECT_EQ(SwapItemLogic::swapSwapType({81, 57}), 0);
}

// The counts leave out the arriving piece, so two on an axis mean three in a line. Four or more on
// one axis give 57, ahead of everything else; two or more on both axes give 56, even when one of
// them has three; three on a single axis give 54, and two give 1. One above and one to the left
// stay 0, since the axes are not added together.
TEST(SwapTables, MatchKindOfOneSide) {
    struct Shape {
        size_t top, bottom, left, right;
        TileConst kind;
    };
    const Shape shapes[] = {
        {1, 0, 1, 0, 0},  {1, 1, 0, 0, 1},  {0, 0, 0, 2, 1},  {2, 1, 0, 0, 54}, {0, 0, 3, 0, 54},
        {2, 0, 2, 0, 56}, {1, 1, 1, 1, 56}, {3, 0, 0, 2, 56}, {2, 2, 0, 0, 57}, {1, 1, 4, 0, 57},
    };
    // One dummy fills every list and the board is null, so the kind has to come from the list
    // lengths alone.
    GameItemData dummy;
    for (const Shape& s : shapes) {
        SwapItemInfo info;
        SwapItemLogic::DirectionLists lists;
        lists[0].assign(s.top, &dummy);
        lists[1].assign(s.bottom, &dummy);
        lists[2].assign(s.left, &dummy);
        lists[3].assign(s.right, &dummy);
        EXPECT_EQ(SwapItemLogic::matchTileType(nullptr, info, 0, lists), s.kind)
            << s.top << s.bottom << s.left << s.right;
    }
}

// ---- rating never changes the board ----

std::string randomBoard(std::mt19937& rng, int rows, int columns) {
    // Plain animals fill the first row, a quarter of the tokens, so that lines can form among the
    // special, covered and missing cells.
    static const char* const TOKENS[] = {
        "1",       "2",        "3",          "4",       "1",  "2",        "3",           "4",
        "1L",      "2C",       "3W",         "4B",      "0B", "bfly/2",   "bfly",        "lamp/3",
        "1[lock]", "2[ice1]",  "3[chestb1]", "4[cbot]", ".",  "#",        "crys/1",      "1[gold]",
        "2[fur1]", "3[flip1]", "spid",       "0",       "5",  "2W[cbot]", "1B[chestb2]", "3C[ice2]",
    };
    // Both ends of the distribution are included, hence the minus one to stay inside the array.
    std::uniform_int_distribution<size_t> token(0, sizeof(TOKENS) / sizeof(TOKENS[0]) - 1);
    std::uniform_int_distribution<int> mark(0, 9);
    std::ostringstream out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // About one gap in ten gets a wall. The test on c keeps marks out of the left edge.
            if (c > 0) out << (mark(rng) == 0 ? " W| " : " ");
            out << TOKENS[token(rng)];
        }
        out << "\n";
        // Fence lines stand between rows, so the last row has none below it.
        if (r + 1 == rows) break;
        for (int c = 0; c < columns; ++c) out << (mark(rng) == 0 ? "1- " : "- ");
        out << "\n";
    }
    return out.str();
}

// Rates each cell with its right and lower neighbour, which covers each neighbouring pair once. On
// the last row and column the neighbour lies off the board, so that path is run as well.
TEST(SwapRating, RatingNeverChangesTheBoard) {
    std::mt19937 rng(20261227);
    const int BOARDS = 60;
    for (int n = 0; n < BOARDS; ++n) {
        std::string text = randomBoard(rng, 6, 6);
        SwapBoard board(text);
        ASSERT_TRUE(board.ok()) << board.error << "\n" << text;
        std::string before = board.print();
        std::set<IntCoord> excluded = {at(2, 2)};
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                for (const IntCoord& next : {at(r, c + 1), at(r + 1, c)}) {
                    // Recording is on, so filling the match lists is checked for side effects too.
                    SwapItemInfo info(Pair{at(r, c), next}, true);
                    SwapItemResultType forward = SwapItemLogic::trySwap(board.get(), info, excluded, true);
                    EXPECT_GE(forward, -1);
                    EXPECT_LE(forward, 27);
                    // No rating gives 4; the codes go from 3 to 5.
                    EXPECT_NE(forward, 4);
                    SwapItemLogic::trySwap(board.get(), at(r, c), true);
                }
            }
        }
        // Compared once per board, after all its ratings. A failure names the board, not the swap
        // that changed it.
        ASSERT_EQ(board.print(), before) << "board " << n;
    }
}

// Repeats the both-ways check of the table on boards nobody worked out by hand, with no expected
// code, only that the two orders agree.
TEST(SwapRating, RatingIsSymmetricOnRandomBoards) {
    std::mt19937 rng(7);
    for (int n = 0; n < 40; ++n) {
        SwapBoard board(randomBoard(rng, 5, 5));
        ASSERT_TRUE(board.ok()) << board.error;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                for (const IntCoord& next : {at(r, c + 1), at(r + 1, c)}) {
                    EXPECT_EQ(SwapItemLogic::trySwap(board.get(), Pair{at(r, c), next}, true),
                              SwapItemLogic::trySwap(board.get(), Pair{next, at(r, c)}, true))
                        << "board " << n << " at " << r << "," << c;
                }
            }
        }
    }
}

}  // namespace
