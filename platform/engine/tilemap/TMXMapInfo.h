#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Value.h"

namespace eng {

struct TMXTilesetInfo {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    // The image's path as the map names it, resolved against the map's folder.
    std::string imagePath;
};

struct TMXLayerInfo {
    std::string name;
    int width = 0;
    int height = 0;
    // Row by row from the top, flip bits cleared.
    std::vector<uint32_t> gids;
    bool visible = true;
    uint8_t opacity = 255;
    ValueMap properties;
};

struct TMXObjectGroupInfo {
    std::string name;
    ValueMap properties;
    // Each a value map, in the map node's space (y up from the map's bottom).
    ValueVector objects;
};

// The part of the TMX format the game's maps use: orthogonal maps, embedded tilesets, tile layers
// as CSV or base64 (plain, zlib or gzip), object groups, typed properties. Untrusted input: sizes
// are capped before anything is allocated, inflating is bounded by the layer's size, and nesting
// is limited.
class TMXMapInfo {
public:
    static constexpr int MAX_TILES_PER_SIDE = 4096;
    static constexpr long MAX_TILES = long(1) << 20;
    static constexpr int MAX_TILE_SIZE = 1024;
    static constexpr int MAX_DEPTH = 32;

    // False, with the cause in error, for anything else. folder is where image paths start.
    bool parse(const std::string& xml, const std::string& folder, std::string& error);

    int width = 0;
    int height = 0;
    Size tileSize;
    ValueMap properties;
    std::vector<TMXTilesetInfo> tilesets;
    std::vector<TMXLayerInfo> layers;
    std::vector<TMXObjectGroupInfo> objectGroups;
};

}  // namespace eng
