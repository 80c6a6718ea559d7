#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The skin book "skins_book": for now it builds its layout and binds nothing.
class UIFormChangeSkin : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "skins_book";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
