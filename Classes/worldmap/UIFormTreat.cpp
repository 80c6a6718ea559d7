/*
 * Runs the treat offer: a target level with a reward for reaching it and a second, timed bonus
 * reward, each held by a puppy. initUI() reads the target, the top level and the target's data,
 * and the other set-up steps build on those three. From then on the refresh event drives the
 * countdown and the loss of the bonus. claim() moves to the next target, pays the old one and
 * starts a chain of animations and delays that ends either in a refreshed form or in closing it.
 * Touches stay off throughout that chain.
 */
#include "worldmap/UIFormTreat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/Tools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "os/Clock.h"
#include "player/OfferForms.h"
#include "player/RDItemData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace zub {

namespace {

// How often the progress marker is moved, once per frame at 60 frames a second.
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

TreatManager* treat() {
    return TreatManager::getInstance();
}

void loop(qz::Spine* puppy, const std::string& animation) {
    if (puppy) puppy->setAnimation(0, animation, true);
}

// Once, then the second looping.
void playThen(qz::Spine* puppy, const std::string& once, const std::string& looped) {
    if (!puppy) return;
    puppy->setAnimation(0, once, false);
    puppy->addAnimation(0, looped, true);
}

}  // namespace

void UIFormTreat::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormTreat>::create);
}

UIFormTreat::~UIFormTreat() {
    // Balances the retain() calls in addAwardAni(); either icon may be null.
    if (_icon1) _icon1->release();
    if (_icon2) _icon2->release();
}

bool UIFormTreat::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    qz::SoundManager::getInstance()->playMusic(MUSIC, true, 1.0f, nullptr, true);
    return true;
}

void UIFormTreat::onExit() {
    // Puts the map's music back in place of the track started in initWith().
    qz::SoundManager::getInstance()->playMusic(MAP_MUSIC, true, 1.0f, nullptr, true);
    qz::UICustomBase::onExit();
}

