#include "zubCore/ui/controls/UICheckBox.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UICheckBox* UICheckBox::create(const std::string& formName, const std::string& elementName,
                               const UISourceControlData& data) {
    auto* control = new UICheckBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UICheckBox::init() {
    if (!UIBase::init()) return false;
    _offPicture = fieldText(FIELD_OFF);
    _onPicture = fieldText(FIELD_ON);
    _checked = fieldInt(FIELD_CHECKED, 0) == 1;
    showState();
    setTouchEndCallback(nullptr);
    return true;
}

void UICheckBox::showState() { setPicture(_checked ? _onPicture : _offPicture); }

void UICheckBox::setChecked(bool checked) {
    if (checked == _checked) return;
    _checked = checked;
    showState();
    changeDelegate(this);
}

void UICheckBox::onTouchPhase(eng::Widget::TouchEventType type) {
    UIBase::onTouchPhase(type);
    if (type == eng::Widget::TouchEventType::ENDED) setChecked(!_checked);
}

}  // namespace qz
