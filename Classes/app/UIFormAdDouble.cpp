#include "app/UIFormAdDouble.h"

#include "app/RewardVideo.h"
#include "app/UIFormItemTip.h"
#include "player/RDItemData.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"

namespace zub {

namespace {

// What the item tip is told of a doubled sign-in reward.
constexpr int DOUBLE_TIP_FLAG = 0;

}  // namespace

void UIFormAdDouble::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormAdDouble>::create);
}

bool UIFormAdDouble::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (RewardVideo::armButton(this, "bt2", PLACEMENT))
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(REWARD_EVENT, this, [this] { grant(); });
    return true;
}

// The video has been watched: without a tip to show them, the rewards are still granted and the
// form still closes.
void UIFormAdDouble::grant() {
    if (UIFormItemTip* tip = UIFormItemTip::popUp()) tip->initWithItemEx(_rewards, DOUBLE_TIP_FLAG);
    runOutAction();
    for (const SignReward& reward : _rewards)
        if (reward.item) UserManager::getInstance()->addItem(reward.item->id, reward.count);
}

}  // namespace zub
