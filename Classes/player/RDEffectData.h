#pragma once

#include <map>
#include <string>

#include "zubCore/component/animation/AnimationID.h"
#include "player/RDDelegate.h"

namespace zub {

struct Effect {
    std::string name;
    qz::AnimationID animation;
    std::string text;
    std::string secondText;
};

// Named effects (table 2); a later row of the same name overwrites the earlier one.
class RDEffectData : public RDDelegate {
public:
    bool init() override;
    const Effect* getEffectByName(const std::string& name) const;

private:
    std::map<std::string, Effect> _effects;
};

}  // namespace zub
