/*
 * Holds the particle library and answers look-ups in it by name. Files are read into a separate
 * library and merged only when the whole read succeeds, after which the built-in event handlers
 * fill the keys still free. Groups are created through groupAskedFor, which logs unknown names;
 * the group event comes back through the same route, so one effect can start another. Path
 * requests find their record here and leave the actions to ParticlePathActions.
 */
#include "zubCore/component/particle/ExtendParticleDataManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "zubCore/Tools.h"
#include "zubCore/component/particle/ParticleEditorPath.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleLibraryReader.h"
#include "zubCore/component/particle/ParticleNode.h"
#include "zubCore/component/particle/ParticlePathActions.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

bool ExtendParticleDataManager::initWithFile(const std::string& path) {
    // Both debug settings are reset even when the file is then refused.
    debugMode = false;
    ParticleNode::ParticleDebugShowOpacity = 0;
    InputStream in(path);
    // Filled apart from _library, so a refusal halfway through leaves the stored records
    // untouched.
    ParticleLibrary read;
    ParticleLibraryReader reader(in);
    if (!reader.read(read)) {
        _refusal = reader.reason();
        eng::logWarn("ExtendParticleDataManager: refused %s: %s", path.c_str(), _refusal.c_str());
        return false;
    }
    _refusal.clear();
    _loaded = true;
    _library.merge(std::move(read));
    installBuiltInHandlers();
    return true;
}

namespace {

using Keys = std::vector<std::pair<float, float>>;

// The test emitter's timelines: the types that share a line of key points, and the points.
struct TestLine {
    // Each type listed gets its own copy of the keys.
    std::vector<int> types;
    Keys keys;
};

// Built on the first call and shared afterwards. No type stands in two rows, so the order of the
// rows does not matter.
const std::vector<TestLine>& testLines() {
    // Keys at 50 and 50.1 make a near step: types 43 and 51 hold 100 up to 50 %, then drop to 0
    // within a tenth of a percent.
    static const std::vector<TestLine> lines = {
        {{0}, {{0, 289}, {100, 289}}},
        {{1}, {{0, 0.2f}, {49, 0.2f}, {50, 1.5f}, {100, 0.5f}}},
        {{2}, {{0, 0.5f}, {100, 0}}},
        {{3, 4}, {{0, 360}, {100, 360}}},
        {{5, 19, 21, 25, 26, 27, 39, 40, 42, 44, 52, 55, 56, 57, 58}, {{0, 0}, {100, 0}}},
        {{6, 7}, {{0, -1000}, {100, 1000}}},
        {{8}, {{0, 0}, {50, 1000}, {100, 0}}},
        {{9}, {{0, 100}, {75, 0}, {85, 30}, {95, 0}, {100, 100}}},
        {{12, 14}, {{0, 0}, {100, 4000}}},
        {{13, 15, 17}, {{0, 0}, {100, 1000}}},
        {{16}, {{0, 0}, {100, 300}}},
        {{18}, {{0, 0}, {10, 300}, {20, 0}, {30, 300}, {40, 0}, {100, 300}}},
        {{20}, {{0, 0}, {25, 300}, {50, 700}, {75, 300}, {100, 1800}}},
        {{22}, {{0, 0}, {25, 30}, {55, -180}, {100, 0}}},
        {{23}, {{0, 0}, {55, 50}, {100, 0}}},
        {{24}, {{0, 100}, {50, 30}, {100, 100}}},
        {{28}, {{0, 100}, {50, 70}, {55, 7000}, {65, 100}, {100, 100}}},
        {{41}, {{0, 0}, {50, 350}, {100, 0}}},
        {{43, 51}, {{0, 100}, {50, 100}, {50.1f, 0}, {100, 0}}},
        {{45, 53}, {{0, 0}, {50, 0}, {50.1f, 100}, {100, 100}}},
        {{46, 54}, {{0, 100}, {100, 100}}},
        {{47, 48, 49, 50}, {{0, 0}, {100, 100}}},
    };
    return lines;
}

}  // namespace

void ExtendParticleDataManager::initTestData() {
    // A second call ends here, so a stored record is not rebuilt or overwritten.
    if (_library.emitters.count(TEST_EMITTER) != 0) return;
    auto record = std::make_shared<ExtendParticleData>();
    record->name = TEST_EMITTER;
    record->namePath = TEST_EMITTER;
    record->totalParticles = 20;
    for (const TestLine& line : testLines()) {
        // The index operator creates the timeline when the type has none yet.
        for (int type : line.types) record->timelines[type].keys = line.keys;
    }
    ExtendParticleData::TimeLine& first = record->timelines[0];
    first.stored1 = 0.0f;
    first.stored2 = 289.0f;
    _library.emitters.emplace(TEST_EMITTER, std::move(record));
}

// The pointer is borrowed: it lasts only while the library or another holder shares the record. A
// caller that keeps it across deletions needs shareParticleDataByNamePath.
ExtendParticleData* ExtendParticleDataManager::getParticleDataByNamePath(const std::string& namePath) const {
    const auto found = _library.emitters.find(namePath);
    return found == _library.emitters.end() ? nullptr : found->second.get();
}

