/*
 * Keeps one texture atlas and hands it to the renderer whole, so the emitters inside share a
 * texture, blend function and program state. insertChild reserves a run of quads for an emitter
 * and tells it where the run starts; draw then submits every quad up to the atlas total, including
 * blank ones. The caller chooses the start indices and must keep the runs from overlapping.
 */
#include "engine/particles/ParticleBatchNode.h"

#include <algorithm>

#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"

namespace eng {

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
    auto* batch = new ParticleBatchNode();
    batch->init();
    batch->_atlas = TextureAtlas::create(texture, capacity);
    // This reference is the one the destructor gives back.
    batch->_atlas->retain();
    batch->autorelease();
    return batch;
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile, size_t capacity) {
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(imageFile), capacity);
}

ParticleBatchNode::~ParticleBatchNode() { _atlas->release(); }

Texture2D* ParticleBatchNode::getTexture() const { return _atlas->getTexture(); }

void ParticleBatchNode::setTexture(Texture2D* texture) { _atlas->setTexture(texture); }

void ParticleBatchNode::insertChild(ParticleSystem* system, int index) {
    if (!system || index < 0) return;
    const size_t start = static_cast<size_t>(index);
    const size_t count = static_cast<size_t>(std::max(0, system->getTotalParticles()));
    // Room first, then blank quads up to the end of the run. With index 10, 20 particles and 12
    // quads in use, the capacity becomes at least 30 and 18 blank quads are added from 12 on.
    if (start + count > _atlas->getCapacity()) _atlas->resizeCapacity(start + count);
    if (start + count > _atlas->getTotalQuads())
        _atlas->fillWithEmptyQuadsFromIndex(_atlas->getTotalQuads(), start + count - _atlas->getTotalQuads());
    system->setBatchNode(this);
    system->setAtlasIndex(index);
    addChild(system);
}

void ParticleBatchNode::disableParticle(int particleIndex) {
    if (particleIndex < 0) return;
    if (V3F_C4B_T2F_Quad* quad = _atlas->getQuads(static_cast<size_t>(particleIndex))) *quad = V3F_C4B_T2F_Quad();
}

void ParticleBatchNode::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording() || _atlas->getTotalQuads() == 0) return;
    renderer->addQuads(_globalZOrder, _atlas->getTexture(), _blendFunc, _glProgramState, _atlas->getQuads(),
                       _atlas->getTotalQuads(), transform);
}

}  // namespace eng
