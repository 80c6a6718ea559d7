// The bundled world map of a taught player: built, jumped to a level near the start and near the
// ceiling (the same cost: one division by the cycle and a walk over three pages), and one frame
// of a drag that takes the view's edge across a page boundary.
#include <benchmark/benchmark.h>

#include "board/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/UIScrollView.h"
#include "os/ProcessRegistry.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LevelEndForms.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/WorldMapForms.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace {

eng::Scene* mapStage() {
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    director->mainLoop();
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::registerUIDefaultCreater();
    zub::registerLevelEndForms();
    zub::registerWorldMapForms();
    qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json");
    qz::UIManager::getInstance()->initUISystem(director->getRunningScene());
    qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin");
    qz::QuarvActionCreater::init();
    qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin");
    LevelManager::getInstance()->initialize();
    UserRef* user = UserManager::getInstance()->getUserRef();
    user->setTopLevelId(12);
    user->isFirstTimeEnterMapCover = false;
    user->isFirstMapTeachingComplete = true;
    GameData::getInstance()->levelId = 12;
    return director->getRunningScene();
}

zub::ScrollMap* openMap(eng::Scene* scene) {
    zub::ScrollMap* map = zub::ScrollMap::create();
    if (!map) return nullptr;
    map->initScroll();
    map->setPosition(eng::Vec2(360, 640));
    scene->addChild(map, -1);
    eng::Director::getInstance()->mainLoop();
    return map;
}

void BM_BuildWorldMap(benchmark::State& state) {
    mapStage();
    for (auto _ : state) {
        zub::ScrollMap* map = zub::ScrollMap::create();
        if (!map) {
            state.SkipWithError("the bundled map does not build");
            break;
        }
        map->initScroll();
        benchmark::DoNotOptimize(map);
        eng::AutoreleasePool::current().clear();
    }
    state.SetItemsProcessed(state.iterations());
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_BuildWorldMap)->Unit(benchmark::kMillisecond);

// Alternating with the next level: after the first jump the pages stand numbered, so what is
// measured is the page arithmetic, the placing and the scroll, not the buttons' renumbering.
void BM_JumpToLevel(benchmark::State& state) {
    zub::ScrollMap* map = openMap(mapStage());
    if (!map) {
        state.SkipWithError("the bundled map does not build");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        map->jumpToLevelId(level);
        map->jumpToLevelId(level + 1);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_JumpToLevel)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Alternating with a level two pages away: every jump renumbers the sixty buttons it places.
void BM_JumpRenumberingPages(benchmark::State& state) {
    zub::ScrollMap* map = openMap(mapStage());
    if (!map) {
        state.SkipWithError("the bundled map does not build");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        map->jumpToLevelId(level);
        map->jumpToLevelId(level + 120);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_JumpRenumberingPages)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame in which a drag moves the view's upper edge over a page boundary, there and back.
void BM_DragFrameAcrossAPage(benchmark::State& state) {
    zub::ScrollMap* map = openMap(mapStage());
    if (!map) {
        state.SkipWithError("the bundled map does not build");
        return;
    }
    eng::UIScrollView* view = map->getEngineScrollView();
    eng::InputInjector* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    // Page 0's upper edge (content 1280 + its height) just under the view's top.
    const float edge = static_cast<float>(map->getPagePositionYWithIndex(1));
    view->setInnerContainerPosition(eng::Vec2(0, -(edge - 1280 - 10)));
    eng::Director::getInstance()->mainLoop();
    input->touchBegan(1, eng::Vec2(100, 640));
    float y = 640;
    bool down = true;
    for (auto _ : state) {
        y += down ? -20.0f : 20.0f;
        down = !down;
        input->queueTouchMoved(1, eng::Vec2(100, y));
        eng::Director::getInstance()->mainLoop();
    }
    input->touchEnded(1, eng::Vec2(100, y));
    state.SetItemsProcessed(state.iterations());
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_DragFrameAcrossAPage)->Unit(benchmark::kMicrosecond);

}  // namespace
