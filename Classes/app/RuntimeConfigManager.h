#pragma once

#include <functional>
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

    static constexpr int WORLD_MAP = 3;
    static constexpr int LEVEL = 4;

    // 3 the world map, 4 the level; with loading the transition plays first.
    static void enterToNextScene(int state, bool withLoading);
    static const std::vector<SceneRequest>& requests();
    static void clearRequests();
    // Told of every switch as it is asked for (the program and tests watch the level's end);
    // empty to stop.
    using EnterHook = std::function<void(int state, bool withLoading)>;
    static void setEnterHook(EnterHook hook);

    // Registers the tutorial step types with the tutorial runner, once the tutorial data are read.
    static void registerTeachType();
};

}  // namespace zub
