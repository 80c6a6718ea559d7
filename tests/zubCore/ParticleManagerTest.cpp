/*
 * Loads a small packed effect library into the one shared ExtendParticleDataManager and checks
 * what it builds, plays, finds and deletes. The fixture resets the director and the audio engine
 * and then loads EFFECTS; tests about the state before loading destroy the instance first and let
 * library() make a new one. Events go through fire(), which calls the registered handler directly,
 * with no emitter running. The last part stands apart from the library: it checks the record types
 * at compile time and the slot arrays of the particle store.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleDataExtend.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

using qz::ExtendParticleDataManager;
using qz::ParticleGroup;

// Asks for the instance on each call, since some tests destroy it midway and a pointer kept from
// before would dangle.
ExtendParticleDataManager* library() { return ExtendParticleDataManager::getInstance(); }

// Two groups: "spark" with one layer of a small tree, and "smoke".
const char* const EFFECTS = R"({"version": 103,
  "groups": [
    {"name": "spark", "x": 10, "y": 20, "zOrder": 4, "layers": [
      {"name": "main", "x": 0, "y": 0, "zOrder": 0, "emitters": [
        {"name": "core", "x": 0, "y": 0, "zOrder": 0, "children": [{"name": "tail", "x": 0, "y": 0, "zOrder": 0}]}]},
      {"name": "glow", "x": 0, "y": 0, "zOrder": 0, "emitters": [{"name": "halo", "x": 0, "y": 0, "zOrder": 0}]}]},
    {"name": "smoke", "x": -5, "y": 7.5, "zOrder": -2, "pathName": "drift"}],
  "paths": [{"name": "drift", "repeatCount": 1, "points": [{"duration": 1, "endPoint": [0, 10, 0]}]}],
  "emitters": [
    {"name": "core", "namePath": "spark\\main\\core", "totalParticles": 5},
    {"name": "halo", "namePath": "spark\\glow\\halo", "totalParticles": 6}]})";

class ParticleManager : public ::testing::Test {
protected:
    void SetUp() override {
        // With the director in use, the process reset after the test drains the release pool.
        eng::Director::getInstance()->reset();
        eng::AudioEngine::reset();
        ASSERT_TRUE(files.load(files.packed(EFFECTS))) << library()->getRefusal();
    }
    void TearDown() override { eng::AudioEngine::reset(); }

    // Calls the handler the library holds for this type, with no emitter node. The assertion
    // returns from fire() alone: with no handler the test is marked failed but runs on.
    void fire(int type, const std::string& group, const std::string& sound, ParticleGroup* owner, float x, float y) {
        const ExtendParticleDataManager::EventHandler* handler = library()->getEventHandler(type);
        ASSERT_NE(handler, nullptr);
        (*handler)(type, group, 0, 0.0f, sound, nullptr, owner, x, y);
    }

    fwtest::ParticleFiles files;
};

// spark has no path, so a position given at creation wins over its record; smoke has one, so the
// given (1, 2) is dropped and it stands at its record's (-5, 7.5).
TEST_F(ParticleManager, AGroupIsPlacedFromItsRecordOrAtTheGivenPosition) {
    ParticleGroup* spark = library()->createParticleGroupByName("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(spark->getLocalZOrder(), 4);
    EXPECT_EQ(spark->getOrigin(), eng::Vec3(10, 20, 0));
    EXPECT_EQ(spark->getOwnerGroup(), spark);
    EXPECT_EQ(spark->getChildrenCount(), 2u) << "one node per layer";
    ASSERT_NE(spark->getEditorData(), nullptr);
    EXPECT_EQ(spark->getEditorData()->name, "spark");

    // The origin stays the record's, and a path starts from there.
    ParticleGroup* placed = library()->createParticleGroupByName("spark", eng::Vec2(1, 2));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getPosition(), eng::Vec2(1, 2));
    EXPECT_EQ(placed->getOrigin(), eng::Vec3(10, 20, 0));
    placed = library()->createParticleGroupByName("smoke", eng::Vec2(1, 2));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getPosition(), eng::Vec2(-5, 7.5));
    EXPECT_NE(placed->getActionByTag(ExtendParticleDataManager::PATH_ACTION_TAG), nullptr) << "its path runs";
    EXPECT_EQ(spark->getActionByTag(ExtendParticleDataManager::PATH_ACTION_TAG), nullptr);
    EXPECT_EQ(library()->createParticleGroupByName("rain", eng::Vec2(1, 2)), nullptr);
}

TEST_F(ParticleManager, LoadingTurnsTheDebugSquaresOff) {
    ExtendParticleDataManager::destroyInstance();
    // SetUp's load has already put the opacity to 0, so the default goes back first; otherwise the
    // check below would pass without this load doing anything.
    qz::ParticleNode::ParticleDebugShowOpacity = qz::ParticleNode::DEFAULT_DEBUG_SHOW_OPACITY;
    // The file is absent and the load fails, yet the squares end up off: switching them off does
    // not depend on a good load.
    EXPECT_FALSE(library()->initWithFile(files.dir() + "absent.bin"));
    EXPECT_EQ(qz::ParticleNode::ParticleDebugShowOpacity, 0);
}

TEST_F(ParticleManager, SoundEventPlaysItsSoundOnceAtFullVolume) {
    fire(ExtendParticleDataManager::SOUND_EVENT, "", "sounds/pop.mp3", nullptr, 0, 0);
    const std::vector<eng::AudioEngine::Call> plays = eng::AudioEngine::callsNamed("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "sounds/pop.mp3");
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, qz::SoundManager::getInstance()->getSoundVolume() * 1.0f);
}

TEST_F(ParticleManager, GroupEventShowsTheGroupOneAboveItsOwner) {
    eng::Node* parent = eng::Node::create();
    parent->retain();
    ParticleGroup* owner = library()->createParticleGroupByName("smoke");
    parent->addChild(owner, 5);
    fire(ExtendParticleDataManager::GROUP_EVENT, "spark", "", owner, 30, 40);
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    eng::Node* shown = parent->getChildByTag(ExtendParticleDataManager::PARTICLE_EFFECT_TAG);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPosition(), eng::Vec2(30, 40));
    // The owner was added at 5, so the effect lands at 5 + 1 = 6. The order 4 from spark's own
    // record is not used here.
    EXPECT_EQ(shown->getLocalZOrder(), 6);
    EXPECT_EQ(static_cast<ParticleGroup*>(shown)->getEditorData()->name, "spark");

    // Neither call may add a node: the count stays at the owner and the first effect. The null
    // owner has to be noticed before its parent is asked for.
    fire(ExtendParticleDataManager::GROUP_EVENT, "rain", "", owner, 0, 0);
    fire(ExtendParticleDataManager::GROUP_EVENT, "spark", "", nullptr, 0, 0);
    EXPECT_EQ(parent->getChildrenCount(), 2u) << "an unknown name or no owner builds nothing";
    parent->release();
}

TEST_F(ParticleManager, AHandlerRegisteredBeforeLoadingKeepsItsKey) {
    ExtendParticleDataManager::destroyInstance();
    std::vector<std::string> heard;
    library()->registerEventHandler(ExtendParticleDataManager::SOUND_EVENT,
                                    [&heard](int, const std::string&, int32_t, float, const std::string& sound,
                                             eng::Node*, ParticleGroup*, float, float) { heard.push_back(sound); });
    EXPECT_EQ(library()->getEventHandler(ExtendParticleDataManager::GROUP_EVENT), nullptr);
    // Loading adds a default handler for a type that has none: the group event gets one here,
    // while the sound event keeps the test's, so the name lands in heard and nothing is played.
    ASSERT_TRUE(files.load(files.packed(EFFECTS)));
    fire(ExtendParticleDataManager::SOUND_EVENT, "", "sounds/pop.mp3", nullptr, 0, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"sounds/pop.mp3"});
    EXPECT_TRUE(eng::AudioEngine::callsNamed("play").empty());
    EXPECT_NE(library()->getEventHandler(ExtendParticleDataManager::GROUP_EVENT), nullptr);
}

// The names are walked as group, layer, emitter, then children below that emitter, so at least
// three are needed. tail is found under core but not straight under main, and a wrong name at the
// group or layer level gives null, as does an empty list.
TEST_F(ParticleManager, EditorLookUpsNeedAGroupALayerAndAnEmitter) {
    struct Case {
        std::vector<std::string> names;
        const char* namePath;
    };
    const Case cases[] = {
        {{"spark", "main"}, nullptr},
        {{"spark", "main", "core"}, "spark\\main\\core"},
        {{"spark", "main", "core", "tail"}, "spark\\main\\core\\tail"},
        {{"spark", "main", "tail"}, nullptr},
        {{"spark", "fog", "core"}, nullptr},
        {{"rain", "main", "core"}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        const qz::ParticleEmitterEditorData* node = library()->getParticleEmitterEditorData(c.names);
        if (c.namePath == nullptr) {
            EXPECT_EQ(node, nullptr) << c.names.size();
        } else {
            ASSERT_NE(node, nullptr) << c.namePath;
            EXPECT_EQ(node->namePath, c.namePath);
        }
    }
}

// The library keeps two stores: the editor tree of groups, layers and emitters, and the emitter
// records keyed by name path. Deleting from the tree leaves the records alone, so halo's record
// outlives its glow layer until it is deleted by its own call.
TEST_F(ParticleManager, DeletingALayerKeepsTheGroupAndTheLayersEmitterRecords) {
    library()->DeleteParticleEditorDataByPath("spark\\glow");
    ASSERT_TRUE(library()->isParticleGroup("spark"));
    const qz::ParticleGroupEditorData& spark = *library()->getLibrary().groups.at("spark");
    EXPECT_EQ(spark.layers.count("glow"), 0u);
    EXPECT_EQ(spark.layers.count("main"), 1u);
    EXPECT_NE(library()->getParticleDataByNamePath("spark\\glow\\halo"), nullptr);

    // One path breaks at the layer, the other at the emitter. Neither may fall back to deleting
    // the nearest part that does exist.
    library()->DeleteParticleEditorDataByPath("spark\\fog\\core");
    library()->DeleteParticleEditorDataByPath("spark\\main\\nothing\\tail");
    EXPECT_NE(library()->getParticleEmitterEditorData({"spark", "main", "core", "tail"}), nullptr)
        << "a missing middle name changes nothing";
    library()->DeleteParticleEditorDataByPath("spark\\main\\core\\tail");
    EXPECT_EQ(library()->getParticleEmitterEditorData({"spark", "main", "core", "tail"}), nullptr);

    library()->DeleteExtendParticleDataByPath("spark\\glow\\halo");
    EXPECT_EQ(library()->getParticleDataByNamePath("spark\\glow\\halo"), nullptr);
    library()->DeleteParticleEditorDataByPath("smoke");
    EXPECT_FALSE(library()->isParticleGroup("smoke"));
}

TEST_F(ParticleManager, ADeletedRecordStaysAliveForTheNodeThatHoldsIt) {
    // Taken before the deletion, this pointer shares ownership, so the record lives on after the
    // library drops its own share.
    std::shared_ptr<const qz::ExtendParticleData> record = library()->shareParticleDataByNamePath("spark\\main\\core");
    ParticleGroup* spark = library()->createParticleGroupByName("spark");
    spark->retain();
    // First the records go, then the library itself, so what is read below is kept alive by the
    // two holders alone: the shared pointer and the group node.
    library()->DeleteExtendParticleDataByPath("spark\\main\\core");
    library()->DeleteParticleGroupEditorDataByName("spark");
    ExtendParticleDataManager::destroyInstance();
    EXPECT_EQ(record->totalParticles, 5);
    EXPECT_EQ(spark->getEditorData()->layers.at("main")->emitters.at("core")->namePath, "spark\\main\\core");
    spark->release();
}

}  // namespace

namespace {

// The editor moves records around; every one of them moves whole.
template <class... Records>
constexpr bool allMovable() {
    // std::vector moves its elements while growing if their move constructor cannot throw, and
    // otherwise copies those that can be copied. The fold joins the answers with &&, so one record
    // that falls short makes the whole false.
    return ((std::is_nothrow_move_constructible<Records>::value && std::is_nothrow_move_assignable<Records>::value) && ...);
}
static_assert(allMovable<qz::PathData, qz::PathPointData, qz::EventData, qz::ExtendParticleData,
                         qz::ParticleGroupEditorData, qz::ParticleLayerEditorData, qz::ParticleEmitterEditorData,
                         qz::ParticleDynamicTextrueData>(),
              "particle records move");

TEST(ParticleStore, InitSizesEveryArrayAndCopyMovesEverySlotValue) {
    qz::ParticleDataExtend store;
    ASSERT_TRUE(store.init(0));
    EXPECT_EQ(store.getMaxCount(), 0);
    // The second init works on the same store, so it can be sized again without a release between.
    ASSERT_TRUE(store.init(3));
    EXPECT_EQ(store.getMaxCount(), 3);
    float* floats[] = {store.previousX, store.previousY, store.posx, store.posy, store.startPosX, store.startPosY,
                       store.colorR, store.colorG, store.colorB, store.colorA, store.deltaColorR, store.deltaColorG,
                       store.deltaColorB, store.deltaColorA, store.width, store.height, store.deltaWidth,
                       store.deltaHeight, store.size, store.deltaSize, store.rotation, store.deltaRotation,
                       store.timeToLive, store.previousTimeToLive, store.life, store.dirX, store.dirY,
                       store.radialAccel, store.tangentialAccel, store.angle, store.degreesPerSecond, store.radius,
                       store.deltaRadius};
    for (size_t i = 0; i < sizeof(floats) / sizeof(floats[0]); ++i) {
        floats[i][0] = 0.0f;
        // Array i holds i + 1 in slot 2, so no two arrays agree and a value copied into the wrong
        // array shows up. posx is at index 2 and so gets 3, the number checked below.
        floats[i][2] = static_cast<float>(i + 1);
    }
    store.atlasIndex[0] = 0, store.atlasIndex[2] = 7;
    store.frameSlot[0] = 0, store.frameSlot[2] = 8;
    store.frameTicks[0] = 0, store.frameTicks[2] = -1;

    store.copyParticle(2, 2);
    EXPECT_EQ(store.posx[2], 3.0f) << "a slot copied onto itself changes nothing";
    // The target comes first: slot 0 takes over the values of slot 2.
    store.copyParticle(0, 2);
    for (size_t i = 0; i < sizeof(floats) / sizeof(floats[0]); ++i) EXPECT_EQ(floats[i][0], i + 1.0f) << i;
    EXPECT_EQ(store.atlasIndex[0], 7u);
    EXPECT_EQ(store.frameSlot[0], 8);
    EXPECT_EQ(store.frameTicks[0], -1);
    store.release();
    EXPECT_EQ(store.posx, nullptr);
    EXPECT_EQ(store.getMaxCount(), 0);
}

}  // namespace
