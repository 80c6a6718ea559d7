#pragma once

#include "zubCore/ui/UIBase.h"

namespace qz {

// A check box; a touch that ends inside flips it. Fields: 2 picture when off, 3 picture when on,
// 4 ticked at start (1).
class UICheckBox : public UIBase {
public:
    static constexpr size_t FIELD_OFF = 2;
    static constexpr size_t FIELD_ON = 3;
    static constexpr size_t FIELD_CHECKED = 4;

    using UIBase::UIBase;
    static UICheckBox* create(const std::string& formName, const std::string& elementName,
                              const UISourceControlData& data);
    bool init() override;

    // The change delegate runs only when the state changes.
    void setChecked(bool checked);
    bool isChecked() const { return _checked; }
    Delegate<UICheckBox> changeDelegate;

protected:
    void onTouchPhase(eng::Widget::TouchEventType type) override;

private:
    void showState();

    std::string _offPicture, _onPicture;
    bool _checked = false;
};

}  // namespace qz
