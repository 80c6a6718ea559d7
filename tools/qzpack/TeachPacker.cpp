/*
 * Turns a JSON description of step types and tutorials into one binary stream, in two passes that
 * must run in this order. The first pass writes the types and keeps each one's field kinds and
 * name positions in _types. The second resolves every step against that table and writes its
 * values by field position. Each value goes through the writer that KINDS pairs with its field's
 * kind, either from the source or from the kind's fallback JSON. A failing function returns false,
 * and the bytes already written stay in the ByteWriter, so the output is only usable when pack
 * returns true.
 */
#include "TeachPacker.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "JsonSource.h"

namespace qzpack {

namespace {

constexpr int64_t kI16Min = -32768, kI16Max = 32767;
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
// List lengths are written as i16, so this is the longest list whose count survives the cast.
constexpr int64_t kMaxCount = 32767;

using Writer = bool (*)(const rapidjson::Value&, const std::string&, ByteWriter&, std::string&);

// Reads exactly n integers, each within min and max, and appends them to out. Nothing is cleared
// first, so callers pass an empty vector; on failure it may hold the items read before the bad
// one.
bool integers(const rapidjson::Value& value, rapidjson::SizeType n, int64_t min, int64_t max,
              const std::string& what, std::vector<int64_t>& out, std::string& error) {
    if (!value.IsArray() || value.Size() != n) {
        error = what + " must be a list of " + std::to_string(n) + " integers";
        return false;
    }
    for (rapidjson::SizeType i = 0; i < n; ++i) {
        int64_t item = 0;
        if (!JsonSource::integer(value[i], min, max, what, item, error)) return false;
        out.push_back(item);
    }
    return true;
}

// A number as the file keeps it: in hundredths, 1.5 is 150.
bool hundredths(const rapidjson::Value& value, const std::string& what, int32_t& out, std::string& error) {
    if (!value.IsNumber()) {
        error = what + " must be a number";
        return false;
    }
    // Rounding comes after scaling, because the product is often not exact in binary: 0.29 * 100.0
    // falls just below 29, and a plain cast would give 28. Halves round away from zero.
    const double scaled = std::round(value.GetDouble() * 100.0);
    // This has to precede the cast, since converting a double that does not fit in int32_t is
    // undefined. The largest magnitude that passes is about 21474836, a hundredth of the int32_t
    // range.
    if (scaled < kI32Min || scaled > kI32Max) {
        error = what + " is out of range";
        return false;
    }
    out = static_cast<int32_t>(scaled);
    return true;
}

bool writeInt(const rapidjson::Value& value, const std::string& what, ByteWriter& out, std::string& error) {
    int64_t v = 0;
    if (!JsonSource::integer(value, kI32Min, kI32Max, what, v, error)) return false;
    out.i32(static_cast<int32_t>(v));
    return true;
}

// Serves both the list and action kinds, which differ in the file only by their kind number. The
// range check makes the narrowing cast lossless.
bool writeShort(const rapidjson::Value& value, const std::string& what, ByteWriter& out, std::string& error) {
    int64_t v = 0;
    if (!JsonSource::integer(value, kI16Min, kI16Max, what, v, error)) return false;
    out.i16(static_cast<int16_t>(v));
    return true;
}

bool writeText(const rapidjson::Value& value, const std::string& what, ByteWriter& out, std::string& error) {
    std::string text;
    if (!JsonSource::text(value, what, text, error)) return false;
    out.text(text);
    return true;
}

// All four numbers are read before the first is written, so a bad height leaves no partial
// rectangle in the output.
bool writeRect(const rapidjson::Value& value, const std::string& what, ByteWriter& out, std::string& error) {
    std::vector<int64_t> parts;
    if (!integers(value, 4, kI32Min, kI32Max, what + " (x, y, width, height)", parts, error)) return false;
    for (int64_t part : parts) out.i32(static_cast<int32_t>(part));
    return true;
}

// The file holds no floating-point value: the field goes out as an i32 of hundredths, so 0.25 is
// written as 25 and digits beyond the second decimal are rounded off.
bool writeFloat(const rapidjson::Value& value, const std::string& what, ByteWriter& out, std::string& error) {
    int32_t v = 0;
    if (!hundredths(value, what, v, error)) return false;
    out.i32(v);
    return true;
}

// Two i16 values, unlike the i32 parts of a rectangle. The lower bound is negative, which the
// fallback [-1, -1] depends on.
bool writeAni(const rapidjson::Value& value, const std::string& what, ByteWriter& out, std::string& error) {
    std::vector<int64_t> parts;
    if (!integers(value, 2, kI16Min, kI16Max, what + " (animation id, clip index)", parts, error))
        return false;
    for (int64_t part : parts) out.i16(static_cast<int16_t>(part));
    return true;
}

// Both coordinates are converted to hundredths before either is written, so [1.5, -2] becomes 150
// and then -200, and a bad second number writes nothing.
bool writeVec2(const rapidjson::Value& value, const std::string& what, ByteWriter& out, std::string& error) {
    if (!value.IsArray() || value.Size() != 2) {
        error = what + " must be a list of two numbers";
        return false;
    }
    int32_t x = 0, y = 0;
    if (!hundredths(value[0], what, x, error) || !hundredths(value[1], what, y, error)) return false;
    out.i32(x);
    out.i32(y);
    return true;
}

// The field kinds by number (the position in this table); a kind without a writer has nothing in
// the file. Each default is what the game's getter answers for a field it cannot read.
struct Kind {
    const char* name;
    Writer write;
    // JSON text rather than a value: packStep parses it and hands the result to the same writer,
    // so it must have the shape and range that writer accepts.
    const char* fallback;
};

// The order is part of the file format, because packType writes a kind as its index here: int is
// 1, action is 8. Inserting an entry anywhere but at the end renumbers the kinds after it. The
// fallback of none is never parsed, as packStep skips kinds without a writer.
const Kind KINDS[] = {
    {"none", nullptr, "null"},      {"int", &writeInt, "0"},
    {"string", &writeText, "\"\""}, {"rect", &writeRect, "[0, 0, 0, 0]"},
    {"float", &writeFloat, "0"},    {"ani", &writeAni, "[-1, -1]"},
    {"list", &writeShort, "-1"},    {"vec2", &writeVec2, "[0, 0]"},
    {"action", &writeShort, "-1"},
};
constexpr int KIND_COUNT = sizeof(KINDS) / sizeof(KINDS[0]);

// Exact, case-sensitive search; the index found is the number stored in the file, and -1 marks an
// unknown name.
int kindByName(const std::string& name) {
    for (int k = 0; k < KIND_COUNT; ++k)
        if (name == KINDS[k].name) return k;
    return -1;
}

// Every member of the object is one of the names given.
bool onlyMembers(const rapidjson::Value& object, std::initializer_list<const char*> names,
                 const std::string& where, std::string& error) {
    if (!object.IsObject()) {
        error = where + " must be an object";
        return false;
    }
    for (const auto& member : object.GetObject()) {
        bool known = false;
        for (const char* name : names) known = known || std::strcmp(member.name.GetString(), name) == 0;
        if (!known) {
            error = where + ": unknown member \"" + member.name.GetString() + "\"";
            return false;
        }
    }
    return true;
}

// Returns the array, or null with error set when the member is missing, is not an array or is too
// long. An empty list is accepted and later written as a count of 0.
const rapidjson::Value* list(const rapidjson::Value& object, const char* name, const std::string& where,
                             std::string& error) {
    const rapidjson::Value* found = JsonSource::member(object, name);
    if (found && found->IsArray() && found->Size() <= kMaxCount) return found;
    error = where + " needs a list \"" + name + "\" of at most " + std::to_string(kMaxCount) + " entries";
    return nullptr;
}

}  // namespace

bool TeachPacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    if (!onlyMembers(root, {"comment", "types", "tutorials"}, "the source", error)) return false;
    // The types must be packed first: the file begins with them, and packStep looks up each step's
    // type in the table this fills.
    const rapidjson::Value* types = list(root, "types", "the source", error);
    if (!types || !packTypes(*types, out, error)) return false;
    const rapidjson::Value* tutorials = list(root, "tutorials", "the source", error);
    return tutorials && packTutorials(*tutorials, out, error);
}

