/*
 * Feeds skeleton and atlas text to the readers and checks both what good text yields and how bad
 * text is turned down. The good text comes from the shared fixture, and many of the bad inputs are
 * that text with one fragment replaced. A refused skeleton shows as a null result with the reason
 * in the reader's error, and the log carries the file's name. The log is shared between tests, so
 * SetUp empties it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "skeleton/Animation.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJson.h"
#include "tests/skeleton/SkeletonFixture.h"

namespace {

using skeltest::replaced;

class SkeletonJsonTest : public skeltest::SkeletonTest {
protected:
    void SetUp() override {
        // Cleared before the base class loads the fixture, so messages from an earlier test cannot
        // satisfy a check, while those of this load stay.
        eng::Log::clear();
        SkeletonTest::SetUp();
    }
};

TEST_F(SkeletonJsonTest, ReadsTheHandWrittenSkeleton) {
    auto data = skeltest::readSkeleton(atlas.get());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->bones.size(), 3u);
    EXPECT_EQ(data->bones[1].parent, 0);
    ASSERT_EQ(data->slots.size(), 3u);
    EXPECT_EQ(data->slots[2].blend, skel::BlendMode::Additive);
    EXPECT_NE(data->defaultSkin, nullptr);
    EXPECT_NE(data->findSkin("caped"), nullptr);
    const auto* clip = dynamic_cast<skel::ClippingAttachment*>(data->defaultSkin->getAttachment(1, "clip"));
    ASSERT_NE(clip, nullptr);
    // The text names the end slot; "arm" is the third slot, hence index 2. The eight numbers below
    // are the x and y of four corners.
    EXPECT_EQ(clip->endSlot, 2);
    EXPECT_EQ(clip->vertices.size(), 8u);
    EXPECT_EQ(data->defaultSkin->getAttachment(2, "mesh")->getType(), skel::AttachmentType::Other);
    EXPECT_EQ(data->findEvent("step")->audioPath, "sounds/step.ogg");
    EXPECT_EQ(data->findEvent("hit")->intValue, 3);
}

TEST_F(SkeletonJsonTest, AtlasRegionsGetTheirTextureCoordinates) {
    const skel::AtlasRegion* body = atlas->findRegion("body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->rotate);
    // The page is 64 x 64 and the region, 16 x 32, starts at (32, 0). Turned, it covers 32 texels
    // across and 16 down: u runs from 32 / 64 to 64 / 64, and v ends at 16 / 64.
    EXPECT_FLOAT_EQ(body->u, 0.5f);
    EXPECT_FLOAT_EQ(body->u2, 1.0f);  // turned: 32 texels across
    EXPECT_FLOAT_EQ(body->v2, 0.25f);
    EXPECT_TRUE(atlas->getPages()[0]->pma);
    EXPECT_NE(atlas->getPages()[0]->texture, nullptr);
}

TEST_F(SkeletonJsonTest, TimelinesCarryKindIdsAndDurations) {
    auto data = skeltest::readSkeleton(atlas.get());
    ASSERT_NE(data, nullptr);
    const skel::Animation* swing = data->findAnimation("swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->getDuration(), 1.0f);
    EXPECT_EQ(swing->getTimelines()[0]->getKind(), skel::TimelineKind::Rotate);
    EXPECT_EQ(swing->getTimelines()[0]->getPropertyId(), 1);  // the arm bone's index
    EXPECT_TRUE(swing->hasTimeline(1));
    const skel::Animation* kept = data->findAnimation("kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->getDuration(), 3.0f);  // the last key, even of a kind that poses nothing
    ASSERT_EQ(kept->getTimelines().size(), 2u);
    // An id carries the timeline's kind from bit 24 upwards and the index of its target below. The
    // deform keys belong to slot arm, index 2, and the ik keys to reach, index 0. Rotate adds
    // nothing in the upper bits, which is why the arm bone's id above is plain 1.
    EXPECT_EQ(kept->getTimelines()[0]->getPropertyId(), (6 << 24) + 2);
    EXPECT_EQ(kept->getTimelines()[1]->getPropertyId(), 9 << 24);
    EXPECT_FLOAT_EQ(data->findAnimation("hold")->getDuration(), 2.0f);
}

TEST_F(SkeletonJsonTest, SkinOnlyBonesAreActiveWithTheirSkin) {
    auto data = skeltest::readSkeleton(atlas.get());
    ASSERT_NE(data, nullptr);
    skel::Skeleton skeleton(*data);
    // The cape bone is marked "skin" in the text and listed by the skin "caped", so it stays
    // inactive until that skin is set.
    EXPECT_FALSE(skeleton.findBone("cape")->active);
    EXPECT_FALSE(skeleton.setSkin("nope"));
    EXPECT_TRUE(skeleton.setSkin("caped"));
    EXPECT_TRUE(skeleton.findBone("cape")->active);
    EXPECT_NE(skeleton.findSlot("arm")->attachment, nullptr);  // from the default skin
}

struct BadInput {
    const char* name;
    std::string json;
    const char* logged;  // what the log must say
};

// kSkeletonJson is a constant pointer to a literal, set before any dynamic initialisation, so
// copying it here does not depend on the order in which source files are initialised.
const std::string kJson = skeltest::kSkeletonJson;

// The brackets balance, so this is well-formed JSON, and the parser must get through 100000 levels
// without running out of stack. The refusal then comes from the skeleton reader: the only entry of
// "bones" is itself an array and has no name.
std::string deeplyNested() {
    return "{\"bones\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
}

TEST_F(SkeletonJsonTest, BadSkeletonsAreRefusedWhole) {
    // An edit breaks one thing and leaves the rest valid, so the expected reason can be told
    // apart. In the last case the offsets name arm, slot 2, before body, slot 0, which is the
    // wrong way round.
    const BadInput cases[] = {
        {"malformed JSON", "{\"bones\": [", "malformed JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"no bones", "{}", "bones: missing"},
        {"unknown bone of a slot", replaced(kJson, "\"bone\": \"arm\"", "\"bone\": \"leg\""), "slots.arm: unknown bone leg"},
        {"parent after child", replaced(kJson, "{\"name\": \"root\"},", "{\"name\": \"root\", \"parent\": \"arm\"},"),
         "bones.root: parent after child"},
        {"unknown parent", replaced(kJson, "\"parent\": \"root\", \"x\"", "\"parent\": \"hip\", \"x\""),
         "unknown parent bone hip"},
        {"missing region", replaced(kJson, "{\"x\": 16, \"width\"", "{\"path\": \"leg\", \"x\": 16, \"width\""),
         "missing region leg"},
        {"unknown clipping end", replaced(kJson, "\"end\": \"arm\"", "\"end\": \"tail\""), "unknown slot tail"},
        {"unknown animated bone", replaced(kJson, "\"bones\": {\"arm\": {\"rotate\"", "\"bones\": {\"leg\": {\"rotate\""),
         "animations.swing.bones.leg: unknown bone"},
        {"unknown keyed event", replaced(kJson, "\"name\": \"hit\"}", "\"name\": \"miss\"}"), "unknown event miss"},
        {"bad colour", replaced(kJson, "ff000080", "red"), "bad colour"},
        {"keys not an array", replaced(kJson, "\"rotate\": [{\"time\": 0, \"angle\": 0}, {\"time\": 1, \"angle\": 90}]",
                                       "\"rotate\": 7"), "not an array"},
        {"deep nesting", deeplyNested(), "a bone without a name"},
        {"draw order offsets out of slot order",
         replaced(kJson, "[{\"slot\": \"arm\", \"offset\": -2}]",
                  "[{\"slot\": \"arm\", \"offset\": -2}, {\"slot\": \"body\", \"offset\": 1}]"),
         "offsets out of slot order"},
    };
    for (const auto& c : cases) {
        eng::Log::clear();
        skel::SkeletonJson reader(atlas.get());
        EXPECT_EQ(reader.readSkeletonData(c.json, "bad.json"), nullptr) << c.name;
        // The log is checked for the file's prefix alone; the particular reason is looked for in
        // the reader's own error text.
        EXPECT_TRUE(eng::Log::contains("skeleton bad.json: ")) << c.name;
        EXPECT_NE(reader.getError().find(c.logged), std::string::npos) << c.name << ": " << reader.getError();
    }
}

TEST_F(SkeletonJsonTest, CutCopiesAreRefusedWithoutCrashing) {
    const std::string json = skeltest::kSkeletonJson;
    // The first cut leaves an empty text. Since cut stays below the size, even the longest copy
    // lacks the final brace, so none of them is complete JSON.
    for (size_t cut = 0; cut < json.size(); cut += 41) {
        skel::SkeletonJson reader(atlas.get());
        EXPECT_EQ(reader.readSkeletonData(json.substr(0, cut), "cut.json"), nullptr) << cut;
    }
}

TEST_F(SkeletonJsonTest, MissingFilesAreRefused) {
    skel::SkeletonJson reader(atlas.get());
    EXPECT_EQ(reader.readSkeletonDataFile("EFFECT/none.json"), nullptr);
    EXPECT_TRUE(eng::Log::contains("skeleton EFFECT/none.json: no such file"));
    EXPECT_EQ(skel::Atlas::createFromFile("EFFECT/none.atlas"), nullptr);
}

TEST_F(SkeletonJsonTest, BadAtlasesAreRefused) {
    const std::string text = skeltest::kAtlasText;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a page above the atlas folder", replaced(text, "fixture.png", "../secret.png")},
        {"a page at an absolute path", replaced(text, "fixture.png", "/etc/secret.png")},
        {"a page deeper up", replaced(text, "fixture.png", "pages/../../x.png")},
        {"a malformed pair", replaced(text, "xy: 0, 0", "xy: zero")},
        {"a key before any page", "size: 1,1\n"},
    };
    // flatPage makes a texture for whatever path it gets, so these refusals come from the atlas
    // text and not from a page that failed to load.
    for (const auto& c : cases) EXPECT_EQ(skeltest::loadAtlas(c.text), nullptr) << c.name;
    auto noTexture = [](const std::string&) -> eng::Texture2D* { return nullptr; };
    // Here the text is good and the page loader fails, which must also refuse the whole atlas.
    EXPECT_EQ(skel::Atlas::createFromText(text, "", "x.atlas", noTexture), nullptr);
    EXPECT_TRUE(skel::Atlas::isSafePageName("pages/a.png"));
}

TEST_F(SkeletonJsonTest, OneAnimationReadsAgainByName) {
    auto data = skeltest::readSkeleton(atlas.get());
    ASSERT_NE(data, nullptr);
    skel::SkeletonJson reader(atlas.get());
    // "swing" does exist in the data, so the refusal is due to the file. getError holds the bare
    // reason, without the file name that the log line puts before it.
    EXPECT_EQ(reader.readAnimationFile("EFFECT/none.json", "swing", *data), nullptr);
    EXPECT_EQ(reader.getError(), "no such file");
}

}  // namespace
