/*
 * Parses the binary tutorial data from a stream and fills a TeachDataManager with types,
 * tutorials, steps and pooled values. The types are read before the tutorials, because the type of
 * a step decides which fields readStep decodes and how many bytes they take. Steps hold pool ids
 * instead of values: readValue decodes one value by its kind, and pooled turns it into an id. A
 * failure stores its message in _problem and travels back up as false or -1, while whatever was
 * already added to the manager stays there.
 */
#include "zubCore/component/teach/TeachDataReader.h"

#include <algorithm>

#include "zubCore/component/stream/InputStream.h"
#include "zubCore/component/teach/TeachDataManager.h"

namespace qz {

namespace {
// The fewest bytes a declared type, a field kind, a tutorial and a step take in the file.
constexpr size_t TYPE_BYTES = 4;
constexpr size_t KIND_BYTES = 2;
constexpr size_t TUTORIAL_BYTES = 2;
// A step without values is its type id and its value count, two 16-bit numbers.
constexpr size_t STEP_BYTES = 4;

// Fractions are stored as whole hundredths: 150 becomes 1.5 and -25 becomes -0.25.
float hundredths(int32_t value) {
    return static_cast<float>(value) / 100.0f;
}
}  // namespace

bool TeachDataReader::read(std::string& problem) {
    const bool whole = readTypes() && readTutorials();
    problem = _problem;
    return whole;
}

bool TeachDataReader::fail(const std::string& what) {
    _problem = what;
    return false;
}

// The failure state of the stream outlasts the read that caused it, so callers may do several
// reads and check once afterwards, before they rely on the results.
bool TeachDataReader::intact(const std::string& where) {
    return !_stream.failed() || fail(where + ": the file ends there");
}

int TeachDataReader::count(size_t minBytes, const std::string& what) {
    const int16_t read = _stream.ReadJInt16();
    if (!intact(what)) return -1;
    if (read < 1) return 0;
    // Rejects a damaged count before any loop runs on it. With 3999 bytes left, a count of 1000
    // steps needs at least 4000 and fails; 999 steps need 3996 and pass.
    if (static_cast<uint64_t>(read) * minBytes > _stream.remaining()) {
        fail(what + ": " + std::to_string(read) + " is more than the bytes left can hold");
        return -1;
    }
    return read;
}

bool TeachDataReader::readTypes() {
    const int types = count(TYPE_BYTES, "the type count");
    if (types < 0) return false;
    for (int t = 0; t < types; ++t) {
        const std::string where = "type " + std::to_string(t);
        SourceTeachType type;
        type.name = _stream.ReadStringUTF8();
        if (!intact(where + " name")) return false;
        const int fields = count(KIND_BYTES, where + " field count");
        if (fields < 0) return false;
        // Maps a field position to its index in the valueIds of a step, or to -1 for an unknown
        // kind. If only the middle one of three fields is unknown, the slots are 0, -1, 1.
        std::vector<int> slots;
        int held = 0;
        for (int f = 0; f < fields; ++f) {
            const int kind = _stream.ReadJInt16();
            // Unknown kinds are kept too, so that the field positions stay those of the file.
            type.fieldKinds.push_back(kind);
            slots.push_back(SourceTeachType::isKind(kind) ? held++ : -1);
        }
        if (!intact(where + " field kinds")) return false;
        // Both lists grow together, so one type id indexes the kinds and the slots of the same
        // type.
        _into._types.push_back(std::move(type));
        _into._slots.push_back(std::move(slots));
    }
    return true;
}

bool TeachDataReader::readTutorials() {
    const int tutorials = count(TUTORIAL_BYTES, "the tutorial count");
    if (tutorials < 0) return false;
    for (int t = 0; t < tutorials; ++t) {
        const int steps = count(STEP_BYTES, "tutorial " + std::to_string(t) + " step count");
        if (steps < 0) return false;
        // The tutorial must exist before its steps are read, since readStep appends to the last
        // one. A tutorial with no steps still takes its index.
        _into._tutorials.emplace_back();
        for (int s = 0; s < steps; ++s)
            if (!readStep(t, s)) return false;
    }
    return true;
}

bool TeachDataReader::readStep(int tutorial, int step) {
    const std::string where = "tutorial " + std::to_string(tutorial) + " step " + std::to_string(step);
    TeachData data;
    data.typeId = _stream.ReadJInt16();
    // A negative value count is treated as zero.
    data.valueCount = std::max<int>(0, _stream.ReadJInt16());
    if (!intact(where)) return false;
    // Checked before the id is used as an index, so a step can refer only to a type declared
    // earlier in the file.
    if (data.typeId < 0 || data.typeId >= static_cast<int>(_into._types.size()))
        return fail(where + ": step type " + std::to_string(data.typeId) + " is not declared");
    const std::vector<int>& kinds = _into._types[data.typeId].fieldKinds;
    // A step may give fewer values than its type has fields, and the remaining fields then get no
    // id. Counts beyond the declared fields are cut: 5 values for a type of 3 fields read 3
    // positions.
    const int positions = std::min<int>(data.valueCount, static_cast<int>(kinds.size()));
    for (int f = 0; f < positions; ++f) {
        // A field of unknown kind takes no bytes and adds no id, which matches its slot of -1.
        if (!SourceTeachType::isKind(kinds[f])) continue;
        int id = 0;
        if (!readValue(kinds[f], id) || !intact(where + " value " + std::to_string(f))) return false;
        data.valueIds.push_back(id);
    }
    _into._tutorials.back().push_back(std::move(data));
    return true;
}

bool TeachDataReader::readValue(int kind, int& id) {
    switch (kind) {
        case SourceTeachType::INT: {
            const int value = _stream.ReadJInt32();
            id = pooled(_intIds, _into._ints, value, value);
            return true;
        }
        // These kinds are stored in 16 bits but share the integer pool, so a 7 read here and a 7
        // read as INT get the same id.
        case SourceTeachType::LIST:
        case SourceTeachType::ACTION: {
            const int value = _stream.ReadJInt16();
            id = pooled(_intIds, _into._ints, value, value);
            return true;
        }
        case SourceTeachType::STRING: {
            const std::string value = _stream.ReadStringUTF8();
            id = pooled(_stringIds, _into._strings, value, value);
            return true;
        }
        case SourceTeachType::FLOAT: {
            const int32_t value = _stream.ReadJInt32();
            // The key is the raw integer, so equality is decided on the stored hundredths and not
            // on rounded floats.
            id = pooled(_floatIds, _into._floats, static_cast<int>(value), hundredths(value));
            return true;
        }
        case SourceTeachType::VEC2: {
            // Each coordinate is read in its own statement, which fixes the order of x before y;
            // as arguments of one call the reads could happen in either order.
            const int32_t x = _stream.ReadJInt32();
            const int32_t y = _stream.ReadJInt32();
            id = pooled(_pointIds, _into._points, std::make_pair(x, y),
                        eng::Vec2(hundredths(x), hundredths(y)));
            return true;
        }
        case SourceTeachType::RECT: {
            const int32_t x = _stream.ReadJInt32(), y = _stream.ReadJInt32();
            const int32_t w = _stream.ReadJInt32(), h = _stream.ReadJInt32();
            // Unlike points, rects are stored in whole units and are not divided by 100.
            id = pooled(_rectIds, _into._rects, std::make_tuple(x, y, w, h),
                        eng::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                  static_cast<float>(h)));
            return true;
        }
        case SourceTeachType::ANI: {
            const int animation = _stream.ReadJInt16();
            const int clip = _stream.ReadJInt16();
            id = pooled(_aniIds, _into._anis, std::make_pair(animation, clip),
                        std::vector<int>{animation, clip});
            return true;
        }
        default:
            return false;
    }
}

}  // namespace qz
