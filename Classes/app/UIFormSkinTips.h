#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The skin unlock tip "skins_un": for now it builds its layout and binds nothing.
class UIFormSkinTips : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "skins_un";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
