#pragma once

#include <string>
#include <vector>

#include "player/RD7sign.h"
#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The sign-in double: a watched video ("SignVideoReward") gives the day's sign-in rewards once
// more, shown in the item tip; the form then closes.
class UIFormAdDouble : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "ad_double";
    static constexpr const char* REWARD_EVENT = "SignVideoReward";
    static constexpr int PLACEMENT = 1;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void setSignReward(const std::vector<SignReward>& rewards) { _rewards = rewards; }
    const std::vector<SignReward>& getRewards() const { return _rewards; }

private:
    void grant();

    std::vector<SignReward> _rewards;
};

}  // namespace zub
