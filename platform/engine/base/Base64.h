#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// Base64 of the standard alphabet with '=' padding.
class Base64 {
public:
    static std::string encode(const unsigned char* bytes, size_t size);
    // White space is skipped. False, with out emptied, on any other character outside the
    // alphabet, on padding anywhere but the end, or on a length that is not whole groups.
    static bool decode(const std::string& text, std::vector<unsigned char>& out);
};

}  // namespace eng