void UIFormTreat::initUI() {
    // These three come first: the puppies, the icons, the progress bar and the buttons are all
    // chosen from them.
    _targetLevel = treat()->getNowTreatLevel();
    _topLevel = UserManager::getInstance()->getUserRef()->getTopLevelId();
    _current = treat()->getTreatDataByLevel(_targetLevel);
    initPopyAni();
    addAwardAni();
    initProgressBar();
    initButtonGroup(false);
    if (auto* button = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        button->setTouchEndCallback([this](qz::UIBase* tapped) {
            // Turned off before play(), so a double tap cannot start the exit twice.
            tapped->setEnableUserTouch(false);
            play();
        });
}

qz::UIBase* UIFormTreat::elementIn(qz::UIBase* holder, const std::string& name) const {
    return holder ? holder->findChildByName(getUIFormName(), name) : nullptr;
}

void UIFormTreat::visibleOr(const std::string& name, bool visible) {
    if (qz::UIBase* found = element(name)) found->setVisible(visible);
}

void UIFormTreat::visibleBt(const std::string& name, bool on) {
    if (auto* button = findChildByName<qz::UIButton>(getUIFormName(), name)) {
        button->setVisible(on);
        button->setEnableUserTouch(on);
    }
}

std::string UIFormTreat::rewardText(const RewardInfo& reward) {
    // For goodsNum 30 this gives "x30min" for the lives kind and "x30" for anything else.
    return "x" + std::to_string(reward.goodsNum) + (reward.goodsId == LIVES_KIND ? "min" : "");
}

// A target with fewer than two rewards shows, pays and flies only what it has.
const RewardInfo* UIFormTreat::rewardOf(const TreatItem& target, int index) const {
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. The
    // pointer leads into the target's own list, so it must not outlive that target.
    if (index >= 0 && static_cast<size_t>(index) < target.rewards.size()) return &target.rewards[index];
    // Logged once per form, since the same gap is met again by the icons, the labels and the
    // payment.
    if (!_missingRewardLogged) {
        _missingRewardLogged = true;
        eng::logWarn("treat target %d has no reward %d", target.level, index);
    }
    return nullptr;
}

// Gives the id (-1, -1) when the reward, the item table or the item itself is missing.
qz::AnimationID UIFormTreat::getLinkRewardIcon(int index) const {
    const RewardInfo* reward = rewardOf(_current, index);
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    const Item* item = reward && items ? items->getItemById(reward->goodsId) : nullptr;
    return item ? item->icon : qz::AnimationID(-1, -1);
}

// Returns null if any link from reward to item to animation is missing; callers then go on without
// an icon.
qz::AniPlayer* UIFormTreat::makeIcon(const TreatItem& target, int index) const {
    const RewardInfo* reward = rewardOf(target, index);
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    const Item* item = reward && items ? items->getItemById(reward->goodsId) : nullptr;
    qz::AniPlayer* icon = item ? qz::AniPlayer::create(item->icon) : nullptr;
    if (icon) icon->setScale(ICON_SCALE);
    return icon;
}

void UIFormTreat::initPopyAni() {
    qz::UIBase* holder = element("or10");
    // Created only when its holder exists, so the addChild() below needs no check of its own.
    if (holder) _salesPuppy = qz::Spine::create(SALES_PUPPY);
    if (_salesPuppy) {
        if (_topLevel < _targetLevel)
            playThen(_salesPuppy, "show", "stand");
        else
            loop(_salesPuppy, "reward_ready_01");
        holder->addChild(_salesPuppy);
    }
    if (auto* tap = findChildByName<qz::UIButton>(getUIFormName(), "bt5")) {
        tap->setVisible(true);
        tap->setTouchEndCallback([this](qz::UIBase*) { tapSalesPuppy(); });
    }
}

void UIFormTreat::tapSalesPuppy() {
    // Only the idle animation answers a tap; taps during "show", "special" or the reward
    // animations are ignored, so they are not cut short.
    if (_salesPuppy && _salesPuppy->getCurrentAnimationName() == "stand") playThen(_salesPuppy, "special", "stand");
}

// The holder must not be null; addAwardAni() has checked it. Without an icon the puppy still
// appears, with nothing added to its slot.
void UIFormTreat::addPuppy(qz::Spine* puppy, qz::UIBase* holder, qz::AniPlayer* icon) {
    if (!puppy) return;
    if (icon) puppy->addSlotChild(ICON_SLOT, icon);
    holder->addChild(puppy);
}

void UIFormTreat::addAwardAni() {
    _holder1 = element("or4");
    _holder2 = element("or5");
    // Both holders are needed; without them neither the puppies nor the countdown are set up.
    if (!_holder1 || !_holder2) return;
    _puppy1 = qz::Spine::create(PUPPY);
    _puppy2 = qz::Spine::create(PUPPY);
    _icon1 = makeIcon(_current, 0);
    _icon2 = makeIcon(_current, 1);
    // The form keeps its own reference, because flyOut() still clones the old icon after
    // onPuppyDone() may have put a new one in the puppy's slot.
    if (_icon1) _icon1->retain();
    if (_icon2) _icon2->retain();
    addPuppy(_puppy1, _holder1, _icon1);
    addPuppy(_puppy2, _holder2, _icon2);
    if (treat()->isOpeningPending()) {
        playOpening();
    } else {
        const bool reached = _topLevel >= _targetLevel;
        loop(_puppy1, reached ? "stand_ready_01" : "stand_01");
        loop(_puppy2, reached ? "stand_ready_02" : "stand_02");
        // Written at once here; in the opening branch onOpeningDone() writes the texts when the
        // puppies have appeared.
        addAwardNumTb();
    }
    _countdown = dynamic_cast<qz::UILabelBase*>(elementIn(_holder2, "tb3"));
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(TreatManager::kRefreshEvent, this,
                                                                    [this] { onCountdown(); });
    // Raised after the registration above, so that this form is already listening.
    if (treat()->getLimitTimmer() == 0) OfferForms::raise(TreatManager::kRefreshEvent);
}

// A puppy that was not made counts as having finished its opening at once.
void UIFormTreat::playOpening() {
    // While this is false onCountdown() goes on updating the text but does not show the frame, so
    // a refresh cannot reveal it during the opening.
    _countdownFrameShown = false;
    visibleOr("or12", false);
    // Cleared at the start, so the opening is not repeated if the form is closed halfway through.
    treat()->setOpeningPending(false);
    Tools::doDelayAction(
        this, 0.5f, [this] { if (_puppy2) _puppy2->setAnimation(0, "opening_02", false); }, 0.3f,
        [this] {
            if (!_puppy1) {
                onOpeningDone();
                return;
            }
            _puppy1->setAnimation(0, "opening_01", false);
            // The first puppy's end stands for the whole opening; the second has no listener.
            _puppy1->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { onOpeningDone(); });
        });
}

