#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ByteWriter.h"

namespace qzpack {

// One object of a particle source, read field by field and written straight to the output in
// the order asked. The first fault (a wrong type, a value outside its field, an unknown field)
// is kept with the object's place in `error`; later reads then do nothing.
class ParticleSource {
public:
    ParticleSource(const rapidjson::Value& value, std::string place, ByteWriter& out, std::string& error);

    bool ok() const { return _error.empty(); }
    const std::string& place() const { return _place; }
    void fail(const std::string& what);

    // An omitted field writes its default.
    void int8(const char* name, int64_t fallback = 0) { integer(name, -128, 127, fallback, 1); }
    void int16(const char* name, int64_t fallback = 0) { integer(name, -32768, 32767, fallback, 2); }
    void int32(const char* name, int64_t fallback = 0) { integer(name, INT32_MIN, INT32_MAX, fallback, 4); }
    // An integer in [min, max] written in `bytes` bytes (little-endian when `little`).
    void integer(const char* name, int64_t min, int64_t max, int64_t fallback, int bytes, bool little = false);
    void flag(const char* name, bool fallback = false);
    // A decimal number written as an exponent byte and a 32-bit mantissa: 123.45 is 2, 12345.
    void number(const char* name, double fallback = 0.0);
    // `size` numbers from a list, zeros when omitted.
    void numbers(const char* name, size_t size);
    void text(const char* name, const std::string& fallback = "");
    // A record's own name: no backslash, which joins names into paths, and no control character.
    void name(const char* field);
    std::string readName(const char* field);

    // A list field: empty when omitted. Each entry is read by `each` (entry, place).
    const rapidjson::Value* list(const char* name);
    // The version cannot carry the field: its presence is refused.
    void notBefore(const char* name, int version, int sourceVersion);
    // True when the field stands in the source; it then counts as read.
    bool has(const char* name);
    // Refuses any field that no read asked for.
    void finish();

    // Writes one decimal value (checked as above) for the given place.
    static bool writeNumber(const rapidjson::Value& value, ByteWriter& out, std::string& problem);

private:
    const rapidjson::Value* take(const char* name);

    const rapidjson::Value& _value;
    std::string _place;
    ByteWriter& _out;
    std::string& _error;
    std::set<std::string> _asked;
};

}  // namespace qzpack
