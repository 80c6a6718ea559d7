/*
 * Plays hand-made break records on a full level, with the board view and the logic running
 * together frame by frame. Each test loads a level with one goal and one special cell, lets the
 * opening settle, appends a record to the destroy list and waits for that list to empty. The goal
 * count then shows that view and logic together finished the break once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameTarget.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"

namespace {

using T = GameItemActionType;

constexpr int OPENING = 600;
// Limit for one break to end; a record that never leaves the list fails the test instead of
// hanging the run.
constexpr int FRAME_BUDGET = 300;
const IntCoord AT{4, 4, 0};

// One blocker family on a level played with its board view: the break record
// is played by the view's table and the logic, ends, and its goal counts once.
struct FamilyCase {
    const char* name;
    std::vector<int> kinds;  // of the blocker's cell
    const char* goal;
    T type;
    // Countdown of the record: 18 for the dig jewel and 2 for the timed coin, -1 in the other
    // rows.
    float frames;
    TileConst kind;  // for the general break
};

class BlockerFamilyEndToEnd : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(BlockerFamilyEndToEnd, BreakEndsOnAStableBoardAndCountsOnce) {
    const FamilyCase& c = GetParam();
    m3test::FrameDriver driver;
    // The goal asks for 9, so the single break takes its count to 1 and leaves it unfinished.
    std::string members = std::string("\"orderList\":[{\"k\":\"") + c.goal + "\",\"v\":9}],\"tileMap\":" +
                          leveljson::tileMapWith({{AT.row, AT.column, c.kinds}});
    ASSERT_TRUE(driver.load(leveljson::level(8, members)));
    driver.start();
    ASSERT_TRUE(driver.runUntilSettled(OPENING));

    GameBoardLogic* logic = driver.logic;
    GameBoardActionDataSet* record =
        GameBoardActionDataSet::create(c.type, c.frames, std::vector<IntCoord>{AT});
    record->broken = true;
    record->kind = c.kind;
    int callbacks = 0;
    record->callback = [&callbacks] { ++callbacks; };
    logic->actions.append(GameBoardActionArray::Destroy, record);
    // No match or hit led to this record, so the falling check that should follow the break is
    // requested by hand.
    logic->setNeedCheckFalling(true);

    ASSERT_TRUE(
        driver.runUntil([logic] { return logic->actions.list(GameBoardActionArray::Destroy).empty(); },
                        FRAME_BUDGET, "the break ended"));
    // The count is read after the board is still again, so a second count made while pieces fall
    // would show too.
    ASSERT_TRUE(driver.runUntilSettled(OPENING)) << c.name;
    EXPECT_EQ(callbacks, 1) << c.name;
    EXPECT_EQ(logic->targets.targets.front().count, 1) << c.name << ": counted once";
}

// Rows with a record type of their own leave the kind at 0. The last three share T::Break and need
// the kind to say what is being broken.
INSTANTIATE_TEST_SUITE_P(
    Families, BlockerFamilyEndToEnd,
    ::testing::Values(FamilyCase{"ice", {1, 90}, "4_10", T::IceDec, -1.0f, 0},
                      FamilyCase{"grey_furball", {1, 31}, "4_5", T::GreyFurballDestroy, -1.0f, 0},
                      FamilyCase{"honey_puddle", {1, 160}, "5_3", T::HoneyPuddleDec, -1.0f, 0},
                      FamilyCase{"moss", {1, 301}, "5_7", T::MossBreak, -1.0f, 0},
                      FamilyCase{"crown_in_chest", {291, 281}, "5_6", T::ChestBreak, -1.0f, 0},
                      FamilyCase{"dig_jewel", {45}, "5_8", T::DigJewelDec, 18.0f, 0},
                      FamilyCase{"snow", {18}, "4_1", T::Break, -1.0f, Tile::Snow},
                      FamilyCase{"poison", {36}, "36", T::Break, -1.0f, Tile::Poison},
                      FamilyCase{"coin_timed", {13}, "4_2", T::Break, 2.0f, Tile::Coin}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

// The view's table writes "step" (the butterfly leaves) and then "over" (it lands).
TEST(BlockerBreakEndToEnd, ButterflyCarryingAWrapLandsAndFiresOnce) {
    m3test::FrameDriver driver;
    std::string members = std::string("\"orderList\":[{\"k\":\"56\",\"v\":9}],\"tileMap\":") +
                          leveljson::tileMapWith({{AT.row, AT.column, {23}}});
    ASSERT_TRUE(driver.load(leveljson::level(8, members)));
    driver.start();
    ASSERT_TRUE(driver.runUntilSettled(OPENING));

    GameBoardLogic* logic = driver.logic;
    // Two coordinates: the butterfly leaves (4, 4) and lands two rows lower at (6, 4), while the
    // value below names the special it carries.
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(
        T::Break, -1.0f, std::vector<IntCoord>{AT, IntCoord{AT.row + 2, AT.column, 0}});
    record->kind = Tile::Butterfly;
    record->value = Tile::Wrap;
    record->broken = true;
    logic->actions.append(GameBoardActionArray::Destroy, record);
    logic->setNeedCheckFalling(true);
    ASSERT_TRUE(
        driver.runUntil([logic] { return logic->actions.list(GameBoardActionArray::Destroy).empty(); },
                        FRAME_BUDGET, "the butterfly landed"));
    // Read before the board settles, so the 1 comes from the landing and not from what the wrap
    // sets going afterwards.
    EXPECT_EQ(logic->targets.targets.front().count, 1);
    ASSERT_TRUE(driver.runUntilSettled(OPENING));
}

}  // namespace
