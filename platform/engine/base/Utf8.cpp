/*
 * Converts between UTF-8 text and code points, with decodeAt as the one validator behind the
 * reading functions. It answers a sequence's length in bytes, or 0 when malformed. The strict
 * functions stop at the first bad sequence and report failure, while the lenient one marks it and
 * carries on.
 */
#include "engine/base/Utf8.h"

namespace eng {

// Needs at to be below text.size(). On failure codePoint is left untouched.
size_t Utf8::decodeAt(const std::string& text, size_t at, uint32_t& codePoint) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length;
    uint32_t value, minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // minimum is the smallest value that needs this many bytes, used below to refuse overlong
        // forms: C0 80 would decode to 0, under 0x80.
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (length > text.size() - at) return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[at + k]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: C3 A9 starts at 3 and becomes 0xE9.
        value = (value << 6) | (c & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

// Visits made before a bad sequence are not undone, which is why the callers clear their output on
// false.
bool Utf8::walk(const std::string& text, const std::function<void(uint32_t, size_t, size_t)>& visit) {
    for (size_t at = 0; at < text.size();) {
        uint32_t cp = 0;
        const size_t n = decodeAt(text, at, cp);
        if (n == 0) return false;
        visit(cp, at, n);
        at += n;
    }
    return true;
}

bool Utf8::toCodePoints(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    if (walk(text, [&](uint32_t cp, size_t, size_t) { out.push_back(cp); })) return true;
    out.clear();
    return false;
}

bool Utf8::split(const std::string& text, std::vector<std::string>& out) {
    out.clear();
    if (walk(text, [&](uint32_t, size_t at, size_t n) { out.push_back(text.substr(at, n)); })) return true;
    out.clear();
    return false;
}

// Malformed text gives -1, which keeps it apart from empty text, whose count is 0.
long Utf8::count(const std::string& text) {
    std::vector<uint32_t> codePoints;
    return toCodePoints(text, codePoints) ? static_cast<long>(codePoints.size()) : -1;
}

// Surrogates and values past 0x10FFFF give an empty string. 0x20AC takes the three-byte branch and
// becomes E2 82 AC.
std::string Utf8::fromCodePoint(uint32_t cp) {
    std::string out;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::vector<uint32_t> Utf8::toCodePointsLenient(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t at = 0; at < text.size();) {
        uint32_t cp = 0;
        const size_t n = decodeAt(text, at, cp);
        out.push_back(n == 0 ? 0xFFFD : cp);
        // Moving one byte past a failure guarantees progress and lets decoding pick up again: a
        // cut-off E2 82 yields two marks.
        at += n == 0 ? 1 : n;
    }
    return out;
}

size_t Utf8::lastCharLength(const std::string& text) {
    if (text.empty()) return 0;
    // Steps back over continuation bytes, looking at four bytes at most, to find where the last
    // character may start.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    uint32_t codePoint = 0;
    // The sequence must end exactly at the end of the text; otherwise the last byte counts alone,
    // as with "a" followed by a stray 0x80.
    return decodeAt(text, start, codePoint) == text.size() - start ? text.size() - start : 1;
}

// Zero means either past the end or malformed, so a loop advancing by this must handle it.
size_t Utf8::charLengthAt(const std::string& text, size_t at) {
    uint32_t codePoint = 0;
    return at < text.size() ? decodeAt(text, at, codePoint) : 0;
}

}  // namespace eng