void UIFormTreat::onOpeningDone() {
    playThen(_puppy1, "show_01", "stand_01");
    playThen(_puppy2, "show_02", "stand_02");
    addAwardNumTb();
    visibleOr("or12", true);
    _countdownFrameShown = true;
    // Complete also fires for later animations and for each pass of a loop; a listener left in
    // place would restart "show_01" again and again.
    if (_puppy1) _puppy1->setCompleteListener(nullptr, nullptr);
}

// Hides a label rather than leaving an old text when there is no target, no such reward or, for
// "tb7", when the bonus is lost.
void UIFormTreat::addAwardNumTb() {
    const bool noTarget = _targetLevel == TreatManager::kNoTarget;
    if (auto* level = dynamic_cast<qz::UILabelBase*>(elementIn(_holder1, "tb6"))) {
        const RewardInfo* reward = noTarget ? nullptr : rewardOf(_current, 0);
        level->setVisible(reward != nullptr);
        if (reward) level->setString(rewardText(*reward));
    }
    if (auto* bonus = dynamic_cast<qz::UILabelBase*>(elementIn(_holder2, "tb7"))) {
        const RewardInfo* reward = noTarget || treat()->isBonusLost() ? nullptr : rewardOf(_current, 1);
        bonus->setVisible(reward != nullptr);
        if (reward) bonus->setString(rewardText(*reward));
    }
}

void UIFormTreat::onCountdown() {
    qz::UIBase* frame = element("or12");
    if (!_countdown || !frame) return;
    const std::string text = treat()->getReduTimmer();
    // An empty text means the time is up. Until then the bonus counts as available, which
    // getReward() and the choice of its end animation rely on.
    if (!text.empty()) {
        _bonusAvailable = true;
        if (_countdownFrameShown) frame->setVisible(true);
        _countdown->setString(text);
        return;
    }
    if (_countdownFrameShown) frame->setVisible(false);
    _bonusAvailable = false;
    nowUIRefresh();
}

void UIFormTreat::nowUIRefresh() {
    // The bonus was lost earlier, so the puppy goes straight to its idle state without replaying
    // the loss.
    if (treat()->isBonusLost()) {
        loop(_puppy2, "stand_03");
        return;
    }
    treat()->setHasLimit(true);
    // Only a player still short of the target sees the failure; otherwise the sales puppy keeps
    // showing that the level reward is ready.
    if (_topLevel < _targetLevel) playThen(_salesPuppy, "reward_fail", "stand");
    playThen(_puppy2, "show_03", "stand_03");
    if (qz::UIBase* bonus = elementIn(_holder2, "tb7")) bonus->setVisible(false);
}

