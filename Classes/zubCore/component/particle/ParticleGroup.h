#pragma once

#include "engine/nodes/Node.h"

namespace qz {

// The node of one running particle effect.
class ParticleGroup : public eng::Node {};

}  // namespace qz
