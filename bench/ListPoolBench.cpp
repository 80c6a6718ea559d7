// A pooled list (the ranking form's list): each iteration scrolls by one row and back, and
// refreshes every pooled row, for lists of 20 and of 4997 rows. The cost should not depend on
// the row count.
#include <benchmark/benchmark.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/UIListView.h"
#include "os/ProcessRegistry.h"
#include "zubCore/ui/UISourceControlData.h"
#include "zubCore/ui/controls/UIListView.h"

namespace {

void BM_PooledListScrollAndRefresh(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    qz::UIListView* list = qz::UIListView::create("bench", "list", qz::UISourceControlData());
    if (!list) {
        state.SkipWithError("no list view");
        return;
    }
    list->setContentSize(eng::Size(600, 900));
    scene->addChild(list);
    int filled = 0;
    list->setUseItemPoolMode(true, true, 12, rows, [] {
        eng::Node* row = eng::Node::create();
        row->setContentSize(eng::Size(600, 90));
        return row;
    }, [&filled](eng::Node*, int) { ++filled; });
    eng::UIListView* view = list->getListView();
    const eng::Vec2 start = view->getInnerContainerPosition();
    for (auto _ : state) {
        view->setInnerContainerPosition(view->clampToBounds(start + eng::Vec2(0, 90)));
        view->setInnerContainerPosition(start);
        list->forceRefreshInPoolMode();
    }
    benchmark::DoNotOptimize(filled);
    state.SetItemsProcessed(state.iterations());
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_PooledListScrollAndRefresh)->Arg(20)->Arg(4997);

}  // namespace
