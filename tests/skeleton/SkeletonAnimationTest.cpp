#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    static HookedSkeleton* create(skel::SkeletonData* data) {
        auto* node = new HookedSkeleton();
        node->initWithData(data, false);
        node->autorelease();
        return node;
    }
    std::vector<std::string> hooks;

protected:
    void clipStart(eng::Renderer*, const eng::AffineTransform&, uint32_t, skel::Slot* slot) override {
        hooks.push_back("start:" + slot->data.name);
    }
    void clipEnd(eng::Renderer*, const eng::AffineTransform&, uint32_t, skel::Slot* slot) override {
        hooks.push_back("end:" + slot->data.name);
    }
};

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlas = skeltest::loadAtlas();
        data = skeltest::readSkeleton(atlas.get());
        ASSERT_NE(data, nullptr);
    }
    std::unique_ptr<skel::Atlas> atlas;
    std::unique_ptr<skel::SkeletonData> data;
};

TEST_F(SkeletonAnimationTest, StepsByTheFrameTimesItsTimeScale) {
    auto* node = skel::SkeletonAnimation::createWithData(data.get());
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->ownsSkeletonData());
    node->setAnimation(0, "swing", false);
    node->setTimeScale(0.5f);
    node->update(1.0f);
    EXPECT_NEAR(node->getSkeleton()->findBone("arm")->rotation, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(node->getSkeleton()->time, 0.5f);
}

TEST_F(SkeletonAnimationTest, FlipsSkinsAndBonePositions) {
    auto* node = skel::SkeletonAnimation::createWithData(data.get());
    node->setFlippedX(true);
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
    node->setStartListener([&](skel::TrackEntry*) { heard.push_back("start"); });
    node->setCompleteListener([&](skel::TrackEntry*) { heard.push_back("complete"); });
    node->setEventListener([&](skel::TrackEntry*, const skel::Event* e) { heard.push_back(e->data->name); });
    skel::TrackEntry* entry = node->setAnimation(0, "swing", false);
    node->setTrackCompleteListener(entry, [&](skel::TrackEntry*) { heard.push_back("this one"); });
    for (int i = 0; i < 70; ++i) node->update(1.0f / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "hit", "this one", "complete"}));
}

TEST_F(SkeletonAnimationTest, TheSlotWalkAndItsHooksRunWithAndWithoutARenderer) {
    auto* scene = eng::Scene::create();
    auto* node = HookedSkeleton::create(data.get());
    scene->addChild(node);
    const std::vector<std::string> walk = {"end:body", "start:clip", "end:clip", "end:arm"};
    scene->visit();
    EXPECT_EQ(node->hooks, walk);
    node->hooks.clear();
    auto* renderer = eng::Director::getInstance()->getRenderer();
    auto picture = renderer->drawPicture(scene, 64, 64);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(node->hooks, walk);
    size_t quads = 0;
    for (const auto& command : renderer->getLastCommands()) quads += command.vertexCount == 4;
    EXPECT_EQ(quads, 2u);  // body and arm; the clipping slot draws nothing
}

TEST_F(SkeletonAnimationTest, MissingFilesGiveNoNode) {
    EXPECT_EQ(skel::SkeletonAnimation::createWithJsonFile("EFFECT/none.json", "EFFECT/none.atlas"), nullptr);
    EXPECT_EQ(skel::SkeletonAnimation::createWithData(nullptr), nullptr);
}

}  // namespace
