/*
 * Turns a group record into a running node and routes lookups and deletions by name list to its
 * layers.
 */
#include "zubCore/component/particle/ParticleGroupEditorData.h"

#include "zubCore/component/particle/ParticleEditorPath.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace qz {

ParticleGroup* ParticleGroupEditorData::createParticleGroup() {
    // weak_from_this().lock() gives null instead of throwing when no shared_ptr owns this record,
    // and createFromRecord() then returns null.
    return ParticleGroup::createFromRecord(weak_from_this().lock());
}

ParticleGroup* ParticleGroupEditorData::createParticleGroup(const eng::Vec2& position) {
    return ParticleGroup::create(weak_from_this().lock(), position);
}

ParticleEmitterEditorData* ParticleGroupEditorData::getParticleEmitterEditorData(
    const std::vector<std::string>& names) {
    return editorpath::findBelow(layers, names);
}

void ParticleGroupEditorData::DeleteParticleEditorDataByPath(const std::vector<std::string>& names) {
    editorpath::deleteBelow(layers, names);
}

}  // namespace qz
