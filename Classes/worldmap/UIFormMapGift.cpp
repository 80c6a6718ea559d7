/*
 * Shows a gift pack in three steps driven by two buttons: closed, opened, collected. The opener
 * calls initRewardPanel() after initWith(), which builds the reward icons out of sight; open()
 * plays the opening and ends in opened(), which reveals them and enables collecting. collect()
 * hands the closing of the form to fly(), whose shared tally runs it after the last reward is
 * accounted for. A level without a pack leaves the icon list empty, and the form still opens and
 * closes.
 */
#include "worldmap/UIFormMapGift.h"

#include <memory>

#include "player/RDMapGiftData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "worldmap/PluginTitle.h"
#include "worldmap/RewardItem.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {

// A missing holder or an unknown particle group just means no effect.
void addEffect(qz::UIBase* holder, const char* name) {
    if (!holder) return;
    if (qz::ParticleGroup* effect = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name)) {
        effect->setPosition(eng::Vec2(0, 0));
        holder->addChild(effect);
    }
}

// Which rewards have been accounted for; onEnd runs when the last one is.
struct Tally {
    // One flag per icon, by its index in _icons; left is the number of flags still false.
    std::vector<bool> counted;
    size_t left = 0;
    std::function<void()> onEnd;

    void count(size_t index) {
        // A flight can report both its arrival and its end. Without this check the second report
        // would lower left again, ending early or wrapping the unsigned counter below 0.
        if (counted[index]) return;
        counted[index] = true;
        if (--left == 0 && onEnd) onEnd();
    }
};

}  // namespace

void UIFormMapGift::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormMapGift>::create);
}

bool UIFormMapGift::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    _title = PluginTitle::create();
    if (_title) addChild(_title, TITLE_Z);
    if (auto* collectButton = findChildByName<qz::UIButton>(getUIFormName(), "bt1")) {
        // Collecting stays off until opened() turns it on, so the rewards cannot be taken from a
        // closed gift.
        collectButton->setEnableUserTouch(false);
        collectButton->setTouchEndCallback([this](qz::UIBase* button) { collect(button); });
    }
    if (auto* openButton = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        openButton->setTouchEndCallback([this](qz::UIBase* button) { open(button); });
    return true;
}

// Needs the layout to be loaded, since the panel is looked up in it. When no pack matches the
// level, _rewardPanel stays null and the later steps skip it.
void UIFormMapGift::initRewardPanel(int level) {
    const RDMapGiftData* gifts = RunDataManager::getInstance()->find<RDMapGiftData>();
    const MapGift* gift = gifts ? gifts->getMapGiftByEqualStandLevel(level) : nullptr;
    if (!gift) return;
    _rewardPanel = element("tb3");
    if (!_rewardPanel) return;
    _rewardPanel->setVisible(false);
    const size_t n = gift->goods.size();
    if (n == 0) return;
    // Built ahead of the loop because its width sets the spacing for the whole row; the loop
    // reuses it as icon 0. If it cannot be made the width counts as 0.
    RewardItem* first = RewardItem::create(gift->goods[0]);
    const double w = first ? first->getContentSize().width : 0.0;
    const double x0 = ((w * n + ICON_GAP * (n - 1)) / n) * -0.5 * (n - 1);
    for (size_t i = 0; i < n; ++i) {
        RewardItem* icon = i == 0 ? first : RewardItem::create(gift->goods[i]);
        // A reward without an icon leaves a gap in the row and is absent from _icons, so fly()
        // never waits for it.
        if (!icon) continue;
        icon->setPosition(eng::Vec2(static_cast<float>(x0 + (w + ICON_GAP) * i), 0));
        icon->setCascadeOpacityEnabled(true);
        _rewardPanel->addChild(icon);
        _icons.push_back(icon);
    }
}

void UIFormMapGift::open(qz::UIBase* button) {
    // Turned off first, so a second tap cannot start the opening again.
    button->setEnableUserTouch(false);
    if (qz::UIBase* closed = element("or7")) closed->setVisible(false);
    auto* opening = dynamic_cast<qz::UIAniBox*>(element("or24"));
    qz::AniPlayer* player = opening ? opening->getAniPlayer() : nullptr;
    if (opening) {
        opening->setVisible(true);
        opening->reset();
    }
    // Without the opening animation the gift opens on the next turn.
    if (player) {
        player->setPlayOverFunction([this](void*) { opened(); });
    } else {
        // The queued call may run after the form is gone; the watcher is checked before the form
        // is touched.
        const qz::SelfWatcherRef alive = getSelfWatcher();
        qz::Tools::pushFunctionToQuarvThread([this, alive] {
            if (!alive.expired()) opened();
        });
    }
    addEffect(element("or5"), LEFT_EFFECT);
    addEffect(element("or6"), RIGHT_EFFECT);
}

// Reached from the animation's end or from the queued call; the only place where "bt1" becomes
// touchable.
void UIFormMapGift::opened() {
    if (_rewardPanel) {
        _rewardPanel->setVisible(true);
        _rewardPanel->runEnterAction();
    }
    if (qz::UIBase* collectButton = element("bt1")) {
        collectButton->setEnableUserTouch(true);
        collectButton->setVisible(true);
    }
}

void UIFormMapGift::collect(qz::UIBase* button) {
    button->setVisible(false);
    button->setEnableUserTouch(false);
    fly([this] { runOutAction(); });
}

// Each reward counts once, at its first report, so a flight that reports 0, or a reward whose
// flight reports nothing, cannot keep the form open; a form without rewards closes at once.
void UIFormMapGift::fly(std::function<void()> onEnd) {
    // Shared by the callbacks of all flights, which outlive this call.
    auto tally = std::make_shared<Tally>();
    tally->counted.assign(_icons.size(), false);
    tally->left = _icons.size();
    tally->onEnd = std::move(onEnd);
    // With no icons count() would never be called, so the end is run directly.
    if (_icons.empty()) {
        if (tally->onEnd) tally->onEnd();
        return;
    }
    std::vector<size_t> silent;
    for (size_t i = 0; i < _icons.size(); ++i) {
        RewardItem* icon = _icons[i];
        // Without a currency bar to fly to, or with a negative count, no flight is started; the
        // reward is only counted.
        if (!_title || icon->getCount() < 0) {
            silent.push_back(i);
            continue;
        }
        // Copied out so that the arrival callback does not have to reach back into the icon.
        const int kind = icon->getKind();
        const int count = icon->getCount();
        icon->fly(
            _title,
            [tally, i, kind, count] {
                // Added before counting, because the last count may start closing the form.
                UserManager::getInstance()->addItem(kind, count);
                tally->count(i);
            },
            [tally, i](int) { tally->count(i); });
    }
    // Counted after the loop, so that every flight has been started before a silent reward can run
    // onEnd.
    for (size_t i : silent) tally->count(i);
}

}  // namespace zub

