/*
 * Loads tile maps from XML and checks sizes, properties, objects, tile numbers and drawn pixels,
 * then the refusal of damaged maps. Most maps come from TmxWriter; the malformed ones are written
 * by hand because they must break the format at a chosen point. A map that cannot be read gives
 * null and a logged cause, while a missing tileset image only leaves the tiles undrawn. The log is
 * shared by all tests, so it is emptied after each one.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Pictures.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/render/FrameBuffer.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXObjectGroup.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tmxwriter/TmxWriter.h"

namespace {

using eng::TMXTiledMap;
using eng::Value;
using eng::ValueMap;
using m3test::TmxWriter;
using Encoding = TmxWriter::Encoding;

class TiledMapTest : public ::testing::Test {
protected:
    // The same folder is given to createWithXML as the place where image names inside the map are
    // looked up. It has no files in it until a test calls writePage.
    void SetUp() override { folder = eng::FileUtils::getInstance()->getWritablePath() + "tmx/"; }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::Log::clear();
    }

    // A 2 x 2 page of 1 x 1 tiles, top row first: gid 1 red, 2 green, 3 blue, 4 white.
    void writePage() {
        const std::vector<uint8_t> bytes = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(bytes.data(), bytes.size(), 2, 2, true));
        eng::FileUtils::getInstance()->createDirectory(folder);
        ASSERT_TRUE(image.saveToFile(folder + "page.png"));
    }

    std::string folder;
};

TEST_F(TiledMapTest, GivesContentSizePropertiesAndObjectsInItsOwnSpace) {
    std::string xml = TmxWriter(10, 5, 8, 8)
                          .property({"page", "int", "3"})
                          .objectGroup("items", {{1, "start", "spot", 0, 0, 8, 8, {{"animation", "", "idle"}}},
                                                 {2, "flag", "", 16, 24, 8, 16, {{"level", "int", "7"}, {"on", "bool", "true"}}},
                                                 {3, "dot", "", 40, 40, 0, 0, {{"scale", "float", "1.5"}}}})
                          .write();
    TMXTiledMap* map = TMXTiledMap::createWithXML(xml, folder);
    ASSERT_NE(map, nullptr);
    // The content size is in pixels, 10 * 8 by 5 * 8, while the map size below counts tiles.
    EXPECT_EQ(map->getContentSize(), eng::Size(80, 40));
    EXPECT_EQ(map->getMapSize(), eng::Size(10, 5));
    EXPECT_EQ(map->getProperty("page").asInt(), 3);
    ASSERT_EQ(map->getObjectGroup("missing"), nullptr);
    eng::TMXObjectGroup* group = map->getObjectGroup("items");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getObjects().size(), 3u);

    const struct {
        // The file measures y down to an object's top edge, the group measures it up to the bottom
        // edge. For "flag" that is 40 - 24 - 16 = 0, for "start" 40 - 0 - 8 = 32.
        const char* name;
        float x, y, width, height;  // y up from the map's bottom: 40 - file y - height
    } expected[] = {{"start", 0, 32, 8, 8}, {"flag", 16, 0, 8, 16}, {"dot", 40, 0, 0, 0}};
    for (const auto& e : expected) {
        ValueMap object = group->getObject(e.name);
        // The lookup gives an empty map for an unknown name, so this stops before the reads below
        // could add default entries by indexing.
        ASSERT_FALSE(object.empty()) << e.name;
        EXPECT_FLOAT_EQ(object["x"].asFloat(), e.x) << e.name;
        EXPECT_FLOAT_EQ(object["y"].asFloat(), e.y) << e.name;
        EXPECT_FLOAT_EQ(object["width"].asFloat(), e.width) << e.name;
        EXPECT_FLOAT_EQ(object["height"].asFloat(), e.height) << e.name;
    }
    ValueMap start = group->getObject("start");
    // The type and the custom properties stand in the same map as x, y and the size, with their
    // declared types converted.
    EXPECT_EQ(start["type"].asString(), "spot");
    EXPECT_EQ(start["animation"].asString(), "idle");
    ValueMap flag = group->getObject("flag");
    EXPECT_EQ(flag["level"].asInt(), 7);
    EXPECT_TRUE(flag["on"].asBool());
    EXPECT_FLOAT_EQ(group->getObject("dot")["scale"].asFloat(), 1.5f);
    EXPECT_TRUE(group->getObject("nobody").empty());
}

TEST_F(TiledMapTest, EveryEncodingGivesTheSameTilesFlipBitsCleared) {
    // The top bit of the third number is a flip flag and must not show in the result. 70000 is
    // more than 16 bits can hold, so it needs the higher bytes of each entry, and 0 is an empty
    // cell.
    const std::vector<uint32_t> gids = {1, 2, 0x80000003u, 4, 0, 70000};
    for (Encoding encoding : {Encoding::Csv, Encoding::Base64, Encoding::Zlib, Encoding::Gzip}) {
        // The map has no tileset: tile numbers are read back as written even when no page covers
        // them.
        TMXTiledMap* map = TMXTiledMap::createWithXML(TmxWriter(3, 2, 4, 4).layer("ground", gids, encoding).write(), folder);
        ASSERT_NE(map, nullptr) << int(encoding);
        eng::TMXLayer* layer = map->getLayer("ground");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLayerSize(), eng::Size(3, 2));
        std::vector<uint32_t> read;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) read.push_back(layer->getTileGIDAt(eng::Vec2(column, row)));
        EXPECT_EQ(read, (std::vector<uint32_t>{1, 2, 3, 4, 0, 70000})) << int(encoding);
        // Column 3 is just outside a layer three tiles wide and gives 0, the same answer as an
        // empty cell.
        EXPECT_EQ(layer->getTileGIDAt(eng::Vec2(3, 0)), 0u);
    }
}

TEST_F(TiledMapTest, TilesDrawFromTheirPage) {
    writePage();
    // Blue with a flip bit, then a gid no tileset page holds.
    std::string xml = TmxWriter(2, 2, 1, 1).tileset(1, 1, 1, "page.png").layer("l", {1, 2, 0x40000003u, 9}).write();
    TMXTiledMap* map = TMXTiledMap::createWithXML(xml, folder);
    ASSERT_NE(map, nullptr);
    eng::Node* root = eng::Node::create();
    root->addChild(map);
    auto frame = m3test::picture(root, 2, 2);
    // The layer lists its top row first and the frame counts rows from the bottom, so the first
    // tile is found at (0, 1).
    EXPECT_EQ(frame->getPixel(0, 1), eng::Color4B(255, 0, 0, 255));
    EXPECT_EQ(frame->getPixel(1, 1), eng::Color4B(0, 255, 0, 255));
    EXPECT_EQ(frame->getPixel(0, 0), eng::Color4B(0, 0, 255, 255));
    EXPECT_EQ(frame->getPixel(1, 0).a, 0);
}

TEST_F(TiledMapTest, AMissingTilesetImageLeavesTheLayerBlank) {
    std::string xml = TmxWriter(2, 2, 1, 1).tileset(1, 1, 1, "no_page.png").layer("l", {1, 1, 1, 1}).write();
    TMXTiledMap* map = TMXTiledMap::createWithXML(xml, folder);
    // The map must still load here, because its size, objects and tile numbers are usable without
    // the picture.
    ASSERT_NE(map, nullptr);
    eng::Node* root = eng::Node::create();
    root->addChild(map);
    EXPECT_EQ(m3test::coverage(*m3test::picture(root, 2, 2)), "..\n..\n");
}

TEST_F(TiledMapTest, AMissingFileIsNullWithItsName) {
    EXPECT_EQ(TMXTiledMap::create("maps/none.tmx"), nullptr);
    EXPECT_TRUE(eng::Log::contains("maps/none.tmx"));
}

// The map and its layer have 2 x 2 cells, so the data must hold exactly four numbers, or 16 bytes
// when it is binary.
std::string layerWith(const std::string& data) {
    return "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"4\" tileheight=\"4\">"
           "<layer name=\"l\" width=\"2\" height=\"2\">" + data + "</layer></map>";
}

std::string overInflating() {
    // These are 256 numbers, or 1024 bytes, for a layer that needs 16. Inflating has to stop at
    // the size the layer calls for instead of growing with the data.
    std::vector<uint32_t> many(4 * 64, 1);
    return layerWith("<data encoding=\"base64\" compression=\"zlib\">" + TmxWriter::base64(many, Encoding::Zlib) +
                     "</data>");
}

std::string deeplyNested() {
    std::string open, close;
    // Together with the map element this nests 61 levels, all properly closed, so depth is the
    // only reason left to refuse it.
    for (int i = 0; i < 60; ++i) {
        open += "<a>";
        close += "</a>";
    }
    return "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\">" + open + close + "</map>";
}

TEST_F(TiledMapTest, BadMapsAreNullWithTheirCauseLogged) {
    // Each map has one defect, and the cause is part of the expected message, so a refusal for
    // some other reason fails the case. In "short base64" the eight characters hold four bytes,
    // one tile number instead of four. In "huge layer" the map's own size is valid, so the layer's
    // size has to be checked separately.
    const struct {
        const char* what;
        std::string xml;
        const char* cause;
    } cases[] = {
        {"malformed", "<map width=\"2\"", "malformed XML"},
        {"no map", "<tileset/>", "no map element"},
        {"short data", layerWith("<data encoding=\"csv\">1,2,3</data>"), "not width x height"},
        {"long data", layerWith("<data encoding=\"csv\">1,2,3,4,5</data>"), "not width x height"},
        {"unknown encoding", layerWith("<data encoding=\"xml\"/>"), "unknown layer encoding"},
        {"unknown compression", layerWith("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"), "unknown compression"},
        {"bad base64", layerWith("<data encoding=\"base64\">@@@@</data>"), "bad base64"},
        {"short base64", layerWith("<data encoding=\"base64\">AAAAAA==</data>"), "not width x height"},
        {"over-cap inflate", overInflating(), "does not inflate"},
        {"external tileset", "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"><tileset firstgid=\"1\" source=\"a.tsx\"/></map>",
         "external tilesets"},
        {"huge map", "<map width=\"100000\" height=\"100000\" tilewidth=\"8\" tileheight=\"8\"/>", "map size out of range"},
        {"huge layer", "<map width=\"2\" height=\"2\" tilewidth=\"4\" tileheight=\"4\"><layer width=\"5000\" height=\"5000\"/></map>",
         "layer size out of range"},
        {"isometric", "<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>", "orientation"},
        {"deep", deeplyNested(), "too deep"},
    };
    for (const auto& c : cases) {
        // Several cases share a cause, so a message left from the case before could satisfy the
        // check for this one.
        eng::Log::clear();
        EXPECT_EQ(TMXTiledMap::createWithXML(c.xml, folder), nullptr) << c.what;
        EXPECT_TRUE(eng::Log::contains(c.cause)) << c.what;
    }
}

TEST_F(TiledMapTest, DamagedMapsNeverCrash) {
    // One layer is compressed and the other plain text, so random edits reach both ways of reading
    // tiles. The missing image does no harm, since a map without its page still loads.
    std::string good = TmxWriter(4, 3, 8, 8)
                           .tileset(1, 8, 8, "no_page.png")
                           .layer("a", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, Encoding::Zlib)
                           .layer("b", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, Encoding::Csv)
                           .objectGroup("o", {{1, "n", "t", 1, 2, 3, 4, {{"p", "int", "5"}}}})
                           .write();
    // The fixed seed gives the same sequence of numbers in each run, so a failing round can be
    // repeated.
    std::mt19937 random(20261228);
    int loaded = 0;
    for (int round = 0; round < 400; ++round) {
        std::string damaged = good;
        // Between one and eight bytes are overwritten. A new byte may equal the old one, and some
        // edits hit harmless places, so part of the maps can still load.
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < edits; ++i) damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        // Rounds 0, 5, 10 and so on, 80 of the 400, are also cut short at a random length, which
        // may be zero.
        if (round % 5 == 0) damaged.resize(random() % damaged.size());
        if (TMXTiledMap::createWithXML(damaged, folder)) ++loaded;
    }
    // The main check is that all rounds finish. This one only asks that at least one map was
    // refused, which shows that the damage had an effect.
    EXPECT_LT(loaded, 400);
}

}  // namespace
