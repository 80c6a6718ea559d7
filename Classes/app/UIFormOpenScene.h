#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// An opening animation ("or2") that removes the pop-up "openscene" when it has played.
class UIFormOpenScene : public qz::UICustomBase {
public:
    // Also the pop-up the form removes when its animation has played.
    static constexpr const char* FORM = "openscene";

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
