/*
 * Shows a coin reward beside its doubled value and connects the video button that offers the
 * double. The form closes itself only when the reward event arrives, and it listens for that event
 * only if the video button could be armed.
 */
#include "app/UIFormCoinDouble.h"

#include "app/RewardVideo.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

void UIFormCoinDouble::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormCoinDouble>::create);
}

// Declining only stops the button and empties the exit delegate; the form stays open until its
// event.
void UIFormCoinDouble::initWithCoin(int coins) {
    if (auto* single = findChildByName<qz::UILabelBase>(getUIFormName(), "tb3")) single->setString(coins);
    // The doubling is done in long long, so 1500000000 coins show as 3000000000 where a 32-bit int
    // would overflow.
    if (auto* doubled = findChildByName<qz::UILabelBase>(getUIFormName(), "tb4"))
        doubled->setString(std::to_string(2LL * coins));
    if (auto* decline = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        decline->setTouchEndCallback([this](qz::UIBase* tapped) {
            // Touch goes off on the pressed button itself, so declining takes effect once.
            tapped->setEnableUserTouch(false);
            exitDelegate.clear();
        });
    if (RewardVideo::armButton(this, "bt2", PLACEMENT))
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(REWARD_EVENT, this,
                                                                        [this] { runOutAction(); });
}

}  // namespace zub
