#include "online/FormValue.h"

#include <cstdio>

std::string FormValue::encode(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool special = c == '&' || c == '=' || c == '+' || c == '%' || c == '#' || byte < 0x20 || byte == 0x7f;
        if (!special) {
            out += c;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        out += escape;
    }
    return out;
}
