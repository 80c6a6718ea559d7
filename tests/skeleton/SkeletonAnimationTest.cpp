/*
 * Tests the scene node that plays a skeleton: its time scale, flipping, skins and listeners, the
 * order in which it walks its slots, and what it draws. Some tests read the skeleton after
 * update(); others draw a scene through the Director's renderer and look at the recorded commands
 * or at single pixels. The skeleton data comes from the fixture, or from an altered copy of its
 * JSON, and is handed to the node as a plain pointer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/images/Image.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/skeleton/SkeletonFixture.h"

namespace {

// Writes the hooks it hears as "start:slot" and "end:slot".
class HookedSkeleton : public skel::SkeletonAnimation {
public:
    // Follows the engine's create pattern: autorelease() hands the first reference to the pool, so
    // a caller does not release the node itself.
    static HookedSkeleton* create(skel::SkeletonData* data) {
        auto* node = new HookedSkeleton();
        node->initWithData(data, false);
        node->autorelease();
        return node;
    }
    std::vector<std::string> hooks;

protected:
    // Notes the call and then passes it on. The base call has to stay, since the drawing test
    // expects the arm to come out really clipped.
    void clipStart(eng::Renderer* r, const eng::AffineTransform& t, uint32_t f, skel::Slot* slot) override {
        hooks.push_back("start:" + slot->data.name);
        SkeletonAnimation::clipStart(r, t, f, slot);
    }
    void clipEnd(eng::Renderer* r, const eng::AffineTransform& t, uint32_t f, skel::Slot* slot) override {
        hooks.push_back("end:" + slot->data.name);
        SkeletonAnimation::clipEnd(r, t, f, slot);
    }
};

using SkeletonAnimationTest = skeltest::SkeletonTest;

TEST_F(SkeletonAnimationTest, StepsByTheFrameTimesItsTimeScale) {
    auto* node = skel::SkeletonAnimation::createWithData(data.get());
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->ownsSkeletonData());
    node->setAnimation(0, "swing", false);
    // One second at half speed is 0.5 s of animation: half of the 90 degree swing, and 0.5 on the
    // skeleton's own clock.
    node->setTimeScale(0.5f);
    node->update(1.0f);
    EXPECT_NEAR(node->getSkeleton()->findBone("arm")->rotation, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(node->getSkeleton()->time, 0.5f);
}

TEST_F(SkeletonAnimationTest, FlipsSkinsAndBonePositions) {
    auto* node = skel::SkeletonAnimation::createWithData(data.get());
    node->setFlippedX(true);
    // The flip shows in the world positions once they are computed again; the arm's x of 10 then
    // becomes -10.
    node->updateWorldTransform();
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_NEAR(node->getSkeleton()->findBone("arm")->worldX, -10.0f, 1e-4f);
    EXPECT_FALSE(node->setSkin("nope"));
    EXPECT_TRUE(node->setSkin("caped"));
    EXPECT_NE(node->getGLProgramState(), nullptr);
}

TEST_F(SkeletonAnimationTest, ListenersHearTheirKinds) {
    auto* node = skel::SkeletonAnimation::createWithData(data.get());
    std::vector<std::string> heard;
    // The listeners are set before the animation, so that its start is heard.
    node->setStartListener([&](skel::TrackEntry*) { heard.push_back("start"); });
    node->setCompleteListener([&](skel::TrackEntry*) { heard.push_back("complete"); });
    node->setEventListener([&](skel::TrackEntry*, const skel::Event* e) { heard.push_back(e->data->name); });
    skel::TrackEntry* entry = node->setAnimation(0, "swing", false);
    // This listener belongs to the one entry, and it must hear the completion before the node's
    // general listener does.
    node->setTrackCompleteListener(entry, [&](skel::TrackEntry*) { heard.push_back("this one"); });
    // 70 frames pass the completion, which 60 float steps would just miss.
    for (int i = 0; i < 70; ++i) node->update(1.0f / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "hit", "this one", "complete"}));
}

TEST_F(SkeletonAnimationTest, TheSlotWalkAndItsHooksRunWithAndWithoutARenderer) {
    auto* scene = eng::Scene::create();
    auto* node = HookedSkeleton::create(data.get());
    scene->addChild(node);
    // The end hook runs for each of the three slots, but the start hook only for the clipping
    // slot. The arm comes after "end:clip", so that call must not close the range: the arm is
    // still drawn clipped.
    const std::vector<std::string> walk = {"end:body", "start:clip", "end:clip", "end:arm"};
    // Visits the scene without drawing a picture; the hooks must run in the same order as in the
    // drawn pass below.
    scene->visit();
    EXPECT_EQ(node->hooks, walk);
    node->hooks.clear();
    auto* renderer = eng::Director::getInstance()->getRenderer();
    auto picture = renderer->drawPicture(scene, 64, 64);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(node->hooks, walk);
    // Custom commands are skipped, so the comparison covers just the two slots that show an image;
    // the clipping slot adds no quads or triangles.
    std::vector<eng::Renderer::CommandType> drawn;
    for (const auto& command : renderer->getLastCommands())
        if (command.type != eng::Renderer::CommandType::Custom) drawn.push_back(command.type);
    // The body as a quad; the arm, inside the clipping range, as its clipped triangles.
    EXPECT_EQ(drawn, (std::vector<eng::Renderer::CommandType>{eng::Renderer::CommandType::Quads,
                                                              eng::Renderer::CommandType::Triangles}));
}

TEST_F(SkeletonAnimationTest, AClipEndingBeforeItsSlotClipsNothing) {
    // The body comes before the clipping slot in the draw order, so this range ends before it
    // begins.
    const std::string json = skeltest::replaced(skeltest::kSkeletonJson, "\"end\": \"arm\"", "\"end\": \"body\"");
    auto early = skeltest::readSkeleton(atlas.get(), json);
    ASSERT_NE(early, nullptr);
    auto* scene = eng::Scene::create();
    scene->addChild(skel::SkeletonAnimation::createWithData(early.get()));
    auto* renderer = eng::Director::getInstance()->getRenderer();
    renderer->drawPicture(scene, 64, 64);
    size_t quads = 0;
    for (const auto& command : renderer->getLastCommands()) quads += command.type == eng::Renderer::CommandType::Quads;
    // The body and the arm are both plain quads. A clipped arm would be drawn as triangles and
    // leave a count of 1.
    EXPECT_EQ(quads, 2u);
}

TEST_F(SkeletonAnimationTest, MissingFilesGiveNoNode) {
    EXPECT_EQ(skel::SkeletonAnimation::createWithJsonFile("EFFECT/none.json", "EFFECT/none.atlas"), nullptr);
    EXPECT_EQ(skel::SkeletonAnimation::createWithData(nullptr), nullptr);
}

}  // namespace

namespace {

// A picture of the hand-written skeleton at (32, 16): its arm turns from pointing right to
// pointing up, and only the part inside the clipping square (0..20 in the skeleton) shows.
class SkeletonPictureTest : public skeltest::SkeletonTest {
protected:
    // Builds a new scene for each picture, so two times do not affect each other, and moves the
    // animation there in one update. The node's position makes a skeleton point (x, y) fall on
    // pixel (32 + x, 16 + y), so the clipping square covers about 32..52 across and 16..36 up.
    std::unique_ptr<eng::FrameBuffer> pictureAt(float seconds) {
        auto* scene = eng::Scene::create();
        auto* node = skel::SkeletonAnimation::createWithData(data.get());
        node->setPosition(32, 16);
        scene->addChild(node);
        node->setAnimation(0, "swing", false);
        node->update(seconds);
        return eng::Director::getInstance()->getRenderer()->drawPicture(scene, 64, 64);
    }
    // A pixel that nothing was drawn on has alpha 0, so any alpha above that means something was
    // drawn there.
    static bool covered(const eng::FrameBuffer& frame, int x, int y) { return frame.getPixel(x, y).a > 0; }
    // Saves the picture for a person to look at, and only when M3_TEST_TMP is set; the test's
    // result does not depend on it. The rows are taken top down for the PNG, whereas getPixel()
    // counts y upwards. The image is released whether or not its setup succeeds.
    static void keep(const eng::FrameBuffer& frame, const std::string& name) {
        const char* dir = std::getenv("M3_TEST_TMP");
        if (!dir) return;
        auto* image = new eng::Image();
        const auto bytes = frame.bytesTopDown();
        if (image->initWithRawData(bytes.data(), bytes.size(), frame.getWidth(), frame.getHeight(), true)) {
            const auto png = image->encodePNG();
            std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        image->release();
    }
};

TEST_F(SkeletonPictureTest, TheTurnedArmShowsOnlyInsideTheClip) {
    const auto start = pictureAt(0);
    const auto end = pictureAt(1);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    keep(*start, "skeleton-arm-start.png");
    keep(*end, "skeleton-arm-end.png");
    // Pixel (46, 18) is (14, 2) in the skeleton, inside the square; (46, 14) is (14, -2), just
    // below it, and (60, 18) is (28, 2), beyond its right edge at 20.
    EXPECT_TRUE(covered(*start, 46, 18));   // the arm, pointing right, inside the clip
    EXPECT_FALSE(covered(*start, 46, 14));  // its lower half is below the clip
    EXPECT_FALSE(covered(*start, 60, 18));  // its far end is past the clip
    EXPECT_FALSE(covered(*start, 44, 30));
    EXPECT_TRUE(covered(*end, 44, 30));     // turned up, it follows the bone
    // This is (12, 24) in the skeleton: the upright arm reaches that high, but the square ends at
    // 20.
    EXPECT_FALSE(covered(*end, 44, 40));    // above the clip
    EXPECT_FALSE(covered(*end, 50, 18));    // nothing is left where it pointed before
    // This is (0, -8) in the skeleton, outside the square. It still shows because the body is
    // drawn before the clipping starts.
    EXPECT_TRUE(covered(*end, 32, 8));      // the body, not clipped, draws at both times
    EXPECT_TRUE(covered(*start, 32, 8));
}

}  // namespace
