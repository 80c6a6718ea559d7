#pragma once

#include <string>

#include "engine/events/EventKeyboard.h"
#include "zubCore/BaseScene.h"

namespace zub {

// What every scene of the game does when it is built: the touch effect (when asked for), the form
// system on the scene and the scene's main form in layer 0.
class AppScene : public qz::BaseScene {
protected:
    // False when the base scene cannot be initialised. A main form that cannot be built is
    // logged and leaves the scene without one.
    bool initWithMainForm(const std::string& formName, bool touchParticles);
};

}  // namespace zub
