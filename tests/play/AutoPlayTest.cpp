/*
 * Plays bundled levels without a player and checks that each game ends, that a recorded game
 * replays identically, and that seeds matter. One helper sets up a fresh scene, starts the game,
 * lets the board settle, makes moves from auto-play or a script, and returns a plain record of the
 * run. The tests compare those records only, after the game itself is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "tests/support/BundledLevels.h"
#include "tests/support/ProcessState.h"

namespace {

using m3test::bundledLevels;

// Ends a game that would go on forever; its outcome then stays Playing, which the win-or-loss test
// reports as a failure.
constexpr int MOVE_LIMIT = 200;
constexpr unsigned SEEDS[] = {1, 2, 3, 4, 5};

// What one run leaves behind, comparable frame for frame between runs.
struct PlayRun {
    // Set when the level is absent or does not start; the other fields then keep their defaults.
    bool refused = false;
    bool stuck = false;
    std::string failure;
    HeadlessPlay::Outcome outcome = HeadlessPlay::Outcome::Playing;
    int score = 0;
    int moves = 0;
    int frames = 0;
    std::vector<HeadlessPlay::Swap> swaps;
    // The frame counter as read after each settled move, so the first difference between two runs
    // points to the move where they parted.
    std::vector<int> frameCounts;
};

std::vector<int> bundledLevelNumbers() {
    std::vector<int> numbers;
    for (const auto& entry : bundledLevels().levels) numbers.push_back(entry.first);
    return numbers;
}

std::string swapText(const HeadlessPlay::Swap& swap) {
    return std::string(swap[0]) + "-" + std::string(swap[1]);
}

// Stops at the move limit, at a move that does not settle, or when no move is made: auto-play
// finds none, the script is used up, or its swap is refused. A null script means auto-play.
void playMoves(HeadlessPlay& game, PlayRun& run, const std::vector<HeadlessPlay::Swap>* script) {
    HeadlessPlay::Swap swap;
    while (run.moves < MOVE_LIMIT) {
        bool moved = false;
        if (!script) {
            moved = game.autoMove(swap);
        } else if (static_cast<size_t>(run.moves) < script->size()) {
            swap = (*script)[static_cast<size_t>(run.moves)];
            moved = game.playSwap(swap);
        }
        if (!moved) return;
        // Counted before settling, so a move that gets stuck is still in the count and the swaps
        // but has no entry in the frame counts.
        ++run.moves;
        run.swaps.push_back(swap);
        if (!game.settle()) {
            run.stuck = true;
            run.failure = "move " + std::to_string(run.moves) + " (" + swapText(swap) +
                          ") does not settle; records still open:\n" +
                          HeadlessPlay::openRecords(game.logic());
            return;
        }
        run.frameCounts.push_back(game.framesRun());
    }
}

// Plays a bundled level to its end, by auto-play or through a script of swaps.
PlayRun play(int number, unsigned seed, const std::vector<HeadlessPlay::Swap>* script = nullptr) {
    m3test::startFreshScene();
    PlayRun run;
    {
        Level* record = bundledLevels().get(number);
        // The game plays on its own copy, because the bundled record serves further runs. Declared
        // before the game, the copy is also destroyed after it.
        std::unique_ptr<Level> level(record ? new Level(*record) : nullptr);
        HeadlessPlay game;
        run.refused = !level || !game.start(level.get(), seed);
        if (!run.refused) {
            run.stuck = !game.settle();
            if (!run.stuck) playMoves(game, run, script);
            // A game still in play, after a refused swap for instance, is not finished and keeps
            // the outcome Playing.
            if (!run.stuck && !game.playing()) run.stuck = !game.finish();
            run.outcome = game.outcome();
            run.score = game.logic()->score;
            run.frames = game.framesRun();
        }
    }
    // The inner block has closed by now, so the game and its level are destroyed before the
    // process state is reset.
    m3test::resetProcessState();
    return run;
}

class AutoPlay : public ::testing::TestWithParam<int> {};

TEST_P(AutoPlay, EveryRunEndsInAWinOrALoss) {
    for (unsigned seed : SEEDS) {
        PlayRun run = play(GetParam(), seed);
        ASSERT_FALSE(run.refused) << "seed " << seed;
        ASSERT_FALSE(run.stuck) << "seed " << seed << ": " << run.failure;
        EXPECT_GT(run.moves, 0) << "seed " << seed;
        EXPECT_NE(run.outcome, HeadlessPlay::Outcome::Playing)
            << "seed " << seed << ": still playing after " << run.moves << " moves";
    }
}

INSTANTIATE_TEST_SUITE_P(BundledLevels, AutoPlay, ::testing::ValuesIn(bundledLevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // negative level number would not work here.
                             return "Level" + std::to_string(info.param);
                         });

TEST(AutoPlayReplay, TheSameSeedAndMovesPlayTheSameGameFrameForFrame) {
    const std::vector<int> numbers = bundledLevelNumbers();
    ASSERT_FALSE(numbers.empty());
    for (int number : {numbers.front(), numbers.back()}) {
        PlayRun first = play(number, 3);
        ASSERT_FALSE(first.stuck) << first.failure;
        // With no moves recorded, the replay would have nothing to prove.
        ASSERT_GT(first.moves, 0);
        // The recorded moves played back as given swaps.
        PlayRun second = play(number, 3, &first.swaps);
        // The replay stops at the first refused swap, so equal counts mean each recorded swap was
        // accepted again.
        EXPECT_EQ(second.moves, first.moves) << "level " << number;
        EXPECT_EQ(second.frameCounts, first.frameCounts) << "level " << number;
        EXPECT_EQ(second.frames, first.frames) << "level " << number;
        EXPECT_EQ(second.score, first.score) << "level " << number;
        EXPECT_EQ(second.outcome, first.outcome) << "level " << number;
    }
}

TEST(AutoPlayReplay, AnotherSeedDealsAnotherGame) {
    const int number = bundledLevelNumbers().front();
    PlayRun first = play(number, 1);
    PlayRun second = play(number, 2);
    EXPECT_NE(first.swaps, second.swaps);
}

TEST(ScriptedPlay, ASwapThatCannotBeMadeIsRefused) {
    const int number = bundledLevelNumbers().front();
    // The two cells are not neighbours, so the first scripted move fails and the run ends with no
    // moves, neither stuck nor finished.
    const std::vector<HeadlessPlay::Swap> script = {{IntCoord{0, 0}, IntCoord{5, 5}}};
    PlayRun run = play(number, 1, &script);
    EXPECT_EQ(run.moves, 0);
    EXPECT_FALSE(run.stuck);
    EXPECT_EQ(run.outcome, HeadlessPlay::Outcome::Playing);
}

}  // namespace
