/*
 * Checks the sprites that carry pieces across a board: portals, belt portals, worm holes and
 * belts. The first group runs without skeletons, where only angles, pair numbers and the
 * completion of requests can be seen. The second registers fixture skeletons and then follows
 * animation names and callback times. Skeletons have to be registered before the sprite or the
 * board that uses them is made. Time moves only when frames are run, at 60 to the second, so
 * durations in seconds turn directly into frame counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "sprites/TileConveyorFloor.h"
#include "sprites/TileConveyorPortal.h"
#include "sprites/TilePortal.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"

namespace {

// Stage options with drawing switched on, which the tests need because they ask the view for the
// sprites of its cells.
m3test::BoardStage::Options drawn() {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    return options;
}

TEST(ConveyorPortalTurns, ByBeltPieceAndEnd) {
    // The angle depends on the belt piece and on the portal kind together: piece 130 gives 0 for
    // kind 52 but 180 for 53, while 134 gives -90 for 52 and 180 for 53. Swapping the two kinds
    // would therefore break the table.
    struct Case {
        TileConst portal, floor;
        int degrees;
    };
    const Case cases[] = {
        {52, 130, 0},   {53, 130, 180}, {52, 132, -90}, {53, 133, -90}, {52, 134, -90},
        {53, 134, 180}, {52, 141, 180}, {53, 141, -90}, {52, 129, 0},   {53, 142, 0},
    };
    for (const Case& c : cases) {
        TileSprite* sprite = TileSprite::create(c.portal);
        auto* portal = dynamic_cast<TileConveyorPortal*>(sprite);
        ASSERT_NE(nullptr, portal) << c.portal;
        EXPECT_EQ(c.degrees, portal->getRotationWithConveyorFloor(c.floor)) << c.portal << " on " << c.floor;
    }
    // These sprites were never given a parent, so emptying the release pool is what frees them.
    eng::AutoreleasePool::current().clear();
}

// Gives null both for an empty layer and for a sprite of another class. The tests here look for
// the entry (cin) on layer 35 and for the exit (cout) on layer 36.
TileConveyorPortal* portalAt(m3test::BoardStage& stage, int row, int column, TileZOrder layer) {
    return dynamic_cast<TileConveyorPortal*>(stage.view->getTileSprite(IntCoord{row, column, 0}, layer));
}

TEST(ConveyorPortalPairs, BothEndsShareANumberAndPairsCountOnFromOne) {
    // The counter is static and outlives a board, so it is set back before the stage is built; the
    // stage numbers the portals as it makes them.
    TileConveyorPortal::ANIMATION_INDEX = 0;
    m3test::BoardStage stage(R"(
        1[conv1,cin] 2 3[conv1,cout]
        2[conv1,cin] 3 1[conv1,cout]
        3[conv1,cin] 1 2[conv1,cout]
        portal r0c0 -> r0c2
        portal r1c0 -> r1c2
        portal r2c0 -> r2c2
    )",
                             drawn());
    const int rows[] = {0, 1, 2};
    for (int row : rows) {
        TileConveyorPortal* in = portalAt(stage, row, 0, 35);
        TileConveyorPortal* out = portalAt(stage, row, 2, 36);
        // A failed assertion leaves the whole test, so the unchecked uses of portalAt after the
        // loop are reached only when every end was found.
        ASSERT_TRUE(in && out) << row;
        EXPECT_EQ(in->getAnimationIndex(), out->getAnimationIndex()) << row;
    }
    // Without a skeleton the counter wraps at two: pairs 1, 2, then 1 again.
    EXPECT_EQ(1, portalAt(stage, 0, 0, 35)->getAnimationIndex());
    EXPECT_EQ(2, portalAt(stage, 1, 0, 35)->getAnimationIndex());
    EXPECT_EQ(1, portalAt(stage, 2, 0, 35)->getAnimationIndex());
}

TEST(PassageSprites, WithoutASkeletonActiveAndShowRequestsComplete) {
    m3test::BoardStage stage("1 2\n", drawn());
    // Each row is a request that has nothing to play here and must still call back once and leave
    // the queue. The frame count is an upper limit: 0.2 s are 12 frames, and the worm hole gets
    // 13.
    struct Case {
        TileConst kind;
        int state;
        int frames;  // until the callback, at most
    };
    const Case cases[] = {{52, TileSprite::Animation::State::active, 4},
                          {11, TileSprite::Animation::State::active, 1},
                          {131, TileSprite::Animation::State::show, 1},
                          {12, TileSprite::Animation::State::bomb, 1},
                          // A worm hole plays only active requests; another one still ends, after 0.2 s.
                          {86, TileSprite::Animation::State::show, 13}};
    for (const Case& c : cases) {
        TileSprite* sprite = TileSprite::create(c.kind);
        ASSERT_NE(nullptr, sprite) << c.kind;
        stage.view->addChild(sprite);
        int done = 0;
        sprite->addAnimation(c.state, TileSprite::Animation().setCallback([&done](int, int) { ++done; }));
        m3test::BoardStage::frames(c.frames);
        EXPECT_EQ(1, done) << c.kind;
        EXPECT_TRUE(sprite->getAnimations().empty()) << c.kind;
    }
    auto* belt = dynamic_cast<TileConveyorFloor*>(TileSprite::create(130));
    ASSERT_NE(nullptr, belt);
    // Without a skeleton the flag is on from the start; the belt test further down sees show turn
    // it off.
    EXPECT_TRUE(belt->isStandEnabled());
}

}  // namespace

#include "sprites/TileWormHole.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"

namespace {

// The passage sprites with fixture skeletons of their looks' names, on a board of their own.
class PassageSkeletons : public ::testing::Test {
protected:
    // Skeletons and the pair counter belong to the process, not to a test. The wrap test expects
    // its first pair to be number 1 without setting ANIMATION_INDEX, so it needs a fresh state
    // here.
    void SetUp() override { m3test::resetProcessState(); }

    static m3test::FixtureAnimation animation(const std::string& name, float duration) {
        m3test::FixtureAnimation a;
        a.name = name;
        a.duration = duration;
        return a;
    }

    // Registers the skeleton first, because the sprite looks for it while being created. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value; a null
    // sprite can thus come back, and callers test it again. The caller also has to place the
    // sprite on the view.
    TileSprite* make(TileConst kind, const std::string& skeleton,
                     const std::vector<m3test::FixtureAnimation>& animations) {
        EXPECT_TRUE(m3test::useSkeletons(m3test::skeletonSource(skeleton, animations)));
        TileSprite* sprite = TileSprite::create(kind);
        EXPECT_TRUE(sprite && sprite->getSpine()) << skeleton;
        return sprite;
    }

    // The cast cuts off the fraction, so half a frame is added to round to the nearest: 0.45 s
    // gives 27.5 and runs 27 frames.
    static void seconds(float s) { m3test::BoardStage::frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(PassageSkeletons, APortalPlaysAllItsPassesAtOnceAndJoinsLateRequests) {
    m3test::BoardStage stage("1 2\n", drawn());
    TileSprite* portal = make(11, "portal", {animation("portal_in", 0.5f), animation("in_show", 0.3f)});
    ASSERT_TRUE(portal && portal->getSpine());
    stage.view->addChild(portal);
    EXPECT_EQ("portal_in", portal->getSpine()->getCurrentAnimationName());
    int first = 0, second = 0;
    portal->active(TileSprite::Animation().setTimes(3).setCallback([&first](int, int) { ++first; }));
    // The animation changes within the call to active, before any frame has run.
    EXPECT_EQ("in_show", portal->getSpine()->getCurrentAnimationName());
    // Three passes in the time of one.
    seconds(0.2f);
    EXPECT_EQ(0, first);
    // A request arriving now joins the one playing: its plays are added and both report together.
    portal->active(TileSprite::Animation().setCallback([&second](int, int) { ++second; }));
    // One entry in the queue shows that the second request was merged and not lined up behind the
    // first.
    EXPECT_EQ(1u, portal->getAnimations().size());
    // The running pass has 0.1 s left. The 0.45 s cover that and one more full pass of 0.3 s, so
    // both callbacks are due by the end.
    seconds(0.45f);
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);
    EXPECT_TRUE(portal->getAnimations().empty());
    EXPECT_EQ("portal_in", portal->getSpine()->getCurrentAnimationName());
}

// Six animations make three numbers, as each number has a loop and a pass. The fourth pair
// therefore starts again at 1, where the counter without a skeleton wraps after two.
TEST_F(PassageSkeletons, ConveyorPortalPairsWrapAtHalfTheSkeletonsAnimations) {
    std::vector<m3test::FixtureAnimation> loops;
    for (const char* name : {"t_1", "t_1_pass", "t_2", "t_2_pass", "t_3", "t_3_pass"})
        loops.push_back(animation(name, 0.5f));
    // Has to come before the stage, which makes its portals while it is being built.
    EXPECT_TRUE(m3test::useSkeletons(m3test::skeletonSource("portal_belt", loops)));
    m3test::BoardStage stage(R"(
        1[conv3,cin] 2 3[conv4,cout]
        2[conv1,cin] 3 1[conv1,cout]
        3[conv1,cin] 1 2[conv1,cout]
        1[conv1,cin] 2 3[conv1,cout]
        portal r0c0 -> r0c2
        portal r1c0 -> r1c2
        portal r2c0 -> r2c2
        portal r3c0 -> r3c2
    )",
                             drawn());
    const int expected[] = {1, 2, 3, 1};
    for (int row = 0; row < 4; ++row) {
        TileConveyorPortal* in = portalAt(stage, row, 0, 35);
        ASSERT_TRUE(in && in->getSpine()) << row;
        EXPECT_EQ(expected[row], in->getAnimationIndex()) << row;
        // The pair number picks the loop, so pair 2 stands in "t_2".
        EXPECT_EQ("t_" + std::to_string(expected[row]), in->getSpine()->getCurrentAnimationName()) << row;
    }
    // On belt pieces 132 and 133 both ends turn a quarter back.
    EXPECT_FLOAT_EQ(-90.0f, portalAt(stage, 0, 0, 35)->getSpine()->getRotation());
    EXPECT_FLOAT_EQ(-90.0f, portalAt(stage, 0, 2, 36)->getSpine()->getRotation());
}

TEST_F(PassageSkeletons, AWormHoleWithASkeletonTakesHalfItsShowForEachHalf) {
    EXPECT_TRUE(m3test::useSkeletons(
        m3test::skeletonSource("black_hole", {animation("stand", 0.5f), animation("show", 0.5f)})));
    m3test::BoardStage stage("1[whin] 2\n", drawn());
    auto* hole = dynamic_cast<TileWormHole*>(stage.view->getTileSprite(IntCoord{0, 0, 0}, TileLayer::Wormhole));
    ASSERT_TRUE(hole && hole->getSpine());
    EXPECT_EQ("stand", hole->getSpine()->getCurrentAnimationName());
    int done = 0;
    // The request names the hole's own cell first and the cell to its right second, and passes the
    // view as its logic.
    hole->active(TileSprite::Animation().setLogic(stage.view).setCoord({IntCoord{0, 0, 0}, IntCoord{0, 1, 0}}).setCallback(
        [&done](int, int) { ++done; }));
    EXPECT_EQ("show", hole->getSpine()->getCurrentAnimationName());
    // The show lasts 0.5 s, or 30 frames. The checks lie on both sides of that: 27 frames are too
    // early, and six more make 33.
    seconds(0.45f);
    EXPECT_EQ(0, done);
    seconds(0.1f);
    EXPECT_EQ(1, done);
}

TEST_F(PassageSkeletons, ABeltWithAMovePlaysItOnTopAndKeepsItsStandLoop) {
    m3test::BoardStage stage("1 2\n", drawn());
    TileSprite* sprite = make(130, "belt", {animation("conveyor130_stand", 0.5f), animation("conveyor130_move", 0.3f)});
    auto* belt = dynamic_cast<TileConveyorFloor*>(sprite);
    ASSERT_TRUE(belt && belt->getSpine());
    stage.view->addChild(belt);
    int done = 0;
    belt->show(TileSprite::Animation().setCallback([&done](int, int) { ++done; }));
    EXPECT_FALSE(belt->isStandEnabled());
    // The current name is still the stand loop although the move is playing, because the move runs
    // on top and does not replace it.
    EXPECT_EQ("conveyor130_stand", belt->getSpine()->getCurrentAnimationName());
    // The move takes 0.3 s, 18 frames, so 30 frames see it end and would also show a second
    // callback.
    seconds(0.5f);
    EXPECT_EQ(1, done);
    EXPECT_EQ("conveyor130_stand", belt->getSpine()->getCurrentAnimationName());
}

}  // namespace
