#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The skin detail "skin_intro": for now it builds its layout and binds nothing.
class UIFormShowSkin : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "skin_intro";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
