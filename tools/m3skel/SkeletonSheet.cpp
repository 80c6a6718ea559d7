#include "SkeletonSheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonJson.h"

namespace {

struct Region {
    std::string name;
    int width = 0, height = 0, x = 0;
    uint8_t rgba[4] = {255, 255, 255, 255};
};

bool readColour(const std::string& hex, uint8_t rgba[4]) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        char* end = nullptr;
        const std::string pair = hex.substr(i * 2, 2);
        rgba[i] = static_cast<uint8_t>(std::strtol(pair.c_str(), &end, 16));
        if (*end != '\0') return false;
    }
    return true;
}

bool readRegions(const rapidjson::Value& source, std::vector<Region>& regions, std::string& error) {
    if (!source.HasMember("regions") || !source["regions"].IsObject()) {
        error = "needs an object \"regions\"";
        return false;
    }
    int x = SkeletonSheet::PADDING;
    for (const auto& member : source["regions"].GetObject()) {
        Region region;
        region.name = member.name.GetString();
        const rapidjson::Value& r = member.value;
        const bool sized = r.IsObject() && r.HasMember("size") && r["size"].IsArray() && r["size"].Size() == 2 &&
                           r["size"][0].IsInt() && r["size"][1].IsInt();
        if (!sized || r["size"][0].GetInt() < 1 || r["size"][1].GetInt() < 1 || r["size"][0].GetInt() > 1024 ||
            r["size"][1].GetInt() > 1024) {
            error = "region " + region.name + ": \"size\" must be [width, height], 1 to 1024";
            return false;
        }
        region.width = r["size"][0].GetInt();
        region.height = r["size"][1].GetInt();
        if (r.HasMember("color") && (!r["color"].IsString() || !readColour(r["color"].GetString(), region.rgba))) {
            error = "region " + region.name + ": \"color\" must be rrggbb or rrggbbaa";
            return false;
        }
        region.x = x;
        x += region.width + SkeletonSheet::PADDING;
        regions.push_back(region);
    }
    return true;
}

std::string atlasText(const std::string& page, int width, int height, const std::vector<Region>& regions) {
    std::string text = page + "\nsize: " + std::to_string(width) + "," + std::to_string(height) +
                       "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\npma: false\n";
    for (const Region& r : regions) {
        const std::string size = std::to_string(r.width) + ", " + std::to_string(r.height);
        text += r.name + "\n  rotate: false\n  xy: " + std::to_string(r.x) + ", " +
                std::to_string(SkeletonSheet::PADDING) + "\n  size: " + size + "\n  orig: " + size +
                "\n  offset: 0, 0\n  index: -1\n";
    }
    return text;
}

bool writePage(const std::string& path, int width, int height, const std::vector<Region>& regions) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (const Region& r : regions)
        for (int y = SkeletonSheet::PADDING; y < SkeletonSheet::PADDING + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                std::copy(r.rgba, r.rgba + 4, &pixels[(static_cast<size_t>(y) * width + x) * 4]);
    eng::Image image;
    return image.initWithRawData(pixels.data(), pixels.size(), width, height, false) && image.saveToFile(path);
}

}  // namespace

bool SkeletonSheet::build(const std::string& name, const rapidjson::Value& source, const std::string& outFolder,
                          std::string& error) {
    std::vector<Region> regions;
    if (!source.IsObject() || !source.HasMember("skeleton") || !source["skeleton"].IsObject()) {
        error = name + ": needs an object \"skeleton\"";
        return false;
    }
    if (!readRegions(source, regions, error)) {
        error = name + ": " + error;
        return false;
    }
    int width = PADDING, height = 1;
    for (const Region& r : regions) {
        width = r.x + r.width + PADDING;
        height = std::max(height, r.height + 2 * PADDING);
    }
    rapidjson::StringBuffer json;
    rapidjson::Writer<rapidjson::StringBuffer> writer(json);
    source["skeleton"].Accept(writer);
    const std::string base = outFolder + "/EFFECT/" + name;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->createDirectory(outFolder + "/EFFECT");
    if (!writePage(base + ".png", width, height, regions) ||
        !files->writeStringToFile(atlasText(name + ".png", width, height, regions), base + ".atlas") ||
        !files->writeStringToFile(json.GetString(), base + ".json")) {
        error = name + ": cannot write under " + outFolder + "/EFFECT";
        return false;
    }
    std::unique_ptr<skel::Atlas> atlas = skel::Atlas::createFromFile(base + ".atlas");
    skel::SkeletonJson reader(atlas.get());
    if (!atlas || !reader.readSkeletonDataFile(base + ".json")) {
        error = name + ": the written skeleton does not read (" + reader.getError() + ")";
        return false;
    }
    return true;
}
