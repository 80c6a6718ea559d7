#pragma once

#include "engine/nodes/Node.h"

namespace eng {

// A plain node the size of the window, placed by its corner.
class Layer : public Node {
public:
    static Layer* create() { return createWithInit<Layer>(); }
    bool init() override;
};

}  // namespace eng
