#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// Two switches, sound effects ("bt5") and music ("bt4"), ticked meaning off; each change
// sets the sound service and saves the profile's extras record.
class UIFormOption : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "option";

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
