#pragma once

#include <string>
#include <vector>

namespace qz {

// The walk that the editor records share: a list of names selects one child per level.
namespace editorpath {

inline std::vector<std::string> rest(const std::vector<std::string>& names) {
    return std::vector<std::string>(names.begin() + 1, names.end());
}

// The child named first, continued with the rest of the names; null when there is none.
template <class Map>
auto findBelow(const Map& children, const std::vector<std::string>& names)
    -> decltype(children.begin()->second->getParticleEmitterEditorData(names)) {
    if (names.empty()) return nullptr;
    const auto found = children.find(names.front());
    if (found == children.end()) return nullptr;
    return found->second->getParticleEmitterEditorData(rest(names));
}

// One name left: remove that child. More: the child named first continues with the rest.
template <class Map>
void deleteBelow(Map& children, const std::vector<std::string>& names) {
    if (names.empty()) return;
    const auto found = children.find(names.front());
    if (found == children.end()) return;
    if (names.size() == 1) {
        children.erase(found);
        return;
    }
    found->second->DeleteParticleEditorDataByPath(rest(names));
}

}  // namespace editorpath

}  // namespace qz
