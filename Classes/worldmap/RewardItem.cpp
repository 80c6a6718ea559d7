/*
 * Builds a reward's icon and count label from goods, and routes the finished reward to the
 * matching counter of the top bar. Creation copies the kind and count, then looks for the layout
 * control, the item data and the icon in turn; what does not turn up is left out and the reward
 * still exists. Later calls therefore test the control before they touch the label or the effect.
 * Flying hands over the reward itself, so the bar can read its count and icon.
 */
#include "worldmap/RewardItem.h"

#include <string>

#include "player/RDItemData.h"
#include "player/RunDataManager.h"
#include "worldmap/PluginTitle.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

const Item* itemOf(int kind) {
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    return items ? items->getItemById(kind) : nullptr;
}

}  // namespace

RewardItem* RewardItem::create(const Goods& goods) {
    auto* reward = new RewardItem();
    if (!reward->initWith(goods)) {
        delete reward;
        return nullptr;
    }
    reward->autorelease();
    return reward;
}

// Node::init() is the one step that can fail the reward. Without a control, getControl() and
// getIcon() return null; without item data the control is shown, but no icon is added and the
// label is not set.
bool RewardItem::initWith(const Goods& goods) {
    if (!eng::Node::init()) return false;
    _kind = goods.kind;
    _count = goods.count;
    _control = qz::UIManager::getInstance()->createUIControlByName(FORM, CONTROL, true);
    if (!_control) return true;
    _control->onFormReady();
    _control->setPosition(eng::Vec2(0, 0));
    addChild(_control);
    const Item* item = itemOf(_kind);
    if (!item) return true;
    if (qz::UIBase* holder = _control->findChildByName(FORM, "tb11")) {
        _icon = qz::AniPlayer::create(item->icon);
        if (_icon) {
            _icon->setScale(ICON_SCALE);
            holder->addChild(_icon);
        }
    }
    if (auto* label = _control->findChildByName<qz::UILabelBase>(FORM, "tb12"))
        label->setString(_kind == LIVES_KIND ? std::to_string(_count) + " h" : std::to_string(_count));
    return true;
}

const eng::Size& RewardItem::getContentSize() const {
    return _control ? _control->getContentSize() : eng::Node::getContentSize();
}

void RewardItem::addItemCount(int delta) {
    _count += delta;
    if (!_control) return;
    if (auto* label = _control->findChildByName<qz::UILabelBase>(FORM, "tb12")) label->setString(_count);
}

void RewardItem::playDoubleEfect(std::function<void()> callback) {
    auto* box = _control ? _control->findChildByName<qz::UIAniBox>(FORM, "or15") : nullptr;
    if (!box) return;
    box->setVisible(true);
    box->reset();
    if (!callback) return;
    if (qz::AniPlayer* player = box->getAniPlayer()) {
        player->setPlayOverFunction([callback](void*) { callback(); });
        return;
    }
    // Put off rather than called here, so the caller's own code finishes first; the watcher drops
    // the callback if the box has gone by then.
    const qz::SelfWatcherRef alive = box->getSelfWatcher();
    qz::Tools::pushFunctionToQuarvThread([alive, callback] {
        if (!alive.expired()) callback();
    });
}

// A null title drops both callbacks uncalled. Kind 0 goes to the diamonds, 1 to the coins, 11 to
// the lives, and the rest, say 7, to the bag.
void RewardItem::fly(PluginTitle* title, std::function<void()> onFirstArrival, std::function<void(int)> onDone) {
    if (!title) return;
    switch (_kind) {
        case 0:
            title->flyToDiamond(this, std::move(onFirstArrival), std::move(onDone));
            break;
        case 1:
            title->flyToCoin(this, std::move(onFirstArrival), std::move(onDone));
            break;
        case LIVES_KIND:
            title->flyToLife(this, std::move(onFirstArrival), std::move(onDone));
            break;
        default:
            title->flyToBag(this, std::move(onFirstArrival), std::move(onDone));
            break;
    }
}

}  // namespace zub
