/*
 * Turns a JSON source of types and game actions into one table of bytes. packTypes runs first,
 * because it stores the element kinds of each type in _kinds, and packRecord needs them to choose
 * how each parameter is written. placeGameActions then numbers the entries, and pack writes them
 * in that order with empty game actions in the gaps. Records nest, so packRecord calls itself for
 * the children. Bytes go out while the source is still being checked, so after a false answer the
 * writer's content is incomplete and must be dropped.
 */
#include "GameActionPacker.h"

#include <cmath>
#include <limits>

#include "JsonSource.h"

namespace qzpack {

namespace {

// Both limits are 64-bit, so a value can be compared with them before it is narrowed.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// A number in hundredths as the game stores it: 1.5 is 150.
bool hundredths(const rapidjson::Value& value, const std::string& what, int32_t& out, std::string& error) {
    if (!value.IsNumber()) {
        error = what + " must be a number";
        return false;
    }
    // Rounding is needed because a product can fall just short: 0.29 * 100.0 is slightly below 29,
    // and a plain cast would store 28.
    const double scaled = std::round(value.GetDouble() * 100.0);
    // Tested before the cast, since converting a double that int32_t cannot hold is undefined. The
    // largest value to pass is 21474836.47.
    if (scaled < kInt32Min || scaled > kInt32Max) {
        error = what + " is out of range";
        return false;
    }
    out = static_cast<int32_t>(scaled);
    return true;
}

// Appends to out without clearing it, so callers pass an empty vector; on true it then holds
// exactly count items and can be indexed up to there.
bool integers(const rapidjson::Value& value, size_t count, const std::string& what, std::vector<int64_t>& out,
              std::string& error) {
    if (!value.IsArray() || value.Size() != count) {
        error = what + " must be a list of " + std::to_string(count) + " integers";
        return false;
    }
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        int64_t item = 0;
        if (!JsonSource::integer(value[i], kInt32Min, kInt32Max, what, item, error)) return false;
        out.push_back(item);
    }
    return true;
}

}  // namespace

bool GameActionPacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    const rapidjson::Value* types = JsonSource::member(root, "types");
    const rapidjson::Value* actions = JsonSource::member(root, "gameActions");
    // 32767 is the largest count that the signed 16-bit fields can hold.
    if (!types || !types->IsArray() || !actions || !actions->IsArray() || types->Size() > 0x7FFF ||
        actions->Size() > 0x7FFF) {
        error = "the source needs the lists \"types\" and \"gameActions\", each of at most 32767 entries";
        return false;
    }
    if (!packTypes(*types, out, error)) return false;
    std::vector<int64_t> places;
    if (!placeGameActions(*actions, places, error)) return false;
    // The count takes in the gaps: places 0, 3 and 4 give 5, though the source lists three
    // entries.
    const int64_t count = places.empty() ? 0 : places.back() + 1;
    out.i16(static_cast<int16_t>(count));
    // The number that is due to be written. With places 0, 3 and 4, the second entry finds it at
    // 1, so 1 and 2 go out empty first.
    int64_t next = 0;
    for (rapidjson::SizeType i = 0; i < actions->Size(); ++i) {
        // The numbers an entry skips hold empty game actions.
        for (; next < places[i]; ++next) emptyGameAction(out);
        if (!packGameAction((*actions)[i], "game action " + std::to_string(places[i]), out, error)) return false;
        ++next;
    }
    return true;
}

// Each entry's number: its "at" when it has one, else the one after the entry before it.
bool GameActionPacker::placeGameActions(const rapidjson::Value& actions, std::vector<int64_t>& places,
                                        std::string& error) {
    // The next free number, which is also the lower bound for "at". Places therefore rise
    // strictly, and pack can fill the gaps in one forward pass. Three entries of which only the
    // second has "at", with 3, get 0, 3 and 4.
    int64_t next = 0;
    for (rapidjson::SizeType i = 0; i < actions.Size(); ++i) {
        int64_t place = next;
        const rapidjson::Value* at = actions[i].IsObject() ? JsonSource::member(actions[i], "at") : nullptr;
        // An explicit place ends at 32766, so the count that it leads to, one more, still fits a
        // signed 16-bit field.
        if (at && !JsonSource::integer(*at, next, 0x7FFE, "game action \"at\" (above the one before it)", place, error))
            return false;
        places.push_back(place);
        next = place + 1;
    }
    return true;
}

// The same three bytes that packGameAction writes for an object with neither "init" nor "action".
void GameActionPacker::emptyGameAction(ByteWriter& out) {
    out.u8(0);
    out.i16(0);
}

