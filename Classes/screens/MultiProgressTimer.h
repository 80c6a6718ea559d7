#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace eng {
class ProgressTimer;
}

// A bar of picture segments laid end to end, each its own bar progress timer, filled one after
// the other as one percentage of the whole. A segment that fills past its share runs its callback,
// once in the bar's life; a marker node may ride on the filling edge.
class MultiProgressTimer : public eng::Node {
public:
    // A sprite-frame name, else an image file; the share is the segment's percent of the bar.
    struct SubProgressConfig {
        std::string name;
        float share = 0.0f;
        std::function<void()> callback;
    };
    struct SubProgressTimer {
        eng::ProgressTimer* timer = nullptr;  // a child
        float share = 0.0f;
        bool finished = false;
        std::function<void()> callback;
    };
    // 0 and 1 vertical (from the bottom up, from the top down), 2 and 3 horizontal (from the left,
    // from the right).
    enum class Direction : int { BOTTOM_TO_TOP = 0, TOP_TO_BOTTOM = 1, LEFT_TO_RIGHT = 2, RIGHT_TO_LEFT = 3 };

    static MultiProgressTimer* create(const std::vector<SubProgressConfig>& configs, Direction direction,
                                      eng::Node* marker);
    bool initWith(const std::vector<SubProgressConfig>& configs, Direction direction, eng::Node* marker);

    // Fills the segments in fill order; a value that is not finite is refused.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    static bool isVertical(Direction direction);
    // The fill runs from the bar's origin (bottom or left) outward.
    static bool isPositiveSequence(Direction direction);

    // In fill order.
    const std::vector<SubProgressTimer>& getSegments() const { return _segments; }
    Direction getDirection() const { return _direction; }
    eng::Node* getMarker() const { return _marker; }

private:
    float lengthOf(const SubProgressTimer& segment) const;
    void addSegment(const SubProgressConfig& config, float offset);
    void moveMarker(float at);

    std::vector<SubProgressTimer> _segments;
    Direction _direction = Direction::LEFT_TO_RIGHT;
    eng::Node* _marker = nullptr;  // a child
    float _percentage = 0.0f;
};
