#pragma once

#include "zubCore/ui/controls/UILabelBase.h"

namespace qz {

// A text wrapped to a width, measured by the lines it lays out. Built from a layout element, or
// in code from its text, a rectangle (the width wraps), a flag (true: centred lines) and a line
// spacing.
class UIRichTextSimple : public UILabelBase {
public:
    using UILabelBase::UILabelBase;
    UIRichTextSimple(const std::string& text, const eng::Rect& rect, bool centred, float lineSpacing);
    static UIRichTextSimple* create(const std::string& formName, const std::string& elementName,
                                    const UISourceControlData& data);
    bool init() override;
    // The size the laid-out text takes.
    eng::Size getRealSize() const;

private:
    bool _coded = false;
    std::string _text;
    eng::Rect _rect;
    bool _centred = false;
    float _lineSpacing = 0.0f;
};

}  // namespace qz
