/*
 * Checks how collectible pieces look, sound and call back when they are hit, touched or collected.
 * A test usually registers skeletons first and then creates the sprite, because the sprite is
 * expected to have its skeleton from the start. It then sends a request carrying a counting
 * callback and steps frames until the count moves. Missing skeletons are tested as well, since the
 * game must go on without them, at once or after a short wait. The hat and touch tests use a board
 * in place of the bare scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileCoin.h"
#include "sprites/TileIngredient.h"
#include "sprites/TileSprite.h"
#include "sprites/TileTarot.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "turn/InteractionController.h"
#include "turn/NormalSwapInteraction.h"
#include "view/GameBoardView.h"

namespace {

using m3test::BoardStage;
using spritetest::currentAnimation;
using spritetest::looping;
using spritetest::plain;
using State = TileSprite::Animation::State;

// Fixture looks last 0.25 s: 15 frames.
constexpr int LOOK_FRAMES = 15;

// A level N block loops stand_0N and plays dead_0N when hit; the name selects which family of
// blocks takes the skeleton.
std::string blockSkeleton(const std::string& name) {
    return m3test::skeletonSource(name, plain({"stand_01", "stand_02", "stand_03", "dead_01", "dead_02", "dead_03"}));
}

// Gives a test a fresh scene, a reset audio engine and a callback counter. The reset matters for
// tests that compare the whole list of sounds played. The counter is not set back within a test,
// so framesToCallback measures only the first callback.
class CollectibleSprites : public ::testing::Test {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        eng::AudioEngine::reset();
    }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
    // Creation may give null, which is passed on for the test to check; a sprite that was made
    // joins the scene on the main layer.
    TileSprite* make(TileConst kind, const std::vector<int>& params = {}) {
        TileSprite* sprite = TileSprite::create(kind, params);
        if (sprite) scene->addChild(sprite, TileLayer::Main);
        return sprite;
    }
    // Runs frames until the request's callback came; the frame it came in, 0 when it came at once.
    int framesToCallback(int limit = 60) {
        // The count is checked before a frame is run, so a callback made inside the request gives
        // 0 and one made during the sixth frame gives 6. If none is seen by the limit, the answer
        // is -1.
        for (int frame = 0; frame <= limit; ++frame) {
            if (calls) return frame;
            BoardStage::frames(1);
        }
        return -1;
    }
    TileSprite::Animation counted() {
        // Counting, instead of setting a flag, makes a callback that comes twice visible.
        return TileSprite::Animation().setCallback([this] { ++calls; });
    }

    eng::Scene* scene = nullptr;
    int calls = 0;
};

// ---- grades: what a hit plays, the kind it leaves and the loop after it ----

struct HitCase {
    const char* name;
    TileConst kind;
    std::string skeleton;  // empty: none
    const char* played;    // right after the request
    // Compared right after the request, before a frame runs, so the kind must change when the hit
    // starts and not when its animation ends.
    TileConst newKind;
    int callbackFrame;
    const char* standAfter;  // empty: no loop
};

// Take kind 15, a level 3 block: the hit plays dead_03, the kind drops to 14, and after 15 frames
// the level 2 loop stand_02 starts. Kind 13 is level 1, so it drops to 12 and has no loop left.
// Without a skeleton a block calls back at frame 0, but a gem waits 0.1 s, which is 6 frames at
// the same rate that makes 0.25 s 15 frames.
const HitCase HIT_CASES[] = {
    {"ALevelThreeBlockPlaysItsLevelAndLoopsTheNext", 15, blockSkeleton("movableblock"), "dead_03", 14, LOOK_FRAMES,
     "stand_02"},
    {"TheSecondBlockUsesItsOwnSkeleton", 43, blockSkeleton("movableblock2"), "dead_03", 42, LOOK_FRAMES, "stand_02"},
    {"ALevelOneBlockIsLeftWithoutALoop", 13, blockSkeleton("movableblock"), "dead_01", 12, LOOK_FRAMES, ""},
    {"ABlockWithoutASkeletonLosesItsLevelAtOnce", 15, "", "", 14, 0, ""},
    {"ABuriedGemPlaysItsEndAndKeepsItsKind", 46, m3test::skeletonSource("mineral", plain({"stand", "dead"})), "dead",
     46, LOOK_FRAMES, "stand"},
    {"ABuriedGemWithoutASkeletonGoesOnAfterATenthOfASecond", 46, "", "", 46, 6, ""},
};

class CollectibleHit : public CollectibleSprites, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CollectibleHit, PlaysTheHitAndCallsBackWhenItEnds) {
    const HitCase& c = GetParam();
    // Must come before the sprite is made, because the check below expects it to have its skeleton
    // already.
    if (!c.skeleton.empty()) {
        ASSERT_TRUE(m3test::useSkeletons(c.skeleton));
    }
    TileSprite* sprite = make(c.kind);
    ASSERT_NE(nullptr, sprite);
    ASSERT_EQ(!c.skeleton.empty(), sprite->getSpine() != nullptr);
    sprite->broken(counted());
    EXPECT_EQ(c.played, currentAnimation(sprite));
    EXPECT_EQ(c.newKind, sprite->getKind());
    EXPECT_EQ(c.callbackFrame, framesToCallback());
    // One more frame lets the loop that follows the hit take over, and would also reveal a second
    // callback.
    BoardStage::frames(1);
    EXPECT_EQ(1, calls);
    // An empty string starts with its terminating zero, so this is false for the cases that expect
    // no loop.
    if (*c.standAfter) {
        EXPECT_EQ(c.standAfter, currentAnimation(sprite));
        EXPECT_TRUE(looping(sprite));
    } else {
        EXPECT_FALSE(looping(sprite));
    }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CollectibleHit, ::testing::ValuesIn(HIT_CASES),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST_F(CollectibleSprites, SettingABlocksLevelChangesItsKindAndLoopWithoutALook) {
    ASSERT_TRUE(m3test::useSkeletons(blockSkeleton("movableblock2")));
    TileSprite* block = make(41);
    ASSERT_EQ(1, block->getLevel());
    // Going from level 1 to 2 moves the kind from 41 to 42 and switches the loop, yet no animation
    // request may be queued for it.
    block->setLevel(2);
    EXPECT_EQ(42, block->getKind());
    EXPECT_EQ(2, block->getLevel());
    EXPECT_EQ("stand_02", currentAnimation(block));
    EXPECT_TRUE(block->getAnimations().empty());
}

TEST_F(CollectibleSprites, LevelsOfBlocksAndGemsComeFromTheirKinds) {
    struct Case {
        TileConst kind;
        int level;
    };
    // The lowest and highest kinds of three runs: 13 to 15, 41 to 43 and 45 to 47. The level is
    // the place in the run, so 47 is 47 - 44 = 3.
    for (const Case& c : {Case{13, 1}, Case{15, 3}, Case{41, 1}, Case{43, 3}, Case{45, 1}, Case{47, 3}}) {
        TileSprite* sprite = make(c.kind);
        ASSERT_NE(nullptr, sprite) << c.kind;
        EXPECT_EQ(c.level, sprite->getLevel()) << c.kind;
    }
}

TEST_F(CollectibleSprites, ABuriedGemAskedForAnythingButABreakStillGoesOn) {
    TileSprite* gem = make(46);
    gem->active(counted());
    // Above 0 rules out a callback made at once as well as -1, which would mean none came within
    // the limit.
    EXPECT_GT(framesToCallback(), 0);
}

// ---- ingredient ----

TEST_F(CollectibleSprites, WithoutTheSecondLookEveryIngredientTakesTheFirst) {
    // No skeletons are registered here, so a missing parameter, a 0 and a 1 must all end as
    // parameter 1 and variant 1. With the second look present, 0 would select variant 2, as the
    // next test shows.
    for (const std::vector<int>& params : {std::vector<int>{}, std::vector<int>{0}, std::vector<int>{1}}) {
        auto* ingredient = dynamic_cast<TileIngredient*>(make(Tile::Ingredient, params));
        ASSERT_NE(nullptr, ingredient);
        EXPECT_EQ(std::vector<int>{1}, ingredient->getProperty().params);
        EXPECT_EQ(1, ingredient->getVariant());
        EXPECT_EQ(1, ingredient->getLocalZOrderOffset());
    }
}

TEST_F(CollectibleSprites, AnIngredientsLookFollowsItsFirstParameterAndStaysWithIt) {
    ASSERT_TRUE(m3test::useSkeletons(
        m3test::skeletonSource("collection_02", plain({"collection_02_stand", "collection_02_touch"}))));
    ASSERT_TRUE(m3test::useSkeletons(
        m3test::skeletonSource("collection_01", plain({"collection_01_stand", "collection_01_touch"}))));
    // Parameter 0 selects collection_02 and variant 2; parameter 1 selects collection_01.
    auto* second = dynamic_cast<TileIngredient*>(make(Tile::Ingredient, {0}));
    ASSERT_NE(nullptr, second->getSpine());
    EXPECT_EQ(2, second->getVariant());
    EXPECT_EQ("collection_02_stand", currentAnimation(second));
    second->active(counted());
    EXPECT_EQ("collection_02_touch", currentAnimation(second));
    EXPECT_EQ(LOOK_FRAMES, framesToCallback());
    BoardStage::frames(1);
    EXPECT_EQ("collection_02_stand", currentAnimation(second));

    // A new one without parameters draws one and keeps it.
    TileSprite* drawn = make(Tile::Ingredient);
    // The draw is random, so the checks below follow the value that was drawn. It is stored as the
    // sprite's parameter, which lets the touch animation and the clone agree with the first look.
    ASSERT_EQ(1u, drawn->getProperty().params.size());
    const int param = drawn->getProperty().params[0];
    EXPECT_TRUE(param == 0 || param == 1);
    EXPECT_EQ(param != 0 ? "collection_01_stand" : "collection_02_stand", currentAnimation(drawn));
    drawn->active();
    EXPECT_EQ(param != 0 ? "collection_01_touch" : "collection_02_touch", currentAnimation(drawn));
    TileSprite* copy = drawn->clone();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(param, copy->getProperty().params[0]);
}

TEST_F(CollectibleSprites, AnIngredientTouchedWithoutASkeletonGoesOnAtOnce) {
    TileSprite* ingredient = make(Tile::Ingredient);
    ASSERT_EQ(nullptr, ingredient->getSpine());
    ingredient->active(counted());
    // Zero frames: the callback came inside active itself, unlike the buried gem, which waits even
    // without a skeleton.
    EXPECT_EQ(0, framesToCallback());
}

// ---- rabbit hat ----

class RabbitHatOnBoard : public looks::DrawnBoard {
protected:
    // The hat plays for the cell of the first row whose first value is given.
    std::string collectFor(const IntCoord& c) {
        TileSprite* hat = onBoard(Tile::RabbitHat, TileLayer::RabbitHat);
        // The request carries both the cell and the board logic, through which the hat can find
        // that cell's values. The look is read straight away, before this helper runs any frame.
        hat->active(TileSprite::Animation().setCoord(c).setLogic(stage->logic).setCallback([this] { ++calls; }));
        return spritetest::currentAnimation(hat);
    }
    int calls = 0;
};

TEST_F(RabbitHatOnBoard, PlaysByTheFirstValueOfTheNamedCellAndSoundsEachTime) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("collection_fall", plain({"removearea", "collect_01", "collect_02"}))));
    // A first value of 1 selects collect_01. A 0, an empty list and a cell off the page all lead
    // to collect_02.
    stage->cell(0, 0)->property.values = {1};
    stage->cell(0, 1)->property.values = {0};
    stage->cell(0, 2)->property.values.clear();
    struct Case {
        IntCoord cell;
        const char* look;
    };
    const Case cases[] = {
        {{0, 0, 0}, "collect_01"},
        {{0, 1, 0}, "collect_02"},
        {{0, 2, 0}, "collect_02"},  // no values count as 0
        {{5, 0, 0}, "collect_02"},  // off the page
    };
    for (const Case& c : cases) EXPECT_EQ(c.look, collectFor(c.cell)) << c.cell.row << "," << c.cell.column;
    EXPECT_EQ(std::vector<std::string>(4, "sounds/bunny_in_hat.mp3"), looks::soundsPlayed());
    // The four requests were made before this wait, so the length of one look plus a frame covers
    // them together.
    m3test::BoardStage::frames(LOOK_FRAMES + 1);
    EXPECT_EQ(4, calls);
}

TEST_F(RabbitHatOnBoard, WithoutASkeletonTheHatSoundsAndGoesOnAtOnce) {
    TileSprite* hat = onBoard(Tile::RabbitHat, TileLayer::RabbitHat);
    ASSERT_EQ(nullptr, hat->getSpine());
    EXPECT_FLOAT_EQ(1.5f, hat->getAnchorPoint().y);
    hat->active(TileSprite::Animation().setCoord(IntCoord{0, 0, 0}).setLogic(stage->logic).setCallback([this] { ++calls; }));
    // No frame has run, so the callback came inside active; the sound is played even though there
    // is nothing to show.
    EXPECT_EQ(1, calls);
    EXPECT_EQ(std::vector<std::string>{"sounds/bunny_in_hat.mp3"}, looks::soundsPlayed());
}

// ---- tarot and crown ----

TEST_F(CollectibleSprites, ATarotCardKeepsItsImagesSizeAndAnchorsOnItsTopLeftCell) {
    struct Case {
        TileConst kind;
        float x, y;
    };
    // For an image w cells wide and h cells high, the centre of the top left cell lies at x = 0.5
    // / w and y = 1 - 0.5 / h. Kind 60 fits 1 x 2 cells, giving 0.5 and 0.75; kind 64 fits 3 x 3,
    // giving 0.1667 and 0.8333.
    const Case cases[] = {{60, 0.5f, 0.75f},
                          {61, 0.25f, 0.5f},
                          {62, 0.25f, 0.8333333f},
                          {63, 0.1666667f, 0.75f},
                          {64, 0.1666667f, 0.8333333f}};
    for (const Case& c : cases) {
        // The image is named after the kind and has to be there before the card is created.
        spritetest::addFrame("bubbles/" + std::to_string(c.kind) + ".png");
        TileSprite* card = make(c.kind);
        ASSERT_NE(nullptr, card) << c.kind;
        EXPECT_NEAR(c.x, card->getAnchorPoint().x, 1e-5) << c.kind;
        EXPECT_NEAR(c.y, card->getAnchorPoint().y, 1e-5) << c.kind;
        // The 8 x 8 test image, not fitted to a cell.
        EXPECT_FLOAT_EQ(8.0f, card->getContentSize().width) << c.kind;
    }
}

TEST_F(CollectibleSprites, ATarotCardSoundsOnlyWhenBrokenAndNeverHolds) {
    TileSprite* card = make(62);
    card->active(counted());
    card->broken(counted());
    // No frame was run, so both requests called back at once. The single sound below must be from
    // the break.
    EXPECT_EQ(2, calls);
    EXPECT_EQ(std::vector<std::string>{"sounds/battle_tarot_collect.mp3"}, looks::soundsPlayed());
}

TEST_F(CollectibleSprites, TheCrownLoopsItsBoxStand) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("collection_box", plain({"stand"}))));
    TileSprite* crown = make(Tile::Crown);
    ASSERT_NE(nullptr, crown->getSpine());
    EXPECT_EQ("stand", currentAnimation(crown));
    EXPECT_TRUE(looping(crown));
}

// ---- the touch ----

TEST(IngredientTouch, ATouchedIngredientJumpsAndOtherPiecesDoNot) {
    // Registered before the stage is built, so the ingredient on it is created with its skeleton.
    // "ing(1)" in the board text asks for parameter 1, which is the collection_01 look.
    ASSERT_TRUE(m3test::useSkeletons(
        m3test::skeletonSource("collection_01", plain({"collection_01_stand", "collection_01_touch"}))));
    BoardStage::Options options = BoardStage::onStage(false);
    options.drawing = true;
    BoardStage stage("ing(1) 1 2\n3 4 5\n", options);
    TileSprite* ingredient = stage.view->getTileSprite({0, 0, 0}, TileLayer::Main);
    TileSprite* piece = stage.view->getTileSprite({0, 1, 0}, TileLayer::Main);
    ASSERT_NE(nullptr, ingredient);
    ASSERT_NE(nullptr, piece);
    ASSERT_EQ(Tile::Ingredient, ingredient->getKind());
    NormalSwapInteraction touch;
    touch.boardView = stage.view;
    touch.runRabbitTouchAction({0, 0, 0});
    touch.runRabbitTouchAction({0, 1, 0});
    // The board has two rows of three, so this cell does not exist and the touch must pass without
    // effect.
    touch.runRabbitTouchAction({7, 7, 0});
    EXPECT_EQ("collection_01_touch", currentAnimation(ingredient));
    EXPECT_TRUE(piece->getAnimations().empty());
    // This test has no fixture whose TearDown would empty the pool, so it does so itself.
    eng::AutoreleasePool::current().clear();
}

}  // namespace
