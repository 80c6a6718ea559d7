#pragma once

#include "zubCore/ui/UIBase.h"

namespace eng {
class EditBox;
}

namespace qz {

// A text input on the engine's edit box, filling the control. Fields: 2 placeholder,
// 3 font size, 4 longest text (0 no limit).
class UIEditBox : public UIBase {
public:
    static constexpr size_t FIELD_PLACEHOLDER = 2;
    static constexpr size_t FIELD_FONT_SIZE = 3;
    static constexpr size_t FIELD_MAX_LENGTH = 4;

    using UIBase::UIBase;
    static UIEditBox* create(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& data);
    bool init() override;
    eng::EditBox* getEditBox() const { return _box; }
    std::string getText() const;
    void setText(const std::string& text);
    void setContentSize(const eng::Size& size) override;

private:
    eng::EditBox* _box = nullptr;
};

}  // namespace qz
