/*
 * Lays out the week of sign-in slots from the profile's level and carries one claim through to its
 * end. Initialising runs showUI, which marks past slots and gives today's slot its button and
 * delayed hand. A tap runs claim, which starts the slot's opening and leaves finishClaim to save
 * and then close. _claimed keeps the hand from appearing after a tap, and _finished lets the
 * saving run only once. Elements are found by numbered names, and a missing one is passed over.
 */
#include "app/UIFormSign.h"

#include <algorithm>

#include "app/FormLooks.h"
#include "app/UIFormItemTip.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "player/DayNumber.h"
#include "player/RD7sign.h"
#include "player/RDItemData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/BaseAniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {

// The day past the seventh, which the calendar shows as a whole week claimed.
constexpr int WEEK_DONE = UIFormSign::DAYS + 1;
// What the item tip is told of a sign-in claim.
constexpr int SIGN_TIP_FLAG = 2;

// The slot box's player: the box's own, else its first child when that is one.
qz::AniPlayer* playerOf(qz::UIBase* box) {
    if (!box) return nullptr;
    if (auto* aniBox = dynamic_cast<qz::UIAniBox*>(box))
        if (aniBox->getAniPlayer()) return aniBox->getAniPlayer();
    // An animation box without a player of its own also ends up here. A first child of another
    // type gives null, which claim handles.
    const auto& children = box->getChildren();
    return children.empty() ? nullptr : dynamic_cast<qz::AniPlayer*>(children.front());
}

}  // namespace

void UIFormSign::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormSign>::create);
}

bool UIFormSign::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    // showUI looks elements up by name, so the base has to be initialised first.
    showUI();
    return true;
}

// Day 20000 gives "20000D_DailySignIn".
std::string UIFormSign::dateKey(int day) {
    return std::to_string(day) + DATE_KEY_SUFFIX;
}

// A damaged level beyond the week lays out no more than the week and the day past it.
void UIFormSign::showUI() {
    const int level = UserManager::getInstance()->getUserExtendRef()->signLv;
    if (level < 1) return;
    for (int i = 0; i < std::min(level, WEEK_DONE); ++i) {
        // At level 3, i runs from 0 to 2: of these highlights only "or20" is lit, "or4" and "or6"
        // mark the past days, and layOutToday takes the last slot. At level 8 the highlights
        // "or18" to "or25" are all lit and the marks are hidden.
        if (qz::UIBase* highlight = numbered("or", 18 + i)) highlight->setVisible(level == WEEK_DONE || i == level - 1);
        if (i == level - 1)
            layOutToday(level);
        else if (qz::UIBase* mark = numbered("or", 2 * i + 4))
            mark->setVisible(level != WEEK_DONE);
    }
}

void UIFormSign::layOutToday(int level) {
    // The button below works at once while the hand waits, so a claim can come before showHand
    // runs.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(HAND_DELAY_SECONDS), eng::CallFunc::create([this, level] { showHand(level); })}));
    auto* button = dynamic_cast<qz::UIButton*>(numbered("bt", level));
    if (!button) return;
    button->setVisible(true);
    button->setEnableUserTouch(true);
    // Buttons are numbered by level, slots by a day counted from 0: level 3 has "bt3" and day 2.
    const int day = level - 1;
    button->setTouchEndCallback([this, day](qz::UIBase* tapped) { claim(day, tapped); });
}

void UIFormSign::showHand(int level) {
    qz::UIBase* anchor = numbered("tb", level + 1);
    // A tap during the delay must not be followed by a hand pointing at a claimed slot.
    if (_claimed || _hand || !anchor) return;
    _hand = qz::Spine::create(HAND);
    if (!_hand) return;
    _hand->setCascadeOpacityEnabled(true);
    _hand->setAnimation(0, HAND, true);
    // The point lies in the anchor's coordinates but the hand is a child of the form, so it is
    // converted through world space.
    _hand->setPosition(convertToNodeSpace(anchor->convertToWorldSpace(eng::Vec2(-30, 30))));
    addChild(_hand, HAND_Z);
}

// A slot without its opening animation skips only the look: the claim still completes.
void UIFormSign::claim(int day, qz::UIBase* button) {
    _claimed = true;
    button->setEnableUserTouch(false);
    if (_hand) _hand->runAction(eng::FadeOut::create(HAND_FADE_SECONDS));
    if (qz::UIBase* highlight = numbered("or", 18 + day)) highlight->setVisible(false);
    // Day 2 opens "or7", the box of the slot whose highlight is "or20".
    qz::UIBase* box = numbered("or", 2 * day + 3);
    qz::AniPlayer* player = playerOf(box);
    if (player && player->getPlayer()) {
        player->getPlayer()->setPlayState(qz::ANI_PLAY_ONCE, true);
        player->setPlayOverFunction([this](void*) { finishClaim(); });
    } else {
        formlooks::nextTurn(this, [this] { finishClaim(); });
    }
    if (!box) return;
    box->setVisible(true);
    if (qz::ParticleGroup* effect =
            qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(CLAIM_EFFECT)) {
        effect->setPosition(eng::Vec2(0, 0));
        box->addChild(effect, 1);
    }
}

// Saves before the out action starts; a second call, such as a repeated end of the animation, does
// nothing.
void UIFormSign::finishClaim() {
    if (_finished) return;
    _finished = true;
    saveData();
    runOutAction();
}

std::vector<SignReward> UIFormSign::rewardsOf(int level) {
    std::vector<SignReward> rewards;
    const RD7sign* sign = RunDataManager::getInstance()->find<RD7sign>();
    if (!sign) return rewards;
    // Levels count from 1 and the record's days from 0, so level 3 asks for day 2.
    for (const SignReward& reward : sign->getRewardItemByday(level - 1)) {
        if (reward.item)
            rewards.push_back(reward);
        else
            eng::logWarn("sign-in day %d: a reward without an item record grants nothing", level);
    }
    return rewards;
}

// A level outside the week grants nothing and leaves the cycle as it is.
void UIFormSign::saveData() {
    UserManager* user = UserManager::getInstance();
    const int level = user->getUserExtendRef()->signLv;
    if (level < 1 || level > DAYS) {
        eng::logWarn("sign-in level %d has no day to claim; nothing is granted", level);
        return;
    }
    // An empty list still moves the level and the next date on.
    const std::vector<SignReward> rewards = rewardsOf(level);
    user->addDailySignInLv(1);
    // The tip only displays the rewards: if it does not open, the items are granted all the same.
    if (UIFormItemTip* tip = UIFormItemTip::popUp()) tip->initWithItemEx(rewards, SIGN_TIP_FLAG);
    for (const SignReward& reward : rewards) user->addItem(reward.item->id, reward.count);
    user->setIsCanGetDailyGift(false);
    user->setNextSignInDate(dateKey(DayNumber::today() + 1));
}

}  // namespace zub
