#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The pop-up "tools": an overlay that carries the world map's chapter animation while the first
// map's teaching goes on; its out action ends with the form leaving.
class UIFormTools : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "tools";

    // Opens "tools" without blur; null when what opens is not this form.
    static UIFormTools* popUp();

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
