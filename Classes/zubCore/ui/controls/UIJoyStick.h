#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A virtual joystick. It places itself from its layout block and draws the picture of its field 2.
class UIJoyStick : public UIBase {
public:
    using UIBase::UIBase;
    static UIJoyStick* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
