/*
 * Draws small node trees through the shared director's renderer and compares pixels, coverage text
 * or recorded commands with exact values. Most tests build a tree from solid quads, pass its root
 * to picture, and read the returned frame. Visiting the tree queues commands, and the rasteriser
 * works through them to fill the frame, so order, blending and scissor are all checked by their
 * effect on pixels. The fixture resets the director after each test, so nodes and listeners are
 * set up anew in each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Pictures.h"
#include "engine/events/EventDispatcher.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/GLShaders.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/VertexBuffer.h"
#include "engine/sprites/Sprite.h"

using namespace eng;
using m3test::coverage;
using m3test::picture;
using m3test::solidTexture;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void TearDown() override { Director::getInstance()->reset(); }

    // The sprite has the size of its texture, so w and h are also the pixels it covers at scale 1.
    // Static, as is root, so that the captureless builders below can call it.
    static Sprite* quad(int w, int h, const Color4B& c = Color4B(255, 255, 255, 255)) {
        return Sprite::createWithTexture(solidTexture(w, h, c));
    }
    static Node* root() { return Node::create(); }
};

struct Placement {
    const char* name;
    std::function<void(Node* root)> build;
    const char* covered;  // 12 x 8, top row first
};

TEST_F(RendererTest, PlacementCoversThePixelsOfTheTransformedQuad) {
    const Placement cases[] = {
        {"anchor at the corner",
         [](Node* r) {
             Sprite* s = quad(4, 2);
             s->setAnchorPoint(Vec2::ZERO);
             s->setPosition(1, 1);
             r->addChild(s);
         },
         "............\n............\n............\n............\n"
         "............\n.####.......\n.####.......\n............\n"},
        {"anchor in the middle",
         [](Node* r) {
             Sprite* s = quad(4, 2);
             // A sprite's anchor is its middle unless set, so the 4 by 2 quad spans x from 4 to 8
             // and y from 3 to 5.
             s->setPosition(6, 4);
             r->addChild(s);
         },
         "............\n............\n............\n....####....\n"
         "....####....\n............\n............\n............\n"},
        {"scaled twice",
         [](Node* r) {
             Sprite* s = quad(4, 2);
             s->setAnchorPoint(Vec2::ZERO);
             s->setScale(2.0f);
             r->addChild(s);
         },
         "............\n............\n............\n............\n"
         "########....\n########....\n########....\n########....\n"},
        {"a quarter turn clockwise",
         [](Node* r) {
             Sprite* s = quad(4, 2);
             s->setAnchorPoint(Vec2::ZERO);
             s->setPosition(2, 6);
             // Positive angles turn clockwise: the 4 pixel width now runs down from (2, 6) to y 2,
             // and the 2 pixel height runs right from x 2 to 4.
             s->setRotation(90.0f);
             r->addChild(s);
         },
         "............\n............\n..##........\n..##........\n"
         "..##........\n..##........\n............\n............\n"},
        {"a parent chain",
         [](Node* r) {
             Node* parent = Node::create();
             parent->setPosition(2, 1);
             Node* middle = Node::create();
             middle->setPosition(1, 1);
             Sprite* s = quad(4, 2);
             s->setAnchorPoint(Vec2::ZERO);
             // Offsets add up along the chain: x is 2 + 1 + 5 = 8 and y is 1 + 1 + 0 = 2.
             s->setPosition(5, 0);
             middle->addChild(s);
             parent->addChild(middle);
             r->addChild(parent);
         },
         "............\n............\n............\n............\n"
         "........####\n........####\n............\n............\n"},
        {"skewed along x",
         [](Node* r) {
             Sprite* s = quad(4, 2);
             s->setAnchorPoint(Vec2::ZERO);
             // Each row shifts right by the height of its centre, as the tangent of 45 degrees is
             // 1. Row 0 spans x from 0.5 to 4.5 and covers columns 0 to 3, so a centre exactly on
             // the left edge counts and one on the right edge does not. Row 1 spans 1.5 to 5.5 and
             // covers columns 1 to 4.
             s->setSkewX(45.0f);
             r->addChild(s);
         },
         "............\n............\n............\n............\n"
         "............\n............\n.####.......\n####........\n"},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        Node* r = root();
        c.build(r);
        EXPECT_EQ(coverage(*picture(r, 12, 8)), c.covered);
    }
}

TEST_F(RendererTest, QuadsSharingAnEdgeColourEachPixelOnce) {
    // Additive blending shows a pixel drawn twice as 200 instead of 100; edges on pixel centres.
    for (float split : {2.5f, 3.0f, 3.25f}) {
        SCOPED_TRACE(split);
        Node* r = root();
        Sprite* left = Sprite::createWithTexture(solidTexture(1, 1, Color4B(100, 100, 100, 100)));
        left->setAnchorPoint(Vec2::ZERO);
        left->setScale(split, 5.5f);
        Sprite* right = Sprite::createWithTexture(solidTexture(1, 1, Color4B(100, 100, 100, 100)));
        right->setAnchorPoint(Vec2::ZERO);
        right->setPosition(split, 0.0f);
        // The widths add up to 8 for each split, so a pixel left at 0 in the lower rows is a gap
        // between the quads.
        right->setScale(8.0f - split, 5.5f);
        for (Sprite* s : {left, right}) {
            s->setBlendFunc({BlendFactor::ONE, BlendFactor::ONE});
            r->addChild(s);
        }
        // The height of 5.5 puts the top edge on the centres of row 5. That row still counts as
        // covered, and rows 6 and 7 stay clear.
        auto frame = picture(r, 8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_EQ(frame->getPixel(x, y).r, y <= 5 ? 100 : 0) << x << "," << y;
    }
}

// Each case stacks quads that all cover pixel (2, 2) and names the colour that must end on top.
// The builders capture the two colours by reference, so they may only run inside this test.
TEST_F(RendererTest, OrderFollowsLocalZGlobalZAndVisitOrder) {
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255);
    struct Case {
        const char* name;
        std::function<Node*()> build;
        Color4B top;
    };
    const Case cases[] = {
        {"siblings in the order added",
         [&] {
             Node* r = root();
             r->addChild(quad(4, 4, red));
             r->addChild(quad(4, 4, blue));
             return r;
         },
         blue},
        {"a higher local z on top",
         [&] {
             Node* r = root();
             // Red is added first but has the higher z, so going by insertion order alone would
             // give blue.
             r->addChild(quad(4, 4, red), 1);
             r->addChild(quad(4, 4, blue), 0);
             return r;
         },
         red},
        {"a child of negative z under its parent",
         [&] {
             Node* r = root();
             Sprite* parent = quad(4, 4, red);
             Sprite* child = quad(4, 4, blue);
             // Puts the child's corner on its parent's corner, so the two quads overlap completely
             // and z alone decides which one shows.
             child->setAnchorPoint(Vec2::ZERO);
             parent->addChild(child, -1);
             r->addChild(parent);
             return r;
         },
         red},
        {"a higher global z over later siblings",
         [&] {
             Node* r = root();
             Sprite* first = quad(4, 4, red);
             // Global z comes before the order of the tree: red is visited first, yet its command
             // is drawn last.
             first->setGlobalZOrder(1.0f);
             r->addChild(first);
             r->addChild(quad(4, 4, blue));
             return r;
         },
         red},
        {"an invisible node hides its children",
         [&] {
             Node* r = root();
             r->addChild(quad(4, 4, red));
             Sprite* hidden = quad(4, 4, blue);
             hidden->setVisible(false);
             // Centred on the hidden parent's lower left corner, this quad would still reach pixel
             // (2, 2), so it would show up if only the parent itself were skipped.
             hidden->addChild(quad(8, 8, blue));
             r->addChild(hidden);
             return r;
         },
         red},
        {"a camera mask the default camera does not see",
         [&] {
             Node* r = root();
             r->addChild(quad(4, 4, red));
             Sprite* other = quad(4, 4, blue);
             other->setCameraMask(static_cast<unsigned short>(CameraFlag::USER1));
             r->addChild(other);
             return r;
         },
         red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* r = c.build();
        // Centres each direct child in the 4 by 4 picture, which a 4 by 4 quad then fills. Deeper
        // nodes keep the position their builder gave them.
        for (Node* child : r->getChildren()) child->setPosition(2, 2);
        EXPECT_EQ(picture(r, 4, 4)->getPixel(2, 2), c.top);
    }
}

TEST_F(RendererTest, CascadedOpacityAndTintGiveExactBytes) {
    Node* r = root();
    Node* parent = Node::create();
    // Both flags are needed for the parent's opacity and colour to reach the sprite.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor(Color3B(128, 255, 255));
    Sprite* s = quad(2, 2);
    s->setColor(Color3B(200, 100, 50));
    s->setPosition(1, 1);
    parent->addChild(s);
    r->addChild(parent);
    // Displayed colour (100, 100, 50), opacity 128, premultiplied by the opacity.
    EXPECT_EQ(picture(r, 2, 2)->getPixel(0, 0), Color4B(50, 50, 25, 128));
}

// Each result is source times first factor plus destination times second, per channel with alpha
// included, rounded and held at 255. For ONE and ONE_MINUS_SRC_ALPHA, red is 60 + 200 * 127 / 255,
// about 159.6, so 160. For ONE and ONE, red would be 260 and stops at 255.
TEST_F(RendererTest, BlendPairsMixSourceAndDestination) {
    const Color4B dst(200, 100, 40, 255);
    const Color4B src(60, 30, 90, 128);
    struct Case {
        BlendFunc blend;
        Color4B expected;
    };
    const Case cases[] = {
        {{BlendFactor::ONE, BlendFactor::ZERO}, src},
        {{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA}, Color4B(160, 80, 110, 255)},
        {{BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA}, Color4B(130, 65, 65, 191)},
        {{BlendFactor::SRC_ALPHA, BlendFactor::ONE}, Color4B(230, 115, 85, 255)},
        {{BlendFactor::ONE, BlendFactor::ONE}, Color4B(255, 130, 130, 255)},
        {{BlendFactor::ZERO, BlendFactor::SRC_COLOR}, Color4B(47, 12, 14, 128)},
        {{BlendFactor::DST_COLOR, BlendFactor::ZERO}, Color4B(47, 12, 14, 128)},
        {{BlendFactor::ONE_MINUS_DST_ALPHA, BlendFactor::ONE}, dst},
        {{BlendFactor::ONE_MINUS_DST_COLOR, BlendFactor::ONE_MINUS_SRC_COLOR}, Color4B(166, 106, 102, 127)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blend.src << "," << c.blend.dst);
        Node* r = root();
        Sprite* under = quad(1, 1, dst);
        // Writes dst over the cleared frame unchanged, so the pair under test meets exactly those
        // bytes.
        under->setBlendFunc(BlendFunc::DISABLE);
        Sprite* over = quad(1, 1, src);
        over->setBlendFunc(c.blend);
        for (Sprite* s : {under, over}) {
            s->setAnchorPoint(Vec2::ZERO);
            r->addChild(s);
        }
        EXPECT_EQ(picture(r, 1, 1)->getPixel(0, 0), c.expected);
    }
}

TEST_F(RendererTest, AScissorRectangleDropsWhatFallsOutsideIt) {
    class Scissored : public Node {
    public:
        using Node::visit;
        void visit(Renderer* renderer, const AffineTransform& t, uint32_t flags) override {
            // The scissor is queued as a command because the rasteriser runs later than the visit.
            // Set directly, it would not line up with the draws between the two commands.
            renderer->addCustom(0, [](Rasterizer& r) { r.setScissor(Rect(1, 1, 2, 3)); });
            Node::visit(renderer, t, flags);
            // Must follow the children's commands; otherwise the sprite added after this node
            // would be clipped as well.
            renderer->addCustom(0, [](Rasterizer& r) { r.clearScissor(); });
        }
    };
    auto* clip = new Scissored();
    clip->autorelease();
    Sprite* inside = quad(4, 4);
    inside->setAnchorPoint(Vec2::ZERO);
    clip->addChild(inside);
    Node* r = root();
    r->addChild(clip);
    Sprite* after = quad(1, 1);
    after->setAnchorPoint(Vec2::ZERO);
    // Pixel (3, 0) lies outside the rectangle, which covers columns 1 and 2 and rows 1 to 3, so
    // seeing it proves that the scissor was cleared.
    after->setPosition(3, 0);
    r->addChild(after);
    EXPECT_EQ(coverage(*picture(r, 4, 4)), ".##.\n.##.\n.##.\n...#\n");
}

// Draws nothing itself; it counts the calls to draw and notes whether the renderer was recording
// at the last one.
class CountingNode : public Node {
public:
    static CountingNode* create() { return createWithInit<CountingNode>(); }
    void draw(Renderer* renderer, const AffineTransform&, uint32_t) override {
        ++draws;
        recording = renderer->isRecording();
    }
    int draws = 0;
    bool recording = false;
};

TEST_F(RendererTest, FramesDrawNothingUntilAPictureIsAsked) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    CountingNode* node = CountingNode::create();
    scene->addChild(node);
    // Frames advance the scene but do not visit it for drawing, so draw must not be relied on for
    // per-frame work.
    Director::getInstance()->runFrames(3);
    EXPECT_EQ(node->draws, 0);
    picture(scene, 2, 2);
    EXPECT_EQ(node->draws, 1);
    EXPECT_TRUE(node->recording);
    // Recording lasts only while the picture is made.
    EXPECT_FALSE(Director::getInstance()->getRenderer()->isRecording());
}

// A turned, scaled and smoothly sampled sprite at a fractional position makes the bytes depend on
// a lot of float arithmetic, so state carried over from one picture to the next would be likely to
// show.
TEST_F(RendererTest, TheSamePictureGivesTheSameBytes) {
    auto draw = [] {
        Node* r = root();
        Sprite* s = Sprite::createWithTexture(m3test::rampTexture(8, 8));
        s->getTexture()->setAntiAliasTexParameters();
        s->setPosition(5.3f, 4.1f);
        s->setRotation(33.0f);
        s->setScale(1.7f);
        s->setOpacity(200);
        r->addChild(s);
        // The deduced return type is a value, so the bytes are copied out before the temporary
        // frame is destroyed.
        return picture(r, 12, 12)->bytes();
    };
    EXPECT_EQ(draw(), draw());
}

TEST_F(RendererTest, CommandsRecordTextureBlendAndProgramState) {
    Node* r = root();
    Sprite* s = quad(2, 2);
    r->addChild(s);
    picture(r, 2, 2);
    const auto& commands = Director::getInstance()->getRenderer()->getLastCommands();
    // The plain root adds no command of its own. The check is fatal because the lines below index
    // element 0.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].type, Renderer::CommandType::Quads);
    EXPECT_EQ(commands[0].textureName, s->getTexture()->getName());
    EXPECT_EQ(commands[0].blend, BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(commands[0].programState, s->getGLProgramState());
    EXPECT_EQ(commands[0].vertexCount, 4u);
}

TEST_F(RendererTest, ProgramsAreFoundByNameAndStatesKeepUniforms) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* standard = cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->getVertexSource(), ccPositionTextureColor_noMVP_vert);
    EXPECT_EQ(cache->getGLProgram("no such program"), nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays("", "x"), nullptr);

    GLProgram* blur = GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, "uniform float blurRadius;");
    GLProgramState* state = GLProgramState::create(blur);
    state->setUniformFloat("blurRadius", 16.0f);
    // The fragment text above declares only blurRadius, yet the state keeps resolution and tint
    // too: values are stored by name and not checked against that source.
    state->setUniformVec2("resolution", Vec2(64, 32));
    state->setUniformVec4("tint", Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(state->getUniformFloat("blurRadius"), 16.0f);
    EXPECT_EQ(state->getUniformVec2("resolution"), Vec2(64, 32));
    EXPECT_EQ(state->getUniformVec4("tint"), Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The name holds a Vec2, so asking for a float gives the fallback and no converted value.
    EXPECT_EQ(state->getUniformFloat("resolution", -1.0f), -1.0f);
    EXPECT_FALSE(state->hasUniform("sampleNum"));
    EXPECT_EQ(GLProgramState::create(nullptr), nullptr);
}

// Program source is not run by the rasteriser: even an empty main must leave the picture as the
// standard program draws it.
TEST_F(RendererTest, ACustomProgramDrawsAsTheStandardOne) {
    auto draw = [](bool custom) {
        Node* r = root();
        Sprite* s = Sprite::createWithTexture(m3test::rampTexture(4, 4));
        s->setAnchorPoint(Vec2::ZERO);
        if (custom)
            s->setGLProgram(GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, "void main() {}"));
        r->addChild(s);
        return picture(r, 4, 4)->bytes();
    };
    EXPECT_EQ(draw(true), draw(false));
}

TEST_F(RendererTest, ALostContextReachesListeners) {
    int heard = 0;
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(Renderer::EVENT_RENDERER_RECREATED,
                                                                          [&](EventCustom*) { ++heard; });
    Director::getInstance()->getRenderer()->recreateContext();
    // No frame runs in between, so the event has to reach listeners inside recreateContext itself.
    EXPECT_EQ(heard, 1);
}

TEST_F(RendererTest, BuffersAreByteStores) {
    VertexBuffer vertices(sizeof(V3F_C4B_T2F), 4);
    IndexBuffer indices(sizeof(uint16_t), 6);
    const uint16_t pattern[6] = {0, 1, 2, 3, 2, 1};
    EXPECT_TRUE(indices.updateElements(pattern, 6, 0));
    // Two elements from index 5 would need 7 places in a buffer of 6, so the whole update is
    // refused.
    EXPECT_FALSE(indices.updateElements(pattern, 2, 5));
    EXPECT_EQ(vertices.getSize(), 4 * sizeof(V3F_C4B_T2F));
    // Element 3 starts at byte 3 * 2 = 6, and its low byte comes first on a little-endian machine.
    EXPECT_EQ(indices.getBytes()[6], 3);
    VertexBuffer::setSupportsShareableVAO(false);
    EXPECT_FALSE(VertexBuffer::supportsShareableVAO());
    // The setting is static and outlives the buffers, so it is put back for the tests that follow.
    VertexBuffer::setSupportsShareableVAO(true);
}

TEST_F(RendererTest, TheVisitingCameraIsTheDefaultOneDuringAPicture) {
    class Probe : public Node {
    public:
        // The camera has to be noted during the draw, because it is null again once the picture is
        // done.
        void draw(Renderer*, const AffineTransform&, uint32_t) override { seen = Camera::getVisitingCamera(); }
        const Camera* seen = nullptr;
    };
    auto* probe = new Probe();
    probe->autorelease();
    // The probe is the root of the picture here, so the root's own draw is called as well as its
    // children's.
    picture(probe, 1, 1);
    EXPECT_EQ(probe->seen, Camera::getDefaultCamera());
    EXPECT_EQ(Camera::getVisitingCamera(), nullptr);
}

}  // namespace
