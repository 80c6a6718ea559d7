/*
 * Builds a small form from JSON that the fixture writes and checks how its animation boxes come
 * out. SetUp writes the animation table and the form, loads them through the UIManager and adds
 * the form to a scene, which keeps it alive; the tests then look its elements up by name. A box
 * whose animation loads gets a player, and a box without one must still be usable.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/ui/controls/UIButton.h"

namespace fwtest {
namespace {

// Animation boxes on the skeleton "hero": UI animation 5 names it, 6 names a file that is not there.
class AniBoxTest : public SpineAssets {
protected:
    void SetUp() override {
        SpineAssets::SetUp();
        scene = m3test::startFreshScene();
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
        qz::registerUIDefaultCreater();
        writeText(dir + "UI/forms.json",
                  R"({"designSize": [720, 1280], "animations": {"5": "hero", "6": "nobody"}, "forms": ["f"]})");
        // The fourth field is the animation's id: 5 for or1 and bt1, 6 for or2, and none for or3.
        // The 100 and 60 of or1 are its size, which puts its centre at (50, 30).
        writeText(dir + "UI/forms/f.json", R"({"name": "f", "elements": [
            {"name": "or1", "type": 0, "blocks": {"17": 1, "11": 100, "12": 60}, "fields": [-1, -1, "", 5, 1, 1]},
            {"name": "bt1", "type": 1, "fields": [-1, -1, "", 5, 0, 0]},
            {"name": "or2", "type": 0, "fields": [-1, -1, "", 6, 0, 1]},
            {"name": "or3", "type": 0, "fields": [-1, -1]}]})");
        // Reads the files written above, so it has to come after them. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
        form = qz::UIManager::getInstance()->createFormByName("f", false);
        scene->addChild(form);
    }
    eng::Scene* scene = nullptr;
    qz::UIBase* form = nullptr;
};

TEST_F(AniBoxTest, ABoxShowsTheAnimationItsIdNames) {
    auto* box = form->findChildByName<qz::UIAniBox>("f", "or1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getAnimationFile(), "hero");
    ASSERT_NE(box->getAniPlayer(), nullptr);
    ASSERT_NE(box->getAniPlayer()->getPlayer(), nullptr);
    EXPECT_EQ(box->getAniPlayer()->getPlayer()->getKind(), qz::BaseAniPlayer::Kind::Skeleton);
    EXPECT_EQ(box->getAniPlayer()->getPlayer()->getActionID(), 1);
    EXPECT_EQ(box->getAniPlayer()->getPosition(), eng::Vec2(50, 30)) << "centred in the box";
    EXPECT_NE(box->getBaseGLProgramState(), nullptr) << "its skeleton's program state";

    auto* button = form->findChildByName<qz::UIButton>("f", "bt1");
    ASSERT_NE(button->getAniPlayer(), nullptr) << "a button is an animation box too";
    EXPECT_EQ(button->getAniPlayer()->getPlayer()->getPlayState(), qz::ANI_PLAY_ONCE) << "loop off plays once";

    // Hiding the box has to pause the inner player's updates, or a skeleton nobody sees would go
    // on animating. Showing the box lifts the pause.
    box->setVisible(false);
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isTargetPaused(box->getAniPlayer()->getPlayer()));
    box->setVisible(true);
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isTargetPaused(box->getAniPlayer()->getPlayer()));
}

TEST_F(AniBoxTest, AMissingAnimationOrNoneBuildsABoxWithoutAPlayer) {
    for (const char* name : {"or2", "or3"}) {
        auto* box = form->findChildByName<qz::UIAniBox>("f", name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->getAniPlayer(), nullptr) << name;
        EXPECT_EQ(box->getBaseGLProgramState(), nullptr) << name;
        // reset has to cope with a box that has no player.
        box->reset();
    }
}

}  // namespace
}  // namespace fwtest
