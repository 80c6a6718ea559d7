#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A box that places its children relative to itself. It places itself from its layout block and draws the picture of its field 2.
class UIRelativeBox : public UIBase {
public:
    using UIBase::UIBase;
    static UIRelativeBox* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
