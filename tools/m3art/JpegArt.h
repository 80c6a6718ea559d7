#pragma once

#include <string>

#include "rapidjson/document.h"

// The placeholder pictures kept as JPEG (the source's "jpegs": file, size, and the colours at the
// top and the bottom of a vertical blend), encoded with TurboJPEG.
class JpegArt {
public:
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
};
