/*
 * Runs particle groups on a live stage and checks how they end, restart, pause and show debug
 * squares. The fixture loads a small library in SetUp; a test then has the manager build a group
 * by name, adds it to the scene and steps frames before reading counters, parents or emitter
 * state. The manager is a singleton, so deletions and debugMode go to shared state, and the tests
 * apply them before building their groups.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/LayerColor.h"
#include "tests/zubCore/ParticleStage.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleLayer.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace {

using qz::ExtendParticleDataManager;
using qz::ParticleGroup;
using Kind = qz::ParticleSystemExtend;

ExtendParticleDataManager* library() { return ExtendParticleDataManager::getInstance(); }

// "pop": two layers of one short emitter each that removes itself; "glow": one looping layer.
class Groups : public fwtest::ParticleStage {
protected:
    // The group tree and the flat emitter list are joined by namePath, group\layer\emitter, so a
    // rename in one needs the same rename in the other. The doubled backslashes are JSON escapes
    // inside raw strings and stand for one each.
    void SetUp() override {
        ParticleStage::SetUp();
        // Emission for 0.2 plus a particle life of 0.1 puts the end at about 0.3, which the tests
        // rely on frames(60) to cover.
        const std::string shortLived = R"("loop": false, "autoRemoveOnFinish": true, "duration": 0.2, )" +
                                       lines({line(Kind::COUNT, 2), line(Kind::LIFE, 0.1f)});
        load(std::string(R"({"version": 106, "groups": [
            {"name": "pop", "x": 5, "y": 6, "layers": [{"name": "a", "emitters": [{"name": "e"}]},
                                                      {"name": "b", "emitters": [{"name": "e"}]}]},
            {"name": "glow", "layers": [{"name": "a", "emitters": [{"name": "e"}]}]}],
          "emitters": [{"name": "e", "namePath": "pop\\a\\e", )") +
             shortLived + R"(}, {"name": "e", "namePath": "pop\\b\\e", )" + shortLived +
             R"(}, {"name": "e", "namePath": "glow\\a\\e", "duration": 0.5, )" +
             lines({line(Kind::COUNT, 2), line(Kind::LIFE, 0.1f)}) + "}]}");
    }
    // The returned pointer is borrowed from the scene, so a test that reads the group after it may
    // have left must retain it first.
    ParticleGroup* shown(const std::string& name) {
        ParticleGroup* group = library()->createParticleGroupByName(name);
        EXPECT_NE(group, nullptr);
        scene->addChild(group);
        return group;
    }
    // Takes the first map entry, which is unambiguous because these layers have one top-level
    // emitter each. The layer must exist and not be empty.
    static const Kind* firstEmitter(const ParticleGroup* group, const std::string& layer) {
        return group->getLayer(layer)->getEmitters().begin()->second;
    }
};

TEST_F(Groups, AGroupWhoseEmittersAllRemoveThemselvesFinishesOnceAndLeaves) {
    ParticleGroup* group = shown("pop");
    // Held here: once it has left, the scene no longer keeps it.
    group->retain();
    int finished = 0;
    bool stillThere = false;
    // Two layers end, yet one call is expected for the whole group. The parent is read in here
    // because the group has already left by the time frames returns.
    group->finishedCallback = [&](ParticleGroup* which) {
        ++finished;
        stillThere = which == group && which->getParent() == scene;
    };
    int done = 0;
    group->emissionDoneCallback = [&](ParticleGroup*) { ++done; };
    EXPECT_TRUE(group->isRunning());
    frames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(stillThere) << "it leaves from the game-thread queue, not inside the emitter's update";
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(group->isRunning());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(5);
    EXPECT_EQ(finished, 1);
    group->release();
}

TEST_F(Groups, AGroupBuiltAtAPositionCountsNoEmittingLayers) {
    ParticleGroup* group = library()->createParticleGroupByName("pop", eng::Vec2(1, 2));
    scene->addChild(group);
    int finished = 0, done = 0;
    group->finishedCallback = [&](ParticleGroup*) { ++finished; };
    group->emissionDoneCallback = [&](ParticleGroup*) { ++done; };
    // With the position overload the group reports not running as soon as it is added; its end is
    // still reported once, but emission-done stays silent.
    EXPECT_FALSE(group->isRunning());
    frames(60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(done, 0);
}

TEST_F(Groups, ALoopingGroupNeverEndsAndHidingAndShowingRestartsIt) {
    ParticleGroup* group = shown("glow");
    frames(90);
    EXPECT_EQ(group->getParent(), scene);
    const Kind* emitter = firstEmitter(group, "a");
    EXPECT_GT(emitter->getParticleCount(), 0);
    group->setVisible(false);
    frames(3);
    EXPECT_GT(emitter->getParticleCount(), 0) << "hidden, its emitters still run";
    group->setVisible(true);
    // Read with no frame in between, so the zeros come from setVisible itself and not from a later
    // update.
    EXPECT_EQ(emitter->getParticleCount(), 0);
    EXPECT_EQ(emitter->getElapsed(), 0.0f);
    EXPECT_TRUE(group->isRunning());
}

TEST_F(Groups, PausingPassesToEveryEmitter) {
    ParticleGroup* group = shown("glow");
    group->setPauseEmissions(true);
    EXPECT_TRUE(firstEmitter(group, "a")->isPaused());
    frames(5);
    EXPECT_EQ(firstEmitter(group, "a")->getParticleCount(), 0);
    group->setPauseEmissions(false);
    EXPECT_FALSE(firstEmitter(group, "a")->isPaused());
}

TEST_F(Groups, InTheEditorAFinishedGroupStaysHiddenUnlessAnEventMadeIt) {
    library()->debugMode = true;
    ParticleGroup* byName = shown("pop");
    ParticleGroup* spawned = shown("pop");
    // This tag is the only difference between the two groups: the tagged one leaves the scene, the
    // other stays but hidden. Neither reports its end.
    spawned->setTag(ExtendParticleDataManager::PARTICLE_EFFECT_TAG);
    int finished = 0;
    byName->finishedCallback = spawned->finishedCallback = [&](ParticleGroup*) { ++finished; };
    frames(60);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0], byName);
    EXPECT_FALSE(byName->isVisible());
    EXPECT_EQ(finished, 0);
}

TEST_F(Groups, ALayerDeletedFromTheLibraryIsNotBuilt) {
    library()->DeleteParticleEditorDataByPath("pop\\b");
    ParticleGroup* group = shown("pop");
    EXPECT_NE(group->getLayer("a"), nullptr);
    EXPECT_EQ(group->getLayer("b"), nullptr);
    EXPECT_EQ(group->getLayerCount(), 1);
}

TEST_F(Groups, DebugSquaresShowWhileTheirOpacityIsAboveZero) {
    qz::ParticleNode::ParticleDebugShowOpacity = 50;
    ParticleGroup* group = shown("glow");
    auto* square = dynamic_cast<eng::LayerColor*>(group->getChildren()[0]);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->getOpacity(), 50);
    EXPECT_EQ(square->getContentSize(), eng::Size(100, 100));
    EXPECT_NE(dynamic_cast<eng::LayerColor*>(group->getLayer("a")->getChildren()[0]), nullptr);
    // A group built from here on has no square, so its first child is of another type and the cast
    // gives null.
    qz::ParticleNode::ParticleDebugShowOpacity = 0;
    EXPECT_EQ(dynamic_cast<eng::LayerColor*>(shown("glow")->getChildren()[0]), nullptr);
}

TEST_F(Groups, EmittersOfATreeCarryTheirChildrenOnEveryParticle) {
    load(std::string(R"({"version": 106, "groups": [{"name": "tree", "layers": [{"name": "a", "emitters": [
            {"name": "e", "children": [{"name": "c", "children": [{"name": "g"}]}]}]}]}],
          "emitters": [{"name": "e", "namePath": "tree\\a\\e", "totalParticles": 3},
                       {"name": "c", "namePath": "tree\\a\\e\\c", "totalParticles": 2},
                       {"name": "g", "namePath": "tree\\a\\e\\c\\g", "totalParticles": 1}]})"));
    ParticleGroup* group = shown("tree");
    const Kind* top = firstEmitter(group, "a");
    // "e" holds 3 particles and so has 3 "c" systems; each "c" holds 2 and has 2 "g" systems, 3 *
    // 2 = 6 in all. They exist before a frame has run.
    ASSERT_EQ(top->getAttachedSystems().count("c"), 1u);
    const auto& carried = top->getAttachedSystems().at("c");
    ASSERT_EQ(carried.size(), 3u);
    EXPECT_EQ(carried[0]->getAttachedSystems().at("g").size(), 2u);
    EXPECT_EQ(carried[0]->getOwnerGroup(), nullptr) << "attached systems fire events without an owner";
    EXPECT_EQ(top->getOwnerGroup(), group);
}

}  // namespace
