#pragma once

#include "zubCore/ui/controls/UILabelBase.h"

namespace qz {

// A text in a TrueType font (the engine draws its own glyph set when the font file is absent).
class UILabelTTF : public UILabelBase {
public:
    using UILabelBase::UILabelBase;
    static UILabelTTF* create(const std::string& formName, const std::string& elementName,
                              const UISourceControlData& data);
    bool init() override;
};

}  // namespace qz
