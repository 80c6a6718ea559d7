/*
 * Turns parts of the JSON art source into sprite sheets. The public builders check their part and
 * fill a list of pictures, each a frame name with a small node tree made by the shape helpers.
 * writeSheet then has the engine's renderer draw the trees one at a time, copies each into its
 * cell of one RGBA page, and saves the page with a property list of the frames' rectangles. A
 * picture's place in the list decides its cell, so changing the order of collection moves frames
 * on the page. The Director must have a working renderer before a builder runs.
 */
#include "ArtSheet.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/images/Image.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace {

using eng::Color4F;
using eng::Vec2;

// One cell of a sheet: the name it is looked up by and the tree drawn for it. The struct does not
// own root.
struct Picture {
    std::string frame;
    eng::Node* root;
};

// Maps 0 to 255 components to 0 to 1, so [255, 51, 0] becomes (1, 0.2, 0). A value that is not a
// list of three gives magenta, which shows up in the picture instead of stopping the build. The
// three elements must be ints.
Color4F colourOf(const rapidjson::Value& fill, float alpha = 1.0f) {
    if (!fill.IsArray() || fill.Size() != 3) return Color4F(1, 0, 1, alpha);
    return Color4F(fill[0].GetInt() / 255.0f, fill[1].GetInt() / 255.0f, fill[2].GetInt() / 255.0f, alpha);
}

// A band between two radii, as quads.
void ring(eng::DrawNode* d, Vec2 c, float outer, float inner, const Color4F& colour) {
    // Each of the 48 quads spans 7.5 degrees. The end angle of one is worked out like the start
    // angle of the next, so the band closes without gaps.
    const int segments = 48;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * 3.14159265f * i / segments, b = 2.0f * 3.14159265f * (i + 1) / segments;
        // The corners walk round the outline: inner and outer at a, then outer and inner at b.
        // Another order would make the quad cross itself.
        const Vec2 quad[4] = {c + Vec2(std::cos(a), std::sin(a)) * inner, c + Vec2(std::cos(a), std::sin(a)) * outer,
                              c + Vec2(std::cos(b), std::sin(b)) * outer, c + Vec2(std::cos(b), std::sin(b)) * inner};
        d->drawSolidPoly(quad, 4, colour);
    }
}

// Places the label by root's content size, so root must already be sized, as canvas does. Call it
// after adding the shape, so that the text is the later child and lies on top.
void caption(eng::Node* root, const std::string& text, float size, const Color4F& fill) {
    // Dark text on light fills, light text on dark ones.
    const float light = 0.3f * fill.r + 0.6f * fill.g + 0.1f * fill.b;
    eng::Label* label = eng::Label::createWithSystemFont(text, "", size);
    // Green weighs most: pure green gives 0.6 and gets dark text, pure red gives 0.3 and gets
    // light text.
    label->setTextColor(light > 0.55f ? eng::Color4B(20, 20, 20, 255) : eng::Color4B(250, 250, 250, 255));
    label->setPosition(root->getContentSize().width / 2, root->getContentSize().height / 2);
    root->addChild(label);
}

// Sets the content size because caption finds the middle of the picture from it.
eng::Node* canvas(int side) {
    eng::Node* root = eng::Node::create();
    root->setContentSize(eng::Size(static_cast<float>(side), static_cast<float>(side)));
    return root;
}

// The disc's radius is 0.44 of the side: for side 64 it is about 28.2 around (32, 32), which
// leaves a margin of nearly 4 at the edge.
eng::Node* animal(const rapidjson::Value& entry, int side) {
    eng::Node* root = canvas(side);
    eng::DrawNode* d = eng::DrawNode::create();
    d->drawSolidCircle(Vec2(side / 2.0f, side / 2.0f), side * 0.44f, 0.0f, 48, colourOf(entry["fill"]));
    root->addChild(d);
    return root;
}

// The mark selects the shape, and a mark that matches no case gives a picture with nothing drawn
// on it. Bars are 8 units thick at any side, while their length and the other shapes scale with
// it.
eng::Node* special(const std::string& mark, int side) {
    eng::Node* root = canvas(side);
    eng::DrawNode* d = eng::DrawNode::create();
    const Color4F white(1, 1, 1, 1);
    const float s = static_cast<float>(side), c = s / 2;
    if (mark == "horizontal") d->drawSolidRect(Vec2(s * 0.1f, c - 4), Vec2(s * 0.9f, c + 4), white);
    if (mark == "vertical") d->drawSolidRect(Vec2(c - 4, s * 0.1f), Vec2(c + 4, s * 0.9f), white);
    if (mark == "ring") ring(d, Vec2(c, c), s * 0.36f, s * 0.26f, white);
    if (mark == "star") {
        // Two overlapping triangles make a six-pointed star. Their heights mirror each other about
        // the middle: 0.85 and 0.32 against 0.15 and 0.68.
        const Vec2 up[3] = {Vec2(c, s * 0.85f), Vec2(s * 0.2f, s * 0.32f), Vec2(s * 0.8f, s * 0.32f)};
        const Vec2 down[3] = {Vec2(c, s * 0.15f), Vec2(s * 0.8f, s * 0.68f), Vec2(s * 0.2f, s * 0.68f)};
        d->drawSolidPoly(up, 3, white);
        d->drawSolidPoly(down, 3, white);
    }
    root->addChild(d);
    return root;
}

