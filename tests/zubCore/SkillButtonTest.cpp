/*
 * Builds a form from JSON written at run time and checks how a skill button follows the state its
 * callback hands it. SetUp loads the form table, creates the form, puts it in the running scene
 * and installs a callback that copies the fixture's state into the button and notes the id it was
 * given. A test then changes that state and runs frames; the button polls the callback and updates
 * its mask, count label and effect player. A change therefore needs a frame, or a direct update
 * call, before it can be checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/files/FileUtils.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UISkillButton.h"

namespace fwtest {
namespace {

// Skill buttons on a running scene: "sk" with the bundled bitmap font, the hero as its mask
// (UI animation 5) and skill id 7; "nofont" names a font that is not there.
class SkillButtonTest : public SpineFormAssets {
protected:
    void SetUp() override {
        SpineFormAssets::SetUp();
        writeText(dir + "UI/forms.json",
                  R"({"designSize": [720, 1280], "animations": {"5": "hero"}, "forms": ["f"]})");
        // The twelfth field is the count colour as a signed 32-bit number: -2130771968 is
        // 0x80FF0000, which gives opacity 0x80, red 0xff and green 0x00. The thirteenth is the
        // skill id passed to the callback.
        writeText(dir + "UI/forms/f.json", R"({"name": "f", "elements": [
            {"name": "sk", "type": 9, "blocks": {"19": 5, "20": 1, "21": -1},
             "fields": [0, -1, -1, "", -1, 0, 0, -1, 0, "fonts/gamefront.fnt", 0, -2130771968, 7]},
            {"name": "nofont", "type": 9, "fields": [0, -1, -1, "", -1, 0, 0, -1, 0, "fonts/missing.fnt", 0, 0, 3]}]})");
        ASSERT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
        form = qz::UIManager::getInstance()->createFormByName("f", false);
        ASSERT_NE(form, nullptr);
        scene->addChild(form);
        button = form->findChildByName<qz::UISkillButton>("f", "sk");
        ASSERT_NE(button, nullptr);
        // The lambda captures the fixture, so tests write to `state` and the next poll picks it
        // up. seenId starts at -1, which keeps "not called yet" apart from id 7.
        button->setStateFunc([this](qz::UISkillButton*, qz::UISkillButton::State& s, int id) {
            seenId = id;
            s = state;
        });
    }
    void frames(int n) { eng::Director::getInstance()->runFrames(n); }

    qz::UIBase* form = nullptr;
    qz::UISkillButton* button = nullptr;
    qz::UISkillButton::State state;
    int seenId = -1;
};

TEST_F(SkillButtonTest, TheStateFunctionGetsTheSkillIdAndTheMaskShowsWhileNotReady) {
    ASSERT_NE(button->getButton(), nullptr);
    ASSERT_NE(button->getMask(), nullptr);
    EXPECT_FALSE(button->getMask()->isVisible());
    state.ready = false;
    frames(1);
    EXPECT_EQ(seenId, 7);
    EXPECT_TRUE(button->getMask()->isVisible());
    state.ready = true;
    frames(1);
    EXPECT_FALSE(button->getMask()->isVisible());
}

TEST_F(SkillButtonTest, TheCountShowsAsTextOnlyAboveZeroInTheFieldsColour) {
    eng::Label* label = button->getCountLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getOpacity(), 0x80);
    EXPECT_EQ(label->getColor().r, 0xff);
    EXPECT_EQ(label->getColor().g, 0x00);
    state.count = 3;
    frames(1);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "3");

    label->setString("touched");  // an unchanged count must not write the label again
    frames(1);
    EXPECT_EQ(label->getString(), "touched");

    state.count = 0;
    frames(1);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(SkillButtonTest, ANegativeAnimationOrActionMakesNoEffect) {
    // One negative part is enough to refuse the effect, as {0, -1} shows. The applied id staying
    // at -1 means the refused request is not recorded either.
    const qz::AnimationID cases[] = {{-1, 0}, {0, -1}, {-3, -3}};
    for (const qz::AnimationID& effect : cases) {
        state.effect = effect;
        frames(2);
        EXPECT_EQ(button->getEffectPlayer(), nullptr) << effect.animationId << "/" << effect.actionId;
        EXPECT_EQ(button->getAppliedEffect().animationId, -1);
    }
}

TEST_F(SkillButtonTest, TheFirstEffectIsAddedThroughTheQueueAndASecondMakesNoSecondPlayer) {
    const size_t before = button->getButton()->getChildrenCount();
    state.effect = qz::AnimationID(0, 0);
    // Calling update directly runs no frame, so the test can catch the player after it is made and
    // before it has a parent.
    button->update(0);
    qz::AniPlayer* first = button->getEffectPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "added on the game thread's next turn";
    frames(1);
    EXPECT_EQ(first->getParent(), button->getButton());

    // Same animation, different action: the pointer and the child count prove the player is
    // reused, while the applied effect moves on to action 1.
    state.effect = qz::AnimationID(0, 1);
    frames(2);
    EXPECT_EQ(button->getEffectPlayer(), first);
    EXPECT_EQ(button->getAppliedEffect().actionId, 1) << "the new effect is recorded";
    EXPECT_EQ(button->getButton()->getChildrenCount(), before + 1);
}

TEST_F(SkillButtonTest, WithoutItsFontTheButtonHasNoCountAndStillTakesState) {
    auto* bare = form->findChildByName<qz::UISkillButton>("f", "nofont");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getCountLabel(), nullptr);
    // This element has no blocks, so the mask is null as well. The count of 5 and ready = false
    // below push the update through both absent parts.
    EXPECT_EQ(bare->getMask(), nullptr);
    int calls = 0;
    bare->setStateFunc([&calls](qz::UISkillButton*, qz::UISkillButton::State& s, int) {
        ++calls;
        s.count = 5;
        s.ready = false;
    });
    frames(2);
    // Two frames give two calls, so the callback is polled once a frame.
    EXPECT_EQ(calls, 2);
    bare->setVisible(false);
    EXPECT_FALSE(bare->getButton()->isVisible());
}

}  // namespace
}  // namespace fwtest
