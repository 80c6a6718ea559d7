/*
 * Checks sprites of blockers that spread or move: venom and bottle infecting a neighbour, the
 * furball jumping, and the spider waking, jumping, landing and being hit. A test places a sprite
 * in the bare scene or on a drawn board, sends it a request and steps frames until the shared
 * calls counter shows that the callback ran. Which look plays follows from the skeleton written
 * beforehand, so similar requests are tried with different animations or with none. Positions, z
 * order and the view's cells are read at chosen frames around the callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileFurball.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using State = TileSprite::Animation::State;

// Every look of the fixtures lasts 0.25 s: 15 frames.
constexpr int LOOK_FRAMES = 15;

std::string playing(const TileSprite* sprite) {
    const skel::TrackEntry* entry = sprite->getSpine() ? sprite->getSpine()->getCurrent(0) : nullptr;
    return entry && entry->animation ? entry->animation->getName() : std::string();
}

// Frames until the request's callback ran (0: not within a second).
int framesUntilCalled(const int& calls) {
    // calls refers to the fixture's counter, which the callback raises while frames run. It must
    // be 0 on entry: a count left by an earlier request would make this return 1 at once.
    for (int frame = 1; frame <= 60; ++frame) {
        m3test::BoardStage::frames(1);
        if (calls) return frame;
    }
    return 0;
}

class SpreadingBlockers : public ::testing::Test {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Later checks count from this position and z order. params carries what a kind needs besides
    // its number, such as the spider's level.
    TileSprite* placed(TileConst kind, const std::vector<int>& params = {}) {
        TileSprite* sprite = TileSprite::create(kind, params);
        sprite->setPosition(100, 100);
        scene->addChild(sprite, 18);
        return sprite;
    }
    // Sets no logic: the tests on a board add it with setLogic(), while sprites alone in the scene
    // do without it.
    TileSprite::Animation request(const IntCoord& from, const IntCoord& to) {
        TileSprite::Animation r;
        r.setCoord(from).setCallback([this] { ++calls; });
        r.coord2 = to;
        return r;
    }
    // The infection effect the venom put on its parent.
    qz::Spine* effect() const {
        // Looks at the scene's direct children only, so a skeleton deeper in the tree, inside a
        // sprite, is not taken for the effect.
        for (eng::Node* child : scene->getChildren())
            if (auto* spine = dynamic_cast<qz::Spine*>(child)) return spine;
        return nullptr;
    }

    eng::Scene* scene = nullptr;
    int calls = 0;
};

struct SpreadCase {
    const char* name;
    TileConst kind;
    IntCoord to;
    eng::Vec2 effectAt;
};

// IntCoord holds the row, then the column; rows count downwards while y grows upwards. The test
// starts from {4, 4} with the sprite at (100, 100): a target in row 3 puts the effect 70 higher,
// at (100, 170), row 5 gives (100, 30), and column 5 gives (170, 100).
const SpreadCase SPREAD_CASES[] = {
    {"VenomUpwardsPlaysAbove", 36, IntCoord{3, 4, 0}, eng::Vec2(100, 170)},
    {"VenomRightwardsPlaysToTheRight", 36, IntCoord{4, 5, 0}, eng::Vec2(170, 100)},
    {"ABottleDownwardsPlaysBelow", 51, IntCoord{5, 4, 0}, eng::Vec2(100, 30)},
};

class SpreadingLook : public SpreadingBlockers, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadingLook, PlaysTheInfectionOverTheTargetRaisedUntilItEnds) {
    const SpreadCase& c = GetParam();
    // "show" is the one animation of 0.25 s here, so a callback after 15 frames ties the request's
    // end to the infection look and not to a stand.
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "infection", {{"stand", 0.5f, {}}, {"stand_02", 0.5f, {}}, {"show", 0.25f, {}}})));
    TileSprite* venom = placed(c.kind);
    ASSERT_NE(nullptr, venom->getSpine());
    venom->active(request(IntCoord{4, 4, 0}, c.to));
    // Read before any frame runs: the sprite has gone from 18 to 19 and the effect lies above it
    // at 20. By the callback the sprite is back at 18.
    EXPECT_EQ(19, venom->getLocalZOrder());
    ASSERT_NE(nullptr, effect());
    EXPECT_EQ(c.effectAt, effect()->getPosition());
    EXPECT_EQ(20, effect()->getLocalZOrder());
    EXPECT_EQ(LOOK_FRAMES, framesUntilCalled(calls));
    EXPECT_EQ(18, venom->getLocalZOrder());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpreadingLook, ::testing::ValuesIn(SPREAD_CASES),
                         [](const ::testing::TestParamInfo<SpreadCase>& info) { return info.param.name; });

struct UnskinnedCase {
    const char* name;
    TileConst kind;
    int state;
    // At 60 frames a second 0.2 s is 12 frames. The bottle's 0.05 s is 3 frames, plus the one that
    // passes before its action starts, which makes 4.
    int frames;
};

// Without artwork every request ends: the venom after 0.2 s, the bottle after 0.05 s (an action:
// from the next frame on), the furball and the spider after the short wait of a look they cannot draw.
const UnskinnedCase UNSKINNED_CASES[] = {
    {"VenomSpreads", 36, State::active, 12}, {"VenomBreaks", 36, State::broken, 12},
    {"ABottleSpreads", 51, State::active, 4}, {"AFurballJumps", 31, State::active, 12},
    {"AFurballBreaks", 31, State::broken, 12}, {"ASpiderWakes", 33, State::recover, 12},
    {"ASpiderJumps", 33, State::active, 12},  {"ASpiderIsHit", 33, State::broken, 12},
};

class UnskinnedLook : public SpreadingBlockers, public ::testing::WithParamInterface<UnskinnedCase> {};

TEST_P(UnskinnedLook, EndsAfterItsWait) {
    const UnskinnedCase& c = GetParam();
    TileSprite* sprite = placed(c.kind, {1});
    ASSERT_EQ(nullptr, sprite->getSpine());
    TileSprite::Animation r = request(IntCoord{1, 1, 0}, IntCoord{1, 2, 0});
    if (c.state == State::active)
        sprite->active(r);
    else if (c.state == State::broken)
        sprite->broken(r);
    else
        sprite->recover(r);
    EXPECT_EQ(c.frames, framesUntilCalled(calls));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnskinnedLook, ::testing::ValuesIn(UNSKINNED_CASES),
                         [](const ::testing::TestParamInfo<UnskinnedCase>& info) { return info.param.name; });

struct DirectionCase {
    IntCoord to;
    int direction;
};

TEST_F(SpreadingBlockers, AFurballJumpsTheWayOfItsTarget) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "impede_01", {{"stand", 0.5f, {}}, {"move_01", 0.25f, {}}, {"move_02", 0.25f, {}}, {"move_03", 0.25f, {}},
                      {"move_04", 0.25f, {}}})));
    // Seen from {2, 3}: a column more is right, 3; a column less is left, 4; a row less is up, 1;
    // a row more is down, 2. The number is also the ending of the move animation.
    const DirectionCase cases[] = {
        {IntCoord{2, 4, 0}, 3}, {IntCoord{2, 2, 0}, 4}, {IntCoord{1, 3, 0}, 1}, {IntCoord{3, 3, 0}, 2}};
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(c.direction, TileFurball::directionOf(IntCoord{2, 3, 0}, c.to));
        TileSprite* furball = placed(31);
        calls = 0;
        furball->active(request(IntCoord{2, 3, 0}, c.to));
        EXPECT_EQ("move_0" + std::to_string(c.direction), playing(furball));
        // It stays where it is: the board puts a copy into the target cell.
        EXPECT_EQ(LOOK_FRAMES, framesUntilCalled(calls));
        EXPECT_EQ(eng::Vec2(100, 100), furball->getPosition());
        EXPECT_EQ("stand", playing(furball));
    }
}

TEST_F(SpreadingBlockers, AFurballWithAMoveLookTravelsToTheTargetInItsTime) {
    // A single "move" in place of the four numbered ones changes the jump: now the sprite itself
    // travels, and needs the board's view to know where to.
    ASSERT_TRUE(m3test::useSkeletons(
        m3test::skeletonSource("impede_01", {{"stand", 0.5f, {}}, {"move", 0.5f, {}}})));
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    m3test::BoardStage stage("3[fur1] 1\n3 1\n", options);
    const IntCoord from{0, 0, 0}, to{1, 0, 0};
    TileSprite* furball = stage.view->getTileSprite(from, TileLayer::Furball);
    ASSERT_NE(nullptr, furball);
    ASSERT_NE(nullptr, furball->getSpine());
    TileSprite::Animation r = request(from, to);
    r.setLogic(stage.logic);
    furball->active(r);
    const eng::Vec2 target = stage.view->getGameItemPosInView(to);
    // "move" lasts 0.5 s; the move starts with the next frame's actions.
    m3test::BoardStage::frames(30);
    // After 30 frames the callback has run on time, but the move began a frame late and is still
    // short of the target; frame 31 brings it there.
    EXPECT_NE(target, furball->getPosition());
    EXPECT_EQ(1, calls);
    m3test::BoardStage::frames(1);
    EXPECT_EQ(target, furball->getPosition());
}

struct SpiderCase {
    const char* name;
    int level;
    int state;
    const char* look;
    const char* standAfter;
};

// Level 1 sleeps and 2 is awake. Waking leads from 1 to 2 and ends on stand_01; a hit leads from 2
// to 1 and ends on sleep_stand; a hit at 1 leaves no level to stand at, so standAfter is empty and
// the test skips that check.
const SpiderCase SPIDER_CASES[] = {
    {"ASleepingSpiderWakes", 1, State::recover, "sleep_to_stand", "stand_01"},
    {"AnAwakeSpiderHitFallsAsleep", 2, State::broken, "stand_to_sleep", "sleep_stand"},
    {"ASleepingSpiderHitDies", 1, State::broken, "dead_01", ""},
};

class SpiderLook : public SpreadingBlockers, public ::testing::WithParamInterface<SpiderCase> {};

TEST_P(SpiderLook, PlaysTheChangeThenStandsAtItsNewLevel) {
    const SpiderCase& c = GetParam();
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "impede_02", {{"sleep_stand", 0.5f, {}}, {"stand_01", 0.5f, {}}, {"sleep_to_stand", 0.25f, {}},
                      {"stand_to_sleep", 0.25f, {}}, {"dead_01", 0.25f, {}}})));
    TileSprite* spider = placed(33, {c.level});
    TileSprite::Animation r = request(IntCoord{1, 1, 0}, IntCoord{1, 1, 0});
    if (c.state == State::recover)
        spider->recover(r);
    else
        spider->broken(r);
    EXPECT_EQ(c.look, playing(spider));
    EXPECT_EQ(LOOK_FRAMES, framesUntilCalled(calls));
    if (*c.standAfter) {
        EXPECT_EQ(c.standAfter, playing(spider));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpiderLook, ::testing::ValuesIn(SPIDER_CASES),
                         [](const ::testing::TestParamInfo<SpiderCase>& info) { return info.param.name; });

// A jump is two looks of 15 frames: jump_01 carries the spider to the target, jump_02 plays there,
// and the callback has come by the end of the second, frame 30.
TEST_F(SpreadingBlockers, ASpiderLandsOnTheTargetAndEatsItsPiece) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "impede_02", {{"stand_01", 0.5f, {}}, {"jump_01", 0.25f, {}}, {"jump_02", 0.25f, {}}})));
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    m3test::BoardStage stage("3 1\n4 .\n", options);
    const IntCoord from{0, 0, 0}, full{0, 1, 0}, empty{1, 1, 0};
    TileSprite* piece = stage.view->getTileSprite(full, TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    // The piece leaves the tree when its fade ends, and its parent is read after that, so the test
    // holds its own reference.
    piece->retain();
    // The occupied cell comes first, then the empty one, where there is nothing to eat but the
    // jump must run the same course.
    for (const IntCoord& target : {full, empty}) {
        TileSprite* spider = TileSprite::create(33, std::vector<int>{2});
        stage.view->setTileSprite(from, TileLayer::Main, spider, eng::Vec2());
        calls = 0;
        TileSprite::Animation r = request(from, target);
        r.setLogic(stage.logic);
        spider->active(r);
        EXPECT_EQ("jump_01", playing(spider));
        m3test::BoardStage::frames(LOOK_FRAMES);
        EXPECT_EQ(stage.view->getGameItemPosInView(target), spider->getPosition());
        EXPECT_EQ("jump_02", playing(spider));
        m3test::BoardStage::frames(LOOK_FRAMES);
        EXPECT_EQ(1, calls);
    }
    // The eaten piece left its cell at once; it fades for a second where it stood, then leaves the board.
    EXPECT_NE(piece, stage.view->getTileSprite(full, TileLayer::Main));
    // The piece was eaten at the first landing, after 15 of the 60 frames run so far. So 45 frames
    // of its one-second fade have passed: it is still in the container but already partly
    // transparent.
    EXPECT_EQ(stage.view->getContainer(), piece->getParent());
    EXPECT_LT(piece->getOpacity(), 255);
    EXPECT_EQ(stage.view->getGameItemPosInView(full), piece->getPosition());
    m3test::BoardStage::frames(60);
    EXPECT_EQ(nullptr, piece->getParent());
    piece->release();
}

// The board view puts the spider into the cell it jumps to as the jump starts: landing, it finds
// itself there and eats nothing, so the cell still holds a live spider.
TEST_F(SpreadingBlockers, ASpiderLandingInTheCellThatHoldsItEatsNothing) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "impede_02", {{"stand_01", 0.5f, {}}, {"jump_01", 0.25f, {}}, {"jump_02", 0.25f, {}}})));
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    m3test::BoardStage stage("3 1\n", options);
    const IntCoord from{0, 0, 0}, target{0, 1, 0};
    TileSprite* spider = TileSprite::create(33, std::vector<int>{2});
    // The spider is stored in the target cell although its request names another cell as its
    // start, which is the state the board view creates when a jump begins.
    stage.view->setTileSprite(target, TileLayer::Main, spider, eng::Vec2());
    spider->retain();
    TileSprite::Animation r = request(from, target);
    r.setLogic(stage.logic);
    spider->active(r);
    // The jump takes 30 frames and landing is at 15, so 75 frames follow it. A fade of 60 frames
    // would be over by then, and a spider that had eaten itself would be gone from the container.
    m3test::BoardStage::frames(2 * LOOK_FRAMES + 60);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(spider, stage.view->getTileSprite(target, TileLayer::Main));
    EXPECT_EQ(stage.view->getContainer(), spider->getParent());
    EXPECT_EQ(255, spider->getOpacity());
    spider->release();
}

}  // namespace
