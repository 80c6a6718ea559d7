#pragma once

#include "zubCore/ui/controls/UIAniBox.h"

namespace qz {

// A group of check boxes; it is an animation box until the group logic lands. It places itself from its layout block and draws the picture of its field 2.
class UICheckBoxGroup : public UIAniBox {
public:
    using UIAniBox::UIAniBox;
    static UICheckBoxGroup* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
