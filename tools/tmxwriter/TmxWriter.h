#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace m3test {

// Builds TMX map text in code: the world map's pages at build time, and the maps of tests and
// benchmarks.
class TmxWriter {
public:
    enum class Encoding { Csv, Base64, Zlib, Gzip };

    struct Property {
        std::string name;
        std::string type;  // "" for a string
        std::string value;
    };
    struct Object {
        int id = 0;
        std::string name;
        std::string type;
        float x = 0, y = 0, width = 0, height = 0;  // as the file has them: y down from the top
        std::vector<Property> properties;
    };

    TmxWriter(int width, int height, int tileWidth, int tileHeight);

    TmxWriter& property(const Property& p);
    TmxWriter& tileset(int firstGid, int tileWidth, int tileHeight, const std::string& image, int spacing = 0,
                       int margin = 0);
    // Gids row by row from the top.
    TmxWriter& layer(const std::string& name, const std::vector<uint32_t>& gids, Encoding encoding = Encoding::Csv);
    TmxWriter& objectGroup(const std::string& name, const std::vector<Object>& objects);
    // Anything else, placed as it stands inside the map element.
    TmxWriter& raw(const std::string& xml);

    std::string write() const;

    // The layer data forms, for tests that damage them.
    static std::string csv(const std::vector<uint32_t>& gids);
    static std::string base64(const std::vector<uint32_t>& gids, Encoding compression);

private:
    int _width, _height, _tileWidth, _tileHeight;
    std::string _body;
    std::vector<Property> _properties;
};

}  // namespace m3test
