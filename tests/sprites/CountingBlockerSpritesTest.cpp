/*
 * Drives the battery, gun, lamp and crystal tiles with animation requests, both with skeleton
 * artwork and without it. A test installs its skeletons, creates the sprite, sends a request whose
 * callback bumps a counter, and then steps the stage frame by frame. Counts, levels and colours
 * are read straight after the call, while callbacks, trailing label text and standing looks are
 * read after a number of frames worked out from the animation lengths. The skeletons have to be in
 * place before the sprite is created, since the tests look at its spine at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "sprites/TileBattery.h"
#include "sprites/TileGun.h"
#include "sprites/TileMagicLamp.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/cache/SkeletonAnimation.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace {

using State = TileSprite::Animation::State;

// Every look of the fixtures lasts 0.25 s: 15 frames; the short wait of 0.2 s is 12.
constexpr int LOOK_FRAMES = 15;
constexpr int WAIT_FRAMES = 12;

// Gives an empty string when there is no spine, nothing on the track or no animation in the entry,
// so tests can compare names without null checks.
std::string playing(const TileSprite* sprite, int track = 0) {
    const skel::TrackEntry* entry = sprite->getSpine() ? sprite->getSpine()->getCurrent(track) : nullptr;
    return entry && entry->animation ? entry->animation->getName() : std::string();
}

// One charge group that plays once and leaves.
const char* const CHARGE = R"({"version": 106,
  "groups": [{"name": "blq_cnzd", "x": 0, "y": 0, "zOrder": 0, "layers": [
    {"name": "main", "x": 0, "y": 0, "zOrder": 0, "emitters": [{"name": "core", "x": 0, "y": 0, "zOrder": 0}]}]}],
  "emitters": [{"name": "core", "namePath": "blq_cnzd\\main\\core", "loop": false, "autoRemoveOnFinish": true,
                "duration": 0.5, "totalParticles": 1}]})";

// A drawn board with a battery of count 5 at the top left and pieces that feed it.
class BatteryOnBoard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(files.load(files.packed(CHARGE)));
    }
    // An empty source means no skeleton at all, which sends the battery down its plain waiting
    // path.
    void build(const std::string& skeleton) {
        if (!skeleton.empty()) {
            ASSERT_TRUE(m3test::useSkeletons(skeleton));
        }
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<m3test::BoardStage>("3 1 2\n4 5 6\n", options);
        // A battery that goes off starts again from this number. It differs from the starting 5,
        // so a restart cannot be mistaken for a count that was left alone.
        stage->logic->chargeBombEnergy = 7;
        battery = dynamic_cast<TileBattery*>(TileSprite::create(85, 2, {5}));
        ASSERT_NE(nullptr, battery);
        stage->view->setTileSprite(BATTERY, TileLayer::Main, battery, eng::Vec2());
    }
    // The coord2 field names the cell the charge comes from, and NPOS stands for no cell. The
    // callbacks share one counter, so requests that were folded together must still raise it once
    // each.
    TileSprite::Animation charge(const IntCoord& from, int times = 1) {
        TileSprite::Animation r;
        r.setLogic(stage->logic).setCoord(BATTERY).setTimes(times).setCallback([this] { ++calls; });
        r.coord2 = from;
        return r;
    }
    // Counts the particle groups now under the board's container. A group removes itself when it
    // finishes, so the number is only meaningful right after a request.
    int charges() const {
        int n = 0;
        for (eng::Node* child : stage->view->getContainer()->getChildren())
            if (dynamic_cast<qz::ParticleGroup*>(child)) ++n;
        return n;
    }

    const IntCoord BATTERY{0, 0, 0};
    fwtest::ParticleFiles files;
    std::unique_ptr<m3test::BoardStage> stage;
    TileBattery* battery = nullptr;
    int calls = 0;
};

// The count drops from 5 to 2 within the call and a single particle group stands for all three
// plays, while the label still has to walk down one by one.
TEST_F(BatteryOnBoard, ARepeatedChargeTakesAllItsPlaysAtOnceAndTheLabelTrails) {
    build("");
    battery->broken(charge(IntCoord{1, 1, 0}, 3));
    EXPECT_EQ(2, battery->getCount());
    EXPECT_EQ(1, charges());
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        // The text is read before the frame is stepped, so the first entry is the label as the
        // request left it: still 5 although the count is already 2. Only changes are stored, which
        // keeps the check free of how long each number stays.
        const std::string text = battery->getCountLabel()->getString();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        m3test::BoardStage::frames(1);
    }
    EXPECT_EQ((std::vector<std::string>{"5", "4", "3", "2"}), shown);
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(battery->getAnimations().empty());
    // With the queue empty the battery must also have left the scheduler, or it would go on being
    // updated every frame for nothing.
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isUpdateScheduled(battery));
}

// Two single charges take the count from 5 to 3 and send two particle groups, yet one queue entry
// remains. Both callbacks hang on that entry and run when its one wait of 12 frames is over.
TEST_F(BatteryOnBoard, AChargeFoldedIntoThePlayingOneCountsAtOnceAndIsNotPlayedAgain) {
    build("");
    battery->broken(charge(IntCoord{1, 1, 0}));
    battery->broken(charge(IntCoord{1, 2, 0}));
    EXPECT_EQ(3, battery->getCount());
    EXPECT_EQ(2, charges());
    EXPECT_EQ(1u, battery->getAnimations().size());
    m3test::BoardStage::frames(WAIT_FRAMES);
    EXPECT_EQ(2, calls);
    EXPECT_TRUE(battery->getAnimations().empty());
    EXPECT_EQ(3, battery->getCount());
}

// The bomb request plays first and sets the count to 7, so the first charge has to wait and the
// second is folded into it.
TEST_F(BatteryOnBoard, AChargeFoldedIntoAWaitingOneKeepsItsCharge) {
    build("");
    battery->bomb(charge(IntCoord::NPOS));
    battery->broken(charge(IntCoord{1, 1, 0}));
    battery->broken(charge(IntCoord{1, 2, 0}));
    // The second charge's particle flies now; the count waits for the request's turn.
    EXPECT_EQ(1, charges());
    EXPECT_EQ(2u, battery->getAnimations().size());
    EXPECT_EQ(7, battery->getCount());
    m3test::BoardStage::frames(30);
    EXPECT_EQ(3, calls);
    // Starting from 7, the waiting entry takes off two charges and gives 5. A fold that lost its
    // charge would end at 6.
    EXPECT_EQ(5, battery->getCount());
}

TEST_F(BatteryOnBoard, AChargeFromNoCellFliesNoParticle) {
    build("");
    battery->broken(charge(IntCoord::NPOS));
    EXPECT_EQ(4, battery->getCount());
    EXPECT_EQ(0, charges());
}

// The report and the restart are separate moments here: the callback belongs to the "boom" event,
// the new count to the end of the look.
TEST_F(BatteryOnBoard, GoingOffReportsAtTheBoomAndStartsAgainWhenItsLookEnds) {
    build(m3test::skeletonSource("counting_bomb", {{"stand_01", 0.5f, {}},
                                                   {"stand_02", 0.25f, {}},
                                                   {"show_02", 0.25f, {{0.1f, "boom"}}},
                                                   {"effect_01", 0.25f, {}}}));
    ASSERT_NE(nullptr, battery->getSpine());
    EXPECT_EQ("stand_01", playing(battery));
    // On the slot the label is drawn at half size.
    EXPECT_FLOAT_EQ(0.5f, battery->getCountLabel()->getScale());
    EXPECT_EQ(battery->getCountLabel(), battery->getSlotChild());
    battery->bomb(charge(IntCoord::NPOS));
    EXPECT_EQ("show_02", playing(battery));
    EXPECT_EQ("effect_01", playing(battery, 1));
    // The event at 0.1 s falls on frame 6 of 60 a second, so 7 frames are past it but well inside
    // the 15 of the look. The count therefore still reads 5.
    m3test::BoardStage::frames(7);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(5, battery->getCount());
    // Now 22 frames have run, past the end of the look. The callback must not fire a second time
    // when the look finishes.
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(7, battery->getCount());
    EXPECT_EQ("7", battery->getCountLabel()->getString());
    EXPECT_EQ("stand_02", playing(battery));
    EXPECT_FALSE(battery->getSpine()->getCurrent(0)->loop);
}

// The anchor (1, 0) pins the label's lower right corner to x = 70, so a longer number grows to the
// left and stays inside the cell.
TEST_F(BatteryOnBoard, WithoutASkeletonTheLabelSitsInTheLowerRightCorner) {
    build("");
    eng::Label* label = battery->getCountLabel();
    EXPECT_EQ(battery, label->getParent());
    EXPECT_EQ(eng::Vec2(1, 0), label->getAnchorPoint());
    EXPECT_EQ(eng::Vec2(70, 0), label->getPosition());
    battery->bomb(charge(IntCoord::NPOS));
    EXPECT_EQ(7, battery->getCount());
    m3test::BoardStage::frames(2);
    EXPECT_EQ(1, calls);
}

struct TurnCase {
    TileConst kind;
    int direction;
    TileConst after;
};

// Kinds 320 to 323 form a ring that wraps at both ends: 323 turned by 1 gives 320, and 320 turned
// by -1 gives 323. Kinds 324 and 325 swap with each other in either direction, and direction 0
// leaves the kind as it is.
TEST(GunSprite, TurnsThroughItsHeadings) {
    const TurnCase cases[] = {{320, 1, 321}, {323, 1, 320}, {320, -1, 323}, {322, -1, 321},
                              {324, 1, 325}, {324, -1, 325}, {325, 1, 324}, {321, 0, 321}};
    for (const TurnCase& c : cases)
        EXPECT_EQ(c.after, TileGun::turned(c.kind, c.direction)) << c.kind << " " << c.direction;
}

TEST(GunSprite, FiringAtNoChargeRecharges) {
    eng::Scene* scene = m3test::startFreshScene();
    // A shot at level 0 brings the level to 3, while one at level 2 leaves it at 2. The turn that
    // follows is the same for both: 320 with the parameter 1 becomes 321.
    for (int level : {0, 2}) {
        TileSprite::Property p;
        p.kind = 320;
        p.level = level;
        p.params = {1};
        TileSprite* gun = TileSprite::create(p);
        scene->addChild(gun);
        int calls = 0;
        gun->bomb(TileSprite::Animation().setCallback([&calls] { ++calls; }));
        EXPECT_EQ(level == 0 ? 3 : 2, gun->getProperty().level);
        gun->active(TileSprite::Animation());
        // Room for two waits of 12 frames in a row, the shot and the turn queued behind it, plus
        // two frames to spare.
        m3test::BoardStage::frames(2 * WAIT_FRAMES + 2);
        EXPECT_EQ(1, calls);
        EXPECT_EQ(321, gun->getKind());
    }
    eng::AutoreleasePool::current().clear();
}

struct LampCase {
    const char* name;
    TileConst kind;
    int state;
    const char* look;
    const char* standAfter;
};

// The kind picks the middle of the animation name: heng for 81, shu for 82, wrap for 83. A hit
// ends in stand 02, a recovery in stand 03.
const LampCase LAMP_CASES[] = {
    {"ADownLampHitPlaysItsFall", 82, State::broken, "magiceye_shu_03to04", "magiceye_shu_02"},
    {"AnAcrossLampRecovers", 81, State::recover, "magiceye_heng_03to00", "magiceye_heng_03"},
    {"AWrapLampHit", 83, State::broken, "magiceye_wrap_03to04", "magiceye_wrap_02"},
};

class LampLook : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampLook, PlaysItsLevelsLook) {
    const LampCase& c = GetParam();
    eng::Scene* scene = m3test::startFreshScene();
    // The skeleton holds just the look and the stand of this case, so a lamp asking for another
    // name could not pass.
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("magic_eye", {{c.look, 0.25f, {}},
                                                                         {c.standAfter, 0.5f, {}}})));
    TileSprite* lamp = TileSprite::create(c.kind, 3, {});
    scene->addChild(lamp);
    ASSERT_NE(nullptr, lamp->getSpine());
    int calls = 0;
    TileSprite::Animation r;
    r.setCallback([&calls] { ++calls; });
    if (c.state == State::broken)
        lamp->broken(r);
    else
        lamp->recover(r);
    EXPECT_EQ(c.look, playing(lamp));
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(c.standAfter, playing(lamp));
    eng::AutoreleasePool::current().clear();
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, LampLook, ::testing::ValuesIn(LAMP_CASES),
                         [](const ::testing::TestParamInfo<LampCase>& info) { return info.param.name; });

// The level drops within the call, but the callback still takes the short wait, so a queue behind
// the lamp keeps its pace without artwork.
TEST(LampSprite, WithoutASkeletonAHitStillEnds) {
    eng::Scene* scene = m3test::startFreshScene();
    TileSprite* lamp = TileSprite::create(81, 3, {});
    scene->addChild(lamp);
    int calls = 0;
    lamp->broken(TileSprite::Animation().setCallback([&calls] { ++calls; }));
    EXPECT_EQ(2, lamp->getLevel());
    m3test::BoardStage::frames(WAIT_FRAMES);
    EXPECT_EQ(1, calls);
    eng::AutoreleasePool::current().clear();
}

// Pins the short wait to the frame: nothing after 11 frames, the callback on the twelfth.
TEST(CrystalSprite, WithoutASkeletonAColourChangeStillEnds) {
    eng::Scene* scene = m3test::startFreshScene();
    TileSprite* crystal = TileSprite::create(34, 2, {});
    scene->addChild(crystal);
    ASSERT_EQ(nullptr, crystal->getSpine());
    int calls = 0;
    crystal->color(TileSprite::Animation().setColor(5).setCallback([&calls] { ++calls; }));
    m3test::BoardStage::frames(WAIT_FRAMES - 1);
    EXPECT_EQ(0, calls);
    m3test::BoardStage::frames(1);
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(crystal->getAnimations().empty());
    eng::AutoreleasePool::current().clear();
}

// The crystal's skeleton: with a skin per colour, or with animations per colour.
std::string crystalSkeleton(bool skins) {
    // The item02 and item05 stands serve colours 2 and 5 when there are no skins.
    std::string source = m3test::skeletonSource(
        "discolor", {{"stand", 0.5f, {}},
                     {"show", 0.25f, {{0.1f, "yuansu"}}},
                     {"changecolor", 0.25f, {}},
                     {"item02_stand", 0.5f, {}},
                     {"item05_stand", 0.5f, {}}});
    if (!skins) return source;
    const std::string skinned = R"({"name": "item2", "attachments": {"yuansu": {"body": {"width": 50, "height": 50}}}},
      {"name": "item5", "attachments": {"yuansu": {"body": {"width": 40, "height": 40}}}}, {"name": "default")";
    // The 18 is the length of the searched text, and the inserted text ends with that same
    // opening, so the default skin carries on behind the two new ones. The search relies on the
    // exact spacing of the generated source; if it found nothing, replace would throw.
    return source.replace(source.find(R"({"name": "default")"), 18, skinned);
}

// Meant for sprites that have a skeleton: only the skin itself may be null here, which gives an
// empty name.
std::string skinOf(const TileSprite* sprite) {
    const skel::Skin* skin = sprite->getSkeletonAnimation()->getSkeleton()->getSkin();
    return skin ? skin->getName() : std::string();
}

class CrystalColour : public ::testing::Test {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
    TileSprite* crystal(bool skins) {
        EXPECT_TRUE(m3test::useSkeletons(crystalSkeleton(skins)));
        TileSprite* sprite = TileSprite::create(34, 2, {});
        scene->addChild(sprite);
        return sprite;
    }
    // Looks for a spine child other than the crystal's own one, which is the passing effect laid
    // over it. Null means that no effect is showing.
    qz::Spine* effect(TileSprite* sprite) const {
        for (eng::Node* child : sprite->getChildren())
            if (child != sprite->getSpine())
                if (auto* spine = dynamic_cast<qz::Spine*>(child)) return spine;
        return nullptr;
    }
    void colour(TileSprite* sprite, AnimalTypeConfig to) {
        sprite->color(TileSprite::Animation().setColor(to).setCallback([this] { ++calls; }));
    }
    eng::Scene* scene = nullptr;
    int calls = 0;
};

// The crystal takes colour 5 and skin item2 gives way to item5 at once, but it stays hidden while
// a second spine plays the old skin over it.
TEST_F(CrystalColour, WithSkinsTheOldSkinPlaysOverTheHiddenCrystal) {
    TileSprite* sprite = crystal(true);
    ASSERT_EQ("item2", skinOf(sprite));
    colour(sprite, 5);
    EXPECT_EQ(5, sprite->getColor());
    EXPECT_EQ("item5", skinOf(sprite));
    EXPECT_FALSE(sprite->getSpine()->isVisible());
    qz::Spine* shown = effect(sprite);
    ASSERT_NE(nullptr, shown);
    const skel::Skin* old = shown->getSkeletonAnimation()->getSkeleton()->getSkin();
    ASSERT_NE(nullptr, old);
    EXPECT_EQ("item2", old->getName());
    // Its "yuansu" event at 0.1 s shows the crystal again.
    m3test::BoardStage::frames(7);
    EXPECT_TRUE(sprite->getSpine()->isVisible());
    // With the 7 frames before, 22 have run, past the 15 of the "show" look, so the effect must
    // have removed itself.
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(nullptr, effect(sprite));
}

// Going from 2 to 5, the new stand runs on track 0 with the change on track 1 above it, so no
// extra spine is needed.
TEST_F(CrystalColour, WithoutSkinsANewColourPlaysItsChangeAndStandsInIt) {
    TileSprite* sprite = crystal(false);
    EXPECT_EQ("item02_stand", playing(sprite));
    colour(sprite, 5);
    EXPECT_EQ("changecolor", playing(sprite, 1));
    EXPECT_EQ("item05_stand", playing(sprite));
    EXPECT_EQ(nullptr, effect(sprite));
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ(1, calls);
}

// Asking for the colour it already has, 2, must leave track 1 empty and put the change on a
// separate spine instead.
TEST_F(CrystalColour, WithoutSkinsItsOwnColourPlaysOnlyTheChangeOnTop) {
    TileSprite* sprite = crystal(false);
    colour(sprite, 2);
    EXPECT_EQ(2, sprite->getColor());
    EXPECT_NE(nullptr, effect(sprite));
    EXPECT_EQ("", playing(sprite, 1));
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ(1, calls);
}

}  // namespace
