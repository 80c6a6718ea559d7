/*
 * Reads the XML of a tile map into plain structures for tilesets, layers and object groups.
 * TMXMapInfo::parse checks the document's nesting, orientation and sizes first, then walks the
 * map's children in order and hands them to the helpers. Layer data passes through readCsv or
 * readBase64, both of which must yield exactly width x height gids. The first failure stops the
 * parse with a message in error.
 */
#include "engine/tilemap/TMXMapInfo.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/Base64.h"
#include "engine/files/ZipUtils.h"

namespace eng {
namespace {

using tinyxml2::XMLElement;

// The top three bits of a stored gid hold flags, not part of the tile's number: 0x80000005 is tile
// 5 with one flag set.
constexpr uint32_t kFlipBits = 0xE0000000u;

bool isNamed(const XMLElement* e, const char* name) { return std::strcmp(e->Name(), name) == 0; }

// Gives the depth of the deepest descendant, counting from the given depth. Once past MAX_DEPTH
// the loop no longer runs, so the recursion itself stays bounded however deep the document is.
int deepest(const XMLElement* element, int depth) {
    int most = depth;
    for (const XMLElement* c = element->FirstChildElement(); c && most <= TMXMapInfo::MAX_DEPTH;
         c = c->NextSiblingElement())
        most = std::max(most, deepest(c, depth + 1));
    return most;
}

// The value attribute wins over the element's text, and with neither the text is empty. An unknown
// or absent type gives a string, a number that cannot be read gives 0, and a bool is true for
// exactly "true".
Value typedValue(const XMLElement* property) {
    const char* type = property->Attribute("type");
    const char* text = property->Attribute("value");
    if (!text) text = property->GetText() ? property->GetText() : "";
    if (type && std::strcmp(type, "int") == 0) return Value(std::atoi(text));
    if (type && std::strcmp(type, "float") == 0) return Value(std::atof(text));
    if (type && std::strcmp(type, "bool") == 0) return Value(std::strcmp(text, "true") == 0);
    return Value(std::string(text));
}

ValueMap readProperties(const XMLElement* owner) {
    ValueMap out;
    const XMLElement* list = owner->FirstChildElement("properties");
    if (!list) return out;
    for (const XMLElement* p = list->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        // A property without a name is skipped, and a repeated name keeps its last value.
        if (const char* name = p->Attribute("name")) out[name] = typedValue(p);
    }
    return out;
}

// Commas and white space all count as separators, so a trailing comma or an empty line is
// harmless: "1,2,,3" reads as three gids.
bool readCsv(const char* text, size_t count, std::vector<uint32_t>& gids) {
    gids.clear();
    const char* at = text;
    while (*at) {
        while (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t' || *at == ',') ++at;
        if (!*at) break;
        // Stops at the first surplus number, so gids does not grow past count however long the
        // text is.
        if (gids.size() == count) return false;
        char* end = nullptr;
        // strtoul sets errno on overflow but does not clear it on success, so an older error would
        // otherwise be taken for this number's.
        errno = 0;
        unsigned long value = std::strtoul(at, &end, 10);
        // strtoul accepts a minus sign and wraps the value, hence the separate test for it. The
        // upper limit matters where unsigned long is wider than 32 bits.
        if (end == at || errno == ERANGE || value > 0xFFFFFFFFul || *at == '-') return false;
        gids.push_back(static_cast<uint32_t>(value));
        at = end;
    }
    return gids.size() == count;
}

bool readBase64(const char* text, const char* compression, size_t count, std::vector<uint32_t>& gids,
                std::string& error) {
    std::string compact;
    // Layer text is usually indented and wrapped, so white space is dropped before decoding.
    for (const char* c = text; *c; ++c)
        if (*c != ' ' && *c != '\n' && *c != '\r' && *c != '\t') compact += *c;
    std::vector<unsigned char> bytes;
    if (!Base64::decode(compact, bytes)) {
        error = "bad base64 layer data";
        return false;
    }
    // Four bytes per gid: a 10x10 layer must come to exactly 400 bytes, whether stored plain or
    // compressed.
    const size_t expected = count * 4;
    if (compression) {
        if (std::strcmp(compression, "zlib") != 0 && std::strcmp(compression, "gzip") != 0) {
            error = std::string("unknown compression ") + compression;
            return false;
        }
        std::vector<unsigned char> inflated;
        if (!ZipUtils::inflateMemory(bytes.data(), bytes.size(), inflated, expected)) {
            error = "layer data does not inflate to its size";
            return false;
        }
        bytes.swap(inflated);
    }
    if (bytes.size() != expected) {
        error = "layer data is not width x height tiles";
        return false;
    }
    gids.resize(count);
    // The bytes are little-endian and are put together by shifts, so the host's byte order does
    // not matter: 05 01 00 00 gives 5 + 256 = 261.
    for (size_t i = 0; i < count; ++i)
        gids[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
                  uint32_t(bytes[4 * i + 3]) << 24;
    return true;
}

bool readLayer(const XMLElement* e, TMXLayerInfo& layer, std::string& error) {
    layer.name = e->Attribute("name") ? e->Attribute("name") : "";
    layer.width = e->IntAttribute("width");
    layer.height = e->IntAttribute("height");
    layer.visible = e->IntAttribute("visible", 1) != 0;
    // Clamped before scaling so that the result fits in a byte; 0.5 gives 127.5, which rounds to
    // 128.
    layer.opacity = static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, e->FloatAttribute("opacity", 1.0f))) * 255.0f));
    layer.properties = readProperties(e);
    // The sides are checked before their product, and all of it before any tile data is decoded,
    // because count sets how much the readers may store.
    if (layer.width <= 0 || layer.height <= 0 || layer.width > TMXMapInfo::MAX_TILES_PER_SIDE ||
        layer.height > TMXMapInfo::MAX_TILES_PER_SIDE || long(layer.width) * layer.height > TMXMapInfo::MAX_TILES) {
        error = "layer size out of range";
        return false;
    }
    const XMLElement* data = e->FirstChildElement("data");
    if (!data) {
        error = "layer without data";
        return false;
    }
    const size_t count = size_t(layer.width) * size_t(layer.height);
    const char* encoding = data->Attribute("encoding");
    const char* text = data->GetText() ? data->GetText() : "";
    bool ok = false;
    if (encoding && std::strcmp(encoding, "csv") == 0) {
        ok = readCsv(text, count, layer.gids);
        if (!ok) error = "layer data is not width x height tiles";
    } else if (encoding && std::strcmp(encoding, "base64") == 0) {
        ok = readBase64(text, data->Attribute("compression"), count, layer.gids, error);
    } else {
        error = std::string("unknown layer encoding ") + (encoding ? encoding : "(none)");
    }
    if (!ok) return false;
    // With the flags gone, the gids can be compared with the tilesets' first gids. A tile stored
    // flipped is drawn unflipped.
    for (uint32_t& gid : layer.gids) gid &= ~kFlipBits;
    return true;
}

