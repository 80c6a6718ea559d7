/*
 * Builds one booster tile and ties it to the shared game data. initWith creates the control, then
 * the lock, then the select button, in that order because armSelect reads whether the lock is
 * visible. toggle writes the choice to prevProps and the reserved coins, then raises
 * REFRESH_EVENT, and refresh works out again from that data whether count or price shows. If the
 * layout gives no control, the tile still exists but stays empty.
 */
#include "screens/PrevPropItem.h"

#include <cstdint>

#include "app/Tools.h"
#include "engine/actions/Actions.h"
#include "player/GameData.h"
#include "player/Prop.h"
#include "player/UserManager.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

int countOf(int type) {
    // Types that were never chosen have no entry and read as 0.
    const auto& selection = GameData::getInstance()->prevProps;
    auto found = selection.find(type);
    return found == selection.end() ? 0 : found->second;
}

// An entry that comes back to 0 leaves the selection.
void changeCount(int type, int delta) {
    auto& selection = GameData::getInstance()->prevProps;
    // A count rather than a flag, since 10023 can be chosen by its own tile and also through
    // 10021. Both together give 2, and dropping one leaves 1.
    const int count = Tools::saturatingAdd(countOf(type), delta);
    if (count == 0)
        selection.erase(type);
    else
        selection[type] = count;
}

void addIcon(qz::UIBase* holder, const qz::AnimationID& id) {
    if (!holder) return;
    if (qz::AniPlayer* icon = qz::AniPlayer::create(id)) holder->addChild(icon);
}

}  // namespace

