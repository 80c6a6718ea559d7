/*
 * Parses the action file in two passes over one stream: first the type table, then the game
 * actions with their nested records. The order is fixed, because a record does not describe its
 * own parameters; their kinds, and so their widths, come from the type table. Entries go straight
 * into the manager's tables, so a false return leaves those already read in place. Loops stop
 * quietly once the stream fails, and read() turns that into an error at the end.
 */
#include "zubCore/component/action/GameActionReader.h"

#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

bool GameActionReader::countFits(InputStream& in, int count, int bytesEach, const char* what,
                                 std::string& error) const {
    // Zero and negative counts pass, as the loops that follow then run no rounds; testing them
    // first also keeps a negative count from becoming a huge unsigned one. Otherwise the smallest
    // possible size must fit: 5 types at 4 bytes need 20 bytes left.
    if (count <= 0 || static_cast<uint64_t>(count) * bytesEach <= in.remaining()) return true;
    error = std::string(what) + " count " + std::to_string(count) + " is more than the file holds";
    return false;
}

bool GameActionReader::read(InputStream& in, std::string& error) {
    if (!readTypes(in, error) || !readGameActions(in, error)) return false;
    if (in.failed()) {
        error = "the file ends inside a record";
        return false;
    }
    return true;
}

bool GameActionReader::readTypes(InputStream& in, std::string& error) {
    const int count = in.ReadJInt16();
    // Each type holds at least its name's length and its element count.
    if (!countFits(in, count, 4, "type", error)) return false;
    for (int i = 0; i < count; ++i) {
        SourceActionType type;
        type.name = in.ReadStringUTF8();
        const int elements = in.ReadJInt16();
        if (!countFits(in, elements, 2, "element", error)) return false;
        for (int k = 0; k < elements; ++k) type.elements.push_back(in.ReadJInt16());
        _manager._types.push_back(std::move(type));
        // A type cut short is still stored; the failure stays on the stream for read() to see.
        if (in.failed()) break;
    }
    return true;
}

bool GameActionReader::readGameActions(InputStream& in, std::string& error) {
    const int count = in.ReadJInt16();
    // Each game action holds at least its init byte and its record mark.
    if (!countFits(in, count, 3, "game action", error)) return false;
    for (int i = 0; i < count && !in.failed(); ++i) {
        ControlActionData action;
        // Only a byte of 1 announces init data; with any other value the record mark follows
        // directly and the defaults of ControlActionData stand.
        action.hasInitData = in.ReadUInt8() == 1;
        if (action.hasInitData) {
            // Each value is read in its own statement because C++ leaves the order of function
            // arguments open, and reading inside the constructor call could swap x and y.
            const float x = static_cast<float>(in.ReadJInt32());
            const float y = static_cast<float>(in.ReadJInt32());
            action.positionOffset = eng::Vec2(x, y);
            // Scale is stored in hundredths: 150 becomes 1.5.
            const float scaleX = in.ReadJInt32() / 100.0f;
            const float scaleY = in.ReadJInt32() / 100.0f;
            action.scale = eng::Vec2(scaleX, scaleY);
            const float rx = in.ReadJInt16();
            const float ry = in.ReadJInt16();
            const float rz = in.ReadJInt16();
            action.rotation = eng::Vec3(rx, ry, rz);
            // Alpha sits in the top byte, then red, green and blue: 0xFF102030 gives red 0x10,
            // green 0x20, blue 0x30 and alpha 0xFF.
            const uint32_t colour = in.ReadJUInt32();
            action.colour = eng::Color4B(uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour),
                                         uint8_t(colour >> 24));
        }
        // A mark other than 1 means no record, and the action keeps type -1. It is stored all the
        // same, so later actions keep their position in the file.
        if (in.ReadJInt16() == 1 && !readRecord(in, action.action, 1, error)) return false;
        _manager._gameActions.push_back(std::move(action));
    }
    return true;
}

bool GameActionReader::readRecord(InputStream& in, ActionData& record, int depth, std::string& error) {
    // The top record has depth 1, so MAX_DEPTH levels are accepted and one more is refused, which
    // bounds the recursion.
    if (depth > QuarvActionDataManager::MAX_DEPTH) {
        error = "records nested deeper than " + std::to_string(QuarvActionDataManager::MAX_DEPTH);
        return false;
    }
    record.type = in.ReadJInt16();
    // An empty record is its type alone, with no counts after it; hence the 2 bytes that a child
    // needs at least.
    if (record.type < 0) return true;
    const int count = in.ReadJInt16();
    const std::vector<SourceActionType>& types = _manager._types;
    // A type without an entry lists no kinds, so its parameters read nothing and stay at 0.
    const std::vector<int16_t>* kinds =
        record.type < static_cast<int>(types.size()) ? &types[record.type].elements : nullptr;
    // With kinds Int32 and Float but a count of 3, the first two positions read from the stream,
    // while the third reads nothing and stays 0.
    record.parameters.assign(count > 0 ? count : 0, 0);
    for (int k = 0; k < count && !in.failed(); ++k)
        if (kinds && k < static_cast<int>(kinds->size())) record.parameters[k] = readParameter(in, (*kinds)[k]);
    const int children = in.ReadJInt16();
    if (!countFits(in, children, 2, "child", error)) return false;
    for (int c = 0; c < children && !in.failed(); ++c) {
        record.children.emplace_back();
        // The reference to the new child stays valid during the call, since the recursion grows
        // only that child's own list and not this one.
        if (!readRecord(in, record.children.back(), depth + 1, error)) return false;
    }
    return true;
}

int GameActionReader::readParameter(InputStream& in, int kind) {
    QuarvActionDataManager& m = _manager;
    switch (kind) {
        // Both integer widths share one pool, so a 7 stored in either width gets the same index.
        case SourceActionType::Int32: return intern(_intIndex, m._ints, static_cast<int>(in.ReadJInt32()));
        case SourceActionType::Int16: return intern(_intIndex, m._ints, static_cast<int>(in.ReadJInt16()));
        case SourceActionType::Float: return intern(_floatIndex, m._floats, in.ReadJInt32() / 100.0f);
        case SourceActionType::Point: {
            const float x = static_cast<float>(in.ReadJInt32());
            const float y = static_cast<float>(in.ReadJInt32());
            return intern(_pointIndex, m._points, eng::Vec2(x, y));
        }
        // Shares the pool with Point after scaling: a stored 150, 200 becomes 1.5, 2 and is
        // interned as such.
        case SourceActionType::PointHundredths: {
            const float x = in.ReadJInt32() / 100.0f;
            const float y = in.ReadJInt32() / 100.0f;
            return intern(_pointIndex, m._points, eng::Vec2(x, y));
        }
        case SourceActionType::Vector: {
            const float x = static_cast<float>(in.ReadJInt32());
            const float y = static_cast<float>(in.ReadJInt32());
            const float z = static_cast<float>(in.ReadJInt32());
            return intern(_vectorIndex, m._vectors, eng::Vec3(x, y, z));
        }
        case SourceActionType::String: return intern(_stringIndex, m._strings, in.ReadStringUTF8());
        default: return 0;  // an unknown kind reads nothing
    }
}

}  // namespace qz
