#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/nodes/Node.h"

namespace eng {

class TMXLayer;
class TMXObjectGroup;

// A tiled map from a TMX file (the subset TMXMapInfo reads). Its content size is the map's width
// times the tile width by its height times the tile height; its layers are children in file
// order; object coordinates are in its own space, y up from its bottom.
class TMXTiledMap : public Node {
public:
    // Null, with a log line naming the file and the cause, when the file does not read.
    static TMXTiledMap* create(const std::string& file);
    // The same from text; folder is where the tilesets' image paths start.
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& folder);
    ~TMXTiledMap() override;

    Size getMapSize() const { return _mapSize; }
    Size getTileSize() const { return _tileSize; }
    const ValueMap& getProperties() const { return _properties; }
    Value getProperty(const std::string& name) const;
    TMXLayer* getLayer(const std::string& name) const;
    // Null when there is no group of the name.
    TMXObjectGroup* getObjectGroup(const std::string& name) const;
    const std::vector<TMXObjectGroup*>& getObjectGroups() const { return _objectGroups; }

private:
    TMXTiledMap() = default;
    bool initWithXML(const std::string& xml, const std::string& folder, const std::string& file);

    Size _mapSize;
    Size _tileSize;
    ValueMap _properties;
    std::vector<TMXObjectGroup*> _objectGroups;
};

}  // namespace eng
