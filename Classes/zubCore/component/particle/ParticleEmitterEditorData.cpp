#include "zubCore/component/particle/ParticleEmitterEditorData.h"

#include "zubCore/component/particle/ParticleEditorPath.h"

namespace qz {

ParticleEmitterEditorData* ParticleEmitterEditorData::getParticleEmitterEditorData(
    const std::vector<std::string>& names) {
    if (names.empty()) return this;
    return editorpath::findBelow(children, names);
}

void ParticleEmitterEditorData::DeleteParticleEditorDataByPath(const std::vector<std::string>& names) {
    editorpath::deleteBelow(children, names);
}

}  // namespace qz
