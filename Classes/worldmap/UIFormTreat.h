#pragma once

#include <string>

#include "player/TreatManager.h"
#include "zubCore/component/animation/AnimationID.h"
#include "zubCore/ui/UICustomBase.h"

namespace qz {
class AniPlayer;
class Spine;
class UILabelBase;
}  // namespace qz

namespace zub {

// The treat event's dialog: the target level with the progress towards it, two puppies holding the
// level reward and the time bonus with their counts and the bonus countdown, a sales puppy that
// reacts to taps, and either the way to the next level or the claim. The claim pays, moves the
// event to the next target and plays the puppies' hand-over; after the last target it closes the
// form and the event. Without skeletons or icons the claim runs on the same clock.
class UIFormTreat : public qz::UICustomBase {
public:
    static constexpr const char* PUPPY = "puppytreat";
    static constexpr const char* SALES_PUPPY = "puppysales";
    static constexpr const char* ICON_SLOT = "item";
    static constexpr const char* MUSIC = "music/treat.mp3";
    static constexpr const char* MAP_MUSIC = "music/music_map.mp3";
    static constexpr const char* MARKER_FRAME = "img/bar_4.png";
    static constexpr const char* MARKER_KEY = "updateProgressMarker";
    static constexpr const char* SALE_PRODUCTS_EVENT = "UpdateMapSaleProducts";
    static constexpr int MARKER_TAG = 5;
    static constexpr int LIVES_KIND = 11;
    static constexpr float ICON_SCALE = 1.25f;
    static constexpr float FLY_SCALE = 1.5f;
    static constexpr float FLY_OUT_DELAY = 1.5f;
    static constexpr float FLY_SECONDS = 1.0f;
    static constexpr float FADE_SECONDS = 0.1f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name);

    using qz::UICustomBase::UICustomBase;
    ~UIFormTreat() override;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void onExit() override;

    void initUI();
    void initPopyAni();
    void addAwardAni();
    void addAwardNumTb();
    void initProgressBar();
    void initButtonGroup(bool hidePlay);
    // The icon of the current target's reward at that index; none for a reward it lacks.
    qz::AnimationID getLinkRewardIcon(int index) const;
    void nowUIRefresh();
    void visibleOr(const std::string& name, bool visible);
    void visibleBt(const std::string& name, bool on);

    void getRefreshAllUI();
    void getReward();
    void spineAniShowNext(qz::Spine* puppy, int index, const std::string& animation, TreatItem next, bool last);

    // "x" and the count, with "min" for unlimited-lives minutes.
    static std::string rewardText(const RewardInfo& reward);

    qz::Spine* getPuppy(int index) const { return index == 0 ? _puppy1 : _puppy2; }
    qz::Spine* getSalesPuppy() const { return _salesPuppy; }
    const TreatItem& getCurrentTarget() const { return _current; }
    int getTargetLevel() const { return _targetLevel; }
    bool isBonusAvailable() const { return _bonusAvailable; }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    qz::UIBase* elementIn(qz::UIBase* holder, const std::string& name) const;
    const RewardInfo* rewardOf(const TreatItem& target, int index) const;
    qz::AniPlayer* makeIcon(const TreatItem& target, int index) const;
    void addPuppy(qz::Spine* puppy, qz::UIBase* holder, qz::AniPlayer* icon);
    void playOpening();
    void onOpeningDone();
    void onCountdown();
    void tapSalesPuppy();
    void play();
    void claim();
    void onPuppyDone(qz::Spine* puppy, int index, const TreatItem& next, bool last);
    void showAgain(qz::Spine* puppy, int index);
    void flyOut(const std::string& animation, int index, bool last);
    void onLanded(int index, bool last);
    void placeMarker(qz::UIBase* bar);

    qz::UIBase* _holder1 = nullptr;        // "or4"
    qz::UIBase* _holder2 = nullptr;        // "or5"
    qz::AniPlayer* _icon1 = nullptr;       // retained
    qz::AniPlayer* _icon2 = nullptr;       // retained
    qz::UILabelBase* _countdown = nullptr;  // "tb3" of "or5"
    qz::Spine* _puppy1 = nullptr;
    qz::Spine* _puppy2 = nullptr;
    qz::Spine* _salesPuppy = nullptr;
    TreatItem _current;
    int _targetLevel = 0;
    int _topLevel = 0;
    bool _bonusAvailable = true;
    bool _countdownFrameShown = true;
    mutable bool _missingRewardLogged = false;
};

}  // namespace zub
