/*
 * Draws the printable ASCII characters with the engine's system font into a grid on one page and
 * describes the grid in a text .fnt file. One loop does both, so a glyph's pixels and its line in
 * the text come from the same x and y.
 */
#include "GameFont.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/labels/GlyphSet.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace {
constexpr int COLUMNS = 16;
}

bool GameFont::build(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    if (!source.HasMember("font") || !source["font"].IsObject()) {
        error = "the art source has no font";
        return false;
    }
    const rapidjson::Value& font = source["font"];
    const int size = font["size"].GetInt();
    const std::string file = font["file"].GetString(), pageName = font["page"].GetString();
    // Every glyph gets this one width, in whole pixels because the division drops the remainder.
    // It serves as cell width and as xadvance, so the font is monospaced.
    const int advance = size * eng::GlyphSet::ADVANCE_UNITS / eng::GlyphSet::LINE_UNITS;
    // Characters 32 to 126 are 95 glyphs, and (95 + 15) / 16 gives 6 rows with one cell left over.
    const int count = 126 - 32 + 1, rows = (count + COLUMNS - 1) / COLUMNS;
    const int width = COLUMNS * advance, height = rows * size;
    std::vector<uint8_t> page(static_cast<size_t>(width) * height * 4, 0);
    // The header states the count before the glyph lines are added, so it must match the number of
    // turns of the loop below.
    std::string fnt = "info face=\"gamefront\" size=" + std::to_string(size) + " bold=0 italic=0\n" +
                      "common lineHeight=" + std::to_string(size) + " base=" +
                      std::to_string(size * eng::GlyphSet::ROWS / eng::GlyphSet::LINE_UNITS) + " scaleW=" +
                      std::to_string(width) + " scaleH=" + std::to_string(height) + " pages=1\n" +
                      "page id=0 file=\"" + pageName + "\"\nchars count=" + std::to_string(count) + "\n";
    eng::Renderer* renderer = eng::Director::getInstance()->getRenderer();
    for (int i = 0; i < count; ++i) {
        // For "A", code 65, i is 33: column 1, row 2, so x is one advance and y is two sizes.
        const int x = (i % COLUMNS) * advance, y = (i / COLUMNS) * size;
        eng::Label* glyph = eng::Label::createWithSystemFont(std::string(1, static_cast<char>(32 + i)), "", size);
        // A zero anchor puts the label's corner at the picture's origin, so the glyph fills the
        // cell from there.
        glyph->setAnchorPoint(eng::Vec2::ZERO);
        const std::vector<uint8_t> pixels = renderer->drawPicture(glyph, advance, size)->bytesTopDown();
        for (int row = 0; row < size; ++row)
            std::memcpy(&page[((y + row) * static_cast<size_t>(width) + x) * 4], &pixels[row * advance * 4], advance * 4);
        fnt += "char id=" + std::to_string(32 + i) + " x=" + std::to_string(x) + " y=" + std::to_string(y) +
               " width=" + std::to_string(advance) + " height=" + std::to_string(size) +
               " xoffset=0 yoffset=0 xadvance=" + std::to_string(advance) + " page=0 chnl=15\n";
    }
    const std::string fntPath = outFolder + "/" + file;
    // The page is saved in the .fnt file's own folder because the text names it without a path.
    const std::string folder = fntPath.substr(0, fntPath.find_last_of('/'));
    eng::FileUtils::getInstance()->createDirectory(folder);
    eng::Image image;
    // The text comes last, so it is not written when its page could not be saved.
    if (!image.initWithRawData(page.data(), page.size(), width, height, true) ||
        !image.saveToFile(folder + "/" + pageName) || !eng::FileUtils::getInstance()->writeStringToFile(fnt, fntPath)) {
        error = "cannot write " + fntPath;
        return false;
    }
    return true;
}
