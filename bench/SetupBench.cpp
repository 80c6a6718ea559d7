// Setting up the board of each bundled level as a new game does: cells,
// routes, colours without a ready line but with a move.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchLevels.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "os/Seam.h"

namespace {

using m3bench::bundledLevels;
using m3bench::FIRST_LEVEL;
using m3bench::LAST_LEVEL;

void BM_BoardSetup(benchmark::State& state) {
    Level* level = bundledLevels().get(static_cast<int>(state.range(0)));
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    sys::Seam::seedAll(1);
    int seed = 1;
    for (auto _ : state) {
        level->randomSeed = seed;
        seed = seed % 50 + 1;
        std::unique_ptr<GameBoardLogic> logic(GameBoardLogic::create(level, 0));
        if (!logic) {
            state.SkipWithError("the level could not be set up");
            return;
        }
        benchmark::DoNotOptimize(logic.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardSetup)->DenseRange(FIRST_LEVEL, LAST_LEVEL)->Unit(benchmark::kMicrosecond);

}  // namespace
