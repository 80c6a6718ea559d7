#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace eng {

// One finger on the screen. Locations are in world space (y up); the "in view" forms are
// in view space: origin at the top left of the visible area, y down, in design units.
class Touch : public Ref {
public:
    Touch() = default;
    ~Touch() override;

    // The first call starts the touch; later calls move it.
    void setTouchInfo(int id, const Vec2& location);

    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    Vec2 getDelta() const { return _location - _previousLocation; }

    Vec2 getLocationInView() const { return toView(_location); }
    Vec2 getPreviousLocationInView() const { return toView(_previousLocation); }
    Vec2 getStartLocationInView() const { return toView(_startLocation); }

    static Vec2 toView(const Vec2& world);
    static Vec2 fromView(const Vec2& view);

private:
    int _id = 0;
    bool _started = false;
    Vec2 _location, _previousLocation, _startLocation;
};

}  // namespace eng
