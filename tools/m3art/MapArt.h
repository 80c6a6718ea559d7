#pragma once

#include <string>

#include "rapidjson/document.h"

// The world map's placeholder art, the source's "worldmap" block: the pages' tile strip (square
// flat cells side by side, tile 1 on the left) and the map's flat pictures (as the forms' ones).
class MapArt {
public:
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
};
