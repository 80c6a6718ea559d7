#include "engine/actions/PointArray.h"

#include <algorithm>

namespace eng {

void PointArray::insertControlPoint(const Vec2& point, size_t index) {
    _points.insert(_points.begin() + static_cast<long>(std::min(index, _points.size())), point);
}

void PointArray::replaceControlPoint(const Vec2& point, size_t index) {
    if (index < _points.size()) _points[index] = point;
}

void PointArray::removeControlPointAtIndex(size_t index) {
    if (index < _points.size()) _points.erase(_points.begin() + static_cast<long>(index));
}

Vec2 PointArray::getControlPointAtIndex(long index) const {
    if (_points.empty()) return Vec2::ZERO;
    long last = static_cast<long>(_points.size()) - 1;
    return _points[static_cast<size_t>(std::clamp(index, 0L, last))];
}

PointArray PointArray::reverse() const {
    return PointArray(std::vector<Vec2>(_points.rbegin(), _points.rend()));
}

}  // namespace eng
