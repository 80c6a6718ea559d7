#pragma once

#include <rapidjson/document.h>

#include <string>

#include "ByteWriter.h"

namespace qzpack {

// Packs the sound table ("Scene/music.bin"): a 16-bit count, then one name per sound
// number, each relative to "sounds/". No magic: the sound manager reads the bare list.
class MusicPacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);
};

}  // namespace qzpack
