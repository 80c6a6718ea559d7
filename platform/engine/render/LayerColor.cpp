/*
 * Draws a node-sized rectangle in one colour. The create overloads narrow down to initWithColor,
 * which stores colour, opacity and size in the node, and draw builds a fresh quad from them.
 */
#include "engine/render/LayerColor.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Director.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"

namespace eng {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    // The window size is read once, at creation; a later change of window does not resize the
    // layer through this code.
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return finishCreate(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording()) return;
    // Colour is multiplied by opacity whatever blend is set: red 200 at opacity 128 becomes 100.
    const Color4B c = pixel::vertexColor(_displayedColor, _displayedOpacity, true);
    const float w = _contentSize.width, h = _contentSize.height;
    V3F_C4B_T2F_Quad q;
    q.tl = {Vec3(0, h, 0), c, {0, 0}};
    q.bl = {Vec3(0, 0, 0), c, {0, 1}};
    q.tr = {Vec3(w, h, 0), c, {1, 0}};
    q.br = {Vec3(w, 0, 0), c, {1, 1}};
    renderer->addQuads(_globalZOrder, nullptr, _blendFunc, _glProgramState, &q, 1, transform);
}

}  // namespace eng
