/*
 * Checks the control that shows either a group of the particle library or the engine's own
 * particle system read from a property list. The fixture loads a small library and writes a list
 * file; box() then builds a layout of one element, creates the control from it and adds it to the
 * scene, so that frames() drives it. The tests follow the start delay, restarts and visibility.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/zubCore/FormFixtures.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleLayer.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"
#include "zubCore/ui/controls/UIParticleBox.h"

namespace fwtest {
namespace {

using qz::UIParticleBox;

// Boxes read from a layout: the library holds the looping group "glow".
class ParticleBoxTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Timeline type 0 is the count, here 5, and type 1 the life, here 1; each key is a percent
        // followed by a value.
        ASSERT_TRUE(particles.load(particles.packed(R"({"version": 106,
            "groups": [{"name": "glow", "layers": [{"name": "a", "emitters": [{"name": "e"}]}]}],
            "emitters": [{"name": "e", "namePath": "glow\\a\\e", "duration": 2,
              "timelines": [{"type": 0, "keys": [[0, 5]]}, {"type": 1, "keys": [[0, 1]]}]}]})")));
        listPath = eng::FileUtils::getInstance()->getWritablePath() + "box.plist";
        eng::ValueMap list{{"maxParticles", eng::Value(8)}, {"duration", eng::Value(3.0f)}};
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(eng::PropertyList::write(list), listPath));
    }
    // One box of the given fields after the enter and out actions, and extra blocks.
    UIParticleBox* box(const std::string& fields, const std::string& blocks = "") {
        // Block 1 is the z order, 9 and 10 the place, 11 and 12 the size. The fields after the two
        // -1 are the delay, the name of the group or list file and two flags.
        const std::string element = R"([{"name": "pb", "type": 17, "blocks": {"1": 3, "9": 100, "10": 200,
            "11": 60, "12": 40)" + (blocks.empty() ? "" : ", " + blocks) + R"(}, "fields": [-1, -1, )" + fields + "]}]";
        if (!load({{"f", element}})) return nullptr;
        // Null when the element is not a particle box, as well as when the layout does not load,
        // so callers have to check before using the result.
        auto* control = dynamic_cast<UIParticleBox*>(ui()->createUIControlByName("f", "pb", false));
        if (control) scene->addChild(control);
        return control;
    }

    ParticleFiles particles;
    std::string listPath;
};

TEST_F(ParticleBoxTest, ALibraryGroupWaitsForItsDelayThenStartsAfresh) {
    UIParticleBox* control = box(R"(0.5, "glow", 0, 0)");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getLocalZOrder(), 3);
    // The position is the middle of the box: in x, 100 + 60 / 2 = 130.
    EXPECT_EQ(control->getPosition(), eng::Vec2(130, 1060));
    EXPECT_EQ(control->getContentSize(), eng::Size(60, 40));
    qz::ParticleGroup* group = control->getParticleGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getParent(), control);
    EXPECT_EQ(group->getPosition(), eng::Vec2::ZERO);
    EXPECT_FALSE(group->isVisible());
    // The delay of 0.5 is 30 frames: 29 stop just short of it, and the two below go past it.
    frames(29);
    EXPECT_FALSE(group->isVisible());
    const qz::ParticleSystemExtend* emitter = group->getLayer("a")->getEmitters().at("e");
    EXPECT_GT(emitter->getElapsed(), 0.4f) << "hidden, it ran";
    frames(2);
    EXPECT_TRUE(group->isVisible());
    // The time run while hidden was above 0.4; a value this small means the clock went back to 0
    // when the group appeared.
    EXPECT_LT(emitter->getElapsed(), 0.05f) << "shown, it started again";
}

TEST_F(ParticleBoxTest, AListFileGivesTheEnginesParticleSystem) {
    UIParticleBox* control = box("0.5, \"" + listPath + "\", 1, 1");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getParticleGroup(), nullptr);
    eng::ParticleSystem* system = control->getParticleSystem();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getParent(), control);
    // Both flags are 1 in this box; they give the relative position type and the removal at the
    // end.
    EXPECT_EQ(system->getPositionType(), eng::ParticleSystem::PositionType::RELATIVE);
    EXPECT_TRUE(system->isAutoRemoveOnFinish());
    EXPECT_FALSE(system->isActive()) << "stopped for its delay";
    frames(31);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleBoxTest, ResetRestartsAListSystemThatStays) {
    UIParticleBox* control = box("0, \"" + listPath + "\", 0, 0");
    eng::ParticleSystem* system = control->getParticleSystem();
    ASSERT_NE(system, nullptr);
    // About half a second of the list's duration of 3, so the system is still running when it is
    // reset.
    frames(30);
    control->reset();
    EXPECT_EQ(system->getElapsed(), 0.0f);
}

TEST_F(ParticleBoxTest, NeitherAGroupNorAFileShowsNothing) {
    // The names bring their own quotes because box() pastes the fields into the JSON as they are.
    for (const std::string& name : {"\"rain\"", "\"empty\"", "\"\""}) {
        UIParticleBox* control = box("0, " + name + ", 0, 0");
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->getParticleGroup(), nullptr) << name;
        EXPECT_EQ(control->getParticleSystem(), nullptr) << name;
    }
}

TEST_F(ParticleBoxTest, BlockSevenHidesTheBoxAndShowingRestartsItsGroup) {
    UIParticleBox* control = box(R"(0, "glow", 0, 0)", R"("7": 1)");
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->isVisible());
    frames(20);
    const qz::ParticleSystemExtend* emitter = control->getParticleGroup()->getLayer("a")->getEmitters().at("e");
    // Hiding does not stop the emitter: particles have gathered by now, which gives the restart
    // something to clear.
    EXPECT_GT(emitter->getParticleCount(), 0);
    control->setVisible(true);
    // No frame has run since the box was shown, so the restart happens within setVisible itself.
    EXPECT_EQ(emitter->getParticleCount(), 0);
}

}  // namespace
}  // namespace fwtest
