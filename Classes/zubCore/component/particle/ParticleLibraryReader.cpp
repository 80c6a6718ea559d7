/*
 * Decodes a particle file from a stream into the records of a library. read() checks the version
 * and then runs one method per section, in the order the sections have in the file, with later
 * versions adding fields and sections. The stream position is the shared state, so a field has to
 * be read even when its value is not kept. Counts are checked against the bytes left before their
 * loop starts, and the loops stop once the reader has failed. The first failure supplies the
 * reason.
 */
#include "zubCore/component/particle/ParticleLibraryReader.h"

#include <memory>
#include <utility>

#include "zubCore/component/stream/InputStream.h"

namespace qz {

namespace {

// The smallest encoding of each entry a count announces, in bytes.
constexpr uint64_t TEXT = 2, INT8 = 1, INT16 = 2, INT32 = 4, FLOAT = 5;
// These sizes must not exceed what the matching loop reads per entry: too large a value refuses
// valid files, too small a one merely weakens the check. Here it is 2 + 2 + 4 = 8 bytes, so a
// count of 1000 with 500 bytes left is refused before anything is read.
constexpr uint64_t PACKED_BYTES = TEXT + TEXT + INT32;
constexpr uint64_t FRAME_LIST_BYTES = TEXT + INT32;
constexpr uint64_t RECT_BYTES = 2 * INT32;
// Adds up to 22 bytes, in the order readEvents() reads them: type, percent, group name, integer,
// float, text.
constexpr uint64_t EVENT_BYTES = INT32 + FLOAT + TEXT + INT32 + FLOAT + TEXT;
constexpr uint64_t TIMELINE_BYTES = INT16 + 2 * FLOAT + INT32;
constexpr uint64_t KEY_BYTES = 2 * FLOAT;
constexpr uint64_t ZONE_BYTES = TEXT + 2 * INT16 + INT32;
constexpr uint64_t CLIP_BYTES = 2 * TEXT + 2 * INT32;
constexpr uint64_t DYNAMIC_BYTES = 2 * TEXT + 2 * INT8 + INT32;
constexpr uint64_t FRAME_BYTES = 2 * INT16;
// Segment, duration, variance, ease; six points; rotation, scale (flags, ease, two 3D values)
// and skew (two 2D values); the event count.
constexpr uint64_t POINT_BYTES =
    INT8 + 2 * FLOAT + INT8 + 18 * FLOAT + 2 * (3 * INT8 + 6 * FLOAT) + 3 * INT8 + 4 * FLOAT + INT16;
// An event on a path point stores no percent, so this is EVENT_BYTES less one FLOAT: 22 - 5 = 17.
constexpr uint64_t POINT_EVENT_BYTES = INT32 + TEXT + INT32 + FLOAT + TEXT;

// Keeps the first record of a key; later ones are read and dropped.
template <class Map, class Key, class Value>
void keepFirst(Map& into, const Key& key, Value&& value) {
    into.emplace(key, std::forward<Value>(value));
}

}  // namespace

void ParticleLibraryReader::refuse(const std::string& reason) {
    // Later failures tend to follow from the first one, so the first reason is kept.
    if (_reason.empty()) _reason = reason;
}

void ParticleLibraryReader::truncatedAt(uint64_t byte) {
    refuse("truncated at byte " + std::to_string(byte));
}

template <class R>
R ParticleLibraryReader::guarded(R (InputStream::*read)()) {
    // Taken before the read, so the reason names the byte where the incomplete value starts. The
    // value is returned even after a failure, which is why callers test failed() before they rely
    // on it.
    const uint64_t at = _in.getPosition();
    const R value = (_in.*read)();
    if (_in.failed()) truncatedAt(at);
    return value;
}

int32_t ParticleLibraryReader::int32() { return guarded(&InputStream::ReadJInt32); }
int32_t ParticleLibraryReader::littleInt32() { return guarded(&InputStream::ReadInt32); }
int16_t ParticleLibraryReader::int16() { return guarded(&InputStream::ReadJInt16); }
int8_t ParticleLibraryReader::int8() { return guarded(&InputStream::ReadInt8); }
bool ParticleLibraryReader::flag() { return guarded(&InputStream::ReadBool); }
float ParticleLibraryReader::number() { return guarded(&InputStream::ReadJFloat); }
std::string ParticleLibraryReader::text() { return guarded(&InputStream::ReadStringUTF8); }

eng::Vec3 ParticleLibraryReader::vec3() {
    // Separate declarators fix the order x, y, z. As arguments of one function call the three
    // reads could run in any order.
    const float x = number(), y = number(), z = number();
    return {x, y, z};
}

eng::Vec2 ParticleLibraryReader::vec2() {
    const float x = number(), y = number();
    return {x, y};
}

int32_t ParticleLibraryReader::checkedCount(int32_t count, uint64_t at, uint64_t minBytesEach) {
    // A zero or negative count is no error: it becomes 0 and the caller's loop does not run.
    if (failed() || count < 1) return 0;
    // The product is formed in 64 bits, so a large count cannot wrap around and pass. A count of 3
    // at 10 bytes each needs 30; with 29 left it is refused, and the reason points at the count
    // itself.
    if (static_cast<uint64_t>(count) * minBytesEach > _in.remaining()) {
        truncatedAt(at);
        return 0;
    }
    return count;
}

int32_t ParticleLibraryReader::count32(uint64_t minBytesEach) {
    // The position is saved first because reading the count moves the stream past it.
    const uint64_t at = _in.getPosition();
    return checkedCount(int32(), at, minBytesEach);
}

int32_t ParticleLibraryReader::count16(uint64_t minBytesEach) {
    const uint64_t at = _in.getPosition();
    return checkedCount(int16(), at, minBytesEach);
}

uint64_t ParticleLibraryReader::groupBytes() const {
    // Two strings, two floats, the z-order, the path name since 103 and a closing count: 22 bytes,
    // or 24 with the path name. Layers begin with the same fields, so readGroups() uses this size
    // for them too.
    return 2 * TEXT + 2 * FLOAT + INT32 + (since(103) ? TEXT : 0) + INT32;
}

uint64_t ParticleLibraryReader::treeNodeBytes() const {
    return TEXT + 2 * FLOAT + INT32 + (since(103) ? TEXT : 0) + INT32;
}

// The sum is 38 bytes at first, 41 since 101, 51 since 102, 58 since 105 and 60 since 106. A field
// added to readEmitterRecord() needs its smallest size here under the same version test.
uint64_t ParticleLibraryReader::emitterRecordBytes() const {
    // Strings, the fixed options and the timeline count, then what later versions add.
    uint64_t bytes = 5 * TEXT + 9 * INT8 + 2 * INT32 + FLOAT + 2 * INT16 + INT16;
    if (since(101)) bytes += TEXT + INT8;
    if (since(102)) bytes += TEXT + 2 * INT32;
    if (since(105)) bytes += 7 * INT8;
    if (since(106)) bytes += TEXT;
    return bytes;
}

uint64_t ParticleLibraryReader::pathBytes() const {
    return TEXT + 6 * FLOAT + INT8 + INT32 + INT8 + (since(104) ? INT8 : 0) + INT32;
}

bool ParticleLibraryReader::read(ParticleLibrary& library) {
    if (_in.invalid()) {
        refuse("missing or empty");
        return false;
    }
    _version = int16();
    if (failed()) return false;
    // Checked before anything else is decoded, because the version decides which fields and
    // sections follow.
    if (_version < MIN_VERSION || _version > MAX_VERSION) {
        refuse("unsupported version " + std::to_string(_version));
        return false;
    }
    library.version = _version;
    if (since(105)) library.libraryName = text();
    if (since(106)) readPackedTextures(library);
    readGroups(library);
    readEmitterRecords(library);
    if (since(101)) readZones(library);
    if (since(102)) readClipAndDynamicTextures(library);
    if (since(103)) readPaths(library);
    // On false the library may already hold the records read before the failure, so its content
    // counts only when this returns true.
    return !failed();
}

void ParticleLibraryReader::readPackedTextures(ParticleLibrary& library) {
    for (int32_t i = count32(PACKED_BYTES); i > 0 && !failed(); --i) {
        auto packed = std::make_shared<PackedInfo>();
        packed->name = text();
        packed->imageFile = text();
        for (int32_t list = count32(FRAME_LIST_BYTES); list > 0 && !failed(); --list) {
            const std::string listName = text();
            std::vector<eng::Rect> rects;
            for (int32_t r = count32(RECT_BYTES); r > 0 && !failed(); --r) {
                const int32_t a = int32();
                const int32_t b = int32();
                // Each integer packs two 16-bit values: 0x00100020 gives 16 from the high half and
                // 32 from the low half. The shift keeps the sign of the high half, while the mask
                // makes the low half 0 to 65535.
                rects.emplace_back(static_cast<float>(a >> 16), static_cast<float>(a & 0xFFFF),
                                   static_cast<float>(b >> 16), static_cast<float>(b & 0xFFFF));
            }
            keepFirst(packed->frameRects, listName, std::move(rects));
        }
        // std::move is just a cast here; the pointer moves inside emplace, so packed->name can
        // still be read in the same call.
        keepFirst(library.packedTextures, packed->name, std::move(packed));
    }
}

void ParticleLibraryReader::readGroups(ParticleLibrary& library) {
    for (int32_t i = count32(groupBytes()); i > 0 && !failed(); --i) {
        auto group = std::make_shared<ParticleGroupEditorData>();
        group->name = text();
        // Read and dropped: without this call the following number would start in the middle of
        // the string.
        text();
        group->x = number();
        group->y = number();
        group->zOrder = int32();
        if (since(103)) group->pathName = text();
        for (int32_t layer = count32(groupBytes()); layer > 0 && !failed(); --layer) readLayer(*group);
        keepFirst(library.groups, group->name, std::move(group));
    }
}

void ParticleLibraryReader::readLayer(ParticleGroupEditorData& group) {
    auto layer = std::make_shared<ParticleLayerEditorData>();
    layer->name = text();
    text();
    // Composed from the names rather than read: group "g" and layer "l" give "g\l", which
    // readTree() extends by one name per level.
    layer->namePath = group.name + "\\" + layer->name;
    layer->x = number();
    layer->y = number();
    layer->zOrder = int32();
    if (since(103)) layer->pathName = text();
    readTree(layer->emitters, layer->namePath, 1);
    keepFirst(group.layers, layer->name, std::move(layer));
}

void ParticleLibraryReader::readTree(ParticleEmitterEditorData::Children& into, const std::string& parentPath,
                                     int depth) {
    const uint64_t at = _in.getPosition();
    const int32_t announced = int32();
    // The limit applies only to a positive count. A node at the deepest allowed level still reads
    // its child count one level further down, and a count of 0 there is valid. The check also
    // bounds the recursion.
    if (!failed() && announced > 0 && depth > MAX_TREE_DEPTH) {
        refuse("emitter tree deeper than " + std::to_string(MAX_TREE_DEPTH) + " at byte " + std::to_string(at));
        return;
    }
    for (int32_t i = checkedCount(announced, at, treeNodeBytes()); i > 0 && !failed(); --i) {
        auto node = std::make_shared<ParticleEmitterEditorData>();
        node->name = text();
        node->namePath = parentPath + "\\" + node->name;
        node->x = number();
        node->y = number();
        node->zOrder = int32();
        if (since(103)) node->pathName = text();
        // The children are read before the node is offered to the map, so a node dropped for its
        // duplicate name has still consumed its whole subtree and the next sibling starts at the
        // right byte.
        readTree(node->children, node->namePath, depth + 1);
        keepFirst(into, node->name, std::move(node));
    }
}

void ParticleLibraryReader::readEmitterRecords(ParticleLibrary& library) {
    for (int32_t i = count32(emitterRecordBytes()); i > 0 && !failed(); --i) {
        auto record = std::make_shared<ExtendParticleData>();
        readEmitterRecord(*record);
        // Keyed by the name path stored in the record, not by its short name, so emitters with
        // equal names in different layers stay apart.
        keepFirst(library.emitters, record->namePath, std::move(record));
    }
}

void ParticleLibraryReader::readEmitterRecord(ExtendParticleData& record) {
    record.name = text();
    record.namePath = text();
    record.pathName = text();
    record.textureFile = text();
    if (since(106)) record.packedTextureName = text();
    record.deathGroupName = text();
    if (since(101)) record.createZoneName = text();
    record.rotationIsDir = flag();
    record.loop = flag();
    record.emitterMode = int8();
    record.positionType = int8();
    record.totalParticles = int32();
    record.duration = number();
    record.repeatCount = int32();
    record.createZoneShape = int8();
    record.createZoneEdgeOnly = flag();
    record.autoRemoveOnFinish = flag();
    record.separateSizeXY = flag();
    // One stored value fills both fields, so the stored copy keeps the file's value if the other
    // one is changed later.
    record.blendSrc = record.storedBlendSrc = int16();
    record.blendDst = record.storedBlendDst = int16();
    record.continuousEmission = flag();
    if (since(101)) record.colorMode = int8();
    if (since(105)) {
        // The list order is the order of the flags in the file; moving an entry would assign the
        // flags to the wrong options.
        for (bool* option : {&record.batchSameColor, &record.batchSameSize, &record.keepStartSize,
                             &record.fanSpread, &record.inheritAngle, &record.inheritSpeed, &record.inheritColor})
            *option = flag();
    }
    if (since(102)) {
        record.dynamicTextureName = text();
        readEvents(record.emitterEvents);
        readEvents(record.particleEvents);
    }
    readTimelines(record);
}

void ParticleLibraryReader::readEvents(std::vector<EventData>& into) {
    for (int32_t i = count32(EVENT_BYTES); i > 0 && !failed(); --i) {
        const float handlerType = static_cast<float>(int32());
        const float percent = number();
        std::string groupName = text();
        const int32_t intValue = int32();
        const float floatValue = number();
        // The earlier fields sit in locals to fix their order. The final text() is the one stream
        // read left in this call, so the evaluation order of the arguments does not matter.
        into.emplace_back(handlerType, percent, std::move(groupName), intValue, floatValue, text());
    }
}

void ParticleLibraryReader::readTimelines(ExtendParticleData& record) {
    // The number of timelines is a 16-bit count, while the keys inside a timeline are announced by
    // a 32-bit one.
    for (int32_t i = count16(TIMELINE_BYTES); i > 0 && !failed(); --i) {
        const int type = int16();
        ExtendParticleData::TimeLine timeline;
        timeline.stored1 = number();
        timeline.stored2 = number();
        for (int32_t key = count32(KEY_BYTES); key > 0 && !failed(); --key) {
            // The percent needs its own statement, since two reads within one call could swap
            // percent and value.
            const float percent = number();
            timeline.keys.emplace_back(percent, number());
        }
        // A second timeline of the same type is read to its end and then dropped.
        keepFirst(record.timelines, type, std::move(timeline));
    }
}

void ParticleLibraryReader::readZones(ParticleLibrary& library) {
    for (int32_t i = count16(ZONE_BYTES); i > 0 && !failed(); --i) {
        auto zone = std::make_shared<ParticleCustomCreateZoneData>();
        zone->name = text();
        zone->anchorX = int16();
        zone->anchorY = int16();
        // The points are the file's little-endian block: exactly four bytes each.
        for (int32_t point = count32(INT32); point > 0 && !failed(); --point) zone->points.push_back(littleInt32());
        keepFirst(library.zones, zone->name, std::move(zone));
    }
}

void ParticleLibraryReader::readClipAndDynamicTextures(ParticleLibrary& library) {
    for (int32_t i = count16(CLIP_BYTES); i > 0 && !failed(); --i) {
        auto clip = std::make_shared<ParticleClipTextureData>();
        clip->name = text();
        clip->imageFile = text();
        clip->columns = int32();
        clip->rows = int32();
        keepFirst(library.clipTextures, clip->name, std::move(clip));
    }
    // The second list follows directly, with its own 16-bit count. An animation refers to its clip
    // texture by name, and that name is not looked up here.
    for (int32_t i = count16(DYNAMIC_BYTES); i > 0 && !failed(); --i) {
        auto dynamic = std::make_shared<ParticleDynamicTextrueData>();
        dynamic->name = text();
        dynamic->clipName = text();
        dynamic->playMode = int8();
        dynamic->randomStartFrame = flag();
        for (int32_t frame = count32(FRAME_BYTES); frame > 0 && !failed(); --frame) {
            // Held in a local so that the cell index is read before the ticks.
            const int32_t cell = int16();
            dynamic->frames.emplace_back(cell, int16());
        }
        keepFirst(library.dynamicTextures, dynamic->name, std::move(dynamic));
    }
}

void ParticleLibraryReader::readPaths(ParticleLibrary& library) {
    for (int32_t i = count16(pathBytes()); i > 0 && !failed(); --i) {
        auto path = std::make_shared<PathData>();
        path->name = text();
        path->startOffset = vec3();
        path->startOffsetVar = vec3();
        path->loopForever = flag();
        path->repeatCount = int32();
        path->easeType = int8();
        if (since(104)) path->rerandomize = flag();
        for (int32_t point = count32(POINT_BYTES); point > 0 && !failed(); --point) {
            // The point is created in place and filled through back(); the reference is used for
            // this one call, so later growth of the vector cannot invalidate it.
            path->pathPoints.emplace_back();
            readPathPoint(path->pathPoints.back());
        }
        keepFirst(library.paths, path->name, std::move(path));
    }
}

void ParticleLibraryReader::readPathPoint(PathPointData& point) {
    point.segmentType = int8();
    point.duration = number();
    point.durationVar = number();
    point.easeType = int8();
    // Three floats per entry, 18 in total, in file order: each value is followed by its variance.
    // The list has to agree with the 18 * FLOAT in POINT_BYTES.
    for (eng::Vec3* value : {&point.endPoint, &point.endPointVar, &point.control1, &point.control1Var,
                             &point.control2, &point.control2Var})
        *value = vec3();
    point.rotateBy = flag();
    point.rotateOn = flag();
    point.rotateEase = int8();
    point.rotation = vec3();
    point.rotationVar = vec3();
    point.scaleBy = flag();
    point.scaleOn = flag();
    point.scaleEase = int8();
    point.scale = vec3();
    point.scaleVar = vec3();
    point.skewBy = flag();
    point.skewOn = flag();
    point.skewEase = int8();
    point.skew = vec2();
    point.skewVar = vec2();
    for (int32_t i = count16(POINT_EVENT_BYTES); i > 0 && !failed(); --i) {
        const float handlerType = static_cast<float>(int32());
        std::string groupName = text();
        // Read with littleInt32(), whereas readEvents() reads its integer with int32(), so the two
        // loops cannot share one event reader as they stand.
        const int32_t intValue = littleInt32();
        const float floatValue = number();
        // The percent is passed as 0 because the file holds none for a point event.
        point.pointEvents.emplace_back(handlerType, 0.0f, std::move(groupName), intValue, floatValue, text());
    }
}

}  // namespace qz
