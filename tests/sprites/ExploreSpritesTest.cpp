#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "sprites/TileExploreHero.h"
#include "sprites/TileExploreRoad.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using State = TileSprite::Animation::State;

// A drawn board with the hero at the top left and a power gem beside it.
class PowerGem : public ::testing::Test {
protected:
    void build(const std::string& board = "hero 1 2\n3 4 5\n") {
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<m3test::BoardStage>(board, options);
        hero = dynamic_cast<TileExploreHero*>(stage->view->getTileSprite(IntCoord{0, 0, 0}, TileLayer::Main));
        gem = TileSprite::create(24, 3, {});
        stage->view->setTileSprite(GEM, TileLayer::Main, gem, eng::Vec2());
    }
    TileSprite::Animation collected() {
        TileSprite::Animation r;
        r.setLogic(stage->logic).setCallback([this] { ++calls; });
        return r;
    }

    const IntCoord GEM{0, 2, 0};
    std::unique_ptr<m3test::BoardStage> stage;
    TileExploreHero* hero = nullptr;
    TileSprite* gem = nullptr;
    int calls = 0;
};

TEST_F(PowerGem, FliesIntoTheHeroWhichWaitsForItBeforeWalking) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroy" : "broken");
        build();
        ASSERT_NE(nullptr, hero);
        calls = 0;
        if (destroyed)
            gem->destroy(collected());
        else
            gem->broken(collected());
        EXPECT_EQ(1, hero->getLockCount());
        int heroCalls = 0;
        hero->broken(TileSprite::Animation().setCallback([&heroCalls] { ++heroCalls; }));
        // Two pulses of 0.1 s, then it sets off: a step for the hero and the gem's report.
        m3test::BoardStage::frames(14);
        EXPECT_EQ(1, stage->logic->exploreSteps);
        EXPECT_EQ(1, calls);
        // The excitement gives way to the step already waiting.
        ASSERT_EQ(1u, hero->getAnimations().size());
        EXPECT_EQ(State::broken, hero->getAnimations().front().state);
        // 0.6 s of flight and a pause of 0.4 s: the hero is let go only then.
        m3test::BoardStage::frames(55);
        EXPECT_EQ(1, hero->getLockCount());
        m3test::BoardStage::frames(8);
        EXPECT_EQ(0, hero->getLockCount());
        EXPECT_FALSE(gem->isVisible());
        EXPECT_TRUE(gem->getAnimations().empty());
        EXPECT_EQ(1, calls);
        // The step runs once the hero is free.
        m3test::BoardStage::frames(30);
        EXPECT_EQ(1, heroCalls);
        stage.reset();
    }
}

TEST_F(PowerGem, WithoutAHeroAddsNoStep) {
    build("1 1 2\n3 4 5\n");
    ASSERT_EQ(nullptr, hero);
    gem->broken(collected());
    m3test::BoardStage::frames(12);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(0, stage->logic->exploreSteps);
    EXPECT_TRUE(gem->isVisible());
}

struct MarkerCase {
    const char* name;
    TileConst kind;
    const char* skeleton;
    const char* stand;
};

const MarkerCase MARKER_CASES[] = {
    {"ARoadPiece", 236, "path_belt", "conveyor236_stand"}, {"TheStart", 222, "path_sf", "start_stand2"},
    {"TheGoal", 223, "path_sf", "goal_stand2"},            {"TheStartFlag", 224, "path_sf", "start_stand"},
    {"TheGoalFlag", 225, "path_sf", "goal_stand"},
};

class ExploreMarker : public ::testing::TestWithParam<MarkerCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

TEST_P(ExploreMarker, StandsWithItsKindsLoop) {
    const MarkerCase& c = GetParam();
    m3test::startFreshScene();
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(c.skeleton, {{c.stand, 0.5f, {}}})));
    TileSprite* marker = TileSprite::create(c.kind);
    ASSERT_NE(nullptr, marker->getSpine());
    const skel::TrackEntry* entry = marker->getSpine()->getCurrent(0);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(c.stand, entry->animation->getName());
    EXPECT_TRUE(entry->loop);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExploreMarker, ::testing::ValuesIn(MARKER_CASES),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST(ExploreRoadSprite, TakesTheSkinOfItsSquare) {
    EXPECT_STREQ("black", TileExploreRoad::skinOfCell(IntCoord{3, 2, 0}));
    EXPECT_STREQ("white", TileExploreRoad::skinOfCell(IntCoord{4, 2, 0}));
}

}  // namespace

