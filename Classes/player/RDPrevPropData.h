#pragma once

#include "player/RDPropBook.h"

namespace zub {

// Pre-level boosters (table 7): no text C and no number D; number E is column 1.
class RDPrevPropData : public RDPropBook {
public:
    bool init() override;
};

}  // namespace zub
