/*
 * Runs the level's fly effects on a bare form with a move counter and checks where items go and
 * when their done callback runs. Callers wait on done, so the tests count its calls and run
 * further frames to catch a second one. The shuffle banner is played on a small skeleton made for
 * the test, with or without the event that should trigger done.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Node.h"
#include "engine/sprites/Sprite.h"
#include "screens/LevelFlyEffects.h"
#include "screens/MoveOrTimeCounter.h"
#include "tests/screens/HudStage.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/ui/UIBase.h"

namespace {

class FlyEffectsTest : public m3test::HudStage {
protected:
    void SetUp() override {
        // The base stage comes first, as the form is added to its scene. The counter is in its
        // holder and the holder in the form before attach() receives all three.
        HudStage::SetUp();
        form = eng::Node::create();
        scene->addChild(form);
        counter = MoveOrTimeCounter::create(1, MoveOrTimeCounter::MOVES, 10);
        holder = qz::UIBase::create();
        holder->setPosition(650, 1150);
        form->addChild(holder);
        holder->addChild(counter);
        effects.attach(form, counter, holder);
    }
    eng::Node* picture() { return eng::Sprite::createWithSpriteFrameName("img/bar_2.png"); }

    eng::Node* form = nullptr;
    MoveOrTimeCounter* counter = nullptr;
    qz::UIBase* holder = nullptr;
    LevelFlyEffects effects;
};

TEST_F(FlyEffectsTest, RowItemsStandAHundredApartCentredAboveTheMiddle) {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    struct Row {
        // The offset from the middle is (index - (count - 1) / 2) * 100: index 3 of 4 gives (3 -
        // 1.5) * 100 = 150, and a single item stays at 0.
        int index, count;
        float dx;
    } rows[] = {{0, 1, 0}, {0, 3, -100}, {1, 3, 0}, {2, 3, 100}, {0, 2, -50}, {1, 2, 50}, {3, 4, 150}};
    for (const Row& row : rows) {
        const eng::Vec2 at = LevelFlyEffects::rowPosition(row.index, row.count);
        EXPECT_FLOAT_EQ(at.x, v.width / 2 + row.dx) << row.index << " of " << row.count;
        EXPECT_FLOAT_EQ(at.y, v.height / 2 + 50);
    }
}

// Every flight's done runs exactly once, also when nothing can fly.
TEST_F(FlyEffectsTest, DoneRunsOnceWhenNothingFlies) {
    // Hides the combo skeleton, which the last two rows need to be missing.
    ASSERT_TRUE(m3test::hideSkeletons({LevelFlyEffects::COMBO}));
    struct Row {
        const char* what;
        std::function<void(LevelFlyEffects&, const LevelFlyEffects::Done&)> play;
    } rows[] = {
        {"extra moves without a picture", [](LevelFlyEffects& e, auto done) { e.playAddMoveFlyEffect(0, 1, 7, done); }},
        {"extra moves from a point without a picture",
         [](LevelFlyEffects& e, auto done) { e.playAddMoveFlyEffect(eng::Vec2(100, 100), 7, done); }},
        {"an empty row of extra moves", [](LevelFlyEffects& e, auto done) { e.playAddMoveFlyEffect(0, 0, 3, done); }},
        {"an empty row of changed items",
         [this](LevelFlyEffects& e, auto done) { e.playItemChangeFlyEffect(0, 0, picture(), eng::Vec2(), done); }},
        {"a changed item without a picture",
         [](LevelFlyEffects& e, auto done) { e.playItemChangeFlyEffect(0, 2, nullptr, eng::Vec2(), done); }},
        {"a powerful hint without a booster bar",
         [this](LevelFlyEffects& e, auto done) { e.playPowerfulSuggestFlyEffect(picture(), eng::Vec2(), done, nullptr); }},
        {"a shuffle banner without its skeleton", [](LevelFlyEffects& e, auto done) { e.playRefreshEffect(done); }},
        {"a combo without its skeleton", [](LevelFlyEffects& e, auto done) { e.playComboEffect("great", done); }},
    };
    for (const Row& row : rows) {
        int done = 0;
        row.play(effects, [&done] { ++done; });
        // Checked before any frame runs, so done has to be called inside the effect's own call;
        // the 3 frames after it would show a late second call.
        EXPECT_EQ(done, 1) << row.what << ": at once";
        frames(3);
        EXPECT_EQ(done, 1) << row.what;
    }
}

TEST_F(FlyEffectsTest, AChangedItemPopsUpAndFliesToItsTarget) {
    int done = 0;
    eng::Node* node = picture();
    // The effect takes the picture off the scene at its end; this reference keeps it valid for the
    // checks after that.
    node->retain();
    effects.playItemChangeFlyEffect(1, 3, node, eng::Vec2(100, 200), [&] { ++done; });
    EXPECT_EQ(node->getParent(), eng::Director::getInstance()->getRunningScene());
    EXPECT_EQ(soundsOf("sounds/ui_item_get.mp3"), 1);
    // The three parts add up to 1.7 s, about 102 frames at 60 a second, so done is still due after
    // 90 frames and has run after 105.
    frames(90);  // pop up 0.5 s, wait 0.6 s, then the 0.6 s flight
    EXPECT_EQ(done, 0);
    frames(15);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(node->getPosition().x, 100, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 200, 1e-3);
    frames(60);
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();
}

TEST_F(FlyEffectsTest, FlySwingsToTheSideOfTheTargetsHalf) {
    const float half = eng::Director::getInstance()->getWinSize().width / 2;
    // A target exactly on the middle counts as the right half, and one unit less as the left.
    struct Row {
        float targetX;
        float sign;
    } rows[] = {{half, 1.0f}, {half - 1, -1.0f}};
    for (const Row& row : rows) {
        eng::Node* node = picture();
        node->retain();
        node->setPosition(half, 300);
        int done = 0;
        effects.fly(node, eng::Vec2(row.targetX, 900), [&] { ++done; });
        frames(12);
        // The start and the targets lie within one unit of the middle, so an offset above 10 can
        // only come from the swing; the sign turns a swing to the left into a positive number.
        EXPECT_GT((node->getPosition().x - half) * row.sign, 10.0f) << row.targetX;
        frames(30);
        EXPECT_EQ(done, 1);
        node->release();
    }
}

// Frames from the banner's start until done ran (done must run once).
int shuffleFrames(LevelFlyEffects& effects, bool withEvent) {
    // Gives -1 when the skeleton cannot be installed or done did not run exactly once. Both
    // callers fail on that, since they ask for more than 0 and for at least 30.
    std::vector<std::pair<float, std::string>> events;
    if (withEvent) events.emplace_back(0.1f, "shuffle");
    if (!m3test::useSkeletons(m3test::skeletonSource("combo", {{"shuffling", 0.5f, events}}))) return -1;
    int done = 0, frames = 0;
    effects.playRefreshEffect([&] { ++done; });
    // Stops at the first done or after 90 frames, counting the frame in which done ran. The 40
    // frames that follow are not counted and only reveal a second call.
    for (; frames < 90 && done == 0; ++frames) eng::Director::getInstance()->runFrames(1);
    eng::Director::getInstance()->runFrames(40);
    return done == 1 ? frames : -1;
}

TEST_F(FlyEffectsTest, TheShuffleBannerCallsDoneAtItsShuffleEvent) {
    // The event lies at 0.1 s, about 6 frames in, while the animation lasts 0.5 s or 30 frames. A
    // result below 15 therefore shows that done came from the event and not from the end.
    const int n = shuffleFrames(effects, true);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 15);
    EXPECT_EQ(soundsOf("sounds/shuffing.mp3"), 1);
}

TEST_F(FlyEffectsTest, WithoutTheShuffleEventTheBannerPlaysOutFirst) {
    // With no event to wait for, done falls back to the end of the 0.5 s animation, 30 frames at
    // 60 a second.
    EXPECT_GE(shuffleFrames(effects, false), 30);
}

}  // namespace
