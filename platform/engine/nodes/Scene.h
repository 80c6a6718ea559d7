#pragma once

#include "engine/nodes/Node.h"

namespace eng {

// The root of a running tree; sized to the visible area.
class Scene : public Node {
public:
    Scene() = default;
    static Scene* create();
    bool init() override;
};

}  // namespace eng
