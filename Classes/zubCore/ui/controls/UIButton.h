#pragma once

#include "zubCore/ui/controls/UIAniBox.h"

namespace qz {

// A button: a touch that ends inside runs the touch-end callback, then the click game action of
// field 6 (-1 none). Fields 2 to 5 as the animation box.
class UIButton : public UIAniBox {
public:
    static constexpr size_t FIELD_CLICK_ACTION = 6;

    using UIAniBox::UIAniBox;
    static UIButton* create(const std::string& formName, const std::string& elementName,
                            const UISourceControlData& data);
    bool init() override;
    int getClickActionId() const { return _clickActionId; }
    void setClickActionId(int id) { _clickActionId = id; }

protected:
    void onTouchPhase(eng::Widget::TouchEventType type) override;

private:
    int _clickActionId = -1;
};

}  // namespace qz
