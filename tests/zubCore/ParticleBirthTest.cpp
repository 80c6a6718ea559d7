/*
 * Checks the values a particle receives at birth: life, size change, direction, colour and
 * position. Most tests describe an emitter by JSON fields and timelines, have born() emit a number
 * of particles and read the per-particle arrays of ParticleDataExtend, where one index means the
 * same particle in each array. The tests about position types, carried systems and pausing load a
 * source themselves and step the emitter with updateWithNoTime(), so births happen without the
 * clock moving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/zubCore/ParticleStage.h"
#include "zubCore/component/particle/ParticleDataExtend.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace {

using qz::ParticleDataExtend;
using qz::ParticleSystemQuadExtend;
using Kind = qz::ParticleSystemExtend;

constexpr float kPi = 3.14159265f;

class Birth : public fwtest::ParticleStage {};

TEST_F(Birth, TimesToLiveSpreadAroundTheLifeAndNeverBelowZero) {
    // A life of 1 with a spread of 0.5 is 1 plus a draw from -1 up to but not including 1, times
    // 0.5. Hence 0.5 itself is allowed below and 1.5 is not.
    const ParticleDataExtend& d = data(born(100, "", {line(Kind::LIFE, 1.0f), line(Kind::LIFE_VAR, 0.5f)}));
    for (int i = 0; i < 100; ++i) {
        EXPECT_GE(d.timeToLive[i], 0.5f);
        EXPECT_LT(d.timeToLive[i], 1.5f);
        EXPECT_EQ(d.life[i], d.timeToLive[i]);
    }
    // A negative sum is 0: the particle dies on its first frame and is never drawn.
    ParticleSystemQuadExtend* dead = born(1, "", {line(Kind::LIFE, -1.0f), line(Kind::LIFE_VAR, 0.5f)});
    // With -1 and a spread of 0.5 the sum lies between -1.5 and -0.5, so it is negative whatever
    // the draw and the test does not hang on a seed.
    EXPECT_EQ(data(dead).life[0], 0.0f);
    EXPECT_EQ(dead->getParticleCount(), 0);
}

TEST_F(Birth, AnEndSizeOfMinusOneKeepsTheStartSizeOnlyWithOneSize) {
    struct Row {
        const char* fields;
        std::vector<std::string> timelines;
        // True when the size must not change over the life, which shows as a delta of exactly 0.
        bool keeps;
    };
    // An end size of -1 is a marker only for the single size: 20 then stays 20. The flag
    // keepStartSize has the same effect even with a real end size of 5. With separate width and
    // height, -1 is no marker and the width does change.
    const std::vector<Row> rows = {
        {R"("loop": true)", {line(Kind::START_SIZE, 20), line(Kind::END_SIZE, -1)}, true},
        {R"("loop": true)", {line(Kind::START_SIZE, 20), line(Kind::END_SIZE, 5)}, false},
        {R"("keepStartSize": true)", {line(Kind::START_SIZE, 20), line(Kind::END_SIZE, 5)}, true},
        {R"("separateSizeXY": true)", {line(Kind::START_WIDTH, 20), line(Kind::END_WIDTH, -1)}, false},
    };
    for (const Row& row : rows) {
        std::vector<std::string> timelines = row.timelines;
        // The rows name only sizes, so the life is added here, to a copy because the rows are
        // const.
        timelines.push_back(line(Kind::LIFE, 2));
        const ParticleDataExtend& d = data(born(1, row.fields, timelines));
        // Separate sizes record their change in deltaWidth, a single size in deltaSize; the text
        // of the row's fields tells which array to read.
        const float change = std::string(row.fields).find("separate") != std::string::npos ? d.deltaWidth[0] : d.deltaSize[0];
        EXPECT_EQ(change == 0.0f, row.keeps) << row.fields << " " << row.timelines[1];
    }
}

TEST_F(Birth, AFanSpreadsItsParticlesEvenlyOverTheArc) {
    const ParticleDataExtend& d =
        data(born(5, R"("fanSpread": true)",
                  {line(Kind::LIFE, 1), line(Kind::ANGLE, 90), line(Kind::FAN_HALF_ARC, 30), line(Kind::SPEED, 10)}));
    // The arc runs from 90 - 30 = 60 to 90 + 30 = 120 degrees. Its 60 degrees are divided by the
    // five particles, not by the four gaps, so the step is 12 and the last one stands at 108,
    // short of 120.
    const float expected[5] = {60, 72, 84, 96, 108};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(std::atan2(d.dirY[i], d.dirX[i]) * 180.0f / kPi, expected[i], 1e-3f);
}

TEST_F(Birth, ColoursWithoutTimelinesStayWhite) {
    ParticleSystemQuadExtend* system = born(3, "", {line(Kind::LIFE, 1)});
    const ParticleDataExtend& d = data(system);
    for (int i = 0; i < 3; ++i) {
        // Channels run from 0 to 1, so four full ones add up to 4.
        EXPECT_EQ(d.colorR[i] + d.colorG[i] + d.colorB[i] + d.colorA[i], 4.0f);
        EXPECT_EQ(d.deltaColorR[i] + d.deltaColorG[i] + d.deltaColorB[i] + d.deltaColorA[i], 0.0f);
    }
    scene->addChild(system);
    frames(20);
    // Twenty frames are well within the life of 1, so the particle is still alive and has been
    // through updates with a change of 0.
    EXPECT_EQ(d.colorR[0] + d.colorA[0], 2.0f);
}

// Start and end values for all four channels on the 0 to 255 scale. Adding c to a kind works
// because the red, green, blue and alpha kinds follow each other in that order. Starts lie in 150
// to 250 and ends in 10 to 30; the ranges never meet, so a channel that is free to change has a
// change other than 0.
std::vector<std::string> colourLines() {
    std::vector<std::string> out = {fwtest::ParticleStage::line(Kind::LIFE, 1)};
    for (int c = 0; c < 4; ++c) {
        out.push_back(fwtest::ParticleStage::line(Kind::START_RED + c, 200));
        out.push_back(fwtest::ParticleStage::line(Kind::START_COLOR_VAR + c, 50));
        out.push_back(fwtest::ParticleStage::line(Kind::END_RED + c, 20));
        out.push_back(fwtest::ParticleStage::line(Kind::END_COLOR_VAR + c, 10));
    }
    return out;
}

TEST_F(Birth, BatchSameColorSharesTheStartColourNotTheEnd) {
    const ParticleDataExtend& d = data(born(4, R"("batchSameColor": true)", colourLines()));
    // Start colour and life are the same for all four particles, so different changes can only
    // come from end colours drawn one by one. Two distinct values are enough to show it.
    std::set<float> changes;
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(d.colorR[i], d.colorR[0]);
        EXPECT_EQ(d.colorA[i], d.colorA[0]);
        changes.insert(d.deltaColorR[i]);
    }
    // Particle 0 is the reference in the loop above, so its change is added separately.
    changes.insert(d.deltaColorR[0]);
    EXPECT_GT(changes.size(), 1u);
}

TEST_F(Birth, ColourModesChooseWhichChannelsChange) {
    struct Row {
        int mode;
        bool colourChanges, alphaChanges;
    };
    // Mode 0 changes colour and alpha, 1 neither, 2 alpha alone and 3 colour alone.
    for (const Row& row : {Row{0, true, true}, Row{1, false, false}, Row{2, false, true}, Row{3, true, false}}) {
        const ParticleDataExtend& d = data(born(2, R"("colorMode": )" + std::to_string(row.mode), colourLines()));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(d.deltaColorR[i] != 0.0f && d.deltaColorG[i] != 0.0f && d.deltaColorB[i] != 0.0f, row.colourChanges)
                << "mode " << row.mode;
            EXPECT_EQ(d.deltaColorA[i] != 0.0f, row.alphaChanges) << "mode " << row.mode;
            // The mode governs only the change: the start colour is 200 with a spread of 50 in
            // every mode, so 150/255 to 250/255. The small margin absorbs float rounding at the
            // lower end.
            EXPECT_GE(d.colorR[i], 150.0f / 255.0f - 1e-6f);
            EXPECT_LT(d.colorR[i], 250.0f / 255.0f);
        }
    }
}

TEST_F(Birth, ZonesPlaceParticlesInsideTheirBounds) {
    struct Row {
        int shape;
        bool edge;
    };
    // Half extents: the zone is centred on the origin, so the timelines get twice these values and
    // positions run from -40 to 40 and from -10 to 10.
    const float hx = 40, hy = 10;
    for (const Row& row : {Row{0, false}, Row{0, true}, Row{1, false}, Row{1, true}}) {
        const std::string what = "shape " + std::to_string(row.shape) + (row.edge ? " edge" : " filled");
        const ParticleDataExtend& d =
            data(born(200, R"("createZoneShape": )" + std::to_string(row.shape) + R"(, "createZoneEdgeOnly": )" +
                               (row.edge ? "true" : "false"),
                      {line(Kind::LIFE, 1), line(Kind::ZONE_WIDTH, 2 * hx), line(Kind::ZONE_HEIGHT, 2 * hy)}));
        for (int i = 0; i < 200; ++i) {
            const float x = d.posx[i], y = d.posy[i];
            ASSERT_LE(std::fabs(x), hx) << what;
            ASSERT_LE(std::fabs(y), hy) << what;
            // The previous position starts at the birth position, not at 0.
            EXPECT_EQ(d.previousX[i], x);
            // This sum is 1 on the border of the ellipse and less inside: (40, 0) gives 1, (20, 5)
            // gives 0.25 + 0.25 = 0.5.
            const float ellipse = x * x / (hx * hx) + y * y / (hy * hy);
            if (row.shape == 1 && row.edge) EXPECT_NEAR(ellipse, 1.0f, 1e-4f) << what;
            if (row.shape == 1) EXPECT_LE(ellipse, 1.0f + 1e-4f) << what;
            // On the edge of the rectangle one coordinate sits at its limit while the other is
            // free, so either of the two may match.
            if (row.shape == 0 && row.edge)
                EXPECT_TRUE(std::fabs(std::fabs(x) - hx) < 1e-4f || std::fabs(std::fabs(y) - hy) < 1e-4f) << what;
        }
    }
}

TEST_F(Birth, ACustomZonePointIsTakenFromItsAnchorWithYDown) {
    const std::string zones = R"("zones": [{"name": "dots", "anchorX": 10, "anchorY": 5, "points": [[30, 40]]},
        {"name": "empty", "anchorX": 10, "anchorY": 5, "points": []}])";
    const ParticleDataExtend& d = data(born(2, R"("createZoneShape": 2, "createZoneName": "dots")",
                                            {line(Kind::LIFE, 1)}, zones));
    // The point (30, 40) less the anchor (10, 5) is (20, 35), and turning y over makes it (20,
    // -35).
    EXPECT_EQ(d.posx[1], 20.0f);
    EXPECT_EQ(d.posy[1], -35.0f);
    // A zone of no points, or none of that name, or an unknown shape: the origin.
    for (const std::string& fields : {std::string(R"("createZoneShape": 2, "createZoneName": "empty")"),
                                      std::string(R"("createZoneShape": 2, "createZoneName": "none")"),
                                      std::string(R"("createZoneShape": 9)")}) {
        // The zone width of 50 is there to expose a wrong fallback: if the rectangle were used
        // instead of the origin, x would be spread out.
        const ParticleDataExtend& none = data(born(2, fields, {line(Kind::LIFE, 1), line(Kind::ZONE_WIDTH, 50)}, zones));
        EXPECT_EQ(none.posx[1], 0.0f) << fields;
        EXPECT_EQ(none.posy[1], 0.0f) << fields;
    }
}

TEST_F(Birth, StartPositionsFollowThePositionType) {
    struct Row {
        int type;
        eng::Vec2 start;
    };
    // Type 0 records the place in the world, 100 + 10 and 50 + 10; type 1 the emitter's position
    // within its parent; type 2 records nothing and stays at 0.
    for (const Row& row : {Row{0, {110, 60}}, Row{1, {100, 50}}, Row{2, {0, 0}}}) {
        load(source(R"("continuousEmission": false, "totalParticles": 1, "positionType": )" + std::to_string(row.type) +
                    ", " + lines({line(Kind::COUNT, 1), line(Kind::LIFE, 1)})));
        // The parent has an offset of its own so that types 0 and 1 give different results.
        eng::Node* parent = eng::Node::create();
        parent->setPosition(10, 10);
        ParticleSystemQuadExtend* system = emitter();
        parent->addChild(system);
        system->setPosition(100, 50);
        system->updateWithNoTime();
        EXPECT_EQ(eng::Vec2(data(system).startPosX[0], data(system).startPosY[0]), row.start) << "type " << row.type;
    }
}

TEST_F(Birth, ACarrierHandsItsAngleSpeedAndColourToTheSystemsItCarries) {
    // The doubled backslashes are JSON escapes inside a raw string, so the path read is
    // fx\main\e\c: group, layer, emitter, child.
    const std::string child = R"({"name": "c", "namePath": "fx\\main\\e\\c", "inheritAngle": true,
        "inheritSpeed": true, "inheritColor": true, "continuousEmission": false, "totalParticles": 1,
        "timelines": [)" + line(Kind::COUNT, 1) + ", " + line(Kind::LIFE, 5) + ", " + line(Kind::SPEED, 1) + "]}";
    load(std::string(R"({"version": 106, "groups": [{"name": "fx", "layers": [{"name": "main",
        "emitters": [{"name": "e", "children": [{"name": "c"}]}]}]}], "emitters": [{"name": "e",
        "namePath": "fx\\main\\e", "continuousEmission": false, "totalParticles": 2, )") +
         lines({line(Kind::COUNT, 2), line(Kind::LIFE, 5), line(Kind::ANGLE, 45), line(Kind::SPEED, 10),
                line(Kind::START_RED, 255), line(Kind::START_RED + 1, 51), line(Kind::START_RED + 2, 0),
                line(Kind::START_RED + 3, 255)}) +
         "}, " + child + "]}");
    ParticleSystemQuadExtend* carrier = emitter();
    carrier->addParticleSystem({"c"}, 0);
    // One carried system for each of the carrier's two particles.
    ASSERT_EQ(carrier->getAttachedSystems().at("c").size(), 2u);
    auto* carried = static_cast<ParticleSystemQuadExtend*>(carrier->getAttachedSystems().at("c")[1]);
    EXPECT_TRUE(carried->isPaused());
    // The order matters: the carrier's update gives birth to the particles and so wakes the
    // carried systems. Only then can an update of the carried one emit, with the values of its
    // carrier particle at hand.
    carrier->updateWithNoTime();
    EXPECT_FALSE(carried->isPaused()) << "its particle was born";
    carried->updateWithNoTime();
    const ParticleDataExtend& d = data(carried);
    ASSERT_EQ(carried->getParticleCount(), 1);
    // The carried emitter has no angle and a speed of 1, so the 45 degrees and the length of 10
    // come from its carrier.
    EXPECT_NEAR(d.dirX[0], 10.0f * std::cos(kPi / 4), 1e-4f);
    EXPECT_NEAR(d.dirY[0], 10.0f * std::sin(kPi / 4), 1e-4f);
    // The carrier's green is 51, and 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(d.colorG[0], 0.2f);
}

TEST_F(Birth, APausedEmitterAddsNothing) {
    load(source(R"("continuousEmission": false, "totalParticles": 3, )" +
                lines({line(Kind::COUNT, 3), line(Kind::LIFE, 1)})));
    ParticleSystemQuadExtend* system = emitter();
    system->pauseEmissions();
    system->updateWithNoTime();
    EXPECT_EQ(system->getParticleCount(), 0);
    system->resumeEmissions();
    // The burst held back by the pause is not lost: the first update after resuming emits all
    // three.
    system->updateWithNoTime();
    EXPECT_EQ(system->getParticleCount(), 3);
}

}  // namespace
