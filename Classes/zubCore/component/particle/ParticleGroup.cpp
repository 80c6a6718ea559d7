#include "zubCore/component/particle/ParticleGroup.h"

#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"

namespace qz {

ParticleGroup* ParticleGroup::create(std::shared_ptr<const ParticleGroupEditorData> record,
                                     const eng::Vec2& position) {
    return eng::createWithInit<ParticleGroup>(std::move(record), position);
}

bool ParticleGroup::init(std::shared_ptr<const ParticleGroupEditorData> record, const eng::Vec2& position) {
    if (!record || !Node::init()) return false;
    _record = std::move(record);
    setPosition(position);
    setLocalZOrder(_record->zOrder);
    keepPositionAsOrigin();
    if (!_record->pathName.empty()) ExtendParticleDataManager::getInstance()->runPathToNode(_record->pathName, this);
    return true;
}

}  // namespace qz
