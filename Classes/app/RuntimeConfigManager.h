#pragma once

#include <vector>

namespace zub {

// The scene switcher, as far as the online forms reach it: a switch is recorded and logged; the
// scenes themselves come with the app shell.
class RuntimeConfigManager {
public:
    struct SceneRequest {
        int state = 0;
        bool withLoading = false;
    };

    // 3 the world map, 4 the level; with loading the transition plays first.
    static void enterToNextScene(int state, bool withLoading);
    static const std::vector<SceneRequest>& requests();
    static void clearRequests();
};

}  // namespace zub