// Draws the backdrop chosen by shape and puts the entry's text over it. A shape that none of the
// branches names gets the plain disc.
eng::Node* kind(const rapidjson::Value& entry, int side) {
    eng::Node* root = canvas(side);
    eng::DrawNode* d = eng::DrawNode::create();
    const std::string shape = entry["shape"].GetString();
    const Color4F fill = colourOf(entry["fill"]);
    const float s = static_cast<float>(side), c = s / 2;
    if (shape == "floor") {
        d->drawSolidRect(Vec2(0, 0), Vec2(s, s), colourOf(entry["fill"], 0.7f));
    } else if (shape == "frame") {
        d->drawSolidRect(Vec2(0, 0), Vec2(s, s), colourOf(entry["fill"], 0.35f));
        // Five outlines, each one unit inside the last, build a solid border 5 units thick around
        // the fainter fill.
        for (float k = 0; k < 5; ++k) d->drawRect(Vec2(k, k), Vec2(s - k, s - k), fill);
    } else if (shape == "ring") {
        ring(d, Vec2(c, c), s * 0.46f, s * 0.34f, fill);
    } else if (shape == "diamond") {
        const Vec2 points[4] = {Vec2(c, s * 0.06f), Vec2(s * 0.94f, c), Vec2(c, s * 0.94f), Vec2(s * 0.06f, c)};
        d->drawSolidPoly(points, 4, fill);
    } else {
        d->drawSolidCircle(Vec2(c, c), s * 0.42f, 0.0f, 48, fill);
    }
    root->addChild(d);
    // Passing white makes caption choose dark text for floor, frame and ring whatever their fill;
    // the diamond and the disc let their own fill decide.
    caption(root, entry["text"].GetString(), 16, shape == "floor" || shape == "frame" || shape == "ring" ? Color4F(1, 1, 1, 1) : fill);
    return root;
}

// Checks all three lists before adding anything, so out is untouched on failure. Animals, specials
// and kinds then take their cells in that order.
bool collect(const rapidjson::Document& source, int side, std::vector<Picture>& out, std::string& error) {
    for (const char* part : {"animals", "specials", "kinds"}) {
        if (!source.HasMember(part) || !source[part].IsArray()) {
            error = std::string("the art source has no ") + part;
            return false;
        }
    }
    // Animals are named by their colour number, so colour 3 becomes animal/3.png; the other two
    // groups use the entry's name.
    for (const auto& a : source["animals"].GetArray())
        out.push_back({"animal/" + std::to_string(a["colour"].GetInt()) + ".png", animal(a, side)});
    for (const auto& s : source["specials"].GetArray())
        out.push_back({std::string("special/") + s["name"].GetString() + ".png", special(s["mark"].GetString(), side)});
    for (const auto& k : source["kinds"].GetArray())
        out.push_back({std::string("kind/") + k["name"].GetString() + ".png", kind(k, side)});
    return true;
}

