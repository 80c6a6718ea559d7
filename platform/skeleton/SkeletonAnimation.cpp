/*
 * Drives one skeleton as a scene node. Init creates the skeleton and the animation state from the
 * data, and update advances the state, applies it to the skeleton and refreshes the bones' world
 * transforms. Drawing then walks the draw order, turning region attachments into quads in skeleton
 * space and cutting them through _clipping while a clip is open. State events go through one
 * virtual hook to the listeners set on the node. Init has to succeed before the node is updated or
 * drawn, since _skeleton and _state are used unchecked.
 */
#include "skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/base/FinishCreate.h"
#include "engine/images/Texture2D.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/VertexTypes.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonJson.h"

namespace skel {

namespace {

// With premultiplied colours the source is already scaled by alpha, so additive takes it at full
// strength; multiply and screen use the same factors either way.
eng::BlendFunc blendOf(BlendMode mode, bool pma) {
    using F = eng::BlendFactor;
    switch (mode) {
        case BlendMode::Additive: return pma ? eng::BlendFunc{F::ONE, F::ONE} : eng::BlendFunc::ADDITIVE;
        case BlendMode::Multiply: return eng::BlendFunc{F::DST_COLOR, F::ONE_MINUS_SRC_ALPHA};
        case BlendMode::Screen: return eng::BlendFunc{F::ONE, F::ONE_MINUS_SRC_COLOR};
        default: return eng::BlendFunc::forAlpha(pma);
    }
}

// Clamps to 0..1 before rounding, so the cast cannot wrap: 0.5 gives 128 and 1.3 gives 255.
uint8_t channel(float value) { return static_cast<uint8_t>(std::max(0.0f, std::min(1.0f, value)) * 255.0f + 0.5f); }

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data, bool ownsData) {
    auto* node = new SkeletonAnimation();
    return eng::finishCreate(node, node->initWithData(data, ownsData));
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                                         float scale) {
    auto* node = new SkeletonAnimation();
    return eng::finishCreate(node, node->initWithJsonFile(jsonPath, atlasPath, scale));
}

SkeletonAnimation::~SkeletonAnimation() {
    _state.reset();  // its entries' listeners may refer to the skeleton
    _skeleton.reset();
}

// With ownsData false the caller must keep data alive as long as the node, for the skeleton holds
// a reference to it and _data points at it.
bool SkeletonAnimation::initWithData(SkeletonData* data, bool ownsData) {
    if (!data || !eng::Node::init()) return false;
    // The slot walk and its hooks run on frames that draw nothing too.
    setVisitedUndrawn(true);
    if (ownsData) _ownedData.reset(data);
    _data = data;
    _skeleton = std::make_unique<Skeleton>(*data);
    _state = std::make_unique<AnimationState>(*data);
    _state->setListener([this](AnimationState&, EventType type, TrackEntry* entry, const Event* event) {
        onAnimationStateEvent(entry, type, event);
    });
    setGLProgramState(eng::GLProgramState::getOrCreateWithGLProgramName(
        eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    scheduleUpdate();
    return true;
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonPath, const std::string& atlasPath, float scale) {
    _atlas = Atlas::createFromFile(atlasPath);
    if (!_atlas) return false;
    SkeletonJson reader(_atlas.get());
    reader.setScale(scale);
    std::unique_ptr<SkeletonData> data = reader.readSkeletonDataFile(jsonPath);
    return data && initWithData(data.release(), true);
}

void SkeletonAnimation::update(float dt) {
    const float step = dt * _timeScale;
    _skeleton->update(step);
    _state->update(step);
    _state->apply(*_skeleton);
    // World transforms come last: they read the local pose the state has just applied, and drawing
    // reads them.
    _skeleton->updateWorldTransform();
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    return _state->setAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return _state->addAnimation(track, name, loop, delay);
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    // Skeleton::setSkin takes an empty name as clearing the skin; the look-up here turns it down
    // first when no skin has that name.
    if (!_data->findSkin(name)) return false;
    return _skeleton->setSkin(name);
}

void SkeletonAnimation::setFlippedX(bool flipped) {
    // Negating keeps the size, so 0.5 becomes -0.5, and asking for the current side changes
    // nothing. Bones show the flip after the next updateWorldTransform.
    if (flipped != isFlippedX()) _skeleton->scaleX = -_skeleton->scaleX;
}

void SkeletonAnimation::setFlippedY(bool flipped) {
    if (flipped != isFlippedY()) _skeleton->scaleY = -_skeleton->scaleY;
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, EntryListener f) {
    if (!entry) return;
    // Takes the place of a listener already on the entry and passes on completions alone.
    entry->listener = [f = std::move(f)](AnimationState&, EventType type, TrackEntry* e, const Event*) {
        if (type == EventType::Complete && f) f(e);
    };
}

void SkeletonAnimation::onAnimationStateEvent(TrackEntry* entry, EventType type, const Event* event) {
    if (type == EventType::Event) {
        if (_event) { const EventListener f = _event; f(entry, event); }
        return;
    }
    // The enum value is the index here, so this array must follow the order of EventType's values.
    const EntryListener* listeners[] = {&_start, &_interrupt, &_end, &_complete, &_dispose};
    const EntryListener& chosen = *listeners[static_cast<int>(type)];
    // Calls a copy, because a listener may replace itself through a setter, which would otherwise
    // destroy the function while it runs.
    if (chosen) { const EntryListener f = chosen; f(entry); }
}

void SkeletonAnimation::clipStart(eng::Renderer*, const eng::AffineTransform&, uint32_t, Slot* slot) {
    const auto& clip = static_cast<const ClippingAttachment&>(*slot->attachment);
    const auto& order = _skeleton->getDrawOrder();
    const auto at = std::find(order.begin(), order.end(), slot);
    // Looks from this slot onwards in the current draw order. Without a later end slot the clip
    // would run on to the last slot, so none is begun; the same goes for a slot that ends at
    // itself.
    const bool endsLater = std::any_of(at, order.end(), [&](const Slot* s) { return s->data.index == clip.endSlot; });
    if (!endsLater || at == order.end() || (*at)->data.index == clip.endSlot) return;
    // The slot's bone moves the points into skeleton space, where drawRegion has its corners too.
    std::vector<float> polygon(clip.vertices.size());
    for (size_t i = 0; i + 1 < polygon.size(); i += 2)
        slot->bone.localToWorld(clip.vertices[i], clip.vertices[i + 1], polygon[i], polygon[i + 1]);
    _clipping.begin(polygon, clip.endSlot);
}

void SkeletonAnimation::clipEnd(eng::Renderer*, const eng::AffineTransform&, uint32_t, Slot* slot) {
    _clipping.slotDone(slot->data.index);
}

void SkeletonAnimation::visit(eng::Renderer* renderer, const eng::AffineTransform& parentTransform,
                              uint32_t parentFlags) {
    // Walks the slots here when nothing is being recorded, so the clip hooks still run; with a
    // null renderer the visit ends after that.
    if (isVisible() && !(renderer && renderer->isRecording())) draw(renderer, parentTransform, parentFlags);
    if (renderer) eng::Node::visit(renderer, parentTransform, parentFlags);
}

void SkeletonAnimation::draw(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags) {
    const bool recording = renderer && renderer->isRecording();
    // The loop runs over the skeleton's own vector, so a hook must not add or remove entries.
    for (Slot* slot : _skeleton->getDrawOrder()) {
        Attachment* attachment = slot->attachment;
        if (attachment && slot->bone.active) {
            if (attachment->getType() == AttachmentType::Clipping)
                clipStart(renderer, transform, flags, slot);
            else if (attachment->getType() == AttachmentType::Region && recording)
                drawRegion(renderer, transform, *slot, static_cast<const RegionAttachment&>(*attachment));
        }
        // Runs for empty slots and inactive bones too, since the clip's end slot may be one of
        // these.
        clipEnd(renderer, transform, flags, slot);
    }
    // Closes a clip still open, as when an overridden clipEnd left it so, before the next walk
    // starts.
    _clipping.stop();
}

void SkeletonAnimation::drawRegion(eng::Renderer* renderer, const eng::AffineTransform& transform, const Slot& slot,
                                   const RegionAttachment& region) {
    const eng::Texture2D* texture = region.renderData.texture;
    if (!texture) return;
    const bool pma = region.renderData.pma;
    const eng::Color3B& shown = getDisplayedColor();
    const float a = slot.color.a * region.a * getDisplayedOpacity() / 255.0f;
    // With alpha 0.5 and red 1, red is stored as 128 when premultiplied and as 255 otherwise;
    // alpha is 128 in both.
    const float tint = pma ? a : 1.0f;
    const eng::Color4B color(channel(slot.color.r * region.r * shown.r / 255.0f * tint),
                             channel(slot.color.g * region.g * shown.g / 255.0f * tint),
                             channel(slot.color.b * region.b * shown.b / 255.0f * tint), channel(a));
    float corners[8];
    region.computeOffsets(corners);
    eng::V3F_C4B_T2F_Quad quad;
    // Corners, texture coordinates and this list must share the order bl, tl, tr, br, which
    // clipQuad expects as well.
    eng::V3F_C4B_T2F* order[4] = {&quad.bl, &quad.tl, &quad.tr, &quad.br};
    for (int i = 0; i < 4; ++i) {
        float x, y;
        slot.bone.localToWorld(corners[2 * i], corners[2 * i + 1], x, y);
        order[i]->vertices = eng::Vec3(x, y, 0);
        order[i]->colors = color;
        order[i]->texCoords = {region.renderData.uvs[2 * i], region.renderData.uvs[2 * i + 1]};
    }
    const eng::BlendFunc blend = blendOf(slot.data.blend, pma);
    if (!_clipping.isClipping()) {
        renderer->addQuads(_globalZOrder, texture, blend, _glProgramState, &quad, 1, transform);
        return;
    }
    const eng::V3F_C4B_T2F clipped[4] = {quad.bl, quad.tl, quad.tr, quad.br};
    std::vector<eng::V3F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;
    _clipping.clipQuad(clipped, vertices, indices);
    if (indices.empty()) return;
    renderer->addTriangles(_globalZOrder, texture, blend, _glProgramState, vertices.data(),
                           vertices.size(), indices.data(), indices.size(), transform);
}

}  // namespace skel
