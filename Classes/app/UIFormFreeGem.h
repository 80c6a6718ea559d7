#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The free gems: a watched video ("DiamondsReward") gives one or two diamonds, two on the
// player's second video, shown in the item tip; the form closes and counts the video.
class UIFormFreeGem : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "free_gem";
    static constexpr const char* REWARD_EVENT = "DiamondsReward";
    static constexpr int PLACEMENT = 2;
    static constexpr int DIAMONDS = 0;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // The number of free-gem videos the player has watched.
    void initEx(int times) { _times = times; }
    int getTimes() const { return _times; }
    // 2 for the second video, else 1 or 2 by the C library's rand.
    static int amountFor(int times);

private:
    void grant();

    int _times = 0;
};

}  // namespace zub
