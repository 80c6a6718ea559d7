/*
 * Reads named fields from one JSON object, checks them and writes them at once in the binary form.
 * Lookups go through take, which notes the name as asked for, and finish later compares the
 * object's members with those names, so it has to run after the last read. An empty error string
 * means success; it is shared by reference between nested objects, so a fault in one silences the
 * others. Decimals are written from their printed text as digits and a power of ten, so no binary
 * rounding enters the mantissa.
 */
#include "ParticleSource.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <climits>

namespace qzpack {

namespace {

// The largest exponent that fits the single byte writeNumber gives it; the error message there
// repeats the number.
constexpr int MAX_EXPONENT = 255;

// The shortest decimal text that reads back as the value (what the source wrote, less any
// trailing zeros of its fraction).
std::string decimalText(const rapidjson::Value& value) {
    // An integer prints without a point and a double with one, so 7 gives "7" and 7.0 gives "7.0";
    // splitDecimal brings both to the same digits.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// Splits decimal text into digits and a power of ten: value = digits / 10^exponent.
bool splitDecimal(const std::string& text, bool& negative, std::string& digits, int64_t& exponent) {
    size_t at = 0;
    negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    int64_t fraction = 0;
    bool inFraction = false;
    // Collects the digits without the point and counts those behind it: "123.45" gives digits
    // "12345" and fraction 2.
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        if (text[at] == '.') {
            inFraction = true;
        } else if (std::isdigit(static_cast<unsigned char>(text[at]))) {
            digits += text[at];
            if (inFraction) ++fraction;
        } else {
            return false;
        }
    }
    // The text stopped at an "e" if there is one. For "1.5e-7" the digits are "15", fraction is 1
    // and power is -7, so the exponent becomes 8 and the value 15 / 10^8.
    const int64_t power = at < text.size() ? std::stoll(text.substr(at + 1)) : 0;
    exponent = fraction - power;
    // Drops zeros the fraction does not need, so "7.0" goes from "70" with exponent 1 to "7" with
    // exponent 0. It stops at exponent 0 because further zeros belong to the whole part, as in
    // 100.
    while (exponent > 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --exponent;
    }
    // The format can only divide by a power of ten, so a remaining positive power is written out
    // as zeros: "12e3" becomes "12000". Above ten zeros it gives up, which also bounds the length
    // of the string.
    if (exponent < 0) {
        if (-exponent > 10) return false;
        digits.append(static_cast<size_t>(-exponent), '0');
        exponent = 0;
    }
    // Leading zeros would count towards the digit limit in writeNumber: "0.05" arrives as "005"
    // and leaves as "5" with exponent 2. A text of zeros only is reduced to a single "0".
    const size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    return !digits.empty();
}

}  // namespace

// Keeps references to the value, the output and the error, so all three must outlive this object.
// A value that is no object fails here, and the reads that follow then write nothing.
ParticleSource::ParticleSource(const rapidjson::Value& value, std::string place, ByteWriter& out,
                               std::string& error)
    : _value(value), _place(std::move(place)), _out(out), _error(error) {
    if (ok() && !_value.IsObject()) fail("must be an object");
}

void ParticleSource::fail(const std::string& what) {
    // Later faults are dropped, so the message names the first one. The place and colon make the
    // text non-empty, which is what turns ok() false.
    if (ok()) _error = _place + ": " + what;
}

const rapidjson::Value* ParticleSource::take(const char* name) {
    // The name is noted even if the field is missing or an earlier fault stands. Null can mean
    // either, so callers test ok() before they write a default.
    _asked.insert(name);
    if (!ok() || !_value.IsObject()) return nullptr;
    const auto found = _value.FindMember(name);
    return found == _value.MemberEnd() ? nullptr : &found->value;
}

bool ParticleSource::has(const char* name) {
    return take(name) != nullptr;
}

// A default is written without a range check, so it must fit the field by itself. At most four
// bytes are possible, as the value passes through 32 bits below.
void ParticleSource::integer(const char* name, int64_t min, int64_t max, int64_t fallback, int bytes, bool little) {
    const rapidjson::Value* value = take(name);
    int64_t number = fallback;
    if (value) {
        if (!value->IsInt64()) return fail(std::string("\"") + name + "\" must be an integer");
        number = value->GetInt64();
        if (number < min || number > max)
            return fail(std::string("\"") + name + "\" = " + std::to_string(number) + " is outside " +
                        std::to_string(min) + ".." + std::to_string(max));
    }
    if (!ok()) return;
    // Negative values wrap to two's complement, and the lower bytes are then the right ones for a
    // shorter field: -2 as int16 is written as FF FE.
    const uint32_t bits = static_cast<uint32_t>(number);
    if (little) {
        for (int i = 0; i < bytes; ++i) _out.u8(static_cast<uint8_t>(bits >> (8 * i)));
        return;
    }
    for (int i = bytes - 1; i >= 0; --i) _out.u8(static_cast<uint8_t>(bits >> (8 * i)));
}

void ParticleSource::flag(const char* name, bool fallback) {
    const rapidjson::Value* value = take(name);
    if (value && !value->IsBool()) return fail(std::string("\"") + name + "\" must be true or false");
    if (ok()) _out.u8(value ? (value->GetBool() ? 1 : 0) : (fallback ? 1 : 0));
}

// Writes five bytes on success and none on failure. The problem text leaves out the field's name
// and place, which the caller puts in front.
bool ParticleSource::writeNumber(const rapidjson::Value& value, ByteWriter& out, std::string& problem) {
    if (!value.IsNumber()) {
        problem = "must be a number";
        return false;
    }
    bool negative = false;
    std::string digits;
    int64_t exponent = 0;
    const std::string text = decimalText(value);
    // Ten digits are the most a 32-bit mantissa can have (2147483647), and the limit also keeps
    // stoll below within range. A value such as 3.14159265358979 fails here.
    if (!splitDecimal(text, negative, digits, exponent) || digits.size() > 10) {
        problem = text + " needs a mantissa beyond 32 bits";
        return false;
    }
    if (exponent > MAX_EXPONENT) {
        problem = text + " has more than 255 decimal places";
        return false;
    }
    // Ten digits can still be too large, for example 3000000000, so the signed range is tested
    // once the sign is applied.
    const int64_t mantissa = (negative ? -1 : 1) * std::stoll(digits);
    if (mantissa < INT32_MIN || mantissa > INT32_MAX) {
        problem = text + " needs a mantissa beyond 32 bits";
        return false;
    }
    out.u8(static_cast<uint8_t>(exponent));
    out.i32(static_cast<int32_t>(mantissa));
    return true;
}

void ParticleSource::number(const char* name, double fallback) {
    const rapidjson::Value* value = take(name);
    if (!ok()) return;
    rapidjson::Value standIn(fallback);
    if (!value && fallback == static_cast<int>(fallback)) standIn.SetInt(static_cast<int>(fallback));
    std::string problem;
    if (!writeNumber(value ? *value : standIn, _out, problem)) fail(std::string("\"") + name + "\" " + problem);
}

void ParticleSource::numbers(const char* name, size_t size) {
    const rapidjson::Value* value = take(name);
    if (!ok()) return;
    // Zeros take the same space as a given list, five bytes per number, so the record keeps its
    // size when the field is left out.
    if (!value) {
        for (size_t i = 0; i < size; ++i) {
            _out.u8(0);
            _out.i32(0);
        }
        return;
    }
    if (!value->IsArray() || value->Size() != size)
        return fail(std::string("\"") + name + "\" must be a list of " + std::to_string(size) + " numbers");
    for (rapidjson::SizeType i = 0; i < value->Size() && ok(); ++i) {
        std::string problem;
        if (!writeNumber((*value)[i], _out, problem))
            fail(std::string("\"") + name + "\"[" + std::to_string(i) + "] " + problem);
    }
}

void ParticleSource::text(const char* name, const std::string& fallback) {
    const rapidjson::Value* value = take(name);
    if (value && !value->IsString()) return fail(std::string("\"") + name + "\" must be a string");
    if (!ok()) return;
    // Taking the length from RapidJSON keeps an embedded zero character in the string, where the
    // check below finds it instead of the text being cut short.
    const std::string written = value ? std::string(value->GetString(), value->GetStringLength()) : fallback;
    if (written.size() > 0xFFFF) return fail(std::string("\"") + name + "\" is longer than 65535 bytes");
    for (char c : written) {
        // The cast matters where char is signed: bytes of UTF-8 letters from 0x80 up would
        // otherwise be negative and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return fail(std::string("\"") + name + "\" holds a control character");
    }
    _out.text(written);
}

std::string ParticleSource::readName(const char* field) {
    const rapidjson::Value* value = take(field);
    if (!value || !value->IsString()) return std::string();
    return std::string(value->GetString(), value->GetStringLength());
}

void ParticleSource::name(const char* field) {
    // A missing or non-string field reads as empty here, so it passes this test and is left to
    // text, which writes an empty default or reports the wrong type.
    if (readName(field).find('\\') != std::string::npos)
        return fail(std::string("\"") + field + "\" holds a backslash");
    text(field);
}

// Writes nothing itself; the caller writes the count. Null means omitted or failed, so the caller
// has to test ok() before it treats the list as empty.
const rapidjson::Value* ParticleSource::list(const char* name) {
    const rapidjson::Value* value = take(name);
    if (value && !value->IsArray()) {
        fail(std::string("\"") + name + "\" must be a list");
        return nullptr;
    }
    return ok() ? value : nullptr;
}

void ParticleSource::notBefore(const char* name, int version, int sourceVersion) {
    if (sourceVersion >= version) return;
    if (has(name))
        fail(std::string("\"") + name + "\" needs version " + std::to_string(version) + " or later (the source is " +
             std::to_string(sourceVersion) + ")");
}

// Unknown names are caught here, so a misspelt optional field fails instead of silently taking its
// default. The bytes of the object are already in the output by then.
void ParticleSource::finish() {
    if (!ok()) return;
    std::set<std::string> seen;
    for (auto member = _value.MemberBegin(); member != _value.MemberEnd(); ++member) {
        const std::string field(member->name.GetString(), member->name.GetStringLength());
        if (_asked.count(field) == 0) return fail("unknown field \"" + field + "\"");
        // JSON lets a field stand twice; only the first would be read.
        if (!seen.insert(field).second) return fail("field \"" + field + "\" written twice");
    }
}

}  // namespace qzpack