void UIFormTreat::initProgressBar() {
    // Progress is measured from the level at which this target began, not from 0.
    const int start = treat()->getStartLevel();
    if (auto* bar = dynamic_cast<qz::UIProgressBar*>(element("or16"))) {
        bar->setPercent(static_cast<float>(TreatManager::progressPercent(_topLevel, start, _targetLevel)), false);
        placeMarker(bar);
    }
    // (target - start) differs from (top - start) just when the target is not the top level.
    if (_targetLevel != _topLevel)
        if (auto* label = dynamic_cast<qz::UILabelBase*>(element("tb1")))
            label->setString("Level: " + std::to_string(_topLevel) + "/" + std::to_string(_targetLevel));
}

// The marker rides on the bar's fill; a second lay-out replaces the first marker.
void UIFormTreat::placeMarker(qz::UIBase* bar) {
    bar->removeChildByTag(MARKER_TAG);
    eng::Sprite* marker = eng::Sprite::createWithSpriteFrameName(MARKER_FRAME);
    if (!marker) return;
    const float barWidth = bar->getContentSize().width;
    const float markerWidth = marker->getContentSize().width;
    // The place for 0 percent: with a bar 400 wide and a marker 40 wide, x is 20 - 200 = -180.
    marker->setPosition(eng::Vec2(markerWidth / 2 - barWidth / 2, 0));
    bar->addChild(marker, 0, MARKER_TAG);
    // Holds because initProgressBar() passes only what it has already cast to a progress bar.
    auto* progress = static_cast<qz::UIProgressBar*>(bar);
    bar->schedule(
        [progress](float) {
            // Looked up by tag on each run instead of being captured, so the callback follows a
            // replaced marker and never holds a removed one.
            eng::Node* shown = progress->getChildByTag(MARKER_TAG);
            const float percent = progress->getShownPercent();
            // NaN needs its own test, since comparing it with 100 gives false and it would end up
            // in the position.
            if (!shown || std::isnan(percent) || percent > 100.0f) return;
            const float width = progress->getContentSize().width;
            const float own = shown->getContentSize().width;
            // With the same sizes, 50 percent gives 200 + 20 - 200 = 20, and 0 percent gives the
            // starting -180.
            shown->setPosition(eng::Vec2(percent / 100.0f * width + own / 2 - width / 2, 0));
        },
        FRAME_SECONDS, MARKER_KEY);
}

// hidePlay matters only below the target: claim() passes true through getRefreshAllUI(), and "bt2"
// then waits for the end of showAgain().
void UIFormTreat::initButtonGroup(bool hidePlay) {
    if (_topLevel < _targetLevel) {
        visibleOr("or6", true);
        visibleBt("bt1", true);
        if (!hidePlay) visibleBt("bt2", true);
        return;
    }
    visibleOr("or7", true);
    visibleBt("bt3", true);
    if (auto* button = findChildByName<qz::UIButton>(getUIFormName(), "bt3"))
        button->setTouchEndCallback([this](qz::UIBase*) { claim(); });
}

void UIFormTreat::play() {
    // Copied by value, so the exit callback does not have to read the form while it is leaving.
    const int top = _topLevel;
    setOnExitCallback([top] {
        if (UIFormStandby* standby = UIFormStandby::popUp()) standby->initWithLevelId(top, nullptr);
    });
    runOutAction();
}

// The order matters. The new target must be set before the refresh draws it, while _current must
// stay the old target until getReward() has paid it. With target 20 claimed and 40 next, the form
// already shows 40 while the rewards of 20 are added. _bonusAvailable is reset last, as both the
// refresh and the payment read it.
void UIFormTreat::claim() {
    setTouchEnable(false);
    _targetLevel = treat()->getNextTreatLevel();
    treat()->setNowTreatLevel(_targetLevel);
    getRefreshAllUI();
    getReward();
    _current = treat()->getTreatDataByLevel(_targetLevel);
    _bonusAvailable = true;
    treat()->setHasLimit(false);
    OfferForms::raise(SALE_PRODUCTS_EVENT);
}

