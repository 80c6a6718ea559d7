/*
 * Packs two sets of variables into one binary file: a four-byte mark, a version, the system
 * variables, the quest variables and a trailer. System variables form a dense table in which the
 * position is the variable's number, while quest variables are a list whose entries carry their
 * own number, name and value. pack checks that the system object is there before it writes, then
 * runs the two writers in file order and stops at the first that fails. After a failure the output
 * may hold the beginning of a file.
 */
#include "QuestVarPacker.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "JsonSource.h"

namespace qzpack {

namespace {

// Separate characters leave out a terminating zero, so sizeof(MAGIC) is exactly the four bytes
// that pack writes.
const char MAGIC[4] = {'Q', 'Z', 'Q', 'V'};
constexpr uint16_t VERSION = 1;

// A decimal member name in [0, count).
bool variableNumber(const std::string& name, int64_t count, int64_t& out) {
    // Five digits are enough for any count up to 65535 and keep strtoll far from overflow. Signs
    // and spaces are refused by the digit test, while leading zeros pass: "007" is 7.
    if (name.empty() || name.size() > 5 || name.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::strtoll(name.c_str(), nullptr, 10);
    // The count itself is already out of range: with a count of 10, "9" passes and "10" does not.
    // With a count of 0 no name passes.
    return out < count;
}

}  // namespace

// Fills the whole table before it touches the output, so a bad variable adds nothing of this
// section. A count of 4 with {"2": 7} writes 4, then 0, 0, 7, 0.
bool QuestVarPacker::writeSystemVariables(const rapidjson::Value& source, ByteWriter& out,
                                          std::string& error) {
    const rapidjson::Value* count = JsonSource::member(source, "count");
    const rapidjson::Value* values = JsonSource::member(source, "values");
    int64_t n = 0;
    if (!count) {
        error = "\"systemVariables\" needs a \"count\"";
        return false;
    }
    if (!JsonSource::integer(*count, 0, 0xFFFF, "systemVariables count", n, error)) return false;
    if (values && !values->IsObject()) {
        error = "systemVariables \"values\" must be an object of number: value";
        return false;
    }
    // Variables the source does not list keep the value 0, and without "values" the whole table is
    // zeros.
    std::vector<int16_t> table(static_cast<size_t>(n), 0);
    if (values) {
        for (const auto& member : values->GetObject()) {
            const std::string name(member.name.GetString(), member.name.GetStringLength());
            int64_t number = 0;
            int64_t value = 0;
            if (!variableNumber(name, n, number)) {
                error = "system variable \"" + name + "\" is not a number below the count";
                return false;
            }
            if (!JsonSource::integer(member.value, INT16_MIN, INT16_MAX, "system variable " + name, value,
                                     error)) {
                return false;
            }
            table[static_cast<size_t>(number)] = static_cast<int16_t>(value);
        }
    }
    out.u16(static_cast<uint16_t>(n));
    for (int16_t value : table) out.i16(value);
    return true;
}

// Entries keep the order of the source and are written as they are checked, so a fault in a later
// one leaves the count and the earlier entries in the output.
bool QuestVarPacker::writeQuestVariables(const rapidjson::Value& source, ByteWriter& out,
                                         std::string& error) {
    if (!source.IsArray() || source.Size() > 0xFFFF) {
        error = "\"questVariables\" must be an array of at most 65535 entries";
        return false;
    }
    std::set<int64_t> numbers;
    out.u16(static_cast<uint16_t>(source.Size()));
    for (rapidjson::SizeType i = 0; i < source.Size(); ++i) {
        const rapidjson::Value& entry = source[i];
        const std::string where = "quest variable " + std::to_string(i);
        const rapidjson::Value* number = JsonSource::member(entry, "number");
        const rapidjson::Value* name = JsonSource::member(entry, "name");
        const rapidjson::Value* value = JsonSource::member(entry, "value");
        int64_t n = 0;
        int64_t v = 0;
        std::string text;
        if (!number || !name || !value) {
            error = where + " needs \"number\", \"name\" and \"value\"";
            return false;
        }
        if (!JsonSource::integer(*number, 0, 0xFFFF, where + " number", n, error) ||
            !JsonSource::text(*name, where + " name", text, error) ||
            !JsonSource::integer(*value, INT32_MIN, INT32_MAX, where + " value", v, error)) {
            return false;
        }
        // insert reports whether the number is new, so the second entry with the same number is
        // refused, wherever the first one stood.
        if (!numbers.insert(n).second) {
            error = where + ": number " + std::to_string(n) + " is given twice";
            return false;
        }
        out.u16(static_cast<uint16_t>(n));
        out.text(text);
        out.i32(static_cast<int32_t>(v));
    }
    return true;
}

bool QuestVarPacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    const rapidjson::Value* system = JsonSource::member(root, "systemVariables");
    const rapidjson::Value* quest = JsonSource::member(root, "questVariables");
    // Tested before the first write, so a source without this object leaves the output as it was.
    // The quest variables may be left out.
    if (!system || !system->IsObject()) {
        error = "the source needs an object \"systemVariables\"";
        return false;
    }
    out.bytes(MAGIC, sizeof(MAGIC));
    out.u16(VERSION);
    if (!writeSystemVariables(*system, out, error)) return false;
    if (quest) {
        if (!writeQuestVariables(*quest, out, error)) return false;
    } else {
        // An omitted list is written as a count of 0, the same bytes as an empty array, so the
        // layout does not depend on whether the field was given.
        out.u16(0);
    }
    // Has to stay the last write; a field added after it would end up behind the trailer.
    out.crcTrailer();
    return true;
}

}  // namespace qzpack
