/*
 * Checks the grade lookup by tile kind and the static settings that a test may change. The
 * settings are shared by the whole process, so the second case reads the defaults first, alters
 * two of them and then relies on resetTestSettings to put them back for whatever runs later.
 */
#include <gtest/gtest.h>

#include "board/GamePlayConfig.h"

namespace {

TEST(GamePlayConfig, MaxGrades) {
    // Kinds without grades answer -1, and so does 10000, which lies far beyond the last kind, 336.
    const std::pair<TileConst, int> cases[] = {{33, 2},  {81, 3}, {320, 3}, {335, 4},   {107, 5},
                                               {34, -1}, {1, -1}, {0, -1},  {10000, -1}};
    for (const auto& [kind, grade] : cases) EXPECT_EQ(GamePlayConfig::getTileMaxGrade(kind), grade) << kind;
}

TEST(GamePlayConfig, DrawingLayersAndDefaults) {
    EXPECT_EQ(GamePlayConfig::getRabbitHatItemType(), 17);
    EXPECT_EQ(GamePlayConfig::getPassEnterItemType(), 33);
    EXPECT_EQ(GamePlayConfig::getPassExitItemType(), 34);
    EXPECT_FALSE(GamePlayConfig::attack.enabled);
    EXPECT_EQ(GamePlayConfig::attack.refillMoves, 10);
    EXPECT_EQ(GamePlayConfig::attack.delay, 0);
    EXPECT_TRUE(GamePlayConfig::attack.levels.empty());
    EXPECT_FALSE(GamePlayConfig::props[0] || GamePlayConfig::props[1]);
    EXPECT_FALSE(GamePlayConfig::level[0] || GamePlayConfig::level[1] || GamePlayConfig::level[2]);
    EXPECT_EQ(GamePlayConfig::GameFailureTimes, 0);
    GamePlayConfig::attack.refillMoves = 3;
    GamePlayConfig::level[1] = true;
    GamePlayConfig::resetTestSettings();
    EXPECT_EQ(GamePlayConfig::attack.refillMoves, 10);
    EXPECT_FALSE(GamePlayConfig::level[1]);
}

}  // namespace
