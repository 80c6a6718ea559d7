/*
 * Paints the world map's tile strip and flat pictures directly into RGBA buffers and saves them.
 * Both kinds go through the same steps: check the entry, fill the columns with paint, then hand
 * the buffer to save. paint itself checks nothing and relies on isFill having accepted the colour
 * and on the buffer matching the width and height.
 */
#include "MapArt.h"

#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"

namespace {

// The range matters because paint narrows each component to a byte, where 256 would turn into 0.
bool isFill(const rapidjson::Value& fill) {
    if (!fill.IsArray() || fill.Size() != 3) return false;
    for (const auto& c : fill.GetArray())
        if (!c.IsInt() || c.GetInt() < 0 || c.GetInt() > 255) return false;
    return true;
}

// Fills the columns from x0 up to but not including x1 over the full height, with width as the row
// stride. x1 must not exceed width, or the fill would run into the next row.
void paint(std::vector<unsigned char>& pixels, int width, int x0, int x1, int height, const rapidjson::Value& fill) {
    for (int y = 0; y < height; ++y)
        for (int x = x0; x < x1; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<unsigned char>(fill[0].GetInt());
            p[1] = static_cast<unsigned char>(fill[1].GetInt());
            p[2] = static_cast<unsigned char>(fill[2].GetInt());
            p[3] = 255;
        }
}

// Makes the target folder first, so a file may name a subfolder that does not exist yet.
bool save(std::vector<unsigned char>& pixels, int width, int height, const std::string& path, std::string& error) {
    eng::FileUtils::getInstance()->createDirectory(path.substr(0, path.find_last_of('/')));
    eng::Image image;
    if (image.initWithRawData(pixels.data(), pixels.size(), width, height, true) && image.saveToFile(path)) return true;
    error = "cannot write " + path;
    return false;
}

// The number of fills decides the strip's width: 4 fills with cell 32 give a strip 128 by 32.
// "fills" may not be empty, so the image is never zero pixels wide.
bool buildTiles(const rapidjson::Value& tiles, const std::string& outFolder, std::string& error) {
    if (!tiles.IsObject() || !tiles.HasMember("file") || !tiles["file"].IsString() || !tiles.HasMember("cell") ||
        !tiles["cell"].IsInt() || tiles["cell"].GetInt() < 1 || !tiles.HasMember("fills") ||
        !tiles["fills"].IsArray() || tiles["fills"].Empty()) {
        error = "the map's tiles need \"file\", \"cell\" and \"fills\"";
        return false;
    }
    const int cell = tiles["cell"].GetInt();
    const int count = static_cast<int>(tiles["fills"].Size());
    std::vector<unsigned char> pixels(static_cast<size_t>(cell) * cell * count * 4);
    // Fills are checked as the strip is painted, but saving waits for the last one, so a bad fill
    // leaves no file.
    for (int i = 0; i < count; ++i) {
        const rapidjson::Value& fill = tiles["fills"][static_cast<rapidjson::SizeType>(i)];
        if (!isFill(fill)) {
            error = "a map tile's fill must be [r, g, b]";
            return false;
        }
        // Tile i takes the columns from i * cell: with cell 32, index 2 covers 64 to 95.
        paint(pixels, cell * count, i * cell, (i + 1) * cell, cell, fill);
    }
    return save(pixels, cell * count, cell, outFolder + "/" + tiles["file"].GetString(), error);
}

// Sides below 1 are refused before the buffer is sized from them.
bool buildPicture(const rapidjson::Value& entry, const std::string& outFolder, std::string& error) {
    if (!entry.IsObject() || !entry.HasMember("file") || !entry["file"].IsString() || !entry.HasMember("size") ||
        !entry["size"].IsArray() || entry["size"].Size() != 2 || !entry["size"][0].IsInt() ||
        !entry["size"][1].IsInt() || entry["size"][0].GetInt() < 1 || entry["size"][1].GetInt() < 1 ||
        !entry.HasMember("fill") || !isFill(entry["fill"])) {
        error = "a map picture needs \"file\", \"size\" [w, h] and \"fill\" [r, g, b]";
        return false;
    }
    const int width = entry["size"][0].GetInt(), height = entry["size"][1].GetInt();
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    paint(pixels, width, 0, width, height, entry["fill"]);
    return save(pixels, width, height, outFolder + "/" + entry["file"].GetString(), error);
}

}  // namespace

bool MapArt::build(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    // The block is optional: without it the build succeeds and writes nothing.
    if (!source.HasMember("worldmap")) return true;
    const rapidjson::Value& map = source["worldmap"];
    if (!map.IsObject() || !map.HasMember("tiles") || !map.HasMember("pictures") || !map["pictures"].IsArray()) {
        error = "\"worldmap\" needs \"tiles\" and \"pictures\"";
        return false;
    }
    // The strip comes first, so a failing picture leaves it and the pictures before it on disk.
    if (!buildTiles(map["tiles"], outFolder, error)) return false;
    for (const auto& entry : map["pictures"].GetArray())
        if (!buildPicture(entry, outFolder, error)) return false;
    return true;
}
