// Rasterising one board picture: the drawn view of a bundled level's set-up board, its cells
// shown, with the placeholder art, as `match3 levels N --setup --png` draws it, without the file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchLevels.h"
#include "BoardPicture.h"
#include "ShownCells.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/FrameBuffer.h"
#include "os/Seam.h"
#include "view/GameBoardView.h"

namespace {

void BM_DrawBoardPicture(benchmark::State& state) {
    Level* level = m3bench::bundledLevels().get(static_cast<int>(state.range(0)));
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    sys::Seam::seedAll(1);
    level->randomSeed = 1;
    std::unique_ptr<GameBoardLogic> logic(GameBoardLogic::create(level, 0));
    if (!logic) {
        state.SkipWithError("the level could not be set up");
        return;
    }
    GameBoardView::loadSheets();
    GameBoardView* view = GameBoardView::create(logic.get(), nullptr, true);
    if (!view) {
        state.SkipWithError("no board view");
        return;
    }
    view->retain();
    m3bench::showCells(view);
    std::string error;
    for (auto _ : state) {
        std::unique_ptr<eng::FrameBuffer> frame = BoardPicture::draw(view, error);
        if (!frame) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(frame->bytes().data());
        eng::AutoreleasePool::current().clear();
    }
    view->release();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawBoardPicture)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