bool readTileset(const XMLElement* e, const std::string& folder, TMXTilesetInfo& tileset, std::string& error) {
    if (e->Attribute("source")) {
        error = "external tilesets are not read";
        return false;
    }
    tileset.name = e->Attribute("name") ? e->Attribute("name") : "";
    // Defaults to 1, the lowest usable value; 0 is refused below because gid 0 means an empty
    // cell.
    tileset.firstGid = e->UnsignedAttribute("firstgid", 1);
    int tw = e->IntAttribute("tilewidth"), th = e->IntAttribute("tileheight");
    tileset.spacing = e->IntAttribute("spacing");
    tileset.margin = e->IntAttribute("margin");
    // Tile sizes above zero and a spacing that is not negative keep the divisors in the layer's
    // tile lookup positive.
    if (tw <= 0 || th <= 0 || tw > TMXMapInfo::MAX_TILE_SIZE || th > TMXMapInfo::MAX_TILE_SIZE ||
        tileset.spacing < 0 || tileset.margin < 0 || tileset.spacing > TMXMapInfo::MAX_TILE_SIZE ||
        tileset.margin > TMXMapInfo::MAX_TILE_SIZE || tileset.firstGid == 0) {
        error = "tileset sizes out of range";
        return false;
    }
    tileset.tileSize = Size(float(tw), float(th));
    // A tileset without an image is accepted and gets no path here.
    if (const XMLElement* image = e->FirstChildElement("image")) {
        if (const char* source = image->Attribute("source")) tileset.imagePath = folder + source;
    }
    return true;
}

