// Whole bundled levels played by auto-play without a screen, from set-up to
// the end, as the play tests and `match3 play` run them.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchLevels.h"
#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/nodes/Director.h"
#include "os/ProcessRegistry.h"

namespace {

constexpr int MOVE_LIMIT = 200;

// Frames run, moves made and operator new calls after the set-up of one whole
// level; false when it got stuck.
bool playLevel(Level* level, unsigned seed, long& frames, long& moves, uint64_t& allocations) {
    HeadlessPlay game;
    if (!game.start(level, seed)) return false;
    const uint64_t before = m3bench::allocations();
    if (!game.settle()) return false;
    HeadlessPlay::Swap swap;
    while (game.movesMade() < MOVE_LIMIT && game.autoMove(swap)) {
        if (!game.settle()) return false;
    }
    if (!game.playing() && !game.finish()) return false;
    allocations += m3bench::allocations() - before;
    frames += game.framesRun();
    moves += game.movesMade();
    return true;
}

void BM_AutoPlayLevel(benchmark::State& state) {
    Level* level = m3bench::bundledLevels().get(static_cast<int>(state.range(0)));
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    long frames = 0;
    long moves = 0;
    uint64_t allocations = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        bool ok = playLevel(level, seed, frames, moves, allocations);
        seed = seed % 5 + 1;
        eng::Director::getInstance()->reset();
        if (!ok) {
            state.SkipWithError("a move did not settle");
            break;
        }
    }
    sys::ProcessRegistry::resetAll();
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["new/move"] =
        moves > 0 ? static_cast<double>(allocations) / static_cast<double>(moves) : 0.0;
}
BENCHMARK(BM_AutoPlayLevel)
    ->DenseRange(m3bench::FIRST_LEVEL, m3bench::LAST_LEVEL)
    ->Unit(benchmark::kMillisecond);

}  // namespace
