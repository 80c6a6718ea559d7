#pragma once

#include "engine/nodes/Scene.h"

namespace qz {

// The scene base of the game's scenes: a fresh scene starts the form manager's per-scene state
// afresh.
class BaseScene : public eng::Scene {
public:
    // Clears the form manager's main forms and pop-ups, then initialises the engine scene.
    bool init() override;
};

}  // namespace qz
