#include "engine/files/internal/SettingsReader.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

// Numbers come as their text, which strtod reads correctly rounded: the reader's own conversion
// is not exact, and with full precision it misreads a zero with an exponent.
constexpr unsigned kParseFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag;
// The reader refuses an integer part near the double range and an exponent past it.
constexpr size_t kMaxPlainDigits = 300;

const char* const kNotObject = "not a JSON object";
const char* const kNotScalar = "a value is neither bool, number nor string";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

Value numberValue(const char* text, size_t length) {
    const std::string number(text, length);
    if (number.find_first_of(".eEIN") == std::string::npos) {
        errno = 0;
        long long whole = std::strtoll(number.c_str(), nullptr, 10);
        if (errno == 0 && whole >= INT_MIN && whole <= INT_MAX) return Value(static_cast<int>(whole));
    }
    return Value(std::strtod(number.c_str(), nullptr));
}

// One flat object of scalars; anything else stops the reader with a reason.
class FlatObject : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, FlatObject> {
public:
    explicit FlatObject(std::map<std::string, Value>& values) : _values(values) {}

    bool StartObject() { return _depth++ == 0 || refuse(); }
    bool EndObject(rapidjson::SizeType) {
        --_depth;
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        _key.assign(text, length);
        return true;
    }
    bool Bool(bool b) { return put(Value(b)); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return put(Value(std::string(text, length)));
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) { return put(numberValue(text, length)); }
    // Null, arrays and every other event.
    bool Default() { return refuse(); }

    const char* refusal() const { return _refusal; }

private:
    bool put(Value value) {
        if (_depth == 0) return refuse();
        _values[_key] = std::move(value);
        return true;
    }
    bool refuse() {
        _refusal = _depth == 0 ? kNotObject : kNotScalar;
        return false;
    }

    std::map<std::string, Value>& _values;
    std::string _key;
    int _depth = 0;
    const char* _refusal = nullptr;
};

}  // namespace

bool SettingsReader::read(const std::string& text, std::map<std::string, Value>& values, std::string& reason) {
    const std::string readable = withReadableNumbers(text);
    rapidjson::MemoryStream bytes(readable.data(), readable.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    FlatObject handler(values);
    rapidjson::Reader reader;
    rapidjson::ParseResult result = reader.Parse<kParseFlags>(input, handler);
    if (result) return true;
    reason = handler.refusal() != nullptr ? handler.refusal() : rapidjson::GetParseError_En(result.Code());
    return false;
}

// The text with every number the reader would refuse as too big replaced by its nearest value.
std::string SettingsReader::withReadableNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        bool rewrite = false;
        if (text[i] == '"') {
            end = endOfString(text, i);
        } else if (text[i] == '-' || isDigit(text[i])) {
            end = endOfNumber(text, i, rewrite);
        }
        if (rewrite) {
            out += nearestValueText(text.substr(i, end - i));
        } else {
            out.append(text, i, end - i);
        }
        i = end;
    }
    return out;
}

size_t SettingsReader::endOfString(const std::string& text, size_t quote) {
    size_t i = quote + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

// A JSON number from `start`; `rewrite` when it has an exponent or a very long integer part.
// Malformed ones are left to the reader to refuse.
size_t SettingsReader::endOfNumber(const std::string& text, size_t start, bool& rewrite) {
    size_t i = start + (text[start] == '-' ? 1 : 0);
    const size_t digits = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const size_t integerDigits = i - digits;
    if (integerDigits == 0 || (integerDigits > 1 && text[digits] == '0')) return i;
    if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
        i += 2;
        while (i < text.size() && isDigit(text[i])) ++i;
    }
    bool exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
            exponent = true;
        }
    }
    rewrite = exponent || integerDigits > kMaxPlainDigits;
    return i;
}

// Shortest exact text of the value (keeping its exponent, so it stays a double), or the token
// of an infinity.
std::string SettingsReader::nearestValueText(const std::string& number) {
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, result.ptr);
}

}  // namespace eng
