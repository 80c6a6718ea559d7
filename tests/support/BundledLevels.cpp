/*
 * Loads the level manager on the first call and never deletes it, so the returned reference stays
 * valid.
 */
#include "tests/support/BundledLevels.h"

#include "board/LevelManager.h"

namespace m3test {

LevelManager& bundledLevels() {
    static LevelManager* store = [] {
        auto* made = new LevelManager();
        made->initialize();
        return made;
    }();
    return *store;
}

}  // namespace m3test
