#pragma once

#include <rapidjson/document.h>

#include <string>

#include "ByteWriter.h"

namespace qzpack {

class ParticleSource;

// Packs a particle library source into "ParticleEx/particle.bin" at the source's "version"
// (100 to 106), in the layout the game's loader reads; see README.md.
class ParticlePacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);

private:
    bool since(int version) const { return _version >= version; }
    // Writes the entry count (32 or 16 bits) and each entry of a list field through `each`.
    template <class Each>
    void eachOf(ParticleSource& owner, const char* field, bool shortCount, Each each);
    // Fails on the owner when the version cannot carry the field.
    void gate(ParticleSource& owner, const char* field, int version);

    void packedTexture(ParticleSource& source);
    void frameList(ParticleSource& source);
    void group(ParticleSource& source);
    void treeNode(ParticleSource& source);
    void emitterRecord(ParticleSource& source);
    void event(ParticleSource& source);
    void timeline(ParticleSource& source);
    void zone(ParticleSource& source);
    void clipTexture(ParticleSource& source);
    void dynamicTexture(ParticleSource& source);
    void path(ParticleSource& source);
    void pathPoint(ParticleSource& source);
    void pointEvent(ParticleSource& source);
    void transformBlock(ParticleSource& source, const char* by, const char* on, const char* ease,
                        const char* value, const char* variance, size_t axes);

    ByteWriter* _out = nullptr;
    std::string* _error = nullptr;
    int _version = 0;
};

}  // namespace qzpack
