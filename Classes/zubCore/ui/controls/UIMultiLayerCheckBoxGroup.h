#pragma once

#include "zubCore/ui/controls/UICheckBoxGroup.h"

namespace qz {

// A check-box group over several layers. It places itself from its layout block and draws the picture of its field 2.
class UIMultiLayerCheckBoxGroup : public UICheckBoxGroup {
public:
    using UICheckBoxGroup::UICheckBoxGroup;
    static UIMultiLayerCheckBoxGroup* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
