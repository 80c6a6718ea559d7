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
        EXPECT_EQ(2u, hero->getAnimations().size());
        // 0.6 s of flight and a pause of 0.4 s: the hero is let go only then.
        m3test::BoardStage::frames(55);
        EXPECT_EQ(1, hero->getLockCount());
        m3test::BoardStage::frames(8);
        EXPECT_EQ(0, hero->getLockCount());
        EXPECT_FALSE(gem->isVisible());
        EXPECT_TRUE(gem->getAnimations().empty());
        EXPECT_EQ(1, calls);
        // The excitement and the step run in order once the hero is free.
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
