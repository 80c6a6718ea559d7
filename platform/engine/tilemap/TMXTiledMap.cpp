/*
 * Builds a node tree from a TMX map's text. Both factories go through initWithXML, which parses
 * into a local TMXMapInfo, takes over its sizes and properties, loads the tileset textures, then
 * makes a child per layer and an object group per group. The lookups search those results by name
 * and return pointers the map keeps owning.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace eng {
namespace {

constexpr size_t kMaxFileBytes = size_t(16) << 20;

// "maps/a/b.tmx" gives "maps/a/" with the slash kept; a name without a slash gives an empty
// folder.
std::string folderOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        logError("cannot load the tiled map %s: no such file", file.c_str());
        return nullptr;
    }
    std::string xml = files->getStringFromFile(file);
    if (xml.size() > kMaxFileBytes) {
        logError("cannot load the tiled map %s: file too large", file.c_str());
        return nullptr;
    }
    auto* map = new TMXTiledMap();
    // Autorelease comes after a successful init, so a failed map is not yet in the pool and is
    // deleted directly.
    if (!map->initWithXML(xml, folderOf(file), file)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& folder) {
    auto* map = new TMXTiledMap();
    if (!map->initWithXML(xml, folder, "(text)")) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

// Balances the reference each group got from new in initWithXML; the layers belong to the node
// tree as children.
TMXTiledMap::~TMXTiledMap() {
    for (TMXObjectGroup* group : _objectGroups) group->release();
}

bool TMXTiledMap::initWithXML(const std::string& xml, const std::string& folder, const std::string& file) {
    if (!Node::init()) return false;
    TMXMapInfo info;
    std::string error;
    if (!info.parse(xml, folder, error)) {
        logError("cannot load the tiled map %s: %s", file.c_str(), error.c_str());
        return false;
    }
    _mapSize = Size(float(info.width), float(info.height));
    _tileSize = info.tileSize;
    _properties = info.properties;
    // 30 by 20 tiles of 32 by 32 make a box of 960 by 640.
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    // Parallel to info.tilesets: a set without an image still takes a null slot, so the indices
    // keep matching.
    std::vector<Texture2D*> textures;
    for (const TMXTilesetInfo& set : info.tilesets)
        textures.push_back(set.imagePath.empty() ? nullptr
                                                 : Director::getInstance()->getTextureCache()->addImage(set.imagePath));
    int z = 0;
    for (const TMXLayerInfo& layer : info.layers) addChild(TMXLayer::create(layer, info.tilesets, textures, _tileSize), z++);
    for (TMXObjectGroupInfo& group : info.objectGroups)
        _objectGroups.push_back(new TMXObjectGroup(group.name, std::move(group.properties), std::move(group.objects)));
    return true;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
    auto it = _properties.find(name);
    return it == _properties.end() ? Value() : it->second;
}

// Children of other types may be mixed in, so the cast skips them; of layers sharing a name, the
// first in child order wins.
TMXLayer* TMXTiledMap::getLayer(const std::string& name) const {
    for (Node* child : getChildren()) {
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const {
    for (TMXObjectGroup* group : _objectGroups)
        if (group->getGroupName() == name) return group;
    return nullptr;
}

}  // namespace eng
