/*
 * Keeps one scene builder per state number and passes the scene it builds to the director,
 * recording the state only once a scene exists.
 */
#include "zubCore/GameStateManager.h"

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"

namespace qz {

void GameStateManager::regiterGameState(int state, SceneCreator creator) {
    // Checked before the assignment below, which would make every state look already registered.
    if (_creators.count(state) == 0) _order.push_back(state);
    _creators[state] = std::move(creator);
}

bool GameStateManager::setGameState(int state, bool runFirst, const SceneTransform& transform) {
    auto found = _creators.find(state);
    if (found == _creators.end() || !found->second) {
        eng::logWarn("game state %d has no scene creator", state);
        return false;
    }
    eng::Scene* scene = found->second();
    if (scene == nullptr) {
        eng::logWarn("the scene of game state %d was not built", state);
        return false;
    }
    _current = state;
    eng::Director* director = eng::Director::getInstance();
    if (runFirst) {
        director->runWithScene(scene);
        return true;
    }
    // A transform that answers null does not lose the new scene: the bare one is shown instead.
    eng::Scene* shown = transform ? transform(scene) : scene;
    director->replaceScene(shown ? shown : scene);
    return true;
}

}  // namespace qz
