/*
 * Reads a path's points from text by splitting it at three levels: points, then fields, then
 * events. A cursor hands out the fields of a point one after another, so the order of the reads in
 * parsePoint is the text format itself. A point with the wrong field count is dropped without a
 * message, and the good points around it are kept.
 */
#include "zubCore/component/particle/PathData.h"

#include "zubCore/Tools.h"

namespace qz {

namespace {

// Sum of what parsePoint reads: 4 leading values, six vectors of 3, 9 fields each for rotation and
// scale, 7 for skew and 1 event text, so 4 + 18 + 18 + 7 + 1 = 48. Change both together.
constexpr size_t POINT_FIELDS = 48;
constexpr size_t EVENT_ITEMS = 5;

// Reads the fields of one point in order.
class FieldCursor {
public:
    // Keeps a reference, so the field list must outlive the cursor.
    explicit FieldCursor(const std::vector<std::string>& fields) : _fields(fields) {}
    // No bounds check: the count test before parsePoint keeps _next inside the list.
    const std::string& text() { return _fields[_next++]; }
    int integer() { return Tools::toInt(text()); }
    float number() { return Tools::toFloat(text()); }
    bool flag() { return text() == "1"; }
    eng::Vec3 vec3() {
        // Declarators are evaluated left to right, which keeps x, y, z in text order.
        const float x = number(), y = number(), z = number();
        return {x, y, z};
    }
    eng::Vec2 vec2() {
        const float x = number(), y = number();
        return {x, y};
    }

private:
    const std::vector<std::string>& _fields;
    size_t _next = 0;
};

std::vector<EventData> parseEvents(const std::string& text) {
    const std::vector<std::string> items = Tools::split(text, "#");
    std::vector<EventData> events;
    // All or nothing: 10 items give two events, 7 give none rather than one.
    if (items.size() % EVENT_ITEMS != 0) return events;
    for (size_t i = 0; i < items.size(); i += EVENT_ITEMS) {
        events.emplace_back(Tools::toFloat(items[i]), 0.0f, items[i + 1], Tools::toInt(items[i + 2]),
                            Tools::toFloat(items[i + 3]), items[i + 4]);
    }
    return events;
}

PathPointData parsePoint(const std::vector<std::string>& fields) {
    FieldCursor in(fields);
    PathPointData point;
    point.segmentType = in.integer();
    point.duration = in.number();
    point.durationVar = in.number();
    point.easeType = in.integer();
    point.endPoint = in.vec3();
    point.endPointVar = in.vec3();
    point.control1 = in.vec3();
    point.control1Var = in.vec3();
    point.control2 = in.vec3();
    point.control2Var = in.vec3();
    point.rotateBy = in.flag();
    point.rotateOn = in.flag();
    point.rotateEase = in.integer();
    point.rotation = in.vec3();
    point.rotationVar = in.vec3();
    point.scaleBy = in.flag();
    point.scaleOn = in.flag();
    point.scaleEase = in.integer();
    point.scale = in.vec3();
    point.scaleVar = in.vec3();
    point.skewBy = in.flag();
    point.skewOn = in.flag();
    point.skewEase = in.integer();
    point.skew = in.vec2();
    point.skewVar = in.vec2();
    point.pointEvents = parseEvents(in.text());
    return point;
}

}  // namespace

void PathData::parseStringToPathPointData(const std::string& text) {
    pathPoints.clear();
    for (const std::string& pointText : Tools::split(text, "|")) {
        const std::vector<std::string> fields = Tools::split(pointText, "&");
        if (fields.size() == POINT_FIELDS) pathPoints.push_back(parsePoint(fields));
    }
}

}  // namespace qz
