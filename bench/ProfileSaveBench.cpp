// Profile saves on a large profile (2,000 best scores, 50 boosters). Every save rewrites the
// whole settings file, so its cost grows with the lists; with syncing on it is dominated by the
// syncs of the file and its folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "os/ProcessRegistry.h"
#include "player/UserManager.h"

namespace {

constexpr int SCORES = 2000;
constexpr int BOOSTERS = 50;

// A writable folder of its own with the large profile saved in it.
class LargeProfile {
public:
    LargeProfile() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/m3bench-profile-XXXXXX";
        _folder = ::mkdtemp(&pattern[0]) ? pattern + "/" : std::string();
        eng::FileUtils::getInstance()->setWritablePath(_folder);
        UserManager* user = UserManager::getInstance();
        user->load();
        eng::SettingsStore::Batch batch;
        for (int level = 1; level <= SCORES; ++level) user->setUserScore(level, level * 37);
        for (int id = 0; id < BOOSTERS; ++id) user->setUserPropNumber(10000 + id, id + 1);
        user->save();
    }
    ~LargeProfile() {
        sys::ProcessRegistry::resetAll();
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
    }
    bool ready() const { return !_folder.empty(); }

private:
    std::string _folder;
};

// What a level pass changes in the core record: lives, currency, top level.
void levelPass(UserManager* user, int n) {
    user->setEnergy(n % 5);
    user->addSecondaryCurrency(10);
    user->setTopLevelId(n);
}

// range(0): 0 a core-record save, 1 a best-score save, 2 a level pass's three core saves one
// write each, 3 the same three in one batch; range(1): syncing off or on.
void BM_ProfileSave(benchmark::State& state) {
    const bool synced = eng::AtomicFile::syncsToDisk();
    eng::AtomicFile::setSyncToDisk(state.range(1) != 0);
    LargeProfile profile;
    if (!profile.ready()) {
        eng::AtomicFile::setSyncToDisk(synced);
        state.SkipWithError("no temporary folder");
        return;
    }
    UserManager* user = UserManager::getInstance();
    const int writes = eng::SettingsStore::getInstance()->writeCount();
    int n = 0;
    for (auto _ : state) {
        ++n;
        switch (state.range(0)) {
            case 0:
                user->setTopLevelId(n);
                break;
            case 1:
                user->setUserScore(1 + n % SCORES, n);
                break;
            case 2:
                levelPass(user, n);
                break;
            default: {
                eng::SettingsStore::Batch batch;
                levelPass(user, n);
            }
        }
    }
    state.counters["writes/save"] =
        static_cast<double>(eng::SettingsStore::getInstance()->writeCount() - writes) / std::max(n, 1);
    eng::AtomicFile::setSyncToDisk(synced);
}
BENCHMARK(BM_ProfileSave)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
