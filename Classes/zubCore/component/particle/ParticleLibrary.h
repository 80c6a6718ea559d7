#pragma once

#include <map>
#include <memory>
#include <string>

#include "zubCore/component/particle/ExtendParticleData.h"
#include "zubCore/component/particle/PackedInfo.h"
#include "zubCore/component/particle/ParticleClipTextureData.h"
#include "zubCore/component/particle/ParticleCustomCreateZoneData.h"
#include "zubCore/component/particle/ParticleDynamicTextrueData.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"
#include "zubCore/component/particle/PathData.h"

namespace qz {

// The records of one particle file, keyed by name (emitter records by name path). Records are
// shared: a node built from one keeps it alive after the library drops it.
struct ParticleLibrary {
    template <class T>
    using Records = std::map<std::string, std::shared_ptr<T>>;

    int version = 0;
    std::string libraryName;
    Records<ExtendParticleData> emitters;
    Records<ParticleGroupEditorData> groups;
    Records<ParticleCustomCreateZoneData> zones;
    Records<ParticleClipTextureData> clipTextures;
    Records<ParticleDynamicTextrueData> dynamicTextures;
    Records<PathData> paths;
    Records<PackedInfo> packedTextures;

    // Adds the records of `other` whose keys are free here; the version and name become its own.
    void merge(ParticleLibrary&& other);
};

}  // namespace qz
