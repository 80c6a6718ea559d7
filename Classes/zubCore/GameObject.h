#pragma once

#include "engine/nodes/Node.h"

namespace qz {

// A scene object placed from the scene data; a negative actor id marks a transient one.
class GameObject : public eng::Node {
public:
    static GameObject* create(int actorId);
    bool init(int actorId);

    int getActorId() const { return _actorId; }
    void setActorId(int actorId) { _actorId = actorId; }

private:
    int _actorId = -1;
};

}  // namespace qz
