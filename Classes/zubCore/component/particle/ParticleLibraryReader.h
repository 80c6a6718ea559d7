#pragma once

#include <cstdint>
#include <string>

#include "zubCore/component/particle/ParticleLibrary.h"

namespace qz {

class InputStream;

// Reads a particle file (versions 100 to 106) into a library of its own. The file is outside
// input: every count is weighed against the bytes left before anything is made for it, and the
// emitter trees are cut off at a fixed depth, so a damaged file is refused with the place where
// it went wrong and never half-read.
class ParticleLibraryReader {
public:
    static constexpr int MIN_VERSION = 100;
    static constexpr int MAX_VERSION = 106;
    static constexpr int MAX_TREE_DEPTH = 32;

    explicit ParticleLibraryReader(InputStream& in) : _in(in) {}

    // False, with reason() set, when the file is refused; `library` is then of no use.
    bool read(ParticleLibrary& library);
    const std::string& reason() const { return _reason; }

private:
    bool since(int version) const { return _version >= version; }
    bool failed() const { return !_reason.empty(); }
    void refuse(const std::string& reason);
    void truncatedAt(uint64_t byte);

    // Primitive reads; a read past the end refuses the file at the byte where it began.
    template <class R>
    R guarded(R (InputStream::*read)());
    std::string text();
    int32_t int32();
    int32_t littleInt32();
    int16_t int16();
    int8_t int8();
    bool flag();
    float number();
    eng::Vec3 vec3();
    eng::Vec2 vec2();
    // A count of entries of at least minBytesEach bytes each; below 1 it means none, and more
    // than the bytes left can hold refuses the file.
    int32_t count32(uint64_t minBytesEach);
    int32_t count16(uint64_t minBytesEach);
    int32_t checkedCount(int32_t count, uint64_t at, uint64_t minBytesEach);

    void readPackedTextures(ParticleLibrary& library);
    void readGroups(ParticleLibrary& library);
    void readLayer(ParticleGroupEditorData& group);
    void readTree(ParticleEmitterEditorData::Children& into, const std::string& parentPath, int depth);
    void readEmitterRecords(ParticleLibrary& library);
    void readEmitterRecord(ExtendParticleData& record);
    void readEvents(std::vector<EventData>& into);
    void readTimelines(ExtendParticleData& record);
    void readZones(ParticleLibrary& library);
    void readClipAndDynamicTextures(ParticleLibrary& library);
    void readPaths(ParticleLibrary& library);
    void readPathPoint(PathPointData& point);

    uint64_t groupBytes() const;
    uint64_t treeNodeBytes() const;
    uint64_t emitterRecordBytes() const;
    uint64_t pathBytes() const;

    InputStream& _in;
    int _version = 0;
    std::string _reason;
};

}  // namespace qz
