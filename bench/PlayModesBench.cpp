// One bundled level played to its end by auto-play three ways in each iteration, so that their
// ratios come from the same run: bare (no screen, nothing drawn), inside its level screen (as
// `match3 play --form`) and with the board drawn but no picture taken (as `match3 play
// --png-every` without the files). Counters: bare moves per second, and each way's speed
// against bare (1 = as fast), after a first game of each way.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchLevels.h"
#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/nodes/Director.h"
#include "os/ProcessRegistry.h"
#include "view/GameBoardView.h"

namespace {

constexpr int MOVE_LIMIT = 200;

enum class Way { Bare, Form, Drawn };

// Seconds from the set-up to the end; moves made added to moves; negative when it got stuck.
double playOnce(Level* level, unsigned seed, Way way, long& moves) {
    const auto start = std::chrono::steady_clock::now();
    {
        HeadlessPlay game;
        game.setForm(way == Way::Form);
        game.setDrawing(way == Way::Drawn);
        if (way == Way::Drawn) GameBoardView::loadSheets();
        if (!game.start(level, seed) || !game.settle()) return -1.0;
        HeadlessPlay::Swap swap;
        while (game.movesMade() < MOVE_LIMIT && game.autoMove(swap))
            if (!game.settle()) return -1.0;
        if (!game.playing() && !game.finish()) return -1.0;
        moves += game.movesMade();
    }
    eng::Director::getInstance()->reset();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlayWaysAgainstBare(benchmark::State& state) {
    LevelManager* store = LevelManager::getInstance();
    Level* level = store->initialize() ? store->get(static_cast<int>(state.range(0))) : nullptr;
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    double seconds[3] = {0, 0, 0};
    long moves[3] = {0, 0, 0};
    // A game of each way first, untimed: what a process decodes once is not counted per game.
    for (Way way : {Way::Bare, Way::Form, Way::Drawn}) {
        long warmMoves = 0;
        if (playOnce(level, 1, way, warmMoves) < 0) {
            state.SkipWithError("a move did not settle");
            sys::ProcessRegistry::resetAll();
            return;
        }
    }
    unsigned seed = 1;
    for (auto _ : state) {
        for (Way way : {Way::Bare, Way::Form, Way::Drawn}) {
            const int at = static_cast<int>(way);
            const double spent = playOnce(level, seed, way, moves[at]);
            if (spent < 0) {
                state.SkipWithError("a move did not settle");
                sys::ProcessRegistry::resetAll();
                return;
            }
            seconds[at] += spent;
        }
        seed = seed % 3 + 1;
    }
    sys::ProcessRegistry::resetAll();
    auto speed = [&](Way way) {
        const int at = static_cast<int>(way);
        return seconds[at] > 0 ? static_cast<double>(moves[at]) / seconds[at] : 0.0;
    };
    const double bare = speed(Way::Bare);
    state.counters["bare moves/s"] = bare;
    state.counters["form/bare"] = bare > 0 ? speed(Way::Form) / bare : 0.0;
    state.counters["drawn/bare"] = bare > 0 ? speed(Way::Drawn) / bare : 0.0;
}
BENCHMARK(BM_PlayWaysAgainstBare)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
