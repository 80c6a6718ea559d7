#pragma once

#include <cstdint>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/VertexTypes.h"

namespace eng {

// Shapes in flat colours, kept until cleared. Polygons are filled as fans from their first point,
// which is right for convex ones.
class DrawNode : public Node {
public:
    static DrawNode* create() { return createWithInit<DrawNode>(); }

    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // The outline, one unit wide, inside the corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color);
    void drawPolygon(const Vec2* points, unsigned count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void clear();
    bool isEmpty() const { return _indices.empty(); }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    void addFan(const Vec2* points, unsigned count, const Color4F& color);

    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<uint16_t> _indices;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
