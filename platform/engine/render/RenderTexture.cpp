#include "engine/render/RenderTexture.h"

#include "engine/base/FinishCreate.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, unsigned depthStencilFormat) {
    auto* rt = new RenderTexture();
    return finishCreate(rt, rt->initWithSize(width, height, format, depthStencilFormat));
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format, unsigned depthStencilFormat) {
    if (!Node::init() || width <= 0 || height <= 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) return false;
    _format = format;
    _depthStencilFormat = depthStencilFormat;
    _frame = std::make_unique<FrameBuffer>(width, height);
    auto* texture = new Texture2D();
    texture->initWithData(_frame->bytes().data(), _frame->bytes().size(), width, height, true);
    _sprite = Sprite::createWithTexture(texture);
    texture->release();
    _sprite->retain();
    _sprite->setFlippedY(true);
    _sprite->setAnchorPoint(Vec2::ZERO);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

RenderTexture::~RenderTexture() {
    while (_open > 0) end();
    if (_sprite) _sprite->release();
}

Texture2D* RenderTexture::getTexture() const {
    return _sprite->getTexture();
}

void RenderTexture::begin() {
    ++_open;
    Director::getInstance()->getRenderer()->beginTarget(*_frame);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (_open == 0) return;
    --_open;
    Director::getInstance()->getRenderer()->endTarget();
    upload();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    auto byte = [](float f) { return pixel::clampByte(static_cast<int>(f * 255.0f + 0.5f)); };
    const uint8_t alpha = byte(a);
    _frame->clear(Color4B(pixel::mul(byte(r), alpha), pixel::mul(byte(g), alpha), pixel::mul(byte(b), alpha), alpha));
    _frame->clearStencil(0);
    upload();
}

void RenderTexture::upload() {
    _sprite->getTexture()->initWithData(_frame->bytes().data(), _frame->bytes().size(), _frame->getWidth(),
                                        _frame->getHeight(), true);
}

void RenderTexture::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (!renderer->isRecording()) return;
    _sprite->visit(renderer, transform, flags);
}

}  // namespace eng
