/*
 * Wraps the engine's edit box in a control: init makes the box from the data fields, and later
 * size changes and text calls are passed on to it, so text may be read or set only after init has
 * succeeded.
 */
#include "zubCore/ui/controls/UIEditBox.h"

#include "engine/base/FinishCreate.h"
#include "engine/ui/EditBox.h"

namespace qz {

UIEditBox* UIEditBox::create(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& data) {
    auto* control = new UIEditBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIEditBox::init() {
    if (!UIBase::init()) return false;
    _box = eng::EditBox::create(getContentSize());
    if (_box == nullptr) return false;
    _box->setPlaceHolder(fieldText(FIELD_PLACEHOLDER));
    _box->setFontSize(fieldFloat(FIELD_FONT_SIZE, 24.0f));
    _box->setMaxLength(fieldInt(FIELD_MAX_LENGTH, 0));
    _box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(_box);
    return true;
}

void UIEditBox::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    // A resize before init has made the box changes just the control.
    if (_box == nullptr) return;
    _box->setContentSize(size);
    // The box is anchored at its middle, so 200 by 40 puts it at (100, 20).
    _box->setPosition(eng::Vec2(size.width / 2, size.height / 2));
}

std::string UIEditBox::getText() const { return _box->getText(); }
void UIEditBox::setText(const std::string& text) { _box->setText(text); }

}  // namespace qz
