/*
 * Builds a nine-slice picture from the control's fields and keeps it filling the control. The last
 * step of init calls setContentSize, which passes the size on to the sprite and centres it, as it
 * does for later resizes. Creation also succeeds without a sprite, so the other methods check for
 * null.
 */
#include "zubCore/ui/controls/UIScale9SpriteBox.h"

#include "engine/base/FinishCreate.h"
#include "engine/sprites/Scale9Sprite.h"

namespace qz {

UIScale9SpriteBox* UIScale9SpriteBox::create(const std::string& formName, const std::string& elementName,
                                             const UISourceControlData& data) {
    auto* control = new UIScale9SpriteBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIScale9SpriteBox::init() {
    if (!UIBase::init()) return false;
    const std::string file = fieldText(FIELD_PICTURE);
    if (file.empty()) return true;
    _sprite = eng::Scale9Sprite::create(file);
    if (_sprite == nullptr) return true;  // a missing picture draws nothing
    const float inset = static_cast<float>(fieldInt(FIELD_INSET, 0));
    if (inset > 0) {
        const eng::Size original = _sprite->getOriginalSize();
        // The insets leave the centre slice: a 60 by 40 picture with inset 10 keeps a 40 by 20
        // centre starting at (10, 10).
        _sprite->setCapInsets(eng::Rect(inset, inset, original.width - 2 * inset, original.height - 2 * inset));
    }
    _sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(_sprite, -1);
    // Called even when the size stays the same, because the sprite has not been sized yet. Only
    // the width decides whether the picture's size is used.
    setContentSize(getContentSize().width > 0 ? getContentSize() : _sprite->getOriginalSize());
    return true;
}

void UIScale9SpriteBox::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    if (_sprite == nullptr) return;
    _sprite->setPreferredSize(size);
    _sprite->setPosition(eng::Vec2(size.width / 2, size.height / 2));
}

eng::GLProgramState* UIScale9SpriteBox::getBaseGLProgramState() {
    return _sprite ? _sprite->getGLProgramState() : nullptr;
}

}  // namespace qz
