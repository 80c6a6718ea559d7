/*
 * Gives tests a known starting state and takes it down again: a seeded scene before, a
 * registry-wide reset and removal of the settings files after. Search paths marked as kept live in
 * a static list outside the registry, so they survive the reset and can be added again.
 */
#include "tests/support/ProcessState.h"

#include <filesystem>
#include <string>
#include <vector>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/MessageBox.h"
#include "os/ProcessRegistry.h"
#include "os/Seam.h"

namespace m3test {

eng::Scene* startFreshScene() {
    eng::Director::getInstance()->reset();
    eng::Log::clear();
    eng::MessageBox::clear();
    sys::Seam::seedAll(7);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return scene;
}

namespace {

void removeSettingsFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    const std::string name = eng::SettingsStore::kFileName;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(name, 0) == 0 || file.rfind("." + name, 0) == 0) fs::remove(entry.path(), error);
    }
}

}  // namespace

std::vector<std::string>& keptSearchPaths() {
    static std::vector<std::string> paths;
    return paths;
}

void resetProcessState() {
    // Asked first: the reset drops the file utilities too.
    const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    sys::ProcessRegistry::resetAll();
    removeSettingsFiles(folder);
    // Each path goes to the front, so adding them in their first order leaves the newest foremost,
    // as before the reset.
    for (const std::string& path : keptSearchPaths()) eng::FileUtils::getInstance()->addSearchPath(path, true);
}

void keepSearchPath(const std::string& path) {
    keptSearchPaths().push_back(path);
    eng::FileUtils::getInstance()->addSearchPath(path, true);
}

void emptySettingsStore() {
    // The object goes as well as the files, since a live store could still hold the old values.
    eng::SettingsStore::destroyInstance();
    removeSettingsFiles(eng::FileUtils::getInstance()->getWritablePath());
}

}  // namespace m3test
