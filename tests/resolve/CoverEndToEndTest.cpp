/*
 * Plays one prepared match for each kind of blocker on a full level and waits until the board
 * rests again. The blocker lies either next to the match or in the path of a line piece that the
 * match sets off. Once the opening falls are over, the test writes the pieces straight into the
 * board, makes the swap and lets the frame driver run. The score must have risen and no existing
 * cell may be left vacant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Random.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"

namespace {

// Frame limit for settling, used both for the opening and after the match.
constexpr int OPENING = 600;
constexpr int FRAME_BUDGET = 3000;

struct FamilyCase {
    const char* name;
    const char* blocker;  // token of the cell the match or the line reaches
    bool byLine;          // reached by a line piece in the match instead of beside it
};

// The last field picks the layout: false puts the blocker above the middle of the match, true puts
// it in the row swept by the line piece.
const FamilyCase FAMILIES[] = {
    {"ice", "2[ice2]", false},
    {"chest", "2[chest2]", false},
    {"dandelion", "2[dand@4]", false},
    {"crystal_bottle", "2[cbot]", false},
    {"snow", "snow2", false},
    {"coin", "coin1", false},
    {"spider", "spid@1", false},
    {"grey_furball", "2[fur1]", false},
    {"black_furball", "2[fur2]", false},
    {"poison", "pois", false},
    {"banger", "bang1", false},
    {"honey_jar", "jar", false},
    {"chameleon", "cham", false},
    {"locker_by_line", "2[lock]", true},
    {"chest_by_line", "2[chest1]", true},
    {"snow_by_line", "snow1", true},
    {"ice_by_line", "2[ice1]", true},
    {"coin_by_line", "coin1", true},
    {"battery_by_line", "bat(2)", true},
    {"butterfly_by_line", "bfly/2", true},
};

// Parses the token into a detached item and copies its parts over. Layers the cell already has
// stay unless the token brings the same one. A failed assertion returns from this helper only, so
// the test itself runs on with the failure recorded.
void put(GameBoardLogic* logic, const IntCoord& at, const std::string& token) {
    GameItemData* cell = logic->book.get(at);
    ASSERT_NE(cell, nullptr);
    GameItemData fresh;
    std::string error;
    ASSERT_TRUE(BoardNotation::parseCellToken(token, at, fresh, error)) << error;
    // Only the items change: the cell keeps its place in the falling routes.
    cell->kind = fresh.kind;
    cell->property = fresh.property;
    cell->specialType = fresh.specialType;
    for (const auto& layer : fresh.layers) cell->layers[layer.first] = layer.second;
}

class CoverEndToEnd : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(CoverEndToEnd, TheMatchResolvesToAStableBoard) {
    const FamilyCase& c = GetParam();
    sys::Seam::seedAll(7);
    m3test::FrameDriver driver;
    ASSERT_TRUE(driver.load(leveljson::level(8, "\"tileMap\":" + leveljson::refillingTileMap())));
    driver.start();
    ASSERT_TRUE(driver.runUntilSettled(OPENING));

    GameBoardLogic* logic = driver.logic;
    const IntCoord a = logic->book.center(true);
    // The swap lines up three 1s at the centre; the blocker sits above the
    // middle one, or at the start of the row, which the line piece then sweeps.
    const int r = a.row;
    const int col = a.column;
    put(logic, IntCoord{r, col, a.page}, c.byLine ? "1L" : "1");
    put(logic, IntCoord{r, col + 1, a.page}, "1");
    put(logic, IntCoord{r, col + 2, a.page}, "2");
    // The swap exchanges this 1 with the 2 above it, which completes the row of three at col, col
    // + 1 and col + 2.
    put(logic, IntCoord{r + 1, col + 2, a.page}, "1");
    const IntCoord blocker = c.byLine ? IntCoord{r, 0, a.page} : IntCoord{r - 1, col + 1, a.page};
    put(logic, blocker, c.blocker);
    // The cells were written directly, so the block check has to run before the swap uses the
    // board.
    logic->checkItemBlock();
    const int before = logic->score;
    logic->swapedItemAndMatch({IntCoord{r, col + 2, a.page}, IntCoord{r + 1, col + 2, a.page}});
    logic->setNeedCheckFalling(true);

    // The first wait lets the match and its effects play out, the second lets the refill settle;
    // only then do the vacancy checks mean anything.
    ASSERT_TRUE(driver.runUntilStill(FRAME_BUDGET, "the match to play out")) << c.name;
    ASSERT_TRUE(driver.runUntilSettled(OPENING)) << c.name;
    EXPECT_GT(logic->score, before) << c.name;
    for (GameItemData* cell : logic->book.view.items) {
        // Places that are not part of the board may be empty, so they are left out.
        if (!cell || !cell->exists) continue;
        EXPECT_FALSE(cell->vacant) << c.name << " " << std::string(cell->coord) << "\n"
                                   << BoardNotation::print(logic->book);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, CoverEndToEnd, ::testing::ValuesIn(FAMILIES),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
