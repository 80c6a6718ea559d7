#pragma once

#include <rapidjson/document.h>

#include <string>

#include "ByteWriter.h"

namespace qzpack {

// Packs the flyer data ("Scene/flyer.bin"): a 16-bit count, then the particle description file
// of each flyer. No magic.
class FlyerPacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);
};

}  // namespace qzpack
