#pragma once

#include "engine/render/BlendFunc.h"

namespace eng {

class Texture2D;

// The texture-and-blend face shared by sprites and emitters.
class TextureProtocol {
public:
    virtual ~TextureProtocol() = default;
    virtual Texture2D* getTexture() const = 0;
    virtual void setTexture(Texture2D* texture) = 0;
    virtual void setBlendFunc(const BlendFunc& blendFunc) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;
};

}  // namespace eng
