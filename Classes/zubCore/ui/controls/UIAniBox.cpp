#include "zubCore/ui/controls/UIAniBox.h"

#include "engine/base/FinishCreate.h"
#include "zubCore/UIManager.h"

namespace qz {

UIAniBox* UIAniBox::create(const std::string& formName, const std::string& elementName,
                           const UISourceControlData& data) {
    auto* control = new UIAniBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIAniBox::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(FIELD_PICTURE));
    const int animation = fieldInt(FIELD_ANIMATION, -1);
    if (animation >= 0) _animationFile = UIManager::getInstance()->getAniFileNameByUIAniID(animation);
    _actionNumber = fieldInt(FIELD_ACTION, 0);
    _loop = fieldInt(FIELD_LOOP, 1) == 1;
    return true;
}

void UIAniBox::reset() {}

eng::GLProgramState* UIAniBox::getBaseGLProgramState() { return nullptr; }

}  // namespace qz
