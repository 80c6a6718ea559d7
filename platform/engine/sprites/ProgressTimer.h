#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/VertexTypes.h"

namespace eng {

class Sprite;

// Shows the part of a sprite a percentage uncovers, as a bar. Per axis the shown part spans
// (1 - rate) + percent / 100 * rate of the sprite, centred on the midpoint and pushed back inside
// the sprite at its edges: a midpoint of (0, y) with a rate of (1, 0) fills from the left.
class ProgressTimer : public Node {
public:
    enum class Type { BAR };

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    // The shown part as fractions of the sprite, from its bottom left.
    Rect shownPart() const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    ProgressTimer() = default;
    V3F_C4B_T2F_Quad shownQuad() const;

    Sprite* _sprite = nullptr;
    Type _type = Type::BAR;
    float _percentage = 0.0f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    bool _reverse = false;
};

}  // namespace eng
