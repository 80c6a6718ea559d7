/*
 * Runs the fixture tool as a separate process on small JSON sources and reads its output back with
 * the atlas and skeleton readers and the image loader. A test gets an emptied folder from
 * freshFolder, and runTool writes the source there and passes the folder to the tool, whose
 * results are expected in its EFFECT subfolder. Good sources must exit with 0 and give files that
 * load and have the right pixels. Bad ones must exit with 1.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/images/Image.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonJson.h"

namespace {

// Runs the fixture tool on a source; answers its exit code.
int runTool(const std::string& source, const std::string& folder) {
    const std::string path = folder + "/source.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(path) << source;
    // The single quotes keep paths with spaces whole. The tool's messages are discarded, so a test
    // sees the exit code alone.
    const std::string command = std::string("'") + M3_SKEL_EXECUTABLE + "' '" + path + "' '" + folder + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // The macros unpack the wait status. Without a normal exit the answer is -1, which matches
    // neither the 0 nor the 1 that the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string freshFolder() {
    // There is a current test only while one runs, so call this from inside a test body.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const char* base = std::getenv("M3_WRITABLE_PATH");
    const std::filesystem::path dir = std::filesystem::path(base && *base ? base : "/tmp") /
                                      (std::string("sheet_") + info->name() + "_" + std::to_string(::getpid()));
    // The name depends on the test and the process, so a second call in the same test empties and
    // returns the same folder; whatever the first run wrote is gone.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Regions have a size and a colour but no position. The tool chooses where they go on the page, so
// the test takes the positions from the atlas.
const char* const kSource = R"({"skeletons": {"pair": {
  "regions": {"red": {"size": [4, 3], "color": "ff0000ff"}, "blue": {"size": [2, 5], "color": "0000ff"}},
  "skeleton": {
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "red"}, {"name": "b", "bone": "root", "attachment": "blue"}],
    "skins": [{"name": "default", "attachments": {"a": {"red": {"width": 4, "height": 3}},
                                                  "b": {"blue": {"width": 2, "height": 5}}}}],
    "animations": {"still": {}}
  }}}})";

TEST(SkeletonSheet, WritesASkeletonItsAtlasAndAPageOfFlatRegions) {
    const std::string dir = freshFolder();
    ASSERT_EQ(runTool(kSource, dir), 0);
    auto atlas = skel::Atlas::createFromFile(dir + "/EFFECT/pair.atlas");
    ASSERT_NE(atlas, nullptr);
    skel::SkeletonJson reader(atlas.get());
    auto data = reader.readSkeletonDataFile(dir + "/EFFECT/pair.json");
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->findAnimation("still"), nullptr);
    const skel::AtlasRegion* red = atlas->findRegion("red");
    const skel::AtlasRegion* blue = atlas->findRegion("blue");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->width, 4);
    EXPECT_EQ(blue->height, 5);
    eng::Image page;
    ASSERT_TRUE(page.initWithImageFile(dir + "/EFFECT/pair.png"));
    // Four bytes a pixel, row after row; the cast makes the offset be computed in size_t instead
    // of int.
    auto pixel = [&](int x, int y) { return page.getData() + (static_cast<size_t>(y) * page.getWidth() + x) * 4; };
    EXPECT_EQ(pixel(red->x, red->y)[0], 255);
    EXPECT_EQ(pixel(red->x, red->y)[2], 0);
    // One across and four down is the far corner of the 2 x 5 region, so the fill must reach its
    // last pixel.
    EXPECT_EQ(pixel(blue->x + 1, blue->y + 4)[2], 255);
    EXPECT_EQ(pixel(blue->x + 1, blue->y + 4)[3], 255);  // rrggbb is opaque
    EXPECT_EQ(pixel(0, 0)[3], 0);                        // padding stays clear
}

TEST(SkeletonSheet, ASourceThatCannotMakeALoadableSkeletonFails) {
    // The last source is well-formed and its skeleton is complete in itself, but its attachment
    // names a region "r" that the empty region list does not have.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "{"},
        {"no skeletons", R"({"other": {}})"},
        {"no regions", R"({"skeletons": {"x": {"skeleton": {"bones": [{"name": "root"}]}}}})"},
        {"a region without size", R"({"skeletons": {"x": {"regions": {"r": {}}, "skeleton": {}}}})"},
        {"a bad colour", R"({"skeletons": {"x": {"regions": {"r": {"size": [1, 1], "color": "red"}}, "skeleton": {}}}})"},
        {"a skeleton naming a region it lacks",
         R"({"skeletons": {"x": {"regions": {}, "skeleton": {"bones": [{"name": "root"}],
            "slots": [{"name": "a", "bone": "root", "attachment": "r"}],
            "skins": [{"name": "default", "attachments": {"a": {"r": {}}}}]}}}})"},
    };
    for (const auto& [name, source] : cases) {
        // Adds the case's name to a failure message, since the loop shares one expectation.
        SCOPED_TRACE(name);
        EXPECT_EQ(runTool(source, freshFolder()), 1);
    }
}

// The short form of placeholder content: a body of the look's colour, a region and a skin per
// skin colour, empty slots, and animations of their durations with their events.
TEST(SkeletonSheet, ALookBecomesABodyWithItsSkinsSlotsAnimationsAndEvents) {
    const std::string dir = freshFolder();
    // An animation may be a bare duration, as "stand" is, or an object with a time and events, as
    // "bomb" is.
    ASSERT_EQ(runTool(R"({"skeletons": {"piece": {"look": {"size": [20, 10], "color": "ff0000ff",
        "skins": {"skin_1": "00ff00ff"}, "slots": ["yuansu"],
        "animations": {"stand": 0.5, "bomb": {"time": 0.3, "events": {"boom": 0.1}}}}}}})", dir), 0);
    auto atlas = skel::Atlas::createFromFile(dir + "/EFFECT/piece.atlas");
    ASSERT_NE(atlas, nullptr);
    skel::SkeletonJson reader(atlas.get());
    auto data = reader.readSkeletonDataFile(dir + "/EFFECT/piece.json");
    ASSERT_NE(data, nullptr) << reader.getError();
    ASSERT_NE(data->findAnimation("stand"), nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("stand")->getDuration(), 0.5f);
    ASSERT_NE(data->findAnimation("bomb"), nullptr);
    // The length comes from "time", 0.3, although the only event lies earlier, at 0.1.
    EXPECT_FLOAT_EQ(data->findAnimation("bomb")->getDuration(), 0.3f);
    EXPECT_NE(data->findEvent("boom"), nullptr);
    EXPECT_NE(data->findSkin("skin_1"), nullptr);
    EXPECT_GE(data->findSlot("yuansu"), 0);
    EXPECT_GE(data->findSlot("body"), 0);
    const skel::AtlasRegion* body = atlas->findRegion("body");
    // A skin's region is named after the body region and the skin: "body" and "skin_1" give
    // "body_skin_1".
    const skel::AtlasRegion* skin = atlas->findRegion("body_skin_1");
    ASSERT_TRUE(body && skin);
    EXPECT_EQ(body->width, 20);
    EXPECT_EQ(body->height, 10);
    eng::Image page;
    ASSERT_TRUE(page.initWithImageFile(dir + "/EFFECT/piece.png"));
    auto pixel = [&](const skel::AtlasRegion* r) {
        // Samples one pixel in from the region's corner on both axes.
        return page.getData() + (static_cast<size_t>(r->y + 1) * page.getWidth() + r->x + 1) * 4;
    };
    EXPECT_EQ(pixel(body)[0], 255);
    EXPECT_EQ(pixel(skin)[1], 255);
    // The body is red and the skin green, so a zero red channel shows that the skin's region was
    // not painted in the body's colour.
    EXPECT_EQ(pixel(skin)[0], 0);
}

TEST(SkeletonSheet, ALookThatCannotBeMadeFails) {
    // A source spoils one entry of the short form: the look itself, its size, a skin's colour, a
    // duration, an event's time or the slot list. The duration 0 is refused although it is a
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"not an object", R"({"skeletons": {"x": {"look": 3}}})"},
        {"a bad size", R"({"skeletons": {"x": {"look": {"size": [1]}}}})"},
        {"a skin without a colour", R"({"skeletons": {"x": {"look": {"skins": {"a": 1}}}}})"},
        {"a bad skin colour", R"({"skeletons": {"x": {"look": {"skins": {"a": "green"}}}}})"},
        {"an endless animation", R"({"skeletons": {"x": {"look": {"animations": {"a": 0}}}}})"},
        {"an event without a time", R"({"skeletons": {"x": {"look": {"animations": {"a": {"time": 1, "events": {"e": "x"}}}}}}})"},
        {"slots not a list", R"({"skeletons": {"x": {"look": {"slots": "yuansu"}}}})"},
    };
    for (const auto& [name, source] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runTool(source, freshFolder()), 1);
    }
}

}  // namespace