bool TeachPacker::packTypes(const rapidjson::Value& types, ByteWriter& out, std::string& error) {
    out.i16(static_cast<int16_t>(types.Size()));
    for (rapidjson::SizeType id = 0; id < types.Size(); ++id)
        if (!packType(types[id], id, out, error)) return false;
    return true;
}

// Writes the name, the field count and one kind number per field. Field names are not written;
// they stay in memory so that steps can refer to fields by name.
bool TeachPacker::packType(const rapidjson::Value& type, size_t id, ByteWriter& out, std::string& error) {
    const std::string where = "type " + std::to_string(id);
    if (!onlyMembers(type, {"id", "name", "comment", "fields"}, where, error)) return false;
    const rapidjson::Value* idValue = JsonSource::member(type, "id");
    int64_t declared = 0;
    // Passing id as both minimum and maximum accepts just that one number. The id itself is not
    // written, because the position in the file implies it: the entry at index 2 must declare 2.
    if (!idValue || !JsonSource::integer(*idValue, static_cast<int64_t>(id), static_cast<int64_t>(id),
                                         where + " \"id\" (types are declared in id order)", declared, error))
        return false;
    std::string name;
    const rapidjson::Value* nameValue = JsonSource::member(type, "name");
    if (!nameValue || !JsonSource::text(*nameValue, where + " name", name, error)) return false;
    const rapidjson::Value* fields = list(type, "fields", where, error);
    if (!fields) return false;
    Type packed;
    out.text(name);
    out.i16(static_cast<int16_t>(fields->Size()));
    for (rapidjson::SizeType i = 0; i < fields->Size(); ++i) {
        const std::string place = where + " field " + std::to_string(i);
        const rapidjson::Value& field = (*fields)[i];
        Field read;
        std::string kindName;
        const rapidjson::Value* fieldName = JsonSource::member(field, "name");
        const rapidjson::Value* kind = JsonSource::member(field, "kind");
        if (!onlyMembers(field, {"name", "kind", "comment"}, place, error) || !fieldName || !kind ||
            !JsonSource::text(*fieldName, place + " name", read.name, error) ||
            !JsonSource::text(*kind, place + " kind", kindName, error)) {
            // A missing member leaves error empty, while the failed checks set their own message,
            // which is kept.
            if (error.empty()) error = place + " needs \"name\" and \"kind\"";
            return false;
        }
        read.kind = kindByName(kindName);
        if (read.kind < 0) {
            error = place + ": unknown kind \"" + kindName +
                    "\" (none, int, string, rect, float, ani, list, vec2 or action)";
            return false;
        }
        // emplace leaves an existing entry alone and reports false, which catches duplicate names.
        // Without this, two positions would share one name and a step could reach only one of
        // them.
        if (!packed.positions.emplace(read.name, i).second) {
            error = place + ": the name \"" + read.name + "\" is taken by an earlier field";
            return false;
        }
        out.i16(static_cast<int16_t>(read.kind));
        packed.fields.push_back(read);
    }
    // Added only once all its fields have passed. Types arrive in id order, so the index in _types
    // is the id that steps use.
    _types.push_back(std::move(packed));
    return true;
}

