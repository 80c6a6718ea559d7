#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A video box; this platform plays no video, so it shows its picture. It places itself from its layout block and draws the picture of its field 2.
class UIVideoPlayBox : public UIBase {
public:
    using UIBase::UIBase;
    static UIVideoPlayBox* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
