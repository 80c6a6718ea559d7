#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The skill-use form "item_use": for now it builds its layout and binds nothing.
class UIFormItemUse : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "item_use";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
