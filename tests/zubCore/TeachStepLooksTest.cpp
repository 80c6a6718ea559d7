/*
 * Checks what a tutorial step shows, namely the dark layer, the holes cut in it, the bubble and
 * the finger, and when each of them goes. A case writes its step as JSON, starts it with an idle
 * step behind it and finds the nodes by tag: cut-outs on the clipping stencil, bubble and finger
 * on the layer. Rects in the JSON count y from the top, while node positions count it from the
 * bottom of a design 1280 high, so an expected y is 1280 minus that of the rect's centre. One case
 * draws the scene and reads its pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ClippingNode.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/zubCore/TeachStage.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIRichTextSimple.h"

namespace fwtest {
namespace {

using m3test::TeachStep;
using Layer = qz::UITeachLayerBase;

// Registered with no callbacks, so a step of this type sits still. Placed second, it keeps the
// layer up after step 0 has ended, and the end shows as step index 1.
constexpr int IDLE = 5;
// Game action 0 fades a node in over half a second; the bubble's exit action.
constexpr int HALF_SECOND_FADE = 0;

// A rect tap with every look: R = (100, 200, 200, 100), the bubble's rect B = (300, 800, 200, 60);
// the bubble fades as it goes, and the cut-out's exit action names none of the table.
std::string everyLook(const std::string& cutOut, const std::string& background, int animation) {
    // The pieces are cut inside the JSON quotes for the two paths, which come without quotes of
    // their own, while the numbers go in bare. The paths are not escaped, so they must hold no
    // quote or backslash.
    return R"({"rect": [100, 200, 200, 100], "darken": 1, "opacity": 180, "cutOut": ")" + cutOut +
           R"(", "alphaThreshold": 0.5, "finger": [)" + std::to_string(animation) +
           R"(, 0], "fingerOffset": [10, 20], "bubble": 1, "bubbleText": "Tap here",
           "bubbleRect": [300, 800, 200, 60], "bubbleBackground": ")" + background +
           R"(", "bubbleMargin": [8, 4], "cutOutExit": 999, "bubbleExit": )" + std::to_string(HALF_SECOND_FADE) + "}";
}

class TeachStepLooksTest : public TeachStage {
protected:
    // The base setup comes first because the forms are loaded into the form system it starts. One
    // case calls this again by hand after a reset, so it has to build all that the cases need.
    void SetUp() override {
        TeachStage::SetUp();
        ASSERT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
        registerFrameworkSteps();
        runner()->registerTeachSourceTypeCallBack(IDLE, qz::TeachSourceTypeCallBackData());
    }
    void start(const TeachStep& step) {
        ASSERT_TRUE(m3test::loadTutorials({{step, TeachStep{IDLE}}}));
        runner()->runTeachByIndex(0);
        ASSERT_NE(layer(), nullptr);
    }
    static eng::Node* onLayer(int tag) { return layer()->getChildByTag(tag); }
    static eng::Node* onStencil(int tag) { return layer()->getStencilNode()->getChildByTag(tag); }
    // The bundled finger clip's UI animation id.
    static constexpr int FINGER_ANIMATION = 40;
};

TEST_F(TeachStepLooksTest, ARectTapDarkensCutsOutShowsItsBubbleAndFingerAndSeesThemOut) {
    start(TeachStep{0, everyLook("UI/teach/cutout.png", "UI/teach/bubble.png", FINGER_ANIMATION)});
    eng::Node* colour = layer()->getColourLayer();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getOpacity(), 180);
    EXPECT_TRUE(layer()->getClippingNode()->isInverted());
    EXPECT_FLOAT_EQ(layer()->getClippingNode()->getAlphaThreshold(), 0.5f);
    eng::Node* cutOut = onStencil(Layer::CUT_OUT_TAG);
    ASSERT_NE(cutOut, nullptr);
    // R spans x 100 to 300 and y 200 to 300, so its centre is (200, 250) and the node stands at y
    // 1030.
    EXPECT_EQ(cutOut->getPosition(), eng::Vec2(200, 1280 - 250))
        << "R's centre, y flipped by the design height";
    ASSERT_EQ(cutOut->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(cutOut->getChildren()[0]->getScaleX(), 200.0f / 8) << "the 8-pixel picture scaled to R";
    EXPECT_FLOAT_EQ(cutOut->getChildren()[0]->getScaleY(), 100.0f / 8);

    eng::Node* bubble = onLayer(Layer::BUBBLE_TAG);
    ASSERT_NE(bubble, nullptr);
    // B's centre is 300 + 100 and 800 + 30.
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(400, 1280 - 830));
    qz::UIRichTextSimple* text = nullptr;
    eng::Scale9Sprite* back = nullptr;
    // The children are told apart by type and not by position, and the first match of each type is
    // kept.
    for (eng::Node* child : bubble->getChildren()) {
        if (!text) text = dynamic_cast<qz::UIRichTextSimple*>(child);
        if (!back) back = dynamic_cast<eng::Scale9Sprite*>(child);
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getLocalZOrder(), -1) << "behind the text";
    // The margin [8, 4] counts on both sides, which adds 16 to the width and 8 to the height. The
    // picture follows the size of the text and not B's 200 by 60.
    EXPECT_EQ(back->getContentSize(),
              eng::Size(text->getRealSize().width + 16, text->getRealSize().height + 8));

    eng::Node* finger = onLayer(Layer::FINGER_TAG);
    ASSERT_NE(finger, nullptr);
    // (200, 250) plus (10, 20) gives (210, 270), which is y 1010 from the bottom.
    EXPECT_EQ(finger->getPosition(), eng::Vec2(210, 1280 - 270)) << "R's centre plus the offset, y down";
    ASSERT_EQ(finger->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<qz::AniPlayer*>(finger->getChildren()[0]), nullptr);

    // Held, to see them go.
    cutOut->retain();
    bubble->retain();
    // A tap after 60 frames is still refused, as the next case shows; one after 61 ends the step.
    frames(61);
    tap({200, 250});
    // The tags are cleared within the tap, before another frame runs, so a lookup by tag no longer
    // finds a node that is on its way out.
    EXPECT_EQ(cutOut->getTag(), -1);
    EXPECT_EQ(finger->getTag(), -1);
    EXPECT_EQ(bubble->getTag(), -1);
    frames(1);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 1);
    EXPECT_EQ(cutOut->getParent(), nullptr) << "an exit action beyond the table: removed from the queue";
    // The finger was not retained, so it is looked up by tag here and its old pointer is left
    // alone.
    EXPECT_EQ(onLayer(Layer::FINGER_TAG), nullptr);
    EXPECT_EQ(bubble->getParent(), layer()) << "its exit action plays first";
    // Enough frames for the half-second fade to finish, after which the bubble is taken off the
    // layer.
    frames(31);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(layer()->getColourLayer(), colour) << "the colour layer stays for later steps";
    // Gives back the two references taken above, which would otherwise keep the nodes alive after
    // the test.
    cutOut->release();
    bubble->release();
}

// Every look that does not load leaves out its node alone; the step keeps its frames.
TEST_F(TeachStepLooksTest, WithoutArtTheSameStepRunsInTheSameFrames) {
    for (bool art : {true, false}) {
        // The setup has already run once for this test, so each pass resets the process and runs
        // it again by hand; the second pass then begins from the same state as the first.
        m3test::resetProcessState();
        SetUp();
        start(art ? TeachStep{0, everyLook("UI/teach/cutout.png", "UI/teach/bubble.png", FINGER_ANIMATION)}
                  : TeachStep{0, everyLook("UI/teach/none.png", "UI/teach/none.png", 77)});
        const char* what = art ? "with art" : "without";
        EXPECT_EQ(onStencil(Layer::CUT_OUT_TAG) != nullptr, art) << what;
        EXPECT_EQ(onLayer(Layer::FINGER_TAG) != nullptr, art) << what;
        ASSERT_NE(onLayer(Layer::BUBBLE_TAG), nullptr) << what << ": the text still shows";
        // The text and its background with art, the text alone without.
        EXPECT_EQ(onLayer(Layer::BUBBLE_TAG)->getChildrenCount(), art ? 2u : 1u) << what;
        EXPECT_NE(layer()->getColourLayer(), nullptr) << what;
        // The first tap comes one frame too early and the second just in time. Both passes must
        // agree on this, which shows that missing art does not shift the timing.
        frames(60);
        tap({200, 250});
        frames(1);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 0) << what;
        tap({200, 250});
        frames(1);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 1) << what;
    }
}

// Empty text rules out the whole bubble, even when a background picture is named.
TEST_F(TeachStepLooksTest, ABubbleWithoutTextIsNotBuilt) {
    start(TeachStep{0, R"({"rect": [100, 200, 200, 100], "bubble": 1, "bubbleText": "",
                           "bubbleBackground": "UI/teach/bubble.png"})"});
    EXPECT_EQ(onLayer(Layer::BUBBLE_TAG), nullptr);
    EXPECT_EQ(layer()->getColourLayer(), nullptr) << "not darkened";
}

// The holes are drawn: a white screen below, black all over it but R.
TEST_F(TeachStepLooksTest, TheColourLayerDarkensAllButTheCutOut) {
    qz::UIManager::getInstance()->getLayerNode(0)->addChild(
        eng::LayerColor::create(eng::Color4B(255, 255, 255, 255)));
    start(TeachStep{0, R"({"rect": [100, 200, 200, 100], "darken": 1, "opacity": 255,
                           "cutOut": "UI/teach/cutout.png", "alphaThreshold": 0.5})"});
    const auto picture = eng::Director::getInstance()->getRenderer()->drawPicture(scene, 720, 1280);
    ASSERT_NE(picture, nullptr);
    // Takes y from the top and turns it for the picture, whose rows count from the bottom. Red
    // alone is enough to tell white from black.
    const auto brightness = [&picture](int x, int viewY) { return picture->getPixel(x, 1280 - viewY).r; };
    EXPECT_GT(brightness(200, 250), 200) << "inside R";
    // This point lies 10 units inside R's corner at (100, 200), while (200, 320) below lies 20
    // units past its lower edge at 300, so the size and the place of the hole are both tested.
    EXPECT_GT(brightness(110, 210), 200) << "near R's corner";
    EXPECT_LT(brightness(50, 50), 30) << "outside";
    EXPECT_LT(brightness(200, 320), 30) << "just below R";
}

// A press outside S locks the drag; its release leaves the cut-outs, the bubble and the finger, so
// the dark screen still shows what to do, and a later drag from S still ends the step.
TEST_F(TeachStepLooksTest, ADragsHintsStayAfterAReleaseThatDoesNotEndTheStep) {
    // S has its centre at (150, 250) and T at (450, 650); the finger starts at the first and
    // slides towards the second.
    start(TeachStep{1, R"({"source": [100, 200, 100, 100], "target": [400, 600, 100, 100], "darken": 1,
        "opacity": 150, "sourceCutOut": "UI/teach/cutout.png", "targetCutOut": "UI/teach/cutout.png",
        "finger": [40, 0], "fingerSlides": 1, "slideSeconds": 0.5, "bubble": 1, "bubbleText": "Drag",
        "bubbleRect": [100, 900, 200, 60]})"});
    ASSERT_NE(onStencil(Layer::CUT_OUT_TAG), nullptr);
    ASSERT_NE(onStencil(Layer::SECOND_CUT_OUT_TAG), nullptr);
    EXPECT_EQ(onStencil(Layer::SECOND_CUT_OUT_TAG)->getPosition(), eng::Vec2(450, 1280 - 650));
    eng::Node* finger = onLayer(Layer::FINGER_TAG);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getPosition(), eng::Vec2(150, 1280 - 250));
    frames(15);
    EXPECT_GT(finger->getPosition().x, 150) << "sliding towards T";
    // This point lies outside both S and T.
    press({600, 100});
    release({600, 100});
    frames(2);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 0);
    EXPECT_NE(onStencil(Layer::CUT_OUT_TAG), nullptr);
    EXPECT_NE(onStencil(Layer::SECOND_CUT_OUT_TAG), nullptr);
    EXPECT_NE(onLayer(Layer::BUBBLE_TAG), nullptr);
    EXPECT_NE(onLayer(Layer::FINGER_TAG), nullptr);
    press({150, 250});
    // Reaching T is enough: the step ends on the move, with no release sent.
    move({450, 650});
    frames(1);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 1);
    EXPECT_EQ(onStencil(Layer::CUT_OUT_TAG), nullptr);
    EXPECT_EQ(onLayer(Layer::FINGER_TAG), nullptr);
}

}  // namespace
}  // namespace fwtest
