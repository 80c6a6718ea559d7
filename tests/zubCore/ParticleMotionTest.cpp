/*
 * Builds emitters from short JSON timelines, steps them by hand and compares the particle arrays,
 * the attached systems and the quads with numbers worked out beforehand. born() hands back an
 * emitter whose birth frame has already run, so the first values read are those after one pass.
 * data() opens the particle arrays, which several tests overwrite between updates to set up deaths
 * and positions. The Quads tests go on to texture coordinates, colour bytes, blending and the
 * vertices the renderer recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/VertexBuffer.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "tests/zubCore/ParticleStage.h"
#include "zubCore/component/particle/ParticleDataExtend.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace {

using qz::ParticleDataExtend;
using qz::ParticleSystemExtend;
using qz::ParticleSystemQuadExtend;
using Kind = qz::ParticleSystemExtend;

constexpr float kPi = 3.14159265f;

class Motion : public fwtest::ParticleStage {};

TEST_F(Motion, AParticleWithNoTimeToLiveDiesAndLeavesItsDeathGroup) {
    ParticleSystemQuadExtend* system = born(1, "", {});
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(effectChildren(system), 1);
}

TEST_F(Motion, DeathsAtTheEndAndAtSlotZeroAllLeaveGroupsAndTheLiveOneMovesDown) {
    ParticleSystemQuadExtend* system = born(5, "", {line(Kind::LIFE, 10)});
    ParticleDataExtend& d = data(system);
    // Slots 0, 2, 3 and 4 die in one pass and slot 1 lives. If a gap is filled from the end, slot
    // 4 moves into slot 0 and is dead as well, so a filled slot must be looked at again before the
    // pass goes on.
    for (int i : {0, 2, 3, 4}) d.timeToLive[i] = 0.0f;
    d.posx[1] = 42.0f;
    // No time passes, so the deaths come from the zeros written above and the 42 is not moved on.
    system->updateWithNoTime();
    EXPECT_EQ(system->getParticleCount(), 1);
    EXPECT_EQ(effectChildren(system), 4);
    EXPECT_EQ(d.posx[0], 42.0f);
}

TEST_F(Motion, AtDistanceOneTheRadialAccelerationPointsAlongThePosition) {
    ParticleSystemQuadExtend* system =
        born(1, "", {line(Kind::LIFE, 10), line(Kind::RADIAL_ACCEL, 100), line(Kind::RADIAL_PERCENT, 100)});
    ParticleDataExtend& d = data(system);
    // (0.6, 0.8) has length 1. An acceleration of 100 over 0.1 s adds 10 along it, which gives (6,
    // 8); the speed is cleared first so that nothing else adds in.
    d.posx[0] = 0.6f;
    d.posy[0] = 0.8f;
    d.dirX[0] = d.dirY[0] = 0.0f;
    system->update(0.1f);
    EXPECT_FLOAT_EQ(d.dirX[0], 6.0f);
    EXPECT_FLOAT_EQ(d.dirY[0], 8.0f);
}

TEST_F(Motion, ADirectionTimelineTurnsTheFlightEveryFrame) {
    ParticleSystemQuadExtend* system = born(1, "", {line(Kind::LIFE, 10), line(Kind::SPEED, 100),
                                                    line(Kind::SPEED_PERCENT, 100), line(Kind::DIRECTION_TURN, 10)});
    ParticleDataExtend& d = data(system);
    // Born flying to the right; its birth frame already turned it once.
    float heading = 0.0f;
    float total = 0.0f;
    for (int frame = 0; frame < 5; ++frame) {
        if (frame > 0) system->update(DT);
        // The heading is worked out from the velocity. After five turns it is near 50 degrees, far
        // from the jump of atan2 at 180, so a plain difference is enough.
        const float now = std::atan2(d.dirY[0], d.dirX[0]) * 180.0f / kPi;
        const float turn = std::fabs(now - heading);
        EXPECT_NEAR(turn, 10.0f, 0.1f) << "frame " << frame;
        total += turn;
        heading = now;
    }
    // The editor's 3.14 in place of pi drifts a little each frame.
    EXPECT_GT(total, 50.2f);
    // Exact turns would add up to 50, so the two bounds pin the drift to between 0.2 and 0.3
    // degrees over five frames; a more exact pi in the emitter would fail here.
    EXPECT_LT(total, 50.3f);
}

TEST_F(Motion, AnAlphaTimelineBelowZeroLeavesTheAlphaToItsChange) {
    std::vector<std::string> colours = {line(Kind::LIFE, 1), line(Kind::ALPHA, -1)};
    for (int c = 0; c < 4; ++c) {
        // The four start types follow one another as red, green, blue and alpha, and so do the
        // four end types, so c steps through the channels.
        colours.push_back(line(Kind::START_RED + c, 255));
        colours.push_back(line(Kind::END_RED + c, 0));
    }
    ParticleSystemQuadExtend* system = born(1, "", colours);
    system->update(0.25f);
    // The alpha runs from 255 to 0 over a life of 1 s, so after 0.25 s three quarters are left.
    // The timeline's -1 takes no part.
    EXPECT_NEAR(data(system).colorA[0], 0.75f, 1e-5f);
    load(source(R"("continuousEmission": false, "totalParticles": 1, )" +
                lines({line(Kind::COUNT, 1), line(Kind::LIFE, 1), line(Kind::ALPHA, 51)})));
    ParticleSystemQuadExtend* fixed = emitter();
    fixed->updateWithNoTime();
    fixed->update(0.25f);
    // Here the timeline sets the alpha itself: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(data(fixed).colorA[0], 0.2f);
}

// A frame is a cell and the number of updates it stays. loop starts over after its last frame and
// once stays on it. outside names cells the grid does not have and nogrid uses a grid of no
// columns; both show the whole texture.
const std::string kClips = R"("clipTextures": [{"name": "grid", "imageFile": "test/grid.png", "columns": 2, "rows": 1},
    {"name": "bad", "imageFile": "test/grid.png", "columns": 0, "rows": 1}],
  "dynamicTextures": [{"name": "loop", "clipName": "grid", "playMode": 0, "frames": [[0, 2], [1, 2]]},
    {"name": "once", "clipName": "grid", "playMode": 1, "frames": [[0, 1], [1, 1]]},
    {"name": "outside", "clipName": "grid", "playMode": 0, "frames": [[5, 1], [-1, 1]]},
    {"name": "nogrid", "clipName": "bad", "playMode": 0, "frames": [[1, 1]]}])";

TEST_F(Motion, FrameAnimationsShowTheirCellsInTurn) {
    struct Row {
        const char* dynamic;
        std::vector<float> lefts;
    };
    texture("test/grid.png", 8, 4);
    for (const Row& row : {Row{"loop", {0, 0, 0.5f, 0.5f, 0}}, Row{"once", {0, 0.5f, 0.5f, 0.5f}},
                           Row{"outside", {0, 0}}, Row{"nogrid", {0, 0}}}) {
        ParticleSystemQuadExtend* system =
            born(1, R"("dynamicTextureName": ")" + std::string(row.dynamic) + "\"", {line(Kind::LIFE, 10)}, kClips);
        for (size_t frame = 0; frame < row.lefts.size(); ++frame) {
            // Read before the update, so frame 0 is what the birth frame showed. loop holds cell 0
            // for two frames, then cell 1 at u = 0.5 for two, and is back at 0 in the fifth.
            const eng::V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
            EXPECT_FLOAT_EQ(quad.tl.texCoords.u, row.lefts[frame]) << row.dynamic << " frame " << frame;
            const float width = std::string(row.dynamic) == "loop" || std::string(row.dynamic) == "once" ? 0.5f : 1.0f;
            EXPECT_FLOAT_EQ(quad.br.texCoords.u - quad.tl.texCoords.u, width) << row.dynamic;
            system->update(DT);
        }
    }
}

TEST_F(Motion, AttachedSystemsFollowTheirParticlePauseAtItsDeathAndMoveWithCompaction) {
    load(std::string(R"({"version": 106, "groups": [{"name": "fx", "layers": [{"name": "main",
        "emitters": [{"name": "e", "children": [{"name": "c"}]}]}]}], "emitters": [
        {"name": "e", "namePath": "fx\\main\\e", "continuousEmission": false, "totalParticles": 2, )") +
         lines({line(Kind::COUNT, 2), line(Kind::LIFE, 10), line(Kind::SPEED, 60), line(Kind::SPEED_PERCENT, 100),
                line(Kind::ANGLE, 0), line(Kind::ANGLE_VAR, 90)}) +
         R"(}, {"name": "c", "namePath": "fx\\main\\e\\c", "timelines": [)" + line(Kind::LIFE, 1) + "]}]}");
    ParticleSystemQuadExtend* carrier = emitter();
    // Gives a system c to each particle slot of e; carried[i] belongs to slot i.
    carrier->addParticleSystem({"c"}, 0);
    carrier->updateWithNoTime();
    carrier->update(DT);
    const auto& carried = carrier->getAttachedSystems().at("c");
    ParticleDataExtend& d = data(carrier);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(carried[i]->getPosition(), eng::Vec2(d.posx[i], d.posy[i])) << i;
        EXPECT_FALSE(carried[i]->isPaused()) << i;
    }
    ParticleSystemExtend* first = carried[0];
    ParticleSystemExtend* second = carried[1];
    // Slot 0 dies, the particle of slot 1 moves down into it and brings its system along. The dead
    // particle's system is not dropped: it goes to the freed slot 1 and waits there, paused.
    d.timeToLive[0] = 0.0f;
    carrier->update(DT);
    EXPECT_EQ(carrier->getParticleCount(), 1);
    EXPECT_EQ(carried[0], second) << "the system moved down with its particle";
    EXPECT_EQ(carried[1], first);
    EXPECT_TRUE(first->isPaused());
    EXPECT_FALSE(second->isPaused());
    EXPECT_EQ(second->getPosition(), eng::Vec2(d.posx[0], d.posy[0]));
}

TEST_F(Motion, AttachingStopsAtItsBoundUnderOneTopEmitter) {
    load(std::string(R"({"version": 106, "emitters": [
        {"name": "e", "namePath": "fx\\main\\e", "totalParticles": 100},
        {"name": "c", "namePath": "fx\\main\\e\\c", "totalParticles": 100},
        {"name": "g", "namePath": "fx\\main\\e\\c\\g", "totalParticles": 1}]})"));
    ParticleSystemQuadExtend* top = emitter();
    // Asks for 100 systems c and 100 g under each, 10,100 in all, so the bound is reached on the
    // way.
    top->addParticleSystem({"c", "g"}, 0);
    int systems = 0;
    for (ParticleSystemExtend* c : top->getAttachedSystems().at("c")) {
        ++systems;
        // Once the bound is reached a c may have no g entry at all, so find() is used where at()
        // would throw.
        auto found = c->getAttachedSystems().find("g");
        if (found != c->getAttachedSystems().end()) systems += static_cast<int>(found->second.size());
    }
    // Both levels count against one bound, held for the top emitter as a whole and not for each c.
    EXPECT_EQ(systems, ParticleSystemExtend::MAX_ATTACHED_SYSTEMS);
    EXPECT_TRUE(eng::Log::contains("attached systems"));
}

// Quads read back from the command the renderer recorded.
class Quads : public Motion {
protected:
    // Draws the node and returns a copy of the vertices of the first quad command. With no such
    // command the result is empty, so the size has to be checked before indexing.
    std::vector<eng::V3F_C4B_T2F> drawn(eng::Node* root) {
        eng::Renderer* renderer = eng::Director::getInstance()->getRenderer();
        renderer->drawPicture(root, 64, 64);
        for (const auto& command : renderer->getLastCommands())
            if (command.type == eng::Renderer::CommandType::Quads) return command.vertices;
        return {};
    }
};

TEST_F(Quads, ARotatedParticlesCornersTurnClockwise) {
    ParticleSystemQuadExtend* system =
        born(1, "", {line(Kind::LIFE, 10), line(Kind::START_SIZE, 10), line(Kind::END_SIZE, -1),
                     line(Kind::SIZE_PERCENT, 100), line(Kind::START_SPIN, 90), line(Kind::END_SPIN, 90)});
    texture("test/white.png", 4, 4);
    system->setTexture(eng::Director::getInstance()->getTextureCache()->getTextureForKey("test/white.png"));
    system->update(0.0f);
    const std::vector<eng::V3F_C4B_T2F> v = drawn(system);
    ASSERT_EQ(v.size(), 4u);
    // A turn of 90 degrees clockwise takes (x, y) to (y, -x). The top left corner of a 10 by 10
    // quad, (-5, 5), ends at (5, 5), and the top right one, (5, 5), at (5, -5).
    const eng::Vec2 expected[4] = {{5, 5}, {-5, 5}, {5, -5}, {-5, -5}};  // tl, bl, tr, br
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].vertices.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(v[i].vertices.y, expected[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(system->getQuadBuffer()->getElementCount(), system->getQuads().size());
}

TEST_F(Quads, ColourBytesAreTruncatedWithAndWithoutOpacityInTheColour) {
    std::vector<std::string> colours = {line(Kind::LIFE, 10), line(Kind::START_SIZE, 4), line(Kind::SIZE_PERCENT, 100)};
    const float start[4] = {127.5f, 255, 0, 127.5f};
    for (int c = 0; c < 4; ++c) {
        colours.push_back(line(Kind::START_RED + c, start[c]));
        colours.push_back(line(Kind::END_RED + c, start[c]));
    }
    ParticleSystemQuadExtend* system = born(1, R"("colorMode": 1)", colours);
    struct Row {
        bool modify;
        eng::Color4B bytes;
    };
    // Plain: 127.5 is cut to 127, not rounded to 128. With opacity in the colour, the alpha of
    // 127.5 / 255 = 0.5 scales the rest first, so red is 63.75, cut to 63, and green 127.5, cut to
    // 127. Alpha itself stays 127.
    for (const Row& row : {Row{false, {127, 255, 0, 127}}, Row{true, {63, 127, 0, 127}}}) {
        system->setOpacityModifyRGB(row.modify);
        system->update(0.0f);
        const eng::Color4B got = system->getQuads()[0].br.colors;
        EXPECT_EQ(got, row.bytes) << "modify " << row.modify << ": " << int(got.r) << " " << int(got.g) << " "
                                  << int(got.b) << " " << int(got.a);
    }
}

TEST_F(Quads, APackedRectangleGivesTheQuadsItsCoordinates) {
    texture("test/sheet.png", 64, 64);
    ParticleSystemQuadExtend* system =
        born(1, R"("packedTextureName": "sheet", "textureFile": "spark")", {line(Kind::LIFE, 10)},
             R"("packedTextures": [{"name": "sheet", "imageFile": "test/sheet.png",
                 "frameLists": [{"name": "spark", "rects": [[32, 0, 32, 16]]}]}])");
    // The rectangle starts at x 32 of 64 and is 32 wide and 16 high, so u runs from 0.5 to 1 and v
    // from 0 to 16 / 64 = 0.25.
    const eng::V3F_C4B_T2F_Quad& quad = system->getQuads()[0];
    EXPECT_FLOAT_EQ(quad.tl.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(quad.tl.texCoords.v, 0.0f);
    EXPECT_FLOAT_EQ(quad.br.texCoords.u, 1.0f);
    EXPECT_FLOAT_EQ(quad.br.texCoords.v, 0.25f);
}

TEST_F(Quads, BlendRulesFollowTheTexturesAlpha) {
    struct Row {
        eng::BlendFunc asked;
        bool premultiplied;
        eng::BlendFunc kept;
        bool modify;
    };
    auto made = [](bool premultiplied) {
        auto* texture = new eng::Texture2D();
        const unsigned char rgba[4] = {255, 255, 255, 128};
        EXPECT_TRUE(texture->initWithData(rgba, 4, 1, 1, premultiplied));
        texture->autorelease();
        return texture;
    };
    // Premultiplied blending asked for a texture with straight alpha is turned into the
    // non-premultiplied rule; additive is kept for both kinds. Opacity goes into the colour in the
    // first row alone, where rule and texture are both premultiplied.
    const std::vector<Row> rows = {
        {eng::BlendFunc::ALPHA_PREMULTIPLIED, true, eng::BlendFunc::ALPHA_PREMULTIPLIED, true},
        {eng::BlendFunc::ALPHA_PREMULTIPLIED, false, eng::BlendFunc::ALPHA_NON_PREMULTIPLIED, false},
        {eng::BlendFunc::ADDITIVE, true, eng::BlendFunc::ADDITIVE, false},
        {eng::BlendFunc::ADDITIVE, false, eng::BlendFunc::ADDITIVE, false},
    };
    for (const Row& row : rows) {
        ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create();
        // Starts from a rule no row expects, so the result cannot be a leftover of the default.
        system->setBlendFunc(eng::BlendFunc::DISABLE);
        system->setTexture(made(row.premultiplied));
        system->setBlendFunc(row.asked);
        EXPECT_EQ(system->getBlendFunc(), row.kept) << row.asked.src << " " << row.premultiplied;
        EXPECT_EQ(system->isOpacityModifyRGB(), row.modify) << row.asked.src << " " << row.premultiplied;
        EXPECT_EQ(system->isBlendAdditive(), row.kept == eng::BlendFunc::ADDITIVE);
        system->setBlendAdditive(false);
        EXPECT_EQ(system->getBlendFunc(), eng::BlendFunc::forAlpha(row.premultiplied));
    }
}

TEST_F(Quads, BuffersAreSetUpAgainWhenTheRendererIsRecreated) {
    ParticleSystemQuadExtend* system = born(2, "", {line(Kind::LIFE, 10)});
    scene->addChild(system);
    const int before = system->getBufferSetups();
    eng::Director::getInstance()->getRenderer()->recreateContext();
    EXPECT_EQ(system->getBufferSetups(), before + 1);
    // Two triangles per quad need six indices on four vertices, so the second quad starts at index
    // 6 with vertex 4.
    EXPECT_EQ(system->getIndices().size(), system->getQuads().size() * 6);
    EXPECT_EQ(system->getIndices()[6], 4);
    EXPECT_EQ(system->getIndices()[11], 5);
    EXPECT_EQ(system->getDescription(), "<ParticleSystemQuadExtend | Tag = -1, Total Particles = 2>");
}

}  // namespace