namespace {

// A drawn board with the hero at the left end of a road that runs right to the goal
// (road4 is piece 233, entered from the left).
class HeroOnRoad : public ::testing::Test {
protected:
    void build(const std::string& board = "hero 1[road4] 2[road4] 3[road4] xpt2\n4 5 6 1 2\n") {
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<m3test::BoardStage>(board, options);
        hero = dynamic_cast<TileExploreHero*>(stage->view->getTileSprite(START, TileLayer::Main));
        ASSERT_NE(nullptr, hero);
    }
    TileSprite::Animation steps(int times) {
        TileSprite::Animation r;
        r.setLogic(stage->logic).setCoord(START).setTimes(times).setCallback([this](int state, int) {
            reported.push_back(state);
        });
        return r;
    }
    eng::Vec2 centre(int column) const { return stage->view->getGameItemPosInView(IntCoord{0, column, 0}); }

    const IntCoord START{0, 0, 0};
    std::unique_ptr<m3test::BoardStage> stage;
    TileExploreHero* hero = nullptr;
    std::vector<int> reported;
};

TEST_F(HeroOnRoad, WalksOneCellPerStepAndReportsEachOnce) {
    build();
    TileSprite* first = stage->view->getTileSprite(IntCoord{0, 1, 0}, TileLayer::Main);
    hero->broken(steps(3));
    m3test::BoardStage::frames(60);
    EXPECT_EQ((std::vector<int>{TileExploreHero::MOVING, TileExploreHero::MOVING, TileExploreHero::MOVING}),
              reported);
    EXPECT_EQ(centre(3), hero->getPosition());
    // The piece of the first cell entered took the hero's place.
    EXPECT_EQ(centre(0), first->getPosition());
    EXPECT_FALSE(hero->isFinished());
}

TEST_F(HeroOnRoad, StopsOnTheGoalAndOnlyReportsLaterSteps) {
    build();
    hero->broken(steps(6));
    m3test::BoardStage::frames(90);
    EXPECT_EQ((std::vector<int>{17, 17, 17, 18}), reported);
    EXPECT_TRUE(hero->isFinished());
    EXPECT_EQ(centre(4), hero->getPosition());
    reported.clear();
    TileSprite::Animation later = steps(1);
    later.setCoord(IntCoord{0, 4, 0});
    hero->broken(later);
    m3test::BoardStage::frames(11);
    EXPECT_TRUE(reported.empty());
    m3test::BoardStage::frames(2);
    EXPECT_EQ(std::vector<int>{TileExploreHero::STANDING}, reported);
    EXPECT_EQ(0, stage->logic->exploreSteps);
}

TEST_F(HeroOnRoad, WhereTheRoadEndsTheStepStands) {
    build("hero 1[road4] 2\n");
    hero->broken(steps(3));
    m3test::BoardStage::frames(60);
    EXPECT_EQ((std::vector<int>{17, TileExploreHero::STANDING}), reported);
    EXPECT_TRUE(hero->getAnimations().empty());
}

TEST_F(HeroOnRoad, ABarrierThatStandsTakesTheStepsBackAndHoldsTheHero) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "path_roles", {{"stand", 0.5f, {}}, {"move", 0.25f, {{0.2f, "over"}}},
                       {"attack_03_a", 0.25f, {}}, {"attack_03_b", 0.25f, {{0.1f, "broke"}}},
                       {"attack_03_c", 0.25f, {}}})));
    build("hero 1[road4,chest2] 2[road4] xpt2\n");
    ASSERT_NE(nullptr, hero->getSpine());
    hero->broken(steps(3));
    const skel::TrackEntry* now = hero->getSpine()->getCurrent(0);
    ASSERT_NE(nullptr, now);
    EXPECT_EQ("attack_03_a", now->animation->getName());
    ASSERT_NE(nullptr, now->next);
    EXPECT_EQ("attack_03_b", now->next->animation->getName());
    EXPECT_EQ(2, stage->logic->exploreSteps);
    EXPECT_TRUE(hero->isPaused());
    // The blow lands at "broke": reported once, and the held request goes.
    m3test::BoardStage::frames(30);
    EXPECT_EQ(std::vector<int>{TileExploreHero::ATTACKING}, reported);
    EXPECT_TRUE(hero->getAnimations().empty());
    EXPECT_EQ(centre(0), hero->getPosition());
}

