// One frame of a scrolling list of 100 items: the auto-scroll's step, the container-moved event
// and a full layout of the items, headless (0) or with a picture of the list drawn (1).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIListView.h"
#include "os/ProcessRegistry.h"

namespace {

// At 60 high with gaps of 4, the items take up about 6400 against a view of 640, so there is
// plenty to scroll.
constexpr int kItems = 100;
const eng::Size kView(360, 640);

eng::UIListView* scrollingList(eng::Scene* scene) {
    eng::UIListView* list = eng::UIListView::create(kView, eng::UIScrollView::Direction::VERTICAL);
    list->setItemsMargin(4);
    for (int i = 0; i < kItems; ++i) {
        eng::Layout* item = eng::Layout::create();
        item->setContentSize(eng::Size(kView.width, 60));
        // The colours stay within a byte for 100 items: red ends at 139 and blue at 101. More than
        // 201 items would take blue below 0.
        item->addChild(eng::LayerColor::create(eng::Color4B(40 + i, 90, 200 - i, 255), kView.width, 60));
        list->pushBackCustomItem(item);
    }
    scene->addChild(list);
    // The items are laid out before the jump, so that the top is worked out from the full height
    // of the content.
    list->forceDoLayout();
    list->jumpToTop();
    return list;
}

void BM_ScrollingList(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    eng::UIListView* list = scrollingList(scene);
    int moves = 0;
    list->addEventListener([&moves](eng::Ref*, eng::UIScrollView::EventType) { ++moves; });
    bool down = true;
    for (auto _ : state) {
        // Whenever a scroll has run out, the next starts the opposite way, so the list keeps
        // moving however many iterations run. The first goes down, as the list begins at its top.
        if (!list->isAutoScrolling()) {
            list->scrollToPercentVertical(down ? 100.0f : 0.0f, 2.0f, true);
            down = !down;
        }
        // Asked for before each frame, so the layout of all the items is part of every iteration
        // and not just of those where something changed.
        list->requestDoLayout();
        director->mainLoop();
        if (drawn) {
            // The picture has the size of the view, not of the whole content.
            std::unique_ptr<eng::FrameBuffer> frame = director->getRenderer()->drawPicture(
                scene, static_cast<int>(kView.width), static_cast<int>(kView.height));
            benchmark::DoNotOptimize(frame->bytes().data());
        }
    }
    benchmark::DoNotOptimize(moves);
    state.SetItemsProcessed(state.iterations());
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_ScrollingList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
