#pragma once

#include <functional>

#include "zubCore/ui/UIBase.h"

namespace eng {
class ProgressTimer;
}

namespace qz {

// A bar on the engine's progress timer. Fields: 2 bar picture, 3 background picture,
// 4 direction (0 left to right, 1 right to left, 2 bottom to top, 3 top to bottom), 5 percent.
class UIProgressBar : public UIBase {
public:
    static constexpr size_t FIELD_BAR = 2;
    static constexpr size_t FIELD_BACKGROUND = 3;
    static constexpr size_t FIELD_DIRECTION = 4;
    static constexpr size_t FIELD_PERCENT = 5;
    static constexpr float ANIMATION_SECONDS = 0.3f;

    using UIBase::UIBase;
    static UIProgressBar* create(const std::string& formName, const std::string& elementName,
                                 const UISourceControlData& data);
    bool init() override;

    void setDirection(int direction);
    int getDirection() const { return _direction; }
    // Drawn within 0 to 100; animated, the bar moves there over ANIMATION_SECONDS.
    void setPercent(float percent, bool animate);
    // current * 100 / total; a total of 0 or less shows 0.
    void setPercent(float current, float total, bool animate);
    float getPercent() const { return _percent; }
    float getShownPercent() const;
    eng::ProgressTimer* getTimer() const { return _timer; }
    // Called each frame while the bar animates, with the shown percent.
    std::function<void(float)> onFrame;
    void setContentSize(const eng::Size& size) override;

private:
    void step(float dt);

    eng::ProgressTimer* _timer = nullptr;
    int _direction = 0;
    float _percent = 0.0f;
    float _from = 0.0f;
    float _elapsed = 0.0f;
    bool _animating = false;
};

}  // namespace qz