TEST_F(HeroOnRoad, TheBlowThatBreaksABarrierTakesTheHeroIntoItsCell) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "path_roles", {{"stand", 0.5f, {}}, {"attack_03_a", 0.25f, {}},
                       {"attack_03_c2", 0.25f, {{0.05f, "start"}, {0.2f, "over"}}}})));
    build("hero 1[road4,chest1] 2[road4] xpt2\n");
    hero->broken(steps(3));
    // The blow and the move into the cell take two of the three steps.
    EXPECT_EQ(1, stage->logic->exploreSteps);
    // After the wind-up and the start of the blow (0.3 s) it moves for 0.15 s.
    m3test::BoardStage::frames(17);
    EXPECT_EQ(centre(0), hero->getPosition());
    m3test::BoardStage::frames(20);
    EXPECT_EQ(centre(1), hero->getPosition());
    EXPECT_EQ(std::vector<int>{TileExploreHero::BREAKING}, reported);
    m3test::BoardStage::frames(10);
    EXPECT_EQ(std::vector<int>{TileExploreHero::BREAKING}, reported);
}

TEST_F(HeroOnRoad, ADozeIsDroppedWhileWalkingAndGivesWayToAStep) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "path_roles", {{"stand", 0.5f, {}}, {"sleep", 0.5f, {}}, {"move", 0.25f, {}}})));
    build();
    ASSERT_NE(nullptr, hero->getSpine());
    int dozes = 0;
    hero->broken(steps(2));
    hero->sleep(TileSprite::Animation().setCallback([&dozes] { ++dozes; }));
    EXPECT_EQ(1, dozes);
    EXPECT_EQ(1u, hero->getAnimations().size());
    m3test::BoardStage::frames(60);
    reported.clear();
    hero->sleep(TileSprite::Animation().setCallback([&dozes] { ++dozes; }));
    EXPECT_EQ("sleep", hero->getSpine()->getCurrent(0)->animation->getName());
    EXPECT_EQ(1, dozes);
    TileSprite::Animation next = steps(1);
    next.setCoord(IntCoord{0, 2, 0});
    hero->broken(next);
    EXPECT_EQ(2, dozes);
    EXPECT_EQ("move", hero->getSpine()->getCurrent(0)->animation->getName());
    ASSERT_EQ(1u, hero->getAnimations().size());
    EXPECT_EQ(TileExploreHero::MOVING, hero->getAnimations().front().state);
}

struct FaceCase {
    const char* board;
    IntCoord cell;
    int face;
};

TEST(HeroFacing, FollowsTheRoadPiece) {
    // road1 is piece 230 (faces as the cell above), road7 236 (right), road6 235 (left).
    const FaceCase cases[] = {
        {"1[road6]\n1[road1]\n", IntCoord{1, 0, 0}, -1},
        {"1[road7]\n1[road1]\n", IntCoord{1, 0, 0}, 1},
        {"1[road7] 1\n", IntCoord{0, 0, 0}, 1},
        {"1[road6] 1\n", IntCoord{0, 0, 0}, -1},
        {"1 1\n", IntCoord{0, 0, 0}, 1},
    };
    for (const FaceCase& c : cases) {
        m3test::BoardStage stage(c.board, m3test::BoardStage::headless(1));
        EXPECT_EQ(c.face, TileExploreHero::getFaceDirection(stage.logic, c.cell)) << c.board;
    }
}

}  // namespace
