/*
 * Turns a reported reward video into diamonds. initWith arms the button and listens for the
 * reward, and grant then pays out by the count that initEx stored, so initEx must come before the
 * reward.
 */
#include "app/UIFormFreeGem.h"

#include "app/RewardVideo.h"
#include "app/Tools.h"
#include "app/UIFormItemTip.h"
#include "os/Random.h"
#include "player/RDItemData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"

namespace zub {

void UIFormFreeGem::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormFreeGem>::create);
}

bool UIFormFreeGem::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    // The reward is listened for only when the button could be armed.
    if (RewardVideo::armButton(this, "bt2", PLACEMENT))
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(REWARD_EVENT, this, [this] { grant(); });
    return true;
}

int UIFormFreeGem::amountFor(int times) {
    // With one video already counted this is the second, which always gives 2; otherwise the
    // remainder is 0 or 1, giving 1 or 2.
    return times == 1 ? 2 : 1 + sys::rand() % 2;
}

// Granted and counted whether or not the tip opens.
void UIFormFreeGem::grant() {
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    const Item* item = items ? items->getItemById(DIAMONDS) : nullptr;
    UIFormItemTip* tip = UIFormItemTip::popUp();
    // Drawn once, so the tip and the grant show the same number.
    const int amount = amountFor(_times);
    if (tip) tip->initWithItem(item, amount, nullptr);
    runOutAction();
    UserManager* user = UserManager::getInstance();
    user->addItem(DIAMONDS, amount);
    // The sum stops at the type's limit instead of wrapping round.
    user->setShopCount(Tools::saturatingAdd(_times, 1));
}

}  // namespace zub
