/*
 * Runs one emitter of a particle effect: it takes its settings from a record in the shared
 * library, then on each update emits, ages, removes, moves and redraws its particles. Other
 * emitters can be attached by name, one per particle slot, and most control calls are handed down
 * to them; the topmost emitter keeps the count that limits how many there may be. Statics shared
 * by all instances scale time, thin out emission and pause everything. A run ends when its plays
 * are used up and its last particle is gone, after which the emitter may remove itself from its
 * parent.
 */
#include "zubCore/component/particle/ParticleSystemExtend.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/render/Renderer.h"
#include "os/ProcessRegistry.h"
#include "zubCore/Tools.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleClipTextureData.h"
#include "zubCore/component/particle/ParticleDynamicTextrueData.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace qz {

std::vector<ParticleSystemExtend*> ParticleSystemExtend::__allInstances;
float ParticleSystemExtend::globleTimeScale_ = 1.0f;
float ParticleSystemExtend::__totalParticleCountFactor = 1.0f;
bool ParticleSystemExtend::allPause_ = false;
int ParticleSystemExtend::pauseStepTime_ = 0;

namespace {

// The instance list is left out: each entry stands for a reference that onExit gives back.
const bool staticsEnlisted = sys::ProcessRegistry::enlistValue("ParticleSystemExtend statics", [] {
    ParticleSystemExtend::globleTimeScale_ = 1.0f;
    ParticleSystemExtend::__totalParticleCountFactor = 1.0f;
    ParticleSystemExtend::allPause_ = false;
    ParticleSystemExtend::pauseStepTime_ = 0;
});

ExtendParticleDataManager* library() { return ExtendParticleDataManager::getInstance(); }

// Keeps a node alive across a call that may remove it from its parent.
class KeepAlive {
public:
    explicit KeepAlive(eng::Ref* ref) : _ref(ref) { _ref->retain(); }
    ~KeepAlive() { _ref->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    eng::Ref* _ref;
};

}  // namespace

ParticleSystemExtend::ParticleSystemExtend() : _particleData(std::make_unique<ParticleDataExtend>()) {}

ParticleSystemExtend::~ParticleSystemExtend() {
    // Gives back the reference that setTexture took through setRetained.
    if (_texture) _texture->release();
}

ParticleSystemExtend* ParticleSystemExtend::createWithExtendParticalDataNamePath(const std::string& namePath) {
    ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create();
    if (system == nullptr || !system->initWithExtendParticalDataNamePath(namePath)) return nullptr;
    return system;
}

bool ParticleSystemExtend::init() { return initWithTotalParticles(1); }

bool ParticleSystemExtend::initWithTotalParticles(int count) {
    if (!ParticleNode::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Bounded before the store is made, so a wild count cannot ask for its memory: a negative one
    // becomes 0 and a large one MAX_SLOTS.
    count = std::clamp(count, 0, MAX_SLOTS);
    if (!allocateSlots(count)) return false;
    _totalParticles = count;
    _isActive = true;
    _blendFunc = eng::BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = 0;
    _emitterMode = 0;
    _isAutoRemoveOnFinish = false;
    _transformSystemDirty = false;
    return true;
}

bool ParticleSystemExtend::allocateSlots(int count) {
    // The new store is set up before it replaces the old one, so a failed init leaves the present
    // slots and particles as they were.
    auto store = std::make_unique<ParticleDataExtend>();
    if (!store->init(count)) return false;
    _particleData = std::move(store);
    _allocatedParticles = count;
    for (int i = 0; i < count; ++i) _particleData->atlasIndex[i] = static_cast<uint32_t>(i);
    // The particles of the old store are gone with it.
    _particleCount = 0;
    return true;
}

bool ParticleSystemExtend::initWithExtendParticalDataNamePath(const std::string& namePath) {
    _namePath = namePath;
    _prefixPath = namePath;
    _record = library()->shareParticleDataByNamePath(namePath);
    if (!_record) return false;
    for (int type = 0; type < TIMELINE_COUNT; ++type)
        _checkers[type] = ExtendParticleData::TimeLineChecker{_record->getTimeLineByType(type), -1};
    refreshBaseOptionsFromExtendParticleData();
    // Has to follow the refresh, which sets the _duration used here. The rate worked out during
    // the refresh used the earlier _life0; emitContinuously works it out again on each step.
    _life0 = _checkers[LIFE].getTimeLineValue(0.0f, _duration);
    return true;
}

void ParticleSystemExtend::refreshBaseOptionsFromExtendParticleData() {
    if (!_record) return;
    const ExtendParticleData& r = *_record;
    _emitterMode = r.emitterMode;
    // Comes before the texture is loaded, because setTexture then fits this blend to the alpha of
    // the image.
    setBlendFunc(eng::BlendFunc{static_cast<unsigned>(r.blendSrc), static_cast<unsigned>(r.blendDst)});
    setTotalParticles(r.totalParticles);
    _duration = r.duration;
    _loop = r.loop;
    _repeatCount = r.repeatCount;
    _separateSizeXY = r.separateSizeXY;
    setRotationIsDir(r.rotationIsDir);
    _continuousEmission = r.continuousEmission;
    _positionType = r.positionType;
    loadTextureFromRecord();
    // New settings take hold by starting over: live particles are dropped and the clock goes back
    // to 0.
    resetSystem();
}

void ParticleSystemExtend::loadTextureFromRecord() {
    const ExtendParticleData& r = *_record;
    ExtendParticleDataManager* lib = library();
    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    const auto& dynamics = lib->getLibrary().dynamicTextures;
    const auto& clips = lib->getLibrary().clipTextures;
    const ParticleDynamicTextrueData* dynamic = nullptr;
    const ParticleClipTextureData* clip = nullptr;
    // The dynamic texture names a clip and the clip names an image. Either lookup may miss, which
    // leaves clip null and lets the code below fall back.
    if (!r.dynamicTextureName.empty()) {
        auto d = dynamics.find(r.dynamicTextureName);
        if (d != dynamics.end()) {
            dynamic = d->second.get();
            auto c = clips.find(dynamic->clipName);
            if (c != clips.end()) clip = c->second.get();
        }
    }
    // Cleared before the early returns below, so that rectangles of an earlier texture cannot stay
    // in use with a new one.
    _frameRects = nullptr;
    if (!r.packedTextureName.empty()) {
        // A record that names an unknown pack keeps whatever texture the emitter already has.
        if (!lib->isPackedDataExist(r.packedTextureName)) return;
        const PackedInfo& packed = lib->getPackedData(r.packedTextureName);
        eng::Texture2D* texture = cache->addImage(packed.imageFile);
        // A dynamic texture takes the whole pack image, with the list of frame rectangles kept
        // beside it; a plain one takes just the first rectangle listed for its file.
        if (!r.dynamicTextureName.empty()) {
            setTexture(texture);
            if (clip != nullptr) {
                auto list = packed.frameRects.find(clip->imageFile);
                // Points into the library's own data, so it is good only while the library keeps
                // that pack.
                if (list != packed.frameRects.end()) _frameRects = &list->second;
            }
            return;
        }
        auto list = packed.frameRects.find(r.textureFile);
        if (texture != nullptr && list != packed.frameRects.end() && !list->second.empty())
            setTextureWithRect(texture, list->second.front());
        return;
    }
    // The clip's image is tried first; if it cannot be had, the record's own texture file is used.
    if (clip != nullptr) {
        if (eng::Texture2D* texture = cache->addImage(clip->imageFile)) {
            setTexture(texture);
            return;
        }
    }
    setTexture(cache->addImage(r.textureFile));
}

void ParticleSystemExtend::refreshBaseOptionsFromExtendParticleData(const std::vector<std::string>& names) {
    if (names.empty()) return;
    auto found = _attached.find(names.front());
    if (found == _attached.end()) return;
    // The names lead down through the attached systems: "a", "b" refreshes every "b" under every
    // "a" and leaves the "a" systems alone. An unknown name ends that branch quietly.
    const std::vector<std::string> rest(names.begin() + 1, names.end());
    for (ParticleSystemExtend* system : found->second) {
        if (rest.empty())
            system->refreshBaseOptionsFromExtendParticleData();
        else
            system->refreshBaseOptionsFromExtendParticleData(rest);
    }
}

void ParticleSystemExtend::setTotalParticles(int count) {
    _totalParticles = std::clamp(count, 0, _allocatedParticles);
    // The rate that fills all slots within one life: 100 particles and a life of 2 give 50 per
    // unit of time. A life of 0 gives 0 here instead of a division by zero.
    _emissionRate = _life0 == 0.0f ? 0.0f : static_cast<float>(_totalParticles) / _life0;
}

// Control.

void ParticleSystemExtend::resetSystem() {
    // finish and onExit take the update off the schedule, so a restart has to put it back.
    scheduleUpdateWithPriority(1);
    // The old path goes first, or two of them would move the node at once.
    stopActionByTag(ExtendParticleDataManager::PATH_ACTION_TAG);
    if (_record && !_record->pathName.empty()) library()->runPathToNode(_record->pathName, this);
    _burstAccumulator = 0.0f;
    _paused = false;
    _playsDone = 0;
    _isActive = true;
    _emitCounter = 0.0f;
    _elapsed = 0.0f;
    _previousElapsed = 0.0f;
    _particleCount = 0;
    for (auto& entry : _attached)
        for (ParticleSystemExtend* system : entry.second) system->resetSystem();
}

void ParticleSystemExtend::stopSystem() {
    // Ends emission only: update no longer calls emitterStep, but particles already alive still
    // age and move.
    _isActive = false;
    _paused = true;
    _elapsed = _duration;
    _playsDone = _repeatCount;
    _emitCounter = 0.0f;
    for (auto& entry : _attached)
        for (ParticleSystemExtend* system : entry.second) system->stopSystem();
}

void ParticleSystemExtend::pauseEmissions() {
    _paused = true;
    for (auto& entry : _attached)
        for (ParticleSystemExtend* system : entry.second) system->pauseEmissions();
}

void ParticleSystemExtend::resumeEmissions() {
    _paused = false;
    for (auto& entry : _attached)
        for (ParticleSystemExtend* system : entry.second) system->resumeEmissions();
}

void ParticleSystemExtend::setFixedAngle(float radians) {
    _hasFixedAngle = true;
    _fixedAngle = radians;
}

void ParticleSystemExtend::setFixedSpeed(float speed) {
    _hasFixedSpeed = true;
    _fixedSpeed = speed;
}

void ParticleSystemExtend::setFixedColor(const std::array<float, 8>& startAndChange) {
    _hasFixedColor = true;
    _fixedColor = startAndChange;
}

// Attached systems.

int ParticleSystemExtend::attachBudget(int wanted) {
    // The count is kept in the topmost emitter, however deep this one sits. With 10 places left, a
    // wish for 25 gets 10, and the log line appears once per topmost emitter.
    const int left = std::max(0, MAX_ATTACHED_SYSTEMS - _top->_attachedUnderTop);
    if (wanted > left && !_top->_attachLimitLogged) {
        _top->_attachLimitLogged = true;
        eng::logWarn("ParticleSystemExtend: %s holds %d attached systems, the most one effect may hold",
                     _top->_namePath.c_str(), MAX_ATTACHED_SYSTEMS);
    }
    return std::min(wanted, left);
}

void ParticleSystemExtend::createAttachedSystems(const std::string& name, int zOrder, int from, int to) {
    // The entry is made even if the budget allows no system, so the name counts as attached from
    // here on.
    Systems& list = _attached[name];
    // Names are joined into the path of the child's record: prefix "fx" and name "spark" look up
    // "fx\spark".
    const std::string path = _prefixPath + "\\" + name;
    const int made = attachBudget(to - from);
    for (int i = 0; i < made; ++i) {
        ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create();
        if (system == nullptr) break;
        // Handed down from the parent, so a system several levels deep still counts against the
        // same emitter.
        system->_top = _top;
        ++_top->_attachedUnderTop;
        system->setCascadeOpacityEnabled(true);
        system->setName(name);
        system->setPrefixPath(path);
        system->setLocalZOrder(zOrder);
        // A path without a record still yields a system: its update returns at once, and its place
        // keeps list index and particle slot in step.
        system->initWithExtendParticalDataNamePath(path);
        // Must follow the init, whose closing reset clears the pause.
        system->pauseEmissions();
        addChild(system, zOrder);
        list.push_back(system);
    }
}

void ParticleSystemExtend::addParticleSystem(const std::vector<std::string>& names, int zOrder) {
    if (names.empty()) return;
    const std::string& name = names.front();
    const bool attached = _attached.count(name) != 0;
    // The last name needs a record and is left alone if already attached. Earlier names are
    // attached on the way when missing, and the rest of the path is then added under each of their
    // systems.
    if (names.size() == 1) {
        if (attached || library()->getParticleDataByNamePath(_prefixPath + "\\" + name) == nullptr) return;
        // One system per particle, so that list index i belongs to slot i in pauseAttached,
        // swapAttached and followParticle.
        createAttachedSystems(name, zOrder, 0, _totalParticles);
        return;
    }
    if (!attached) createAttachedSystems(name, zOrder, 0, _totalParticles);
    const std::vector<std::string> rest(names.begin() + 1, names.end());
    for (ParticleSystemExtend* system : _attached[name]) system->addParticleSystem(rest, zOrder);
}

void ParticleSystemExtend::setGLProgramState(eng::GLProgramState* state) {
    ParticleNode::setGLProgramState(state);
    for (auto& entry : _attached)
        for (ParticleSystemExtend* system : entry.second) system->setGLProgramState(state);
}

// names[depth] stands for this system and the next name for those attached to it. Only the last
// name is compared with getName, so on a longer path the first name may be anything.
void ParticleSystemExtend::setGLProgramState(const std::vector<std::string>& names, size_t depth,
                                             eng::GLProgramState* state) {
    if (depth >= names.size()) return;
    if (depth + 1 == names.size()) {
        if (getName() == names[depth]) setGLProgramState(state);
        return;
    }
    auto found = _attached.find(names[depth + 1]);
    if (found == _attached.end()) return;
    for (ParticleSystemExtend* system : found->second) system->setGLProgramState(names, depth + 1, state);
}

void ParticleSystemExtend::pauseAttached(int slot) {
    // A list can be shorter than the number of slots when the attach limit cut it, hence the size
    // test for each.
    for (auto& entry : _attached)
        if (slot < static_cast<int>(entry.second.size())) entry.second[slot]->pauseEmissions();
}

// Lets attached systems go along when particles trade slots. A list that lacks either slot stays
// as it is.
void ParticleSystemExtend::swapAttached(int a, int b) {
    for (auto& entry : _attached) {
        Systems& list = entry.second;
        if (a < static_cast<int>(list.size()) && b < static_cast<int>(list.size())) std::swap(list[a], list[b]);
    }
}

void ParticleSystemExtend::followParticle(int slot) {
    for (auto& entry : _attached)
        if (slot < static_cast<int>(entry.second.size()))
            entry.second[slot]->setPosition(_particleData->posx[slot], _particleData->posy[slot]);
}

// Blending and textures.

bool ParticleSystemExtend::isBlendAdditive() const { return _blendFunc == eng::BlendFunc::ADDITIVE; }

void ParticleSystemExtend::setBlendAdditive(bool additive) {
    if (additive)
        _blendFunc = eng::BlendFunc::ADDITIVE;
    else if (_texture == nullptr || _texture->hasPremultipliedAlpha())
        _blendFunc = eng::BlendFunc::ALPHA_PREMULTIPLIED;
    else
        _blendFunc = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void ParticleSystemExtend::setTexture(eng::Texture2D* texture) {
    eng::setRetained(_texture, texture);
    // The right blend depends on the alpha of the image, so it is settled again for each texture.
    updateBlendFunc();
}

void ParticleSystemExtend::setTextureWithRect(eng::Texture2D* texture, const eng::Rect&) { setTexture(texture); }

void ParticleSystemExtend::setBlendFunc(const eng::BlendFunc& blendFunc) {
    if (_blendFunc == blendFunc) return;
    _blendFunc = blendFunc;
    updateBlendFunc();
}

void ParticleSystemExtend::updateBlendFunc() {
    if (_texture == nullptr) return;
    _opacityModifyRGB = false;
    // Other blends are kept as given. For the premultiplied one, the colours of a premultiplied
    // image must fade along with the opacity, hence the flag; an image with straight alpha would
    // come out too bright, so its blend is switched instead.
    if (_blendFunc != eng::BlendFunc::ALPHA_PREMULTIPLIED) return;
    if (_texture->hasPremultipliedAlpha())
        _opacityModifyRGB = true;
    else
        _blendFunc = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void ParticleSystemExtend::setBatchNode(eng::ParticleBatchNode* batchNode) {
    _batchNode = batchNode;
    // Leaving a batch keeps the indexes; joining one numbers them by slot again.
    if (batchNode == nullptr) return;
    for (int i = 0; i < _allocatedParticles; ++i) _particleData->atlasIndex[i] = static_cast<uint32_t>(i);
}

// Node.

void ParticleSystemExtend::setScale(float scale) {
    // Stays set until an update runs to its end and clears it.
    _transformSystemDirty = true;
    ParticleNode::setScale(scale);
}

void ParticleSystemExtend::setScaleX(float scaleX) {
    _transformSystemDirty = true;
    ParticleNode::setScaleX(scaleX);
}

void ParticleSystemExtend::setScaleY(float scaleY) {
    _transformSystemDirty = true;
    ParticleNode::setScaleY(scaleY);
}

void ParticleSystemExtend::setRotation(float degrees) {
    _transformSystemDirty = true;
    ParticleNode::setRotation(degrees);
}

void ParticleSystemExtend::visit(eng::Renderer* renderer, const eng::AffineTransform& parentTransform,
                                 uint32_t parentFlags) {
    ParticleNode::visit(renderer, parentTransform, parentFlags);
}

void ParticleSystemExtend::onEnter() {
    scheduleUpdateWithPriority(1);
    ParticleNode::onEnter();
    __allInstances.push_back(this);
    // The list holds a reference of its own, so an emitter found there is alive; onExit gives it
    // back.
    retain();
}

void ParticleSystemExtend::onExit() {
    unscheduleUpdate();
    ParticleNode::onExit();
    auto found = std::find(__allInstances.begin(), __allInstances.end(), this);
    if (found != __allInstances.end()) {
        __allInstances.erase(found);
        // Kept last, as it may drop the final reference, after which no member may be touched.
        release();
    }
}

// The frame.

void ParticleSystemExtend::update(float dt) {
    // While everything is paused, a pauseStepTime_ of 1 or more still lets updates through.
    if ((allPause_ && pauseStepTime_ < 1) || !_record) return;
    // Finishing may remove this emitter from its parent, which lets go of it.
    KeepAlive keep(this);
    ExtendParticleDataManager* lib = library();
    if (lib->debugMode && lib->debugZoneStep >= 0 && lib->debugEmitterPath == _namePath)
        createAndUpdateCreateZoneShow(lib->debugZoneStep);
    // Scaled before any step uses it, so emission, ageing, movement and the clock slow down alike.
    dt *= globleTimeScale_;
    if (_isActive) emitterStep(dt);
    ageParticles(dt);
    // The dead leave before the finish test, so an emitter can end in the very update that takes
    // its last particle, and before the move, so no work is spent on them.
    removeDeadParticles();
    if (hasFinished()) {
        finish();
        return;
    }
    moveParticles(dt);
    changeLooks(dt);
    updateParticleQuads();
    _transformSystemDirty = false;
    if (isVisible() && _batchNode == nullptr) postStep();
}

void ParticleSystemExtend::emitterStep(float dt) {
    const float wanted = value(COUNT) * __totalParticleCountFactor;
    // A target that is not a finite number emits nothing; a huge one fills the slots.
    const float bounded = std::isfinite(wanted) ? std::clamp(wanted, 0.0f, static_cast<float>(_allocatedParticles))
                                                : (wanted > 0.0f ? static_cast<float>(_allocatedParticles) : 0.0f);
    // By now NaN has become 0 and positive infinity the full slot count, so the cast stays in
    // range. Fractions are dropped: 81 wanted at a factor of 0.5 gives 40.
    const int target = static_cast<int>(bounded);
    if (_continuousEmission)
        emitContinuously(dt, target);
    else
        emitBursts(dt, target);
    advanceClock(dt);
}

void ParticleSystemExtend::emitContinuously(float dt, int target) {
    // The rate that keeps the target alive at once when each particle lives for _life0: 50 over a
    // life of 2 gives 25, or one every 0.04.
    _emissionRate = static_cast<float>(target) / _life0;
    // A target of 0 with a life of 0 divides 0 by 0, which is the NaN caught here; a rate of 0
    // must not reach the division below.
    if (_emissionRate == 0.0f || std::isnan(_emissionRate)) return;
    const float interval = 1.0f / _emissionRate;
    const int free = _totalParticles - _particleCount;
    // The counter stands still while every slot is taken, so a full emitter does not save up
    // births and release them all at once.
    if (free > 0) _emitCounter = std::max(0.0f, _emitCounter + dt);
    // With a life of 0 at the start the rate is infinite and the counter gives nothing.
    const float due = _emitCounter / interval;
    // A counter of 0.1 at an interval of 0.04 makes 2.5 due: two are born and 0.02 stays for the
    // next step. With one slot free just one is born and 0.06 stays.
    const int k = std::isfinite(due) && due > 0.0f ? static_cast<int>(std::min(due, static_cast<float>(free))) : 0;
    int emitted = 0;
    if (free > 0 && k < 1) {
        // With the clock at 0, at the start or just after a wrap, one particle is born without
        // waiting for a full interval.
        if (_elapsed == 0.0f) emitted = 1;
    } else if (k >= 1) {
        emitted = k;
    }
    if (emitted > 0) addParticles(emitted);
    if (std::isfinite(interval)) _emitCounter -= interval * static_cast<float>(emitted);
}

void ParticleSystemExtend::emitBursts(float dt, int target) {
    // The target is the size of a burst, not of the crowd: 100 slots with 70 alive and a target of
    // 50 give 30, the free slots.
    const int k = std::min(_totalParticles - _particleCount, target);
    if (_checkers[BURST_INTERVAL].exists()) {
        // A burst that is due while no slot is free is not lost: the accumulator keeps growing and
        // the burst follows once there is room.
        if (k >= 1 && _burstAccumulator >= value(BURST_INTERVAL)) {
            addParticles(k);
            _burstAccumulator = 0.0f;
        } else {
            _burstAccumulator += dt;
        }
        return;
    }
    // Without an interval timeline each step may emit, as far as free slots and the target allow.
    if (k >= 1) addParticles(k);
    _burstAccumulator += dt;
}

void ParticleSystemExtend::advanceClock(float dt) {
    _elapsed = std::max(0.0f, _elapsed + dt);
    // Event times are percents of the duration, so a duration of 0 is kept out of the division. If
    // the clock goes from 0.9 to 1.1 of 2, the window is 45 to 55 and an event at 50 fires. This
    // runs before the wrap below, so events close to 100 are still reached.
    if (!_paused && _duration > 0.0f && !_record->emitterEvents.empty()) {
        const float from = _previousElapsed * 100.0f / _duration;
        const float to = _elapsed * 100.0f / _duration;
        for (const EventData& event : _record->emitterEvents)
            if (event.percent >= from && event.percent <= to) fireEvent(event, eng::Vec2::ZERO);
    }
    if (_elapsed > _duration) {
        if (_loop) {
            // The clock restarts at exactly 0 and the overshoot is dropped; emitContinuously
            // relies on that 0 for its immediate particle.
            _elapsed = 0.0f;
            _emitCounter = 0.0f;
            _burstAccumulator = 0.0f;
        } else if (!_paused) {
            ++_playsDone;
            _elapsed = 0.0f;
            _burstAccumulator = 0.0f;
            // After the last play the emitter pauses itself. From then on the clock is no longer
            // wrapped and runs past _duration, which hasFinished requires.
            if (_playsDone >= _repeatCount) pauseEmissions();
        }
    }
    _previousElapsed = _elapsed;
}

void ParticleSystemExtend::fireEvent(const EventData& event, const eng::Vec2& where) {
    // The type is stored as a float, and casting one outside the range of int is undefined; 2e9
    // lies just under that limit.
    if (!std::isfinite(event.handlerType) || std::fabs(event.handlerType) > 2e9f) return;
    const int type = static_cast<int>(event.handlerType);
    const ExtendParticleDataManager::EventHandler* handler = library()->getEventHandler(type);
    if (handler == nullptr) return;
    ParticleGroup* owner = getOwnerGroup();
    eng::Vec2 at = eng::Vec2::ZERO;
    // Without a group, or for type 0, the position stays 0, 0. Otherwise the point goes from this
    // node's space through world space into that of the group's parent.
    if (owner != nullptr && type != 0) {
        at = convertToWorldSpace(where);
        if (owner->getParent() != nullptr) at = owner->getParent()->convertToNodeSpace(at);
    }
    (*handler)(type, event.groupName, event.intValue, event.floatValue, event.soundName, this, owner, at.x, at.y);
}

bool ParticleSystemExtend::hasFinished() const {
    // A looping emitter does not finish, and the others wait until their last particles have died,
    // so none vanish in mid-flight.
    return _record && !_loop && _elapsed > _duration && _particleCount == 0 && _playsDone >= _repeatCount;
}

void ParticleSystemExtend::finish() {
    // Taken off the schedule before the callbacks, so a finished run reports once; a resetSystem
    // inside a callback can put it back.
    unscheduleUpdate();
    if (finishedCallback) finishedCallback();
    // The callback may have removed this emitter from its parent; the KeepAlive in update is what
    // keeps _record readable here.
    if (!_record->autoRemoveOnFinish) return;
    if (removedCallback) removedCallback();
    // In debug mode the emitter stays in the tree, hidden, although removedCallback has been
    // called.
    if (library()->debugMode)
        setVisible(false);
    else
        removeFromParentAndCleanup(true);
}

}  // namespace qz
