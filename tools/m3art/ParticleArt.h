#pragma once

#include <string>

#include "rapidjson/document.h"

// Draws the particle images the bundled sample library names (the art source's "particles"): a
// soft dot, and sheets of cells, each cell a dot of its own colour, under particle/.
class ParticleArt {
public:
    // False, with the reason in error, when an entry is malformed or a file cannot be written.
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
};
