#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// UTF-8 text taken apart. Invalid input (a stray continuation byte, a sequence cut short by the
// end, an overlong form, a surrogate, a value above U+10FFFF) fails; nothing reads past the end.
class Utf8 {
public:
    static bool toCodePoints(const std::string& text, std::vector<uint32_t>& out);
    // Each character as its own text; false, with out emptied, on invalid input.
    static bool split(const std::string& text, std::vector<std::string>& out);
    // -1 for invalid input.
    static long count(const std::string& text);
    // Empty for a value that is no character.
    static std::string fromCodePoint(uint32_t codePoint);
    // Never fails: each byte that starts no valid character becomes U+FFFD.
    static std::vector<uint32_t> toCodePointsLenient(const std::string& text);
    // The bytes of the last character (a lone byte when the tail is no valid character); 0 when empty.
    static size_t lastCharLength(const std::string& text);
    // The bytes of the valid character that starts at text[at]; 0 when none starts there.
    static size_t charLengthAt(const std::string& text, size_t at);

private:
    // Calls visit with each character's value, start and length; false at the first invalid one.
    static bool walk(const std::string& text, const std::function<void(uint32_t, size_t, size_t)>& visit);
    // The length of the character at text[at] and its value; 0 when none starts there.
    static size_t decodeAt(const std::string& text, size_t at, uint32_t& codePoint);
};

}  // namespace eng
