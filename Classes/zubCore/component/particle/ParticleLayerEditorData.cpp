/*
 * Builds the node of one layer, taking position, order and path from the record, then adds an
 * emitter per top node; lookups and deletions by name list go to the same emitter map.
 */
#include "zubCore/component/particle/ParticleLayerEditorData.h"

#include <unordered_map>

#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleEditorPath.h"
#include "zubCore/component/particle/ParticleLayer.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace qz {

ParticleLayer* ParticleLayerEditorData::createParticleLayer(const std::string& groupName, ParticleGroup* group) const {
    ParticleLayer* layer = ParticleLayer::create(name, groupName + "\\" + name);
    if (layer == nullptr) return nullptr;
    layer->setPosition(x, y);
    layer->setLocalZOrder(zOrder);
    layer->setOwnerGroup(group);
    layer->setOrigin(eng::Vec3(x, y, 0.0f));
    if (!pathName.empty()) ExtendParticleDataManager::getInstance()->runPathToNode(pathName, layer);
    for (const auto& entry : emitters) {
        // A fresh map per tree: createParticleEmitter() attaches whatever the map holds, so
        // entries left from the previous tree would end up on the wrong emitter.
        std::unordered_map<std::string, int> descendants;
        // A null emitter is ignored by addEmitter() and stays out of its counters.
        layer->addEmitter(entry.second->createParticleEmitter(descendants, group, true), entry.second->zOrder);
    }
    return layer;
}

ParticleEmitterEditorData* ParticleLayerEditorData::getParticleEmitterEditorData(
    const std::vector<std::string>& names) {
    return editorpath::findBelow(emitters, names);
}

void ParticleLayerEditorData::DeleteParticleEditorDataByPath(const std::vector<std::string>& names) {
    editorpath::deleteBelow(emitters, names);
}

}  // namespace qz
