#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "zubCore/component/particle/ParticleLayerEditorData.h"

namespace qz {

class ParticleGroup;

// A named effect: its layers and where its node stands.
struct ParticleGroupEditorData : std::enable_shared_from_this<ParticleGroupEditorData> {
    using Layers = std::map<std::string, std::shared_ptr<ParticleLayerEditorData>>;

    std::string name;
    std::string pathName;
    float x = 0.0f;
    float y = 0.0f;
    int32_t zOrder = 0;
    Layers layers;

    // A new, autoreleased group node at the record's position, or at the given one.
    ParticleGroup* createParticleGroup();
    ParticleGroup* createParticleGroup(const eng::Vec2& position);

    // The layer named first continues with the rest; null for an empty list.
    ParticleEmitterEditorData* getParticleEmitterEditorData(const std::vector<std::string>& names);
    void DeleteParticleEditorDataByPath(const std::vector<std::string>& names);
};

}  // namespace qz