void readObject(const XMLElement* e, float mapPixelHeight, ValueVector& objects) {
    // The custom properties go in first, so the fixed fields written below replace any that share
    // their names, such as "x".
    ValueMap object = readProperties(e);
    float x = e->FloatAttribute("x"), y = e->FloatAttribute("y");
    float width = e->FloatAttribute("width"), height = e->FloatAttribute("height");
    object["id"] = Value(e->IntAttribute("id"));
    object["name"] = Value(std::string(e->Attribute("name") ? e->Attribute("name") : ""));
    object["type"] = Value(std::string(e->Attribute("type") ? e->Attribute("type") : ""));
    object["x"] = Value(x);
    // The file measures y down to the object's top edge; this gives the bottom edge measured up
    // from the map's bottom. On a map 320 pixels high, y 100 with height 32 becomes 188.
    object["y"] = Value(mapPixelHeight - y - height);
    object["width"] = Value(width);
    object["height"] = Value(height);
    objects.push_back(Value(std::move(object)));
}

}  // namespace

// Resets the object first, so nothing from an earlier parse remains. After a false return it may
// hold what was read up to the failure, so use the contents only on true.
bool TMXMapInfo::parse(const std::string& xml, const std::string& folder, std::string& error) {
    *this = TMXMapInfo();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("malformed XML: ") + (document.ErrorStr() ? document.ErrorStr() : "");
        return false;
    }
    const XMLElement* map = document.RootElement();
    if (!map || !isNamed(map, "map")) {
        error = "no map element";
        return false;
    }
    // Checked before the elements are read, and measured with the map element at depth 0.
    if (deepest(map, 0) > MAX_DEPTH) {
        error = "nested too deep";
        return false;
    }
    const char* orientation = map->Attribute("orientation");
    // A map that names no orientation is taken as orthogonal.
    if (orientation && std::strcmp(orientation, "orthogonal") != 0) {
        error = std::string("unsupported orientation ") + orientation;
        return false;
    }
    width = map->IntAttribute("width");
    height = map->IntAttribute("height");
    int tw = map->IntAttribute("tilewidth"), th = map->IntAttribute("tileheight");
    if (width <= 0 || height <= 0 || width > MAX_TILES_PER_SIDE || height > MAX_TILES_PER_SIDE ||
        long(width) * height > MAX_TILES || tw <= 0 || th <= 0 || tw > MAX_TILE_SIZE || th > MAX_TILE_SIZE) {
        error = "map size out of range";
        return false;
    }
    tileSize = Size(float(tw), float(th));
    properties = readProperties(map);
    const float pixelHeight = float(height) * float(th);
    // Elements of other kinds are skipped. Tilesets, layers and groups each keep their order in
    // the document, though the order between the three kinds is not recorded.
    for (const XMLElement* e = map->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (isNamed(e, "tileset")) {
            tilesets.emplace_back();
            if (!readTileset(e, folder, tilesets.back(), error)) return false;
        } else if (isNamed(e, "layer")) {
            layers.emplace_back();
            if (!readLayer(e, layers.back(), error)) return false;
        } else if (isNamed(e, "objectgroup")) {
            objectGroups.emplace_back();
            TMXObjectGroupInfo& group = objectGroups.back();
            group.name = e->Attribute("name") ? e->Attribute("name") : "";
            group.properties = readProperties(e);
            for (const XMLElement* o = e->FirstChildElement("object"); o; o = o->NextSiblingElement("object"))
                readObject(o, pixelHeight, group.objects);
        }
    }
    return true;
}

}  // namespace eng
