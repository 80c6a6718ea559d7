/*
 * Checks the search over a whole board, or over given cells, against single ratings, and then the
 * steps that use what it finds. The search fills a Grouper with candidates grouped by result code;
 * an oracle built from trySwap calls says which candidates should be there. Further tests cover
 * how mostSwap picks one candidate by result, score and draw, and how covers counts the cells a
 * swap would reach. The last part looks at blasts spreading from origins and at a goal of iced
 * cells, using TargetLogic.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Seam.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"
#include "resolve/TargetLogic.h"
#include "tests/resolve/SwapBoard.h"

namespace {

using Pair = SwapItemLogic::Pair;
using Found = std::multiset<std::tuple<IntCoord, IntCoord, SwapItemResultType>>;

IntCoord at(int row, int column) {
    return IntCoord{row, column, 0};
}

// Drops the order of the candidates but keeps repeats, as a multiset does, so a swap reported
// twice fails the comparison.
Found fromGrouper(const SwapItemLogic::Grouper& grouper) {
    Found found;
    for (const auto& group : grouper.groups)
        for (const SwapItemInfo& info : group.second)
            found.emplace(info.cells[0], info.cells[1], group.first);
    return found;
}

// Every ordered neighbouring pair of the whole board rated on its own:
// a match appears once (first cell above or left), a pair of specials in both orders.
Found oracle(SwapBoard& board) {
    Found found;
    const GameItemBook& book = board.logic->book;
    for (const GameItemData* cell : book.items) {
        const IntCoord a = cell->coord;
        // Right and below come first, so an index under 2 means that the second cell lies after
        // the first in board order.
        const IntCoord neighbours[] = {at(a.row, a.column + 1), at(a.row + 1, a.column),
                                       at(a.row, a.column - 1), at(a.row - 1, a.column)};
        for (size_t k = 0; k < 4; ++k) {
            const IntCoord& b = neighbours[k];
            // Skips places that have no cell in the book, such as those beyond the edge.
            if (book.get(b) == nullptr) continue;
            SwapItemResultType r = SwapItemLogic::trySwap(board.get(), Pair{a, b}, true);
            bool forward = k < 2;
            // Only 0 is left out, so blocked pairs (-1) and swaps without effect (1) are expected
            // from the search too. A backward pair counts only from FirstPair upwards: a bird
            // beside a wrap appears twice, a line of three once.
            if (r != 0 && (forward || r >= SwapResult::FirstPair)) found.emplace(a, b, r);
        }
    }
    return found;
}

// Small boards that each bring in one difficulty, such as walls, holes, locks and specials. The
// board with a single cell has no neighbours at all, so the search must come back empty.
const char* const FIXED_BOARDS[] = {
    "1 2 1\n3 1 4",
    "1 1 2 1 3\n2 2 1 2 3\n4 5 6 4 5",
    "1B 2 3\n3W 4 1C\n2L 0B 4",
    "1 W| 1 2\n1 3 1\n2 1 4",
    "1\n1-\n2\n1",
    "# 1 2\n1 . 1\n2 1 3[lock]",
    "bfly/2 3L 1\n1 2 1\n4 1W 5",
    "1 2\n3 4",
    "5",
};

// Four colours make lines frequent, and six of the ten suffixes are empty, so about four pieces in
// ten are special.
std::string randomBoard(std::mt19937& random) {
    static const char* const SUFFIXES[] = {"", "", "", "", "", "", "L", "C", "W", "B"};
    std::string text;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            text += std::to_string(1 + random() % 4);
            text += SUFFIXES[random() % 10];
            text += c < 5 ? " " : "\n";
        }
    }
    return text;
}

// Compares one full search with the oracle. The board text is taken before both, so a change left
// by either of them is noticed.
void expectOracle(const std::string& notation) {
    SwapBoard board(notation);
    ASSERT_TRUE(board.ok()) << board.error;
    const std::string before = board.print();
    SwapItemLogic::Grouper grouper;
    SwapItemLogic::groupTrySwap(board.get(), grouper, true, {});
    EXPECT_EQ(fromGrouper(grouper), oracle(board)) << notation;
    EXPECT_EQ(board.print(), before) << "the search left the board changed";
    // The search was given no cells and must have entered every cell of the board itself.
    EXPECT_EQ(grouper.cells.size(), board.logic->book.items.size());
}

TEST(SwapSearch, FixedBoardsMatchTheOracle) {
    for (const char* notation : FIXED_BOARDS) expectOracle(notation);
}

TEST(SwapSearch, RandomBoardsMatchTheOracle) {
    std::mt19937 random(20260);
    for (int n = 0; n < 40; ++n) expectOracle(randomBoard(random));
}

// Everything a rating leaves in its record.
std::string recordText(const SwapItemInfo& info) {
    // Puts a record into one line of text so that two can be compared whole. Brackets close off
    // each direction, empty ones included, so the same item in another direction gives a different
    // text.
    std::string text = std::string(info.cells[0]) + std::string(info.cells[1]) + " kinds " +
                       std::to_string(info.kinds[0]) + "," + std::to_string(info.kinds[1]) + " colours " +
                       std::to_string(info.colors[0]) + "," + std::to_string(info.colors[1]);
    for (const auto& side : info.matches) {
        text += " |";
        for (const auto& list : side) {
            text += " [";
            for (const GameItemData* item : list) text += std::string(item->coord);
            text += "]";
        }
    }
    return text;
}

// Boards whose layers and pieces decide who may swap and who stands in a line.
const char* const LAYERED_BOARDS[] = {
    "1 1[fur1] 2 1\n2 2 1 2\n1 2[fur2] 1 1",
    "1 1[lock] 2 1\n3 2 1 4\n2 1 2 2",
    "1 1[chestb] 2 1\n3 2[cbot] 1 4\n2 1 2[cbot] 1",
    "1 1[flip1] 2 1\n3 2[flip2] 1 4\n1 2 1 1",
    "1 1[chest] 2 1\n3 2 1[dand] 4\n1 2 1 1",
    "1B 1 2 1\n1 1W 1C 2\n3 1L 1 2\n1 2B 1 1",
    "1 1 1 2\n2 1 2 1\n1 2 1 1\n1 1 2 1",
    "0 1 1 0\n1 0 2 1\n0 2 2 0",
    "lamp/1 1 1 2\ncrys/1 2 1 1\nbfly/2 1 2 2\nstep/2 xpow/2 2 1",
    "# 1 2 1\n1 . 1 2\n2 1 _ 1\n1 1 2 #",
    "1 W| 1 2 1\n1 3 1 1\n2 1 |1 2 1\n1 1 2 1",
    "1 1 2 1\n1- - 2- -\n2 1 1 2\n1 2 1 1",
    "2 1 2[cbot] 3\n4 2 5 6\n2 1 2[chestb] 2",
    "1 2 1B 1\n3 1 4 5\n1 1W 2 1",
    "lamp/1[chest] 1 1 2\n2 1 2 1\n1 lamp/2 2 2",
    "1 2 1 1\n2 1 3 4\n1 3 1 1",
    "coin/1 1 1 2\n2 1 2 1\n1 coin/2 2 2",
};

// Runs a search, then rates each candidate again on its own with recording on. Code, kinds,
// colours and match lists must agree, so the search may take any shortcut as long as its records
// come out the same.
void expectFullRatings(const std::string& notation, const std::vector<IntCoord>& excluded,
                       const std::vector<IntCoord>& from, bool narrowView = false) {
    SwapBoard board(notation);
    ASSERT_TRUE(board.ok()) << board.error << "\n" << notation;
    GameItemBook& book = board.logic->book;
    if (narrowView) {
        // A view one column narrower than the board: its slots are not the board's places.
        book.view.size = IntSize{book.size.width - 1, book.size.height};
        // Places and view slots now count differently, so code that used one as an index for the
        // other would read the wrong cell. On a board of one column the view is left with no
        // width.
        book.make_view(IntCoord::ZERO);
    }
    SwapItemLogic::Grouper grouper;
    // Some boards are too small for the given coordinates, so places without a cell are left out.
    for (const IntCoord& c : from)
        if (GameItemData* cell = board.logic->book.get(c)) grouper.cells.insert(cell);
    SwapItemLogic::groupTrySwap(board.get(), grouper, true, excluded);
    // The oracle knows neither exclusions nor given cells, so it can only judge a plain search of
    // the whole board.
    if (from.empty() && excluded.empty() && !narrowView) {
        EXPECT_EQ(fromGrouper(grouper), oracle(board)) << notation;
    }
    for (const auto& group : grouper.groups) {
        for (const SwapItemInfo& found : group.second) {
            // Takes the two cells in the order the search found them, so that side 0 and side 1
            // mean the same in both records.
            SwapItemInfo full(found.cells, true);
            EXPECT_EQ(SwapItemLogic::trySwap(board.get(), full, excluded, true), group.first) << notation;
            EXPECT_EQ(recordText(found), recordText(full)) << notation;
        }
    }
}

// Gives each board four runs: plain, with two cells excluded, from three given cells, and with the
// narrow view.
TEST(SwapSearch, EveryRecordIsWhatTheTrialExchangeGives) {
    std::vector<std::string> boards(std::begin(LAYERED_BOARDS), std::end(LAYERED_BOARDS));
    boards.insert(boards.end(), std::begin(FIXED_BOARDS), std::end(FIXED_BOARDS));
    std::mt19937 random(77);
    for (int n = 0; n < 20; ++n) boards.push_back(randomBoard(random));
    for (const std::string& notation : boards) {
        expectFullRatings(notation, {}, {});
        expectFullRatings(notation, {at(0, 2), at(1, 1)}, {});
        expectFullRatings(notation, {}, {at(0, 0), at(1, 1), at(1, 2)});
        expectFullRatings(notation, {}, {}, true);
    }
}

// The order matters to a caller when two specials meet, so the search lists both. A match, by
// contrast, appears once in a search of the whole board.
TEST(SwapSearch, PairOfSpecialsIsFoundInBothOrders) {
    SwapBoard board("1B 2W\n3 4");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemLogic::Grouper grouper;
    ASSERT_TRUE(SwapItemLogic::groupTrySwap(board.get(), grouper, true, {}));
    Found found = fromGrouper(grouper);
    SwapItemResultType r = SwapItemLogic::trySwap(board.get(), Pair{at(0, 0), at(0, 1)}, true);
    ASSERT_GE(r, SwapResult::FirstPair);
    EXPECT_EQ(found.count({at(0, 0), at(0, 1), r}), 1u);
    EXPECT_EQ(found.count({at(0, 1), at(0, 0), r}), 1u);
}

TEST(SwapSearch, ExcludedCellNeverTakesPart) {
    // Swapping (0,1) down makes 1 1 1 in row 0 only with (0,2) counted.
    SwapBoard board("1 2 1\n3 1 4");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemLogic::Grouper grouper;
    // With (0,2) excluded, the 1 moving up to (0,1) has only (0,0) beside it, so no candidate
    // reaches a match.
    SwapItemLogic::groupTrySwap(board.get(), grouper, true, {at(0, 2)});
    for (const auto& group : grouper.groups) {
        EXPECT_LT(group.first, SwapResult::FirstMatch);
        for (const SwapItemInfo& info : group.second) {
            // An excluded cell may not be swapped either, not even in a swap without effect.
            EXPECT_NE(info.cells[0], at(0, 2));
            EXPECT_NE(info.cells[1], at(0, 2));
        }
    }
}

TEST(SwapSearch, GivenCellsAreRatedAllFourWays) {
    SwapBoard board("1 2 1\n3 1 4\n5 6 5");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemLogic::Grouper grouper;
    // Giving cells changes the rule for order: each one is rated towards all its neighbours, so a
    // match between two given cells is found from both ends.
    grouper.cells = {board.cell(0, 1), board.cell(1, 1)};
    SwapItemLogic::groupTrySwap(board.get(), grouper, true, {});
    Found found = fromGrouper(grouper);
    EXPECT_EQ(found.count({at(0, 1), at(1, 1), 2}), 1u);
    EXPECT_EQ(found.count({at(1, 1), at(0, 1), 2}), 1u);
    // (0,1) has no cell above; the pair between them is rated from both.
    EXPECT_EQ(found.size(), 7u);
}

// A null among the given cells (a hole the board does not hold) is passed over, not searched from.
TEST(SwapSearch, ANullGivenCellIsPassedOver) {
    SwapBoard board("1 2 1\n3 1 4\n5 6 5");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemLogic::Grouper withNull;
    // The same two cells as in the plain grouper below, with a null added, so any difference comes
    // from the null.
    withNull.cells = {nullptr, board.cell(0, 1), board.cell(1, 1)};
    SwapItemLogic::groupTrySwap(board.get(), withNull, true, {});
    SwapItemLogic::Grouper plain;
    plain.cells = {board.cell(0, 1), board.cell(1, 1)};
    SwapItemLogic::groupTrySwap(board.get(), plain, true, {});
    EXPECT_EQ(fromGrouper(withNull), fromGrouper(plain));
    EXPECT_FALSE(withNull.matchAbled(nullptr));
    EXPECT_FALSE(withNull.matcheEffected(nullptr));

    // A set holding only a null is not the same as an empty one: it must find nothing instead of
    // falling back to the whole board.
    SwapItemLogic::Grouper onlyNull;
    onlyNull.cells = {nullptr};
    EXPECT_FALSE(SwapItemLogic::groupTrySwap(board.get(), onlyNull, true, {}));
}

TEST(SwapSearch, MatchAbledOnlyForTheMovingPiece) {
    SwapBoard board("1 2 1\n3 1 4");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemLogic::Grouper grouper;
    SwapItemLogic::groupTrySwap(board.get(), grouper, true, {});
    // The 1 at (1,1) moves up to (0,1) and finishes the line. The 1 at (0,0) belongs to that line
    // without moving, so it counts as affected but not as able to match.
    EXPECT_TRUE(grouper.matchAbled(board.cell(1, 1)));
    EXPECT_FALSE(grouper.matchAbled(board.cell(0, 0)));
    EXPECT_TRUE(grouper.matcheEffected(board.cell(0, 0)));
    // The 3 can be swapped too, but without any effect, and that does not count.
    EXPECT_FALSE(grouper.matcheEffected(board.cell(1, 0)));
}

TEST(SwapSearch, EnumerationIsOrderedByResult) {
    SwapBoard board("1 1 2 1 3\n2 2 1 2 3\n4 5 6 4 5");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemLogic::Grouper grouper;
    SwapItemLogic::groupTrySwap(board.get(), grouper, false, {});
    SwapItemLogic::Grouper::Enumeration down;
    grouper.enumerate_descending(down);
    // With fewer than two groups the loop below would check nothing.
    ASSERT_GE(down.size(), 2u);
    // Strictly greater, so no code may appear twice.
    for (size_t i = 1; i < down.size(); ++i) EXPECT_GT(down[i - 1].first, down[i].first);
}

// Tests how one swap is picked. The draw between equal candidates depends on the clock, so the
// clock is frozen at known values and released after each test.
class MostSwap : public ::testing::Test {
protected:
    void TearDown() override { sys::Seam::reset(); }

    // Collects the different swaps picked over 64 clock values. One entry in the result means the
    // pick never changed; several mean there was a draw.
    std::set<Pair> chosenOver(SwapBoard& board, const SwapItemLogic::Scorer& scorer) {
        std::set<Pair> chosen;
        for (int64_t clock = 1; clock <= 64; ++clock) {
            sys::Seam::freezeClock(clock * 7919);
            SwapItemInfo info;
            info.recording = true;
            EXPECT_TRUE(SwapItemLogic::mostSwap(board.get(), info, scorer));
            chosen.insert(info.cells);
        }
        return chosen;
    }
};

// All swaps on this board are allowed but do nothing, so none is picked. The cells set beforehand
// show that a failed search does not write to the caller's record.
TEST_F(MostSwap, NoWorkingSwapLeavesTheRecordAlone) {
    SwapBoard board("1 2\n3 4");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemInfo info(Pair{at(1, 1), at(1, 0)});
    EXPECT_FALSE(SwapItemLogic::mostSwap(board.get(), info, nullptr));
    EXPECT_EQ(info.cells[0], at(1, 1));
    EXPECT_EQ(info.cells[1], at(1, 0));
}

// Two mirror-image lines of three: same result, same number of items.
const char* const TWIN_BOARD = "1 2 1 3 4 3\n5 1 6 7 3 8";

// The left swap lines up three 1s and the right one three 3s. With no scorer given they tie, and
// both have to turn up within the 64 clock values.
TEST_F(MostSwap, EqualTopScoresAreDrawnBetween) {
    SwapBoard board(TWIN_BOARD);
    ASSERT_TRUE(board.ok()) << board.error;
    std::set<Pair> chosen = chosenOver(board, nullptr);
    EXPECT_EQ(chosen, (std::set<Pair>{{at(0, 1), at(1, 1)}, {at(0, 4), at(1, 4)}}));
}

TEST_F(MostSwap, HigherScoreIsNeverDrawnAgainst) {
    SwapBoard board(TWIN_BOARD);
    ASSERT_TRUE(board.ok()) << board.error;
    // Gives 1 to the swap at column 4 and 0 to the one at column 1. With the tie gone, the clock
    // must no longer matter.
    auto favourRight = [](SwapItemInfo& info, std::set<GameItemData*>&) -> unsigned long {
        return info.cells[0].column > 2 ? 1 : 0;
    };
    std::set<Pair> chosen = chosenOver(board, favourRight);
    EXPECT_EQ(chosen, (std::set<Pair>{{at(0, 4), at(1, 4)}}));
}

TEST_F(MostSwap, HighestResultWinsOverScore) {
    // A four in a row on the left, a plain three on the right.
    SwapBoard board("1 1 2 1 5 3 4 3\n6 7 1 8 5 6 3 7");
    ASSERT_TRUE(board.ok()) << board.error;
    // The right swap scores 100 against 0 but is only a plain three, code 2. The four on the left
    // has code 5 and wins, because scores are compared only within the best result.
    auto favourRight = [](SwapItemInfo& info, std::set<GameItemData*>&) -> unsigned long {
        return info.cells[0].column > 4 ? 100 : 0;
    };
    std::set<Pair> chosen = chosenOver(board, favourRight);
    EXPECT_EQ(chosen, (std::set<Pair>{{at(0, 2), at(1, 2)}}));
}

// A lone best candidate needs no comparison, so the scorer must not be called. Scorers therefore
// cannot be relied on for side effects.
TEST_F(MostSwap, SingleBestCandidateIsTakenWithoutScoring) {
    SwapBoard board("1 2 1\n3 1 4");
    ASSERT_TRUE(board.ok()) << board.error;
    int calls = 0;
    auto counting = [&calls](SwapItemInfo&, std::set<GameItemData*>&) -> unsigned long { return ++calls; };
    SwapItemInfo info;
    // The caller's wish to record has to survive the search, so that the match lists are there at
    // the end.
    info.recording = true;
    ASSERT_TRUE(SwapItemLogic::mostSwap(board.get(), info, counting));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(info.cells, (Pair{at(0, 1), at(1, 1)}));
    EXPECT_TRUE(info.matched(0)) << "a recording caller gets the match lists";
}

TEST(SwapCovers, MatchCountsSwappedAndMatchedItems) {
    SwapBoard board("1 2 1\n3 1 4");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemInfo info(Pair{at(0, 1), at(1, 1)}, true);
    SwapItemResultType r = SwapItemLogic::trySwap(board.get(), info, true);
    std::set<GameItemData*> items;
    // The two swapped cells plus the 1s at (0,0) and (0,2).
    EXPECT_EQ(SwapItemLogic::covers(board.get(), r, info, items), 4u);
}

TEST(SwapCovers, MatchedLineSetsOffItsRow) {
    SwapBoard board("1 2 1L\n3 1 4\n5 6 5");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemInfo info(Pair{at(0, 1), at(1, 1)}, true);
    SwapItemResultType r = SwapItemLogic::trySwap(board.get(), info, true);
    std::set<GameItemData*> items;
    // Row 0 (three cells) and the swapped piece below.
    EXPECT_EQ(SwapItemLogic::covers(board.get(), r, info, items), 4u);
    // The set still holds the four cells from the call above. Code 1 adds none, and the count
    // returned is that of the whole set.
    EXPECT_EQ(SwapItemLogic::covers(board.get(), 1, info, items), 4u) << "no effect adds nothing";
}

TEST(SwapCovers, TwoLinesCoverRowAndColumn) {
    SwapBoard board("1L 2C 3\n4 5 6\n1 2 3");
    ASSERT_TRUE(board.ok()) << board.error;
    SwapItemInfo info(Pair{at(0, 0), at(0, 1)}, true);
    SwapItemResultType r = SwapItemLogic::trySwap(board.get(), info, true);
    ASSERT_GE(r, SwapResult::FirstPair);
    std::set<GameItemData*> items;
    // A row of three and a column of three share the cell where they cross: 3 + 3 - 1 = 5.
    EXPECT_EQ(SwapItemLogic::covers(board.get(), r, info, items), 5u);
}

TEST(TargetChain, SpecialsReachedInTurnAddTheirBlast) {
    SwapBoard board("1L 2 3C\n4 5 6\n1 2 #\n4 5 6");
    ASSERT_TRUE(board.ok()) << board.error;
    std::set<GameItemData*> items;
    // Without the chain only the row of the line piece is hit, and the column piece at its end
    // stays quiet.
    TargetLogic::manage(board.get(), at(0, 0), items, false);
    EXPECT_EQ(items.size(), 3u);
    // Cleared between calls because manage adds to the set it is given.
    items.clear();
    TargetLogic::manage(board.get(), at(0, 0), items, true);
    // The row reaches the column piece at (0,2), which adds (1,2) and (3,2). The hole at (2,2)
    // does not stop the blast but is not counted.
    EXPECT_EQ(items.size(), 5u) << "row 0 and column 2; the missing cell never counts";
    items.clear();
    TargetLogic::manage(board.get(), at(1, 1), items, true);
    EXPECT_TRUE(items.empty()) << "a plain animal sets nothing off";
}

// An origin is hit once for itself and once more for each blast that reaches it. The cell (0,1)
// gets 2, one as an origin and one from the row of the line piece, while (0,2) gets only the row's
// 1.
TEST(TargetCover, HitsCountOncePerOriginAndArea) {
    SwapBoard board("1L 2 3\n4 5 6");
    ASSERT_TRUE(board.ok()) << board.error;
    TargetLogic::Coverer coverer;
    coverer.addOrigins({board.cell(0, 0), board.cell(0, 1), board.cell(1, 1)});
    TargetLogic::cover(board.get(), coverer);
    EXPECT_EQ(coverer.hits[board.cell(0, 0)], 2u);
    EXPECT_EQ(coverer.hits[board.cell(0, 1)], 2u);
    EXPECT_EQ(coverer.hits[board.cell(0, 2)], 1u);
    EXPECT_EQ(coverer.hits[board.cell(1, 1)], 1u);
    // Uses count, as the index operator would add the missing cell to the map.
    EXPECT_EQ(coverer.hits.count(board.cell(1, 0)), 0u);
}

}  // namespace

namespace {

// A board with three iced cells, one of them with double ice, and a goal of three of which one is
// already done.
class IceGoal : public ::testing::Test {
protected:
    IceGoal() : board("1L[ice] 2[ice2] 3\n4 5 6[ice]") {
        GameTarget goal;
        goal.kind = 90;
        goal.total = 3;
        goal.count = 1;
        board.logic->targets.targets.push_back(goal);
    }
    SwapBoard board;
};

// Every iced cell becomes a group, although only two are still needed (3 - 1). Having more groups
// than required is what makes enough true.
TEST_F(IceGoal, GroupsHoldEveryIcedCellAndNeedTheRest) {
    ASSERT_TRUE(TargetLogic::has(board.get()));
    TargetLogic::Grouper grouper;
    EXPECT_EQ(TargetLogic::group(board.get(), grouper, TargetLogic::ItemFilter(), {}), 1u);
    const TargetLogic::Grouper::Entry& entry = grouper.entries.at({90, 0});
    EXPECT_EQ(entry.required, 2u);
    EXPECT_EQ(entry.groups.size(), 3u);
    EXPECT_TRUE(grouper.enough());
    std::set<GameItemData*> targets;
    EXPECT_EQ(grouper.targets(targets), 3u);
}

TEST_F(IceGoal, CoveredNeedsAHitPerLevelOfEveryGroup) {
    TargetLogic::Grouper grouper;
    TargetLogic::group(board.get(), grouper, TargetLogic::ItemFilter(), {});
    TargetLogic::Coverer coverer;
    // The line piece hits (0,0) and (0,1), and (1,2) is hit as an origin. Two groups are then
    // finished, as many as the goal still needs, yet covered stays false because it asks for all
    // three.
    coverer.addOrigins({board.cell(0, 0), board.cell(1, 2)});
    TargetLogic::cover(board.get(), coverer);
    EXPECT_TRUE(grouper.effected(coverer));
    EXPECT_FALSE(grouper.covered(coverer)) << "double ice hit once by the line";
    // Hits add up in the coverer, so without clearing the first round would count towards the
    // second.
    coverer.clear();
    // As an origin, (0,1) gets a hit of its own besides the one from the row, which makes the two
    // its ice needs.
    coverer.addOrigins({board.cell(0, 0), board.cell(0, 1), board.cell(1, 2)});
    TargetLogic::cover(board.get(), coverer);
    EXPECT_TRUE(grouper.covered(coverer));
}

// Two ways to have nothing to aim for: a filter that turns down every cell, and a goal whose count
// has reached its total.
TEST_F(IceGoal, FilterAndFinishedGoalLeaveNoEntry) {
    TargetLogic::Grouper grouper;
    TargetLogic::ItemFilter none = [](GameItemData*) { return false; };
    EXPECT_EQ(TargetLogic::group(board.get(), grouper, none, {}), 0u);
    board.logic->targets.targets.front().count = 3;
    EXPECT_FALSE(TargetLogic::has(board.get()));
}

}  // namespace
