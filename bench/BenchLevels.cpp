/*
 * Points the file utilities at the source tree's assets folder and loads the level store on the
 * first call; later calls return that same store.
 */
#include "BenchLevels.h"

#include <filesystem>

#include "board/LevelManager.h"
#include "engine/files/FileUtils.h"

namespace m3bench {

LevelManager& bundledLevels() {
    static LevelManager* store = [] {
        auto root = std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
        eng::FileUtils::getInstance()->setAssetsRoot(root.string());
        auto* made = new LevelManager();
        made->initialize();
        return made;
    }();
    return *store;
}

}  // namespace m3bench
