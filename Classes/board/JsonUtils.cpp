/*
 * Converts JSON values to typed fields and back, and holds the plain functions that the header's
 * templates build on. Helpers in the unnamed namespace carry the shared rules: integer reads test
 * the JSON type before casting, numeric member names go through one decimal parser, and scalar
 * writes end in one function that appends or replaces. Whole texts are parsed into a document here
 * and written back through a string buffer.
 */
#include "board/JsonUtils.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace rapidjson {
namespace Utils {

namespace {

// IsInt holds only for whole numbers stored as integers that fit 32 signed bits, so 3.0 and
// 3000000000 are refused and out is not touched.
template <class T>
bool readSigned32(const rapidjson::Value& value, T& out) {
    if (!value.IsInt()) return false;
    out = static_cast<T>(value.GetInt());
    return true;
}

// Accepts 0 to 4294967295; a negative number fails IsUint and leaves out as it was.
template <class T>
bool readUnsigned32(const rapidjson::Value& value, T& out) {
    if (!value.IsUint()) return false;
    out = static_cast<T>(value.GetUint());
    return true;
}

// Decimal text to a 64-bit value: leading white space, an optional sign and
// at least one digit; the rest of the text is ignored. No digits or a value
// out of range is a failure, so a map never gets a made-up key.
bool parseLeadingInteger(const rapidjson::Value& name, long long lowest, long long highest, long long& out) {
    if (!name.IsString()) return false;
    const char* text = name.GetString();
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // The pointer only looks ahead past one sign to find a digit, so "--5" and "abc" fail; strtoll
    // then parses from the start again, and " -12abc" gives -12.
    if (*p == '+' || *p == '-') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    // strtoll reports overflow through errno and does not clear it on success, so a leftover
    // ERANGE would otherwise refuse a good number.
    errno = 0;
    long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || value < lowest || value > highest) return false;
    out = value;
    return true;
}

// The range is tested in 64 bits before the cast, so the name "2147483648" fails for an int key
// instead of wrapping to a negative one.
template <class T>
bool readNameAs(const rapidjson::Value& name, T& out, long long lowest, long long highest) {
    long long value = 0;
    if (!parseLeadingInteger(name, lowest, highest, value)) return false;
    out = static_cast<T>(value);
    return true;
}

// The target's present type picks the mode: an array collects x, anything else, an object
// included, is overwritten. Callers who want a list must therefore make the value an array first.
// Both RapidJSON calls move x rather than copy it.
void writeNumberOrAppend(rapidjson::Value& value, rapidjson::Value x, Allocator& allocator) {
    if (value.IsArray()) {
        value.PushBack(x, allocator);
    } else {
        value = x;
    }
}

}  // namespace

bool read(const rapidjson::Value& value, bool& out) {
    if (!value.IsBool()) return false;
    out = value.GetBool();
    return true;
}

bool read(const rapidjson::Value& value, signed char& out) {
    return readSigned32(value, out);
}
bool read(const rapidjson::Value& value, unsigned char& out) {
    return readSigned32(value, out);
}
bool read(const rapidjson::Value& value, short& out) {
    return readSigned32(value, out);
}
bool read(const rapidjson::Value& value, unsigned short& out) {
    return readUnsigned32(value, out);
}
bool read(const rapidjson::Value& value, int& out) {
    return readSigned32(value, out);
}
bool read(const rapidjson::Value& value, unsigned int& out) {
    return readUnsigned32(value, out);
}
bool read(const rapidjson::Value& value, long& out) {
    return readUnsigned32(value, out);
}
bool read(const rapidjson::Value& value, unsigned long& out) {
    return readUnsigned32(value, out);
}

bool read(const rapidjson::Value& value, float& out) {
    // RapidJSON stores 3 as an integer and 3.0 as a double, so the first is refused and the second
    // read.
    if (!value.IsDouble()) return false;
    double x = value.GetDouble();
    // Written as a negated test so that NaN, for which each comparison is false, is refused along
    // with values such as 1e39 that exceed the float range.
    if (!(std::fabs(x) <= FLT_MAX)) return false;
    out = static_cast<float>(x);
    return true;
}

bool read(const rapidjson::Value& value, double& out) {
    if (!value.IsDouble()) return false;
    out = value.GetDouble();
    return true;
}

bool read(const rapidjson::Value& value, std::string& out) {
    if (!value.IsString()) return false;
    out = value.GetString();  // up to the first NUL
    return true;
}

// Expects the shape [[a, b], [c, d]] with four integers. The numbers go into a local pair first,
// so a bad last number does not leave out half changed.
bool read(const rapidjson::Value& value, IntPairPair& out) {
    if (!value.IsArray() || value.Size() != 2) return false;
    IntPairPair pair{};
    for (rapidjson::SizeType i = 0; i < 2; ++i) {
        const rapidjson::Value& half = value[i];
        if (!half.IsArray() || half.Size() != 2) return false;
        for (rapidjson::SizeType j = 0; j < 2; ++j) {
            if (!read(half[j], pair[i][j])) return false;
        }
    }
    out = pair;
    return true;
}

