#include "zubCore/ui/controls/UIBGSprite.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UIBGSprite* UIBGSprite::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UIBGSprite(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIBGSprite::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(2));
    return true;
}

}  // namespace qz
