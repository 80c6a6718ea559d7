#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The rating prompt "rate_us": for now it builds its layout and binds nothing.
class UIForm5Star : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "rate_us";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
