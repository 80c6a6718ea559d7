/*
 * Creates a node that carries an actor id, stored once the engine node has initialised.
 */
#include "zubCore/GameObject.h"

namespace qz {

GameObject* GameObject::create(int actorId) {
    return eng::createWithInit<GameObject>(actorId);
}

bool GameObject::init(int actorId) {
    if (!eng::Node::init()) return false;
    _actorId = actorId;
    return true;
}

}  // namespace qz
