/*
 * Takes the gift box from closed to opened. While the user's first-time flag is set, init plays an
 * introduction with both buttons deaf, and introductionEnd wakes them; otherwise the box can be
 * tapped at once. A tap runs open, which registers reveal under REVEAL_EVENT, may show an ad and
 * then raises that event. reveal draws the booster, plays its clip and raises SHOW_BEGIN_EVENT
 * when the clip ends, or at once if there is no clip.
 */
#include "screens/PrePropNode.h"

#include <random>

#include "engine/actions/Actions.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/HudBody.h"
#include "screens/LevelFormSteps.h"
#include "sprites/TileSprite.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {
constexpr int FIRST_GIFT = 10021;

// Null when the element is missing, is no animation box or has no player inside. Callers take that
// to mean there is no clip to wait for.
qz::BaseAniPlayer* playerOf(qz::UIBase* box) {
    auto* aniBox = dynamic_cast<qz::UIAniBox*>(box);
    qz::AniPlayer* player = aniBox ? aniBox->getAniPlayer() : nullptr;
    return player ? player->getPlayer() : nullptr;
}
}  // namespace

// The node comes back autoreleased, so the caller has to add it to a parent or retain it.
PrePropNode* PrePropNode::create() {
    auto* node = new PrePropNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

int PrePropNode::revealActionOf(int gift) {
    // The clip numbers do not follow the order of the ids: 10023 plays action 1, while 10021 plays
    // 2. A new gift needs a case of its own.
    switch (gift) {
        case 10021: return 2;
        case 10022: return 3;
        case 10023: return 1;
        default: return 0;
    }
}

qz::UIBase* PrePropNode::element(const char* name) const {
    return _body ? _body->findChildByName(FORM_NAME, name) : nullptr;
}

bool PrePropNode::init() {
    if (!eng::Node::init()) return false;
    _body = HudBody::buildInto(this, FORM_NAME, "or1", 0);
    // Lets a fade or tint of the whole node reach its children.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Shown only once revealed, and "or3" only for a moment.
    for (const char* hidden : {"or2", "or3"})
        if (qz::UIBase* part = element(hidden)) part->setVisible(false);
    auto* openButton = dynamic_cast<qz::UIButton*>(element("bt1"));
    auto* tipButton = dynamic_cast<qz::UIButton*>(element("bt2"));
    qz::UIBase* box = element("or4");
    qz::UIBase* holder = element("or5");
    const int top = levelforms::topLevel();
    // The opening is wired only when both buttons and both animation boxes exist; without one of
    // them the box stays closed.
    if (openButton && tipButton && dynamic_cast<qz::UIAniBox*>(box) && dynamic_cast<qz::UIAniBox*>(element("or2"))) {
        tipButton->setVisible(true);
        qz::AniPlayer* boxPlayer = static_cast<qz::UIAniBox*>(box)->getAniPlayer();
        UserManager* user = UserManager::getInstance();
        if (user->getUserRef()->isFirstTimeCreatePrePropNode) {
            // Cleared before the introduction plays, so a node created in the meantime takes the
            // other branch.
            user->setIsFirstTimeCreatePrePropNode(false);
            openButton->setEnableUserTouch(false);
            tipButton->setEnableUserTouch(false);
            // Starts transparent because introductionEnd fades it in.
            tipButton->setOpacity(0);
            if (boxPlayer && boxPlayer->getPlayer()) {
                boxPlayer->getPlayer()->setActionID(5, true, 0);
                boxPlayer->getPlayer()->setPlayState(qz::ANI_PLAY_ONCE, true);
                boxPlayer->setPlayOverFunction([this](void*) { introductionEnd(); });
            } else {
                // No art: the introduction has nothing to play, so it ends next frame.
                levelforms::nextFrame([this] { introductionEnd(); });
                // The next-frame call captures this, so the node must live until then.
                // introductionEnd gives the reference back.
                retain();
            }
        } else {
            if (qz::BaseAniPlayer* player = playerOf(box)) player->setActionID(6, true, 0);
            // The hint helps early players only: top level 20 still gets it, 21 does not.
            if (holder && top < 21) _tapHint = GameData::getInstance()->addClickSpine(holder, 0.7f, true);
        }
        // With a teaching count of 10, top level 11 loses the tip button, and open shows its ad
        // from 12 on.
        if (top == static_cast<int>(ScrollMap::_forTeachingLevelCount) + 1 || levelforms::adsRemoved()) {
            tipButton->setEnableUserTouch(false);
            tipButton->setVisible(false);
        }
        openButton->setTouchEndCallback([this](qz::UIBase*) { open(); });
    }
    if (tipButton && element("or3")) tipButton->setTouchEndCallback([this](qz::UIBase*) { showTip(); });
    return true;
}

void PrePropNode::introductionEnd() {
    // True in just the case where init retained the node. This test and the one in init must
    // agree, or the release below would have no matching retain.
    const bool waited = !playerOf(element("or4"));
    if (qz::UIBase* holder = element("or5")) _tapHint = GameData::getInstance()->addClickSpine(holder, 0.0f, true);
    auto* tipButton = element("bt2");
    auto* openButton = element("bt1");
    // Touches return only after the half-second fade, which runs on the tip button. init has
    // checked on this path that both buttons exist.
    if (tipButton)
        tipButton->runAction(eng::Sequence::create({eng::FadeIn::create(0.5f), eng::CallFunc::create([tipButton, openButton] {
            tipButton->setEnableUserTouch(true);
            if (openButton) openButton->setEnableUserTouch(true);
        })}));
    // Keeps a later clip of the box from ending the introduction a second time.
    if (auto* box = dynamic_cast<qz::UIAniBox*>(element("or4")); box && box->getAniPlayer())
        box->getAniPlayer()->setPlayOverFunction(nullptr);
    if (waited) release();
}

void PrePropNode::open() {
    // Turned off first, so a second tap cannot open the box again.
    if (qz::UIBase* openButton = element("bt1")) openButton->setEnableUserTouch(false);
    if (_tapHint) {
        // A hint that has not faded in yet has nothing to fade out, so it is hidden directly.
        if (_tapHint->getOpacity() == 0)
            _tapHint->setVisible(false);
        else
            _tapHint->runAction(eng::FadeOut::create(0.5f));
    }
    auto* owner = dynamic_cast<qz::UIBase*>(getParent());
    qz::UIManager* ui = qz::UIManager::getInstance();
    // Without a form element above it the node owns the reveal itself through its body.
    ui->registerUIRefreshFunctionWithName(REVEAL_EVENT, owner ? owner : _body, [this] { reveal(); });
    const int top = levelforms::topLevel();
    if (top >= static_cast<int>(ScrollMap::_forTeachingLevelCount) + 2 && !levelforms::adsRemoved()) {
        QuarvSDK::showFullAd(QuarvSDK::AD_GAME_PASSLEVEL);
        QuarvSDK::trackEvent("standby_giftclick");
    }
    ui->callUIRefreshFunctionsWithName(REVEAL_EVENT, true);
}

void PrePropNode::reveal() {
    // The event may be raised more than once, and the first draw stands.
    if (_gift != 0) return;
    std::uniform_int_distribution<int> pick(0, 2);
    // Adds 0, 1 or 2 with equal chance, giving 10021, 10022 or 10023.
    _gift = FIRST_GIFT + pick(TileSprite::looksRandom());
    if (qz::UIBase* openButton = element("bt1")) openButton->setVisible(false);
    qz::UIBase* revealed = element("or2");
    if (revealed) revealed->setVisible(true);
    qz::BaseAniPlayer* player = playerOf(revealed);
    auto* box = dynamic_cast<qz::UIAniBox*>(revealed);
    if (!player) {
        // No art to wait for: the start button comes at once.
        qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(SHOW_BEGIN_EVENT, true);
        return;
    }
    player->setActionID(revealActionOf(_gift), true, 0);
    player->setPlayState(qz::ANI_PLAY_ONCE, true);
    box->getAniPlayer()->setPlayOverFunction([](void*) {
        qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(SHOW_BEGIN_EVENT, true);
    });
}

void PrePropNode::showTip() {
    qz::UIBase* tip = element("or3");
    if (!_tipReady || !tip) return;
    // Further taps are ignored until the sequence ends, about 1.4 s later (0.2 + 1.0 + 0.2).
    _tipReady = false;
    // The fade of zero length makes the tip transparent before Show, so it does not flash at full
    // opacity.
    tip->runAction(eng::Sequence::create({eng::FadeOut::create(0.0f), eng::Show::create(), eng::FadeIn::create(0.2f),
                                          eng::DelayTime::create(1.0f), eng::FadeOut::create(0.2f), eng::Hide::create(),
                                          eng::CallFunc::create([this] { _tipReady = true; })}));
}

}  // namespace zub
