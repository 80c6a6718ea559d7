/*
 * Builds a running effect from its group record and brings it to its end. build() first sets up
 * the node from the record, then creates the layers, whose callbacks count down the layers still
 * alive and, for a counted group, those still emitting. When no layer is alive, the end check
 * reports, hides the group and posts its removal, with a different course in debug mode. The
 * editor operations split a path and pass the names to the layer concerned.
 */
#include "zubCore/component/particle/ParticleGroup.h"

#include <algorithm>

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/Tools.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"
#include "zubCore/component/particle/ParticleLayer.h"

namespace qz {

ParticleGroup* ParticleGroup::create(std::shared_ptr<const ParticleGroupEditorData> record,
                                     const eng::Vec2& position) {
    return build(std::move(record), position, false);
}

ParticleGroup* ParticleGroup::createFromRecord(std::shared_ptr<const ParticleGroupEditorData> record) {
    if (!record) return nullptr;
    // Read before the call below, because std::move hands the record over and its fields must not
    // be read through the emptied pointer.
    const eng::Vec2 position(record->x, record->y);
    return build(std::move(record), position, true);
}

ParticleGroup* ParticleGroup::build(std::shared_ptr<const ParticleGroupEditorData> record, const eng::Vec2& position,
                                    bool counted) {
    auto* group = new ParticleGroup();
    if (!eng::finishCreate(group, group->init(std::move(record), position))) return nullptr;
    group->buildLayers(counted);
    return group;
}

ParticleGroup::~ParticleGroup() = default;

bool ParticleGroup::init() {
    if (!ParticleNode::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    addDebugSquare(eng::Color3B::WHITE, 100.0f);
    return true;
}

bool ParticleGroup::init(std::shared_ptr<const ParticleGroupEditorData> record, const eng::Vec2& position) {
    if (!record || !init()) return false;
    _record = std::move(record);
    setName(_record->name);
    setPosition(position);
    setLocalZOrder(_record->zOrder);
    setOwnerGroup(this);
    setOrigin(eng::Vec3(_record->x, _record->y, 0.0f));
    if (!_record->pathName.empty()) ExtendParticleDataManager::getInstance()->runPathToNode(_record->pathName, this);
    return true;
}

void ParticleGroup::buildLayers(bool counted) {
    for (const auto& entry : _record->layers) {
        ParticleLayer* layer = entry.second->createParticleLayer(_record->name, this);
        if (layer == nullptr) continue;
        addChild(layer);
        _layers[layer->getName()] = layer;
        layer->layerFinishedCallback = [this] {
            --_aliveLayers;
            doCheckAliveParticleLayerLogic();
        };
        ++_aliveLayers;
        if (!counted) continue;
        layer->emissionDoneCallback = [this] {
            // The count is compared before it drops: with two layers the first call sees 2 and
            // stays quiet, the second sees 1 and reports.
            if (_emittingLayers-- == 1 && emissionDoneCallback) emissionDoneCallback(this);
        };
        // Assigned again for each layer built, so after the loop it holds the number of layers
        // created; a layer that came back null is not counted.
        _layerCount = _emittingLayers = _aliveLayers;
    }
}

ParticleLayer* ParticleGroup::getLayer(const std::string& name) const {
    auto found = _layers.find(name);
    return found == _layers.end() ? nullptr : found->second;
}

void ParticleGroup::postRemoval() {
    // Removal waits for the game-thread queue because this runs inside a callback of a layer,
    // which an immediate cleanup could destroy under it. The closure touches this only after the
    // token proves that the group still exists.
    std::weak_ptr<char> alive = _lifeToken;
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([alive, this] {
        if (alive.lock()) removeFromParentAndCleanup(true);
    });
}

void ParticleGroup::doCheckAliveParticleLayerLogic() {
    if (_aliveLayers > 0) return;
    // In debug mode the finished callback is not called, and the group leaves its parent only when
    // it carries the effect tag; otherwise it stays in place, hidden.
    if (ExtendParticleDataManager::getInstance()->debugMode) {
        ParticleNode::setVisible(false);
        if (getTag() == ExtendParticleDataManager::PARTICLE_EFFECT_TAG) postRemoval();
        return;
    }
    if (finishedCallback) finishedCallback(this);
    ParticleNode::setVisible(false);
    postRemoval();
}

void ParticleGroup::reset() {
    stopActionByTag(ExtendParticleDataManager::PATH_ACTION_TAG);
    if (!_pathName.empty()) ExtendParticleDataManager::getInstance()->runPathToNode(_pathName, this);
    for (auto& entry : _layers) entry.second->reset();
    _emittingLayers = _layerCount;
}

void ParticleGroup::setVisible(bool visible) {
    ParticleNode::setVisible(visible);
    // Showing restarts the layers even when the group was already visible; hiding resets nothing.
    if (visible) reset();
}

void ParticleGroup::setPauseEmissions(bool pause) {
    // A repeated value returns here, so the layers are told about changes only.
    if (pause == _paused) return;
    _paused = pause;
    for (auto& entry : _layers) entry.second->setPauseEmissions(pause);
}

void ParticleGroup::addParticleSystem(const std::string& layerName, const std::string& path) {
    if (ParticleLayer* layer = getLayer(layerName)) layer->addParticleSystem(Tools::split(path, "\\"));
}

void ParticleGroup::refreshParticleSystemBaseOptions(const std::string& path) {
    const std::vector<std::string> names = Tools::split(path, "\\");
    if (names.empty()) return;
    if (ParticleLayer* layer = getLayer(names.front()))
        layer->refreshParticleSystemBaseOptions(std::vector<std::string>(names.begin() + 1, names.end()));
}

void ParticleGroup::setGLProgramState(const std::string& path, eng::GLProgramState* state) {
    // This path is split at forward slashes, whereas the two methods above split at backslashes.
    // For "l/e/c" the layer l receives e, c.
    const std::vector<std::string> names = Tools::split(path, "/");
    if (names.empty()) return;
    if (ParticleLayer* layer = getLayer(names.front()))
        layer->setGLProgramState(std::vector<std::string>(names.begin() + 1, names.end()), state);
}

}  // namespace qz
