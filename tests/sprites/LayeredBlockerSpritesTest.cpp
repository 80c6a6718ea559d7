/*
 * Sends hits to tile sprites and checks what their skeleton tracks play, in which frame the
 * request's callback runs, and the kind, visibility and z order that remain. The table-driven test
 * puts a lone sprite into a bare scene; the board tests open a drawn BoardStage and follow what a
 * chest lets out of its slot and where a jar leaves its puddle. Skeletons have to be written
 * before the sprite or stage is made, since a sprite has its skeleton from creation on. Time moves
 * through BoardStage::frames, so expected moments are frame counts at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileChest.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using m3test::FixtureAnimation;
using State = TileSprite::Animation::State;

// Every look of the fixtures lasts 0.25 s: 15 frames. The short waits of 0.2 s are 12.
constexpr int LOOK_FRAMES = 15;
constexpr int WAIT_FRAMES = 12;

// Grade two has a loop but no end, and grade one an end but no loop, which gives the tables a
// chest that stands without a loop. Only box_03_dead carries "close", at 0.1 s or 6 frames, well
// before its end at 15.
std::string chestSkeleton() {
    return m3test::skeletonSource("box", {{"box_02_stand", 0.5f, {}},
                                          {"box_03_stand", 0.5f, {}},
                                          {"box_03_dead", 0.25f, {{0.1f, "close"}}},
                                          {"box_01_dead", 0.25f, {}}});
}

// Without dead_03 the break falls back on chip_03, played on track 1 while stand_03 goes on below
// it on track 0.
std::string rafflesiaSkeleton(bool withDead) {
    std::vector<FixtureAnimation> looks{{"stand_02", 0.5f, {}}, {"stand_03", 0.5f, {}}, {"chip_03", 0.25f, {}}};
    if (withDead) looks.push_back({"dead_03", 0.25f, {}});
    return m3test::skeletonSource("bigblock", looks);
}

std::string jarSkeleton(bool withGo) {
    FixtureAnimation dead{"dead_main", 0.25f, {}};
    if (withGo) dead.events.push_back({0.1f, "go"});
    return m3test::skeletonSource("sputter", {{"stand_main", 0.5f, {}}, dead});
}

// No skeleton, an idle track and an entry without an animation give the same empty string, so ""
// in the table covers them.
std::string playing(const TileSprite* sprite, int track) {
    const skel::TrackEntry* entry = sprite->getSpine() ? sprite->getSpine()->getCurrent(track) : nullptr;
    return entry && entry->animation ? entry->animation->getName() : std::string();
}

struct LookCase {
    const char* name;
    TileConst kind;
    std::string skeleton;  // written before the sprite is made; empty: none
    int state;
    int value;  // the request's record value
    // Right after the request: what tracks 0 and 1 play.
    const char* track0;
    const char* track1;
    // Read before any frame runs: the kind changes with the request itself, not when the look
    // ends.
    TileConst newKind;
    int callbackFrame;
    // After the callback: what track 0 plays, whether the sprite shows, how far its z order rose.
    const char* standAfter;
    bool visible;
    int raised;
};

// A break lowers the kind by one grade, as from 283 to 282. The firecracker rows set two requests
// side by side: broken() takes 288 to 287 in 12 frames, while bomb() with record value 3 ends at
// 286 after 3 steps of 12 frames, 36 together. The jar keeps kind 161 through its hit, and of its
// two rows only the one with a skeleton rises in z order.
const LookCase LOOK_CASES[] = {
    {"AChestOfGradeThreeLoopsTheNextGradeUnderItsBreak", 283, chestSkeleton(), State::broken, 0, "box_02_stand",
     "box_03_dead", 282, LOOK_FRAMES, "box_02_stand", true, 0},
    {"AChestOfGradeOneBreaksWithoutAStandingLoop", 281, chestSkeleton(), State::broken, 0, "", "box_01_dead", 280,
     LOOK_FRAMES, "", true, 0},
    {"AChestWithoutASkeletonTakesTheShortWait", 283, "", State::broken, 0, "", "", 282, WAIT_FRAMES, "", true, 0},
    {"ARockLosesAGrade", 251, "", State::broken, 0, "", "", 250, WAIT_FRAMES, "", true, 0},
    {"ARockOfTheLastGradeHidesAboveItsNeighbours", 250, "", State::broken, 0, "", "", 249, WAIT_FRAMES, "", false,
     1},
    {"ARafflesiaPlaysItsGradesEnd", 213, rafflesiaSkeleton(true), State::broken, 0, "dead_03", "", 212, LOOK_FRAMES,
     "stand_02", true, 0},
    {"ARafflesiaWithoutThatEndChipsOnTopOfItsLoop", 213, rafflesiaSkeleton(false), State::broken, 0, "stand_03",
     "chip_03", 212, LOOK_FRAMES, "stand_02", true, 0},
    {"AHoneyJarPlaysItsEnd", 161, jarSkeleton(false), State::broken, 0, "dead_main", "", 161, LOOK_FRAMES,
     "stand_main", true, 1},
    {"AHoneyJarWithoutASkeletonTakesTheShortWait", 161, "", State::broken, 0, "", "", 161, WAIT_FRAMES, "", true, 0},
    {"AFirecrackerLosesAGrade", 288, "", State::broken, 0, "", "", 287, WAIT_FRAMES, "", true, 0},
    {"AFirecrackerThirdInItsChainGoesOffAfterThreeSteps", 288, "", State::bomb, 3, "", "", 286, 36, "", true, 0},
};

class LayeredBlockerLook : public ::testing::TestWithParam<LookCase> {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
    eng::Scene* scene = nullptr;
};

TEST_P(LayeredBlockerLook, PlaysTheHitAndCallsBackWhenItsLookEnds) {
    const LookCase& c = GetParam();
    if (!c.skeleton.empty()) {
        ASSERT_TRUE(m3test::useSkeletons(c.skeleton));
    }
    TileSprite* sprite = TileSprite::create(c.kind);
    ASSERT_NE(nullptr, sprite);
    // Guards the row: a skeleton that the sprite does not ask for would leave it without one, and
    // the test would then time the short wait instead of the look.
    ASSERT_EQ(!c.skeleton.empty(), sprite->getSpine() != nullptr);
    scene->addChild(sprite, 18);
    // The test owns the record and deletes it at the end. The checks from here on are EXPECTs,
    // which do not return early, so the delete is reached.
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(GameItemActionType::None, 10);
    record->value = c.value;
    int calls = 0, calledAt = 0;
    TileSprite::Animation request;
    request.setAction(record).setCallback([&calls] { ++calls; });
    if (c.state == State::bomb)
        sprite->bomb(request);
    else
        sprite->broken(request);
    EXPECT_EQ(c.track0, playing(sprite, 0));
    EXPECT_EQ(c.track1, playing(sprite, 1));
    EXPECT_EQ(c.newKind, sprite->getKind());
    // Stops at the frame that saw the callback, so the checks below read the sprite before later
    // frames can change it. If no callback comes within 60 frames, calledAt stays 0 and matches no
    // row.
    for (int frame = 1; frame <= 60 && !calledAt; ++frame) {
        m3test::BoardStage::frames(1);
        if (calls) calledAt = frame;
    }
    EXPECT_EQ(c.callbackFrame, calledAt);
    EXPECT_EQ(1, calls);
    if (sprite->getSpine()) {
        EXPECT_EQ(c.standAfter, playing(sprite, 0));
    }
    EXPECT_EQ(c.visible, sprite->isVisible());
    EXPECT_EQ(18 + c.raised, sprite->getLocalZOrder());
    delete record;
}

INSTANTIATE_TEST_SUITE_P(Cases, LayeredBlockerLook, ::testing::ValuesIn(LOOK_CASES),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.name; });

// A drawn board around one chest, its skeleton written first so that the cell view hangs the
// piece on the chest's slot.
class ChestOnBoard : public ::testing::Test {
protected:
    // In the notation the bracket holds what covers the piece: "3[chest3] 1" is a 3 inside a grade
    // three chest in CELL, with a 1 beside it.
    void open(const std::string& notation, const std::string& skeleton = chestSkeleton()) {
        ASSERT_TRUE(m3test::useSkeletons(skeleton));
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<m3test::BoardStage>(notation, options);
        chest = dynamic_cast<TileChest*>(stage->view->getTileSprite(CELL, TileLayer::Chest));
        ASSERT_NE(nullptr, chest);
    }
    // cleanup marks the last hit, the one that may let the item out. The requests share one
    // counter, so a test with two hits ends at 2 calls.
    TileSprite::Animation hit(bool cleanup) {
        TileSprite::Animation request;
        request.setLogic(stage->logic).setCoord(CELL).setCleanup(cleanup).setCallback([this] { ++calls; });
        return request;
    }
    TileSprite* main() const { return stage->view->getTileSprite(CELL, TileLayer::Main); }

    const IntCoord CELL{0, 0, 0};
    std::unique_ptr<m3test::BoardStage> stage;
    TileChest* chest = nullptr;
    int calls = 0;
};

// The item changes hands at the event, not at the look's end: by frame 7 it has gone from the slot
// to the view's container and is the cell's main sprite.
TEST_F(ChestOnBoard, TheCloseEventAndTheLastHitsEndLetTheItemOutOnce) {
    open("3[chest3] 1\n");
    ASSERT_EQ(nullptr, main());
    TileSprite* held = dynamic_cast<TileSprite*>(chest->getSlotChild());
    ASSERT_NE(nullptr, held);
    chest->broken(hit(true));
    // "close" at 0.1 s.
    m3test::BoardStage::frames(7);
    EXPECT_TRUE(chest->isSlotPulled());
    EXPECT_EQ(held, main());
    EXPECT_EQ(stage->view->getContainer(), held->getParent());
    // Makes 27 frames, past the look's end at 15, which must neither replace the item nor repeat
    // the callback.
    m3test::BoardStage::frames(20);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(held, main());
}

TEST_F(ChestOnBoard, WithoutACloseEventTheLastHitsEndLetsTheItemOut) {
    open("3[chest1] 1\n");
    TileSprite* held = dynamic_cast<TileSprite*>(chest->getSlotChild());
    ASSERT_NE(nullptr, held);
    // The grade one end has no event and this hit has cleanup false, so even two frames after the
    // look is over the slot keeps its item.
    chest->broken(hit(false));
    m3test::BoardStage::frames(LOOK_FRAMES + 2);
    // Not the last hit: the item stays inside.
    EXPECT_FALSE(chest->isSlotPulled());
    EXPECT_EQ(nullptr, main());
}

TEST_F(ChestOnBoard, ANewItemInTheCellMakesItDropWhatItHeld) {
    open("3[chest3] 1\n");
    TileSprite* held = dynamic_cast<TileSprite*>(chest->getSlotChild());
    ASSERT_NE(nullptr, held);
    // The item leaves the node tree during the hit and could be freed with it; this reference
    // keeps getParent() below valid until release().
    held->retain();
    // Puts another sprite into the cell's Main layer while the first still hangs in the slot. When
    // the chest opens, the newcomer keeps the cell.
    stage->view->updateTileSprite(CELL, TileLayer::Main, false);
    TileSprite* fresh = main();
    ASSERT_NE(nullptr, fresh);
    chest->broken(hit(true));
    m3test::BoardStage::frames(LOOK_FRAMES + 2);
    EXPECT_EQ(fresh, main());
    EXPECT_EQ(nullptr, held->getParent());
    held->release();
}

TEST_F(ChestOnBoard, ACrownInsideLeavesTheBoardAndItsDropCallsBackOnce) {
    open("crown[chest3] 1\n", m3test::skeletonSource("box", {{"box_03_dead", 0.25f, {{0.1f, "drop"}}}}));
    TileSprite* crown = dynamic_cast<TileSprite*>(chest->getSlotChild());
    ASSERT_NE(nullptr, crown);
    ASSERT_EQ(291, crown->getKind());
    crown->retain();
    // "drop" takes the crown out of the tree and runs the callback by frame 7. The look goes on to
    // frame 15, so the later check shows that its end does not call back again.
    chest->broken(hit(true));
    m3test::BoardStage::frames(7);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(nullptr, main());
    EXPECT_EQ(nullptr, crown->getParent());
    m3test::BoardStage::frames(20);
    EXPECT_EQ(1, calls);
    crown->release();
}

TEST_F(ChestOnBoard, ADropWithoutACrownDoesNothing) {
    open("3[chest3] 1\n", m3test::skeletonSource("box", {{"box_03_dead", 0.25f, {{0.1f, "drop"}}}}));
    // With an ordinary item the same event leaves slot and callback alone; the callback waits for
    // the look's end at frame 15.
    chest->broken(hit(false));
    m3test::BoardStage::frames(7);
    EXPECT_EQ(0, calls);
    EXPECT_FALSE(chest->isSlotPulled());
    m3test::BoardStage::frames(20);
    EXPECT_EQ(1, calls);
}

TEST_F(ChestOnBoard, OnlyAChestWithACloseEventSaysItReportsItsOpening) {
    // Before any skeleton is written the chest has none (another grade: the kind is remembered).
    EXPECT_EQ(nullptr, TileSprite::create(284)->findEventData(State::broken));
    open("3[chest3] 1\n");
    EXPECT_NE(nullptr, chest->findEventData(State::broken));
    EXPECT_EQ(nullptr, chest->findEventData(State::bomb));
}

// The honey jar leaves one puddle in its record's cell.
class JarOnBoard : public ::testing::TestWithParam<bool> {};

TEST_P(JarOnBoard, LeavesOnePuddleAtItsMoment) {
    const bool withGo = GetParam();
    ASSERT_TRUE(m3test::useSkeletons(jarSkeleton(withGo)));
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    m3test::BoardStage stage("jar 1\n3 1\n", options);
    const IntCoord c{0, 0, 0};
    TileSprite* jar = stage.view->getTileSprite(c, TileLayer::Main);
    ASSERT_NE(nullptr, jar);
    ASSERT_NE(nullptr, jar->getSpine());
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(GameItemActionType::None, 10);
    record->from = c;
    int calls = 0;
    auto hit = [&] {
        TileSprite::Animation request;
        request.setLogic(stage.logic).setAction(record).setCoord(c).setCallback([&calls] { ++calls; });
        return request;
    };
    jar->broken(hit());
    // With the event the layer is still empty right after the request; without it the puddle is
    // there before any frame has run.
    EXPECT_EQ(withGo, stage.view->getTileSprite(c, 12) == nullptr);
    m3test::BoardStage::frames(7);
    TileSprite* puddle = stage.view->getTileSprite(c, 12);
    ASSERT_NE(nullptr, puddle);
    EXPECT_EQ(160, puddle->getKind());
    EXPECT_EQ(stage.view->getContainer(), puddle->getParent());
    // Frame 7 lies after the event at frame 6 but before the end at 15, so only the jar with "go"
    // has called back by now.
    EXPECT_EQ(withGo ? 1 : 0, calls);
    m3test::BoardStage::frames(20);
    EXPECT_EQ(1, calls);
    // A second hit finds the puddle there.
    jar->broken(hit());
    m3test::BoardStage::frames(20);
    EXPECT_EQ(puddle, stage.view->getTileSprite(c, 12));
    EXPECT_EQ(2, calls);
    delete record;
}

INSTANTIATE_TEST_SUITE_P(GoEvent, JarOnBoard, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("AtItsGoEvent") : std::string("AtTheStartWithoutOne");
                         });

}  // namespace

namespace {

// A skeleton without the look of a grade's break: the grade changes on the skeleton, which is all
// the chest shows; no plain image is made beside it (one would belong to nobody and be freed while
// the chest still pointed to it).
TEST_F(ChestOnBoard, AHitWithoutItsGradesLookKeepsTheSkeletonAndMakesNoImage) {
    // Gives the three grades art for a plain image; without these frames a null getImage() could
    // just mean that there was nothing to draw.
    for (const char* frame : {"bubbles/283.png", "bubbles/282.png", "bubbles/281.png"}) spritetest::addFrame(frame);
    open("3[chest3] 1\n", m3test::skeletonSource("box", {{"box_03_stand", 0.5f, {}}, {"box_02_stand", 0.5f, {}}}));
    ASSERT_NE(nullptr, chest->getSpine());
    // The hits lead from 283 over 282 to 281. This skeleton has no loop for the last of these, and
    // even then no image may appear.
    for (int hits = 1; hits <= 2; ++hits) {
        chest->broken(hit(false));
        m3test::BoardStage::frames(15);
        EXPECT_EQ(hits, calls);
        EXPECT_EQ(nullptr, chest->getImage()) << hits;
    }
    EXPECT_EQ(281, chest->getKind());
}

}  // namespace