// Lengths are compared before bytes, so a name with an embedded NUL cannot match a shorter key.
// The answer points into the object and holds only while the object lives and is not changed; null
// stands for a missing member or a value that is no object.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const size_t length = std::strlen(key);
    for (const auto& member : object.GetObject()) {
        if (member.name.GetStringLength() == length &&
            std::memcmp(member.name.GetString(), key, length) == 0) {
            return &member.value;
        }
    }
    return nullptr;
}

bool nestedDeeperThan(const rapidjson::Value& value, size_t limit) {
    // Each entry carries the number of containers around it. For [[1]] and limit 1, the outer
    // array gives 0 + 1, which passes, and the inner one 1 + 1, which exceeds the limit and
    // answers true.
    std::vector<std::pair<const rapidjson::Value*, size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->IsArray() && !current->IsObject()) continue;
        if (depth + 1 > limit) return true;
        if (current->IsArray()) {
            for (const auto& element : current->GetArray()) pending.push_back({&element, depth + 1});
        } else {
            for (const auto& member : current->GetObject()) pending.push_back({&member.value, depth + 1});
        }
    }
    return false;
}

bool read_name(const rapidjson::Value& name, std::string& out) {
    if (!name.IsString()) return false;
    out.assign(name.GetString(), name.GetStringLength());
    return true;
}

bool read_name(const rapidjson::Value& name, int& out) {
    return readNameAs(name, out, INT_MIN, INT_MAX);
}
bool read_name(const rapidjson::Value& name, long& out) {
    return readNameAs(name, out, LONG_MIN, LONG_MAX);
}
bool read_name(const rapidjson::Value& name, long long& out) {
    return readNameAs(name, out, LLONG_MIN, LLONG_MAX);
}
bool read_name(const rapidjson::Value& name, unsigned long& out) {
    return readNameAs(name, out, LLONG_MIN, LLONG_MAX);
}
bool read_name(const rapidjson::Value& name, unsigned long long& out) {
    return readNameAs(name, out, LLONG_MIN, LLONG_MAX);
}

bool write(rapidjson::Value& value, bool x, Allocator& allocator) {
    writeNumberOrAppend(value, rapidjson::Value(x), allocator);
    return true;
}

// Widened to int, so the number is stored by the same path as other integers.
bool write(rapidjson::Value& value, short x, Allocator& allocator) {
    return write(value, static_cast<int>(x), allocator);
}

bool write(rapidjson::Value& value, unsigned short x, Allocator& allocator) {
    return write(value, static_cast<unsigned int>(x), allocator);
}

bool write(rapidjson::Value& value, int x, Allocator& allocator) {
    writeNumberOrAppend(value, rapidjson::Value(x), allocator);
    return true;
}

bool write(rapidjson::Value& value, unsigned int x, Allocator& allocator) {
    writeNumberOrAppend(value, rapidjson::Value(x), allocator);
    return true;
}

// The fixed-width cast picks the same RapidJSON constructor whether long has 32 or 64 bits on the
// platform.
bool write(rapidjson::Value& value, long x, Allocator& allocator) {
    writeNumberOrAppend(value, rapidjson::Value(static_cast<int64_t>(x)), allocator);
    return true;
}

bool write(rapidjson::Value& value, unsigned long x, Allocator& allocator) {
    writeNumberOrAppend(value, rapidjson::Value(static_cast<uint64_t>(x)), allocator);
    return true;
}

bool write(rapidjson::Value& value, float x, Allocator& allocator) {
    return write(value, static_cast<double>(x), allocator);
}

bool write(rapidjson::Value& value, double x, Allocator& allocator) {
    writeNumberOrAppend(value, rapidjson::Value(x), allocator);
    return true;
}

bool write(rapidjson::Value& value, const std::string& x, Allocator& allocator) {
    // Passing the allocator copies the characters, so the JSON value may outlive x; the explicit
    // length keeps embedded NULs.
    rapidjson::Value text(x.c_str(), static_cast<rapidjson::SizeType>(x.size()), allocator);
    writeNumberOrAppend(value, std::move(text), allocator);
    return true;
}

// x must not be null, since a std::string is built from it.
bool write(rapidjson::Value& value, const char* x, Allocator& allocator) {
    return write(value, std::string(x), allocator);
}

// Text left over after the first complete value counts as a parse error too.
bool read(const std::string& text, rapidjson::Document& doc) {
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !doc.HasParseError();
}

bool write(std::string& out, const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    out.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

bool write(std::string& out, const rapidjson::Document& doc) {
    // The cast selects the Value overload; without it this function would call itself without end.
    return write(out, static_cast<const rapidjson::Value&>(doc));
}

bool write(std::string& out, const std::vector<int>& list) {
    // The document starts as an array so that each write appends: {1, 2} gives [1,2] and an empty
    // list gives [].
    rapidjson::Document doc(rapidjson::kArrayType);
    for (int x : list) write(doc, x, doc.GetAllocator());
    return write(out, doc);
}

}  // namespace Utils
}  // namespace rapidjson
