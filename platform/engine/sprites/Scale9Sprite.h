#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/TextureProtocol.h"
#include "engine/render/VertexTypes.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// A picture cut in nine by its cap insets (the centre rectangle, in the picture's pixels from its
// top-left corner; a zero rectangle means the middle third each way). At any content size the
// corners keep their pixel size, the edges stretch along one axis and the centre along both; a
// content size smaller than the corners shrinks the corners to fit. Turned frames are drawn as
// stored.
class Scale9Sprite : public Node, public TextureProtocol {
public:
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return _contentSize; }
    const Size& getOriginalSize() const { return _frameRect.size; }
    void setContentSize(const Size& size) override;

    Texture2D* getTexture() const override { return _texture; }
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return _blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    void updateQuads();

    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    Rect _frameRect;
    Rect _capInsets;
    V3F_C4B_T2F_Quad _quads[9];
};

}  // namespace eng
