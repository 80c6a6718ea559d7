#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The avatar picker "avatar": for now it builds its layout and binds nothing.
class UIFormChooseIcon : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "avatar";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
