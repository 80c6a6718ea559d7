#include "zubCore/ui/controls/UIButton.h"

#include "engine/base/FinishCreate.h"
#include "zubCore/component/action/QuarvActionDataManager.h"

namespace qz {

UIButton* UIButton::create(const std::string& formName, const std::string& elementName,
                           const UISourceControlData& data) {
    auto* control = new UIButton(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIButton::init() {
    if (!UIAniBox::init()) return false;
    _clickActionId = fieldInt(FIELD_CLICK_ACTION, -1);
    setTouchEndCallback(nullptr);  // takes touches even before a caller sets a callback
    return true;
}

void UIButton::onTouchPhase(eng::Widget::TouchEventType type) {
    // The callback may close the form; keep the button until its click action has started.
    retain();
    UIAniBox::onTouchPhase(type);
    if (type == eng::Widget::TouchEventType::ENDED && _clickActionId >= 0)
        QuarvActionDataManager::getInstance()->runActionByNode(this, _clickActionId, -1);
    release();
}

}  // namespace qz
