#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/TextureProtocol.h"

namespace eng {

// A fading trail behind a moving head. The position setters move the head, in the parent's space,
// and leave the node where it is, so the trail stays put while the head moves on. Each frame the
// points age; one older than the fade time is dropped; the head adds a point once it is the
// minimum segment away from the newest. A strip of the stroke width joins the points, its alpha
// falling from the head to the tail. Without a texture it draws in its colour alone.
class MotionStreak : public Node, public TextureProtocol {
public:
    // A texture file that does not load still gives a streak.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& path);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);
    ~MotionStreak() override;

    void setPosition(const Vec2& position) override;
    void setPosition(float x, float y) override { setPosition(Vec2(x, y)); }
    void setPositionX(float x) override { setPosition(Vec2(x, _head.y)); }
    void setPositionY(float y) override { setPosition(Vec2(_head.x, y)); }
    const Vec2& getPosition() const override { return _head; }

    Texture2D* getTexture() const override { return _texture; }
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return _blendFunc; }
    void setStroke(float stroke) { _stroke = stroke; }
    float getStroke() const { return _stroke; }
    float getFadeTime() const { return _fade; }
    float getMinSegment() const { return _minSeg; }
    // Drops every point; the head adds one at the next frame.
    void reset();

    struct Point {
        Vec2 position;
        float age = 0.0f;
    };
    // Oldest first.
    const std::vector<Point>& getPoints() const { return _points; }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    MotionStreak() = default;
    bool initWith(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    float _fade = 1.0f;
    float _minSeg = 0.0f;
    float _stroke = 0.0f;
    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Vec2 _head;
    bool _headSet = false;
    // Where the newest point went in, kept after it fades so a resting head adds no more.
    Vec2 _lastAdded;
    bool _added = false;
    std::vector<Point> _points;
};

}  // namespace eng
