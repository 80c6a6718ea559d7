#pragma once

#include "turn/BaseInteraction.h"

// Holds a booster's place until its aim exists: it can never be used and offers no hints.
class RefusedInteraction : public BaseInteraction {
public:
    bool isUseEnabled(const std::vector<IntCoord>&) override { return false; }
};
