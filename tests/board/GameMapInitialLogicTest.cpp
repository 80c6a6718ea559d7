/*
 * Builds whole levels from JSON text, or loads small boards from notation, and checks the cells,
 * colours, links and page size that board setup leaves behind. The helpers produce JSON fragments
 * that leveljson::level joins into a level, and each test reads the result through its own
 * LogicStage. Tests of the full setup call build and check its result before they touch
 * stage.logic. The two tests that call randomSetColor directly use load instead and set
 * levelColors by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/GameMapInitialLogic.h"
#include "engine/base/Log.h"
#include "engine/ui/MessageBox.h"
#include "tests/board/LevelJson.h"
#include "tests/board/LogicStage.h"
#include "tests/board/ReadyLines.h"

namespace {

// An animal definition of the level file: bit c is colour c.
int colorDef(int color) {
    // Colour 2 becomes 4 and colour 5 becomes 32. Bit 0 stays clear for the colours 1 to 6 used
    // here.
    return 1 << color;
}

// Starts from a 9 by 9 grid of zeros and writes each placed definition over it, so a later entry
// for the same cell wins. Only the first kind of an entry is used, so kinds must not be empty, and
// row and column must lie in 0..8 because the grid is indexed unchecked.
std::string animalMap(const std::vector<leveljson::Cell>& placed) {
    std::vector<std::vector<int>> grid(9, std::vector<int>(9, 0));
    for (const leveljson::Cell& c : placed) grid[c.row][c.column] = c.kinds.front();
    std::string text = "[";
    for (size_t r = 0; r < grid.size(); ++r) {
        text += r == 0 ? "[" : ",[";
        for (size_t c = 0; c < grid[r].size(); ++c) text += (c == 0 ? "" : ",") + std::to_string(grid[r][c]);
        text += "]";
    }
    return text + "]";
}

// Serves both for absolute origins and for offsets. Offsets add up from cell to cell: from (0,0),
// two offsets of (1,0) reach (1,0) and then (2,0).
std::string coord(int row, int column) {
    return "{\"row\":" + std::to_string(row) + ",\"col\":" + std::to_string(column) + "}";
}

}  // namespace

TEST(GameMapInitialLogic, ColourListStartsWithTheMapColoursCutToTheLevelCount) {
    struct Case {
        int colors;
        std::vector<int> mapColors;
        // Only the front of the list is compared. An empty vector therefore leaves the work to the
        // size, uniqueness and range checks.
        std::vector<int> expectedStart;
    };
    // The second case also fixes the order of the steps: 1, 3, 6, 2 sorts to 1, 2, 3, 6 and then
    // loses the 6. Cutting before sorting would give 1, 3, 6.
    const std::vector<Case> cases = {
        {4, {5, 2}, {2, 5}},     // filled up to four with two more drawn colours
        {3, {1, 3, 6, 2}, {1, 2, 3}},  // cut to the first three
        {3, {}, {}},             // every colour drawn
    };
    for (const Case& c : cases) {
        LogicStage stage;
        std::vector<leveljson::Cell> placed;
        // Spreads the given pieces so that none touch: indexes 0 to 2 go to row 0 at columns 0, 3
        // and 6, and index 3 goes to row 2, column 0.
        for (size_t i = 0; i < c.mapColors.size(); ++i)
            placed.push_back({static_cast<int>(i) / 3 * 2, static_cast<int>(i) % 3 * 3, {colorDef(c.mapColors[i])}});
        ASSERT_TRUE(stage.build(leveljson::level(3, "\"numberOfColours\":" + std::to_string(c.colors) +
                                                        ",\"specialAnimalMap\":" + animalMap(placed))));
        const std::vector<AnimalTypeConfig>& list = stage.logic->levelColors;
        // Must stop the test on a mismatch, because std::equal below reads as many list entries as
        // expectedStart has.
        ASSERT_EQ(list.size(), static_cast<size_t>(c.colors));
        EXPECT_TRUE(std::equal(c.expectedStart.begin(), c.expectedStart.end(), list.begin()));
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "colours repeat";
        for (int color : list) EXPECT_TRUE(color >= 1 && color <= 6);
    }
}

TEST(GameMapInitialLogic, ColouringLeavesNoReadyLineAndKeepsTheGivenColours) {
    for (int seed = 1; seed <= 6; ++seed) {
        LogicStage stage;
        // Three colours leave little choice per cell, and the fixed pair at (4,4) and (4,5) needs
        // only one more 2 beside it to form a line.
        std::string members = "\"randomSeed\":" + std::to_string(seed) +
                              ",\"numberOfColours\":3,\"specialAnimalMap\":" +
                              animalMap({{4, 4, {colorDef(2)}}, {4, 5, {colorDef(2)}}});
        ASSERT_TRUE(stage.build(leveljson::level(5, members)));
        EXPECT_EQ(readyLines(*stage.logic), 0) << "seed " << seed;
        for (GameItemData* cell : stage.logic->book.view.items) {
            ASSERT_NE(cell->property.color, 0) << std::string(cell->coord);
        }
        EXPECT_EQ(stage.cell(4, 4)->property.color, 2);
        EXPECT_EQ(stage.cell(4, 5)->property.color, 2);
        // The pair of 2s forbids 2 at both ends of it.
        EXPECT_NE(stage.cell(4, 3)->property.color, 2);
        EXPECT_NE(stage.cell(4, 6)->property.color, 2);
    }
}

TEST(GameMapInitialLogic, SameSeedDealsTheSameBoard) {
    // Each call builds a new stage, so equal results cover the whole setup. The check inside is
    // EXPECT_TRUE because a fatal ASSERT cannot be used in a function that returns a value.
    auto deal = [](int seed) {
        LogicStage stage;
        EXPECT_TRUE(stage.build(leveljson::level(5, "\"randomSeed\":" + std::to_string(seed))));
        std::vector<int> colors;
        for (GameItemData* cell : stage.logic->book.view.items) colors.push_back(cell->property.color);
        return colors;
    };
    EXPECT_EQ(deal(41), deal(41));
    // Rules out a deal that ignores the seed.
    EXPECT_NE(deal(41), deal(42));
}

TEST(GameMapInitialLogic, UncolourableBoardIsRefusedInBoundedTimeNamingTheLevel) {
    LogicStage stage;
    // Lowered before build, since the colouring attempts happen inside it.
    GameMapInitialLogic::colorAttemptLimit = 3;
    // Two cells side by side never give a move, whatever their colours.
    const std::vector<std::vector<std::vector<int>>> twoCells = {{{1}, {1}}};
    EXPECT_FALSE(stage.build(leveljson::level(12, "\"tileMap\":" + leveljson::tileMap(twoCells))));
    // A refused board must not stay behind as the current logic.
    EXPECT_EQ(GameBoardLogic::getCurrentLogic(), nullptr);
    bool named = false;
    for (const auto& line : eng::Log::lines()) {
        if (line.level == eng::LogLevel::Error && line.text.find("level 12: no colouring") != std::string::npos)
            named = true;
    }
    EXPECT_TRUE(named);
}

TEST(GameMapInitialLogic, ColouringWithAnEmptyColourListFailsAtOnce) {
    LogicStage stage;
    stage.load("0 0 0\n0 0 0\n");
    // With nothing to draw from, the call has to report failure and leave every cell at 0, not
    // half coloured.
    stage.logic->levelColors.clear();
    EXPECT_FALSE(GameMapInitialLogic::randomSetColor(stage.logic));
    for (GameItemData* cell : stage.logic->book.items) EXPECT_EQ(cell->property.color, 0);
}

TEST(GameMapInitialLogic, RandomSetColorLeavesBirdsSpecialsAndColouredCellsAlone) {
    LogicStage stage;
    stage.load("0 0B 0L 4\n0 0 0 0\n");
    // Colour 4 is left out on purpose: the 4 at (0,3) can only survive if the cell is skipped, as
    // it could not be drawn again.
    stage.logic->levelColors = {1, 2, 3};
    ASSERT_TRUE(GameMapInitialLogic::randomSetColor(stage.logic));
    EXPECT_EQ(stage.cell(0, 1)->property.color, 0);  // bird
    EXPECT_EQ(stage.cell(0, 2)->property.color, 0);  // line piece with its colour still to come
    EXPECT_EQ(stage.cell(0, 3)->property.color, 4);
    EXPECT_NE(stage.cell(0, 0)->property.color, 0);
    EXPECT_NE(stage.cell(1, 3)->property.color, 0);
}

TEST(GameMapInitialLogic, VisiblePageHeightFollowsTheBoard) {
    struct Case {
        size_t rows;
        int pageRows;
    };
    // Boards of 9 to 11 rows show completely, while the 12-row board keeps its full height but
    // shows a page of 9 rows, which is 81 visible cells.
    for (const Case& c : std::vector<Case>{{9, 9}, {10, 10}, {11, 11}, {12, 9}}) {
        LogicStage stage;
        ASSERT_TRUE(stage.build(leveljson::level(5, "\"tileMap\":" + leveljson::tileMap(c.rows, 9))));
        EXPECT_EQ(stage.logic->book.size.height, static_cast<int>(c.rows));
        EXPECT_EQ(stage.logic->book.view.size.height, c.pageRows) << c.rows << " rows";
        EXPECT_EQ(stage.logic->book.view.size.width, 9);
        EXPECT_EQ(stage.logic->book.view.items.size(), static_cast<size_t>(9 * c.pageRows));
    }
}

TEST(GameMapInitialLogic, RafflesiaCoversItsSquareFromTheAnchor) {
    LogicStage stage;
    // The level names 211 at (2,3) only; setup has to fill the other three cells.
    ASSERT_TRUE(stage.build(leveljson::level(5, "\"tileMap\":" + leveljson::tileMapWith({{2, 3, {211}}}))));
    for (const IntCoord& at : {IntCoord{2, 3, 0}, IntCoord{2, 4, 0}, IntCoord{3, 3, 0}, IntCoord{3, 4, 0}}) {
        GameItemData* cell = stage.logic->book.get(at);
        EXPECT_EQ(cell->kind, 211) << std::string(at);
        EXPECT_TRUE(cell->blocked) << std::string(at);
        if (at == IntCoord{2, 3, 0}) {
            EXPECT_TRUE(cell->property.coords.empty());
        } else {
            // The covered cells point back to the anchor, whose own list stays empty, so the two
            // can be told apart.
            EXPECT_EQ(cell->property.coords, std::vector<IntCoord>{IntCoord({2, 3, 0})});
        }
    }
    // Directly below the square, so it must keep its ordinary kind.
    EXPECT_EQ(stage.cell(4, 4)->kind, 1);
}

TEST(GameMapInitialLogic, RoutesLinkTheirCells) {
    LogicStage stage;
    std::string routes = "\"routes\":{\"1\":{\"type\":3,\"originList\":[" + coord(0, 0) +
                         "],\"offsetList\":[" + coord(1, 0) + "," + coord(1, 0) +
                         "]},\"2\":{\"type\":4,\"reverse\":true,\"originList\":[" + coord(0, 5) +
                         "],\"offsetList\":[" + coord(0, 1) + "," + coord(0, 1) + "]}}";
    ASSERT_TRUE(stage.build(leveljson::level(5, routes)));
    // Route 1: forward links only.
    EXPECT_EQ(stage.cell(0, 0)->routes.at(1).next, IntCoord({1, 0, 0}));
    EXPECT_EQ(stage.cell(1, 0)->routes.at(1).next, IntCoord({2, 0, 0}));
    EXPECT_EQ(stage.cell(0, 0)->routes.at(1).type, 3);
    // The last cell of a one-way route has no entry at all, so callers cannot use at() on it. The
    // last cell of route 2 does have one, because it must hold its previous cell.
    EXPECT_EQ(stage.cell(2, 0)->routes.count(1), 0u);
    EXPECT_EQ(stage.cell(1, 0)->routes.at(1).previous, IntCoord::NPOS);
    // Route 2 runs both ways: every cell but the first knows the one before it.
    EXPECT_EQ(stage.cell(0, 6)->routes.at(2).previous, IntCoord({0, 5, 0}));
    EXPECT_EQ(stage.cell(0, 7)->routes.at(2).previous, IntCoord({0, 6, 0}));
    EXPECT_EQ(stage.cell(0, 5)->routes.at(2).previous, IntCoord::NPOS);
    EXPECT_EQ(stage.cell(0, 7)->routes.at(2).next, IntCoord::NPOS);
    EXPECT_EQ(stage.cell(0, 7)->routes.at(2).type, 4);
}

TEST(GameMapInitialLogic, ExploreRoadGetsPiecesByDirection) {
    LogicStage stage;
    // Right, right, then up: start, straight, turn, end.
    std::string routes = "\"routes\":{\"1\":{\"type\":2,\"originList\":[" + coord(4, 3) +
                         "],\"offsetList\":[" + coord(0, 1) + "," + coord(0, 1) + "," + coord(-1, 0) + "]}}";
    ASSERT_TRUE(stage.build(leveljson::level(5, routes)));
    struct Expect {
        int row, column;
        TileConst piece;
    };
    for (const Expect& e : std::vector<Expect>{{4, 3, 233}, {4, 4, 233}, {4, 5, 237}, {3, 5, 230}}) {
        // The layer is asked for as 230 on every cell, though the tile found there may be 233 or
        // 237.
        const GameItemProperty* road = stage.cell(e.row, e.column)->layer(230);
        ASSERT_NE(road, nullptr) << e.row << "," << e.column;
        EXPECT_EQ(road->tile, e.piece) << e.row << "," << e.column;
    }
}

TEST(GameMapInitialLogic, RouteWithoutTypeShowsItsBoxOncePerOriginAndPlayGoesOn) {
    LogicStage stage;
    std::string routes =
        "\"routes\":{\"1\":{\"type\":0,\"originList\":[" + coord(0, 0) + "," + coord(1, 1) + "]}}";
    // An unknown type is reported but does not make the build fail.
    ASSERT_TRUE(stage.build(leveljson::level(5, routes)));
    auto shown = eng::MessageBox::shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "not find");
    EXPECT_EQ(shown[0].title, "route type");
}

TEST(GameMapInitialLogic, PortalPairsKnowEachOther) {
    LogicStage stage;
    // Portal ends are written column first and count from zero: [2,1] is row 1, column 2, and
    // [6,5] is row 5, column 6.
    std::string members = "\"tileMap\":" + leveljson::tileMapWith({{1, 2, {1, 11}}, {5, 6, {1, 12}}}) +
                          ",\"portals\":[[[2,1],[6,5]]]";
    ASSERT_TRUE(stage.build(leveljson::level(5, members)));
    EXPECT_EQ(stage.cell(1, 2)->layer(11)->coords, std::vector<IntCoord>{IntCoord({5, 6, 0})});
    EXPECT_EQ(stage.cell(5, 6)->layer(12)->coords, std::vector<IntCoord>{IntCoord({1, 2, 0})});
}
