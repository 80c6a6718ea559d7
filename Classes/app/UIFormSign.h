#pragma once

#include <string>
#include <vector>

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class Spine;
}

namespace zub {

struct SignReward;

// The seven-day sign-in calendar: past days marked, today's slot highlighted with its claim
// button and, two seconds on, a pointing hand. The claim plays the slot's opening, then shows the
// day's rewards in the item tip, grants them, moves the cycle on a day, dates the next claim
// tomorrow and closes the form.
class UIFormSign : public qz::UICustomBase {
public:
    // The layout name is the opener's choice; this is the name tests file it under.
    static constexpr const char* FORM = "sign";
    static constexpr const char* HAND = "click";
    static constexpr const char* CLAIM_EFFECT = "signin_item_show_delay";
    static constexpr const char* DATE_KEY_SUFFIX = "D_DailySignIn";
    static constexpr int DAYS = 7;
    static constexpr int HAND_Z = 2000;
    static constexpr float HAND_DELAY_SECONDS = 2.0f;
    static constexpr float HAND_FADE_SECONDS = 0.3f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void showUI();
    // Grants today's rewards and moves the profile on to the next day.
    void saveData();
    void initUI() {}

    // The date key of a day number: "%dD_DailySignIn".
    static std::string dateKey(int day);
    // The rewards of a sign-in level (1 to 7) that have an item record; others are logged.
    static std::vector<SignReward> rewardsOf(int level);

    qz::Spine* getHand() const { return _hand; }
    bool isClaimed() const { return _claimed; }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    qz::UIBase* numbered(const char* prefix, int number) const { return element(prefix + std::to_string(number)); }
    void layOutToday(int level);
    void showHand(int level);
    void claim(int day, qz::UIBase* button);
    void finishClaim();

    qz::Spine* _hand = nullptr;
    bool _claimed = false;
    bool _finished = false;
};

}  // namespace zub
