/*
 * Checks how a TileSprite picks, builds and uses its skeleton, with small fixture skeletons in
 * place of game art. SkeletonSprite takes its skeleton and skin names from static strings, so a
 * test sets those first and then calls make, whose init reads them through initialize. From there
 * the tests cover the choice between stand and bonus looks, requests completed by the skeleton's
 * own animation, nodes hung on a slot, cloning, and moving a sprite between a board cell and a
 * slot. The last group plays one-off effects and counts the frames until they call back and leave.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/cache/SkeletonAnimation.h"

// The fixture skeletons (tools/m3skel): "fixture_piece" has the animations "stand" and "burst"
// (0.25 s, with a "boom" event), the slot "yuansu" and the skin "skin_3"; "fixture_bonus" has
// only "stand".

namespace {

// The key under which the tests set and read this sprite's entry in TileSprite::usingSpine.
constexpr TileConst FIXTURE_KIND = 9001;

// A sprite whose looks are the fixture skeletons; its one drawn state plays "burst".
class SkeletonSprite : public TileSprite {
public:
    static std::string stand, bonus, skin;

    // The static names must be set before this call, since init reads them and builds the
    // skeleton. The sprite comes back autoreleased, so it needs an owner, such as a parent, to
    // outlive a clearing of the pool.
    static SkeletonSprite* make(bool flag = false, TileConst kind = FIXTURE_KIND) {
        auto* sprite = new SkeletonSprite();
        TileSprite::Property p;
        p.kind = kind;
        p.flag = flag;
        sprite->init(p);
        sprite->autorelease();
        return sprite;
    }

    // Counts standAnimation calls. Making a sprite with a skeleton already brings it to 1.
    int stands = 0;

protected:
    void initialize() override {
        // An empty name adds no entry, which is how a test gets a sprite without a bonus look or
        // without any skeleton.
        if (!stand.empty()) spineNames.emplace(Animation::State::stand, stand);
        if (!bonus.empty()) spineNames.emplace(Animation::State::bonus, bonus);
        skinName = skin;
    }
    void standAnimation() override { ++stands; }
    void playAnimation() override {
        if (!playFront()) return;
        spine->setAnimation(0, "burst", false);
        // Calling playAnimation again when "burst" ends is what moves the queue on: playFront then
        // finds the request played, and with nothing left it returns null and no new burst starts.
        spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) { playAnimation(); });
    }
};
std::string SkeletonSprite::stand, SkeletonSprite::bonus, SkeletonSprite::skin;

class TileSpriteSkeleton : public ::testing::Test {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        // The names are static and outlive a test, so each one starts again from the stand
        // skeleton alone, with no bonus and no skin.
        SkeletonSprite::stand = "fixture_piece";
        SkeletonSprite::bonus.clear();
        SkeletonSprite::skin.clear();
    }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Tells the two fixture skeletons apart, as only "fixture_piece" has "burst". A sprite without
    // a skeleton also gives false, so a false result alone does not prove the bonus look.
    static bool hasBurst(const TileSprite* sprite) {
        return sprite->getSpine() && sprite->getSpine()->findAnimation("burst");
    }

    eng::Scene* scene = nullptr;
};

struct ChoiceCase {
    const char* name;
    const char* stand;
    const char* bonus;
    bool flag;
    bool knownMissing;  // the memory already says the kind's skeleton does not load
    bool shows;         // some skeleton is shown
    bool showsStand;    // it is the stand one
    bool flagAfter;
    bool remembered;    // the memory holds false for the kind afterwards
};

// Only a stand skeleton that fails to load is remembered. In the third row the bonus name "nosuch"
// fails, the stand skeleton is shown instead and the flag drops to false, yet the memory stays
// unmarked. The fourth and fifth rows both end without a skeleton: one because loading failed, the
// other because the memory kept a loadable name from being tried.
const ChoiceCase CHOICE_CASES[] = {
    {"TheStandSkeleton", "fixture_piece", "", false, false, true, true, false, false},
    {"TheBonusSkeletonWhenAskedFor", "fixture_piece", "fixture_bonus", true, false, true, false, true, false},
    {"AMissingBonusFallsBackAndClearsTheFlag", "fixture_piece", "nosuch", true, false, true, true, false, false},
    {"AMissingStandIsRemembered", "nosuch", "", false, false, false, false, false, true},
    {"AKindRememberedMissingIsNotTried", "fixture_piece", "", false, true, false, false, false, true},
    // The bonus skeleton is tried even then: the memory is about the stand one.
    {"TheBonusSkeletonIgnoresTheMemory", "fixture_piece", "fixture_bonus", true, true, true, false, true, true},
};

// The shared fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TileSpriteSkeletonChoice : public TileSpriteSkeleton, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TileSpriteSkeletonChoice, PicksTheSkeletonByFlagAndMemory) {
    const ChoiceCase& c = GetParam();
    SkeletonSprite::stand = c.stand;
    SkeletonSprite::bonus = c.bonus;
    // Has to be in place before make, because the skeleton is chosen during init.
    if (c.knownMissing) TileSprite::usingSpine[FIXTURE_KIND] = false;
    SkeletonSprite* sprite = SkeletonSprite::make(c.flag);
    EXPECT_EQ(c.shows, sprite->getSpine() != nullptr);
    if (c.shows) {
        EXPECT_EQ(c.showsStand, hasBurst(sprite));
        EXPECT_EQ(sprite, sprite->getSpine()->getParent());
        EXPECT_EQ(1, sprite->stands);
    }
    EXPECT_EQ(c.flagAfter, sprite->getProperty().flag);
    // Looked up with find, since indexing would add a false entry and look just like a remembered
    // failure. No entry and a true entry both count as not remembered.
    auto known = TileSprite::usingSpine.find(FIXTURE_KIND);
    EXPECT_EQ(c.remembered, known != TileSprite::usingSpine.end() && !known->second);
}

INSTANTIATE_TEST_SUITE_P(Cases, TileSpriteSkeletonChoice, ::testing::ValuesIn(CHOICE_CASES),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(TileSpriteSkeleton, TheSkinNamedIsPutOnTheSkeleton) {
    SkeletonSprite::skin = "skin_3";
    SkeletonSprite* sprite = SkeletonSprite::make();
    ASSERT_NE(nullptr, sprite->getSpine());
    const skel::Skin* skin = sprite->getSkeletonAnimation()->getSkeleton()->getSkin();
    ASSERT_NE(nullptr, skin);
    EXPECT_EQ("skin_3", skin->getName());
}

TEST_F(TileSpriteSkeleton, LeavingTheBonusLookBuildsTheStandSkeleton) {
    SkeletonSprite::bonus = "fixture_bonus";
    SkeletonSprite* sprite = SkeletonSprite::make(true);
    ASSERT_FALSE(hasBurst(sprite));
    // Clears the flag and swaps the skeletons. The child count of 1 below shows that the bonus
    // skeleton was taken off and not left under the new one.
    sprite->popBonusAnimation();
    EXPECT_FALSE(sprite->getProperty().flag);
    EXPECT_TRUE(hasBurst(sprite));
    EXPECT_EQ(1u, sprite->getChildrenCount());
    // Same name for both looks: the skeleton stays.
    SkeletonSprite::bonus = "fixture_piece";
    SkeletonSprite* same = SkeletonSprite::make(true);
    // Compared by address afterwards: an equal but rebuilt skeleton would fail the test.
    qz::Spine* before = same->getSpine();
    same->popBonusAnimation();
    EXPECT_EQ(before, same->getSpine());
}

TEST_F(TileSpriteSkeleton, ARequestPlayedOnTheSkeletonCompletesOnceAndDropsItsListener) {
    SkeletonSprite* sprite = SkeletonSprite::make();
    scene->addChild(sprite);
    int calls = 0;
    sprite->bomb(TileSprite::Animation().setCallback([&calls](int state, int value) {
        EXPECT_EQ(TileSprite::Animation::State::bomb, state);
        EXPECT_EQ(0, value);
        ++calls;
    }));
    // The request starts playing within the bomb call, so the listener is there before any frame
    // has run.
    EXPECT_TRUE(sprite->getSpine()->hasCompleteListener());
    // "burst" lasts 0.25 s: 15 frames; a few more for the posted completion.
    m3test::BoardStage::frames(10);
    EXPECT_EQ(0, calls);
    m3test::BoardStage::frames(10);
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(sprite->getAnimations().empty());
    EXPECT_FALSE(sprite->getSpine()->hasCompleteListener());
    // A further second is time for four more bursts, so a request that replayed or reported twice
    // would show up in the count.
    m3test::BoardStage::frames(60);
    EXPECT_EQ(1, calls);
}

TEST_F(TileSpriteSkeleton, SlotChildrenHangOnTheDefaultSlot) {
    SkeletonSprite* holder = SkeletonSprite::make();
    TileSprite* a = TileSprite::create(2);
    TileSprite* b = TileSprite::create(3);
    ASSERT_TRUE(holder->addSlotChild(a));
    ASSERT_TRUE(holder->addSlotChild(b));
    // An unknown slot name is refused with false, and the two children already hung are not
    // disturbed.
    EXPECT_FALSE(holder->addSlotChild("nosuchslot", TileSprite::create(2)));
    EXPECT_EQ(a, holder->getSlotChild());
    EXPECT_EQ(2u, holder->getSlotChildren().size());
    // Takes out the child hung first, leaving the second as the new front. The node comes back
    // without a parent but with a reference for the caller, which is released below once the
    // checks are done.
    eng::Node* shifted = holder->shiftSlotChild(TileSprite::DEFAULT_SLOT_NAME, false);
    EXPECT_EQ(a, shifted);
    EXPECT_EQ(nullptr, shifted->getParent());
    shifted->release();
    EXPECT_EQ(b, holder->getSlotChild());
    holder->removeAllSlotChildren();
    EXPECT_TRUE(holder->getSlotChildren().empty());

    // Without a skeleton there is no slot.
    SkeletonSprite::stand.clear();
    // With the stand name cleared, initialize registers no skeleton at all, so adding gives false,
    // lookups give null and the list is empty.
    SkeletonSprite* bare = SkeletonSprite::make();
    EXPECT_FALSE(bare->addSlotChild(TileSprite::create(2)));
    EXPECT_EQ(nullptr, bare->getSlotChild());
    EXPECT_EQ(nullptr, bare->shiftSlotChild());
    EXPECT_TRUE(bare->getSlotChildren().empty());
}

// The factory's piece gets a skeleton once its look name has one.
TEST_F(TileSpriteSkeleton, CloneCarriesClonesOfTheSlotChildrenAndTheTime) {
    // Must come before the sprite is created, as the skeleton is looked for while the piece is
    // being built.
    ASSERT_TRUE(m3test::useSkeletons(m3test::plainSkeleton("gem")));
    TileSprite* holder = TileSprite::create(Tile::Animal, 2);
    ASSERT_NE(nullptr, holder->getSpine());
    holder->getSpine()->setAnimation(0, "stand", true);
    // Moves the animation off its start, so that a copy which merely began "stand" anew would
    // differ by 0.3 s.
    holder->setTime(0.3f);
    TileSprite* carried = TileSprite::create(2);
    // The layer is carried as the local z order, and the clone's child has to keep it.
    carried->setLocalZOrder(TileLayer::Main);
    ASSERT_TRUE(holder->addSlotChild(carried));

    TileSprite* copy = holder->clone();
    ASSERT_NE(nullptr, copy);
    ASSERT_NE(nullptr, copy->getSpine());
    EXPECT_NEAR(holder->getTime(), copy->getTime(), 1e-4);
    ASSERT_EQ(1u, copy->getSlotChildren().size());
    // A slot can hold any node, so the cast also proves that the copy is a TileSprite. It must be
    // a new object too, since one node cannot hang under both holders.
    auto* twin = dynamic_cast<TileSprite*>(copy->getSlotChild());
    ASSERT_NE(nullptr, twin);
    EXPECT_NE(carried, twin);
    EXPECT_EQ(2, twin->getKind());
    EXPECT_EQ(TileLayer::Main, twin->getLocalZOrder());
    // The original keeps its own.
    EXPECT_EQ(carried, holder->getSlotChild());
}

TEST_F(TileSpriteSkeleton, ACellsSpriteGoesIntoTheSlotAndBack) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    // Without this the view builds no sprites, and there would be no piece to move.
    options.drawing = true;
    // The stage puts up a fresh scene of its own, so the fixture's scene pointer is not used in
    // this test.
    m3test::BoardStage stage("3 1\n", options);
    const IntCoord c{0, 0, 0};
    TileSprite* piece = stage.view->getTileSprite(c, TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    SkeletonSprite* holder = SkeletonSprite::make();
    stage.view->setTileSprite(c, TileLayer::Chest, holder, eng::Vec2());

    // A failed push must leave the piece in its cell; the next line relies on finding it there.
    EXPECT_EQ(nullptr, holder->pushSlotChild("nosuchslot", stage.logic, c, TileLayer::Main));
    // A push moves the sprite, it does not copy it: the view's layer empties, and the piece hangs
    // at the slot's origin with its layer kept as z order.
    EXPECT_EQ(piece, holder->pushSlotChild(TileSprite::DEFAULT_SLOT_NAME, stage.logic, c, TileLayer::Main));
    EXPECT_EQ(nullptr, stage.view->getTileSprite(c, TileLayer::Main));
    EXPECT_EQ(piece, holder->getSlotChild());
    EXPECT_EQ(TileLayer::Main, piece->getLocalZOrder());
    EXPECT_EQ(eng::Vec2(0, 0), piece->getPosition());
    // An empty layer gives nothing.
    EXPECT_EQ(nullptr, holder->pushSlotChild(TileSprite::DEFAULT_SLOT_NAME, stage.logic, c, TileLayer::Main));

    // Asking for a layer the slot does not hold gives null and leaves the Main piece hanging,
    // ready for the pull below.
    EXPECT_EQ(nullptr, holder->pullSlotChild(TileSprite::DEFAULT_SLOT_NAME, stage.logic, c, TileLayer::Furball));
    EXPECT_EQ(piece, holder->pullSlotChild(TileSprite::DEFAULT_SLOT_NAME, stage.logic, c, TileLayer::Main));
    EXPECT_EQ(piece, stage.view->getTileSprite(c, TileLayer::Main));
    EXPECT_EQ(stage.view->getContainer(), piece->getParent());
    EXPECT_EQ(nullptr, holder->getSlotChild());
}

struct SpineEffectCase {
    const char* name;
    const char* skeleton;
    const char* animation;
    // Seconds between the end of the animation and the removal of the node.
    float removeDelay;
    bool made;
    bool placed;
    int framesToCall;   // frames until the continuation ran
    int framesToLeave;  // frames until the node left its parent (0: never placed)
};

// The continuation runs when the animation ends, whatever the removal delay. By these numbers a
// delayed removal takes its frames rounded up plus one: 0.02 s is 1.2 frames, so 15 + 2 + 1 = 18,
// and 0.1 s gives 15 + 6 + 1 = 22. With 0.01 s the node goes in frame 15 itself. The two failing
// rows still call back, after the short wait.
const SpineEffectCase SPINE_EFFECT_CASES[] = {
    // "burst" lasts 0.25 s, 15 frames; the short wait of 0.1 s is 6.
    {"LeavesAtOnceWithTheSmallestDelay", "fixture_piece", "burst", 0.01f, true, true, 15, 15},
    {"WaitsASlightlyLongerDelay", "fixture_piece", "burst", 0.02f, true, true, 15, 18},
    {"WaitsTheRemovalDelay", "fixture_piece", "burst", 0.1f, true, true, 15, 22},
    {"AMissingAnimationGivesTheNodeUnplaced", "fixture_piece", "nosuch", 0.0f, true, false, 6, 0},
    {"AMissingSkeletonGivesNone", "nosuch", "burst", 0.0f, false, false, 6, 0},
};

class TileSpriteSpineEffect : public TileSpriteSkeleton, public ::testing::WithParamInterface<SpineEffectCase> {};

TEST_P(TileSpriteSpineEffect, CallsBackOnceAndLeaves) {
    const SpineEffectCase& c = GetParam();
    TileSprite* sprite = TileSprite::create(2);
    scene->addChild(sprite);
    int calls = 0;
    qz::Spine* effect = sprite->addSpineEffect(c.skeleton, c.animation, scene, 5, [&calls] { ++calls; },
                                               c.removeDelay);
    ASSERT_EQ(c.made, effect != nullptr);
    // Keeps the node alive after it has left the scene, so that getParent can still be asked in
    // the loop.
    if (effect) effect->retain();
    EXPECT_EQ(c.placed, effect && effect->getParent() == scene);
    // Frames are counted from 1, so 0 means it has not happened. An effect that was never placed
    // keeps leftAt at 0, as its row expects.
    int calledAt = 0, leftAt = 0;
    // Runs well past the latest expected frame, 22, so a second callback would be counted.
    for (int frame = 1; frame <= 60; ++frame) {
        m3test::BoardStage::frames(1);
        if (calls && !calledAt) calledAt = frame;
        if (c.placed && !leftAt && !effect->getParent()) leftAt = frame;
    }
    EXPECT_EQ(1, calls);
    EXPECT_EQ(c.framesToCall, calledAt);
    EXPECT_EQ(c.framesToLeave, leftAt);
    if (effect) effect->release();
}

INSTANTIATE_TEST_SUITE_P(Cases, TileSpriteSpineEffect, ::testing::ValuesIn(SPINE_EFFECT_CASES),
                         [](const ::testing::TestParamInfo<SpineEffectCase>& info) { return info.param.name; });

TEST_F(TileSpriteSkeleton, AnEffectWithoutARecordOrAFileCallsBackAfterTheShortWait) {
    TileSprite* sprite = TileSprite::create(2);
    scene->addChild(sprite);
    int calls = 0;
    // Neither lookup gives a node, by name here or by id below, but the continuation must still
    // run or play waiting on it would stall. Both waits run side by side: no call after 5 frames,
    // two after 7.
    EXPECT_EQ(nullptr, sprite->addAniPlayerEffect("nosucheffect", scene, 5, [&calls] { ++calls; }));
    EXPECT_EQ(nullptr, sprite->addAniPlayerEffect(qz::AnimationID(4711, 0), scene, 5, [&calls] { ++calls; }));
    m3test::BoardStage::frames(5);
    EXPECT_EQ(0, calls);
    m3test::BoardStage::frames(2);
    EXPECT_EQ(2, calls);
}

}  // namespace