// Writes the tutorial count, then for each tutorial its step count and its steps. Tutorials carry
// no id or name in the file and are told apart by position alone.
bool TeachPacker::packTutorials(const rapidjson::Value& tutorials, ByteWriter& out, std::string& error) {
    out.i16(static_cast<int16_t>(tutorials.Size()));
    for (rapidjson::SizeType t = 0; t < tutorials.Size(); ++t) {
        const std::string where = "tutorial " + std::to_string(t);
        if (!onlyMembers(tutorials[t], {"comment", "steps"}, where, error)) return false;
        const rapidjson::Value* steps = list(tutorials[t], "steps", where, error);
        if (!steps) return false;
        out.i16(static_cast<int16_t>(steps->Size()));
        for (rapidjson::SizeType s = 0; s < steps->Size(); ++s)
            if (!packStep((*steps)[s], where + " step " + std::to_string(s), out, error)) return false;
    }
    return true;
}

bool TeachPacker::packStep(const rapidjson::Value& step, const std::string& where, ByteWriter& out,
                           std::string& error) {
    if (!onlyMembers(step, {"comment", "type", "values", "valueCount"}, where, error)) return false;
    const rapidjson::Value* typeValue = JsonSource::member(step, "type");
    int64_t typeId = 0;
    // The upper bound is the last declared id. With no types declared it is -1, so the range is
    // empty and every step is refused.
    if (!typeValue || !JsonSource::integer(*typeValue, 0, static_cast<int64_t>(_types.size()) - 1,
                                           where + " type (a declared step type)", typeId, error)) {
        if (error.empty()) error = where + " needs a \"type\"";
        return false;
    }
    const Type& type = _types[static_cast<size_t>(typeId)];
    std::vector<const rapidjson::Value*> values;
    // Runs before anything is written for the step, since the value count that precedes the values
    // comes from it.
    if (!stepValues(step, type, where, values, error)) return false;
    out.i16(static_cast<int16_t>(typeId));
    // Counts positions, including those of kind none, which add no bytes below. A type of int,
    // none, int with all positions in use writes a count of 3 followed by two values.
    out.i16(static_cast<int16_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        const Kind& kind = KINDS[type.fields[i].kind];
        if (!kind.write) continue;
        // Declared inside the loop body so that it outlives the write call below, as value may
        // point into it.
        rapidjson::Document fallback;
        const rapidjson::Value* value = values[i];
        if (!value) value = &fallback.Parse(kind.fallback);
        if (!kind.write(*value, where + " \"" + type.fields[i].name + "\"", out, error)) return false;
    }
    return true;
}

