/*
 * Draws a texture through a blur shader whose radius and sample number can change while it is
 * shown. The create functions lead to one initialiser, which stores both values, sets up the base
 * sprite, listens for a recreated renderer and builds the program. The fields are the lasting copy
 * of the settings: each rebuild makes a new program state and fills it from them, while the
 * setters write both the field and the current state.
 */
#include "zubCore/ui/SpriteBlur.h"

#include "engine/base/FinishCreate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/GLShaders.h"
#include "engine/render/Renderer.h"

namespace qz {

// With a radius of 4 and a sample number of 2 the stride is 2, so x and y each take -4, -2, 0 and
// 2, which makes 16 samples. The centre weighs 4 * 4 = 16, (-2, 0) weighs 2 * 4 = 8 and those at
// -4 weigh 0; dividing by the sum of 64 keeps the brightness. The cost grows with the square of
// the sample number.
const char* const SpriteBlur::FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

vec4 blurred(vec2 at) {
    if (blurRadius <= 0.0 || sampleNum <= 1.0) return texture2D(CC_Texture0, at);
    float r = blurRadius;
    float stride = r / sampleNum;
    vec2 texel = vec2(1.0 / resolution.x, 1.0 / resolution.y);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float x = -r; x < r; x += stride) {
        for (float y = -r; y < r; y += stride) {
            float weight = (r - abs(x)) * (r - abs(y));
            sum += texture2D(CC_Texture0, at + vec2(x * texel.x, y * texel.y)) * weight;
            weights += weight;
        }
    }
    return sum / weights;
}

void main() {
    gl_FragColor = blurred(v_texCoord) * v_fragmentColor;
}
)";

SpriteBlur* SpriteBlur::create(eng::Sprite* source, float radius, float sampleNum) {
    if (source == nullptr) return nullptr;
    return createWithTexture(source->getTexture(), radius, sampleNum);
}

SpriteBlur* SpriteBlur::createWithTexture(eng::Texture2D* texture, float radius, float sampleNum) {
    if (texture == nullptr) return nullptr;
    auto* sprite = new SpriteBlur();
    const eng::Rect whole(eng::Vec2::ZERO, texture->getContentSize());
    return eng::finishCreate(sprite, sprite->initWithTexture(texture, whole, radius, sampleNum));
}

SpriteBlur* SpriteBlur::create(const std::string& file) {
    eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->addImage(file);
    return texture ? createWithTexture(texture, 0.0f, 0.0f) : nullptr;
}

bool SpriteBlur::initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, float radius, float sampleNum) {
    _radius = radius;
    _sampleNum = sampleNum;
    if (!eng::Sprite::initWithTexture(texture, rect, false)) return false;
    // Initialising the sprite again must not add a second listener, or each recreation would build
    // the program twice.
    if (!_listening) {
        _listening = true;
        auto* listener = eng::EventListenerCustom::create(eng::Renderer::EVENT_RENDERER_RECREATED,
                                                          [this](eng::EventCustom*) { initGLProgram(); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    initGLProgram();
    return true;
}

// The base class's form of the initialiser turns the blur off by setting the radius to 0, but
// keeps the sample number.
bool SpriteBlur::initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, bool /*rotated*/) {
    return initWithTexture(texture, rect, 0.0f, _sampleNum);
}

void SpriteBlur::initGLProgram() {
    eng::GLProgram* program =
        eng::GLProgram::createWithByteArrays(eng::ccPositionTextureColor_noMVP_vert, FRAGMENT_SHADER);
    eng::GLProgramState* state = eng::GLProgramState::create(program);
    // Without a state the sprite keeps the program it had.
    if (state == nullptr) return;
    setGLProgramState(state);
    // The size is taken in pixels and not in content units, since the shader steps by whole
    // texels.
    const eng::Texture2D* texture = getTexture();
    const eng::Vec2 size = texture ? eng::Vec2(static_cast<float>(texture->getPixelsWide()),
                                               static_cast<float>(texture->getPixelsHigh()))
                                   : eng::Vec2::ZERO;
    state->setUniformVec2(UNIFORM_RESOLUTION, size);
    state->setUniformFloat(UNIFORM_RADIUS, _radius);
    state->setUniformFloat(UNIFORM_SAMPLES, _sampleNum);
}

// The field is set even when there is no state yet; the next initGLProgram picks it up.
void SpriteBlur::setBlurRadius(float radius) {
    _radius = radius;
    if (eng::GLProgramState* state = getGLProgramState()) state->setUniformFloat(UNIFORM_RADIUS, radius);
}

void SpriteBlur::setBlurSampleNum(float sampleNum) {
    _sampleNum = sampleNum;
    if (eng::GLProgramState* state = getGLProgramState()) state->setUniformFloat(UNIFORM_SAMPLES, sampleNum);
}

}  // namespace qz
