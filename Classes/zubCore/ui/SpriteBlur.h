#pragma once

#include <string>

#include "engine/sprites/Sprite.h"

namespace qz {

// A sprite drawn through a blur shader: each pixel is the tent-weighted mean of a grid of
// (2 x sample number)^2 texture samples within the blur radius (pixels). A radius of 0 or a
// sample number of 1 or less draws the texture as it is. The program is built again whenever the
// graphics context is recreated. The software renderer compiles no shader and draws it unblurred.
class SpriteBlur : public eng::Sprite {
public:
    static constexpr const char* UNIFORM_RESOLUTION = "resolution";
    static constexpr const char* UNIFORM_RADIUS = "blurRadius";
    static constexpr const char* UNIFORM_SAMPLES = "sampleNum";
    static const char* const FRAGMENT_SHADER;

    // Over the whole texture of the source sprite.
    static SpriteBlur* create(eng::Sprite* source, float radius, float sampleNum);
    static SpriteBlur* createWithTexture(eng::Texture2D* texture, float radius, float sampleNum);
    // Radius and sample number 0 until they are set.
    static SpriteBlur* create(const std::string& file);

    bool initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, float radius, float sampleNum);
    bool initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, bool rotated = false) override;
    void initGLProgram();

    void setBlurRadius(float radius);
    void setBlurSampleNum(float sampleNum);
    float getBlurRadius() const { return _radius; }
    float getBlurSampleNum() const { return _sampleNum; }

private:
    float _radius = 0.0f;
    float _sampleNum = 0.0f;
    bool _listening = false;
};

}  // namespace qz
