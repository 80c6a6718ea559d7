#pragma once

#include "zubCore/ui/UIBase.h"

namespace eng {
class Scale9Sprite;
}

namespace qz {

// A nine-slice picture stretched over the control. Fields: 2 picture, 3 cap inset on every side.
class UIScale9SpriteBox : public UIBase {
public:
    static constexpr size_t FIELD_PICTURE = 2;
    static constexpr size_t FIELD_INSET = 3;

    using UIBase::UIBase;
    static UIScale9SpriteBox* create(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data);
    bool init() override;
    eng::Scale9Sprite* getSprite() const { return _sprite; }
    eng::GLProgramState* getBaseGLProgramState() override;
    void setContentSize(const eng::Size& size) override;

private:
    eng::Scale9Sprite* _sprite = nullptr;
};

}  // namespace qz
