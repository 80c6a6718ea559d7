#include "zubCore/component/particle/ParticleLibrary.h"

namespace qz {

namespace {

template <class Map>
void addFree(Map& into, Map& from) {
    // map::insert of a range keeps the entries already present: the first record of a key wins.
    into.insert(std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

void ParticleLibrary::merge(ParticleLibrary&& other) {
    version = other.version;
    libraryName = std::move(other.libraryName);
    addFree(emitters, other.emitters);
    addFree(groups, other.groups);
    addFree(zones, other.zones);
    addFree(clipTextures, other.clipTextures);
    addFree(dynamicTextures, other.dynamicTextures);
    addFree(paths, other.paths);
    addFree(packedTextures, other.packedTextures);
}

}  // namespace qz
