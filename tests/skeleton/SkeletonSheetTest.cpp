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
    std::ofstream(path) << source;
    const std::string command = std::string("'") + M3_SKEL_EXECUTABLE + "' '" + path + "' '" + folder + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string freshFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const char* base = std::getenv("M3_WRITABLE_PATH");
    const std::filesystem::path dir = std::filesystem::path(base && *base ? base : "/tmp") /
                                      (std::string("sheet_") + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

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
    auto pixel = [&](int x, int y) { return page.getData() + (static_cast<size_t>(y) * page.getWidth() + x) * 4; };
    EXPECT_EQ(pixel(red->x, red->y)[0], 255);
    EXPECT_EQ(pixel(red->x, red->y)[2], 0);
    EXPECT_EQ(pixel(blue->x + 1, blue->y + 4)[2], 255);
    EXPECT_EQ(pixel(blue->x + 1, blue->y + 4)[3], 255);  // rrggbb is opaque
    EXPECT_EQ(pixel(0, 0)[3], 0);                        // padding stays clear
}

TEST(SkeletonSheet, ASourceThatCannotMakeALoadableSkeletonFails) {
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
        SCOPED_TRACE(name);
        EXPECT_EQ(runTool(source, freshFolder()), 1);
    }
}

}  // namespace
