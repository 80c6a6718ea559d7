#pragma once

#include <functional>
#include <map>
#include <vector>

#include "zubCore/SingletonT.h"

namespace eng {
class Scene;
}

namespace qz {

// One scene creator per game state; asking for a state builds its scene and hands it to the
// director.
class GameStateManager : public SingletonT<GameStateManager> {
public:
    // Answers a new (autoreleased) scene, or null when it cannot be built.
    using SceneCreator = std::function<eng::Scene*()>;
    // Wraps the new scene on its way in (a transition); empty for none.
    using SceneTransform = std::function<eng::Scene*(eng::Scene*)>;

    // A second creator for a state replaces the first.
    void regiterGameState(int state, SceneCreator creator);
    bool hasGameState(int state) const { return _creators.count(state) > 0; }
    // The states in the order they were first registered.
    const std::vector<int>& getRegisteredStates() const { return _order; }

    // False when no creator is registered for the state or it answers null. Otherwise the new
    // scene runs first (runFirst) or replaces the running one at the next scene swap.
    bool setGameState(int state, bool runFirst, const SceneTransform& transform = nullptr);
    // The state last built; -1 before any.
    int getCurrentState() const { return _current; }

private:
    friend class SingletonT<GameStateManager>;
    GameStateManager() = default;

    std::map<int, SceneCreator> _creators;
    std::vector<int> _order;
    int _current = -1;
};

}  // namespace qz
