#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The settings form "setting": for now it builds its layout and binds nothing.
class UIFormSetting : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "setting";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
