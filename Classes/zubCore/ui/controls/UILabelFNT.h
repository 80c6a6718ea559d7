#pragma once

#include "zubCore/ui/controls/UILabelBase.h"

namespace qz {

// A text in a bitmap font (field 3, the ".fnt" file); its init fails when the font does not load.
class UILabelFNT : public UILabelBase {
public:
    using UILabelBase::UILabelBase;
    static UILabelFNT* create(const std::string& formName, const std::string& elementName,
                              const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
