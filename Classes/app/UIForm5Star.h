#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The rating prompt "rate_us": "bt2" asks the Java side to rate and marks the player as having
// rated, and the form stays open; "bt1" closes it.
class UIForm5Star : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "rate_us";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
