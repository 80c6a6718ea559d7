#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Vec2.h"

namespace eng {

// The control points of a spline, held by value.
class PointArray {
public:
    PointArray() = default;
    explicit PointArray(std::vector<Vec2> points) : _points(std::move(points)) {}

    void addControlPoint(const Vec2& point) { _points.push_back(point); }
    // An index past the end appends.
    void insertControlPoint(const Vec2& point, size_t index);
    void replaceControlPoint(const Vec2& point, size_t index);
    void removeControlPointAtIndex(size_t index);
    // Clamped into the array, so a spline may ask for the points beyond its ends; (0, 0) when empty.
    Vec2 getControlPointAtIndex(long index) const;
    size_t count() const { return _points.size(); }
    bool empty() const { return _points.empty(); }
    PointArray reverse() const;
    const std::vector<Vec2>& getControlPoints() const { return _points; }

    bool operator==(const PointArray& other) const { return _points == other._points; }

private:
    std::vector<Vec2> _points;
};

}  // namespace eng
