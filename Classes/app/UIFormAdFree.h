#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The ad-removal offer "ads_free": for now it builds its layout and binds nothing.
class UIFormAdFree : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "ads_free";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
