/*
 * Turns the live particles of an emitter into textured quads, kept in its own arrays or written
 * straight into a batch node's atlas. Initialising or growing the slot count sizes the quad and
 * index arrays, fills the indices and uploads both to fresh buffers. Updating writes corners and
 * colours for the live slots and then lets the frame animation change texture coordinates;
 * postStep uploads the result, so it belongs after that. Quads line up with particle slots by
 * index when unbatched, and through atlasIndex when batched.
 */
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <set>

#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/VertexBuffer.h"
#include "engine/sprites/SpriteFrame.h"
#include "os/ProcessRegistry.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleClipTextureData.h"
#include "zubCore/component/particle/ParticleDynamicTextrueData.h"

namespace qz {
namespace {

// With this rounded value a half turn comes out as about 180.09 degrees.
constexpr float kEditorPi = 3.14f;
constexpr float kDegreesToRadians = 0.01745329252f;

// Records whose slot count was clamped, so each is told once.
std::set<std::string>& clampedRecords() {
    static std::set<std::string> logged;
    return logged;
}
// The bool is there so that its initialiser registers the clearing function at program start.
const bool clampedEnlisted =
    sys::ProcessRegistry::enlistValue("ParticleSystemQuadExtend clamped records", [] { clampedRecords().clear(); });

// Clamping comes before the cast because converting a float outside the byte's range is undefined.
// The fraction is dropped, so 127.9 gives 127.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

}  // namespace

ParticleSystemQuadExtend* ParticleSystemQuadExtend::create() { return eng::createWithInit<ParticleSystemQuadExtend>(); }

ParticleSystemQuadExtend* ParticleSystemQuadExtend::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuadExtend();
    return eng::finishCreate(system, system->initWithFile(plistFile));
}

ParticleSystemQuadExtend* ParticleSystemQuadExtend::create(const eng::ValueMap& map) {
    auto* system = new ParticleSystemQuadExtend();
    return eng::finishCreate(system, system->initWithDictionary(map));
}

ParticleSystemQuadExtend* ParticleSystemQuadExtend::createWithTotalParticles(int count) {
    auto* system = new ParticleSystemQuadExtend();
    return eng::finishCreate(system, system->initWithTotalParticles(count));
}

// Defined here, where VertexBuffer is a complete type, as destroying a unique_ptr to it requires.
ParticleSystemQuadExtend::~ParticleSystemQuadExtend() = default;

