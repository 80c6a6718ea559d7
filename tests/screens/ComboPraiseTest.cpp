/*
 * Ends match chains of several lengths on one open level and checks which praise, if any, endCombo
 * puts on the form. The cases share that form, so a shown praise has to be gone before the next
 * case looks for its own. The praise is found by its tag among the form's children and its
 * particle group by type among the praise's children.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GameBoardLogic.h"
#include "engine/nodes/Director.h"
#include "resolve/ScoreCountLogic.h"
#include "screens/UIFormGame.h"
#include "tests/screens/LevelEndStage.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"

// The praise that closes a long chain of matches: the "combo" skeleton over the middle of the
// level screen, its particle group under it, gone once its animation has played.

namespace {

constexpr int PRAISE_TAG = 15;
constexpr int PRAISE_Z = 10000;

class ComboPraiseTest : public m3test::LevelEndStage {
protected:
    void SetUp() override {
        LevelEndStage::SetUp();
        // The particle data is loaded before the level opens. A failed assertion in SetUp keeps
        // the test body from running, so the test uses form without a null check.
        ASSERT_TRUE(qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin"));
        form = openLevel(12);
        ASSERT_NE(form, nullptr);
    }
    // Looked up afresh on each call, so a praise that has removed itself reads as null instead of
    // a stale pointer.
    qz::Spine* praise() const { return dynamic_cast<qz::Spine*>(form->getChildByTag(PRAISE_TAG)); }

    zub::UIFormGame* form = nullptr;
};

TEST_F(ComboPraiseTest, ALongChainShowsItsPraiseOverTheScreenUntilItsAnimationEnds) {
    struct Case {
        int chain;
        const char* animation;  // null: no praise
        const char* particles;
    };
    // Chains of 5 and 6 sit on either side of the threshold. 6 gives combo_1 and 9 gives combo_4,
    // the chain less 5, while 12 stops at combo_5 and takes the other particles.
    const Case cases[] = {{5, nullptr, nullptr}, {6, "combo_1", "combo"}, {9, "combo_4", "combo"},
                          {12, "combo_5", "combo_02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        GameBoardLogic* logic = form->getLogic();
        logic->playStatus = GamePlayStatusPlaying;
        logic->comboCount = c.chain;
        ScoreCountLogic::endCombo(logic);
        EXPECT_EQ(0, logic->comboCount);
        qz::Spine* shown = praise();
        if (!c.animation) {
            EXPECT_EQ(nullptr, shown);
            continue;
        }
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(PRAISE_Z, shown->getLocalZOrder());
        EXPECT_EQ(c.animation, shown->getCurrentAnimationName());
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        EXPECT_EQ(eng::Vec2(visible.width / 2, visible.height / 2), shown->getPosition());
        qz::ParticleGroup* group = nullptr;
        for (eng::Node* child : shown->getChildren())
            if (auto* found = dynamic_cast<qz::ParticleGroup*>(child)) group = found;
        ASSERT_NE(nullptr, group);
        EXPECT_EQ(c.particles, group->getEditorData()->name);
        EXPECT_EQ(-1, group->getLocalZOrder());
        EXPECT_EQ(eng::Vec2(), group->getPosition());
        frames(60);
        EXPECT_EQ(nullptr, praise()) << "the praise takes its nodes with it";
    }
}

}  // namespace
