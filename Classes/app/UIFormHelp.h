#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// A help page: "bt1" closes it, and when it leaves the stage, by any means, the top-most
// "setting" pop-up under it closes too.
class UIFormHelp : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "help";
    static constexpr const char* SETTINGS = "setting";

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