void UIFormTreat::getReward() {
    UserManager* user = UserManager::getInstance();
    // The level reward is paid whether or not the time ran out; only the second reward depends on
    // it.
    if (const RewardInfo* level = rewardOf(_current, 0)) user->addItem(level->goodsId, level->goodsNum);
    if (!_bonusAvailable) return;
    if (const RewardInfo* bonus = rewardOf(_current, 1)) user->addItem(bonus->goodsId, bonus->goodsNum);
}

void UIFormTreat::getRefreshAllUI() {
    visibleOr("or6", false);
    visibleOr("or7", false);
    for (const char* button : {"bt1", "bt2", "bt3"}) visibleBt(button, false);
    // Everything was hidden first, so only the group that fits the new target comes back.
    initButtonGroup(true);
    if (_salesPuppy) {
        // One claim sequence on track 0: each part waits for the one before, and the loop at the
        // end keeps the puppy in "stand", where taps work again.
        _salesPuppy->setAnimation(0, "reward_ready_01", false);
        _salesPuppy->addAnimation(0, "reward_ready_02", false);
        _salesPuppy->addAnimation(0, "reward_get", false);
        _salesPuppy->addAnimation(0, "stand", true);
    }
    // The name also tells flyOut() what to do: "dead_02" sends the bonus icon flying, "dead_03"
    // does not.
    const std::string bonusEnd = _bonusAvailable ? "dead_02" : "dead_03";
    if (_targetLevel == TreatManager::kNoTarget) {
        // No target follows, so the empty TreatItem is only a placeholder; with last set its
        // rewards are never read.
        spineAniShowNext(_puppy1, 0, "dead_01", TreatItem(), true);
        spineAniShowNext(_puppy2, 1, bonusEnd, TreatItem(), true);
        visibleOr("or17", false);
        return;
    }
    // Hidden until showAgain() has brought the puppies back, when the texts for the new target are
    // written.
    for (const char* name : {"tb6", "tb7", "or12"}) visibleOr(name, false);
    _countdownFrameShown = false;
    const TreatItem next = treat()->getTreatDataByLevel(_targetLevel);
    spineAniShowNext(_puppy1, 0, "dead_01", next, false);
    spineAniShowNext(_puppy2, 1, bonusEnd, next, false);
    // Worked out in 64 bits and then clamped to the int range: 30 minutes from 1700000000 gives
    // 1700001800, and a larger sum stops at INT32_MAX instead of overflowing.
    const int64_t end = sys::time() + static_cast<int64_t>(next.minutes) * 60;
    treat()->setLimitTimmer(static_cast<int>(std::clamp<int64_t>(end, 0, INT32_MAX)));
    // Must come before initProgressBar(), which reads the start level back; the bar then begins
    // afresh from the current top level.
    treat()->setStartLevel(_topLevel);
    initProgressBar();
}

// A puppy that was not made counts as having finished its animation at once.
void UIFormTreat::spineAniShowNext(qz::Spine* puppy, int index, const std::string& animation, TreatItem next,
                                   bool last) {
    if (puppy) {
        puppy->setAnimation(0, animation, false);
        puppy->setCompleteListener([](skel::TrackEntry*) {},
                                   [this, puppy, index, next, last](skel::TrackEntry*) {
                                       onPuppyDone(puppy, index, next, last);
                                   });
    } else {
        onPuppyDone(nullptr, index, next, last);
    }
    // Timed from the start of the end animation and independent of its completion, so the flight
    // also happens without a puppy.
    Tools::doDelayAction(this, FLY_OUT_DELAY, [this, animation, index, last] { flyOut(animation, index, last); });
}

