/*
 * Reads an emitter's settings from a dictionary and keeps its clock. Entering the stage schedules
 * update(), which adds up time until the duration is reached and then calls stopSystem(). The same
 * update() also handles auto-removal, so an emitter stopped by hand leaves its parent at its next
 * update, not inside the stop call.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/images/Texture2D.h"

namespace eng {
namespace {

// The clock adds 1/60 s a frame in floats; a finish this close counts as reached.
constexpr float kClockSlack = 1e-4f;

float numberOr(const ValueMap& map, const char* key, float fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second.asFloat();
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    if (!FileUtils::getInstance()->isFileExist(plistFile)) {
        logError("cannot load the particle list %s: no such file", plistFile.c_str());
        return nullptr;
    }
    ValueMap dictionary = PropertyList::readFile(plistFile);
    // An empty result stands for a failed read, so a valid but empty dictionary is refused as
    // well.
    if (dictionary.empty()) {
        logError("cannot load the particle list %s: not a dictionary", plistFile.c_str());
        return nullptr;
    }
    return createWithDictionary(dictionary);
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary) {
    auto* system = new ParticleSystem();
    return finishCreate(system, system->initWithDictionary(dictionary));
}

ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary) {
    if (!Node::init()) return false;
    _dictionary = dictionary;
    _duration = numberOr(dictionary, "duration", DURATION_INFINITY);
    _totalParticles = static_cast<int>(numberOr(dictionary, "maxParticles", 0.0f));
    int type = static_cast<int>(numberOr(dictionary, "positionType", 0.0f));
    // Values other than 1 and 2 fall back to FREE.
    _positionType = type == 1 ? PositionType::RELATIVE : type == 2 ? PositionType::GROUPED : PositionType::FREE;
    auto src = dictionary.find("blendFuncSource");
    auto dst = dictionary.find("blendFuncDestination");
    // Both factors must be present; with only one of them the default pair stays whole.
    if (src != dictionary.end() && dst != dictionary.end())
        _blendFunc = BlendFunc{static_cast<unsigned>(src->second.asInt()), static_cast<unsigned>(dst->second.asInt())};
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) { setRetained(_texture, texture); }

void ParticleSystem::onEnter() {
    Node::onEnter();
    // The scheduler runs lower priorities first, so this comes after the updates at priority 0 in
    // the same pass.
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _duration;
}

// Only rewinds the clock. After an auto-removal the update is unscheduled, and it takes another
// onEnter to run it again.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0f;
}

void ParticleSystem::update(float dt) {
    if (_active && _duration != DURATION_INFINITY) {
        // With a duration of 0.5 and frames of 0.2, the third update reaches 0.6 and stops the
        // emitter, and stopSystem() sets the elapsed time back to 0.5. A duration of 0 ends on the
        // first update.
        _elapsed += dt;
        if (_elapsed + kClockSlack >= _duration) stopSystem();
    }
    if (_active || !_autoRemoveOnFinish || !getParent()) return;
    unscheduleUpdate();
    // Freed at the end of the frame, not under this call.
    retain();
    autorelease();
    removeFromParent();
}

}  // namespace eng
