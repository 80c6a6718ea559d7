/*
 * Packs small JSON sources with the packer and checks what the engine's readers get back from the
 * result. Each test works in a fresh temporary directory that is also the assets root, so a file
 * packed there is opened by its relative name. Clips of kind "actor" are read by ActorData, action
 * tables of kind "sp" by SpineAnimationData. A source the packer refuses must end it with code 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/FileUtils.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/animation/ActorData.h"
#include "zubCore/component/cache/SpineAnimationData.h"

namespace {

class ClipPacker : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fwtest::makeTempDir();
        // The old instance goes first, so that no root or search path set by an earlier test can
        // answer the look-ups made here.
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setAssetsRoot(dir);
    }
    void TearDown() override { eng::FileUtils::destroyInstance(); }
    int pack(const std::string& kind, const std::string& source, const std::string& output) {
        // Each call overwrites the same source.json. Paths are joined without a separator, so dir
        // has to end with one.
        fwtest::writeText(dir + "source.json", source);
        return fwtest::runPacker(kind, dir + "source.json", dir + output);
    }
    std::string dir;
};

// The second frame names no image and the second step no hold; they must read back as image -1 and
// hold 1.
const char* const kClip = R"({
  "images": ["ANIMATION/knight.png"],
  "frames": [{"image": 0, "rect": [0, 0, 8, 8], "offset": [1, -2]}, {"rect": [0, 0, 4, 4]}],
  "actions": [
    {"attack": [1, 2, 3, 4], "collision": [5, 6, 7, 8],
     "sequences": [[{"frame": 0, "hold": 2, "event": "start"}, {"frame": 1}]]}
  ]
})";

TEST_F(ClipPacker, APackedClipReadsBackAsWritten) {
    ASSERT_EQ(pack("actor", kClip, "ANIMATION/knight.actor"), 0);
    auto data = qz::ActorData::createWithFile("ANIMATION/knight.actor");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->frames.size(), 2u);
    EXPECT_EQ(data->frames[0].offset, eng::Vec2(1, -2));
    EXPECT_EQ(data->frames[1].image, -1);
    EXPECT_EQ(data->actions[0].collisionBox, eng::Rect(5, 6, 7, 8));
    const auto* steps = data->getSequence(0, 0);
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].event, "start");
    EXPECT_EQ((*steps)[1].hold, 1);
    // Action 0 has a single sequence, so index 1 is already outside and answers null.
    EXPECT_EQ(data->getSequence(0, 1), nullptr);
}

TEST_F(ClipPacker, ABrokenClipSourceIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"no images", R"({"frames": [], "actions": []})"},
        {"frame of an unknown image", R"({"images": [], "frames": [{"image": 0, "rect": [0,0,1,1]}], "actions": []})"},
        {"short rect", R"({"images": [], "frames": [{"rect": [0,0,1]}], "actions": []})"},
        {"step of an unknown frame",
         R"({"images": [], "frames": [], "actions": [{"attack": [0,0,0,0], "collision": [0,0,0,0], "sequences": [[{"frame": 0}]]}]})"},
        {"step held no frame",
         R"({"images": [], "frames": [{"rect": [0,0,1,1]}], "actions": [{"attack": [0,0,0,0], "collision": [0,0,0,0], "sequences": [[{"frame": 0, "hold": 0}]]}]})"},
        {"box out of range",
         R"({"images": [], "frames": [], "actions": [{"attack": [0,0,0,40000], "collision": [0,0,0,0], "sequences": []}]})"},
    };
    for (const auto& [name, source] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pack("actor", source, "bad.actor"), 1);
    }
}

TEST_F(ClipPacker, APackedActionTableReadsBackAsWritten) {
    ASSERT_EQ(pack("sp", R"({
      "blocks": [{"name": "kept for the editor", "pairs": [["a", 1], ["b", -2]]}],
      "actions": [{"name": "swing", "attack": [0, 0, 10, 20], "collision": [1, 2, 11, 22]},
                  {"name": "idle", "attack": [0, 0, 0, 0], "collision": [-5, -5, 5, 5]}]
    })", "ANIMATION/hero.sp"), 0);
    qz::SpineAnimationData record;
    ASSERT_TRUE(record.readActionTable("ANIMATION/hero.sp"));
    ASSERT_EQ(record.getActionCount(), 2);
    EXPECT_EQ(record.getActionNameByIndex(0), "swing");
    // Boxes in an action table are two corners, unlike the x, y, width and height of a clip: 1, 2,
    // 11, 22 becomes width 11 - 1 = 10 and height 22 - 2 = 20.
    EXPECT_EQ(record.getAction(0)->collisionBox, eng::Rect(1, 2, 10, 20));
    EXPECT_EQ(record.getAction(1)->collisionBox, eng::Rect(-5, -5, 10, 10));
    EXPECT_EQ(pack("sp", R"({"actions": [{"name": "x", "attack": [0, 0]}]})", "bad.sp"), 1);
    // Blocks are checked even though the reader is not asked for them: this one has no name and no
    // pairs, and the packer fails.
    EXPECT_EQ(pack("sp", R"({"blocks": [{"pairs": []}], "actions": []})", "bad.sp"), 1);
}

}  // namespace
