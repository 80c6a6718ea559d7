#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qz {

class ParticleGroup;
class ParticleSystemExtend;

// One node of a layer's emitter tree. Its emitter record is the one keyed by its name path;
// children are systems attached to its particles. Nodes are shared so an effect built from one
// keeps it alive after the library lets it go.
struct ParticleEmitterEditorData {
    using Children = std::map<std::string, std::shared_ptr<ParticleEmitterEditorData>>;

    std::string name;
    std::string namePath;
    std::string pathName;
    int32_t zOrder = 0;
    float x = 0.0f;
    float y = 0.0f;
    Children children;

    // For a top node: its emitter, bound to its record, with every descendant attached to the
    // particles of its parent. Otherwise the node and its descendants go into `names` (name path
    // -> z-order) and nothing is built.
    ParticleSystemExtend* createParticleEmitter(std::unordered_map<std::string, int>& names, ParticleGroup* group,
                                                bool top) const;

    // An empty list gives this node; otherwise the child named first continues.
    ParticleEmitterEditorData* getParticleEmitterEditorData(const std::vector<std::string>& names);
    void DeleteParticleEditorDataByPath(const std::vector<std::string>& names);
};

}  // namespace qz
