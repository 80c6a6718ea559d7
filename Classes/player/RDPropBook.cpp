/*
 * Splits a booster's modes text and stores a copy of the record under each name, so "a;b" makes
 * two copies.
 */
#include "player/RDPropBook.h"

#include "app/Tools.h"

namespace zub {

void RDPropBook::add(const Prop& prop) {
    // Growing a list can move its boosters, so pointers from the lookups hold only once all
    // boosters are added.
    for (const std::string& mode : Tools::split(prop.modes, ";")) _byMode[mode].push_back(prop);
}

const std::vector<Prop>* RDPropBook::getPropsByMode(const std::string& mode) const {
    auto it = _byMode.find(mode);
    return it == _byMode.end() ? nullptr : &it->second;
}

const Prop* RDPropBook::getProp(const std::string& mode, int id) const {
    const std::vector<Prop>* props = getPropsByMode(mode);
    if (props == nullptr) return nullptr;
    for (const Prop& prop : *props) {
        if (prop.propId == id) return &prop;
    }
    return nullptr;
}

}  // namespace zub