// Lays the pictures out on one page and writes it with its frame list as plist/NAME.plist.
bool writeSheet(const std::vector<Picture>& pictures, int side, const std::string& outFolder,
                const std::string& name, std::string& error) {
    const int columns = ArtSheet::COLUMNS;
    // Rounds up to whole rows: 16 pictures need (16 + 15) / 16 = 1 row, 17 need 2.
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    const int width = columns * side, height = rows * side;
    // Starts at zero in all four channels, so cells left over in the last row stay fully
    // transparent.
    std::vector<uint8_t> page(static_cast<size_t>(width) * height * 4, 0);
    eng::ValueMap frames;
    eng::Renderer* renderer = eng::Director::getInstance()->getRenderer();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Cells fill from left to right, then downwards. With side 64, picture 17 lands at x = 64,
        // y = 64, measured from the top left.
        const int x = static_cast<int>(i % columns) * side, y = static_cast<int>(i / columns) * side;
        const std::vector<uint8_t> pixels = renderer->drawPicture(pictures[i].root, side, side)->bytesTopDown();
        // A page row is wider than a picture row, so the copy goes row by row. For picture 17 with
        // side 64 the page is 1024 wide, and its first row starts at byte (64 * 1024 + 64) * 4 =
        // 262400.
        for (int row = 0; row < side; ++row)
            std::memcpy(&page[((y + row) * static_cast<size_t>(width) + x) * 4], &pixels[row * side * 4], side * 4);
        // Frame names have to be unique within a sheet: a repeated name keeps only the rectangle
        // of the later picture.
        frames[pictures[i].frame] = eng::Value(eng::ValueMap{
            {"x", eng::Value(x)}, {"y", eng::Value(y)}, {"width", eng::Value(side)}, {"height", eng::Value(side)}});
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->createDirectory(outFolder + "/plist");
    const std::string png = outFolder + "/plist/" + name + ".png", plist = outFolder + "/plist/" + name + ".plist";
    eng::Image image;
    // The image goes first, so when it cannot be written no property list is written that would
    // refer to it.
    if (!image.initWithRawData(page.data(), page.size(), width, height, true) || !image.saveToFile(png)) {
        error = "cannot write " + png;
        return false;
    }
    // The texture is given as a bare file name because both files are in the same folder.
    eng::ValueMap sheet{{"frames", eng::Value(frames)},
                        {"metadata", eng::Value(eng::ValueMap{{"textureFileName", eng::Value(name + ".png")}})}};
    if (!files->writeStringToFile(eng::PropertyList::write(sheet), plist)) {
        error = "cannot write " + plist;
        return false;
    }
    return true;
}

// A flat square in a colour with a short code on it.
eng::Node* tile(const Color4F& fill, const std::string& text, int side) {
    eng::Node* root = canvas(side);
    eng::DrawNode* d = eng::DrawNode::create();
    const float s = static_cast<float>(side);
    // The inset of 8% on each side keeps neighbouring squares apart on the page: for side 64 the
    // square runs from 5.12 to 58.88.
    d->drawSolidRect(Vec2(s * 0.08f, s * 0.08f), Vec2(s * 0.92f, s * 0.92f), fill);
    root->addChild(d);
    caption(root, text, 16, fill);
    return root;
}

// Each step takes 12% off the brightness, from 1.0 at step 0 to 0.52 at step 4, and step 5 starts
// again at full. Alpha is kept. Steps must not be negative, or the factor would rise above 1.
Color4F shaded(const Color4F& c, int step) {
    const float k = 1.0f - 0.12f * static_cast<float>(step % 5);
    return Color4F(c.r * k, c.g * k, c.b * k, c.a);
}

// A value that is not a list counts as holding nothing, and elements that are not ints are passed
// over.
bool isIn(const rapidjson::Value& list, int n) {
    if (!list.IsArray()) return false;
    for (const auto& v : list.GetArray())
        if (v.IsInt() && v.GetInt() == n) return true;
    return false;
}

// The board sprites' frames: bubbles/K.png per kind, bubbles/K/C.png per colour of a coloured
// kind and bubbles/K/L.png per level of a graded one, the cell centres and strokes under img/.
void collectBoard(const rapidjson::Value& board, const rapidjson::Value& animals, int side,
                  std::vector<Picture>& out) {
    for (const auto& row : board["kinds"].GetArray()) {
        const Color4F fill = colourOf(row["fill"]);
        const std::string text = row["text"].GetString();
        // Ranges include both ends, so [5, 5] is a single kind.
        for (const auto& range : row["kinds"].GetArray()) {
            const int first = range[0].GetInt(), last = range[1].GetInt();
            for (int k = first; k <= last; ++k) {
                // Kinds of a longer range are numbered from 1: the range [10, 12] with text "A"
                // gives A1, A2 and A3, while a range of one kind shows the bare text.
                const std::string code = last > first ? text + std::to_string(k - first + 1) : text;
                const std::string base = "bubbles/" + std::to_string(k);
                out.push_back({base + ".png", tile(shaded(fill, k - first), code, side)});
                // A coloured kind keeps its code but takes the animal's fill, so its tiles match
                // that animal's disc. Colours of 0 or below get no tile.
                if (isIn(board["coloured"], k))
                    for (const auto& a : animals.GetArray())
                        if (a["colour"].GetInt() > 0)
                            out.push_back({base + "/" + std::to_string(a["colour"].GetInt()) + ".png",
                                           tile(colourOf(a["fill"]), code, side)});
                // Levels are named from 0 but shaded from step 1, so level 0 is already darker
                // than the row's fill. Shading starts from the row's fill and not from the kind's
                // own shade, so all kinds of a range share the same level colours.
                if (row.HasMember("levels"))
                    for (int level = 0; level < row["levels"].GetInt(); ++level)
                        out.push_back({base + "/" + std::to_string(level) + ".png",
                                       tile(shaded(fill, level + 1), code, side)});
            }
        }
    }
    const Color4F centre = colourOf(board["centre"]);
    out.push_back({"img/tile_center.png", tile(centre, "", side)});
    // One shading step, 0.88 of the first centre's brightness, tells the two centres apart.
    out.push_back({"img/tile_center_02.png", tile(shaded(centre, 1), "", side)});
    for (int i = 1; i <= 7; ++i) out.push_back({"img/" + std::to_string(i) + ".png", tile(colourOf(board["stroke"]), std::to_string(i), side)});
}

