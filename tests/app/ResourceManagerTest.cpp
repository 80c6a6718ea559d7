/*
 * Loads small JSON configurations into the ResourceManager and compares all of its lists with the
 * expected ones in one go. The fixture writes each text to a file of its own in a temporary
 * directory. The manager is a singleton whose lists grow with each load, so a test that needs
 * empty lists destroys the instance first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "tests/zubCore/TestFiles.h"

namespace {

using Lists = std::vector<std::vector<std::string>>;

class ResourceLists : public ::testing::Test {
protected:
    void SetUp() override { dir = fwtest::makeTempDir(); }
    // Loads a file of that text (none when null) into the manager; the lists after it.
    Lists loadText(const char* text, bool* read = nullptr) {
        // The counter gives each load a new name, config-1.json, then config-2.json. With a null
        // text nothing is written under that name, which is how a missing file is staged.
        const std::string path = dir + "config-" + std::to_string(++files) + ".json";
        if (text) fwtest::writeText(path, text);
        const bool loaded = manager()->loadResourceConfig(path.c_str());
        if (read) *read = loaded;
        return lists();
    }
    static ResourceManager* manager() { return qz::SingletonT<ResourceManager>::getInstance(); }
    static Lists lists() {
        // Collects copies, so a result kept by a test does not change with later loads.
        Lists out;
        for (size_t kind = 0; kind < manager()->getListCount(); ++kind) out.push_back(manager()->getList(int(kind)));
        return out;
    }
    // Twelve lists, `kind` holding the files.
    static Lists only(int kind, std::vector<std::string> files) {
        Lists out(ResourceManager::KIND_COUNT);
        out[size_t(kind)] = std::move(files);
        return out;
    }

    std::string dir;
    int files = 0;
};

// A member that is not an array is skipped without failing the load: "png": "a.png" adds nothing
// while "skeleton" beside it is still read. Inside an array, items that are not strings are
// dropped, as the 7 under "sound".
TEST_F(ResourceLists, EachMemberFillsTheListOfItsKind) {
    const struct {
        const char* text;
        Lists lists;
    } cases[] = {
        {R"({"png": ["a.png", "b.png"], "music": []})", only(kFrameLoaderPng, {"a.png", "b.png"})},
        {R"({"png": [], "jpg": []})", Lists(ResourceManager::KIND_COUNT)},
        {R"({"png": "a.png", "texture": {"x": 1}, "skeleton": ["hero"]})", only(kFrameLoaderSkeleton, {"hero"})},
        {R"({"movie": ["intro.mp4"]})", only(kFrameLoaderJson, {"intro.mp4"})},
        {R"({"sound": ["a.mp3", 7, "b.mp3"]})", only(kFrameLoaderSound, {"a.mp3", "b.mp3"})},
    };
    for (const auto& c : cases) {
        // Without this the files of the previous case would still be in the lists.
        qz::SingletonT<ResourceManager>::destroyInstance();
        bool read = false;
        EXPECT_EQ(loadText(c.text, &read), c.lists) << c.text;
        EXPECT_TRUE(read) << c.text;
    }
    // "movie" was loaded one case before the last, and the instance has been destroyed since; the
    // entry is still found because the map is static.
    EXPECT_EQ(ResourceManager::RESOURCE_TYPES.at("movie"), kFrameLoaderJson) << "an unknown kind is entered as json";
}

TEST_F(ResourceLists, ASecondLoadAppends) {
    loadText(R"({"png": ["a.png"]})");
    EXPECT_EQ(loadText(R"({"png": ["b.png"], "plist": ["c.plist"]})"),
              [] {
                  Lists lists = only(kFrameLoaderPng, {"a.png", "b.png"});
                  lists[kFrameLoaderPlist] = {"c.plist"};
                  return lists;
              }());
}

TEST_F(ResourceLists, AFileThatIsMissingNotJsonOrNotAnObjectLeavesTheLists) {
    // Starts from a filled list, so that a failed load which cleared the lists would be noticed.
    const Lists before = loadText(R"({"jpg": ["bg.jpg"]})");
    // The cast gives all items of the braced list the same type; a bare nullptr among string
    // literals would not compile.
    for (const char* text : {static_cast<const char*>(nullptr), "not json {", R"(["png", "a.png"])", "7"}) {
        bool read = true;
        EXPECT_EQ(loadText(text, &read), before) << (text ? text : "missing");
        EXPECT_FALSE(read) << (text ? text : "missing");
    }
}

TEST_F(ResourceLists, TheBundledConfigurationLoads) {
    EXPECT_TRUE(manager()->loadResourceConfig("resourceConfig.json"));
    EXPECT_EQ(manager()->getList(kFrameLoaderSkeleton), std::vector<std::string>{"loading_main"});
    for (const std::string& file : manager()->getList(kFrameLoaderJpg))
        EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(file)) << file;
}

}  // namespace
