// Setting up the board of each bundled level as a new game does: cells,
// routes, colours without a ready line but with a move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/FileUtils.h"
#include "os/Seam.h"

namespace {

constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL = 14;

LevelManager& bundledLevels() {
    static LevelManager* store = [] {
        auto root = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
        eng::FileUtils::getInstance()->setAssetsRoot(root.string());
        auto* made = new LevelManager();
        made->initialize();
        return made;
    }();
    return *store;
}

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
