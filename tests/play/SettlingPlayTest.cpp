// Levels that once never came to rest: every move of theirs must settle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "board/PassCheck.h"
#include "tests/support/BundledLevels.h"
#include "tests/support/ProcessState.h"

namespace {

constexpr int MOVE_LIMIT = 200;
// Rounds a resolution may run past the bound of new pieces that make no match.
constexpr int CHAIN_TAIL = 100;

// How a game played to its end went; `stopped` says where it stopped instead.
struct Played {
    std::string stopped;
    // The most rounds of matches in one resolution.
    int longestChain = 0;
    // In the checking mode: the first difference of a tracked pass, "" when none.
    std::string difference;
};

// Auto-plays the level to its end; `checked`: in the checking mode of the passes.
Played playToTheEnd(Level level, unsigned seed, bool checked = false) {
    m3test::startFreshScene();
    PassCheck::clear();
    PassCheck::setOn(checked);
    Played played;
    std::string& stopped = played.stopped;
    {
        HeadlessPlay game;
        HeadlessPlay::Swap swap;
        game.setFrameObserver([&game, &played](int) {
            played.longestChain = std::max(played.longestChain, game.logic()->cascadeRounds);
        });
        if (!game.start(&level, seed)) {
            stopped = "not set up";
        } else if (!game.settle()) {
            stopped = "the opening does not settle";
        }
        while (stopped.empty() && game.playing() && game.movesMade() < MOVE_LIMIT) {
            if (!game.autoMove(swap)) {
                stopped = "no move after " + std::to_string(game.movesMade()) + " moves";
            } else if (!game.settle()) {
                stopped = "move " + std::to_string(game.movesMade()) + " does not settle; records still open:\n" +
                          HeadlessPlay::openRecords(game.logic());
            }
        }
        if (stopped.empty() && !game.playing() && !game.finish()) stopped = "the bonus does not end";
        if (stopped.empty() && game.playing()) stopped = "still playing";
    }
    played.difference = PassCheck::firstDifference();
    m3test::resetProcessState();
    return played;
}

// A copy of the bundled level, read whole so that a test may change what it read.
Level bundled(int number) {
    Level* record = m3test::bundledLevels().get(number);
    Level level = record ? *record : Level();
    level.load();
    return level;
}

// Level 13 froze at these seeds: a bird pair's wave marked cells below the
// worm holes that another hit had emptied, and nothing refills those cells.
TEST(SettlingPlay, WormHoleLevelPlaysToItsEndAtTheSeedsThatFroze) {
    for (unsigned seed : {400u, 2402u, 3255u, 3611u}) {
        EXPECT_EQ(playToTheEnd(bundled(13), seed).stopped, "") << "seed " << seed;
    }
}

// With three colours the refill of level 4 kept making matches on some seeds.
class ThreeColourLevel : public ::testing::TestWithParam<unsigned> {};

TEST_P(ThreeColourLevel, EveryMoveSettles) {
    Level level = bundled(4);
    ASSERT_EQ(level.numberOfColours, 5);
    level.numberOfColours = 3;
    const Played played = playToTheEnd(level, GetParam());
    EXPECT_EQ(played.stopped, "");
    // Past the bound only the matches the board already holds, and a few that falls make, play
    // out; unbounded, chains of this level ran to 700 rounds and 10,000 frames.
    EXPECT_LE(played.longestChain, GamePlayConfig::CascadeRoundBound + CHAIN_TAIL);
}

INSTANTIATE_TEST_SUITE_P(Level4, ThreeColourLevel, ::testing::Range(1u, 51u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// The boards that froze, and the refill the bound cuts short, in the checking mode:
// mark clearing and the bound's choice of colour reach the tracked passes.
TEST(SettlingPlay, TrackedPassesAgreeWithTheWholeWalkOnTheBoardsThatFroze) {
    for (unsigned seed : {400u, 2402u, 3255u, 3611u}) {
        const Played played = playToTheEnd(bundled(13), seed, true);
        EXPECT_EQ(played.stopped, "") << "level 13 seed " << seed;
        EXPECT_EQ(played.difference, "") << "level 13 seed " << seed;
    }
    Level three = bundled(4);
    three.numberOfColours = 3;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        const Played played = playToTheEnd(three, seed, true);
        EXPECT_EQ(played.stopped, "") << "level 4, three colours, seed " << seed;
        EXPECT_EQ(played.difference, "") << "level 4, three colours, seed " << seed;
    }
}

// A producer of a single colour feeds its own column's matches; past the bound
// its pieces take a level colour that makes none.
TEST(SettlingPlay, AOneColourProducerLevelEnds) {
    Level level = bundled(6);
    ASSERT_EQ(level.cannonRules.count(2), 1u);
    Level::PR only;
    only.k = {1, 4};
    only.v = 1.0f;
    level.cannonRules[2].PRDatas = {only};
    for (unsigned seed : {1u, 2u, 3u}) {
        const Played played = playToTheEnd(level, seed);
        EXPECT_EQ(played.stopped, "") << "seed " << seed;
        EXPECT_LE(played.longestChain, GamePlayConfig::CascadeRoundBound + CHAIN_TAIL) << "seed " << seed;
    }
}

}  // namespace
