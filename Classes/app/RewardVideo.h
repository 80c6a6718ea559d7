#pragma once

#include "zubCore/ui/UIBase.h"

namespace zub {

// The video button of the reward-video forms: its touch posts a rewarded-video request with the
// form's placement to the game thread. The request passes no callbacks; the grant comes on the
// form's refresh event.
class RewardVideo {
public:
    static constexpr const char* TAG = "freevideo";

    // Arms the button when the form has it; false when it has not.
    static bool armButton(qz::UIBase* form, const char* button, int placement);
    static void request(int placement);
};

}  // namespace zub
