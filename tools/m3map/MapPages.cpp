/*
 * Turns a JSON source of map pages into TMX files in two passes. Reader first checks each page
 * entry and copies it into a Page, stopping at the first broken rule. Only when all pages have
 * passed does pageText lay out the ground rows and hand the object groups to TmxWriter. The source
 * counts y upwards from the page's bottom while TMX counts it downwards, so inFile flips each
 * object on the way out. Reader and build share the caller's error string, and Reader puts the
 * page's file in front of its messages once that is known.
 */
#include "MapPages.h"

#include <cctype>
#include <set>
#include <vector>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "tmxwriter/TmxWriter.h"

namespace {

using m3test::TmxWriter;
using Json = rapidjson::Value;

// Caps columns, rows and band alike. With a tileSize of at most 1024 a page is at most 1,024,000
// pixels along, which fits an int and is exact in a float. The message in count repeats the number
// and must change with it.
constexpr int MAX_TILES_ALONG = 1000;
// A key outside this set fails the page, so a misspelt optional key is reported instead of being
// ignored. A new page key needs an entry here as well as its own reader.
const std::set<std::string> PAGE_KEYS = {"file",   "columns", "rows",      "ground",    "band",
                                         "object", "object1", "adornment", "adornment2"};

struct Page {
    std::string file;
    int columns = 0, rows = 0, band = 1;
    std::vector<uint32_t> ground;
    std::vector<TmxWriter::Object> buttons, anchors, adornments, particles;
};

bool isNumber(const Json& v) { return v.IsNumber(); }

bool readPoint(const Json& v, float& x, float& y) {
    if (!v.IsArray() || v.Size() != 2 || !isNumber(v[0]) || !isNumber(v[1])) return false;
    x = v[0].GetFloat();
    y = v[1].GetFloat();
    return true;
}

// Zero width or height is allowed, negative is not. The fields are set before that last check, so
// on false the object may be filled in and the caller must drop it.
bool readRect(const Json& v, TmxWriter::Object& o) {
    if (!v.IsArray() || v.Size() != 4) return false;
    for (const Json& n : v.GetArray())
        if (!isNumber(n)) return false;
    o.x = v[0].GetFloat();
    o.y = v[1].GetFloat();
    o.width = v[2].GetFloat();
    o.height = v[3].GetFloat();
    return o.width >= 0 && o.height >= 0;
}

// The name is joined to the output folder, so a leading slash and any ".." are refused. Five
// characters is the shortest that can pass: "a.tmx" fits, a bare ".tmx" does not. Folders are
// allowed, as in "north/a.tmx"; spaces, colons and backslashes are not.
bool plainFile(const std::string& file) {
    if (file.size() < 5 || file.compare(file.size() - 4, 4, ".tmx") != 0 || file.find("..") != std::string::npos ||
        file.front() == '/')
        return false;
    for (char c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-' && c != '.') return false;
    return true;
}

bool readText(const Json& object, const char* key, std::string& out) {
    if (!object.HasMember(key) || !object[key].IsString() || object[key].GetStringLength() == 0) return false;
    out = object[key].GetString();
    return true;
}

class Reader {
public:
    Reader(std::string& error, int tiles) : _error(error), _tiles(tiles) {}

    bool page(const Json& v, Page& page) {
        if (!v.IsObject()) return fail("a page is not an object");
        for (const auto& member : v.GetObject())
            if (!PAGE_KEYS.count(member.name.GetString())) return fail(std::string("unknown key ") + member.name.GetString());
        if (!readText(v, "file", page.file) || !plainFile(page.file)) return fail("\"file\" must be a plain .tmx path");
        // From here on messages start with the page's file, which is why "file" is read before the
        // other members.
        _where = page.file + ": ";
        if (!count(v, "columns", page.columns) || !count(v, "rows", page.rows)) return false;
        if (v.HasMember("band") && !count(v, "band", page.band)) return false;
        return ground(v, page) && buttons(v, page) && anchors(v, page) && adornments(v, page) && particles(v, page);
    }

private:
    bool fail(const std::string& what) {
        _error = _where + what;
        return false;
    }

    bool count(const Json& v, const char* key, int& out) {
        if (!v.HasMember(key) || !v[key].IsInt() || v[key].GetInt() < 1 || v[key].GetInt() > MAX_TILES_ALONG)
            return fail(std::string("\"") + key + "\" must be a whole number from 1 to 1000");
        out = v[key].GetInt();
        return true;
    }

    bool ground(const Json& v, Page& page) {
        if (!v.HasMember("ground") || !v["ground"].IsArray() || v["ground"].Empty())
            return fail("\"ground\" must list the tiles of its bands");
        for (const Json& tile : v["ground"].GetArray()) {
            // pageText places the strip at gid 1, so the strip's tile numbers serve as the layer's
            // gids unchanged. 0 is refused because TMX reads it as an empty cell.
            if (!tile.IsInt() || tile.GetInt() < 1 || tile.GetInt() > _tiles)
                return fail("a ground tile must be a tile of the strip, 1 to " + std::to_string(_tiles));
            page.ground.push_back(static_cast<uint32_t>(tile.GetInt()));
        }
        return true;
    }

    bool buttons(const Json& v, Page& page) {
        if (!v.HasMember("object")) return true;
        if (!v["object"].IsArray()) return fail("\"object\" must list points");
        for (const Json& point : v["object"].GetArray()) {
            TmxWriter::Object o;
            if (!readPoint(point, o.x, o.y)) return fail("a button is not a point [x, y]");
            page.buttons.push_back(o);
        }
        return true;
    }

    bool anchors(const Json& v, Page& page) {
        if (!v.HasMember("object1")) return true;
        if (!v["object1"].IsObject()) return fail("\"object1\" must name its points");
        for (const auto& member : v["object1"].GetObject()) {
            TmxWriter::Object o;
            o.name = member.name.GetString();
            if (o.name.empty() || !readPoint(member.value, o.x, o.y)) return fail("an anchor is not a named point");
            page.anchors.push_back(o);
        }
        return true;
    }

    bool adornments(const Json& v, Page& page) {
        if (!v.HasMember("adornment")) return true;
        if (!v["adornment"].IsArray()) return fail("\"adornment\" must list skeletons");
        for (const Json& entry : v["adornment"].GetArray()) {
            TmxWriter::Object o;
            std::string animation;
            if (!entry.IsObject() || !readText(entry, "name", o.name) || !readText(entry, "animation", animation) ||
                !entry.HasMember("rect") || !readRect(entry["rect"], o))
                return fail("an adornment needs \"name\", \"animation\" and \"rect\" [x, y, w, h]");
            o.properties.push_back({"animation", "", animation});
            page.adornments.push_back(o);
        }
        return true;
    }

    bool particles(const Json& v, Page& page) {
        if (!v.HasMember("adornment2")) return true;
        if (!v["adornment2"].IsArray()) return fail("\"adornment2\" must list particle groups");
        for (const Json& entry : v["adornment2"].GetArray()) {
            TmxWriter::Object o;
            if (!entry.IsObject() || !readText(entry, "name", o.name) || !entry.HasMember("rect") ||
                !readRect(entry["rect"], o))
                return fail("a particle adornment needs \"name\" and \"rect\" [x, y, w, h]");
            page.particles.push_back(o);
        }
        return true;
    }

    std::string& _error;
    int _tiles;
    std::string _where;
};

// The source's y counts up from the page's bottom, as the game reads it; the file's counts down.
std::vector<TmxWriter::Object> inFile(std::vector<TmxWriter::Object> objects, float pageHeight, int& id) {
    // The vector is taken by value, so the Page keeps its source coordinates. The id is the
    // caller's counter and runs on from group to group, so no two objects of one file get the same
    // number.
    for (TmxWriter::Object& o : objects) {
        o.id = ++id;
        // The file's y names a rect's top edge. On a page 640 high, a rect at y 100 and 40 tall
        // lands at 640 - 100 - 40 = 500.
        o.y = pageHeight - o.y - o.height;
    }
    return objects;
}

std::string pageText(const Page& page, int tileSize, const std::string& image) {
    std::vector<uint32_t> gids;
    for (int row = 0; row < page.rows; ++row) {
        // Rows counted from the bottom, so a page's lowest band is its first tile.
        const int fromBottom = page.rows - 1 - row;
        // Each ground entry fills band rows, and the list starts over when the page is taller than
        // it reaches. With 5 rows, band 2 and ground [7, 8], the rows from the bottom up take 7,
        // 7, 8, 8, 7. An empty list would make the modulo divide by zero; Reader's ground refuses
        // one.
        const uint32_t tile = page.ground[static_cast<size_t>(fromBottom / page.band) % page.ground.size()];
        gids.insert(gids.end(), static_cast<size_t>(page.columns), tile);
    }
    const float height = static_cast<float>(page.rows * tileSize);
    int id = 0;
    TmxWriter writer(page.columns, page.rows, tileSize, tileSize);
    writer.tileset(1, tileSize, tileSize, image).layer("ground", gids);
    if (!page.buttons.empty()) writer.objectGroup("object", inFile(page.buttons, height, id));
    if (!page.anchors.empty()) writer.objectGroup("object1", inFile(page.anchors, height, id));
    if (!page.adornments.empty()) writer.objectGroup("adornment", inFile(page.adornments, height, id));
    if (!page.particles.empty()) writer.objectGroup("adornment2", inFile(page.particles, height, id));
    return writer.write();
}

}  // namespace

bool MapPages::build(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    if (!source.HasMember("tileSize") || !source["tileSize"].IsInt() || source["tileSize"].GetInt() < 1 ||
        source["tileSize"].GetInt() > 1024) {
        error = "\"tileSize\" must be a whole number from 1 to 1024";
        return false;
    }
    const Json* strip = source.HasMember("tileStrip") ? &source["tileStrip"] : nullptr;
    std::string image;
    if (!strip || !strip->IsObject() || !readText(*strip, "image", image) || !strip->HasMember("tiles") ||
        !(*strip)["tiles"].IsInt() || (*strip)["tiles"].GetInt() < 1) {
        error = "\"tileStrip\" needs \"image\" and \"tiles\"";
        return false;
    }
    if (!source.HasMember("pages") || !source["pages"].IsArray() || source["pages"].Empty()) {
        error = "the source has no \"pages\"";
        return false;
    }
    const int tileSize = source["tileSize"].GetInt(), tiles = (*strip)["tiles"].GetInt();
    std::vector<Page> pages;
    Reader reader(error, tiles);
    for (const Json& entry : source["pages"].GetArray()) {
        pages.emplace_back();
        if (!reader.page(entry, pages.back())) return false;
    }
    // All pages have passed by now, so a malformed source writes nothing. A failed write below can
    // still leave earlier pages in the folder.
    eng::AtomicFile::setSyncToDisk(false);
    for (const Page& page : pages) {
        const std::string path = outFolder + "/" + page.file;
        // The path holds at least the slash added above, so the search finds one. For
        // "north/a.tmx" this creates the folder "north" under the output folder.
        eng::FileUtils::getInstance()->createDirectory(path.substr(0, path.find_last_of('/')));
        const std::string text = pageText(page, tileSize, image);
        if (!eng::AtomicFile::write(path, text.data(), text.size())) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
