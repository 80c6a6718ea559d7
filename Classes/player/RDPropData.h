#pragma once

#include "player/RDPropBook.h"

namespace zub {

// In-level boosters (table 4).
class RDPropData : public RDPropBook {
public:
    bool init() override;
};

}  // namespace zub
