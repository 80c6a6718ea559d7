/*
 * Loads table 2 into a map keyed by effect name; a lookup returns a pointer into that map, or null
 * for an unknown name.
 */
#include "player/RDEffectData.h"

#include "player/RDTable.h"

namespace zub {

bool RDEffectData::init() {
    const RDTable t(2);
    for (int r = 0; r < t.rows(); ++r) {
        _effects[t.text(r, 0)] = {t.text(r, 0), t.animation(r, 1), t.text(r, 2), t.text(r, 3)};
    }
    return true;
}

const Effect* RDEffectData::getEffectByName(const std::string& name) const {
    auto it = _effects.find(name);
    return it == _effects.end() ? nullptr : &it->second;
}

}  // namespace zub
