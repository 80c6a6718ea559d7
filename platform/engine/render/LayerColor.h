#pragma once

#include "engine/nodes/Layer.h"
#include "engine/render/BlendFunc.h"

namespace eng {

// A layer filled with one colour; its opacity is the colour's alpha. The window's size unless
// given another.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool initWithColor(const Color4B& color, float width, float height);
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
