// One frame of the level screen with 50 collected pieces flying to one goal icon (skeleton
// pieces on their curves), the frames before and after left out of the measure.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "board/GameTarget.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "os/ProcessRegistry.h"
#include "screens/OrderTarget.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace {

constexpr int kPieces = 50;

// The skeleton "goal" with the three stages of key 1_1, variant 0 (a short show, then the flight).
bool writeGoalSkeleton() {
    // The process id in the name keeps two runs at the same time from writing into each other's
    // folder.
    const std::string dir = "/tmp/m3bench-goal-" + std::to_string(::getpid());
    const std::string source = dir + "/source.json";
    std::system(("mkdir -p " + dir).c_str());
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the tool below reads it. A named stream would have to be closed first.
    std::ofstream(source) << R"({"skeletons": {"goal": {
  "regions": {"body": {"size": [40, 40], "color": "ff3c8cff"}},
  "skeleton": {
    "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
    "slots": [{"name": "yuansu", "bone": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"yuansu": {"body": {"width": 40, "height": 40}}}}],
    "animations": {
      "goal_1_1_0_show": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.05, "angle": 10}]}}},
      "goal_1_1_0_stand": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 10}]}}},
      "goal_1_1_0_dead": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 10}]}}}
    }
  }}}})";
    // A non-zero result from the tool means failure, and then the folder is not added to the
    // search paths.
    if (std::system((std::string(M3_SKEL_EXECUTABLE) + " " + source + " " + dir + " > /dev/null").c_str()) != 0)
        return false;
    eng::FileUtils::getInstance()->addSearchPath(dir + "/", true);
    return true;
}

void BM_GoalPiecesInFlight(benchmark::State& state) {
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::registerUIDefaultCreater();
    qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json");
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/battleui.plist");
    if (!writeGoalSkeleton()) {
        state.SkipWithError("m3skel did not write the goal skeleton");
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    // One frame is run ahead of the loop so that the new scene's first frame stays out of the
    // measure.
    director->mainLoop();
    for (auto _ : state) {
        // Timing stays paused for all but the single mainLoop call below: each iteration builds a
        // fresh icon and launches its own 50 pieces.
        state.PauseTiming();
        OrderTarget* icon = OrderTarget::create();
        // One more than the pieces: the calls below pass 50 down to 1, so the goal's number never
        // reaches 0 during the flight.
        GameTarget goal("1_1", kPieces + 1);
        goal.count = kPieces + 1;
        icon->init(goal);
        icon->setPosition(360, 1200);
        scene->addChild(icon);
        // Start points are 12 apart in x, from 60 for the first piece to 648 for the last, inside
        // the design width of 720.
        for (int i = 0; i < kPieces; ++i)
            icon->setTargetNumber(kPieces - i, eng::Vec2(60.0f + 12 * i, 300), 0, scene, nullptr);
        director->runFrames(8);  // every show played: the pieces are on their curves
        // Read before the timed frame, since a piece could land during it; the verdict waits until
        // the clock is paused again.
        const bool flying = icon->getInFlight() == kPieces;
        state.ResumeTiming();
        director->mainLoop();
        state.PauseTiming();
        if (!flying) {
            state.SkipWithError("the pieces did not take off");
            break;
        }
        // Icon and pieces must be gone before the next iteration, or its frame would carry the old
        // ones as well. Clearing the pool then lets go of references still held there.
        scene->removeAllChildren();
        eng::AutoreleasePool::current().clear();
        state.ResumeTiming();
    }
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_GoalPiecesInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
