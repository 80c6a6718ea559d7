// Whole bundled levels played by auto-play without a screen, from set-up to
// the end, as the play tests and `match3 play` run them; and the same inside the
// level screen, as `match3 play --form` runs them.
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
bool playLevel(Level* level, unsigned seed, long& frames, long& moves, uint64_t& allocations, bool inForm) {
    HeadlessPlay game;
    game.setForm(inForm);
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

// The level screen finds its level in the level store.
Level* levelFor(int number, bool inForm) {
    if (!inForm) return m3bench::bundledLevels().get(number);
    LevelManager* store = LevelManager::getInstance();
    return store->initialize() ? store->get(number) : nullptr;
}

void autoPlay(benchmark::State& state, bool inForm) {
    Level* level = levelFor(static_cast<int>(state.range(0)), inForm);
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    long frames = 0;
    long moves = 0;
    uint64_t allocations = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        bool ok = playLevel(level, seed, frames, moves, allocations, inForm);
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
void BM_AutoPlayLevel(benchmark::State& state) {
    autoPlay(state, false);
}
BENCHMARK(BM_AutoPlayLevel)
    ->DenseRange(m3bench::FIRST_LEVEL, m3bench::LAST_LEVEL)
    ->Unit(benchmark::kMillisecond);

void BM_AutoPlayLevelInForm(benchmark::State& state) {
    autoPlay(state, true);
}
BENCHMARK(BM_AutoPlayLevelInForm)
    ->DenseRange(m3bench::FIRST_LEVEL, m3bench::LAST_LEVEL)
    ->Unit(benchmark::kMillisecond);

}  // namespace
