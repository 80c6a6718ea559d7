#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/TextureProtocol.h"

namespace eng {

class ParticleSystem;
class TextureAtlas;

// Draws the quads of the emitters it holds from one atlas, as one command. Each emitter inserted
// owns its total of particles' quads from its atlas index on, and writes them itself.
class ParticleBatchNode : public Node, public TextureProtocol {
public:
    static constexpr size_t DEFAULT_CAPACITY = 500;

    static ParticleBatchNode* createWithTexture(Texture2D* texture, size_t capacity = DEFAULT_CAPACITY);
    // A texture file that does not load leaves the atlas untextured.
    static ParticleBatchNode* create(const std::string& imageFile, size_t capacity = DEFAULT_CAPACITY);
    ~ParticleBatchNode() override;

    TextureAtlas* getTextureAtlas() const { return _atlas; }
    // Adds the system as a child whose quads start at index; the atlas grows to hold them.
    void insertChild(ParticleSystem* system, int index);
    // Zeroes the quad at the index so it draws nothing.
    void disableParticle(int particleIndex);

    Texture2D* getTexture() const override;
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return _blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    ParticleBatchNode() = default;

    TextureAtlas* _atlas = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
