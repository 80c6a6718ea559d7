#pragma once

#include <cstdint>
#include <string>

// The extras record of the profile: unlimited lives, daily sign-in, shop and revive counters, the
// day text, pop-up flags, the ads-removed flag, nickname, icon and social-login flags. Saved whole,
// all 25 keys, with the sound manager's two switches among them.
class UserExtendRef {
public:
    void save();
    // Also hands the stored switches to the sound manager.
    void load();

    std::string nextSignInDate;
    std::string day;
    int notConsumeEnergyBuff = 0;
    bool revivalGiftValueHasBuy = false;
    int signLv = 1;
    int shopCount = 1;
    int64_t shopTime = 0;
    int doubleCoin = 0;
    int reviveCount = 0;
    bool isCanGetDailySignInGift = true;
    bool isPopUpFreeLife = false;
    bool isPopExtraUI = false;
    bool isTouchedFllow = false;
    bool isPopFllowThisDay = false;
    // False until load(); a fresh install reads true.
    bool isPopUpOpenScene = false;
    bool isRemoveAd = false;
    bool removeAdIsPop = false;
    bool hasNetWorkPop = false;
    std::string nickName;
    std::string iconName;
    bool isLoginInFBFirstTime = true;
    int userUUID = 0;
    bool isPresentCoinNext_FB = false;

    // The sound manager's switches as last saved or loaded.
    bool music = true;
    bool sound = true;
};
