#include <benchmark/benchmark.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "os/ProcessRegistry.h"

// One director frame over a scene of 81 nodes that each take a per-frame update.
static void BM_FrameLoop(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    int ticks = 0;
    for (int i = 0; i < 81; ++i) {
        eng::Node* node = eng::Node::create();
        scene->addChild(node, i % 3);
        node->schedule([&ticks](float) { ++ticks; }, "tick");
    }
    for (auto _ : state) director->mainLoop();
    benchmark::DoNotOptimize(ticks);
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_FrameLoop);