bool GameActionPacker::packTypes(const rapidjson::Value& types, ByteWriter& out, std::string& error) {
    out.i16(static_cast<int16_t>(types.Size()));
    for (rapidjson::SizeType t = 0; t < types.Size(); ++t) {
        const std::string where = "type " + std::to_string(t);
        std::string name;
        const rapidjson::Value* nameValue = JsonSource::member(types[t], "name");
        const rapidjson::Value* elements = JsonSource::member(types[t], "elements");
        if (!nameValue || !JsonSource::text(*nameValue, where + " name", name, error)) return false;
        if (!elements || !elements->IsArray()) {
            error = where + " needs a list \"elements\" of element kinds";
            return false;
        }
        out.text(name);
        out.i16(static_cast<int16_t>(elements->Size()));
        std::vector<int> kinds;
        for (const auto& element : elements->GetArray()) {
            int64_t kind = 0;
            // Only the kinds that packValue can write get through; 7 is the one handled by its
            // default case.
            if (!JsonSource::integer(element, 1, 7, where + " element kind", kind, error)) return false;
            out.i16(static_cast<int16_t>(kind));
            kinds.push_back(static_cast<int>(kind));
        }
        // Pushed for a type without elements too, because a type's number is its index in _kinds.
        _kinds.push_back(kinds);
    }
    return true;
}

bool GameActionPacker::packGameAction(const rapidjson::Value& action, const std::string& where, ByteWriter& out,
                                      std::string& error) {
    if (!action.IsObject()) {
        error = where + " must be an object";
        return false;
    }
    const rapidjson::Value* init = JsonSource::member(action, "init");
    // This byte tells a reader whether an init block follows; the 16-bit 0 or 1 further down does
    // the same for the record.
    out.u8(init ? 1 : 0);
    if (init && !packInit(*init, where + " init", out, error)) return false;
    const rapidjson::Value* record = JsonSource::member(action, "action");
    // An explicit null counts as no record, just like a missing "action".
    if (!record || record->IsNull()) {
        out.i16(0);
        return true;
    }
    out.i16(1);
    return packRecord(*record, where, 1, out, error);
}

bool GameActionPacker::packInit(const rapidjson::Value& init, const std::string& where, ByteWriter& out,
                                std::string& error) {
    std::vector<int64_t> offset, rotation, colour;
    const rapidjson::Value* scale = JsonSource::member(init, "scale");
    const rapidjson::Value* offsetValue = JsonSource::member(init, "offset");
    const rapidjson::Value* rotationValue = JsonSource::member(init, "rotation");
    const rapidjson::Value* colourValue = JsonSource::member(init, "colour");
    if (!offsetValue || !scale || !rotationValue || !colourValue) {
        error = where + " needs \"offset\", \"scale\", \"rotation\" and \"colour\"";
        return false;
    }
    if (!integers(*offsetValue, 2, where + " offset", offset, error) ||
        !integers(*rotationValue, 3, where + " rotation", rotation, error) ||
        !integers(*colourValue, 4, where + " colour (red, green, blue, alpha)", colour, error))
        return false;
    int32_t scaleX = 0, scaleY = 0;
    if (!scale->IsArray() || scale->Size() != 2 || !hundredths((*scale)[0], where + " scale", scaleX, error) ||
        !hundredths((*scale)[1], where + " scale", scaleY, error)) {
        if (error.empty()) error = where + " scale must be two numbers";
        return false;
    }
    // integers lets the whole 32-bit range through, so the narrower limits of rotation and colour
    // are tested here, before the casts below could cut a value.
    for (int64_t part : rotation)
        if (part < -32768 || part > 32767) {
            error = where + " rotation must fit 16 bits";
            return false;
        }
    for (int64_t part : colour)
        if (part < 0 || part > 255) {
            error = where + " colour channels must be 0 to 255";
            return false;
        }
    // Nothing of the block is written until all its parts have passed. It takes 26 bytes: 8 for
    // the offset, 8 for the scale, 6 for the rotation and 4 for the colour.
    out.i32(static_cast<int32_t>(offset[0]));
    out.i32(static_cast<int32_t>(offset[1]));
    out.i32(scaleX);
    out.i32(scaleY);
    for (int64_t part : rotation) out.i16(static_cast<int16_t>(part));
    // The source lists red, green, blue, alpha, but alpha goes into the top byte: 255, 128, 0, 255
    // becomes 0xFFFF8000. The parts are 64-bit, so the shift by 24 cannot overflow.
    out.u32(static_cast<uint32_t>(colour[3] << 24 | colour[0] << 16 | colour[1] << 8 | colour[2]));
    return true;
}

