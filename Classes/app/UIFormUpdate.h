#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The new-version prompt "update": for now it builds its layout and binds nothing.
class UIFormUpdate : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "update";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