// The value of each position up to the value count (every declared field unless "valueCount"
// says fewer), null where the step leaves it out.
bool TeachPacker::stepValues(const rapidjson::Value& step, const Type& type, const std::string& where,
                             std::vector<const rapidjson::Value*>& values, std::string& error) const {
    const int64_t declared = static_cast<int64_t>(type.fields.size());
    int64_t count = declared;
    const rapidjson::Value* countValue = JsonSource::member(step, "valueCount");
    // The count may shorten the field list but never extend it, which keeps type.fields[i] in
    // range in packStep.
    if (countValue && !JsonSource::integer(*countValue, 0, declared, where + " valueCount", count, error))
        return false;
    // A null entry means the step gave no value, and packStep puts the kind's fallback there.
    values.assign(static_cast<size_t>(count), nullptr);
    const rapidjson::Value* given = JsonSource::member(step, "values");
    if (!given) return true;
    if (!given->IsObject()) {
        error = where + ": \"values\" must be an object of field names";
        return false;
    }
    for (const auto& member : given->GetObject()) {
        const std::string name = member.name.GetString();
        const auto found = type.positions.find(name);
        if (found == type.positions.end()) {
            error = where + ": its type has no field \"" + name + "\"";
            return false;
        }
        // Positions start at 0, so with a valueCount of 2 the fields at 0 and 1 can be set and
        // naming the one at 2 is an error, not a value quietly lost.
        if (static_cast<int64_t>(found->second) >= count) {
            error = where + ": \"" + name + "\" lies beyond the value count " + std::to_string(count);
            return false;
        }
        if (!KINDS[type.fields[found->second].kind].write) {
            error = where + ": \"" + name + "\" is of kind none and takes no value";
            return false;
        }
        // Points into the source document rather than copying, so that document must stay alive
        // until the step is written. If a name occurs twice in "values", the later one wins.
        values[found->second] = &member.value;
    }
    return true;
}

}  // namespace qzpack
