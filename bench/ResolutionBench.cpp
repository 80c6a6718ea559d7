/*
 * Times the board rules on their own, with no view. A seeded colour grid without ready lines is
 * written as board text and parsed into a GameBoardLogic, which both benchmarks start from. One
 * makes a swap that is known to match and steps the logic until the board is stable, with a new
 * board for each iteration. The other keeps a single board and rates every neighbouring pair on
 * it. Each reports a rate and its inverse, the seconds for one frame or one swap.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "engine/base/Log.h"
#include "os/ProcessRegistry.h"
#include "os/Seam.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/SwapItemLogic.h"

namespace {

constexpr int SIDE = 9;
// At 1/60 s a step this is about 83 s of board time, a bound that ends the loop on a board that
// never becomes stable.
constexpr int FRAME_BUDGET = 5000;

using Grid = std::array<std::array<int, SIDE>, SIDE>;

// A 9x9 grid of five colours without a line of three, from a fixed seed.
Grid quietGrid(unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> colour(1, 5);
    Grid grid{};
    for (int r = 0; r < SIDE; ++r) {
        for (int c = 0; c < SIDE; ++c) {
            int pick;
            // Draws again while the colour would complete a line. Only left and up are checked, as
            // the cells right and below are still unfilled. At most two colours are ruled out:
            // with 2 2 to the left and 4 4 above, 1, 3 and 5 remain.
            do {
                pick = colour(engine);
            } while ((c >= 2 && grid[r][c - 1] == pick && grid[r][c - 2] == pick) ||
                     (r >= 2 && grid[r - 1][c] == pick && grid[r - 2][c] == pick));
            grid[r][c] = pick;
        }
    }
    return grid;
}

std::unique_ptr<GameBoardLogic> logicOf(const Grid& grid) {
    std::string text;
    for (int r = 0; r < SIDE; ++r) {
        for (int c = 0; c < SIDE; ++c) text += std::to_string(grid[r][c]) + (r == 0 ? "[pani] " : " ");
        text += "\n";
    }
    BoardNotation::ParseResult parsed = BoardNotation::parse(text);
    auto logic = std::make_unique<GameBoardLogic>();
    logic->book = std::move(*parsed.book);
    // Must list the same colours that quietGrid draws from.
    logic->levelColors = {1, 2, 3, 4, 5};
    // Runs after the board has been moved in, because it works on that logic.
    FallingItemLogic::preUpdateHelpMap(logic.get());
    return logic;
}

// The first horizontal pair whose exchange makes a line.
SwapItemLogic::Pair matchingSwap(GameBoardLogic* logic) {
    // Searches from the bottom row up and from left to right, trying each exchange on the colours
    // alone.
    for (int r = SIDE - 1; r >= 0; --r) {
        for (int c = 0; c + 1 < SIDE; ++c) {
            SwapItemLogic::Pair pair{IntCoord{r, c, 0}, IntCoord{r, c + 1, 0}};
            GameItemData* a = logic->book.get(pair[0]);
            GameItemData* b = logic->book.get(pair[1]);
            std::swap(a->property.color, b->property.color);
            bool line = logic->checkMatchQuick(pair[0], a->property.color) ||
                        logic->checkMatchQuick(pair[1], b->property.color);
            // Undone before the result is used, so the board is unchanged whether or not a pair is
            // returned.
            std::swap(a->property.color, b->property.color);
            if (line) return pair;
        }
    }
    // A pair of NPOS coordinates means that no horizontal exchange makes a line.
    return {IntCoord::NPOS, IntCoord::NPOS};
}

// Frames of the resolution loop on a 9x9 board resolving one swap with its cascades.
void BM_ResolutionLoop(benchmark::State& state) {
    sys::Seam::seedAll(5);
    int64_t frames = 0;
    int64_t unsettled = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Seeds run 1, 2, 3 and so on, so the result is an average over as many boards as there
        // are iterations.
        auto logic = logicOf(quietGrid(seed++));
        SwapItemLogic::Pair pair = matchingSwap(logic.get());
        eng::Log::clear();
        state.ResumeTiming();
        logic->swapedItemAndMatch(pair);
        logic->setNeedCheckFalling(false);
        for (int n = 0; n < FRAME_BUDGET && !logic->stable; ++n) {
            logic->fallingMatchUpdate(1.0f / 60.0f);
            ++frames;
        }
        state.PauseTiming();
        unsettled += logic->stable ? 0 : 1;
        // Destroyed while the clock is paused; left to the end of the loop body, the teardown
        // would be timed.
        logic.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // Inverting the rate gives time per frame: 3,000 frames in 1.5 s read as 2,000 per second and
    // 0.0005 s.
    state.counters["seconds_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Swaps whose board did not settle within the budget; anything but 0 is a fault.
    state.counters["unsettled"] = static_cast<double>(unsettled);
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_ResolutionLoop)->Unit(benchmark::kMicrosecond);

// Rating every neighbouring pair of a 9x9 board.
void BM_TrySwapEveryPair(benchmark::State& state) {
    auto logic = logicOf(quietGrid(3));
    int64_t swaps = 0;
    for (auto _ : state) {
        for (int r = 0; r < SIDE; ++r) {
            for (int c = 0; c < SIDE; ++c) {
                // Looking only right and down rates each pair once: 72 across and 72 down, 144
                // swaps an iteration.
                if (c + 1 < SIDE) {
                    benchmark::DoNotOptimize(SwapItemLogic::trySwap(
                        logic.get(), {IntCoord{r, c, 0}, IntCoord{r, c + 1, 0}}, true));
                    ++swaps;
                }
                if (r + 1 < SIDE) {
                    benchmark::DoNotOptimize(SwapItemLogic::trySwap(
                        logic.get(), {IntCoord{r, c, 0}, IntCoord{r + 1, c, 0}}, true));
                    ++swaps;
                }
            }
        }
    }
    state.counters["swaps_per_second"] =
        benchmark::Counter(static_cast<double>(swaps), benchmark::Counter::kIsRate);
    state.counters["seconds_per_swap"] = benchmark::Counter(
        static_cast<double>(swaps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrySwapEveryPair)->Unit(benchmark::kMicrosecond);

}  // namespace
