#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/render/VertexTypes.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"

namespace eng {
class SpriteFrame;
class VertexBuffer;
}  // namespace eng

namespace qz {

struct ParticleClipTextureData;

// The emitter that draws: one textured quad per particle, sent to the renderer as one command, or
// written into a particle batch node's atlas when it is in one. It also owns the slot growth and
// the frame animation of dynamic textures.
class ParticleSystemQuadExtend : public ParticleSystemExtend {
public:
    // One slot, no texture: the tree builder binds it to a record next.
    static ParticleSystemQuadExtend* create();
    static ParticleSystemQuadExtend* create(const std::string& plistFile);
    static ParticleSystemQuadExtend* create(const eng::ValueMap& map);
    static ParticleSystemQuadExtend* createWithTotalParticles(int count);

    bool initWithTotalParticles(int count) override;
    // Slots are clamped to 0..MAX_SLOTS; growing keeps the old slots whole when memory runs out.
    void setTotalParticles(int count) override;
    void setTexture(eng::Texture2D* texture) override;
    void setTextureWithRect(eng::Texture2D* texture, const eng::Rect& rect) override;
    void setDisplayFrame(eng::SpriteFrame* frame);
    void setBatchNode(eng::ParticleBatchNode* batchNode) override;
    void draw(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags) override;
    std::string getDescription() const;

    const std::vector<eng::V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }
    const std::vector<uint16_t>& getIndices() const { return _indices; }
    const eng::VertexBuffer* getQuadBuffer() const { return _quadBuffer.get(); }
    // How many times the graphics buffers were set up.
    int getBufferSetups() const { return _bufferSetups; }

    ParticleSystemQuadExtend() = default;
    ~ParticleSystemQuadExtend() override;

protected:

    void updateParticleQuads() override;
    void postStep() override;

private:
    // The quads this emitter writes: its own, or the batch's from its atlas index on.
    eng::V3F_C4B_T2F_Quad* quadsBase();
    eng::Texture2D* drawingTexture() const;
    void fillIndices();
    void setupBuffers();
    void initTexCoordsWithRect(const eng::Rect& pixels);
    void setTexCoords(eng::V3F_C4B_T2F_Quad& quad, float left, float top, float right, float bottom) const;
    // The emitter's movement since the particle's birth, in the system's space, is taken off
    // free particles: what the world-to-node transform makes of the current and the birth points.
    void writeQuad(int slot, eng::V3F_C4B_T2F_Quad& quad, const eng::Vec2& currentPosition,
                   const eng::AffineTransform& worldToNode);
    void animateFrames(eng::V3F_C4B_T2F_Quad* quads);
    void showCell(eng::V3F_C4B_T2F_Quad& quad, int cell, const ParticleClipTextureData& clip);
    void logClampOnce(int asked);

    std::vector<eng::V3F_C4B_T2F_Quad> _quads;
    std::vector<uint16_t> _indices;
    std::unique_ptr<eng::VertexBuffer> _quadBuffer;
    std::unique_ptr<eng::VertexBuffer> _indexBuffer;
    int _bufferSetups = 0;
    bool _listening = false;
};

}  // namespace qz
