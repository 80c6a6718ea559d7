/*
 * Escapes text for addresses and form bodies, and extracts the host from an https address. The two
 * encoders work byte by byte, so a multi-byte UTF-8 character is never interpreted as a whole.
 * httpsHost answers an empty string for what it refuses, so callers must treat empty as no match.
 */
#include "engine/network/Url.h"

#include <cctype>

namespace eng::network {

std::string Url::percentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 0x7f: 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

std::string Url::formValue(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // A space (0x20) is not special and stays as it is, while "a&b" becomes "a%26b".
        const bool special = c == '&' || c == '=' || c == '+' || c == '%' || c == '#' || byte < 0x20 || byte == 0x7f;
        if (!special) {
            out += c;
            continue;
        }
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

std::string Url::httpsHost(const std::string& address) {
    static const std::string kScheme = "https://";
    if (address.size() < kScheme.size()) return {};
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) return {};
    }
    const size_t start = kScheme.size();
    // The authority ends at the first of these, so an "@" later in the path does not cause a
    // refusal.
    const size_t end = address.find_first_of("/?#", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.find_first_of("@\\") != std::string::npos) return {};
    const size_t colon = authority.find(':');
    // With no colon the count is npos and the whole authority is kept; "Host:8443" gives "host".
    std::string host = authority.substr(0, colon);
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

}  // namespace eng::network
