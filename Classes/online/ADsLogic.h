#pragma once

#include <functional>
#include <string>

namespace qz {
class UIBase;
}

// Rewarded videos behind the waiting form, their answers turned into refresh events, and the
// in-house cross-promotion icon and banner: their placing and the icon's tap.
class ADsLogic {
public:
    static constexpr const char* MIREFEN_CONFIG = "mirefen/mirefen.json";

    // Fills the reward-result, ad-shown (a handler that does nothing, replaced by ADs) and
    // icon-click slots.
    static void init();
    static void showRewardAD(const std::string& tag, int rewardId, const std::function<void()>& before,
                             const std::function<void()>& after);
    static void showMirefenIconAd(const qz::UIBase* element);
    static void showMirefenBannerAd(const qz::UIBase* element);

    static void onRewardResult(bool success, int rewardId);
    static void onIconClicked(const std::string& picturePath, const std::string& target);
};
