// One drawn frame of a 9 x 9 board in play: the level's update with its sprites and the
// rasterising of the board's content, as `match3 play --png-every` draws it, without the file.
// Whenever the board comes to rest a new move is made outside the timing, so every timed frame
// has pieces falling or being matched.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchLevels.h"
#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "os/ProcessRegistry.h"
#include "view/GameBoardView.h"

namespace {

void BM_DrawnFrame(benchmark::State& state) {
    Level* level = m3bench::bundledLevels().get(1);
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    {
        HeadlessPlay game;
        game.setDrawing(true);
        GameBoardView::loadSheets();
        if (!game.start(level, 1) || !game.settle()) {
            state.SkipWithError("the level could not be set up");
            return;
        }
        eng::Director* director = eng::Director::getInstance();
        eng::Node* content = game.view()->getContainer();
        const int side = 9 * static_cast<int>(GameBoardView::CELL) + 2 * static_cast<int>(GameBoardView::BORDER);
        HeadlessPlay::Swap swap;
        for (auto _ : state) {
            if (game.waiting()) {
                state.PauseTiming();
                bool moved = game.playing() && game.autoMove(swap);
                state.ResumeTiming();
                if (!moved) break;
            }
            director->mainLoop();
            std::unique_ptr<eng::FrameBuffer> frame = director->getRenderer()->drawPicture(content, side, side);
            benchmark::DoNotOptimize(frame->bytes().data());
        }
    }
    eng::Director::getInstance()->reset();
    sys::ProcessRegistry::resetAll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
