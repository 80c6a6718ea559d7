#pragma once

#include <string>

#include "zubCore/ui/UIBase.h"

namespace eng {
class Label;
}

namespace qz {

// The base of the text controls: one engine label centred in the control. Fields: 2 text,
// 3 font file, 4 font size, 5 colour (0xRRGGBB), 6 horizontal alignment (0 left, 1 centre, 2 right).
class UILabelBase : public UIBase {
public:
    static constexpr size_t FIELD_TEXT = 2;
    static constexpr size_t FIELD_FONT = 3;
    static constexpr size_t FIELD_FONT_SIZE = 4;
    static constexpr size_t FIELD_COLOUR = 5;
    static constexpr size_t FIELD_ALIGNMENT = 6;
    static constexpr float DEFAULT_FONT_SIZE = 24.0f;

    using UIBase::UIBase;

    virtual void setString(const std::string& text);
    void setString(int value) { setString(std::to_string(value)); }
    std::string getString() const;
    eng::Label* getLabel() const { return _label; }
    // The laid-out text's size.
    eng::Size getTextSize() const;
    void setContentSize(const eng::Size& size) override;

protected:
    // Puts the label in the control, coloured and aligned from the fields; false without one.
    bool adoptLabel(eng::Label* label);

private:
    eng::Label* _label = nullptr;
};

}  // namespace qz
