/*
 * Turns a layer's grid of gids into quads once, at creation, and draws them grouped by tileset
 * page. build looks up the tileset of each cell, finds the tile's rectangle on the page and
 * appends a quad to that page's batch; draw then only recolours the batches and submits them. Each
 * batch holds a reference on its texture, which the destructor releases.
 */
#include "engine/tilemap/TMXLayer.h"

#include "engine/images/Texture2D.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// The tileset holding a gid: the one with the greatest first gid not above it; -1 when none.
int tilesetOf(uint32_t gid, const std::vector<TMXTilesetInfo>& tilesets) {
    // The tilesets need not be sorted. With first gids 1, 101 and 301, gid 150 belongs to the one
    // starting at 101.
    int found = -1;
    for (size_t i = 0; i < tilesets.size(); ++i) {
        if (tilesets[i].firstGid <= gid && (found < 0 || tilesets[i].firstGid > tilesets[found].firstGid))
            found = static_cast<int>(i);
    }
    return found;
}

// The tile's rectangle on its page, top-down; false when the page has no such tile.
bool tileRect(const TMXTilesetInfo& set, const Texture2D& page, uint32_t index, Rect& out) {
    const int tw = int(set.tileSize.width), th = int(set.tileSize.height);
    // The last tile of a row has no spacing after it, so one spacing is added back before
    // dividing. A page 136 wide with margin 1, spacing 2 and 32 pixel tiles gives 136 / 34 = 4
    // columns; tile 5 is then column 1, row 1, at (35,35). Tile sizes must be above zero, as
    // readTileset ensures.
    const int columns = (page.getPixelsWide() - 2 * set.margin + set.spacing) / (tw + set.spacing);
    const int rows = (page.getPixelsHigh() - 2 * set.margin + set.spacing) / (th + set.spacing);
    // The signs are tested before the casts, since a negative count would turn into a huge
    // unsigned one.
    if (columns <= 0 || rows <= 0 || index >= uint32_t(columns) * uint32_t(rows)) return false;
    out = Rect(float(set.margin + int(index % uint32_t(columns)) * (tw + set.spacing)),
               float(set.margin + int(index / uint32_t(columns)) * (th + set.spacing)), float(tw), float(th));
    return true;
}

// The origin is the lower left corner with y up, while the rectangle is top-down, so the lower
// vertices take the larger texture y. The quad has the tile's size, not the map cell's: a larger
// tile reaches out to the right and upwards.
V3F_C4B_T2F_Quad tileQuad(const Vec2& origin, const Rect& rect, const Texture2D& page) {
    const float w = float(page.getPixelsWide()), h = float(page.getPixelsHigh());
    const float left = rect.getMinX() / w, right = rect.getMaxX() / w;
    const float top = rect.getMinY() / h, bottom = rect.getMaxY() / h;
    V3F_C4B_T2F_Quad q;
    q.bl.vertices = Vec3(origin.x, origin.y, 0.0f);
    q.br.vertices = Vec3(origin.x + rect.size.width, origin.y, 0.0f);
    q.tl.vertices = Vec3(origin.x, origin.y + rect.size.height, 0.0f);
    q.tr.vertices = Vec3(origin.x + rect.size.width, origin.y + rect.size.height, 0.0f);
    q.bl.texCoords = {left, bottom};
    q.br.texCoords = {right, bottom};
    q.tl.texCoords = {left, top};
    q.tr.texCoords = {right, top};
    return q;
}

}  // namespace

TMXLayer* TMXLayer::create(const TMXLayerInfo& info, const std::vector<TMXTilesetInfo>& tilesets,
                           const std::vector<Texture2D*>& textures, const Size& mapTileSize) {
    auto* layer = new TMXLayer();
    layer->init();
    layer->_name = info.name;
    layer->_width = info.width;
    layer->_height = info.height;
    layer->_gids = info.gids;
    layer->_properties = info.properties;
    layer->setVisible(info.visible);
    layer->setOpacity(info.opacity);
    layer->setContentSize(Size(float(info.width) * mapTileSize.width, float(info.height) * mapTileSize.height));
    // build reads the layer's size and gids, so those must be set by now, with width x height gids
    // present.
    layer->build(tilesets, textures, mapTileSize);
    layer->autorelease();
    return layer;
}

TMXLayer::~TMXLayer() {
    for (Batch& batch : _batches) batch.texture->release();
}

void TMXLayer::build(const std::vector<TMXTilesetInfo>& tilesets, const std::vector<Texture2D*>& textures,
                     const Size& mapTileSize) {
    // Maps a tileset's index to its batch, -1 until its first drawable tile. A tileset that draws
    // nothing here gets no batch and its texture is not retained.
    std::vector<int> batchOf(tilesets.size(), -1);
    for (int row = 0; row < _height; ++row) {
        for (int column = 0; column < _width; ++column) {
            const uint32_t gid = _gids[size_t(row) * size_t(_width) + size_t(column)];
            // Gid 0 is an empty cell. For the rest, tilesetOf guarantees a first gid not above the
            // gid, so the subtraction below cannot wrap.
            const int set = gid == 0 ? -1 : tilesetOf(gid, tilesets);
            if (set < 0 || !textures[set]) continue;
            Rect rect;
            if (!tileRect(tilesets[set], *textures[set], gid - tilesets[set].firstGid, rect)) continue;
            if (batchOf[set] < 0) {
                batchOf[set] = static_cast<int>(_batches.size());
                textures[set]->retain();
                _batches.push_back({textures[set], {}});
            }
            // Map rows count from the top but nodes have y up. In a layer 10 rows high with 32
            // pixel cells, row 0 sits at y 288 and row 9 at y 0.
            Vec2 origin(float(column) * mapTileSize.width, float(_height - 1 - row) * mapTileSize.height);
            _batches[batchOf[set]].quads.push_back(tileQuad(origin, rect, *textures[set]));
        }
    }
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tile) const {
    const int column = int(tile.x), row = int(tile.y);
    // The sign is tested on the floats because truncation would turn -0.5 into column 0.
    if (tile.x < 0 || tile.y < 0 || column >= _width || row >= _height) return 0;
    return _gids[size_t(row) * size_t(_width) + size_t(column)];
}

void TMXLayer::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording()) return;
    const Color4B color = pixel::vertexColor(_displayedColor, _displayedOpacity, true);
    for (Batch& batch : _batches) {
        // The displayed colour can change between draws, so it is written afresh each time. It is
        // premultiplied to match the blend function passed below.
        for (V3F_C4B_T2F_Quad& q : batch.quads) q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = color;
        renderer->addQuads(_globalZOrder, batch.texture, BlendFunc::ALPHA_PREMULTIPLIED, _glProgramState,
                           batch.quads.data(), batch.quads.size(), transform);
    }
}

}  // namespace eng
