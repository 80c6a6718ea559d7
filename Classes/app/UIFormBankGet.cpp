/*
 * Adds gold to the piggy bank and shows the change as an animation that ends by closing the form.
 * The new amount is stored before any animation starts, so the visuals only report a result
 * already saved. Each path through the fill ends in runOutAction, directly or after a delay, and
 * that is what leads to the opener's closed callback.
 */
#include "app/UIFormBankGet.h"

#include <algorithm>

#include "app/FormLooks.h"
#include "app/Tools.h"
#include "player/BankManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

void UIFormBankGet::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormBankGet>::create);
}

bool UIFormBankGet::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

void UIFormBankGet::showGold(int gold) {
    if (auto* label = dynamic_cast<qz::UILabelBase*>(element("tb1"))) label->setString(gold);
}

void UIFormBankGet::closeLater() {
    Tools::doDelayAction(this, CLOSE_DELAY_SECONDS, [this] { runOutAction(); });
}

// The gold is written before anything that may be missing, so a layout without "or3" or a
// missing skeleton never loses it; either closes the form as the animation would have.
void UIFormBankGet::initStarNum(int stars, int gold, bool replayOnly) {
    BankManager* bank = BankManager::getInstance();
    const int oldGold = bank->getPigGlodNum();
    // The state is read before the new amount is stored, so the animation matches the bank as it
    // was before this fill.
    const int state = bank->getNowBankState();
    if (!replayOnly) showGold(oldGold);
    if (qz::UIBase* shown = element("tb2")) shown->setVisible(!replayOnly);
    // The sum saturates before it is capped, so a huge gold value cannot wrap around. With 50
    // stored, adding 20 gives 70, which is stored as 60.
    const int newGold = std::min(Tools::saturatingAdd(oldGold, gold), FULL);
    bank->setPigGlodNum(newGold);
    if (_closed) setOnExitCallback(_closed);

    qz::UIBase* holder = element("or3");
    // The skeleton is created only when there is a holder to take it.
    qz::Spine* fill = holder ? qz::Spine::create(SKELETON) : nullptr;
    if (!fill) {
        if (!replayOnly) showGold(newGold);
        closeLater();
        return;
    }
    holder->addChild(fill);
    if (replayOnly) {
        // A replay leaves as soon as its animation ends, without the one-second wait, and never
        // writes the gold label, though the gold was still added above.
        formlooks::playOnceThen(fill, REPLAY_ANIMATION, this, [this] { runOutAction(); });
        return;
    }
    // A full bank uses a second set of animations, three further on: 2 stars play "show_02"
    // normally and "show_05" at state 3, followed by the "stand_0" loop of the same number.
    const std::string number = std::to_string(stars + (state == FULL_STATE ? 3 : 0));
    formlooks::playOnceThen(fill, "show_0" + number, this, [this, fill, number, newGold] {
        fill->setAnimation(0, "stand_0" + number, true);
        showGold(newGold);
        closeLater();
    });
}

}  // namespace zub
