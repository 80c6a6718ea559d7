#pragma once

#include <cstdint>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/VertexTypes.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace eng {

class Texture2D;

// One tile layer: each tile a quad from its tileset's page. A tileset whose page did not load,
// and a gid no tileset holds, draw nothing.
class TMXLayer : public Node {
public:
    // textures: one per tileset of the map, null where the page did not load.
    static TMXLayer* create(const TMXLayerInfo& info, const std::vector<TMXTilesetInfo>& tilesets,
                            const std::vector<Texture2D*>& textures, const Size& mapTileSize);
    ~TMXLayer() override;

    const std::string& getLayerName() const { return _name; }
    Size getLayerSize() const { return Size(float(_width), float(_height)); }
    const ValueMap& getProperties() const { return _properties; }
    // Column and row from the top left; 0 outside the layer.
    uint32_t getTileGIDAt(const Vec2& tile) const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    struct Batch {
        Texture2D* texture = nullptr;
        std::vector<V3F_C4B_T2F_Quad> quads;
    };

    TMXLayer() = default;
    void build(const std::vector<TMXTilesetInfo>& tilesets, const std::vector<Texture2D*>& textures,
               const Size& mapTileSize);

    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _gids;
    ValueMap _properties;
    std::vector<Batch> _batches;
};

}  // namespace eng