// The returned share keeps the record alive after DeleteExtendParticleDataByPath has taken it out
// of the library.
std::shared_ptr<const ExtendParticleData> ExtendParticleDataManager::shareParticleDataByNamePath(
    const std::string& namePath) const {
    const auto found = _library.emitters.find(namePath);
    return found == _library.emitters.end() ? nullptr : found->second;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& name) {
    ParticleGroupEditorData* record = groupAskedFor(name);
    return record ? record->createParticleGroup() : nullptr;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& name,
                                                                    const eng::Vec2& position) {
    ParticleGroupEditorData* record = groupAskedFor(name);
    return record ? record->createParticleGroup(position) : nullptr;
}

// An empty name gives null without a log line.
ParticleGroupEditorData* ExtendParticleDataManager::groupAskedFor(const std::string& name) const {
    const auto found = _library.groups.find(name);
    if (found != _library.groups.end()) return found->second.get();
    // Without a library (a level played without drawing) no name is missing.
    if (_loaded && !name.empty()) eng::Log::missing("particle group", name);
    return nullptr;
}

const PackedInfo& ExtendParticleDataManager::getPackedData(const std::string& name) const {
    // Static, so that the returned reference stays valid after the call.
    static const PackedInfo none;
    const auto found = _library.packedTextures.find(name);
    return found == _library.packedTextures.end() ? none : *found->second;
}

// Replaces a handler already stored under the type, so a call made after loading overrides a
// built-in.
void ExtendParticleDataManager::registerEventHandler(int type, EventHandler handler) {
    _eventHandlers[type] = std::move(handler);
}

// Points into the map: registering the same type again changes the handler behind a pointer
// obtained earlier.
const ExtendParticleDataManager::EventHandler* ExtendParticleDataManager::getEventHandler(int type) const {
    const auto found = _eventHandlers.find(type);
    return found == _eventHandlers.end() ? nullptr : &found->second;
}

// Runs after every file that loads. emplace leaves a taken key alone, so repeats change nothing
// and handlers registered earlier survive.
void ExtendParticleDataManager::installBuiltInHandlers() {
    _eventHandlers.emplace(SOUND_EVENT, [](int, const std::string&, int32_t, float, const std::string& sound,
                                           eng::Node*, ParticleGroup*, float, float) {
        SoundManager::getInstance()->playSound(sound, false, 1.0f);
    });
    // The handler captures this, so a copy of it must not outlive the manager.
    _eventHandlers.emplace(GROUP_EVENT, [this](int type, const std::string& groupName, int32_t, float,
                                               const std::string&, eng::Node*, ParticleGroup* owner, float x,
                                               float y) { showGroupAt(groupName, type, owner, x, y); });
}

// The new group becomes a sibling of the owner, not its child, so it does not depend on the owner
// staying in the scene. x and y therefore count in the space of the owner's parent.
void ExtendParticleDataManager::showGroupAt(const std::string& groupName, int eventType, ParticleGroup* owner,
                                            float x, float y) {
    // Checked before the group is created, since without a parent there is nowhere to put it.
    if (owner == nullptr || owner->getParent() == nullptr) return;
    ParticleGroup* group = createParticleGroupByName(groupName);
    if (group == nullptr) return;
    group->setTag(PARTICLE_EFFECT_TAG);
    group->setPosition(x, y);
    // The event type doubles as the z-order offset: a group event (1) from an owner at order 5
    // puts the new group at 6, above the owner.
    owner->getParent()->addChild(group, owner->getLocalZOrder() + eventType);
}

eng::ActionInterval* ExtendParticleDataManager::createEaseAction(EaseType type, eng::ActionInterval* action) const {
    return ParticlePathActions::createEaseAction(type, action);
}

const PathData& ExtendParticleDataManager::getPathData(const std::string& name) const {
    static const PathData none;
    const auto found = _library.paths.find(name);
    return found == _library.paths.end() ? none : *found->second;
}

// Each call builds a new action from the stored path, so nodes do not share one.
eng::ActionInterval* ExtendParticleDataManager::getPathAction(const std::string& name, eng::Node* node) const {
    const auto found = _library.paths.find(name);
    return found == _library.paths.end() ? nullptr : ParticlePathActions::createPass(*found->second, node);
}

// An unknown name does nothing: the node is neither moved nor given an action.
void ExtendParticleDataManager::runPathToNode(const std::string& name, ParticleNode* node) const {
    const auto found = _library.paths.find(name);
    if (found != _library.paths.end()) ParticlePathActions::run(*found->second, node);
}

// The result is borrowed from the group tree and lasts no longer than the node it points to.
ParticleEmitterEditorData* ExtendParticleDataManager::getParticleEmitterEditorData(
    const std::vector<std::string>& names) const {
    return editorpath::findBelow(_library.groups, names);
}

// Emitter records are kept in a map of their own and stay. An unknown name changes nothing.
void ExtendParticleDataManager::DeleteParticleGroupEditorDataByName(const std::string& name) {
    _library.groups.erase(name);
}

// Nodes that hold a share keep their record; only the library's hold on it ends.
void ExtendParticleDataManager::DeleteExtendParticleDataByPath(const std::string& namePath) {
    _library.emitters.erase(namePath);
}

// The path is cut at backslashes: "fire\glow\spark" becomes [fire, glow, spark], the form in which
// getParticleEmitterEditorData takes its names.
void ExtendParticleDataManager::DeleteParticleEditorDataByPath(const std::string& path) {
    editorpath::deleteBelow(_library.groups, Tools::split(path, "\\"));
}

}  // namespace qz
