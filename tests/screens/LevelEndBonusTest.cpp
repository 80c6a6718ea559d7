/*
 * Follows a won level from the victory banner through the bonus to the win form. The skip button
 * is dead while the banner plays, takes taps once the banner has ended, and dies again when the
 * bonus is settled or the win form opens. Some cases call the form's bonus methods directly with a
 * counting callback, while others set the goals-met status and let the level run its own course.
 * The score, the stored best, the stars and the win form's statistics must agree at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameScoreBook.h"
#include "engine/render/MotionStreak.h"
#include "online/DcUtil.h"
#include "screens/MoveOrTimeCounter.h"
#include "screens/NewScoreProgress.h"
#include "tests/screens/LevelEndStage.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UILabelFNT.h"

namespace {

using zub::UIFormGame;

// Opens level 12 for each case with the banner's skeleton hidden, so by default the banner ends on
// the next frame. `doneCalls` shows whether, and how often, the form handed control back.
class LevelEndBonusTest : public m3test::LevelEndStage {
protected:
    void SetUp() override {
        LevelEndStage::SetUp();
        // A case that wants the banner writes its own.
        ASSERT_TRUE(m3test::hideSkeletons({UIFormGame::VICTORY}));
        form = openLevel(12);
        ASSERT_NE(form, nullptr);
    }
    static void victoryBanner() {
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(UIFormGame::VICTORY, {{UIFormGame::VICTORY, 0.5f}})));
    }
    qz::Spine* banner() const {
        // Looks only at the form's direct children and gives the first skeleton among them. Null
        // means that no banner is up, which is how a case sees that it has gone.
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
    // Taken before the bonus starts, so that the early tap can be shown to leave the moves alone.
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
    // The expected bonus depends on the board that was dealt, so the plain pieces are counted here
    // instead of fixing a number. Empty cells and other kinds of tile pay nothing and are passed
    // over.
    int pieces = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists || cell->kind != Tile::Animal) continue;
        ASSERT_EQ(cell->specialType, SpecialType::None) << "a fresh board holds no specials";
        ++pieces;
    }
    // With 60 plain pieces, for example, this comes to 5,100 + 600 = 5,700.
    const int bonus = 3 * 1700 + 10 * pieces;
    form->showBonusTime(done);
    // One frame lets the missing banner end, after which the button takes taps. The moves are set
    // only then, so the skip finds exactly 3.
    frames(1);
    logic->movesLeft = 3;
    const int before = logic->score;
    const eng::Size size = skipButton()->getContentSize();
    // Sends the touch straight through the injector at the button's middle, so that the next check
    // can look at the logic before any frame has run.
    eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(
        1, skipButton()->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    EXPECT_EQ(logic->movesLeft, 3) << "settled on the game-thread queue, never inside the touch";
    frames(1);
    EXPECT_FALSE(skipButton()->getEnableUserTouch());
    EXPECT_FALSE(skipHint()->isVisible());
    EXPECT_EQ(logic->score, before + bonus);
    EXPECT_EQ(logic->movesLeft, 0);
    EXPECT_EQ(form->getMoveCounter()->getManyLabel()->getString(), "0");
    EXPECT_EQ(form->getScoreProgress()->getScoreLabel()->getString(), std::to_string(logic->score));
    EXPECT_EQ(UserManager::getInstance()->getUserScore(12), logic->score) << "settling passes the level";
    // The button is off by now, so a second tap must not pay the bonus again.
    tap(levelScreen, "bt2");
    EXPECT_EQ(logic->score, before + bonus) << "once";
}

// The banner's end passes the level before the skip takes taps, so a skip's points come after the
// pass: they are recorded into it as if the pass had held them (the best, the stars over the best
// before the pass, the first pass's one star once), and the win form shows and sends them. Star
// scores are set around the pass's score; the skip adds at least 10 a piece over it.
TEST_F(LevelEndBonusTest, ASkipAfterThePassIsRecordedIntoThePass) {
    constexpr int NONE = -1, OUT_OF_REACH = 100000000;
    // All scores here are offsets from the pass's score P. In the second case the first star lies
    // at P - 1 and the second at P + 1: the pass alone earns one star, the skip reaches two, and
    // the total goes from 20 to 22. In the third the old best P + 1 is below the first star at P +
    // 5, so only the skip earns it. In the last the old best stays above everything and no star is
    // added.
    const struct {
        const char* what;
        int oldBest;  // over the pass's score; NONE: never passed
        int star1, star2;  // over the pass's score
        int starDelta, prevStars;
        bool improved, skipBest;
    } cases[] = {
        {"a first pass that the skip lifts to the first star", NONE, 1, OUT_OF_REACH, 1, 0, true, true},
        {"a first pass at one star that the skip lifts to two", NONE, -1, 1, 2, 0, true, true},
        {"an old best between the pass and the skip", 1, 5, OUT_OF_REACH, 1, 0, true, true},
        {"an old best above the skip", OUT_OF_REACH, 1, OUT_OF_REACH + 1, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        GameBoardLogic* logic = form->getLogic();
        // The pass counts 1,500 for each move left, so 20 moves would add 30,000. It is worked out
        // before the status changes, while the score and the moves are still untouched.
        const int passScore = logic->score + logic->movesLeft * 1500;
        // The level's own star scores are overwritten through this pointer. The third one lies
        // beyond reach in all cases.
        GameScoreBook* scores = LevelManager::getInstance()->get(12)->getScores();
        *scores = {passScore + c.star1, passScore + c.star2, passScore + OUT_OF_REACH + 2};
        // Without a stored best the level counts as never passed, which is what the first two
        // cases need.
        if (c.oldBest != NONE) UserManager::getInstance()->setUserScore(12, passScore + c.oldBest);
        UserManager::getInstance()->setTotalStarCount(20);

        logic->setGamePlayStatus(GamePlayStatusGoalsMet);
        // Waits for the banner's end, for two seconds at most. The assertion after it tells a
        // button that came on from a wait that ran out.
        for (int i = 0; i < 120 && !skipButton()->getEnableUserTouch(); ++i) frames(1);
        ASSERT_TRUE(skipButton()->getEnableUserTouch());
        ASSERT_EQ(logic->playStatus, GamePlayStatusPassed) << "the banner's end passed the level";
        // Only a first pass is sure to store P itself. In the other cases the old best is higher
        // than P and has to stay.
        if (c.oldBest == NONE) {
            ASSERT_EQ(UserManager::getInstance()->getUserScore(12), passScore);
        }
        tap(levelScreen, "bt2");
        ASSERT_GT(logic->score, passScore);

        // The skip's score becomes the best only where it beats the old one; otherwise the old
        // best must survive both the pass and the skip.
        const int best = c.skipBest ? logic->score : passScore + c.oldBest;
        EXPECT_EQ(UserManager::getInstance()->getUserScore(12), best);
        EXPECT_EQ(UserManager::getInstance()->getUserRef()->totalStarCount, 20 + c.starDelta);
        EXPECT_EQ(GameData::getInstance()->starsImproved, c.improved);
        EXPECT_EQ(GameData::getInstance()->prevStars, c.prevStars);
        for (int i = 0; i < 300 && !isOpen("win"); ++i) frames(1);
        ASSERT_TRUE(isOpen("win"));
        // The stars are rated on the best score and not on this run's, which matters in the last
        // case, where the old best is the higher one.
        EXPECT_EQ(DcUtil::levelInfo.stars, scores->rate(best)) << "the win form's statistics";
        EXPECT_EQ(DcUtil::levelInfo.result, LevelInfo::WON);
    }
}

// Once the win form has shown the pass, a skip would change it behind the form: the skip is over.
TEST_F(LevelEndBonusTest, TheSkipEndsWhenTheWinFormOpens) {
    form->getLogic()->setGamePlayStatus(GamePlayStatusGoalsMet);
    for (int i = 0; i < 120 && !skipButton()->getEnableUserTouch(); ++i) frames(1);
    ASSERT_TRUE(skipButton()->getEnableUserTouch());
    // Nobody taps the button here, so the win form opens by itself while the skip is still on
    // offer.
    for (int i = 0; i < 300 && !isOpen("win"); ++i) frames(1);
    ASSERT_TRUE(isOpen("win"));
    EXPECT_FALSE(skipButton()->getEnableUserTouch());
    EXPECT_FALSE(skipHint()->isVisible());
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
    // The streak is a child of the form, so both ends are taken through world space into the
    // form's own coordinates before they are compared with its position.
    const eng::Vec2 from = form->convertToNodeSpace(form->getMoveCounter()->convertToWorldSpace(eng::Vec2::ZERO));
    const eng::Vec2 to = form->convertToNodeSpace(form->getLogic()->getGameItemWorldPosInView(cell));
    EXPECT_EQ(streak->getPosition(), from);
    // The form removes the streak once the callback has run. The extra reference keeps the object
    // alive so that its position and parent can still be read, and the release at the end gives it
    // back.
    streak->retain();
    // After 10 frames, about 0.17 s, the streak is still under way; after 20, about 0.33 s, it has
    // reached the cell.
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
