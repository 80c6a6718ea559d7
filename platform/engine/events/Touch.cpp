/*
 * Tracks a touch's start, previous and current points and converts between world and view space.
 */
#include "engine/events/Touch.h"

#include "engine/nodes/Director.h"

namespace eng {

Touch::~Touch() = default;

void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    if (!_started) {
        _started = true;
        _startLocation = _previousLocation = location;
    } else {
        _previousLocation = _location;
    }
    _location = location;
}

Vec2 Touch::toView(const Vec2& world) {
    Director* director = Director::getInstance();
    Vec2 origin = director->getVisibleOrigin();
    // With origin y 100 and visible height 800, world y 300 becomes 800 - (300 - 100) = 600;
    // fromView turns it back as 800 - 600 + 100 = 300.
    return {world.x - origin.x, director->getVisibleSize().height - (world.y - origin.y)};
}

Vec2 Touch::fromView(const Vec2& view) {
    Director* director = Director::getInstance();
    Vec2 origin = director->getVisibleOrigin();
    return {view.x + origin.x, director->getVisibleSize().height - view.y + origin.y};
}

}  // namespace eng
