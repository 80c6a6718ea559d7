/*
 * Checks a progress bar made of several pictures in a row, and the action that moves its value
 * over time. The fixture puts pictures of chosen sizes into the sprite frame cache, builds a bar
 * from segments with a share each, and counts their callbacks. Setting a value fills the segments
 * one after another, moves an optional marker to the fill's end and runs the callback of a segment
 * the fill has passed. The bar keeps its segments in fill order, which for two of the four
 * directions is the reverse of the order they were configured in, so the tests turn them back
 * before comparing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "screens/MultiProgressFromTo.h"
#include "screens/MultiProgressTimer.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/TestFiles.h"

namespace {

using Direction = MultiProgressTimer::Direction;

// One segment as a test gives it. The share is in the units of the bar's value, not in pixels:
// with shares 40, 30 and 30 a value of 55 fills the first and half of the second, whatever the
// widths.
struct Segment {
    std::string picture;
    float width, height, share;
};

// Segments with pictures of their own sizes in the frame cache ("missing" has none).
class SegmentedBarTest : public ::testing::Test {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }

    static void addFrame(const std::string& name, float width, float height) {
        // A texture has whole pixels, so 40.6 becomes 41 here, while the frame's rectangle below
        // keeps the 40.6 that the bar measures. The names a and b come back in later cases with
        // other sizes, so the newest frame under a name must win.
        const int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(std::ceil(height));
        // Four bytes a pixel, as the texture's data length has to match w * h * 4.
        std::vector<uint8_t> bytes(static_cast<size_t>(w * h * 4), 255);
        auto* texture = new eng::Texture2D();
        ASSERT_TRUE(texture->initWithData(bytes.data(), bytes.size(), w, h));
        texture->autorelease();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, width, height)), name);
    }
    // The bar of those segments, each callback counted in config order.
    MultiProgressTimer* bar(const std::vector<Segment>& segments, Direction direction, bool withMarker) {
        std::vector<MultiProgressTimer::SubProgressConfig> configs;
        // One counter for each segment, back at 0 for the new bar. It is a member of the fixture
        // because the callbacks run long after this helper has returned.
        calls.assign(segments.size(), 0);
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].picture != "missing") addFrame(segments[i].picture, segments[i].width, segments[i].height);
            // The index is captured by value, so each callback keeps its own segment's number
            // after the loop has moved on.
            configs.push_back({segments[i].picture, segments[i].share, [this, i] { ++calls[i]; }});
        }
        marker = withMarker ? eng::Node::create() : nullptr;
        MultiProgressTimer* node = MultiProgressTimer::create(configs, direction, marker);
        scene->addChild(node);
        return node;
    }
    // The segments' fill in config order.
    static std::vector<float> fills(const MultiProgressTimer* node) {
        std::vector<float> out;
        for (const auto& segment : node->getSegments()) out.push_back(segment.timer->getPercentage());
        // Filling from the top down or from the right starts with the segment configured last, so
        // the list is reversed to line up with the tables.
        if (!MultiProgressTimer::isPositiveSequence(node->getDirection())) std::reverse(out.begin(), out.end());
        return out;
    }

    eng::Scene* scene = nullptr;
    eng::Node* marker = nullptr;
    std::vector<int> calls;
};

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Stops before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "segment " << i;
}

const std::vector<Segment> FORTY_THIRTY_THIRTY = {{"a", 40.6f, 10, 40}, {"b", 30, 10, 30}, {"c", 30, 10, 30}};

// Offsets are truncated along the way (40.6 wide puts the next at 40); a segment's callback runs
// once, the first time the fill goes past its share.
TEST_F(SegmentedBarTest, TheFillTakesTheSegmentsInTurnAndEachCallbackRunsOnce) {
    const struct {
        const char* name;
        std::vector<Segment> segments;
        Direction direction;
        // Values set one after another on the same bar. What remains from earlier ones is part of
        // the test: 55 and then 20 leaves {50, 50, 0}, because going back changes the segment the
        // value falls in and leaves the ones after it as they were.
        std::vector<float> values;
        std::vector<float> fills;
        std::vector<int> calls;
        // Expected end of the fill in the bar's pixels. For 55 the second segment starts at 40 and
        // is half full, so 40 + 15 = 55. From the right, 70 of 100 ends at 30. A value above the
        // sum falls in no segment, so the marker stays at 55, and before the first value it stands
        // at half the length, 100.6 / 2 = 50.3. A missing picture takes up no length: 75 ends at 0
        // + 15.
        eng::Vec2 marker;
    } cases[] = {
        {"55 of 40/30/30", FORTY_THIRTY_THIRTY, Direction::LEFT_TO_RIGHT, {55}, {100, 50, 0}, {1, 0, 0}, {55, 0}},
        {"55 again, then 20", FORTY_THIRTY_THIRTY, Direction::LEFT_TO_RIGHT, {55, 55, 20}, {50, 50, 0}, {1, 0, 0},
         {20.3f, 0}},
        {"a value equal to a share", FORTY_THIRTY_THIRTY, Direction::LEFT_TO_RIGHT, {40}, {100, 0, 0}, {0, 0, 0},
         {40.6f, 0}},
        {"then just past it", FORTY_THIRTY_THIRTY, Direction::LEFT_TO_RIGHT, {40, 41.5f}, {100, 5, 0}, {1, 0, 0},
         {41.5f, 0}},
        {"above the sum", FORTY_THIRTY_THIRTY, Direction::LEFT_TO_RIGHT, {55, 150}, {100, 100, 100}, {1, 1, 1},
         {55, 0}},
        {"never filled", FORTY_THIRTY_THIRTY, Direction::LEFT_TO_RIGHT, {}, {0, 0, 0}, {0, 0, 0}, {50.3f, 0}},
        {"from the top down", {{"a", 10, 40, 40}, {"b", 10, 60, 60}}, Direction::TOP_TO_BOTTOM, {30}, {0, 50},
         {0, 0}, {5, 70}},
        {"from the right", {{"a", 40, 10, 40}, {"b", 60, 10, 60}}, Direction::RIGHT_TO_LEFT, {70}, {25, 100},
         {0, 1}, {30, 0}},
        {"from the bottom up", {{"a", 10, 40, 40}, {"b", 10, 60, 60}}, Direction::BOTTOM_TO_TOP, {70}, {100, 50},
         {1, 0}, {5, 70}},
        {"a picture that is missing keeps its share", {{"missing", 0, 0, 50}, {"b", 30, 10, 50}},
         Direction::LEFT_TO_RIGHT, {75}, {100, 50}, {1, 0}, {15, 0}},
        {"a share of 0 takes 0 at 0 %", {{"a", 40, 10, 0}, {"b", 30, 10, 100}}, Direction::LEFT_TO_RIGHT, {0},
         {0, 0}, {0, 0}, {0, 0}},
        {"and fills past it", {{"a", 40, 10, 0}, {"b", 30, 10, 100}}, Direction::LEFT_TO_RIGHT, {0, 50}, {100, 50},
         {1, 0}, {55, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MultiProgressTimer* node = bar(c.segments, c.direction, true);
        for (float value : c.values) node->setPercentage(value);
        expectNear(fills(node), c.fills);
        EXPECT_EQ(calls, c.calls);
        EXPECT_NEAR(marker->getPosition().x, c.marker.x, 1e-3);
        EXPECT_NEAR(marker->getPosition().y, c.marker.y, 1e-3);
        // Takes the old bar off the scene, so that it does not live on beside the next case's bar
        // and its callbacks.
        node->removeFromParent();
    }
}

// The segments stand in config order from the bar's origin whatever the direction; the direction
// picks the midpoint and rate of each segment's own bar.
TEST_F(SegmentedBarTest, SegmentsStandEndToEndFromTheOriginAndCascadeOpacityAndColour) {
    const struct {
        Direction direction;
        std::vector<eng::Vec2> positions;
        eng::Vec2 midpoint, rate;
        // The lengths add up untruncated along the bar and the largest counts across it: 40.5 +
        // 60.5 = 101 high and 30 wide when vertical, 60 wide and 60.5 high when horizontal. The
        // second segment's offset is truncated all the same, from 40.5 to 40.
        eng::Size size;
    } cases[] = {
        {Direction::BOTTOM_TO_TOP, {{0, 0}, {0, 40}}, {0, 0}, {0, 1}, {30, 101}},
        {Direction::TOP_TO_BOTTOM, {{0, 0}, {0, 40}}, {0, 1}, {0, 1}, {30, 101}},
        {Direction::LEFT_TO_RIGHT, {{0, 0}, {30, 0}}, {0, 0}, {1, 0}, {60, 60.5f}},
        {Direction::RIGHT_TO_LEFT, {{0, 0}, {30, 0}}, {1, 0}, {1, 0}, {60, 60.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        MultiProgressTimer* node = bar({{"p", 30, 40.5f, 50}, {"q", 30, 60.5f, 50}}, c.direction, false);
        std::vector<eng::ProgressTimer*> timers;
        for (const auto& segment : node->getSegments()) timers.push_back(segment.timer);
        // Back to config order, since the positions in the table are listed that way.
        if (!MultiProgressTimer::isPositiveSequence(c.direction)) std::reverse(timers.begin(), timers.end());
        for (size_t i = 0; i < timers.size(); ++i) {
            EXPECT_EQ(timers[i]->getPosition(), c.positions[i]) << i;
            EXPECT_EQ(timers[i]->getMidpoint(), c.midpoint);
            EXPECT_EQ(timers[i]->getBarChangeRate(), c.rate);
            EXPECT_EQ(timers[i]->getAnchorPoint(), eng::Vec2(0, 0));
        }
        EXPECT_FLOAT_EQ(node->getContentSize().width, c.size.width);
        EXPECT_FLOAT_EQ(node->getContentSize().height, c.size.height);
        EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        // Set on the bar and read from its segments, so the values arrive there only if the bar
        // passes opacity and colour on to its children.
        node->setOpacity(100);
        node->setColor(eng::Color3B(10, 20, 30));
        EXPECT_EQ(timers[0]->getDisplayedOpacity(), 100);
        EXPECT_EQ(timers[1]->getDisplayedColor(), eng::Color3B(10, 20, 30));
        node->removeFromParent();
    }
}

TEST_F(SegmentedBarTest, APictureComesFromTheFrameCacheBeforeAFile) {
    const std::string dir = fwtest::makeTempDir();
    // Both files are 50 wide, while the frame cached under the second file's name is 20 wide. The
    // width of a segment thus tells where its picture came from, and the total is 20 + 50 = 70.
    std::vector<uint8_t> pixels(50 * 8 * 4, 255);
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 50, 8, true));
    ASSERT_TRUE(image.saveToFile(dir + "wide.png"));
    ASSERT_TRUE(image.saveToFile(dir + "cached.png"));
    addFrame(dir + "cached.png", 20, 8);
    MultiProgressTimer* node =
        MultiProgressTimer::create({{dir + "cached.png", 50, nullptr}, {dir + "wide.png", 50, nullptr}},
                                   Direction::LEFT_TO_RIGHT, nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getSegments()[0].timer->getSprite()->getContentSize().width, 20);
    EXPECT_FLOAT_EQ(node->getSegments()[1].timer->getSprite()->getContentSize().width, 50);
    EXPECT_FLOAT_EQ(node->getContentSize().width, 70);
}

// A NaN compares false with everything, so a plain range check would let it through to the fill
// and the marker. Shares, values and the action's arguments are therefore tested one by one.
TEST_F(SegmentedBarTest, NoValueThatIsNotFiniteReachesTheBarOrAnAction) {
    MultiProgressTimer* node = bar({{"a", 40, 10, NAN}, {"b", 30, 10, 100}}, Direction::LEFT_TO_RIGHT, true);
    EXPECT_EQ(node->getSegments()[0].share, 0.0f) << "a share that is not a number counts as 0";
    node->setPercentage(50);
    // Neither of these two calls may change a thing: the value stays 50, with the segment of share
    // 0 full and the other one half full.
    node->setPercentage(NAN);
    node->setPercentage(-INFINITY);
    EXPECT_FLOAT_EQ(node->getPercentage(), 50);
    expectNear(fills(node), {100, 50});
    EXPECT_TRUE(std::isfinite(marker->getPosition().x));
    EXPECT_EQ(MultiProgressFromTo::create(NAN, 0, 10), nullptr);
    EXPECT_EQ(MultiProgressFromTo::create(1, INFINITY, 10), nullptr);
    EXPECT_EQ(MultiProgressFromTo::create(1, 0, NAN), nullptr);
}

TEST_F(SegmentedBarTest, TheActionMovesTheBarAndItsReverseRunsBackInTheSameTime) {
    MultiProgressTimer* node = bar(FORTY_THIRTY_THIRTY, Direction::LEFT_TO_RIGHT, false);
    MultiProgressFromTo* forth = MultiProgressFromTo::create(2, 10, 60);
    ASSERT_NE(forth, nullptr);
    // The reversed action swaps its ends and keeps the duration; the clone keeps both ends as they
    // are.
    MultiProgressFromTo* back = forth->reverse();
    MultiProgressFromTo* copy = forth->clone();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), 2);
    EXPECT_FLOAT_EQ(back->getFrom(), 60);
    EXPECT_FLOAT_EQ(back->getTo(), 10);
    EXPECT_FLOAT_EQ(copy->getFrom(), 10);
    EXPECT_FLOAT_EQ(copy->getTo(), 60);
    node->runAction(back);
    // The action takes 2 s at 60 frames a second, so 61 frames bring it to about the middle: 60 -
    // 25 = 35. The second 61 carry it to its end at 10.
    eng::Director::getInstance()->runFrames(61);
    EXPECT_NEAR(node->getPercentage(), 35, 0.5);
    eng::Director::getInstance()->runFrames(61);
    EXPECT_FLOAT_EQ(node->getPercentage(), 10);
    EXPECT_EQ(calls, (std::vector<int>{1, 0, 0})) << "60 at the start passes the first segment, once";

    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    // The action casts no bar out of a plain node, and running it there has to pass without
    // effect. It lasts 6 frames, so the 10 below see it through.
    plain->runAction(MultiProgressFromTo::create(0.1f, 0, 100));
    eng::Director::getInstance()->runFrames(10);  // a target that is no bar is left be
}

}  // namespace
