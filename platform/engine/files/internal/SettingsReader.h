#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/base/Value.h"

namespace eng {

// Reads the settings file: one JSON object whose values are true/false, numbers or strings
// (numbers also as the tokens NaN, Infinity and -Infinity).
//
// Every number form JSON allows reads as JSON readers read it: correctly rounded, zero as zero
// whatever its exponent, an exponent past the double range as infinity (or zero below it). A
// number without fraction or exponent that fits int stays an int.
class SettingsReader {
public:
    // False with the reason when the text is no such object; `values` may then hold a part.
    static bool read(const std::string& text, std::map<std::string, Value>& values, std::string& reason);

private:
    static std::string withReadableNumbers(const std::string& text);
    static size_t endOfString(const std::string& text, size_t quote);
    static size_t endOfNumber(const std::string& text, size_t start, bool& rewrite);
    static std::string nearestValueText(const std::string& number);
};

}  // namespace eng
