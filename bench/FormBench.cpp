// The bundled sample form built from its layout (with its enter actions started), and a cached
// game action taken: the copy of its prototype each caller gets.
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/ProcessRegistry.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace {

// Both benchmarks call this before their loops, so none of it is timed. The search path goes in
// first because the action and form files are named by relative paths.
void loadFormsAndActions() {
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin");
    qz::QuarvActionCreater::init();
    qz::registerUIDefaultCreater();
    qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json");
}

void BM_BuildSampleForm(benchmark::State& state) {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    loadFormsAndActions();
    qz::UIManager* manager = qz::UIManager::getInstance();
    for (auto _ : state) {
        qz::UIBase* form = manager->createFormByName("sample", true);
        benchmark::DoNotOptimize(form);
        // No frame runs in this loop, so the pool is emptied by hand; otherwise whatever a build
        // autoreleased would pile up from one iteration to the next. The clearing is inside the
        // timing.
        eng::AutoreleasePool::current().clear();
    }
    // One item is one form, so items per second reads as forms built per second.
    state.SetItemsProcessed(state.iterations());
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_BuildSampleForm)->Unit(benchmark::kMicrosecond);

void BM_CachedGameAction(benchmark::State& state) {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    loadFormsAndActions();
    qz::QuarvActionDataManager* actions = qz::QuarvActionDataManager::getInstance();
    benchmark::DoNotOptimize(actions->getGameActionBy(1));  // builds the prototype
    // The prototype is paid for by the call above, so an iteration holds just the taking of the
    // action and the clearing of the pool.
    for (auto _ : state) {
        benchmark::DoNotOptimize(actions->getGameActionBy(1));
        eng::AutoreleasePool::current().clear();
    }
    state.SetItemsProcessed(state.iterations());
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_CachedGameAction);

}  // namespace