bool GameActionPacker::packRecord(const rapidjson::Value& record, const std::string& where, int depth,
                                  ByteWriter& out, std::string& error) {
    // Bounds the recursion, so that a source nested too deeply ends in a message. The top record
    // has depth 1.
    if (depth > MAX_DEPTH) {
        error = where + ": records nest deeper than " + std::to_string(MAX_DEPTH);
        return false;
    }
    const rapidjson::Value* typeValue = record.IsObject() ? JsonSource::member(record, "type") : nullptr;
    int64_t type = 0;
    // With three types the range is -1 to 2; with none, only -1 is left.
    if (!typeValue || !JsonSource::integer(*typeValue, -1, static_cast<int64_t>(_kinds.size()) - 1,
                                           where + " type (a number of the type table, or -1)", type, error))
        return false;
    out.i16(static_cast<int16_t>(type));
    // A record of type -1 ends after its number: no counts follow, and "params" or "children" in
    // the source are not looked at.
    if (type < 0) return true;
    const rapidjson::Value* params = JsonSource::member(record, "params");
    const rapidjson::Value* children = JsonSource::member(record, "children");
    if ((params && !params->IsArray()) || (children && !children->IsArray())) {
        error = where + ": \"params\" and \"children\" must be lists";
        return false;
    }
    const std::vector<int>& kinds = _kinds[type];
    const rapidjson::SizeType count = params ? params->Size() : 0;
    // With two kinds and the parameters [5, 7, null] the count is 3, but only two values follow.
    // Fewer parameters than kinds are accepted as well, and the count then shows how many there
    // are.
    out.i16(static_cast<int16_t>(count));
    for (rapidjson::SizeType k = 0; k < count; ++k) {
        const std::string place = where + " parameter " + std::to_string(k);
        // Past the type's kinds a parameter is counted and holds nothing: the source writes null.
        if (k >= kinds.size()) {
            if (!(*params)[k].IsNull()) {
                error = place + " has no element kind in its type: write null";
                return false;
            }
            continue;
        }
        if (!packValue((*params)[k], kinds[k], place, out, error)) return false;
    }
    const rapidjson::SizeType childCount = children ? children->Size() : 0;
    out.i16(static_cast<int16_t>(childCount));
    // Children follow their parent directly, each complete with its own children before the next
    // one starts.
    for (rapidjson::SizeType c = 0; c < childCount; ++c)
        if (!packRecord((*children)[c], where + " child " + std::to_string(c), depth + 1, out, error)) return false;
    return true;
}

bool GameActionPacker::packValue(const rapidjson::Value& value, int kind, const std::string& where, ByteWriter& out,
                                 std::string& error) {
    int64_t integer = 0;
    int32_t scaled = 0;
    std::vector<int64_t> parts;
    // The kind alone fixes the width: 4 bytes for 1 and 3, 2 for 2, 8 for 4 and 5, and 12 for 6.
    // Text takes its length plus 2. No kind is written beside the value, so a reader needs the
    // type table to split the bytes.
    switch (kind) {
        case 1:
            if (!JsonSource::integer(value, kInt32Min, kInt32Max, where, integer, error)) return false;
            out.i32(static_cast<int32_t>(integer));
            return true;
        case 2:
            if (!JsonSource::integer(value, -32768, 32767, where, integer, error)) return false;
            out.i16(static_cast<int16_t>(integer));
            return true;
        case 3:
            if (!hundredths(value, where, scaled, error)) return false;
            out.i32(scaled);
            return true;
        // These two differ only in length: two integers for 4, three for 6.
        case 4:
        case 6:
            if (!integers(value, kind == 4 ? 2 : 3, where, parts, error)) return false;
            for (int64_t part : parts) out.i32(static_cast<int32_t>(part));
            return true;
        case 5:
            if (!value.IsArray() || value.Size() != 2) {
                error = where + " must be a list of two numbers";
                return false;
            }
            // Each number is written as soon as it passes, in the same hundredths as kind 3: [1.5,
            // 2] gives 150 and 200.
            for (const auto& part : value.GetArray()) {
                if (!hundredths(part, where, scaled, error)) return false;
                out.i32(scaled);
            }
            return true;
        default: {
            std::string text;
            if (!JsonSource::text(value, where, text, error)) return false;
            out.text(text);
            return true;
        }
    }
}

}  // namespace qzpack
