#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/TextureProtocol.h"
#include "engine/render/VertexTypes.h"

namespace eng {

class SpriteFrame;
class Texture2D;
struct PolygonInfo;

// A textured quad. Its content size is the untrimmed size of what it shows; a trimmed picture sits
// at its offset inside that box and a picture stored turned is drawn upright. The quad takes its
// colour from the displayed colour and opacity (premultiplied when the texture is).
class Sprite : public Node, public TextureProtocol {
public:
    static Sprite* create();
    // Null when the file does not load.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the frame cache holds no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // The rectangle of the outline, in its box; null when the outline is empty.
    static Sprite* create(const PolygonInfo& polygon);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture2D* getTexture() const override { return _texture; }
    // A sprite showing nothing yet takes the whole texture as its rectangle.
    void setTexture(Texture2D* texture) override;
    void setTexture(const std::string& filename);
    void setBlendFunc(const BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return _blendFunc; }

    void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // A new frame of what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Whether the quad's colour is premultiplied by its opacity; follows the texture by default.
    void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    void updateQuad();
    Color4B quadColor() const;

    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffset;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _opacityModifyRGB = true;
    V3F_C4B_T2F_Quad _quad;
};

}  // namespace eng
