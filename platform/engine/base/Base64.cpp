/*
 * Turns bytes into Base64 text and back, three bytes to four characters at a time through a 24-bit
 * group. Decoding checks padding and group length as it goes and empties its output on failure, so
 * a caller never receives a partial result.
 */
#include "engine/base/Base64.h"

namespace eng {

namespace {

const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v';
}

}  // namespace

std::string Base64::encode(const unsigned char* bytes, size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes make 2 groups, so 8 characters.
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        // Bytes past the end count as zero bits: the single byte 0x4D splits into 19, 16 and two
        // unused places, giving "TQ==".
        const unsigned n = (bytes[i] << 16) | (i + 1 < size ? bytes[i + 1] << 8 : 0) | (i + 2 < size ? bytes[i + 2] : 0);
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += i + 1 < size ? ALPHABET[(n >> 6) & 63] : '=';
        out += i + 2 < size ? ALPHABET[n & 63] : '=';
    }
    return out;
}

bool Base64::decode(const std::string& text, std::vector<unsigned char>& out) {
    out.clear();
    unsigned group = 0;
    int filled = 0;
    int padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            // Padding only closes a group of two or three, once.
            if (filled < 2 || padding >= 3) {
                out.clear();
                return false;
            }
            ++padding;
            ++filled;
        } else {
            const int v = valueOf(c);
            if (v < 0 || padding > 0) {
                out.clear();
                return false;
            }
            group = (group << 6) | static_cast<unsigned>(v);
            ++filled;
        }
        if (filled < 4) continue;
        // Padding characters added no bits, so the group is shifted into place here: "TQ==" holds
        // 0x4D0, which becomes 0x4D0000 and yields the one byte 0x4D.
        group <<= 6 * padding;
        out.push_back(static_cast<unsigned char>(group >> 16));
        if (padding < 2) out.push_back(static_cast<unsigned char>(group >> 8));
        if (padding < 1) out.push_back(static_cast<unsigned char>(group));
        group = 0;
        filled = 0;
        if (padding > 0) padding = 3;  // nothing but white space may follow
    }
    // An unfinished group fails, so "TQ" without its padding is refused. Empty or blank text
    // leaves nothing pending and succeeds with no bytes.
    if (filled != 0) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace eng
