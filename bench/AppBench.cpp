// The app without a window: the launch up to the title (the preload scene's half second and its
// twelve steps), and map / level round trips behind the leaves, whose time and live nodes must
// stay flat from the first trip to the last.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "app/CoverScene.h"
#include "app/GameApplication.h"
#include "app/GameScene.h"
#include "app/MainScene.h"
#include "app/RuntimeConfigManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/ProcessRegistry.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserManager.h"

namespace {

using zub::RuntimeConfigManager;

constexpr int MAX_FRAMES = 600;

// A writable folder of its own for the profile the launch writes.
class Folder {
public:
    Folder() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/m3bench-app-XXXXXX";
        _path = ::mkdtemp(&pattern[0]) ? pattern + "/" : std::string();
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

eng::Director* director() { return eng::Director::getInstance(); }

// Frames until done, at most MAX_FRAMES; the frames run.
int runUntil(const std::function<bool()>& done) {
    int frames = 0;
    while (!done() && frames < MAX_FRAMES) {
        director()->mainLoop();
        ++frames;
    }
    return frames;
}

template <class T>
bool running() {
    return dynamic_cast<T*>(director()->getRunningScene()) != nullptr;
}

// A launch without a host view, in the folder, the clock pinned; the frames to the title.
int launchToTitle(GameApplication& app, const std::string& folder) {
    eng::FileUtils::getInstance()->setWritablePath(folder);
    eng::AtomicFile::setSyncToDisk(false);
    sys::Seam::seedAll(3);
    director()->setOpenGLView(nullptr);
    app.applicationDidFinishLaunching();
    return runUntil(running<zub::CoverScene>);
}

void BM_LaunchToTitle(benchmark::State& state) {
    Folder folder;
    int frames = 0;
    for (auto _ : state) {
        GameApplication app;
        frames = launchToTitle(app, folder.path());
        state.PauseTiming();
        sys::ProcessRegistry::resetAll();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LaunchToTitle)->Unit(benchmark::kMillisecond);

// A switch behind the leaves, then frames until its scene has entered and its reveal has gone.
template <class T>
int switchTo(int state) {
    RuntimeConfigManager::enterToNextScene(state, true);
    return runUntil([] {
        if (!running<T>()) return false;
        for (eng::Node* child : director()->getRunningScene()->getChildren())
            if (child->getLocalZOrder() == RuntimeConfigManager::LEAVES_Z) return false;
        return true;
    });
}

void BM_MapLevelRoundTrips(benchmark::State& state) {
    Folder folder;
    GameApplication app;
    launchToTitle(app, folder.path());
    UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame = false;
    GameData::getInstance()->levelId = 1;
    switchTo<zub::MainScene>(RuntimeConfigManager::WORLD_MAP);
    eng::AutoreleasePool::current().clear();
    const size_t first = eng::Node::getLiveCount();
    size_t last = first;
    int frames = 0;
    double firstMs = -1, lastMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frames = switchTo<zub::GameScene>(RuntimeConfigManager::LEVEL) + switchTo<zub::MainScene>(RuntimeConfigManager::WORLD_MAP);
        lastMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (firstMs < 0) firstMs = lastMs;
        last = eng::Node::getLiveCount();
    }
    state.counters["frames_per_trip"] = frames;
    state.counters["first_trip_ms"] = firstMs;
    state.counters["last_trip_ms"] = lastMs;
    state.counters["nodes_before"] = static_cast<double>(first);
    state.counters["nodes_after_last_trip"] = static_cast<double>(last);
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_MapLevelRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