PrevPropItem* PrevPropItem::create(const Prop* prop) {
    auto* item = new PrevPropItem();
    if (!item->initWith(prop)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

qz::UIBase* PrevPropItem::element(const char* name) const {
    return _control ? _control->findChildByName(FORM, name) : nullptr;
}

// Returns a reference, so both branches have to name a size stored in a node and not a temporary.
const eng::Size& PrevPropItem::getContentSize() const {
    const qz::UIBase* unlocked = element("or35");
    return unlocked ? unlocked->getContentSize() : eng::Node::getContentSize();
}

bool PrevPropItem::initWith(const Prop* prop) {
    // A null booster makes create return null, whereas a missing control below does not.
    if (!eng::Node::init() || !prop) return false;
    _prop = prop;
    _control = qz::UIManager::getInstance()->createUIControlByName(FORM, CONTROL, true);
    if (!_control) return true;
    _control->onFormReady();
    _control->setPosition(eng::Vec2(0, 0));
    addChild(_control);
    _lockHint = element("or42");
    _coinsHint = element("or41");
    addIcon(element("tb4"), prop->icon);
    // Top level 5 is still locked and 6 is the first open one.
    const bool locked = UserManager::getInstance()->getUserRef()->getTopLevelId() <= LAST_LOCKED_LEVEL;
    buildLock(locked);
    if (qz::UIBase* unlocked = element("or35")) unlocked->setVisible(!locked);
    armSelect();
    qz::UIManager* ui = qz::UIManager::getInstance();
    ui->registerUIRefreshFunctionWithName(REFRESH_EVENT, _control, [this] { refresh(); });
    // The first fill of count and price goes through the same event as later changes.
    ui->callUIRefreshFunctionsWithName(REFRESH_EVENT, true);
    return true;
}

void PrevPropItem::buildLock(bool locked) {
    qz::UIBase* lock = element("or16");
    if (!lock) return;
    addIcon(element("or36"), _prop->lockIcon);
    // Built even for a tile that starts unlocked, because addLock can bring the lock up later and
    // showUnLock then plays this skeleton.
    if (qz::UIBase* holder = element("or37")) {
        _lockSkeleton = qz::Spine::create(LOCK_SKELETON);
        if (_lockSkeleton) {
            _lockSkeleton->setAnimation(0, "lock_stand", true);
            holder->addChild(_lockSkeleton);
        }
    }
    lock->setVisible(locked);
    if (!locked) return;
    if (auto* button = dynamic_cast<qz::UIButton*>(element("bt3"))) {
        button->setVisible(true);
        button->setEnableUserTouch(true);
        button->setTouchEndCallback([this](qz::UIBase*) { showDiffHint(_lockHint); });
    }
}

void PrevPropItem::armSelect() {
    auto* select = dynamic_cast<qz::UIButton*>(element("or28"));
    if (!select) return;
    _selected = countOf(_prop->propId) != 0;
    if (qz::UIBase* check = element("or38")) check->setVisible(false);
    qz::UIBase* lock = element("or16");
    // A layout without a lock element counts as open.
    const bool open = !lock || !lock->isVisible();
    select->setVisible(open);
    select->setEnableUserTouch(open);
    select->setTouchEndCallback([this](qz::UIBase*) { toggle(); });
}

// A chosen tile shows neither count nor price. Unchosen, owning 3 shows the count 3, and owning
// none shows the price from numberA.
void PrevPropItem::refresh() {
    const int owned = UserManager::getInstance()->getUserPropNumber(_prop->stockId);
    const bool chosen = countOf(_prop->propId) != 0;
    if (qz::UIBase* count = element("or24")) count->setVisible(!chosen && owned >= 1);
    if (qz::UIBase* price = element("or25")) price->setVisible(!chosen && owned < 1);
    if (owned >= 1)
        if (auto* label = dynamic_cast<qz::UILabelBase*>(element("tb2"))) label->setString(owned);
    if (auto* label = dynamic_cast<qz::UILabelBase*>(element("tb3"))) label->setString(_prop->numberA);
}

void PrevPropItem::toggle() {
    GameData* game = GameData::getInstance();
    const int owned = UserManager::getInstance()->getUserPropNumber(_prop->stockId);
    // Widened before the subtraction, so that the difference cannot overflow an int.
    const int64_t freeCoins =
        static_cast<int64_t>(UserManager::getInstance()->getUserRef()->secondaryCurrency) - game->reservedSecondaryCurrency;
    const int price = _prop->numberA;
    // Only a new choice has to be affordable; dropping one passes. With 100 coins, 80 of them
    // reserved and a price of 30, the 20 left are too few and the hint shows. An owned booster
    // needs no coins.
    if (owned <= 0 && freeCoins < price && !_selected) {
        showDiffHint(_coinsHint);
        return;
    }
    const int delta = _selected ? -1 : 1;
    changeCount(_prop->propId, delta);
    // Moves by the same delta as the main type, so dropping the tile takes back exactly what
    // choosing it added.
    if (_prop->propId == PAIRED_TYPE) changeCount(PAIRED_WITH, delta);
    if (qz::UIBase* check = element("or38")) check->setVisible(!_selected);
    // Coins are reserved here and not spent: choosing at a price of 30 raises the reserve by 30,
    // and dropping lowers it by 30.
    if (owned <= 0)
        game->reservedSecondaryCurrency = Tools::saturatingAdd(game->reservedSecondaryCurrency, _selected ? -price : price);
    qz::UIManager* ui = qz::UIManager::getInstance();
    ui->callUIRefreshFunctionsWithName(REFRESH_EVENT, true);
    ui->callUIRefreshFunctionsWithName(COINS_EVENT, true);
    // Flipped last because the delta, the check mark and the reserve above all read the old state.
    _selected = !_selected;
}

void PrevPropItem::setTouchEnable(bool on) {
    if (qz::UIBase* select = element("or28")) select->setEnableUserTouch(on);
}

void PrevPropItem::addLock() {
    if (qz::UIBase* unlocked = element("or35")) unlocked->setVisible(false);
    if (qz::UIBase* lock = element("or16")) lock->setVisible(true);
}

void PrevPropItem::hideLock() {
    if (qz::UIBase* unlocked = element("or35")) unlocked->setVisible(true);
    if (qz::UIBase* lock = element("or16")) lock->setVisible(false);
    // armSelect leaves this button hidden and deaf on a locked tile, so showing the unlocked look
    // alone would not make it selectable.
    if (qz::UIBase* select = element("or28")) {
        select->setVisible(true);
        select->setEnableUserTouch(true);
    }
}

// Without the lock skeleton only the look is skipped: the lock goes on the next turn.
void PrevPropItem::showUnLock() {
    if (!_lockSkeleton) {
        if (!_control) return;
        // The pushed function runs on a later turn, when the control may be gone. The watcher
        // tells, and then nothing is touched.
        const qz::SelfWatcherRef alive = _control->getSelfWatcher();
        qz::Tools::pushFunctionToQuarvThread([this, alive] {
            if (!alive.expired()) hideLock();
        });
        return;
    }
    _lockSkeleton->setAnimation(0, "lock_dead", false);
    qz::SoundManager::getInstance()->playSound(UNLOCK_SOUND, false, 1.0f);
    qz::Spine* skeleton = _lockSkeleton;
    // The lock look is swapped only once "lock_dead" has played through. The listener clears
    // itself first so that this happens once.
    skeleton->setCompleteListener([](skel::TrackEntry*) {}, [this, skeleton](skel::TrackEntry*) {
        skeleton->setCompleteListener(nullptr, nullptr);
        hideLock();
        skeleton->setVisible(false);
    });
}

void PrevPropItem::showDiffHint(qz::UIBase* hint) {
    // Repeated touches do not restart the fade. The Hide that ends the sequence, 3 s after the
    // start, is what lets the hint show again.
    if (!hint || hint->isVisible()) return;
    hint->setVisible(true);
    hint->setOpacity(0);
    hint->runAction(eng::Sequence::create({eng::FadeIn::create(HINT_FADE_SECONDS),
                                           eng::DelayTime::create(HINT_HOLD_SECONDS),
                                           eng::FadeOut::create(HINT_FADE_SECONDS), eng::Hide::create()}));
}

}  // namespace zub
