/*
 * Checks how an emitter behaves over time, from the parts up. Timelines are read at given moments
 * and the 16-bit generator is compared with known draws, both without a scene. The Emission tests
 * load a library source, put its emitter into the scene and advance it with frames(), then look at
 * births, repeats, events, bursts and removal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "os/Random.h"
#include "tests/zubCore/ParticleStage.h"
#include "zubCore/component/particle/ExtendParticleData.h"
#include "zubCore/component/particle/ParticleRandom16.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace {

using qz::ExtendParticleData;
using qz::ParticleSystemExtend;
using qz::ParticleSystemQuadExtend;
using Kind = qz::ParticleSystemExtend;

struct TimelineRow {
    const char* what;
    // Each key is a percent of the span and the value there, in rising order of percent.
    std::vector<std::pair<float, float>> keys;
    // The time is turned into a percent of the span: 0.5 of 1 is 50 %.
    float t, span;
    float expected;
};

class Timelines : public ::testing::TestWithParam<TimelineRow> {};

TEST_P(Timelines, ReadTheValueAtTheTime) {
    const TimelineRow& row = GetParam();
    ExtendParticleData::TimeLine line;
    line.keys = row.keys;
    // The checker holds a pointer to the line, which must outlive it, and the index of the key
    // found last; -1 means none yet.
    ExtendParticleData::TimeLineChecker checker{&line, -1};
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(row.t, row.span), row.expected) << row.what;
}

// Outside the keys the nearest pair is extended, not clamped. At 150 % the first line gives 10 +
// 1.5 * 10 = 25; at 10 % the line from (20, 10) to (40, 20) gives 10 - 10 * 0.5 = 5. A span of 0
// would mean a division by zero, so it counts as 0 %.
INSTANTIATE_TEST_SUITE_P(
    Rows, Timelines,
    ::testing::Values(TimelineRow{"half the span", {{0, 10}, {100, 20}}, 0.5f, 1.0f, 15.0f},
                      TimelineRow{"beyond the last key the line goes on", {{0, 10}, {100, 20}}, 1.5f, 1.0f, 25.0f},
                      TimelineRow{"a single key", {{50, 7}}, 0.1f, 1.0f, 7.0f},
                      TimelineRow{"before the first key the line goes on", {{20, 10}, {40, 20}}, 0.1f, 1.0f, 5.0f},
                      TimelineRow{"two keys at one percent give the later", {{0, 1}, {50, 2}, {50, 8}, {100, 9}},
                                  0.5f, 1.0f, 8.0f},
                      TimelineRow{"two keys at 0 %", {{0, 1}, {0, 3}}, 0.0f, 1.0f, 3.0f},
                      TimelineRow{"a span of 0 reads at 0 %", {{0, 10}, {100, 20}}, 5.0f, 0.0f, 10.0f}));

TEST(TimelineChecker, AConstantPairIsAnsweredWithoutASearchAndNoTimelineIsZero) {
    ExtendParticleData::TimeLine line;
    line.keys = {{0, 5}, {100, 5}};
    ExtendParticleData::TimeLineChecker checker{&line, -1};
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(0.7f, 1.0f), 5.0f);
    // Still -1: both keys hold 5, so the answer came without looking for a pair.
    EXPECT_EQ(checker.index, -1);
    ExtendParticleData::TimeLineChecker none;
    EXPECT_FLOAT_EQ(none.getTimeLineValue(0.7f, 1.0f), 0.0f);
}

TEST(TimelineChecker, TheCachedKeyIsLeftWhenTimeGoesBack) {
    ExtendParticleData::TimeLine line;
    line.keys = {{0, 0}, {50, 10}, {100, 0}};
    ExtendParticleData::TimeLineChecker checker{&line, -1};
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(0.9f, 1.0f), 2.0f);
    // The index names the later key of the pair in use. At 90 % that pair is (50, 10) and (100,
    // 0), which gives 10 - 0.8 * 10 = 2.
    EXPECT_EQ(checker.index, 2);
    // At 20 % the first pair applies: 10 * 20 / 50 = 4. Staying on the cached pair would extend it
    // backwards and give 16.
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(0.2f, 1.0f), 4.0f) << "after a reset";
    // An index of 0 has no key before it and is not trusted.
    checker.index = 0;
    EXPECT_FLOAT_EQ(checker.getTimeLineValue(0.75f, 1.0f), 5.0f);
}

TEST(ParticleRandom16, SeedsGiveTheirFirstDraws) {
    struct Row {
        uint16_t seed;
        std::vector<float> draws;
    };
    // The draws are multiples of 1/32768, which a float holds exactly, so they are compared
    // without a tolerance. A seed of 0 is valid too.
    for (const Row& row : {Row{1, {-0.9371337890625f, -0.31060791015625f, 0.384521484375f}},
                           Row{0, {-0.99993896484375f}}}) {
        qz::ParticleRandom16 random(row.seed);
        for (float expected : row.draws) EXPECT_EQ(random.next(), expected) << "seed " << row.seed;
    }
}

TEST(ParticleRandom16, EveryDrawLiesInMinusOneToOne) {
    for (uint16_t seed : {0, 1, 2, 12345, 65535}) {
        qz::ParticleRandom16 random(seed);
        // More draws than a 16-bit seed has values, 65536.
        for (int i = 0; i < 70000; ++i) {
            const float r = random.next();
            ASSERT_GE(r, -1.0f);
            ASSERT_LT(r, 1.0f);
        }
    }
}

// Particles draw from the looks' own generator: a drawn level's effects leave the rules' rand()
// where it was, so the level plays alike drawn or not.
TEST(ParticleRandom16, IsSeededFromTheLowBitsOfTheLooksRandAndLeavesTheRulesRandAlone) {
    sys::looksSrand(99);
    const int drawn = sys::looksRand();
    // Seeded again with the same number, so that fromRand() below meets the very draw noted above.
    sys::looksSrand(99);
    sys::srand(5);
    const int rulesNext = sys::rand();
    // The rules' generator is put back to the same start; if fromRand() drew from it, the next
    // value would no longer be rulesNext.
    sys::srand(5);
    EXPECT_EQ(qz::ParticleRandom16::fromRand().state(), drawn & 0xFFFF);
    EXPECT_EQ(sys::rand(), rulesNext);
}

// Emission over frames. Each particle dying leaves a group of no layers, which stays: births are
// the live particles plus those marks.
class Emission : public fwtest::ParticleStage {
protected:
    ParticleSystemQuadExtend* running(const std::string& fields) {
        // The death group must be named in the source, or dead particles leave no mark and
        // births() counts only the live ones.
        load(source(R"("deathGroupName": "mark", )" + fields, "", R"({"name": "mark"})"));
        ParticleSystemQuadExtend* system = emitter();
        scene->addChild(system);
        return system;
    }
    static int births(const ParticleSystemExtend* system) {
        // For example, three live particles and three marks make six births.
        return system->getParticleCount() + effectChildren(system);
    }
};

TEST_F(Emission, ALifeOfZeroAtTheStartEmitsTheFirstFramesParticleAlone) {
    ParticleSystemQuadExtend* system =
        running(R"("totalParticles": 10, )" + lines({line(Kind::COUNT, 10), R"({"type": 1, "keys": [[0, 0], [100, 50]]})"}));
    // The life timeline climbs from 0 to 50, but its value at the start decides: later frames emit
    // nothing even though the line has risen by then.
    EXPECT_EQ(system->getLife0(), 0.0f);
    frames(30);
    EXPECT_EQ(births(system), 1);
}

TEST_F(Emission, ANonLoopingEmitterPlaysItsRepeatsThenFinishesWhenItsLastParticleDies) {
    ParticleSystemQuadExtend* system = running(R"("loop": false, "repeatCount": 2, "duration": 1, "totalParticles": 5, )" +
                                               lines({line(Kind::COUNT, 5), line(Kind::LIFE, 1.5f)}));
    int finished = 0;
    system->finishedCallback = [&] { ++finished; };
    // Two plays of one second end at frame 120, so 115 falls inside the second play and ten more
    // pass its end.
    frames(115);
    EXPECT_FALSE(system->isPaused()) << "emitting through the second second";
    frames(10);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(system->getPlaysDone(), 2);
    EXPECT_GT(system->getParticleCount(), 0);
    const int born = births(system);
    // Frame 185: particles born near frame 120 live 90 frames, until about 210, so some remain and
    // the callback has to wait.
    frames(60);
    EXPECT_EQ(births(system), born) << "no particle after the plays";
    EXPECT_EQ(finished, 0) << "particles still live";
    // Frame 305, past the last death.
    frames(120);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(finished, 1);
    // More frames after the end, to show that the callback comes once and is not repeated.
    frames(60);
    EXPECT_EQ(finished, 1);
}

TEST_F(Emission, ALoopingEmitterNeverFinishes) {
    ParticleSystemQuadExtend* system =
        running(R"("duration": 0.5, "totalParticles": 4, )" + lines({line(Kind::COUNT, 4), line(Kind::LIFE, 0.2f)}));
    int finished = 0;
    system->finishedCallback = [&] { ++finished; };
    // Five seconds, ten times the duration.
    frames(300);
    EXPECT_EQ(finished, 0);
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(Emission, EventsAtTheStartAndTheEndOfTheDuration) {
    std::vector<std::pair<int, float>> fired;
    ParticleSystemQuadExtend* system = running(R"("duration": 1, "emitterEvents": [{"handlerType": 7, "percent": 0, "groupName": "start"},
        {"handlerType": 7, "percent": 100, "groupName": "end"}, {"handlerType": 8, "percent": 50}], )" +
                     lines({line(Kind::LIFE, 0.1f)}));
    // Notes which event fired and the emitter's clock at that moment; the event for handler 8 is
    // not recorded.
    qz::ExtendParticleDataManager::getInstance()->registerEventHandler(
        7, [&](int, const std::string& name, int32_t, float, const std::string&, eng::Node*, qz::ParticleGroup*, float,
               float) { fired.emplace_back(name == "end" ? 100 : 0, system->getElapsed()); });
    frames(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 0);
    frames(61);
    // At least two, not exactly two: the emitter loops, so the start event may have come round
    // again.
    ASSERT_GE(fired.size(), 2u);
    EXPECT_EQ(fired[1].first, 100);
    EXPECT_GE(fired[1].second, 1.0f);
    // One frame earlier the clock was still below the duration, so the event was neither early nor
    // late.
    EXPECT_LT(fired[1].second - DT, 1.0f) << "on the frame the clock reaches the duration";
}

TEST_F(Emission, BurstsWaitForTheirTimeline) {
    ParticleSystemQuadExtend* system = running(R"("continuousEmission": false, "duration": 10, "totalParticles": 10, )" +
                                               lines({line(Kind::COUNT, 3), line(Kind::LIFE, 10),
                                                      line(Kind::BURST_INTERVAL, 0.5f)}));
    // The interval is 0.5, or 30 frames: nothing by frame 29, the first three by 33 and three more
    // by 64. The life of 10 keeps them all alive, and the ten slots are enough for both bursts.
    frames(29);
    EXPECT_EQ(births(system), 0);
    frames(4);
    EXPECT_EQ(births(system), 3);
    frames(31);
    EXPECT_EQ(births(system), 6);
}

TEST_F(Emission, ACountTargetThatIsNoNumberOrHugeStaysInsideTheSlots) {
    // The count reaches a billion at 0.0001 % and goes on rising beyond that last key, so the
    // target is far outside an int's range after a few frames. The six slots must still be the
    // limit.
    ParticleSystemQuadExtend* system = running(
        R"("continuousEmission": false, "totalParticles": 6, )" +
        lines({R"({"type": 0, "keys": [[0, 0], [0.0001, 1000000000]]})", line(Kind::LIFE, 10)}));
    frames(3);
    EXPECT_EQ(system->getParticleCount(), 6);
}

TEST_F(Emission, SlotsAreClampedAndLoggedOncePerRecord) {
    load(source(R"("totalParticles": 2000000000)"));
    // Two emitters of the same record: both get the clamped number of slots, but the second adds
    // no line to the log.
    ParticleSystemQuadExtend* first = emitter();
    ParticleSystemQuadExtend* second = emitter();
    EXPECT_EQ(first->getTotalParticles(), ParticleSystemExtend::MAX_SLOTS);
    EXPECT_EQ(second->getAllocatedParticles(), ParticleSystemExtend::MAX_SLOTS);
    EXPECT_EQ(first->getQuads().size(), static_cast<size_t>(ParticleSystemExtend::MAX_SLOTS));
    int logged = 0;
    // Each matching line adds 1, as find() answers npos only where the text is absent.
    for (const auto& said : eng::Log::lines()) logged += said.text.find("fx\\main\\e asks for") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(Emission, AnEmitterWithoutARecordStaysInert) {
    load(source(""));
    ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create();
    // Initialising fails, yet the object is still put into the scene and updated, which must do
    // nothing.
    EXPECT_FALSE(system->initWithExtendParticalDataNamePath("fx\\main\\none"));
    scene->addChild(system);
    frames(10);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(Emission, AnEmitterThatRemovesItselfOutlivesItsOwnUpdate) {
    ParticleSystemQuadExtend* system = running(R"("loop": false, "autoRemoveOnFinish": true, "duration": 0.1, )" +
                                               lines({line(Kind::COUNT, 1), line(Kind::LIFE, 0.05f)}));
    int removed = 0;
    system->removedCallback = [&] { ++removed; };
    // The emitter is done after about nine frames and removes itself during its own update. The
    // pointer may no longer be valid after this line, so the checks use the counter, the scene and
    // the global list instead.
    frames(30);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(ParticleSystemExtend::getAllParticleSystems().empty());
}

}  // namespace
