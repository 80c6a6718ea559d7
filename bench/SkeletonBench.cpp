// One frame of 100 skeletons playing a looping animation (two regions, one of them clipped):
// stepping alone (0) or with a picture drawn (1).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "os/ProcessRegistry.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonJson.h"

namespace {

constexpr int kSkeletons = 100;

const char* const kAtlas = "bench.png\nsize: 32,32\npma: true\nblock\n  xy: 0, 0\n  size: 16, 16\n";

const char* const kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "upper", "parent": "root", "y": 10}, {"name": "lower", "parent": "upper", "y": 16}],
  "slots": [
    {"name": "torso", "bone": "upper", "attachment": "block"},
    {"name": "clip", "bone": "root", "attachment": "clip"},
    {"name": "hand", "bone": "lower", "attachment": "block", "color": "ffcc88ff"}
  ],
  "skins": [{"name": "default", "attachments": {
    "torso": {"block": {"width": 16, "height": 24}},
    "clip": {"clip": {"type": "clipping", "end": "hand", "vertices": [-20, 0, 20, 0, 20, 40, -20, 40]}},
    "hand": {"block": {"width": 12, "height": 12}}
  }}],
  "animations": {"wave": {"bones": {
    "upper": {"rotate": [{"time": 0, "angle": -20}, {"time": 0.5, "angle": 20}, {"time": 1, "angle": -20}]},
    "lower": {"rotate": [{"time": 0, "angle": 40}, {"time": 0.5, "angle": -40}, {"time": 1, "angle": 40}]}
  }}}
})";

eng::Texture2D* benchPage(const std::string& path) {
    std::vector<unsigned char> pixels(32 * 32 * 4, 255);
    auto* image = new eng::Image();
    image->initWithRawData(pixels.data(), pixels.size(), 32, 32, true);
    eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->addImage(image, path);
    image->release();
    return texture;
}

void BM_Skeletons(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    auto atlas = skel::Atlas::createFromText(kAtlas, "", "bench.atlas", benchPage);
    auto data = skel::SkeletonJson(atlas.get()).readSkeletonData(kSkeleton, "bench.json");
    if (!data) {
        state.SkipWithError("the bench skeleton does not read");
        sys::ProcessRegistry::resetAll();
        return;
    }
    for (int i = 0; i < kSkeletons; ++i) {
        auto* node = skel::SkeletonAnimation::createWithData(data.get());
        node->setPosition(static_cast<float>(20 + (i % 10) * 32), static_cast<float>(20 + (i / 10) * 60));
        node->setAnimation(0, "wave", true)->trackTime = i * 0.01f;
        scene->addChild(node);
    }
    for (auto _ : state) {
        director->mainLoop();
        if (drawn) {
            std::unique_ptr<eng::FrameBuffer> frame = director->getRenderer()->drawPicture(scene, 360, 640);
            benchmark::DoNotOptimize(frame->bytes().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kSkeletons);
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_Skeletons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
