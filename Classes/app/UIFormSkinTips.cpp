/*
 * Shows one unlocked skin by placing its animation in the middle of the form's holder element.
 */
#include "app/UIFormSkinTips.h"

#include "app/CommonTools.h"
#include "player/ChangeSkinManager.h"
#include "zubCore/component/animation/AniPlayer.h"

namespace zub {

bool UIFormSkinTips::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::UICustomBase::initWith(parameters);
}

void UIFormSkinTips::setUnlockSkinIndex(int index) {
    // Stored before the checks, so the getter reports the index even when no look can be shown.
    _unlockSkinIndex = index;
    qz::UIBase* holder = findChildByName(FORM_NAME, "tb1");
    const SkinType* skin = ChangeSkinManager::getInstance()->getDataBySkinIndex(index);
    if (!holder || !skin) return;
    if (qz::AniPlayer* look = CommonTools::createAniPlayer(skin->animationA)) {
        const eng::Size size = holder->getContentSize();
        // A holder of 200 by 100 puts the look at (100, 50).
        look->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        holder->addChild(look);
    }
}

}  // namespace zub
