#pragma once

#include <memory>

#include "engine/nodes/Node.h"

namespace eng {

class FrameBuffer;
class Sprite;
class Texture2D;

enum class PixelFormat { RGBA8888 };
// Depth 24 bits with an 8-bit stencil, the one form the stand-in keeps.
constexpr unsigned DEPTH24_STENCIL8 = 0x88F0;

// A texture drawn into: what is visited between begin and end is drawn into it at end, over what
// it held (beginWithClear clears first). Its texture holds rows bottom-up as a graphics card's
// would, so its own sprite is flipped to show upright; a sprite made of the texture needs the same.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 unsigned depthStencilFormat = 0);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears at once.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const;
    unsigned getDepthStencilFormat() const { return _depthStencilFormat; }
    PixelFormat getPixelFormat() const { return _format; }
    const FrameBuffer& getFrame() const { return *_frame; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    bool initWithSize(int width, int height, PixelFormat format, unsigned depthStencilFormat);
    void upload();

    std::unique_ptr<FrameBuffer> _frame;
    Sprite* _sprite = nullptr;
    PixelFormat _format = PixelFormat::RGBA8888;
    unsigned _depthStencilFormat = 0;
    int _open = 0;
};

}  // namespace eng
