/*
 * Draws the chosen boosters once, while the form is being initialised. The selection comes from
 * GameData's prevProps, where a count of zero means not chosen, and later changes to it do not
 * reach the row.
 */
#include "screens/UIFormPrevProp.h"

#include <map>

#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "player/GameData.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"

namespace zub {

namespace {

// Asks the cache first, so an unknown frame name gives null and callers can skip the picture.
eng::Sprite* spriteOf(const std::string& frame) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)
               ? eng::Sprite::createWithSpriteFrameName(frame)
               : nullptr;
}

}  // namespace

void UIFormPrevProp::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormPrevProp>::create);
}

bool UIFormPrevProp::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    fillRow();
    return true;
}

// Type 10023 gives "img/item_10021.png", while 10020 gives "img/item_10020.png".
std::string UIFormPrevProp::iconFrame(int type) {
    return "img/item_" + std::to_string(type == SHOWN_AS_OTHER ? OTHER : type) + ".png";
}

// One icon per chosen type, the k-th at x0 + w * k, so the row is centred and no icon covers
// another.
void UIFormPrevProp::fillRow() {
    qz::UIBase* row = findChildByName(getUIFormName(), "tb1");
    if (!row) return;
    const std::map<int, int> selection = GameData::getInstance()->prevProps;
    int chosen = 0;
    for (const auto& entry : selection)
        if (entry.second != 0) ++chosen;
    // Leaving here also keeps the division by b below away from zero.
    if (chosen == 0) return;
    eng::Size size;
    if (eng::Sprite* measure = spriteOf(SIZE_FRAME)) size = measure->getContentSize();
    const double b = chosen;
    // Half the distance between the first and last icon, to the left of the centre. With a width
    // of 80 and three chosen, x0 is 240 / 3 * -0.5 * 2 = -80, so the icons stand at -80, 0 and 80.
    const double x0 = (size.width * b + 0) / b * -0.5 * (b - 1);
    int k = 0;
    for (const auto& entry : selection) {
        if (entry.second == 0) continue;
        // k advances even when the icon's frame is missing, so that place stays empty and the
        // others keep theirs.
        const float x = static_cast<float>(x0 + size.width * k++);
        eng::Sprite* icon = spriteOf(iconFrame(entry.first));
        if (!icon) continue;
        icon->setCascadeOpacityEnabled(true);
        icon->setPosition(eng::Vec2(x, 0));
        row->addChild(icon);
        if (qz::Spine* glow = qz::Spine::create(GLOW)) {
            glow->setAnimation(0, GLOW_ANIMATION, true);
            // The glow's position counts from the icon's corner, so half the measured size centres
            // it; the order -1 below puts it behind the picture.
            glow->setPosition(eng::Vec2(size.width / 2, size.height / 2));
            glow->setCascadeOpacityEnabled(true);
            icon->addChild(glow, -1);
        }
    }
}

}  // namespace zub
