/*
 * Holds the top emitters of one layer and turns their separate endings into layer events.
 * addEmitter() enters an emitter in the name map, installs its two callbacks and raises the
 * counters that those callbacks lower. When the last standing emitter is removed,
 * layerFinishedCallback runs; when the last emitting one finishes, emissionDoneCallback runs. The
 * editor operations find their top emitter through the same map.
 */
#include "zubCore/component/particle/ParticleLayer.h"

#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace qz {

ParticleLayer* ParticleLayer::create(const std::string& name, const std::string& namePath) {
    ParticleLayer* layer = eng::createWithInit<ParticleLayer>();
    if (layer == nullptr) return nullptr;
    layer->setName(name);
    layer->_namePath = namePath;
    return layer;
}

bool ParticleLayer::init() {
    if (!ParticleNode::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    addDebugSquare(eng::Color3B(0, 0, 255), 60.0f);
    return true;
}

void ParticleLayer::addEmitter(ParticleSystemExtend* emitter, int zOrder) {
    if (emitter == nullptr) return;
    // Copied so that the removal callback can capture it and erase the map entry without asking
    // the emitter that is being removed.
    const std::string name = emitter->getName();
    addChild(emitter, zOrder);
    _emitters[name] = emitter;
    emitter->setLocalZOrder(zOrder);
    emitter->removedCallback = [this, name] {
        --_aliveEmitters;
        // The entry goes before the layer callback runs, so code reached from there no longer
        // finds the pointer of the removed emitter.
        _emitters.erase(name);
        if (_aliveEmitters <= 0 && layerFinishedCallback) layerFinishedCallback();
    };
    emitter->finishedCallback = [this] {
        if (_emittingEmitters-- == 1 && emissionDoneCallback) emissionDoneCallback();
    };
    ++_aliveEmitters;
    ++_emitterCount;
    ++_emittingEmitters;
}

void ParticleLayer::reset() {
    stopActionByTag(ExtendParticleDataManager::PATH_ACTION_TAG);
    for (auto& entry : _emitters) entry.second->resetSystem();
    _emittingEmitters = _emitterCount;
}

void ParticleLayer::setPauseEmissions(bool pause) {
    for (auto& entry : _emitters) {
        if (pause)
            entry.second->pauseEmissions();
        else
            entry.second->resumeEmissions();
    }
}

void ParticleLayer::addParticleSystem(const std::vector<std::string>& names) {
    if (names.empty()) return;
    auto found = _emitters.find(names.front());
    // A missing top emitter is created on demand and bound to the record path made of the layer
    // path and its name: layer "g\l" and name "e" give "g\l\e". It goes through addEmitter(), so
    // its end is counted like that of the others.
    if (found == _emitters.end()) {
        ParticleSystemQuadExtend* emitter = ParticleSystemQuadExtend::create();
        if (emitter == nullptr) return;
        const std::string path = _namePath + "\\" + names.front();
        emitter->setCascadeOpacityEnabled(true);
        emitter->setOwnerGroup(getOwnerGroup());
        emitter->setName(names.front());
        emitter->setPrefixPath(path);
        emitter->initWithExtendParticalDataNamePath(path);
        addEmitter(emitter, 0);
        found = _emitters.find(names.front());
    }
    if (names.size() > 1) found->second->addParticleSystem(std::vector<std::string>(names.begin() + 1, names.end()), 0);
}

void ParticleLayer::refreshParticleSystemBaseOptions(const std::vector<std::string>& names) {
    if (names.empty()) return;
    auto found = _emitters.find(names.front());
    if (found == _emitters.end()) return;
    if (names.size() == 1)
        found->second->refreshBaseOptionsFromExtendParticleData();
    else
        found->second->refreshBaseOptionsFromExtendParticleData(std::vector<std::string>(names.begin() + 1, names.end()));
}

void ParticleLayer::setGLProgramState(const std::vector<std::string>& names, eng::GLProgramState* state) {
    if (names.empty()) return;
    auto found = _emitters.find(names.front());
    // The whole list goes down together with index 0, unlike the two methods above, which drop the
    // first name before passing the rest on.
    if (found != _emitters.end()) found->second->setGLProgramState(names, 0, state);
}

}  // namespace qz
