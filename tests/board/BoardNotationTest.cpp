/*
 * Checks the text form of a board in both directions: text is parsed into a GameItemBook, its
 * fields are compared, and the book is printed and parsed again. The tests rest on two properties:
 * reading back gives equal cells, and printed text is a fixed point that normalize leaves as it
 * is. Hand-written texts pin down single features and the error messages with their line numbers.
 * Seeded random boards and randomly damaged texts then put the round trip through many more
 * states.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameItemBook.h"
#include "board/GameTileBook.h"

namespace {

std::unique_ptr<GameItemBook> board(const std::string& text) {
    BoardNotation::ParseResult result = BoardNotation::parse(text);
    // ASSERT_TRUE can't be used in a function that returns a value, so a failed parse is recorded
    // here and execution goes on; callers assert on the pointer before using it.
    EXPECT_TRUE(result.ok()) << result.error;
    return std::move(result.book);
}

// The first field, of those the notation covers, in which two cells differ; empty when none.
std::string difference(const GameItemData& a, const GameItemData& b) {
    std::ostringstream out;
    auto check = [&out](bool same, const char* field) {
        // A stream position of 0 means nothing has been written yet, so later differences are
        // ignored and the first field name stands alone.
        if (!same && out.tellp() == 0) out << field;
    };
    check(a.coord == b.coord, "coord");
    check(a.exists == b.exists, "exists");
    check(a.kind == b.kind, "kind");
    check(a.property == b.property, "property");
    check(a.layers == b.layers, "layers");
    check(a.specialType == b.specialType, "specialType");
    check(a.vacant == b.vacant, "vacant");
    check(a.blocked == b.blocked, "blocked");
    check(a.producer == b.producer, "producer");
    check(a.incoming == b.incoming, "incoming");
    check(a.suggestable == b.suggestable, "suggestable");
    check(a.settled == b.settled, "settled");
    check(a.bombed == b.bombed, "bombed");
    check(a.effected == b.effected, "effected");
    check(a.furballHit == b.furballHit, "furballHit");
    check(a.newlyMixed == b.newlyMixed, "newlyMixed");
    check(a.landed == b.landed, "landed");
    check(a.status == b.status, "status");
    check(a.spreadCount == b.spreadCount, "spreadCount");
    check(a.aimed == b.aimed, "aimed");
    check(a.matchSign == b.matchSign, "matchSign");
    check(a.fence == b.fence, "fence");
    check(a.routes == b.routes, "routes");
    return out.str();
}

// Size and origin are asserted first because the cells are then paired by index. A failed ASSERT
// leaves only this helper, not the test that called it.
void expectSameBoard(const GameItemBook& expected, const GameItemBook& actual, const std::string& text) {
    ASSERT_EQ(expected.size, actual.size) << text;
    ASSERT_EQ(expected.origin, actual.origin) << text;
    for (size_t i = 0; i < expected.items.size(); ++i) {
        std::string field = difference(*expected.items[i], *actual.items[i]);
        EXPECT_EQ(field, "") << "cell " << i << " token " << BoardNotation::cellToken(*expected.items[i])
                             << "\n"
                             << text;
    }
}

// Four columns by three rows, with mark lines between the rows. A mark belongs to the cell on its
// own side of the bar: "W|" is the right side of r0c1, while "|1" is the left side of r0c3. In the
// mark lines "W-" and "2-" belong to the cell above.
const char* const RICH_BOARD = R"(
; every feature of the notation once
   2   3L      W| 0B          |1 crys/5[lock,ice2]
   -   W-         -              -
   .   _[gold]    #              1[pin]
   -   -          -              2-
   4C  .[pout]    snow3[flip2]   bat(6)
portal r1c3 -> r2c1
link r0c3 ice: r4c4
route r1c0 2 type=3 next=r2c0 prev=npos
cell r0c0 status=4 settled=0
cell r2c3 top=25*
)";

TEST(BoardNotationTest, ReadsEveryFeature) {
    auto book = board(RICH_BOARD);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->size, (IntSize{4, 3}));
    const GameItemData& line = *book->get(IntCoord{0, 1});
    EXPECT_EQ(line.kind, 1);
    EXPECT_EQ(line.property.color, 3);
    EXPECT_EQ(line.specialType, 7);
    EXPECT_EQ(line.fence.getSide(TileSideRight), 28);
    EXPECT_EQ(line.fence.getSide(TileSideBottom), 26);
    EXPECT_EQ(book->get(IntCoord{0, 3})->fence.getSide(TileSideLeft), 190);
    EXPECT_TRUE(book->get(IntCoord{0, 3})->fence.isBreakable(TileSideLeft));

    const GameItemData& crystal = *book->get(IntCoord{0, 3});
    EXPECT_EQ(crystal.kind, 34);
    EXPECT_EQ(crystal.property.color, 5);
    // A grade is stored as an offset from the layer's kind: ice2 gives 90 + 2 - 1 = 91. The same
    // sum gives 151 for flip2 below.
    EXPECT_EQ(crystal.layers.at(90).tile, 91);
    // The link target r4c4 lies outside this board of three rows, so a link may name a coordinate
    // that has no cell, unlike the cell a list line starts with.
    EXPECT_EQ(crystal.layers.at(90).coords, std::vector<IntCoord>{(IntCoord{4, 4})});
    EXPECT_TRUE(crystal.blocked);  // the locker blocks it

    // The three cell signs differ here: "." is a vacant cell, "_" a cell that is not vacant, and
    // "#" no cell at all.
    EXPECT_TRUE(book->get(IntCoord{1, 0})->vacant);
    EXPECT_FALSE(book->get(IntCoord{1, 1})->vacant);
    EXPECT_FALSE(book->get(IntCoord{1, 2})->exists);
    // One portal line fills both ends, the exit on the entrance cell and the entrance on the exit
    // cell.
    EXPECT_EQ(book->get(IntCoord{1, 3})->getPortalExit(), (IntCoord{2, 1}));
    EXPECT_EQ(book->get(IntCoord{2, 1})->getPortalEnter(), (IntCoord{1, 3}));
    EXPECT_EQ(book->get(IntCoord{1, 3})->fence.getSide(TileSideBottom), 181);
    // The gap between r1c3 and r2c3 already shows "2-" for the upper cell, so the top side of the
    // lower cell is given by a cell line, where "*" means breakable.
    EXPECT_EQ(book->get(IntCoord{2, 3})->fence.getSide(TileSideTop), 25);
    EXPECT_TRUE(book->get(IntCoord{2, 3})->fence.isBreakable(TileSideTop));
    EXPECT_EQ(book->get(IntCoord{2, 2})->layers.at(150).tile, 151);
    EXPECT_EQ(book->get(IntCoord{2, 2})->property.tile, 20);
    EXPECT_EQ(book->get(IntCoord{2, 3})->property.values, std::vector<int>{6});
    EXPECT_EQ(book->get(IntCoord{1, 0})->routes.at(2).next, (IntCoord{2, 0}));
    EXPECT_EQ(book->get(IntCoord{0, 0})->status, 4);
    EXPECT_FALSE(book->get(IntCoord{0, 0})->settled);
    // The view and the book must hand out the same cell object, not equal copies.
    EXPECT_EQ(book->view.get(IntCoord{2, 3}), book->get(IntCoord{2, 3}));
    EXPECT_EQ(book->pages.size(), 1u);
}

// Printing lines up the columns, drops the comment, puts settled before status and leaves out
// prev=npos, which is the same as giving no prev.
TEST(BoardNotationTest, PrintsTheCanonicalForm) {
    const char* expected =
        "   2     3L      W| 0B           |1 crys/5[lock,ice2]\n"
        "   -     W-         -               -\n"
        "   .     _[gold]    #               1[pin]\n"
        "   -     -          -               2-\n"
        "   4C    .[pout]    snow3[flip2]    bat(6)\n"
        "portal r1c3 -> r2c1\n"
        "link r0c3 ice: r4c4\n"
        "route r1c0 2 type=3 next=r2c0\n"
        "cell r0c0 settled=0 status=4\n"
        "cell r2c3 top=25*\n";
    EXPECT_EQ(BoardNotation::normalize(RICH_BOARD), expected);
}

TEST(BoardNotationTest, PrintThenReadGivesTheSameBoard) {
    auto first = board(RICH_BOARD);
    std::string text = BoardNotation::print(*first);
    auto second = board(text);
    ASSERT_TRUE(second);
    expectSameBoard(*first, *second, text);
    // Comparing the texts as well catches output that depends on something other than the fields
    // compared above.
    EXPECT_EQ(BoardNotation::print(*second), text);
}

TEST(BoardNotationTest, PlainBoardsHaveNoMarksOrLists) {
    EXPECT_EQ(BoardNotation::normalize("  1 2   3\n 4   5 6  "), "1 2 3\n4 5 6\n");
    // Tabs and a carriage return count as blank space, and the output has single spaces and plain
    // line feeds.
    EXPECT_EQ(BoardNotation::normalize("#\t.\r\n_ 0"), "# .\n_ 0\n");
    BoardNotation::PrintOptions gridOnly;
    // Without details the lists after the grid are left out, so this text no longer holds the
    // status of r0c0.
    gridOnly.details = false;
    EXPECT_EQ(BoardNotation::normalize("1 2\ncell r0c0 status=2", gridOnly), "1 2\n");
}

TEST(BoardNotationTest, OriginAndPagesOfCoordinates) {
    auto book = board("origin r3c0\n1 2\n3 4\nroute r4c1 1 type=4 next=r3c1p2");
    ASSERT_TRUE(book);
    EXPECT_EQ(book->origin, (IntCoord{3, 0}));
    // Coordinates in the text are absolute. With the origin at r3c0, r4c1 is the second cell of
    // the second row, which holds 4.
    EXPECT_EQ(book->get(IntCoord{4, 1})->property.color, 4);
    EXPECT_EQ(book->get(IntCoord{4, 1})->coord, (IntCoord{4, 1}));
    EXPECT_EQ(book->get(IntCoord{4, 1})->routes.at(1).next, (IntCoord{3, 1, 2}));
    EXPECT_EQ(book->view.get(IntCoord{3, 0})->property.color, 1);
    // The origin is printed with its page even when that is 0, whereas r4c1 and r3c1p2 show a page
    // only when it isn't 0.
    EXPECT_EQ(BoardNotation::print(*book), "origin r3c0p0\n1 2\n3 4\nroute r4c1 1 type=4 next=r3c1p2\n");
}

TEST(BoardNotationTest, PortalFamilyIsNamedWhenTheFirstWouldBeWrong) {
    auto book = board("1[pin,hin] 2[pout,hout]\nportal r0c0 -> r0c1 hin");
    ASSERT_TRUE(book);
    // The cells carry two portal families, pin with kind 11 and hin with kind 58. The line names
    // hin, so the pin layer must stay without a target, and the printed line must name hin again
    // to keep the two apart.
    EXPECT_TRUE(book->get(IntCoord{0, 0})->layers.at(11).coords.empty());
    EXPECT_EQ(book->get(IntCoord{0, 0})->layers.at(58).coords.size(), 1u);
    std::string text = BoardNotation::print(*book);
    EXPECT_NE(text.find("portal r0c0 -> r0c1 hin"), std::string::npos) << text;
}

TEST(BoardNotationTest, LegendLinesAreComments) {
    auto book = board("1 2");
    BoardNotation::PrintOptions withLegend;
    withLegend.legend = true;
    std::string text = BoardNotation::print(*book, withLegend);
    EXPECT_NE(text.find("; names:"), std::string::npos);
    EXPECT_NE(text.find("ice     90-94"), std::string::npos);
    // The legend goes through the parser as comments, and normalize prints with the default
    // options, so only the grid remains.
    EXPECT_EQ(BoardNotation::normalize(text), "1 2\n");
}

// The line counts from 1, and 0 stands for an error of the text as a whole, such as having no
// rows. The message is only a part of the expected error.
struct ErrorCase {
    const char* text;
    int line;
    const char* message;
};

class BoardNotationErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(BoardNotationErrorTest, AnswersAClearError) {
    BoardNotation::ParseResult result = BoardNotation::parse(GetParam().text);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.line, GetParam().line) << result.error;
    EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardNotationErrorTest,
    ::testing::Values(
        ErrorCase{"", 0, "no board rows"}, ErrorCase{"; only a comment\n", 0, "no board rows"},
        ErrorCase{"1 2\n3", 2, "row has 1 cells, expected 2"},
        ErrorCase{"1 icee", 1, "unknown kind name 'icee'"}, ErrorCase{"1 3[ice2", 1, "expected ',' or ']'"},
        ErrorCase{"1 3[ice2,ice1]", 1, "layer ice given twice"}, ErrorCase{"1 3X", 1, "unexpected 'X'"},
        ErrorCase{"1 k", 1, "kind number after 'k'"}, ErrorCase{"1 bat(1,", 1, "number in '(...)'"},
        ErrorCase{"1 coin99999999999", 1, "grade"}, ErrorCase{"1 coin2147483647", 1, "grade out of range"},
        ErrorCase{"1 W| W| 2", 1, "two marks"}, ErrorCase{"W| 1 2", 1, "past the edge"},
        ErrorCase{"1 2\n-W -", 2, "past the edge"}, ErrorCase{"1 2\n- -\n- -\n3 4", 3, "two mark lines"},
        ErrorCase{"1 2\n- - -\n3 4", 2, "mark line has 3 marks"},
        ErrorCase{"1 2\ncell r0c0 status=2\n3 4", 3, "board row after the lists"},
        ErrorCase{"1 2\norigin r1c1", 2, "origin must come before"},
        ErrorCase{"1 2\ncell r5c0 status=1", 2, "not on the board"},
        ErrorCase{"1 2\ncell r0c0 colour=1", 2, "unknown cell field 'colour'"},
        ErrorCase{"1 2\ncell r0c0 vacant=yes", 2, "takes 0 or 1"}, ErrorCase{"1 2\ncell x", 2, "coordinate"},
        ErrorCase{"1 2\nportal r0c0 -> r0c1", 2, "no portal entrance"},
        ErrorCase{"1 2\nlink r0c0 ice: r1c1", 2, "has no layer ice"},
        ErrorCase{"1 2\nlink r0c0 ice r1c1", 2, "expected 'link"},
        ErrorCase{"1 2\nroute r0c0 x type=1", 2, "expected 'route"},
        ErrorCase{"1 2\nroute r0c0 1 kind=1", 2, "bad route field"},
        ErrorCase{"1 2\ncell r0c0 top=abc", 2, "takes a kind number"}));

TEST(BoardNotationTest, FromTilesBuildsAndLinksPortals) {
    GameTileBook tiles;
    tiles.width = 2;
    // Each text is a decimal bit set, read row by row at width 2. Bits 11 and 12 become the layers
    // pin and pout, while bit 3 alone becomes a cell printed as _[ice2], so a bit number need not
    // be a kind number.
    const char* texts[] = {"2050", "0", "4098", "8"};  // 2^1+2^11, no cell, 2^1+2^12, 2^3
    for (const char* text : texts) tiles.tiles.push_back(GameTile(text));
    tiles.height = 2;
    GamePortal portal;
    portal.enterKind = 11;
    portal.enter = IntCoord{0, 0};
    portal.exitKind = 12;
    portal.exit = IntCoord{1, 0};
    auto book = BoardNotation::fromTiles(tiles, {portal});
    EXPECT_EQ(BoardNotation::print(*book), "0[pin]  #\n0[pout] _[ice2]\nportal r0c0 -> r1c0\n");
}

// ---- print then read, for boards no hand would write ----

class RandomBoard {
public:
    // One seed fixes the engine's output, but the standard leaves the distribution's algorithm
    // open, so another standard library may build other boards from it.
    explicit RandomBoard(unsigned seed) : rng_(seed) {}

    std::unique_ptr<GameItemBook> make(int width, int height) {
        auto book = std::make_unique<GameItemBook>();
        book->build(IntSize{width, height});
        for (GameItemData* cell : book->items) fill(*cell);
        return book;
    }

private:
    // Both ends are included, so an index into an array needs its length minus 1 as the upper
    // bound.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // The draw is from 1 to 100, so chance(30) holds for 1 to 30, and chance(0) would never hold.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    int someKind() {
        // The same list serves for cell kinds and layer keys. It includes 0, a negative number and
        // 999, so printing can't rely on small positive kinds.
        static const int KINDS[] = {1,  7,  8,  11, 12,  13,  18,  23,  25,  31,  33, 34, 58,  59,
                                    60, 81, 85, 90, 103, 150, 170, 311, 320, 331, 0,  5,  999, -4};
        return KINDS[pick(0, static_cast<int>(sizeof(KINDS) / sizeof(KINDS[0])) - 1)];
    }

    IntCoord someCoord() {
        if (chance(10)) return IntCoord::NPOS;
        // The range runs from -2 to 12 while the boards have at most 9 columns and 11 rows, so
        // some targets lie off the board, and some on another page.
        return IntCoord{pick(-2, 12), pick(-2, 12), chance(10) ? pick(-1, 2) : 0};
    }

    GameItemProperty someProperty(int kind) {
        // Most tiles lie 0 to 3 above the kind, where a grade can express them. The rest are
        // arbitrary and may lie below the kind, where no grade fits.
        GameItemProperty p(chance(70) ? kind + pick(0, 3) : pick(-200, 400));
        // The ends of the int range would overflow a plain tile minus kind, for example INT_MIN -
        // 1.
        if (chance(3)) p.tile = chance(50) ? INT_MIN : INT_MAX;
        if (chance(30)) p.color = pick(-1, 12);
        if (chance(30)) p.counter = chance(10) ? INT_MIN : pick(-3, 5);
        // The loop ends at the first failed draw, so it adds two values at most and often none.
        for (int i = pick(0, 2); i > 0 && chance(40); --i)
            p.values.push_back(chance(10) ? INT_MAX : pick(-5, 9));
        for (int i = pick(0, 2); i > 0 && chance(30); --i) p.coords.push_back(someCoord());
        return p;
    }

    void fill(GameItemData& cell) {
        // A cell that doesn't exist is still filled below, since the round trip must keep its
        // fields too.
        cell.exists = chance(90);
        if (chance(70)) {
            cell.kind = someKind();
            cell.property = someProperty(cell.kind);
        }
        for (int i = pick(0, 4); i > 0; --i) {
            int key = someKind();
            // A key drawn twice overwrites its first property, so four draws may leave fewer than
            // four layers.
            cell.layers[key] = someProperty(key);
        }
        cell.specialType = chance(20) ? pick(0, 12) : 0;
        cell.vacant = chance(30);
        cell.status = chance(20) ? pick(0, 9) : 0;
        for (bool* flag : {&cell.blocked, &cell.producer, &cell.incoming, &cell.suggestable, &cell.settled,
                           &cell.bombed, &cell.effected, &cell.furballHit, &cell.newlyMixed, &cell.landed}) {
            // Flipping gives the value that differs from the default whichever default the flag
            // has, and that is what the text must record.
            if (chance(15)) *flag = !*flag;
        }
        cell.spreadCount = chance(10) ? pick(1, 3) : 0;
        cell.matchSign = chance(10) ? pick(1, 30) : 0;
        cell.aimed = chance(5) ? 1 : 0;
        for (TileSide s = 0; s < TileSideCount; ++s) {
            if (chance(70)) continue;
            static const int SIDES[] = {25, 26, 27, 28, 170, 172, 181, 190, 201, 202, 7};
            // The upper bound 10 matches the 11 entries of SIDES and must change with them.
            cell.fence.setSide(s, SIDES[pick(0, 10)]);
            // Breakable is drawn apart from the side's number, so both values turn up with the
            // same number and the text has to keep them separately.
            cell.fence.setBreakable(s, chance(60));
        }
        if (chance(15)) {
            GameItemData::ItemRoute route;
            route.type = pick(0, 5);
            // A route end that isn't drawn keeps its default, so routes with both ends, one end or
            // neither are printed.
            if (chance(60)) route.next = someCoord();
            if (chance(40)) route.previous = someCoord();
            cell.routes[pick(0, 9)] = route;
        }
    }

    // All boards of one maker share this engine. Adding or removing a draw in fill therefore
    // changes the rest of that board and the ones after it.
    std::mt19937 rng_;
};

TEST(BoardNotationTest, RandomBoardsSurvivePrintAndRead) {
    RandomBoard maker(20240611);
    for (int round = 0; round < 200; ++round) {
        // Rounds 0 to 98 go through each size from 1 by 1 to 9 by 11 once: round 10 gives 2 by 2,
        // and round 98 gives 9 by 11. Then the sizes repeat with new contents.
        auto original = maker.make(1 + round % 9, 1 + (round / 9) % 11);
        std::string text = BoardNotation::print(*original);
        BoardNotation::ParseResult again = BoardNotation::parse(text);
        ASSERT_TRUE(again.ok()) << again.error << "\n" << text;
        expectSameBoard(*original, *again.book, text);
        // The cell comparison records failures without ending the test, so this stops at the first
        // bad board instead of printing up to 200 of them.
        if (HasFailure()) return;
    }
}

TEST(BoardNotationTest, PortalPairsOfRandomBoardsSurvive) {
    auto book = board("1[pin,whin] 2[pout] 3[whout]\n4[hin] 5[hout,pout] 6[cin,cout]");
    GameItemData* a = book->get(IntCoord{0, 0});
    GameItemData* b = book->get(IntCoord{0, 1});
    GameItemData* c = book->get(IntCoord{0, 2});
    GameItemData* e = book->get(IntCoord{1, 1});
    // The layers are linked by hand to build a state that simple pairs don't cover: a leads to b
    // through pin and to c through whin, so two families start in one cell.
    a->layers[11].coords = {b->coord};
    b->layers[12].coords = {a->coord};
    // Only e names a here, as the entrance in a still leads to b. Reading back must keep this
    // one-sided link and must not turn a towards e.
    e->layers[12].coords = {a->coord};  // a second exit naming the same entrance
    a->layers[86].coords = {c->coord};
    c->layers[87].coords = {a->coord};
    GameItemData* f = book->get(IntCoord{1, 2});
    // This cell is its own entrance and exit, so both ends of the pair are the same coordinate.
    f->layers[52].coords = {f->coord};
    f->layers[53].coords = {f->coord};
    std::string text = BoardNotation::print(*book);
    auto again = board(text);
    expectSameBoard(*book, *again, text);
}

}  // namespace

namespace {

// Damaged texts must give a board or an error, never a crash; a board read
// from damaged text still prints and reads back.
TEST(BoardNotationTest, DamagedTextsNeverCrash) {
    const std::string original = RICH_BOARD;
    // The characters come mostly from the notation itself, so many edits give text that is nearly
    // valid and gets deep into the parser.
    const std::string alphabet = "0123456789#._[](),/=@-|:;WLCBkrcp \n->*abcdefghilnoprstuwxyz";
    std::mt19937 rng(77);
    // The size must be at least 1: for 0 the unsigned n - 1 would wrap round to the largest value.
    auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    int boards = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = original;
        for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits) {
            size_t at = pick(text.size());
            switch (pick(3)) {
                case 0:
                    text[at] = alphabet[pick(alphabet.size())];
                    break;
                case 1:
                    // The position lies inside the text, and erase cuts a count that runs past the
                    // end, so damage near the end is fine.
                    text.erase(at, 1 + pick(3));
                    break;
                default:
                    text.insert(at, 1, alphabet[pick(alphabet.size())]);
                    break;
            }
            // Erasing may use up the text, and the next edit needs at least one character to pick
            // from.
            if (text.empty()) text = "1";
        }
        BoardNotation::ParseResult result = BoardNotation::parse(text);
        if (!result.ok()) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        ++boards;
        std::string printed = BoardNotation::print(*result.book);
        // The damaged text can't be compared with its board directly, so the check is that the
        // printed form reads back and prints the same again.
        EXPECT_EQ(BoardNotation::normalize(printed), printed) << text;
    }
    // If no damaged text could be read, the print check above would never have run and the test
    // would prove little.
    EXPECT_GT(boards, 0);
}

}  // namespace
