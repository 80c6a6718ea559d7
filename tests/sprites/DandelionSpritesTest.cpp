/*
 * Checks the dandelion tile in its three jobs: charging up level by level, shaping the arc of a
 * flight, and scattering copies of a held piece over target cells. Charges go in through active
 * and releases through recover, and both report through a callback that lets the queue go on.
 * Levels and queued animations are compared right after the call, callbacks and landed copies
 * after the frames the look or flight takes. The release tests fill the record's targets before
 * they send the request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "engine/actions/BezierTo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileDandelion.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/cache/SkeletonAnimation.h"

namespace {

// Each "change" look lasts 0.25 s: 15 frames at time scale 1.
std::string chargeSkeleton() {
    // The loop also makes change_05to06, a step beyond the highest level. A sprite that overshot
    // would therefore find an animation to play, and its absence from the track shows that the
    // sprite itself stopped.
    std::vector<m3test::FixtureAnimation> looks;
    for (int level = 1; level <= 5; ++level) {
        looks.push_back({"stand_0" + std::to_string(level), 0.5f, {}});
        looks.push_back({"change_0" + std::to_string(level) + "to0" + std::to_string(level + 1), 0.25f, {}});
    }
    // The ways back to level 1 from the two full levels, 4 for the bottle and 5 for the dandelion.
    looks.push_back({"change_04to01", 0.25f, {}});
    looks.push_back({"change_05to01", 0.25f, {}});
    return m3test::skeletonSource("charge", looks);
}

// What track 0 plays now and has queued after it.
std::vector<std::string> track(const TileSprite* sprite) {
    // Follows the next links from the playing entry, so the names come out in playing order. The
    // sprite must have a spine.
    std::vector<std::string> names;
    for (const skel::TrackEntry* e = sprite->getSpine()->getCurrent(0); e; e = e->next)
        names.push_back(e->animation->getName());
    return names;
}

struct ChargeCase {
    const char* name;
    TileConst kind;
    int level;
    int times;
    std::vector<std::string> plays;
    // Equals the number of steps really played, not the number of charges sent.
    float timeScale;
    int levelAfter;
    const char* standAfter;  // empty: no standing loop is set
};

// From level 4, three charges leave room for one step to 5, so the time scale stays 1. From level
// 1 all three fit, and at scale 3 they share the time of one.
const ChargeCase CHARGE_CASES[] = {
    {"OneChargeOneStep", 107, 2, 1, {"change_02to03"}, 1.0f, 3, "stand_03"},
    {"ThreeChargesInTheTimeOfOne", 107, 1, 3, {"change_01to02", "change_02to03", "change_03to04"}, 3.0f, 4,
     "stand_04"},
    {"ChargesBeyondTheFullLevelAreDropped", 107, 4, 3, {"change_04to05"}, 1.0f, 5, ""},
    {"ABottleIsFullAtFour", 335, 3, 1, {"change_03to04"}, 1.0f, 4, ""},
};

class DandelionCharge : public ::testing::TestWithParam<ChargeCase> {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
    eng::Scene* scene = nullptr;
};

TEST_P(DandelionCharge, PlaysEachStepAndStandsAtTheNewLevel) {
    const ChargeCase& c = GetParam();
    ASSERT_TRUE(m3test::useSkeletons(chargeSkeleton()));
    TileSprite* sprite = TileSprite::create(c.kind, std::vector<int>{c.level});
    ASSERT_NE(nullptr, sprite->getSpine());
    scene->addChild(sprite);
    int calls = 0;
    sprite->active(TileSprite::Animation().setTimes(c.times).setCallback([&calls] { ++calls; }));
    EXPECT_EQ(c.plays, track(sprite));
    EXPECT_FLOAT_EQ(c.timeScale, sprite->getSkeletonAnimation()->getTimeScale());
    EXPECT_EQ(c.levelAfter, sprite->getLevel());
    // One step lasts 15 frames, and three steps at triple speed last 3 x 0.25 / 3 = 0.25 s as
    // well, so 17 frames are enough for each case.
    m3test::BoardStage::frames(17);
    EXPECT_EQ(1, calls);
    EXPECT_FLOAT_EQ(1.0f, sprite->getSkeletonAnimation()->getTimeScale());
    if (*c.standAfter) {
        EXPECT_EQ(std::vector<std::string>{c.standAfter}, track(sprite));
    } else {
        // The last step's end stays on show.
        EXPECT_EQ(c.plays.back(), track(sprite).front());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DandelionCharge, ::testing::ValuesIn(CHARGE_CASES),
                         [](const ::testing::TestParamInfo<ChargeCase>& info) { return info.param.name; });

// Uses the fixture without a parameter, so GetParam must not be called here. The first charge is
// already playing and takes nothing in; the second waits on its own, and the third joins it.
TEST_F(DandelionCharge, OnlyAChargeWaitingBehindAnotherTakesAFollowingOne) {
    ASSERT_TRUE(m3test::useSkeletons(chargeSkeleton()));
    TileSprite* sprite = TileSprite::create(107, std::vector<int>{1});
    scene->addChild(sprite);
    sprite->active(TileSprite::Animation());
    sprite->active(TileSprite::Animation());
    // Behind the playing one alone: queued.
    EXPECT_EQ(2u, sprite->getAnimations().size());
    sprite->active(TileSprite::Animation());
    EXPECT_EQ(2u, sprite->getAnimations().size());
    // One charge of its own plus the one folded in.
    EXPECT_EQ(2, sprite->getAnimations().back().times);
}

// The level goes from 2 to 3 within the call and the callback follows after the short wait of 12
// frames, or 0.2 s.
TEST_F(DandelionCharge, WithoutASkeletonTheChargeCountsAndEnds) {
    TileSprite* sprite = TileSprite::create(107, std::vector<int>{2});
    scene->addChild(sprite);
    int calls = 0;
    sprite->active(TileSprite::Animation().setCallback([&calls] { ++calls; }));
    EXPECT_EQ(3, sprite->getLevel());
    m3test::BoardStage::frames(12);
    EXPECT_EQ(1, calls);
}

TEST(DandelionFlight, ArcsByWhereTheTargetLies) {
    m3test::startFreshScene();
    auto* dandelion = static_cast<TileDandelion*>(TileSprite::create(107, std::vector<int>{1}));
    dandelion->setPosition(100, 100);
    struct Flight {
        eng::Vec2 target, control;
    };
    // The second control point also lies part of the way across: 0.8 when rising (100 + 0.8 x 100
    // = 180), 0.2 when falling (100 + 0.2 x 50 = 110) and half on the same row (100 + 0.5 x 140 =
    // 170).
    const Flight flights[] = {
        {eng::Vec2(200, 300), eng::Vec2(180, 650)},  // higher: 350 above the target
        {eng::Vec2(150, 30), eng::Vec2(110, 340)},   // lower: 240 above the dandelion
        {eng::Vec2(100, 30), eng::Vec2(100, 100)},   // straight below: the dandelion itself
        {eng::Vec2(240, 100), eng::Vec2(170, 460)},  // same row: 360 above the row
    };
    for (const Flight& f : flights) {
        eng::BezierTo* flight = dandelion->getFlyAction(f.target);
        EXPECT_FLOAT_EQ(TileDandelion::FLIGHT, flight->getDuration());
        EXPECT_EQ(eng::Vec2(100, 100), flight->getConfig().controlPoint1);
        EXPECT_EQ(f.control, flight->getConfig().controlPoint2) << f.target.x << "," << f.target.y;
        EXPECT_EQ(f.target, flight->getConfig().endPosition);
    }
    eng::AutoreleasePool::current().clear();
}

// A dandelion over the piece of the top-left cell scatters copies of it.
class DandelionRelease : public ::testing::Test {
protected:
    // The dandelion starts at level 5, the full level, and shares the cell with the piece below it
    // on a layer of its own. The record's from cell tells which piece is to be copied.
    void build() {
        ASSERT_TRUE(m3test::useSkeletons(chargeSkeleton()));
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<m3test::BoardStage>("3 1 2\n4 5 6\n", options);
        dandelion = TileSprite::create(107, std::vector<int>{5});
        stage->view->setTileSprite(HOME, TileLayer::Dandelion, dandelion, eng::Vec2());
        record = GameBoardActionDataSet::create(GameItemActionType::None, 100);
        record->from = HOME;
    }
    // The test owns the record, and requests carry only a pointer to it, so it has to live until
    // the frames of the test have run. Deleting a null record is harmless if build stopped early.
    void TearDown() override { delete record; }
    TileSprite::Animation release() {
        TileSprite::Animation r;
        r.setLogic(stage->logic).setAction(record).setCallback([this] { ++calls; });
        return r;
    }

    const IntCoord HOME{0, 0, 0};
    std::unique_ptr<m3test::BoardStage> stage;
    TileSprite* dandelion = nullptr;
    GameBoardActionDataSet* record = nullptr;
    int calls = 0;
};

TEST_F(DandelionRelease, CopiesLandInTheirCellsAndThenTheQueueGoesOn) {
    build();
    record->targets = {IntCoord{0, 2, 0}, IntCoord{1, 1, 0}};
    TileSprite* before = stage->view->getTileSprite(IntCoord{0, 2, 0}, TileLayer::Main);
    // The landing copy takes this sprite's place, and the extra reference keeps the object alive
    // so that its missing parent can be checked afterwards. The release at the end balances it.
    before->retain();
    dandelion->recover(release());
    EXPECT_EQ(std::vector<std::string>{"change_05to01"}, track(dandelion));
    EXPECT_EQ(1, dandelion->getLevel());
    // 0.6 s of flight: 36 frames.
    m3test::BoardStage::frames(35);
    EXPECT_EQ(0, calls);
    m3test::BoardStage::frames(2);
    EXPECT_EQ(1, calls);
    // The targets held pieces 2 and 5 before, so colour 3 in both cells can only have come from
    // the top-left piece.
    for (const IntCoord& c : record->targets) {
        TileSprite* landed = stage->view->getTileSprite(c, TileLayer::Main);
        ASSERT_NE(nullptr, landed);
        EXPECT_EQ(1, landed->getKind());
        EXPECT_EQ(3, landed->getColor());
        EXPECT_EQ(stage->view->getGameItemPosInView(c), landed->getPosition());
        EXPECT_EQ(18, landed->getLocalZOrder());
    }
    EXPECT_EQ(nullptr, before->getParent());
    before->release();
}

// With no targets there is no flight to wait for: the callback runs inside the call, and the
// dandelion still falls back to level 1.
TEST_F(DandelionRelease, NothingToScatterLetsTheQueueGoOn) {
    build();
    dandelion->recover(release());
    EXPECT_EQ(1, calls);
    EXPECT_EQ(1, dandelion->getLevel());
}

TEST_F(DandelionRelease, APieceWithNoCopyLetsTheQueueGoOnAndTheTargetsKeepTheirSprites) {
    build();
    // The held cell's piece is gone: there is nothing to copy.
    stage->cell(0, 0)->cleanAnimalLikeData();
    record->targets = {IntCoord{0, 2, 0}};
    TileSprite* target = stage->view->getTileSprite(IntCoord{0, 2, 0}, TileLayer::Main);
    dandelion->recover(release());
    EXPECT_EQ(1, calls);
    // Longer than the 36 frames of a flight, so a copy that was sent off by mistake would have
    // landed and replaced the target.
    m3test::BoardStage::frames(40);
    EXPECT_EQ(target, stage->view->getTileSprite(IntCoord{0, 2, 0}, TileLayer::Main));
}

}  // namespace