void UIFormTreat::onPuppyDone(qz::Spine* puppy, int index, const TreatItem& next, bool last) {
    // Whichever puppy finishes first hides both holders; the second call repeats it without
    // effect.
    if (last) {
        visibleOr("or4", false);
        visibleOr("or5", false);
        return;
    }
    if (puppy) {
        puppy->shiftSlotChild(ICON_SLOT, true);
        if (qz::AniPlayer* icon = makeIcon(next, index)) puppy->addSlotChild(ICON_SLOT, icon);
        // Removed before the next animations start, because their completion would bring the puppy
        // here again.
        puppy->setCompleteListener(nullptr, nullptr);
    }
    Tools::doDelayAction(this, 1.0f, [this, puppy, index] { showAgain(puppy, index); });
}

// Brings a puppy back with the new reward. The two paths differ: index 1 only animates, while
// index 0 also finishes the refresh for the whole form.
void UIFormTreat::showAgain(qz::Spine* puppy, int index) {
    if (index == 1) {
        if (puppy) puppy->setAnimation(0, "opening_02", false);
        Tools::doDelayAction(this, 1.0f, [puppy] { playThen(puppy, "show_02", "stand_02"); });
        return;
    }
    Tools::doDelayAction(
        this, 0.3f,
        [puppy] {
            // Checked inside the step, so the next one still runs and gives the touches back when
            // there is no puppy.
            if (!puppy) return;
            puppy->setAnimation(0, "opening_01", false);
            puppy->addAnimation(0, "show_01", false);
            puppy->addAnimation(0, "stand_01", true);
        },
        1.0f,
        [this] {
            addAwardNumTb();
            visibleOr("or12", true);
            _countdownFrameShown = true;
            // Ends the lock set at the start of claim().
            setTouchEnable(true);
            visibleBt("bt2", true);
        });
}

// The old reward flies to "or18"; without its icon nothing flies and the landing comes on time.
void UIFormTreat::flyOut(const std::string& animation, int index, bool last) {
    qz::AniPlayer* icon = nullptr;
    qz::UIBase* from = nullptr;
    // The end animation decides which icon flies; a lost bonus matches neither name and has no
    // landing.
    if (animation == "dead_01") {
        icon = _icon1;
        from = _holder1;
    } else if (animation == "dead_02") {
        icon = _icon2;
        from = _holder2;
    } else {
        return;
    }
    qz::UIBase* to = element("or18");
    qz::AniPlayer* copy = icon && from && to ? icon->clone() : nullptr;
    if (!copy) {
        // Takes as long as the flight and fade together, so the closing that hangs on onLanded()
        // comes at the same moment with or without a copy.
        Tools::doDelayAction(this, FLY_SECONDS + FADE_SECONDS, [this, index, last] { onLanded(index, last); });
        return;
    }
    // The copy is a child of the form, so both ends are converted through world space into the
    // form's own coordinates.
    const eng::Vec2 start = convertToNodeSpace(from->convertToWorldSpace(eng::Vec2(0, 220)));
    const eng::Vec2 end = convertToNodeSpace(to->convertToWorldSpace(eng::Vec2(0, 0)));
    // Used for both control points, bending the path to the right: from (100, 300) to (300, 700)
    // it lies at (350, 400).
    const eng::Vec2 control((start.x + end.x) / 2 + 150, start.y + 100);
    copy->setScale(FLY_SCALE);
    copy->setPosition(start);
    addChild(copy, 10000);
    // The landing is reported after the fade, and the copy removes itself as the very last step.
    copy->runAction(eng::Sequence::create({eng::BezierTo::create(FLY_SECONDS, {control, control, end}),
                                           eng::FadeOut::create(FADE_SECONDS),
                                           eng::CallFunc::create([this, index, last] { onLanded(index, last); }),
                                           eng::RemoveSelf::create()}));
}

void UIFormTreat::onLanded(int index, bool last) {
    // Two rewards may land, but only the first one's landing after the final target closes the
    // form, so it closes once.
    if (!last || index != 0) return;
    runOutAction();
    // Set before the event is raised, so that whoever answers it finds the offer already closed.
    treat()->setTreatIsOpen(false);
    OfferForms::raise(SALE_PRODUCTS_EVENT);
}

}  // namespace zub
