/*
 * Runs a ScoreProgressBar on a small form built in memory and checks how its fill, its three stars
 * and its label answer a score. Each test makes a bar through the fixture, sets a score, steps
 * frames and then reads the bar's state back. Frame counts stand for time at 60 frames a second,
 * so the glide speed can be checked by stopping just short of the goal and again just past it. The
 * sound log is shared between the cases of one test, so the glide test compares counts taken
 * before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/images/Texture2D.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "screens/MultiProgressTimer.h"
#include "screens/ScoreProgressBar.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

// The score bar on a "battleui"/"or13" of its own: star boxes that play the "win_stars" opening
// once, their marks, the score label, and the bar's pictures in the frame cache.
class StarScoreBarTest : public fwtest::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        std::string children;
        // Marks and boxes each end in a comma because the label, added last without one, closes
        // the list; a new child has to go before the label.
        for (const char* mark : {"or14", "or15", "or16"})
            children += R"({"name": ")" + std::string(mark) + R"(", "type": 21, "blocks": {"11": 20, "12": 20}},)";
        for (const char* box : {"or17", "or18", "or19"})
            children += R"({"name": ")" + std::string(box) + R"(", "type": 0, "blocks": {"11": 20, "12": 20}, "fields": [-1, -1, "", 2, 2, 0]},)";
        children += R"({"name": "tb3", "type": 3, "blocks": {"11": 120, "12": 40}, "fields": [-1, -1, "", "fonts/gamefront.fnt"]})";
        ASSERT_TRUE(load({{"battleui", R"([{"name": "or13", "type": 21, "blocks": {"11": 400, "12": 60}, "children": [)" +
                                               children + "]}]"}},
                         "[720, 1280]", R"({"2": "win_stars"})"));
        for (const char* picture : {"img/bar_1.png", "img/bar_2.png", "img/bar_3.png", "img/bar_4.png"})
            addFrame(picture, 100, 20);
    }
    // The assertion in here ends only this helper on failure, not SetUp. Four bytes per pixel at
    // 255 make an opaque white picture: 100 by 20 takes 8000 bytes.
    static void addFrame(const std::string& name, int width, int height) {
        std::vector<uint8_t> bytes(static_cast<size_t>(width * height * 4), 255);
        auto* texture = new eng::Texture2D();
        ASSERT_TRUE(texture->initWithData(bytes.data(), bytes.size(), width, height));
        texture->autorelease();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, width, height)), name);
    }
    // Returns a value, so it can't use a fatal assertion; on failure it hands back null and the
    // caller has to stop.
    ScoreProgressBar* scoreBar(int one, int two, int three) {
        ScoreProgressBar* node = ScoreProgressBar::create(one, two, three);
        EXPECT_NE(node, nullptr);
        if (node) scene->addChild(node);
        return node;
    }
    static int starSounds() {
        int n = 0;
        for (const auto& call : eng::AudioEngine::callsNamed("play")) n += call.path == ScoreProgressBar::STAR_SOUND;
        return n;
    }
    static std::vector<bool> starsShown(const ScoreProgressBar* node) {
        std::vector<bool> out;
        for (int k = 0; k < 3; ++k) out.push_back(node->getStarBox(k)->isVisible());
        return out;
    }
    // Fill of each segment by itself, 0 to 100 in segment order, unlike the bar's own percentage,
    // which runs over the whole length.
    static std::vector<float> fills(const ScoreProgressBar* node) {
        std::vector<float> out;
        for (const auto& segment : node->getBar()->getSegments()) out.push_back(segment.timer->getPercentage());
        return out;
    }
};

// Half the length per second is 50 points in 60 frames. 2000 of 4000 is 50 percent, so 60 frames;
// 5000 is 125 percent, so 150 frames, as the bar's percentage is not held at 100.
TEST_F(StarScoreBarTest, TheBarGlidesAtHalfItsLengthPerSecondAndStarsPassTheirScores) {
    const struct {
        const char* name;
        int three;
        std::vector<int> scores;
        int framesToGo;  // from the last score on
        float percentage;
        std::vector<bool> stars;
    } cases[] = {
        {"2000 of 1000/2500/4000 in a second", 4000, {2000}, 60, 50, {true, false, false}},
        {"1000 fills the first exactly, no star", 4000, {1000}, 30, 25, {false, false, false}},
        {"then 1001 shows it", 4000, {1000, 1001}, 2, 25.025f, {true, false, false}},
        {"5000 fills the bar in 2.5 s", 4000, {5000}, 150, 125, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreProgressBar* node = scoreBar(1000, 2500, c.three);
        ASSERT_NE(node, nullptr);
        // Each share is the gap between neighbouring scores over the top one: 1000/4000, then
        // 1500/4000 twice.
        const std::vector<float> shares = {25, 37.5f, 37.5f};
        for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(node->getBar()->getSegments()[k].share, shares[k]);
        EXPECT_EQ(starsShown(node), (std::vector<bool>{false, false, false}));
        const int soundsBefore = starSounds();
        // Plays the scores before the last one. 40 frames are more than the 30 that 1000 needs, so
        // the bar rests at 25 before 1001 arrives.
        for (size_t i = 0; i + 1 < c.scores.size(); ++i) {
            node->setScore(c.scores[i]);
            frames(40);
        }
        node->setScore(c.scores.back());
        EXPECT_EQ(dynamic_cast<qz::UILabelBase*>(node->getScoreLabel())->getString(), std::to_string(c.scores.back()))
            << "the number shows at once";
        // Two frames short of the goal, then one past it. For 1001 this steps 0 frames, so the bar
        // must still stand at 25, below 25.025.
        frames(c.framesToGo - 2);
        EXPECT_LT(node->getBar()->getPercentage(), c.percentage) << "not there yet";
        frames(3);
        EXPECT_NEAR(node->getBar()->getPercentage(), c.percentage, 1e-3);
        EXPECT_EQ(starsShown(node), c.stars);
        int shown = 0;
        // A true adds 1, so the sounds must match the number of stars shown: one sound per star.
        for (bool star : c.stars) shown += star;
        EXPECT_EQ(starSounds() - soundsBefore, shown);
        node->removeFromParent();
    }
}

TEST_F(StarScoreBarTest, TwoThousandPutsTheSecondSegmentAtTwoThirdsAndTheStarsMarkGoesWhenItHasPlayed) {
    ScoreProgressBar* node = scoreBar(1000, 2500, 4000);
    ASSERT_NE(node, nullptr);
    node->setScore(2000);
    // 60 frames bring the bar to 50 percent; two more leave a margin.
    frames(62);
    const std::vector<float> fill = fills(node);
    EXPECT_FLOAT_EQ(fill[0], 100);
    // 50 less the first segment's 25 leaves 25 of the second's 37.5, which is 66.667 percent.
    EXPECT_NEAR(fill[1], 66.667, 1e-2);
    EXPECT_FLOAT_EQ(fill[2], 0);
    ASSERT_NE(node->getStarBox(0)->getAniPlayer(), nullptr);
    frames(20);  // the opening's 12 frames
    EXPECT_FALSE(node->getStarMark(0)->isVisible());
    // The second star's score is 2500, so 2000 leaves its mark in place.
    EXPECT_TRUE(node->getStarMark(1)->isVisible());
}

// With a top score of 0 or below there is no length to divide by, so shares and marker must still
// come out as finite numbers. The label shows the score regardless.
TEST_F(StarScoreBarTest, AThreeStarScoreOfZeroLeavesTheBarEmptyAndShowsTheScore) {
    for (int three : {0, -5}) {
        SCOPED_TRACE(three);
        ScoreProgressBar* node = scoreBar(0, 0, three);
        ASSERT_NE(node, nullptr);
        node->setScore(300);
        frames(30);
        EXPECT_EQ(node->getBar()->getPercentage(), 0);
        for (float fill : fills(node)) EXPECT_EQ(fill, 0);
        EXPECT_TRUE(std::isfinite(node->getBar()->getMarker()->getPositionX()));
        EXPECT_EQ(starsShown(node), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(starSounds(), 0);
        EXPECT_EQ(dynamic_cast<qz::UILabelBase*>(node->getScoreLabel())->getString(), "300");
        node->removeFromParent();
    }
}

}  // namespace
