/*
 * Draws a percentage as a partly revealed picture and can move it smoothly to a new value.
 * _percent holds the target, while the timer holds what is on screen; an animated setPercent
 * schedules step, which carries the timer from one to the other. Without a bar picture _timer
 * stays null, and the control still stores its direction and percent.
 */
#include "zubCore/ui/controls/UIProgressBar.h"

#include <algorithm>

#include "engine/base/FinishCreate.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

namespace qz {

namespace {

constexpr const char* kStepKey = "qz.progress";

struct BarShape {
    eng::Vec2 midpoint;
    eng::Vec2 rate;
};

// Indexed by direction, so the order must match the field's values. The midpoint is the edge the
// bar grows from, and the rate picks the axis it grows along.
const BarShape kShapes[] = {
    {{0.0f, 0.5f}, {1.0f, 0.0f}},  // left to right
    {{1.0f, 0.5f}, {1.0f, 0.0f}},  // right to left
    {{0.5f, 0.0f}, {0.0f, 1.0f}},  // bottom to top
    {{0.5f, 1.0f}, {0.0f, 1.0f}},  // top to bottom
};

}  // namespace

UIProgressBar* UIProgressBar::create(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data) {
    auto* control = new UIProgressBar(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIProgressBar::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(FIELD_BACKGROUND));
    if (eng::Sprite* bar = eng::Sprite::create(fieldText(FIELD_BAR))) {
        _timer = eng::ProgressTimer::create(bar);
        addChild(_timer);
    }
    // These calls come after the timer is made, since each of them passes its value on to it.
    setDirection(fieldInt(FIELD_DIRECTION, 0));
    setPercent(fieldFloat(FIELD_PERCENT, 0.0f), false);
    // A control with no width of its own takes the bar picture's size; otherwise the picture is
    // stretched to the control.
    setContentSize(getContentSize().width > 0 || !_timer ? getContentSize() : _timer->getContentSize());
    return true;
}

void UIProgressBar::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    if (_timer == nullptr) return;
    _timer->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    const eng::Size& own = _timer->getContentSize();
    // Zero sizes are skipped, which avoids a division by zero. A 200 by 20 picture in a 100 by 20
    // control gets scales 0.5 and 1.
    if (own.width > 0 && own.height > 0 && size.width > 0 && size.height > 0)
        _timer->setScale(size.width / own.width, size.height / own.height);
}

void UIProgressBar::setDirection(int direction) {
    if (direction < 0 || direction > 3) direction = 0;
    _direction = direction;
    if (_timer == nullptr) return;
    _timer->setMidpoint(kShapes[direction].midpoint);
    _timer->setBarChangeRate(kShapes[direction].rate);
}

float UIProgressBar::getShownPercent() const { return _timer ? _timer->getPercentage() : _percent; }

void UIProgressBar::setPercent(float percent, bool animate) {
    // Starting from the shown value lets a new call take over mid-animation without a jump: a bar
    // that has reached 50 on its way to 100 moves from 50 to the new target.
    const float from = getShownPercent();
    _percent = std::clamp(percent, 0.0f, 100.0f);
    if (!animate || _timer == nullptr) {
        _animating = false;
        unschedule(kStepKey);
        if (_timer) _timer->setPercentage(_percent);
        return;
    }
    _from = from;
    _elapsed = 0.0f;
    _animating = true;
    // Scheduled only when _timer exists, which step relies on.
    schedule([this](float dt) { step(dt); }, kStepKey);
}

void UIProgressBar::setPercent(float current, float total, bool animate) {
    setPercent(total > 0 ? current * 100.0f / total : 0.0f, animate);
}

void UIProgressBar::step(float dt) {
    _elapsed += dt;
    // The cap stops a long frame from overshooting. From 20 to 80 after 0.1 of 0.3 seconds, t is
    // 1/3 and the bar shows 40.
    const float t = std::min(1.0f, _elapsed / ANIMATION_SECONDS);
    _timer->setPercentage(_from + (_percent - _from) * t);
    if (onFrame) onFrame(_timer->getPercentage());
    if (t >= 1.0f) {
        _animating = false;
        unschedule(kStepKey);
    }
}

}  // namespace qz
