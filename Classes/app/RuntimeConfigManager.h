#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zubCore/SingletonT.h"
#include "zubCore/UIManager.h"

namespace qz {
class Spine;
class SelfWatcher;
class UIBase;
}  // namespace qz

namespace zub {

// Binds the game to the framework's form and scene machinery: one creator per form name and per
// game state, and the switch between scenes, at once or behind the leaves ("loading_main":
// "loading_show" covers the screen, "loading_dead" clears it). One per process.
class RuntimeConfigManager : public qz::SingletonT<RuntimeConfigManager> {
public:
    enum GameState { TITLE = 2, WORLD_MAP = 3, LEVEL = 4, LOADING = 5 };

    struct SceneRequest {
        int state = 0;
        bool withLoading = false;
    };
    // One form name and its class's creator; an empty creator is a class not built yet, and the
    // name builds a plain form from its layout.
    struct FormEntry {
        const char* name;
        qz::UIManager::CustomCreateFunc create;
    };
    // How a request was taken.
    enum class Switch { Leaves, Direct, Ignored };

    static constexpr const char* LEAVES = "loading_main";
    static constexpr const char* LEAVES_COVER = "loading_show";
    static constexpr const char* LEAVES_CLEAR = "loading_dead";
    static constexpr int LEAVES_Z = 100000;

    // The forms in the order they are filed.
    static const std::vector<FormEntry>& formTable();
    // The default control creators, then one creator per form of the table; answers the names
    // filed, in order.
    std::vector<std::string> registerUI();
    // The scene creators of the states 2, 5, 4 and 3, in this order.
    void registerScenes();

    // Every request is recorded and told to the hook, then acted on: at once, or behind the leaves
    // with touch off until "loading_show" ends. A request while the leaves cover is ignored.
    static void enterToNextScene(int state, bool withLoading);
    static const std::vector<SceneRequest>& requests();
    static void clearRequests();
    // Told of every switch as it is asked for (the program and tests watch the level's end);
    // empty to stop.
    using EnterHook = std::function<void(int state, bool withLoading)>;
    static void setEnterHook(EnterHook hook);
    // Told how each request was taken; empty to stop.
    using SwitchObserver = std::function<void(int state, Switch how)>;
    static void setSwitchObserver(SwitchObserver observer);
    // Whether leaves cover the screen for a switch that has not asked for its scene yet.
    bool isSwitching() const { return _switching; }

    // Plays "loading_dead" once over the running scene, then removes it and calls the callback.
    // Static, so that it is called through the instance or the class alike.
    static void addLeafWhenFirstOpenScene(std::function<void()> callback);
    // The same with "loading_dead" (reveal) or "loading_show". Without the skeleton or a running
    // scene the callback runs at once.
    static void addLeafByOpenOrClose(bool reveal, std::function<void()> callback);

    static const char* stateName(int state);

    // Registers the tutorial step types with the tutorial runner, once the tutorial data are read.
    static void registerTeachType();

    // Lets go of leaves still covering; their scene keeps them.
    ~RuntimeConfigManager();

private:
    friend class qz::SingletonT<RuntimeConfigManager>;
    RuntimeConfigManager() = default;

    void switchDirectly(int state);
    void switchBehindLeaves(int state);
    void leavesCovered(int state);
    void touchOff(qz::UIBase* form);
    void touchBackOn();
    void dropLeaves(bool remove);
    static void playLeaf(const char* animation, std::function<void()> callback);

    bool _switching = false;
    qz::Spine* _leaves = nullptr;  // retained while it covers
    std::vector<std::pair<qz::UIBase*, std::weak_ptr<qz::SelfWatcher>>> _touchedOff;
};

}  // namespace zub
