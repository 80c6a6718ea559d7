#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The coin double: a coin amount beside its double, a decline button and a video button; it
// closes only when a watched video is reported ("DoubleCoinUI").
class UIFormCoinDouble : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "coin_double";
    static constexpr const char* REWARD_EVENT = "DoubleCoinUI";
    static constexpr int PLACEMENT = 4;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;

    void initWithCoin(int coins);
};

}  // namespace zub
