#pragma once

#include <string>

#include "engine/base/Value.h"

namespace eng {

// XML property lists as value maps: dict, array, string, integer, real, true and false; data and
// date are kept as their text. The root must be a dict.
class PropertyList {
public:
    // Deeper nesting than this is refused as malformed.
    static constexpr int MAX_DEPTH = 64;

    // False, with out emptied and the reason in error, for text that is not such a list.
    static bool parse(const std::string& xml, ValueMap& out, std::string& error);
    // Reads a file through the file utilities; a missing or malformed file gives an empty map and a
    // log line naming the file.
    static ValueMap readFile(const std::string& name);
    // The list form of a map; keys in sorted order so the same map always gives the same text.
    static std::string write(const ValueMap& map);
};

}  // namespace eng
