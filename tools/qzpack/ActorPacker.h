#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

#include "ByteWriter.h"

namespace qzpack {

// Packs a clip animation ("ANIMATION/<name>.actor"): images, frames, actions of timed steps.
class ActorPacker {
public:
    bool pack(const rapidjson::Value& root, ByteWriter& out, std::string& error);

private:
    bool packFrames(const rapidjson::Value& root, ByteWriter& out, std::string& error);
    bool packActions(const rapidjson::Value& root, ByteWriter& out, std::string& error);
    bool packSteps(const rapidjson::Value& steps, const std::string& where, ByteWriter& out, std::string& error);

    int64_t _images = 0;
    int64_t _frames = 0;
};

}  // namespace qzpack
