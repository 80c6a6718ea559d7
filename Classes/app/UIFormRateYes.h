#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The happy answer of a rating prompt: "bt1" opens the store's rating page, each time, and the
// form stays open.
class UIFormRateYes : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "rate_yes";

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
