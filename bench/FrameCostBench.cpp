// What one frame of headless play costs, by kind: a frame in which nothing
// but countdowns ran, and a frame that resolved something. Every bundled
// level is played by auto-play and each frame is timed on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "BenchLevels.h"
#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/nodes/Director.h"
#include "os/ProcessRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

// MOVE_LIMIT ends a level's play early without failing it. FRAME_LIMIT bounds the frames from one
// move to the next rest, and running into it fails the benchmark.
constexpr int MOVE_LIMIT = 200;
constexpr int FRAME_LIMIT = 5000;

// Running sums over all levels and iterations; they become averages per frame once the loop is
// done.
struct FrameCosts {
    double quietMicros = 0.0;
    double busyMicros = 0.0;
    long quiet = 0;
    long busy = 0;
};

// The multiplication makes the result depend on the order of the values, and unsigned overflow
// simply wraps.
uint64_t mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 1099511628211ULL;
}

// What a frame can change besides countdowns: the cells, the records, the score.
uint64_t fingerprint(const GameBoardLogic* logic) {
    uint64_t hash = 1469598103934665603ULL;
    for (const GameItemData* cell : logic->book.items) {
        if (!cell) continue;
        // Two 32-bit values share one word. The cast to uint32_t keeps a negative low half from
        // sign-extending over the kind in the upper half.
        hash =
            mix(hash, static_cast<uint64_t>(cell->kind) << 32 | static_cast<uint32_t>(cell->property.tile));
        hash = mix(hash,
                   static_cast<uint64_t>(cell->property.color) << 32 | static_cast<uint32_t>(cell->status));
        hash = mix(hash, static_cast<uint64_t>(cell->specialType) << 8 | (cell->vacant ? 1 : 0));
        // The shift binds tighter than the XOR, so just the y hash is shifted. Without it, equal x
        // and y offsets would cancel to 0 and a diagonal movement could go unseen.
        hash = mix(hash, std::hash<float>()(cell->offset.x) ^ std::hash<float>()(cell->offset.y) << 1);
        hash = mix(hash, cell->layers.size());
    }
    for (int list = 0; list < GameBoardActionArray::LIST_COUNT; ++list) {
        for (const GameBoardActionDataSet* record : logic->actions.list(list))
            hash = mix(hash, static_cast<uint64_t>(record->state) << 32 | record->status.size());
    }
    hash = mix(hash, logic->actions.removals());
    hash = mix(hash, static_cast<uint64_t>(logic->score));
    return mix(hash, logic->actions.size());
}

// The cost of reading the clock twice, taken off every timed frame.
double clockCost() {
    constexpr int SAMPLES = 10000;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < SAMPLES; ++i) benchmark::DoNotOptimize(Clock::now());
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / SAMPLES;
}

// One frame, timed and sorted; false when the game had nothing to run.
bool timedFrame(HeadlessPlay& game, bool toTheEnd, double overhead, FrameCosts& costs) {
    // With 0 the call serves as a probe: true means there is nothing left to run, so no frame is
    // timed.
    if (toTheEnd ? game.finish(0) : game.settle(0)) return false;
    // Both fingerprints are taken outside the two clock readings, so the hashing does not count
    // towards the frame.
    const uint64_t before = fingerprint(game.logic());
    Clock::time_point start = Clock::now();
    if (toTheEnd) {
        game.finish(1);
    } else {
        game.settle(1);
    }
    double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() - overhead;
    if (fingerprint(game.logic()) == before) {
        costs.quietMicros += micros;
        ++costs.quiet;
    } else {
        costs.busyMicros += micros;
        ++costs.busy;
    }
    return true;
}

// True once the game has come to rest. The rest is noticed by the probe of a further pass, so with
// a limit of 5000 at most 4999 timed frames can precede a true.
bool runFrames(HeadlessPlay& game, bool toTheEnd, double overhead, FrameCosts& costs) {
    for (int n = 0; n < FRAME_LIMIT; ++n)
        if (!timedFrame(game, toTheEnd, overhead, costs)) return true;
    return false;
}

// Settles the opening board, then makes a move and settles again until auto-play finds none or the
// limit is reached. False means the level did not start or some stretch ran out of frames.
bool playTimed(Level* level, double overhead, FrameCosts& costs) {
    HeadlessPlay game;
    if (!game.start(level, 1) || !runFrames(game, false, overhead, costs)) return false;
    HeadlessPlay::Swap swap;
    while (game.movesMade() < MOVE_LIMIT && game.autoMove(swap))
        if (!runFrames(game, false, overhead, costs)) return false;
    // A level still in play, for example one cut off by the move limit, is done here; the closing
    // frames are run just for a game that has ended.
    return game.playing() || runFrames(game, true, overhead, costs);
}

void BM_FrameCost(benchmark::State& state) {
    const double overhead = clockCost();
    FrameCosts costs;
    // The benchmark's own time also takes in loading, fingerprints and the choice of moves, so the
    // cost of a frame is to be read from the counters.
    for (auto _ : state) {
        for (int number = m3bench::FIRST_LEVEL; number <= m3bench::LAST_LEVEL; ++number) {
            Level* level = m3bench::bundledLevels().get(number);
            if (!level || !level->load()) continue;
            bool ok = playTimed(level, overhead, costs);
            // Comes before the result is looked at, so the director is reset after a failed level
            // too.
            eng::Director::getInstance()->reset();
            if (!ok) return state.SkipWithError("a move did not settle");
        }
    }
    sys::ProcessRegistry::resetAll();
    state.counters["countdown_us"] =
        costs.quiet > 0 ? costs.quietMicros / static_cast<double>(costs.quiet) : 0.0;
    state.counters["resolving_us"] =
        costs.busy > 0 ? costs.busyMicros / static_cast<double>(costs.busy) : 0.0;
    state.counters["countdown_share"] =
        static_cast<double>(costs.quiet) / static_cast<double>(costs.quiet + costs.busy);
}
BENCHMARK(BM_FrameCost)->Unit(benchmark::kMillisecond);

}  // namespace
