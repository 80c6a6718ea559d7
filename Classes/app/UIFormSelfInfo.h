#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The player information form "infor": for now it builds its layout and binds nothing.
class UIFormSelfInfo : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "infor";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
