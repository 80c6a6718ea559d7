#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The unhappy answer of a rating prompt: "bt1" sends a feedback mail to the support address,
// once, and closes.
class UIFormRateNo : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "rate_no";
    static constexpr const char* MAIL_SUBJECT = "suggestion_Tarnwick2";

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
