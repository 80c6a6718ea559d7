/*
 * Lays picture segments in a row and spreads one overall percentage over them. Creation places the
 * segments from the origin outward and stores them in fill order, which is the reverse for bars
 * that fill from the top or the right. setPercentage walks that list, using up the percentage
 * share by share, and moves the marker to the edge where it stops. The finished flags last between
 * calls and keep each callback to a single run.
 */
#include "screens/MultiProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

// A frame of the cache, else a file; with neither an empty sprite, so the segment keeps its share
// and has no length.
eng::Sprite* segmentPicture(const std::string& name) {
    if (eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return eng::Sprite::createWithSpriteFrameName(name);
    if (eng::Sprite* file = name.empty() ? nullptr : eng::Sprite::create(name)) return file;
    eng::logWarn("bar segment \"%s\": no frame or file; it stays empty", name.c_str());
    return eng::Sprite::create();
}

// The midpoint is the fixed edge the fill grows from: the bottom-left corner serves both upward
// and rightward bars, the top edge serves downward ones and the right edge leftward ones.
eng::Vec2 midpointFor(MultiProgressTimer::Direction direction) {
    switch (direction) {
        case MultiProgressTimer::Direction::BOTTOM_TO_TOP:
        case MultiProgressTimer::Direction::LEFT_TO_RIGHT:
            return eng::Vec2(0, 0);
        case MultiProgressTimer::Direction::TOP_TO_BOTTOM:
            return eng::Vec2(0, 1);
        default:
            return eng::Vec2(1, 0);
    }
}

}  // namespace

MultiProgressTimer* MultiProgressTimer::create(const std::vector<SubProgressConfig>& configs, Direction direction,
                                               eng::Node* marker) {
    auto* bar = new MultiProgressTimer();
    if (!bar->initWith(configs, direction, marker)) {
        // Deleted directly, because the bar has not been handed to the autorelease pool yet.
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

bool MultiProgressTimer::isVertical(Direction direction) {
    return direction == Direction::BOTTOM_TO_TOP || direction == Direction::TOP_TO_BOTTOM;
}

bool MultiProgressTimer::isPositiveSequence(Direction direction) {
    return direction == Direction::BOTTOM_TO_TOP || direction == Direction::LEFT_TO_RIGHT;
}

float MultiProgressTimer::lengthOf(const SubProgressTimer& segment) const {
    const eng::Size size = segment.timer->getSprite()->getContentSize();
    return isVertical(_direction) ? size.height : size.width;
}

bool MultiProgressTimer::initWith(const std::vector<SubProgressConfig>& configs, Direction direction,
                                  eng::Node* marker) {
    if (!eng::Node::init()) return false;
    _direction = direction;
    const bool vertical = isVertical(direction);
    float offset = 0.0f, along = 0.0f, across = 0.0f;
    for (const SubProgressConfig& config : configs) {
        addSegment(config, offset);
        // addSegment puts the new segment at the back for a positive direction and at the front
        // otherwise, so this picks the one just added.
        const SubProgressTimer& added = isPositiveSequence(direction) ? _segments.back() : _segments.front();
        const eng::Size size = added.timer->getSprite()->getContentSize();
        const float length = vertical ? size.height : size.width;
        // Segments start at whole units while the bar's size adds the exact lengths. Two lengths
        // of 10.6 put the second segment at 10, and the size is 21.2.
        offset = std::trunc(offset + length);
        along += length;
        across = std::max(across, vertical ? size.width : size.height);
    }
    setContentSize(vertical ? eng::Size(across, along) : eng::Size(along, across));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (marker) {
        _marker = marker;
        addChild(marker);
        marker->setPosition(eng::Vec2(getContentSize().width / 2, 0));
    }
    for (SubProgressTimer& segment : _segments) segment.timer->setPercentage(0);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MultiProgressTimer::addSegment(const SubProgressConfig& config, float offset) {
    eng::ProgressTimer* timer = eng::ProgressTimer::create(segmentPicture(config.name));
    addChild(timer);
    const bool vertical = isVertical(_direction);
    timer->setBarChangeRate(vertical ? eng::Vec2(0, 1) : eng::Vec2(1, 0));
    timer->setMidpoint(midpointFor(_direction));
    timer->setPosition(vertical ? eng::Vec2(0, offset) : eng::Vec2(offset, 0));
    timer->setAnchorPoint(eng::Vec2(0, 0));
    timer->setType(eng::ProgressTimer::Type::BAR);
    timer->setPercentage(0);
    SubProgressTimer segment;
    segment.timer = timer;
    // A share that is not a number would make every later share and fill one.
    segment.share = std::isfinite(config.share) ? config.share : 0.0f;
    if (!std::isfinite(config.share)) eng::logWarn("bar segment \"%s\": share is not finite; 0", config.name.c_str());
    segment.callback = config.callback;
    // Pictures A and B stand from left to right in either horizontal direction. Filling from the
    // right has to begin with B, so the list becomes B, A.
    if (isPositiveSequence(_direction))
        _segments.push_back(std::move(segment));
    else
        _segments.insert(_segments.begin(), std::move(segment));
}

void MultiProgressTimer::setPercentage(float percentage) {
    if (!std::isfinite(percentage)) {
        eng::logWarn("bar: a fill of %f refused", percentage);
        return;
    }
    _percentage = percentage;
    const bool positive = isPositiveSequence(_direction);
    const eng::Size& size = getContentSize();
    // A reversed fill starts at the far end and the edge then moves back towards the origin.
    float edge = positive ? 0.0f : std::trunc(isVertical(_direction) ? size.height : size.width);
    float rest = percentage;
    // With shares of 30 and 70, a value of 50 fills the first segment, leaves 20 and fills the
    // second to about 28.6 percent.
    for (SubProgressTimer& segment : _segments) {
        const float length = lengthOf(segment);
        // An exact match stops here: at 30 a share of 30 looks full, but its callback waits for a
        // value above 30.
        if (rest <= segment.share) {
            // A segment of no share has nothing to fill: 0 %, never 0 / 0.
            const double fill = segment.share == 0.0f ? 0.0 : static_cast<double>(rest) * 100.0 / segment.share;
            segment.timer->setPercentage(static_cast<float>(fill));
            const double along = fill * length * 0.01;
            moveMarker(static_cast<float>(positive ? edge + along : edge - along));
            return;
        }
        edge = std::trunc(positive ? edge + length : edge - length);
        rest -= segment.share;
        // The edge and the rest are moved on before this test, since the segments behind a
        // finished one depend on them.
        if (segment.finished) continue;
        segment.finished = true;
        segment.timer->setPercentage(100);
        // The new percentage is already stored, so the callback can read it. The loop goes on
        // using the bar afterwards, so a callback must not free it.
        if (segment.callback) segment.callback();
    }
}

void MultiProgressTimer::moveMarker(float at) {
    if (!_marker) return;
    const eng::Vec2 position = _marker->getPosition();
    // Only the coordinate along the bar changes; the one across it keeps its earlier value.
    _marker->setPosition(isVertical(_direction) ? eng::Vec2(position.x, at) : eng::Vec2(at, position.y));
}
