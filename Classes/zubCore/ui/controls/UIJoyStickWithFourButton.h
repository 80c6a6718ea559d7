#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A joystick with four buttons. It places itself from its layout block and draws the picture of its field 2.
class UIJoyStickWithFourButton : public UIBase {
public:
    using UIBase::UIBase;
    static UIJoyStickWithFourButton* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
