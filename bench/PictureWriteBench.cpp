// Pictures drawn and written as match3 writes them: the board picture of `levels N --setup --png`
// (642 x 642 for a 9 x 9 board) and the whole level screen of `play N --form --png-every`
// (720 x 1280), each rasterised, encoded as PNG and written to a file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "BenchLevels.h"
#include "BoardPicture.h"
#include "ShownCells.h"
#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/ProcessRegistry.h"
#include "os/Seam.h"
#include "view/GameBoardView.h"

namespace {

std::string scratchFile(const char* name) {
    return "/tmp/m3bench-" + std::to_string(getpid()) + "-" + name;
}

void BM_BoardPictureWritten(benchmark::State& state) {
    Level* level = m3bench::bundledLevels().get(static_cast<int>(state.range(0)));
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    sys::Seam::seedAll(1);
    level->randomSeed = 1;
    std::unique_ptr<GameBoardLogic> logic(GameBoardLogic::create(level, 0));
    GameBoardView::loadSheets();
    GameBoardView* view = logic ? GameBoardView::create(logic.get(), nullptr, true) : nullptr;
    if (!view) {
        state.SkipWithError("the level could not be set up");
        return;
    }
    view->retain();
    m3bench::showCells(view);
    const std::string path = scratchFile("board.png");
    std::string error;
    for (auto _ : state) {
        if (!BoardPicture::write(view, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        eng::AutoreleasePool::current().clear();
    }
    view->release();
    unlink(path.c_str());
    sys::ProcessRegistry::resetAll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardPictureWritten)->Arg(4)->Unit(benchmark::kMillisecond);

// The level screen once the goal intro has gone and the board waits for the first move.
void BM_ScreenPictureWritten(benchmark::State& state) {
    LevelManager* store = LevelManager::getInstance();
    Level* level = store->initialize() ? store->get(static_cast<int>(state.range(0))) : nullptr;
    if (!level || !level->load()) {
        state.SkipWithError("level not in the bundled file");
        return;
    }
    const std::string path = scratchFile("screen.png");
    {
        HeadlessPlay game;
        game.setForm(true);
        game.setDrawing(true);
        GameBoardView::loadSheets();
        if (!game.start(level, 1) || !game.settle()) {
            state.SkipWithError("the level could not be set up");
            return;
        }
        eng::Node* screen = eng::Director::getInstance()->getRunningScene();
        std::string error;
        for (auto _ : state) {
            if (!BoardPicture::writeScreen(screen, 720, 1280, path, error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            eng::AutoreleasePool::current().clear();
        }
    }
    unlink(path.c_str());
    eng::Director::getInstance()->reset();
    sys::ProcessRegistry::resetAll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScreenPictureWritten)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
