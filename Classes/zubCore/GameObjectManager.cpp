/*
 * Holds one reference to each listed object until its removal or the manager's destruction, and
 * keeps the active ones in a second set. Adding a listed object again does nothing, so retains and
 * releases stay paired and its active state does not change.
 */
#include "zubCore/GameObjectManager.h"

#include <algorithm>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/GameObject.h"

namespace qz {

GameObjectManager::~GameObjectManager() {
    for (GameObject* object : _objects) object->release();
}

void GameObjectManager::addGameObject(GameObject* object, bool active) {
    if (!object || hasGameObject(object)) return;
    object->retain();
    _objects.push_back(object);
    if (active) _activeObjects.insert(object);
}

bool GameObjectManager::hasGameObject(GameObject* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

bool GameObjectManager::isActiveObject(GameObject* object) const {
    return _activeObjects.count(object) != 0;
}

void GameObjectManager::removeGameObject(GameObject* object) {
    auto found = std::find(_objects.begin(), _objects.end(), object);
    if (found == _objects.end()) return;
    _objects.erase(found);
    _activeObjects.erase(object);
    // By now look-ups no longer find the object, even while a transient one awaits its posted
    // removal. Others lose only the manager's reference and keep their parent.
    if (object->getActorId() < 0) {
        // The manager's reference travels with the posted removal, so the object outlives it.
        eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([object]() {
            object->setVisible(false);
            object->removeFromParent();
            object->release();
        });
        return;
    }
    object->release();
}

}  // namespace qz
