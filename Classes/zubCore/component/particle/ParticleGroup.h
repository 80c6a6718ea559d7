#pragma once

#include <memory>

#include "engine/base/Vec2.h"
#include "zubCore/component/particle/ParticleNode.h"

namespace qz {

struct ParticleGroupEditorData;

// The node of one running effect, built from its group record. It keeps the record alive while
// it stands. Its layers come with the emitters; until then a group is placed and moved, and
// holds nothing.
class ParticleGroup : public ParticleNode {
public:
    // Null without a record.
    static ParticleGroup* create(std::shared_ptr<const ParticleGroupEditorData> record,
                                 const eng::Vec2& position);
    bool init(std::shared_ptr<const ParticleGroupEditorData> record, const eng::Vec2& position);

    const ParticleGroupEditorData* getEditorData() const { return _record.get(); }

private:
    std::shared_ptr<const ParticleGroupEditorData> _record;
};

}  // namespace qz
