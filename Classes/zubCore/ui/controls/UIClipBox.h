#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A box that clips its children. It places itself from its layout block and draws the picture of its field 2.
class UIClipBox : public UIBase {
public:
    using UIBase::UIBase;
    static UIClipBox* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
