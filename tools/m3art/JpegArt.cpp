/*
 * Writes a vertical two-colour blend as a JPEG for each entry of the "jpegs" list. Each entry is
 * checked, blended into an RGB buffer, compressed in memory by TurboJPEG and then handed to
 * AtomicFile as finished bytes. The first failure ends the build, with earlier pictures left on
 * disk.
 */
#include "JpegArt.h"

#include <turbojpeg.h>

#include <vector>

#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"

namespace {

// The size test comes first, so the elements are read only when all three exist.
bool isColour(const rapidjson::Value& value) {
    return value.IsArray() && value.Size() == 3 && value[0].IsInt() && value[1].IsInt() && value[2].IsInt();
}

// RGB rows, top first, blending from one colour to the other.
std::vector<unsigned char> blend(int width, int height, const rapidjson::Value& top, const rapidjson::Value& bottom) {
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // Runs from 0 on the first row to 1 on the last. With 5 rows, row 2 has t = 0.5, so a
        // channel going from 0 to 100 is 50 there. A single row takes the top colour, which avoids
        // dividing by zero.
        const float t = height > 1 ? static_cast<float>(y) / (height - 1) : 0.0f;
        for (int x = 0; x < width; ++x)
            for (unsigned c = 0; c < 3; ++c)
                rgb.push_back(static_cast<unsigned char>(top[c].GetInt() + t * (bottom[c].GetInt() - top[c].GetInt())));
    }
    return rgb;
}

bool writeJpeg(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb) {
    tjhandle handle = tjInitCompress();
    if (!handle) return false;
    // Starting from null and zero lets TurboJPEG allocate the output itself, which is why it is
    // released with tjFree.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // The pitch of 0 means tightly packed rows of width * 3 bytes, just as blend lays them out.
    // 4:4:4 keeps the colour at full resolution.
    const bool encoded = tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &bytes, &size, TJSAMP_444, 90,
                                     TJFLAG_ACCURATEDCT) == 0;
    const bool written = encoded && eng::AtomicFile::write(path, bytes, size);
    // Reached whether or not encoding or writing worked, so the buffer and the handle are released
    // on both paths.
    tjFree(bytes);
    tjDestroy(handle);
    return written;
}

}  // namespace

bool JpegArt::build(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    if (!source.HasMember("jpegs") || !source["jpegs"].IsArray()) {
        error = "the art source has no jpegs";
        return false;
    }
    for (const auto& entry : source["jpegs"].GetArray()) {
        if (!entry.HasMember("file") || !entry["file"].IsString() || !entry.HasMember("size") ||
            !entry["size"].IsArray() || entry["size"].Size() != 2 || !entry["size"][0].IsInt() ||
            !entry["size"][1].IsInt() || !entry.HasMember("top") || !isColour(entry["top"]) ||
            !entry.HasMember("bottom") || !isColour(entry["bottom"])) {
            error = "a jpeg needs \"file\", \"size\" [w, h], \"top\" and \"bottom\" [r, g, b]";
            return false;
        }
        const int width = entry["size"][0].GetInt(), height = entry["size"][1].GetInt();
        // Checked before blend reserves its buffer, which limits that to 4096 * 4096 * 3 =
        // 50331648 bytes.
        if (width < 1 || height < 1 || width > 4096 || height > 4096) {
            error = std::string("the jpeg ") + entry["file"].GetString() + " has a side outside 1 to 4096";
            return false;
        }
        const std::string path = outFolder + "/" + entry["file"].GetString();
        eng::FileUtils::getInstance()->createDirectory(path.substr(0, path.find_last_of('/')));
        if (!writeJpeg(path, width, height, blend(width, height, entry["top"], entry["bottom"]))) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
