/*
 * Draws small node trees into pictures of a few pixels and compares them with expected pixels or
 * with text maps of the covered ones. Clipping nodes, draw nodes, colour layers and render
 * textures go through the picture helper, while the screen capture test needs a scene running in
 * the Director. In the maps the top row comes first, but getPixel on a picture counts y from the
 * bottom, and getTexel counts rows as the texture stores them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Pictures.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/sprites/Sprite.h"

using namespace eng;
using m3test::coverage;
using m3test::picture;
using m3test::solidTexture;

namespace {

class DrawingNodesTest : public ::testing::Test {
protected:
    // The Director is shared by the whole process, so a scene or frame size set in one test would
    // otherwise carry over to the next.
    void TearDown() override { Director::getInstance()->reset(); }

    // A clipping node over a full 8 x 8 white child.
    static ClippingNode* clipOverFull(Node* stencil) {
        // A null stencil is allowed and leaves the child unclipped.
        ClippingNode* clip = ClippingNode::create(stencil);
        Sprite* child = Sprite::createWithTexture(solidTexture(8, 8, Color4B(255, 255, 255, 255)));
        // Anchored at its lower left corner, the child fills the 8 x 8 picture exactly, so a gap
        // in the result can only come from the clip.
        child->setAnchorPoint(Vec2::ZERO);
        clip->addChild(child);
        return clip;
    }
    static DrawNode* square(float x1, float y1, float x2, float y2, float alpha = 1.0f) {
        DrawNode* d = DrawNode::create();
        d->drawSolidRect(Vec2(x1, y1), Vec2(x2, y2), Color4F(1, 1, 1, alpha));
        return d;
    }
};

TEST_F(DrawingNodesTest, ClippingShowsChildrenWhereTheStencilDraws) {
    // One node tree and its expected map, with '#' for a covered pixel. The tree is built inside
    // the loop, so a case creates its nodes only when its turn comes.
    struct Case {
        const char* name;
        std::function<Node*()> build;
        const char* covered;
    };
    const Case cases[] = {
        {"no stencil", [] { return clipOverFull(nullptr); },
         "########\n########\n########\n########\n########\n########\n########\n########\n"},
        {"a circle",
         [] {
             DrawNode* circle = DrawNode::create();
             circle->drawSolidCircle(Vec2(4, 4), 3.0f, 0.0f, 32, Color4F(1, 1, 1, 1));
             return clipOverFull(circle);
         },
         "........\n..####..\n.######.\n.######.\n.######.\n.######.\n..####..\n........\n"},
        {"inverted",
         [] {
             ClippingNode* clip = clipOverFull(square(2, 2, 6, 6));
             clip->setInverted(true);
             return clip;
         },
         "########\n########\n##....##\n##....##\n##....##\n##....##\n########\n########\n"},
        {"nested clips intersect",
         [] {
             // The outer stencil covers 0 to 5 and the inner one 3 to 8 on both axes, so only the
             // 2 x 2 pixels from 3 to 5 pass both.
             ClippingNode* outer = ClippingNode::create(square(0, 0, 5, 5));
             outer->addChild(clipOverFull(square(3, 3, 8, 8)));
             return outer;
         },
         "........\n........\n........\n...##...\n...##...\n........\n........\n........\n"},
        // The first sibling's stencil, with nothing to clip, must not open the second's.
        {"a sibling's stencil is gone for the next clip",
         [] {
             Node* root = Node::create();
             root->addChild(ClippingNode::create(square(0, 0, 3, 8)));
             root->addChild(clipOverFull(square(5, 2, 8, 6)));
             return root;
         },
         "........\n........\n.....###\n.....###\n.....###\n.....###\n........\n........\n"},
        {"after an inverted sibling",
         [] {
             Node* root = Node::create();
             // The same scene as the case before, but with the childless clip inverted: its
             // leftover stencil must not change what the second clip shows either.
             ClippingNode* inverted = ClippingNode::create(square(0, 0, 3, 8));
             inverted->setInverted(true);
             root->addChild(inverted);
             root->addChild(clipOverFull(square(5, 2, 8, 6)));
             return root;
         },
         "........\n........\n.....###\n.....###\n.....###\n.....###\n........\n........\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coverage(*picture(c.build(), 8, 8)), c.covered);
    }
}

TEST_F(DrawingNodesTest, AHalfTransparentStencilCountsAboveTheThreshold) {
    // Left half of the stencil at alpha 0.4, right half at 0.9.
    auto build = [](float threshold) {
        DrawNode* stencil = DrawNode::create();
        stencil->drawSolidRect(Vec2(0, 0), Vec2(4, 8), Color4F(1, 1, 1, 0.4f));
        stencil->drawSolidRect(Vec2(4, 0), Vec2(8, 8), Color4F(1, 1, 1, 0.9f));
        ClippingNode* clip = clipOverFull(stencil);
        // With 0.5 the 0.4 half is dropped and the 0.9 half counts. With 0.95 neither half counts.
        // With 1.0 the whole child shows, although no stencil alpha lies above 1, so that value
        // does not filter by alpha at all.
        clip->setAlphaThreshold(threshold);
        return clip;
    };
    const std::string right = "....####\n";
    std::string rightOnly;
    for (int i = 0; i < 8; ++i) rightOnly += right;
    EXPECT_EQ(coverage(*picture(build(0.5f), 8, 8)), rightOnly);
    auto none = picture(build(0.95f), 8, 8);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(none->getPixel(x, 4).a, 0);
    auto all = picture(build(1.0f), 8, 8);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(all->getPixel(x, 4).a, 255);
}

TEST_F(DrawingNodesTest, ARenderTextureAndAFlippedSpriteOfItsTextureShowUpright) {
    RenderTexture* rt = RenderTexture::create(4, 4, PixelFormat::RGBA8888, DEPTH24_STENCIL8);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getDepthStencilFormat(), DEPTH24_STENCIL8);
    // Red in the top half, blue in the bottom half.
    Sprite* top = Sprite::createWithTexture(solidTexture(4, 2, Color4B(255, 0, 0, 255)));
    top->setAnchorPoint(Vec2::ZERO);
    top->setPosition(0, 2);
    Sprite* bottom = Sprite::createWithTexture(solidTexture(4, 2, Color4B(0, 0, 255, 255)));
    bottom->setAnchorPoint(Vec2::ZERO);
    // What is visited between beginWithClear and end lands in the texture and not on the screen.
    rt->beginWithClear(0, 0, 0, 0);
    top->visit();
    bottom->visit();
    rt->end();
    // The texture's first row is the frame's bottom row.
    EXPECT_EQ(rt->getTexture()->getTexel(0, 0), Color4B(0, 0, 255, 255));

    // The picture's y counts upwards, so y = 3 is the top row and must be red, and y = 0 is the
    // bottom row and must be blue.
    auto check = [](Node* node) {
        auto frame = picture(node, 4, 4);
        EXPECT_EQ(frame->getPixel(1, 3), Color4B(255, 0, 0, 255));
        EXPECT_EQ(frame->getPixel(1, 0), Color4B(0, 0, 255, 255));
    };
    check(rt);
    Sprite* made = Sprite::createWithTexture(rt->getTexture());
    // The texture keeps its bottom row first, so a plain sprite of it needs the flip to stand
    // upright. The render texture node above shows upright without any help.
    made->setFlippedY(true);
    made->setAnchorPoint(Vec2::ZERO);
    check(made);
}

TEST_F(DrawingNodesTest, ColourLayersFillTheirSize) {
    EXPECT_EQ(Layer::create()->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(LayerColor::create(Color4B(0, 0, 0, 150))->getContentSize(), Director::getInstance()->getWinSize());
    LayerColor* layer = LayerColor::create(Color4B(255, 255, 255, 122), 3, 2);
    EXPECT_EQ(layer->getOpacity(), 122);
    auto frame = picture(layer, 4, 4);
    // Colour is premultiplied by opacity: 255 * 122 / 255 = 122 in all four channels.
    EXPECT_EQ(frame->getPixel(0, 0), Color4B(122, 122, 122, 122));
    EXPECT_EQ(coverage(*frame), "....\n....\n###.\n###.\n");
}

TEST_F(DrawingNodesTest, DrawNodesDrawPolygonsRectanglesAndClear) {
    DrawNode* d = DrawNode::create();
    const Vec2 triangle[3] = {Vec2(0, 0), Vec2(4, 0), Vec2(0, 4)};
    d->drawSolidPoly(triangle, 3, Color4F(1, 0, 0, 1));
    d->drawRect(Vec2(4, 4), Vec2(8, 8), Color4F(0, 1, 0, 1));
    // A pixel is covered when its centre lies inside the shape. In the triangle's bottom row the
    // centres at x 0.5, 1.5 and 2.5 are inside, while 3.5 falls on the slanted edge and stays
    // empty, hence three, two, one and none going up. The rectangle is only an outline, so its
    // middle stays open.
    EXPECT_EQ(coverage(*picture(d, 8, 8)), "....####\n....#..#\n....#..#\n....####\n........\n#.......\n##......\n###.....\n");
    d->clear();
    EXPECT_TRUE(d->isEmpty());
    EXPECT_EQ(coverage(*picture(d, 2, 2)), "..\n..\n");
}

TEST_F(DrawingNodesTest, TheScreenCapturesTheRunningSceneAtOnce) {
    // With no scene running there is nothing to capture, and the result is null.
    EXPECT_EQ(ScreenCapture::captureTexture(), nullptr);
    Director::getInstance()->setFrameSize(Size(720, 1280));
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // The layer is 640 high in a frame of 1280, so it fills the lower half and leaves the upper
    // half transparent.
    scene->addChild(LayerColor::create(Color4B(10, 20, 30, 255), 720, 640));
    Texture2D* shot = ScreenCapture::captureTexture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getPixelsWide(), 720);
    EXPECT_EQ(shot->getPixelsHigh(), 1280);
    // Top row first: the lower half is coloured.
    EXPECT_EQ(shot->getTexel(0, 1279), Color4B(10, 20, 30, 255));
    EXPECT_EQ(shot->getTexel(0, 0).a, 0);
    bool written = false;
    std::string where;
    // The callback runs before captureScreen returns. That is why it may write to locals by
    // reference and why they are checked straight away.
    ScreenCapture::captureScreen([&](bool ok, const std::string& path) { written = ok, where = path; }, "shot.png");
    EXPECT_TRUE(written);
    // Loading the file again proves that the reported path holds a readable image.
    Image back;
    EXPECT_TRUE(back.initWithImageFile(where));
}

}  // namespace
