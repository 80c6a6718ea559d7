#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A background picture. It places itself from its layout block and draws the picture of its field 2.
class UIBGSprite : public UIBase {
public:
    using UIBase::UIBase;
    static UIBGSprite* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
