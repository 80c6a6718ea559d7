/*
 * Writes one flat-coloured opaque image for each entry of the "forms" list, filling the pixels
 * directly without the renderer. Entries are handled in order and the first bad or unwritable one
 * ends the build, so pictures of earlier entries stay on disk.
 */
#include "FormArt.h"

#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"

bool FormArt::build(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    if (!source.HasMember("forms") || !source["forms"].IsArray()) {
        error = "the art source has no forms";
        return false;
    }
    for (const auto& entry : source["forms"].GetArray()) {
        if (!entry.HasMember("file") || !entry["file"].IsString() || !entry.HasMember("size") ||
            !entry["size"].IsArray() || entry["size"].Size() != 2 || !entry.HasMember("fill") ||
            !entry["fill"].IsArray() || entry["fill"].Size() != 3) {
            error = "a form picture needs \"file\", \"size\" [w, h] and \"fill\" [r, g, b]";
            return false;
        }
        const int width = entry["size"][0].GetInt(), height = entry["size"][1].GetInt();
        const auto& fill = entry["fill"];
        std::vector<unsigned char> pixels;
        // Four bytes a pixel, the last an opaque alpha: a 2 by 3 picture gives 6 pixels and 24
        // bytes.
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {static_cast<unsigned char>(fill[0].GetInt()),
                                         static_cast<unsigned char>(fill[1].GetInt()),
                                         static_cast<unsigned char>(fill[2].GetInt()), 255});
        const std::string path = outFolder + "/" + entry["file"].GetString();
        // The folder is made before saving. "ui/a.png" under "out" gives the folder "out/ui"; the
        // slash added to the path means the search finds one.
        eng::FileUtils::getInstance()->createDirectory(path.substr(0, path.find_last_of('/')));
        eng::Image image;
        if (!image.initWithRawData(pixels.data(), pixels.size(), width, height, true) || !image.saveToFile(path)) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
