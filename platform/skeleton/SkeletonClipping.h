#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/VertexTypes.h"

namespace skel {

// Cuts the slot images between a clipping slot and its end slot to the clipping polygon, in the
// skeleton's space. The polygon is taken as convex (its hull order is fixed up to counter-clockwise).
class SkeletonClipping {
public:
    // Starts clipping to the polygon (x, y pairs) until the slot of index endSlot has drawn. A
    // polygon of fewer than three points clips everything away.
    void begin(const std::vector<float>& polygon, int endSlot);
    bool isClipping() const { return _endSlot >= 0; }
    // After a slot has drawn: clipping stops at its end slot.
    void slotDone(int slotIndex);
    void stop() { _endSlot = -1; }

    // The part of a quad (corners in the order bl, tl, tr, br) inside the polygon, as triangles.
    void clipQuad(const eng::V3F_C4B_T2F corners[4], std::vector<eng::V3F_C4B_T2F>& vertices,
                  std::vector<uint16_t>& indices) const;

private:
    std::vector<eng::V3F_C4B_T2F> clipTriangle(const eng::V3F_C4B_T2F& a, const eng::V3F_C4B_T2F& b,
                                               const eng::V3F_C4B_T2F& c) const;

    std::vector<float> _polygon;
    int _endSlot = -1;
};

}  // namespace skel
