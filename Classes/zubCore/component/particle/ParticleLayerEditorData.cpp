#include "zubCore/component/particle/ParticleLayerEditorData.h"

#include "zubCore/component/particle/ParticleEditorPath.h"

namespace qz {

ParticleEmitterEditorData* ParticleLayerEditorData::getParticleEmitterEditorData(
    const std::vector<std::string>& names) {
    return editorpath::findBelow(emitters, names);
}

void ParticleLayerEditorData::DeleteParticleEditorDataByPath(const std::vector<std::string>& names) {
    editorpath::deleteBelow(emitters, names);
}

}  // namespace qz
