#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace qz {

// A clip animation file (".actor", tools/qzpack/README.md): images, frames cut from them, and
// actions of sequences of timed steps with an attack and a collision box.
class ActorData {
public:
    static const char MAGIC[4];
    static constexpr int VERSION = 1;

    struct Frame {
        int image = -1;  // -1: draws nothing
        eng::Rect rect;
        eng::Vec2 offset;
    };
    struct Step {
        int frame = 0;
        int hold = 1;       // frames of 1/60 s
        std::string event;  // empty: none
    };
    struct Action {
        eng::Rect attackBox, collisionBox;
        std::vector<std::vector<Step>> sequences;
    };

    // Null, with the reason logged, when the file is missing or damaged in any part.
    static std::shared_ptr<ActorData> createWithFile(const std::string& path);

    std::vector<std::string> images;
    std::vector<Frame> frames;
    std::vector<Action> actions;

    const Action* getAction(int action) const;
    // Null for an unknown action or sequence.
    const std::vector<Step>* getSequence(int action, int sequence) const;
};

}  // namespace qz
