#pragma once

#include <string>

#include "engine/base/Rect.h"

namespace eng {

// The outline of a picture's visible part. Here it is the bounding rectangle of the pixels whose
// alpha is above the threshold, drawn as one quad; rect is the rectangle it was made from.
struct PolygonInfo {
    std::string filename;
    Rect rect;
    Rect bounds;
    bool isEmpty() const { return bounds.size.width <= 0.0f || bounds.size.height <= 0.0f; }
};

class AutoPolygon {
public:
    // rect in the image's pixels (top-left origin); a zero rect means the whole image. Epsilon is
    // accepted for the callers' sake: a rectangle needs no simplifying. Empty bounds when the file
    // does not load or nothing is above the threshold.
    static PolygonInfo generatePolygon(const std::string& filename, const Rect& rect = Rect::ZERO,
                                       float epsilon = 2.0f, float threshold = 0.05f);
};

}  // namespace eng
