#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The first-purchase gift pop-up "first_gift": the pack's countdown, which changes only when the
// gift's timer says so, and a buy button for the pack (pay id 106).
class UIFormFirstGift : public qz::UICustomBase {
public:
    static constexpr const char* FORM = "first_gift";
    static constexpr const char* TIMER_EVENT = "FirstValueGiftUITimmerRefresh";
    static constexpr int PAY_ID = 106;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initUI();
};

}  // namespace zub
