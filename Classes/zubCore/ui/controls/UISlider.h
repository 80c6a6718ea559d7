#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A slider. It places itself from its layout block and draws the picture of its field 2.
class UISlider : public UIBase {
public:
    using UIBase::UIBase;
    static UISlider* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
