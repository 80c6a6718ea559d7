/*
 * Draws soft round dots for particle images, one dot in each cell of a grid, and saves each grid
 * as its own file under particle/. For each entry a fresh node tree is built, filled with softDot,
 * rendered through the Director's renderer and written out, so that renderer must exist
 * beforehand. The first failure stops the run.
 */
#include "ParticleArt.h"

#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace {

using eng::Color4F;
using eng::Vec2;

// Sets both the number of discs and the alpha of each, so a change alters the smoothness and the
// strength of the dot together.
constexpr int kRings = 8;

// Rings of little alpha stacked up: opaque at the centre, fading to nothing at the edge.
void softDot(eng::DrawNode* d, const Vec2& centre, float radius, const Color4F& colour) {
    for (int i = 0; i < kRings; ++i) {
        // The radius shrinks from the full one at i = 0 to an eighth at i = 7, so the middle is
        // covered by all eight discs and the outermost band by one.
        const float r = radius * static_cast<float>(kRings - i) / kRings;
        // Each disc has an alpha of 1 / 8 * 1.6 = 0.2.
        d->drawSolidCircle(centre, r, 0.0f, 48, Color4F(colour.r, colour.g, colour.b, 1.0f / kRings * 1.6f));
    }
}

// The four colours repeat, so cell 5 looks like cell 1. The number must not be negative.
Color4F cellColour(int cell) {
    static const Color4F colours[] = {{1.0f, 0.85f, 0.3f, 1}, {0.4f, 0.8f, 1.0f, 1}, {1.0f, 0.45f, 0.6f, 1},
                                      {0.55f, 1.0f, 0.5f, 1}};
    return colours[cell % 4];
}

// Expects the target folder to exist; build makes it once before the loop.
bool save(eng::Node* root, int width, int height, const std::string& path, std::string& error) {
    const std::vector<uint8_t> pixels =
        eng::Director::getInstance()->getRenderer()->drawPicture(root, width, height)->bytesTopDown();
    eng::Image image;
    if (!image.initWithRawData(pixels.data(), pixels.size(), width, height, true) || !image.saveToFile(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool ParticleArt::build(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    if (!source.HasMember("particles") || !source["particles"].IsArray()) {
        error = "the art source has no particles";
        return false;
    }
    eng::FileUtils::getInstance()->createDirectory(outFolder + "/particle");
    for (const auto& entry : source["particles"].GetArray()) {
        if (!entry.HasMember("file") || !entry["file"].IsString() || !entry.HasMember("cell") || !entry["cell"].IsInt()) {
            error = "a particle image needs a file and a cell size";
            return false;
        }
        const int cell = entry["cell"].GetInt();
        // Columns and rows each default to 1, so an entry with only a file and a cell size is a
        // single dot.
        const int columns = entry.HasMember("columns") && entry["columns"].IsInt() ? entry["columns"].GetInt() : 1;
        const int rows = entry.HasMember("rows") && entry["rows"].IsInt() ? entry["rows"].GetInt() : 1;
        // The total is limited as well as each part: 8 by 8 cells pass, 9 by 8 do not.
        if (cell < 2 || cell > 256 || columns < 1 || rows < 1 || columns * rows > 64) {
            error = std::string("the particle image ") + entry["file"].GetString() + " has no sensible size";
            return false;
        }
        eng::Node* root = eng::Node::create();
        eng::DrawNode* d = eng::DrawNode::create();
        root->addChild(d);
        const bool single = columns * rows == 1;
        // With 3 columns, 2 rows and cell 32, i = 4 is the middle of the lower row, centred at
        // (1.5 * 32, 0.5 * 32) = (48, 16).
        for (int i = 0; i < columns * rows; ++i) {
            // Cells are numbered row by row from the top left; the picture's y runs up.
            const Vec2 centre((i % columns + 0.5f) * cell, (rows - i / columns - 0.5f) * cell);
            // The radius of 0.45 cells keeps a dot inside its cell, so neighbours do not touch. A
            // lone dot is white, while dots in a grid take their cell's colour.
            softDot(d, centre, cell * 0.45f, single ? Color4F(1, 1, 1, 1) : cellColour(i));
        }
        if (!save(root, columns * cell, rows * cell, outFolder + "/particle/" + entry["file"].GetString(), error))
            return false;
    }
    return true;
}
