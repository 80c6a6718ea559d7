/*
 * Checks the score bar of the level HUD: the number, the gliding fill, the three star marks and
 * the head at the fill's end. A test builds a bar from three star scores, sets a score, which
 * changes the number at once and may start a glide, and then runs frames until the glide ends. The
 * bar is full at the third star's score, so expected fills and mark positions are shares of that
 * score.
 */
#include <gtest/gtest.h>

#include "engine/sprites/Sprite.h"
#include "screens/NewScoreProgress.h"
#include "tests/screens/HudStage.h"
#include "zubCore/ui/controls/UILabelFNT.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace {

class ScoreBarTest : public m3test::HudStage {
protected:
    NewScoreProgress* bar(int first, int second, int third) {
        NewScoreProgress* node = NewScoreProgress::create(first, second, third);
        scene->addChild(node);
        return node;
    }
    static void glide(NewScoreProgress* node) {
        // Stops after 400 frames, so a glide that does not end fails the checks that follow
        // instead of hanging the run.
        for (int i = 0; i < 400 && node->isGliding(); ++i) frames(1);
    }
    // A mark's x from the bar's centre.
    static float markX(NewScoreProgress* node, int i) {
        // The mark's position counts from the bar's left edge; taking off half the width moves the
        // zero to the centre.
        return node->getStarMark(i)->getPosition().x - node->getBar()->getContentSize().width / 2;
    }
};

TEST_F(ScoreBarTest, TheStepIsAShareOfTheDifferenceByItsBand) {
    struct Row {
        // From an empty bar the difference is the score itself. The rows sit on the edges of the
        // bands: below 500 the step is 2 % (499 gives 9.98), from 500 it is 1 % (2999 gives
        // 29.99), and from 3000 it is 1.5 % (3000 gives 45).
        int score;
        float step;
    } rows[] = {{499, 9.98f}, {500, 5.0f}, {2999, 29.99f}, {3000, 45.0f}};
    for (const Row& row : rows) {
        NewScoreProgress* node = bar(1000, 2000, 9000);
        node->setScore(row.score);
        EXPECT_NEAR(node->getStep(), row.step, 1e-3) << row.score;
        EXPECT_EQ(node->getScoreLabel()->getString(), std::to_string(row.score)) << "the number at once";
    }
}

TEST_F(ScoreBarTest, EachStarLightsOnceWithOneSound) {
    NewScoreProgress* node = bar(100, 200, 300);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(node->isStarLit(i)) << "hidden until reached";
    // 250 passes the stars at 100 and 200 but not the one at 300, hence two sounds. The later 280
    // passes no further star.
    node->setScore(250);
    glide(node);
    EXPECT_TRUE(node->isStarLit(0));
    EXPECT_TRUE(node->isStarLit(1));
    EXPECT_FALSE(node->isStarLit(2));
    EXPECT_EQ(soundsOf(NewScoreProgress::STAR_SOUND), 2);
    node->setScore(280);
    glide(node);
    EXPECT_EQ(soundsOf(NewScoreProgress::STAR_SOUND), 2) << "a lit star never sounds again";
    EXPECT_NEAR(node->getBar()->getPercent(), 280 * 100.0f / 300, 0.5f);
}

// The fill and the shown value part here: after the drop to 50 the bar keeps its old fill while
// the shown value becomes 50. The next step is therefore 2 % of 150 - 50, which is 2.
TEST_F(ScoreBarTest, ALowerScoreStopsTheGlideAndTheNextGlidesFromIt) {
    NewScoreProgress* node = bar(1000, 2000, 3000);
    node->setScore(1000);
    frames(10);
    const float drawn = node->getBar()->getPercent();
    ASSERT_GT(drawn, 0.0f);
    node->setScore(50);
    EXPECT_EQ(node->getScoreLabel()->getString(), "50");
    frames(1);
    EXPECT_FALSE(node->isGliding());
    EXPECT_FLOAT_EQ(node->getBar()->getPercent(), drawn) << "the bar keeps its fill";
    node->setScore(150);
    EXPECT_FLOAT_EQ(node->getShownValue(), 50.0f);
    EXPECT_NEAR(node->getStep(), 2.0f, 1e-4);
}

TEST_F(ScoreBarTest, PastTheThirdStarOnlyTheNumberChanges) {
    NewScoreProgress* node = bar(100, 200, 300);
    // 400 is already beyond the third star at 300, so the bar has nowhere left to glide when 500
    // comes.
    node->setScore(400);
    glide(node);
    const float drawn = node->getBar()->getPercent();
    node->setScore(500);
    EXPECT_EQ(node->getScoreLabel()->getString(), "500");
    EXPECT_FALSE(node->isGliding());
    frames(5);
    EXPECT_FLOAT_EQ(node->getBar()->getPercent(), drawn);
}

TEST_F(ScoreBarTest, MarksStandAtTheirScoresOnTheBar) {
    struct Row {
        int first, second, third;
        // Expected x from the bar's centre. The first two marks stand at x0 + 10 + share * 300 and
        // the third at x0 + share * 300, so 100 of 300 gives -140 + 10 + 100 = -30 and 300 of 300
        // gives 160 for the third mark.
        float x[3];
    } rows[] = {
        // w 300, x0 = -140.
        {100, 200, 300, {-30, 70, 160}},
        // The second equal to the third stands 10 right of it.
        {100, 300, 300, {-30, 170, 160}},
        // A third star of 0: every mark at the left.
        {0, 0, 0, {-140, -140, -140}},
    };
    for (const Row& row : rows) {
        NewScoreProgress* node = bar(row.first, row.second, row.third);
        ASSERT_FLOAT_EQ(node->getBar()->getContentSize().width, 300.0f);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(markX(node, i), row.x[i], 1e-3) << row.third << " mark " << i;
    }
}

// The fill is the score divided by the third star's score, so a 0 there needs a path of its own
// that leaves the fill at 0.
TEST_F(ScoreBarTest, AThirdStarOfZeroKeepsTheBarEmptyAndShowsTheNumber) {
    NewScoreProgress* node = bar(0, 0, 0);
    node->setScore(120);
    frames(60);
    EXPECT_FLOAT_EQ(node->getBar()->getPercent(), 0.0f);
    EXPECT_EQ(node->getScoreLabel()->getString(), "120");
}

TEST_F(ScoreBarTest, TheHeadRidesOnTheFillsEdge) {
    NewScoreProgress* node = bar(100, 200, 400);
    node->setScore(200);
    glide(node);
    auto* head = dynamic_cast<eng::Sprite*>(node->getBar()->getChildByTag(NewScoreProgress::HEAD_TAG));
    ASSERT_NE(head, nullptr);
    const float w = 300, half = head->getContentSize().width / 2;
    // At 200 of 400 the fill ends at 150 of 300, and the head's x is half its own width beyond
    // that. Both sides are taken from the bar's centre.
    EXPECT_NEAR(head->getPosition().x - w / 2, node->getBar()->getPercent() / 100 * w + half - w / 2, 1e-3);
}

}  // namespace
