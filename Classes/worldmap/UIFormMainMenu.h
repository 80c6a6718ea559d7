#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The world map's form "map". For now it builds its layout and binds nothing; the map itself,
// its markers and its pop-up queue come with the map form.
class UIFormMainMenu : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "map";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
