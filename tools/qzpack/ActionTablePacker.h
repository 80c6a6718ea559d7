#pragma once

#include <rapidjson/document.h>

#include <string>

#include "ByteWriter.h"

namespace qzpack {

// Packs a skeleton's action table ("ANIMATION/<name>.sp"): blocks kept for the editor, then the
// actions by number with their attack and collision boxes as corner pairs.
class ActionTablePacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);
};

}  // namespace qzpack
