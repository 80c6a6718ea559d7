#pragma once

#include "zubCore/component/action/ActionParams.h"

namespace eng {
class FiniteTimeAction;
}

namespace qz {

// The instant callback action of record types 43 to 52 and 54 to 61: run a game action, open,
// close or animate a form, hide, show or reorder the node, switch a form's touch, play a sound
// or music, attach an animation or a particle effect. The parameters are copied in when the
// action is built. Null for any other type.
eng::FiniteTimeAction* createCallbackAction(int type, const ActionParams& in);

}  // namespace qz