// A corner set: FOLDER/3.png to FOLDER/22.png, one quarter each.
std::vector<Picture> corners(const std::string& folder, const Color4F& fill, int side) {
    std::vector<Picture> out;
    // Twenty pictures take two rows of the page, with the last twelve cells empty.
    for (int i = 3; i <= 22; ++i) out.push_back({folder + "/" + std::to_string(i) + ".png", tile(fill, std::to_string(i), side)});
    return out;
}

}  // namespace

// The side falls back to 64 when "image" is absent or not an int. A missing list ends the build
// before a file is written.
bool ArtSheet::build(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    const int side = source.HasMember("image") && source["image"].IsInt() ? source["image"].GetInt() : 64;
    std::vector<Picture> pictures;
    if (!collect(source, side, pictures, error)) return false;
    return writeSheet(pictures, side, outFolder, "placeholder", error);
}

bool ArtSheet::buildBoard(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    const int side = source.HasMember("image") && source["image"].IsInt() ? source["image"].GetInt() : 64;
    if (!source.HasMember("board") || !source["board"].IsObject() || !source["board"].HasMember("kinds")) {
        error = "the art source has no board";
        return false;
    }
    const rapidjson::Value& board = source["board"];
    std::vector<Picture> pictures;
    collectBoard(board, source["animals"], side, pictures);
    // The sheets are written in turn and the first failure stops the rest, leaving its reason in
    // error and the earlier sheets on disk.
    return writeSheet(pictures, side, outFolder, "bubbles", error) &&
           writeSheet(corners("golds", colourOf(board["golds"]), side), side, outFolder, "golds", error) &&
           writeSheet(corners("infection", colourOf(board["infection"]), side), side, outFolder, "infection", error);
}

// Only makes sure the part is an object, which buildTiles relies on; "side" and "frames" are
// checked there.
bool ArtSheet::buildHud(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    if (!source.HasMember("hud") || !source["hud"].IsObject()) {
        error = "the art source has no hud with \"side\" and \"frames\"";
        return false;
    }
    return buildTiles(source["hud"], "battleui", outFolder, error);
}

// Each sheet is checked just before it is built, so a bad one ends the run with the sheets ahead
// of it already written.
bool ArtSheet::buildSheets(const rapidjson::Document& source, const std::string& outFolder, std::string& error) {
    if (!source.HasMember("sheets") || !source["sheets"].IsArray()) {
        error = "the art source has no sheets";
        return false;
    }
    for (const auto& sheet : source["sheets"].GetArray()) {
        if (!sheet.IsObject() || !sheet.HasMember("sheet") || !sheet["sheet"].IsString()) {
            error = "a sheet needs \"sheet\", \"side\" and \"frames\"";
            return false;
        }
        if (!buildTiles(sheet, sheet["sheet"].GetString(), outFolder, error)) return false;
    }
    return true;
}

// Shared by the hud and the further sheets. The caller must pass an object, since HasMember works
// only on one. Writing starts after the last frame has been read, so a rejected frame leaves no
// partial sheet.
bool ArtSheet::buildTiles(const rapidjson::Value& part, const std::string& sheet, const std::string& outFolder,
                          std::string& error) {
    if (!part.HasMember("frames") || !part["frames"].IsArray() || !part.HasMember("side") || !part["side"].IsInt()) {
        error = "the sheet " + sheet + " has no \"side\" and \"frames\"";
        return false;
    }
    const int side = part["side"].GetInt();
    std::vector<Picture> pictures;
    for (const auto& entry : part["frames"].GetArray()) {
        if (!entry.HasMember("frame") || !entry["frame"].IsString() || !entry.HasMember("text") ||
            !entry["text"].IsString()) {
            error = "a frame of " + sheet + " needs \"frame\", \"fill\" [r, g, b] and \"text\"";
            return false;
        }
        pictures.push_back({entry["frame"].GetString(), tile(colourOf(entry["fill"]), entry["text"].GetString(), side)});
    }
    return writeSheet(pictures, side, outFolder, sheet, error);
}
