#include "zubCore/component/particle/ExtendParticleDataManager.h"

#include <utility>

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
    debugMode = false;
    ParticleNode::ParticleDebugShowOpacity = 0;
    InputStream in(path);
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

ExtendParticleData* ExtendParticleDataManager::getParticleDataByNamePath(const std::string& namePath) const {
    const auto found = _library.emitters.find(namePath);
    return found == _library.emitters.end() ? nullptr : found->second.get();
}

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

ParticleGroupEditorData* ExtendParticleDataManager::groupAskedFor(const std::string& name) const {
    const auto found = _library.groups.find(name);
    if (found != _library.groups.end()) return found->second.get();
    // Without a library (a level played without drawing) no name is missing.
    if (_loaded && !name.empty()) eng::Log::missing("particle group", name);
    return nullptr;
}

const PackedInfo& ExtendParticleDataManager::getPackedData(const std::string& name) const {
    static const PackedInfo none;
    const auto found = _library.packedTextures.find(name);
    return found == _library.packedTextures.end() ? none : *found->second;
}

void ExtendParticleDataManager::registerEventHandler(int type, EventHandler handler) {
    _eventHandlers[type] = std::move(handler);
}

const ExtendParticleDataManager::EventHandler* ExtendParticleDataManager::getEventHandler(int type) const {
    const auto found = _eventHandlers.find(type);
    return found == _eventHandlers.end() ? nullptr : &found->second;
}

void ExtendParticleDataManager::installBuiltInHandlers() {
    _eventHandlers.emplace(SOUND_EVENT, [](int, const std::string&, int32_t, float, const std::string& sound,
                                           eng::Node*, ParticleGroup*, float, float) {
        SoundManager::getInstance()->playSound(sound, false, 1.0f);
    });
    _eventHandlers.emplace(GROUP_EVENT, [this](int type, const std::string& groupName, int32_t, float,
                                               const std::string&, eng::Node*, ParticleGroup* owner, float x,
                                               float y) { showGroupAt(groupName, type, owner, x, y); });
}

void ExtendParticleDataManager::showGroupAt(const std::string& groupName, int eventType, ParticleGroup* owner,
                                            float x, float y) {
    if (owner == nullptr || owner->getParent() == nullptr) return;
    ParticleGroup* group = createParticleGroupByName(groupName);
    if (group == nullptr) return;
    group->setTag(PARTICLE_EFFECT_TAG);
    group->setPosition(x, y);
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

eng::ActionInterval* ExtendParticleDataManager::getPathAction(const std::string& name, eng::Node* node) const {
    const auto found = _library.paths.find(name);
    return found == _library.paths.end() ? nullptr : ParticlePathActions::createPass(*found->second, node);
}

void ExtendParticleDataManager::runPathToNode(const std::string& name, ParticleNode* node) const {
    const auto found = _library.paths.find(name);
    if (found != _library.paths.end()) ParticlePathActions::run(*found->second, node);
}

ParticleEmitterEditorData* ExtendParticleDataManager::getParticleEmitterEditorData(
    const std::vector<std::string>& names) const {
    return editorpath::findBelow(_library.groups, names);
}

void ExtendParticleDataManager::DeleteParticleGroupEditorDataByName(const std::string& name) {
    _library.groups.erase(name);
}

void ExtendParticleDataManager::DeleteExtendParticleDataByPath(const std::string& namePath) {
    _library.emitters.erase(namePath);
}

void ExtendParticleDataManager::DeleteParticleEditorDataByPath(const std::string& path) {
    editorpath::deleteBelow(_library.groups, Tools::split(path, "\\"));
}

}  // namespace qz
