#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/VertexTypes.h"

namespace eng {

class FrameBuffer;
class Texture2D;

// What the stencil does to the triangles drawn while it is set.
struct StencilState {
    // A pixel is drawn only where every bit of testMask is set in the stencil.
    uint8_t testMask = 0;
    // While writing, covered pixels set writeBit to writeValue and leave the colours alone.
    bool writing = false;
    uint8_t writeBit = 0;
    bool writeValue = true;
    // While writing, a pixel counts only when its alpha (0..1) is above the threshold; at 1 or more
    // every covered pixel counts.
    float alphaThreshold = 1.0f;
};

// Turns triangles into pixels of a frame. Samples at pixel centres with the top-left fill rule
// (an edge shared by two triangles colours each pixel once), filling each row's span found from
// the edges. Texture sampling is nearest for an
// alias texture and bilinear otherwise; the vertex colour modulates the texel; the result is
// blended by the (source, destination) factor pair. Vertex positions are in the frame's pixels.
class Rasterizer {
public:
    explicit Rasterizer(FrameBuffer& target) : _target(target) {}

    FrameBuffer& getTarget() { return _target; }

    void drawTriangles(const V3F_C4B_T2F* vertices, size_t vertexCount, const uint16_t* indices,
                       size_t indexCount, const Texture2D* texture, const BlendFunc& blend);

    StencilState& getStencilState() { return _stencil; }
    // In the frame's pixels; drawing outside it is dropped.
    void setScissor(const Rect& rect);
    void clearScissor() { _scissorOn = false; }
    bool isScissorEnabled() const { return _scissorOn; }
    const Rect& getScissorRect() const { return _scissor; }

private:
    void fillTriangle(const V3F_C4B_T2F& a, const V3F_C4B_T2F& b, const V3F_C4B_T2F& c, const Texture2D* texture,
                      const BlendFunc& blend);

    FrameBuffer& _target;
    StencilState _stencil;
    bool _scissorOn = false;
    Rect _scissor;
};

}  // namespace eng
