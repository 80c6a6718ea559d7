/*
 * Checks the pieces of the explore mode: the power gem that flies into the hero, the road and its
 * markers, and the hero walking, striking and dozing along the road. The gem locks the hero on
 * being collected and lets go after its flight, so the hero's own requests wait in between. The
 * hero tests bypass the rules and hand over finished steps, then compare reports, animations and
 * positions. Times are stepped at 60 frames a second, with checks placed on both sides of the
 * expected moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "sprites/TileExploreHero.h"
#include "sprites/TileExplorePower.h"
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
    // The hero is looked up by type, so it is null on a board without one. The gem then takes the
    // place of the piece in the third cell of the top row.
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

// Both ways of collecting the gem must run the same course. The hero is locked within the call,
// long before the gem sets off, so that a step requested meanwhile cannot carry it away from the
// gem's target.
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
        EXPECT_EQ(1, calls);
        // The step waits; the gem queues no excitement (the rules do, when they send it off).
        ASSERT_EQ(1u, hero->getAnimations().size());
        EXPECT_EQ(State::broken, hero->getAnimations().front().state);
        // 0.6 s of flight and a pause of 0.4 s: the hero is let go only then.
        m3test::BoardStage::frames(55);
        // The pulses end at frame 12, and flight and pause add 60, which makes 72. After 14 + 55 =
        // 69 frames the lock still holds; 8 more make 77 and it is gone.
        EXPECT_EQ(1, hero->getLockCount());
        m3test::BoardStage::frames(8);
        EXPECT_EQ(0, hero->getLockCount());
        EXPECT_FALSE(gem->isVisible());
        EXPECT_TRUE(gem->getAnimations().empty());
        EXPECT_EQ(1, calls);
        // The step runs once the hero is free.
        m3test::BoardStage::frames(30);
        EXPECT_EQ(1, heroCalls);
        // Without this, the next build would create a second stage while the first is still alive,
        // because the old one is destroyed only on assignment.
        stage.reset();
    }
}

// The gem still reports after its two pulses, 12 frames, so the queue goes on. It has nowhere to
// fly, stays visible and adds no step.
TEST_F(PowerGem, WithoutAHeroAddsNoStep) {
    build("1 1 2\n3 4 5\n");
    ASSERT_EQ(nullptr, hero);
    gem->broken(collected());
    m3test::BoardStage::frames(12);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(0, stage->logic->exploreSteps);
    EXPECT_TRUE(gem->isVisible());
}

TEST_F(PowerGem, FliesToTheHerosSlotTakenOnceIntoTheBoardsSpace) {
    // The hero's slot sits on a bone 10 right of and 40 above the skeleton's origin.
    std::string source = m3test::skeletonSource("path_roles", {{"stand", 0.5f, {}}});
    const std::string bone = R"({"name": "body", "parent": "root"})";
    // Moves the bone that carries the slot. The searched text must match the generated source
    // exactly, spaces included, or replace would throw.
    source.replace(source.find(bone), bone.size(), R"({"name": "body", "parent": "root", "x": 10, "y": 40})");
    ASSERT_TRUE(m3test::useSkeletons(source));
    build();
    ASSERT_NE(nullptr, hero);
    ASSERT_NE(nullptr, hero->getSpine());
    auto* power = dynamic_cast<TileExplorePower*>(gem);
    ASSERT_NE(nullptr, power);
    const eng::Vec2 slot = hero->getSpine()->getSlotPosition(TileSprite::DEFAULT_SLOT_NAME);
    ASSERT_NEAR(10.0f, slot.x, 0.01f);
    ASSERT_NEAR(40.0f, slot.y, 0.01f);
    // The board lies away from the world's origin, so a second conversion would miss the slot.
    ASSERT_NE(eng::Vec2(), stage->view->getContainer()->convertToWorldSpace(eng::Vec2()));
    const eng::Vec2 to = power->destination(hero);
    // The hero's position is already in the board's space, so the slot's offset of (10, 40) is
    // simply added to it. Converting twice would add the board's own offset on top.
    EXPECT_NEAR(hero->getPosition().x + 10.0f, to.x, 0.01f);
    EXPECT_NEAR(hero->getPosition().y + 40.0f, to.y, 0.01f);
    // Without a skeleton the hero's own position.
    EXPECT_EQ(gem->getPosition(), power->destination(gem));
}

struct MarkerCase {
    const char* name;
    TileConst kind;
    const char* skeleton;
    const char* stand;
};

// The start and goal kinds share one skeleton and differ only by animation name, so a mix-up of
// 222 with 224 shows in the "2" at the end. The road's name carries its kind number.
const MarkerCase MARKER_CASES[] = {
    {"ARoadPiece", 236, "path_belt", "conveyor236_stand"}, {"TheStart", 222, "path_sf", "start_stand2"},
    {"TheGoal", 223, "path_sf", "goal_stand2"},            {"TheStartFlag", 224, "path_sf", "start_stand"},
    {"TheGoalFlag", 225, "path_sf", "goal_stand"},
};

class ExploreMarker : public ::testing::TestWithParam<MarkerCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

// The skeleton holds a single animation, so the marker must ask for exactly this name. It has to
// loop, as nothing restarts it later.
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
    // One row apart in the same column, the two cells must differ in skin. The function is static
    // and needs neither a sprite nor a board.
    EXPECT_STREQ("black", TileExploreRoad::skinOfCell(IntCoord{3, 2, 0}));
    EXPECT_STREQ("white", TileExploreRoad::skinOfCell(IntCoord{4, 2, 0}));
}

}  // namespace

namespace {

using Step = ExploreWalk::Step;

// A drawn board with the hero at the left end of a road that runs right to the goal
// (road4 is piece 233, entered from the left). The tests hand the hero decided steps.
class HeroOnRoad : public ::testing::Test {
protected:
    // Road cells are written as the piece with its road in brackets, and the goal xpt2 ends the
    // row. Column numbers passed to play refer to this top row.
    void build(const std::string& board = "hero 1[road4] 2[road4] 3[road4] xpt2\n4 5 6 1 2\n") {
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<m3test::BoardStage>(board, options);
        hero = dynamic_cast<TileExploreHero*>(stage->view->getTileSprite(cellAt(0), TileLayer::Main));
        ASSERT_NE(nullptr, hero);
    }
    static IntCoord cellAt(int column) { return IntCoord{0, column, 0}; }
    // Queues one step, and the callback stores the state it reports, so the reported list shows
    // both the order and the number of reports. By default a blow has its wind-up and does not
    // hold.
    void play(int state, int from, int to, bool windUp = true, bool holds = false) {
        Step step;
        step.state = state;
        step.from = cellAt(from);
        step.to = cellAt(to);
        step.windUp = windUp;
        step.holds = holds;
        hero->playStep(stage->logic, step, [this](int s, int) { reported.push_back(s); });
    }
    eng::Vec2 centre(int column) const { return stage->view->getGameItemPosInView(cellAt(column)); }
    std::string current() const {
        const skel::TrackEntry* entry = hero->getSpine() ? hero->getSpine()->getCurrent(0) : nullptr;
        return entry ? entry->animation->getName() : "";
    }

    std::unique_ptr<m3test::BoardStage> stage;
    TileExploreHero* hero = nullptr;
    std::vector<int> reported;
};

TEST_F(HeroOnRoad, WalksOneCellPerStepAndReportsEachOnce) {
    build();
    TileSprite* first = stage->view->getTileSprite(cellAt(1), TileLayer::Main);
    // All three steps are handed over at once and wait in the queue. Without artwork each takes
    // about 12 frames, so 60 cover the 36 needed.
    for (int column = 0; column < 3; ++column) play(TileExploreHero::MOVING, column, column + 1);
    m3test::BoardStage::frames(60);
    EXPECT_EQ((std::vector<int>{17, 17, 17}), reported);
    EXPECT_EQ(centre(3), hero->getPosition());
    // The piece of the first cell entered took the hero's place.
    EXPECT_EQ(centre(0), first->getPosition());
    EXPECT_FALSE(hero->isFinished());
}

// Nothing is reported after 11 frames and one step after 13, which places the step time at 0.2 s.
TEST_F(HeroOnRoad, WithoutArtworkEachStepTakesTheStepTime) {
    build();
    play(TileExploreHero::MOVING, 0, 1);
    m3test::BoardStage::frames(11);
    EXPECT_TRUE(reported.empty());
    m3test::BoardStage::frames(2);
    EXPECT_EQ(std::vector<int>{17}, reported);
}

// The hero counts as finished as soon as the arrival starts, before it is reported or has moved.
// After 30 frames, twice the length of the spurt, it stands on the goal and the win loop replaces
// the usual stand.
TEST_F(HeroOnRoad, TheArrivalFinishesTheHeroWhichThenStandsInItsWinLoop) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "path_roles", {{"stand", 0.5f, {}}, {"win", 0.5f, {}}, {"spurt", 0.25f, {{0.2f, "over"}}}})));
    build("hero xpt2\n");
    play(TileExploreHero::ARRIVING, 0, 1);
    EXPECT_EQ("spurt", current());
    EXPECT_TRUE(hero->isFinished());
    m3test::BoardStage::frames(30);
    EXPECT_EQ(std::vector<int>{18}, reported);
    EXPECT_EQ(centre(1), hero->getPosition());
    EXPECT_EQ("win", current());
}

// A barrier that survives keeps the hero in its own cell, ready for the next blow. The closing
// part attack_03_c is therefore left out, and only a blow that does not hold queues it.
TEST_F(HeroOnRoad, ABlowThatHoldsPlaysWindUpAndBlowAndReportsAtBroke) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "path_roles", {{"stand", 0.5f, {}}, {"attack_03_a", 0.25f, {}},
                       {"attack_03_b", 0.25f, {{0.1f, "broke"}}}, {"attack_03_c", 0.25f, {}}})));
    build("hero 1[road4,chest2] 2[road4] xpt2\n");
    play(TileExploreHero::ATTACKING, 0, 1, true, true);
    const skel::TrackEntry* now = hero->getSpine()->getCurrent(0);
    ASSERT_NE(nullptr, now);
    EXPECT_EQ("attack_03_a", now->animation->getName());
    ASSERT_NE(nullptr, now->next);
    EXPECT_EQ("attack_03_b", now->next->animation->getName());
    EXPECT_EQ(nullptr, now->next->next) << "the hero keeps its stance";
    // The "broke" event comes at 0.25 + 0.1 = 0.35 s, frame 21, and both animations end at frame
    // 30. After 40 the request must be gone from the queue with one report made.
    m3test::BoardStage::frames(40);
    EXPECT_EQ(std::vector<int>{TileExploreHero::ATTACKING}, reported);
    EXPECT_TRUE(hero->getAnimations().empty());
    EXPECT_EQ(centre(0), hero->getPosition());
    // The blow after a held one has no wind-up.
    play(TileExploreHero::ATTACKING, 0, 1, false, false);
    EXPECT_EQ("attack_03_b", current());
    ASSERT_NE(nullptr, hero->getSpine()->getCurrent(0)->next);
    EXPECT_EQ("attack_03_c", hero->getSpine()->getCurrent(0)->next->animation->getName());
}

TEST_F(HeroOnRoad, TheBlowThatBreaksABarrierTakesTheHeroIntoItsCell) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "path_roles", {{"stand", 0.5f, {}}, {"attack_03_a", 0.25f, {}},
                       {"attack_03_c2", 0.25f, {{0.05f, "start"}, {0.2f, "over"}}}})));
    build("hero 1[road4,chest1] 2[road4] xpt2\n");
    play(TileExploreHero::BREAKING, 0, 1);
    // After the wind-up and the start of the blow (0.3 s) it moves for 0.15 s.
    m3test::BoardStage::frames(17);
    EXPECT_EQ(centre(0), hero->getPosition());
    // Frame 37 in all, past the end of the move at 18 + 9 = 27. The further 10 frames below show
    // that the end of the animation brings no second report.
    m3test::BoardStage::frames(20);
    EXPECT_EQ(centre(1), hero->getPosition());
    EXPECT_EQ(std::vector<int>{TileExploreHero::BREAKING}, reported);
    m3test::BoardStage::frames(10);
    EXPECT_EQ(std::vector<int>{TileExploreHero::BREAKING}, reported);
}

// A doze must never hold up the walk. Sent during a step it is dropped, but its callback still
// runs at once so that the sender is not left waiting.
TEST_F(HeroOnRoad, ADozeIsDroppedWhileWalkingAndGivesWayToAStep) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "path_roles", {{"stand", 0.5f, {}}, {"sleep", 0.5f, {}}, {"move", 0.25f, {}}})));
    build();
    ASSERT_NE(nullptr, hero->getSpine());
    int dozes = 0;
    play(TileExploreHero::MOVING, 0, 1);
    hero->sleep(TileSprite::Animation().setCallback([&dozes] { ++dozes; }));
    EXPECT_EQ(1, dozes);
    EXPECT_EQ(1u, hero->getAnimations().size());
    // Lets the step finish, so that the next doze meets an idle hero and really plays.
    m3test::BoardStage::frames(60);
    reported.clear();
    hero->sleep(TileSprite::Animation().setCallback([&dozes] { ++dozes; }));
    EXPECT_EQ("sleep", current());
    EXPECT_EQ(1, dozes);
    // The step ends the playing doze within the call: its callback runs, the move animation starts
    // and the step is the only request left in the queue.
    play(TileExploreHero::MOVING, 1, 2);
    EXPECT_EQ(2, dozes);
    EXPECT_EQ("move", current());
    ASSERT_EQ(1u, hero->getAnimations().size());
    EXPECT_EQ(TileExploreHero::MOVING, hero->getAnimations().front().state);
}

}  // namespace
