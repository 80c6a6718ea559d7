#pragma once

#include <set>
#include <vector>

#include "zubCore/SingletonT.h"

namespace qz {

class GameObject;

// Keeps the scene's game objects (one reference each) and which of them are active.
class GameObjectManager : public SingletonT<GameObjectManager> {
public:
    ~GameObjectManager();

    void addGameObject(GameObject* object, bool active = true);
    bool hasGameObject(GameObject* object) const;
    bool isActiveObject(GameObject* object) const;
    size_t getGameObjectCount() const { return _objects.size(); }

    // Forgets the object; one with a negative actor id is hidden and detached next frame.
    void removeGameObject(GameObject* object);

private:
    std::vector<GameObject*> _objects;
    std::set<GameObject*> _activeObjects;
};

}  // namespace qz
