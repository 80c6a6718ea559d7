#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MotionStreak.h"
#include "screens/MoveOrTimeCounter.h"
#include "screens/NewScoreProgress.h"
#include "tests/screens/LevelEndStage.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UILabelFNT.h"

namespace {

using zub::UIFormGame;

class LevelEndBonusTest : public m3test::LevelEndStage {
protected:
    void SetUp() override {
        LevelEndStage::SetUp();
        form = openLevel(12);
        ASSERT_NE(form, nullptr);
    }
    static void victoryBanner() {
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(UIFormGame::VICTORY, {{UIFormGame::VICTORY, 0.5f}})));
    }
    qz::Spine* banner() const {
        for (eng::Node* child : form->getChildren())
            if (auto* spine = dynamic_cast<qz::Spine*>(child)) return spine;
        return nullptr;
    }
    qz::UIBase* skipButton() const { return element(levelScreen, "bt2"); }
    qz::UIBase* skipHint() const { return element(levelScreen, "or40"); }

    UIFormGame* form = nullptr;
    int doneCalls = 0;
    UIFormGame::Next done = [this] { ++doneCalls; };
};

TEST_F(LevelEndBonusTest, TheSkipButtonWaitsForTheBannerToEnd) {
    victoryBanner();
    const int moves = form->getLogic()->movesLeft;
    form->showBonusTime(done);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->getLocalZOrder(), UIFormGame::EFFECT_Z);
    EXPECT_EQ(soundsOf("sounds/you_win.mp3"), 1);
    EXPECT_FALSE(skipButton()->getEnableUserTouch());
    EXPECT_FALSE(skipHint()->isVisible());
    tap(levelScreen, "bt2");
    frames(1);
    EXPECT_EQ(form->getLogic()->movesLeft, moves) << "a tap before the banner ends settles nothing";
    EXPECT_EQ(doneCalls, 0);
    frames(40);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(skipButton()->getEnableUserTouch());
    EXPECT_TRUE(skipHint()->isVisible());
    EXPECT_EQ(banner(), nullptr) << "the banner went";
}

TEST_F(LevelEndBonusTest, AMissingBannerEndsAfterTheCallNotInsideIt) {
    form->showBonusTime(done);
    EXPECT_EQ(doneCalls, 0) << "the logic adds its points after the call";
    EXPECT_FALSE(skipButton()->getEnableUserTouch());
    frames(1);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(skipButton()->getEnableUserTouch());
    EXPECT_TRUE(skipHint()->isVisible());
}

// The skip pays 1,700 points per move left and 10 per plain piece, and settles on the next turn of the game thread; the
// counter shows 0 and the bar the settled score.
TEST_F(LevelEndBonusTest, TheSkipSettlesTheBonusAndTheCounterGoesToZero) {
    GameBoardLogic* logic = form->getLogic();
    int pieces = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists || cell->kind != Tile::Animal) continue;
        ASSERT_EQ(cell->specialType, SpecialType::None) << "a fresh board holds no specials";
        ++pieces;
    }
    const int bonus = 3 * 1700 + 10 * pieces;
    form->showBonusTime(done);
    frames(1);
    logic->movesLeft = 3;
    const int before = logic->score;
    tap(levelScreen, "bt2");
    EXPECT_FALSE(skipButton()->getEnableUserTouch());
    EXPECT_FALSE(skipHint()->isVisible());
    EXPECT_EQ(logic->score, before + bonus);
    EXPECT_EQ(logic->movesLeft, 0);
    EXPECT_EQ(form->getMoveCounter()->getManyLabel()->getString(), "0");
    EXPECT_EQ(form->getScoreProgress()->getScoreLabel()->getString(), std::to_string(logic->score));
    EXPECT_EQ(UserManager::getInstance()->getUserScore(12), logic->score) << "settling passes the level";
    tap(levelScreen, "bt2");
    EXPECT_EQ(logic->score, before + bonus) << "once";
}

TEST_F(LevelEndBonusTest, ABonusStepDrawsAStreakFromTheCounterToTheCell) {
    const IntCoord cell{3, 4};
    form->playBonusStepAnimation(cell, done);
    eng::MotionStreak* streak = nullptr;
    for (eng::Node* child : form->getChildren())
        if (auto* found = dynamic_cast<eng::MotionStreak*>(child)) streak = found;
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getLocalZOrder(), UIFormGame::EFFECT_Z);
    EXPECT_FLOAT_EQ(streak->getFadeTime(), 1.0f);
    EXPECT_FLOAT_EQ(streak->getMinSegment(), 3.0f);
    EXPECT_FLOAT_EQ(streak->getStroke(), 40.0f);
    EXPECT_EQ(streak->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(streak->getBlendFunc(), eng::BlendFunc::ALPHA_PREMULTIPLIED);
    const eng::Vec2 from = form->convertToNodeSpace(form->getMoveCounter()->convertToWorldSpace(eng::Vec2::ZERO));
    const eng::Vec2 to = form->convertToNodeSpace(form->getLogic()->getGameItemWorldPosInView(cell));
    EXPECT_EQ(streak->getPosition(), from);
    streak->retain();
    frames(10);
    EXPECT_EQ(doneCalls, 0);
    frames(10);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_NEAR(streak->getPosition().x, to.x, 0.01);
    EXPECT_NEAR(streak->getPosition().y, to.y, 0.01);
    EXPECT_EQ(streak->getParent(), nullptr) << "removed after done";
    streak->release();
}

}  // namespace
