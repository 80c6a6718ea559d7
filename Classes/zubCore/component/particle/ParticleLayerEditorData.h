#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zubCore/component/particle/ParticleEmitterEditorData.h"

namespace qz {

class ParticleGroup;
class ParticleLayer;

// One layer of a group: its top emitter nodes.
struct ParticleLayerEditorData {
    std::string name;
    // The group name, a backslash and the layer name.
    std::string namePath;
    std::string pathName;
    float x = 0.0f;
    float y = 0.0f;
    int32_t zOrder = 0;
    ParticleEmitterEditorData::Children emitters;

    // A new, autoreleased layer node of the group with its top emitters.
    ParticleLayer* createParticleLayer(const std::string& groupName, ParticleGroup* group) const;

    // The top node named first continues with the rest; null for an empty list.
    ParticleEmitterEditorData* getParticleEmitterEditorData(const std::vector<std::string>& names);
    void DeleteParticleEditorDataByPath(const std::vector<std::string>& names);
};

}  // namespace qz