bool ParticleSystemQuadExtend::initWithTotalParticles(int count) {
    if (!ParticleSystemExtend::initWithTotalParticles(count)) return false;
    try {
        // Sized by the slots the base class has just allocated, with six indices for the two
        // triangles of a quad.
        _quads.assign(static_cast<size_t>(_allocatedParticles), eng::V3F_C4B_T2F_Quad());
        _indices.assign(static_cast<size_t>(_allocatedParticles) * 6, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The indices must be filled first, because setupBuffers uploads the arrays as they stand.
    fillIndices();
    setupBuffers();
    // This shader doesn't apply the node's matrix; draw() hands that to the renderer along with
    // the quads.
    setGLProgramState(
        eng::GLProgramState::getOrCreateWithGLProgramName(eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    // Initialising again rebuilds the arrays but must not add a second listener.
    if (_listening) return true;
    _listening = true;
    // A recreated renderer has lost the buffers' contents, so they are built again from the arrays
    // kept in memory.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        eng::EventListenerCustom::create(eng::Renderer::EVENT_RENDERER_RECREATED,
                                         [this](eng::EventCustom*) { setupBuffers(); }),
        this);
    return true;
}

// Keyed by _namePath, so emitters sharing one record path give a single warning between them until
// the set is cleared.
void ParticleSystemQuadExtend::logClampOnce(int asked) {
    if (!clampedRecords().insert(_namePath).second) return;
    eng::logWarn("ParticleSystemQuadExtend: %s asks for %d particles; it keeps %d", _namePath.c_str(), asked,
                 std::clamp(asked, 0, MAX_SLOTS));
}

// Grows storage when needed but never shrinks it: a lower count changes _totalParticles alone and
// leaves the allocated slots for later. Growing prepares the new arrays in locals, so running out
// of memory there leaves the emitter as it was.
void ParticleSystemQuadExtend::setTotalParticles(int count) {
    if (count < 0 || count > MAX_SLOTS) logClampOnce(count);
    count = std::clamp(count, 0, MAX_SLOTS);
    if (count > _allocatedParticles) {
        std::vector<eng::V3F_C4B_T2F_Quad> quads;
        std::vector<uint16_t> indices;
        try {
            quads.resize(static_cast<size_t>(count));
            indices.resize(static_cast<size_t>(count) * 6);
        } catch (const std::bad_alloc&) {
            return;
        }
        if (!allocateSlots(count)) return;
        // Attached systems are kept one to a slot, so each list is extended to the new count at
        // the z order of its first member. The new ones are paused because no particle occupies
        // their slots yet.
        for (auto& entry : _attached) {
            const int have = static_cast<int>(entry.second.size());
            const int z = entry.second.empty() ? 0 : entry.second.front()->getLocalZOrder();
            createAttachedSystems(entry.first, z, have, count);
            for (int i = have; i < static_cast<int>(entry.second.size()); ++i) entry.second[i]->pauseEmissions();
        }
        _quads.swap(quads);
        _indices.swap(indices);
        _totalParticles = count;
        // Set again with the same node so that the atlas grows to the new total, which must
        // already be stored.
        if (_batchNode != nullptr) setBatchNode(_batchNode);
        fillIndices();
        setupBuffers();
        // The swapped-in quads are blank, so their texture coordinates have to be written again.
        if (_texture != nullptr) initTexCoordsWithRect(eng::Rect(eng::Vec2::ZERO, _texture->getContentSizeInPixels()));
    } else {
        _totalParticles = count;
    }
    // Keeps the rate in step with the new total: 100 particles over a life of 2 give 50 a second,
    // and a zero life gives 0.
    _emissionRate = _life0 == 0.0f ? 0.0f : static_cast<float>(_totalParticles) / _life0;
}

void ParticleSystemQuadExtend::fillIndices() {
    for (size_t i = 0; i < _quads.size(); ++i) {
        // Four vertices a quad in 16-bit indices allow 16384 quads at most, the last starting at
        // 65532; a larger count would wrap round to the first vertices.
        const uint16_t b = static_cast<uint16_t>(i * 4);
        // Two triangles sharing the edge between the second and third vertices: quad 1 gives 4, 5,
        // 6 and 7, 6, 5.
        const uint16_t pattern[6] = {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3), uint16_t(b + 2),
                                     uint16_t(b + 1)};
        std::copy(pattern, pattern + 6, _indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
}

// Replaces both buffers outright, since their sizes are fixed when they are made. Empty arrays
// skip the upload.
void ParticleSystemQuadExtend::setupBuffers() {
    _quadBuffer = std::make_unique<eng::VertexBuffer>(sizeof(eng::V3F_C4B_T2F_Quad), _quads.size());
    _indexBuffer = std::make_unique<eng::VertexBuffer>(sizeof(uint16_t), _indices.size());
    if (!_quads.empty()) _quadBuffer->updateElements(_quads.data(), _quads.size(), 0);
    if (!_indices.empty()) _indexBuffer->updateElements(_indices.data(), _indices.size(), 0);
    ++_bufferSetups;
}

// Gives the emitter's first quad in whichever storage is in use, or null without quads of its own.
// Fetch it again after the slot count or atlas grows, because the storage may have moved.
eng::V3F_C4B_T2F_Quad* ParticleSystemQuadExtend::quadsBase() {
    if (_batchNode == nullptr) return _quads.empty() ? nullptr : _quads.data();
    return _batchNode->getTextureAtlas()->getQuads(static_cast<size_t>(_atlasIndex));
}

eng::Texture2D* ParticleSystemQuadExtend::drawingTexture() const {
    return _batchNode != nullptr ? _batchNode->getTexture() : _texture;
}

void ParticleSystemQuadExtend::setTexCoords(eng::V3F_C4B_T2F_Quad& quad, float left, float top, float right,
                                            float bottom) const {
    quad.tl.texCoords = {left, top};
    quad.bl.texCoords = {left, bottom};
    quad.tr.texCoords = {right, top};
    quad.br.texCoords = {right, bottom};
}

// Converts a pixel rectangle to fractions of the texture: 64 by 64 at (64, 0) in a 256 by 128
// texture gives left 0.25, right 0.5, top 0 and bottom 0.5. It covers the total count, not just
// live particles, so slots filled later have coordinates too.
void ParticleSystemQuadExtend::initTexCoordsWithRect(const eng::Rect& pixels) {
    eng::Texture2D* texture = drawingTexture();
    eng::V3F_C4B_T2F_Quad* quads = quadsBase();
    if (texture == nullptr || quads == nullptr) return;
    const float wide = static_cast<float>(texture->getPixelsWide());
    const float high = static_cast<float>(texture->getPixelsHigh());
    if (wide <= 0.0f || high <= 0.0f) return;
    const float left = pixels.origin.x / wide, top = pixels.origin.y / high;
    const float right = left + pixels.size.width / wide, bottom = top + pixels.size.height / high;
    for (int i = 0; i < _totalParticles; ++i) setTexCoords(quads[i], left, top, right, bottom);
}

void ParticleSystemQuadExtend::setTexture(eng::Texture2D* texture) {
    const eng::Rect whole = texture ? eng::Rect(eng::Vec2::ZERO, texture->getContentSizeInPixels()) : eng::Rect();
    setTextureWithRect(texture, whole);
}

void ParticleSystemQuadExtend::setTextureWithRect(eng::Texture2D* texture, const eng::Rect& rect) {
    // The texture must be in place first, because the rectangle is measured against its size.
    ParticleSystemExtend::setTexture(texture);
    initTexCoordsWithRect(rect);
}

void ParticleSystemQuadExtend::setDisplayFrame(eng::SpriteFrame* frame) {
    if (frame != nullptr) setTextureWithRect(frame->getTexture(), frame->getRect());
}

void ParticleSystemQuadExtend::setBatchNode(eng::ParticleBatchNode* batchNode) {
    // Saved because the base call replaces _batchNode, and the old node decides which way the
    // quads are copied.
    eng::ParticleBatchNode* previous = _batchNode;
    ParticleSystemExtend::setBatchNode(batchNode);
    if (batchNode != nullptr) {
        eng::TextureAtlas* atlas = batchNode->getTextureAtlas();
        // One past this emitter's last quad in the atlas: starting at 100 with 50 particles gives
        // 150. An atlas holding 120 quads is then padded with 30 empty ones.
        const size_t end = static_cast<size_t>(_atlasIndex) + static_cast<size_t>(_totalParticles);
        if (end > atlas->getCapacity()) atlas->resizeCapacity(end);
        if (end > atlas->getTotalQuads())
            atlas->fillWithEmptyQuadsFromIndex(atlas->getTotalQuads(), end - atlas->getTotalQuads());
        // Copies the emitter's own quads in when it was unbatched before. With a node already set,
        // its own array isn't the one being written, so nothing is copied from it.
        if (previous == nullptr)
            for (int i = 0; i < _totalParticles; ++i) atlas->updateQuad(_quads[i], _atlasIndex + i);
    } else if (previous != nullptr) {
        // On leaving a batch the quads come back from the old atlas, so that drawing can go on
        // from the emitter's own array.
        if (const eng::V3F_C4B_T2F_Quad* from = previous->getTextureAtlas()->getQuads(static_cast<size_t>(_atlasIndex)))
            std::copy(from, from + _totalParticles, _quads.begin());
    }
}

// The atlas position is the emitter's start plus the slot's own index, which may differ from the
// slot number.
void ParticleSystemExtend::disableBatchedParticle(int slot) {
    if (_batchNode != nullptr) _batchNode->disableParticle(_atlasIndex + static_cast<int>(_particleData->atlasIndex[slot]));
}

void ParticleSystemQuadExtend::updateParticleQuads() {
    if (_particleCount <= 0) return;
    eng::V3F_C4B_T2F_Quad* quads = quadsBase();
    if (quads == nullptr) return;
    const eng::Vec2 current = currentEmitterPosition();
    const bool batched = _batchNode != nullptr;
    // One transform for every particle of the step: the node does not move while its quads are written.
    const eng::AffineTransform worldToNode =
        _positionType == 0 ? getWorldToNodeTransform() : eng::AffineTransform();
    for (int i = 0; i < _particleCount; ++i) {
        eng::V3F_C4B_T2F_Quad& quad = batched ? quads[_particleData->atlasIndex[i]] : quads[i];
        writeQuad(i, quad, current, worldToNode);
    }
    // Runs after the corners and colours are written and touches texture coordinates alone.
    animateFrames(quads);
}

void ParticleSystemQuadExtend::writeQuad(int i, eng::V3F_C4B_T2F_Quad& quad, const eng::Vec2& current,
                                         const eng::AffineTransform& worldToNode) {
    const ParticleDataExtend& d = *_particleData;
    eng::Vec2 centre(d.posx[i], d.posy[i]);
    const eng::Vec2 start(d.startPosX[i], d.startPosY[i]);
    // Type 0 keeps a particle where it was born in the world by taking off the emitter's movement
    // since then, converted to node space. Type 1 does the same with the plain difference of
    // positions: an emitter that moved from (10, 0) to (15, 0) draws a particle at (2, 0) at (-3,
    // 0). Other types let particles travel with the emitter.
    if (_positionType == 0) {
        centre = centre - (worldToNode.apply(current) - worldToNode.apply(start));
    } else if (_positionType == 1) {
        centre = centre - (current - start);
    }
    // Quads in a batch don't go through this node's own draw, so its position has to be added
    // here.
    if (_batchNode != nullptr) centre = centre + getPosition();
    float hw, hh;
    if (_separateSizeXY) {
        // Half the width, because corners are measured from the centre: 40 at 50 percent gives 10.
        hw = d.width[i] * (lifeValue(WIDTH_PERCENT, i) / 100.0f) / 2.0f;
        hh = d.height[i] * (lifeValue(HEIGHT_PERCENT, i) / 100.0f) / 2.0f;
    } else {
        hw = hh = d.size[i] * (lifeValue(SIZE_PERCENT, i) / 100.0f) / 2.0f;
    }
    // Stored rotation runs clockwise, while the corner formula below turns anticlockwise.
    float degrees = -d.rotation[i];
    if (_emitterMode == 1 && _radiusRotationIsDir) {
        // Heading is taken from the last radius step, clockwise from straight up, and replaces the
        // stored rotation. A particle moving up has heading 0 and is drawn at -90 degrees.
        float heading = std::atan2(d.posx[i] - d.previousX[i], d.posy[i] - d.previousY[i]) * 180.0f / kEditorPi;
        if (heading < 0.0f) heading += 360.0f;
        degrees = -(heading + 90.0f);
    }
    const float c = std::cos(degrees * kDegreesToRadians), s = std::sin(degrees * kDegreesToRadians);
    auto corner = [&](float x, float y) { return eng::Vec3(x * c - y * s + centre.x, x * s + y * c + centre.y, 0.0f); };
    quad.tl.vertices = corner(-hw, hh);
    quad.bl.vertices = corner(-hw, -hh);
    quad.tr.vertices = corner(hw, hh);
    quad.br.vertices = corner(hw, -hh);
    const eng::Color3B& shown = getDisplayedColor();
    const float opacity = static_cast<float>(getDisplayedOpacity());
    eng::Color4B colour;
    if (_opacityModifyRGB) {
        // Colour is multiplied by alpha in advance: red 0.5 and alpha 0.5 at opacity 255 give an
        // alpha byte of 127 and a red byte of 63.
        const float alpha = d.colorA[i] * opacity;
        colour = eng::Color4B(toByte(d.colorR[i] * alpha), toByte(d.colorG[i] * alpha), toByte(d.colorB[i] * alpha),
                              toByte(alpha));
    } else {
        colour = eng::Color4B(toByte(d.colorR[i] * shown.r), toByte(d.colorG[i] * shown.g),
                              toByte(d.colorB[i] * shown.b), toByte(d.colorA[i] * opacity));
    }
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = colour;
}

// Takes the cell from the list of pixel rectangles when there is one, otherwise from an even grid.
// A cell out of range in the list doesn't fall back to the grid.
void ParticleSystemQuadExtend::showCell(eng::V3F_C4B_T2F_Quad& quad, int cell, const ParticleClipTextureData& clip) {
    eng::Texture2D* texture = drawingTexture();
    if (_frameRects != nullptr) {
        const float wide = texture ? static_cast<float>(texture->getPixelsWide()) : 0.0f;
        const float high = texture ? static_cast<float>(texture->getPixelsHigh()) : 0.0f;
        if (cell >= 0 && cell < static_cast<int>(_frameRects->size()) && wide > 0.0f && high > 0.0f) {
            const eng::Rect& r = (*_frameRects)[cell];
            setTexCoords(quad, r.origin.x / wide, r.origin.y / high, (r.origin.x + r.size.width) / wide,
                         (r.origin.y + r.size.height) / high);
            return;
        }
    } else if (clip.columns > 0 && clip.rows > 0 && cell >= 0 && cell / clip.columns < clip.rows) {
        // Cells are numbered along the rows: with 4 columns and 2 rows, cell 5 is column 1 of row
        // 1, so u is 0.25 and v is 0.5.
        const float u = static_cast<float>(cell % clip.columns) / static_cast<float>(clip.columns);
        const float v = static_cast<float>(cell / clip.columns) / static_cast<float>(clip.rows);
        setTexCoords(quad, u, v, u + 1.0f / static_cast<float>(clip.columns), v + 1.0f / static_cast<float>(clip.rows));
        return;
    }
    // No cell to show: the whole texture.
    setTexCoords(quad, 0.0f, 0.0f, 1.0f, 1.0f);
}

// Plays a frame list in which each entry holds a cell and how many calls it lasts, so speed
// follows the number of steps and not dt. Without a record, a texture name or matching library
// entries the coordinates are left alone.
void ParticleSystemQuadExtend::animateFrames(eng::V3F_C4B_T2F_Quad* quads) {
    if (_record == nullptr || _record->dynamicTextureName.empty()) return;
    const ParticleLibrary& lib = ExtendParticleDataManager::getInstance()->getLibrary();
    auto dynamic = lib.dynamicTextures.find(_record->dynamicTextureName);
    if (dynamic == lib.dynamicTextures.end() || dynamic->second->frames.empty()) return;
    auto clip = lib.clipTextures.find(dynamic->second->clipName);
    if (clip == lib.clipTextures.end()) return;
    const auto& frames = dynamic->second->frames;
    const int count = static_cast<int>(frames.size());
    const int mode = dynamic->second->playMode;
    ParticleDataExtend& d = *_particleData;
    for (int i = 0; i < _particleCount; ++i) {
        int32_t& slot = d.frameSlot[i];
        int32_t& ticks = d.frameTicks[i];
        if (slot < 0 || slot >= count) continue;
        // A full tick count marks the first call of a frame, the one time its cell is written. A
        // particle therefore has to start with its first frame's full count.
        const bool begun = ticks == frames[slot].second;
        if (begun) showCell(_batchNode ? quads[d.atlasIndex[i]] : quads[i], frames[slot].first, *clip->second);
        if (mode == 1) {
            // Mode 1 plays once. After the last frame the count is set to -1 and goes on down,
            // away from zero, so the last cell stays.
            if (--ticks != 0) continue;
            if (++slot < count) {
                ticks = frames[slot].second;
            } else {
                slot = count - 1;
                ticks = -1;
            }
        } else if (mode == 0) {
            // Mode 0 loops. With frames of 3 and 2 ticks, the second cell appears on the fourth
            // call and the first returns on the sixth.
            if (--ticks != 0) continue;
            slot = slot + 1 < count ? slot + 1 : 0;
            ticks = frames[slot].second;
        } else if (begun) {
            // Other modes hold the starting frame; one decrement is enough to keep its cell from
            // being written again.
            --ticks;
        }
    }
}

void ParticleSystemQuadExtend::postStep() {
    // Uploads the live quads alone, which is enough because unbatched particles are packed from
    // slot 0.
    if (_quadBuffer && _particleCount > 0) _quadBuffer->updateElements(_quads.data(), static_cast<size_t>(_particleCount), 0);
}

void ParticleSystemQuadExtend::draw(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t) {
    // A batched emitter is left to its batch node, so drawing here as well would show it twice.
    if (_particleCount <= 0 || _batchNode != nullptr || !renderer->isRecording()) return;
    renderer->addQuads(getGlobalZOrder(), _texture, _blendFunc, getGLProgramState(), _quads.data(),
                       static_cast<size_t>(_particleCount), transform);
}

std::string ParticleSystemQuadExtend::getDescription() const {
    return "<ParticleSystemQuadExtend | Tag = " + std::to_string(getTag()) +
           ", Total Particles = " + std::to_string(_totalParticles) + ">";
}

}  // namespace qz
