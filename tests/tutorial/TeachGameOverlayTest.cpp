/*
 * Checks the looks a step lays over the game: where the bubble, its parts and the finger stand,
 * how they leave, what happens when their art does not load, and what the darkened screen looks
 * like once drawn. The step is tied to the panel's button, so the panel is opened before the step
 * starts. The nodes are then found on the teach layer by tag, by type and z order, or by name. The
 * last test renders the whole scene and reads single pixels instead of nodes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/images/Image.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/tutorial/TutorialStage.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"
#include "zubCore/ui/controls/UIRichTextSimple.h"

namespace tuttest {
namespace {

using m3test::TeachStep;
using Layer = qz::UITeachLayerBase;

// Game action 0 fades a node in over half a second.
constexpr int HALF_SECOND_FADE = 0;
// An animation that loads on this stage, unlike the 77 used for the run without art.
constexpr int FINGER_ANIMATION = 40;

// A tap on the panel's button with every look of the game's overlay: a hole, a bubble with its
// text at (4, 6), an animation, a background and a skip button, and a finger.
std::string everyLook(const std::string& picture, int animation) {
    // The finger and the bubble share this animation, so an id that does not load takes both away
    // at once.
    const std::string ani = "[" + std::to_string(animation) + ", 0]";
    return R"({"form": "panel", "control": "bt1", "fewestFrames": 30, "darken": 1, "opacity": 200,
        "cutOut": ")" + picture + R"(", "alphaThreshold": 0.4, "finger": )" + ani + R"(, "fingerOffset": [10, 20],
        "fingerEnter": )" + std::to_string(HALF_SECOND_FADE) + R"(, "bubble": 1, "bubbleText": "Tap the button",
        "textBox": [-100, 200, 240, 60], "textPosition": [4, 6], "bubbleBackground": ")" + picture + R"(",
        "bubbleAnimation": )" + ani + R"(, "bubbleMargin": [8, 5], "skipButton": ")" + picture + R"(",
        "skipPosition": [90, -40], "bubbleExit": )" + std::to_string(HALF_SECOND_FADE) + "}";
}

template <class T>
T* childOf(eng::Node* node, int z) {
    // Both type and z order must match, since the bubble's background and its animation lie at the
    // same z of -1. The first match is returned, or null if there is none.
    for (eng::Node* child : node->getChildren())
        if (auto* found = dynamic_cast<T*>(child); found && child->getLocalZOrder() == z) return found;
    return nullptr;
}

class TeachGameOverlayTest : public TutorialStage {};

TEST_F(TeachGameOverlayTest, TheBubbleStandsFromTheScreensCentreWithItsTextAnimationBackgroundAndSkipButton) {
    openPanel(false);
    start({TeachStep{6, everyLook("UI/teach/cutout.png", FINGER_ANIMATION)}});
    ASSERT_TRUE(teaching());
    EXPECT_FLOAT_EQ(layer()->getClippingNode()->getAlphaThreshold(), 0.4f);
    EXPECT_EQ(layer()->getColourLayer()->getOpacity(), 200);
    eng::Node* bubble = onLayer(Layer::BUBBLE_TAG);
    ASSERT_NE(bubble, nullptr);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // On the 720 x 1280 screen this is (360 - 100, 640 + 200) = (260, 840): the text box's origin
    // is measured from the centre, not from a corner.
    EXPECT_EQ(bubble->getPosition(), eng::Vec2(visible.width / 2 - 100, visible.height / 2 + 200));
    auto* text = childOf<qz::UIRichTextSimple>(bubble, 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPosition(), eng::Vec2(4, 6));
    auto* back = childOf<eng::Scale9Sprite>(bubble, -1);
    ASSERT_NE(back, nullptr);
    // The margin [8, 5] is added on both sides, hence 16 to the width and 10 to the height of the
    // text as it was really laid out.
    EXPECT_EQ(back->getContentSize(),
              eng::Size(text->getRealSize().width + 16, text->getRealSize().height + 10));
    eng::Node* animation = nullptr;
    // The animation sits inside a plain holder node, so it is recognised by its first child being
    // an AniPlayer; the holder is what carries the z order and the enter action.
    for (eng::Node* child : bubble->getChildren())
        if (!child->getChildren().empty() && dynamic_cast<qz::AniPlayer*>(child->getChildren()[0])) animation = child;
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getLocalZOrder(), -1);
    EXPECT_GT(animation->getNumberOfRunningActions(), 0u) << "the finger's enter action runs on it too";
    eng::Node* skip = bubble->getChildByName("skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getPosition(), eng::Vec2(90, -40));
    EXPECT_EQ(skip->getLocalZOrder(), 0);

    eng::Node* finger = onLayer(Layer::FINGER_TAG);
    ASSERT_NE(finger, nullptr);
    // The button's centre (200, 1030) plus the finger offset (10, 20).
    EXPECT_EQ(finger->getPosition(), eng::Vec2(210, 1050));
    EXPECT_GT(finger->getNumberOfRunningActions(), 0u);

    // Keeps the bubble alive after its parent lets go of it, because the checks below still read
    // it; the release at the end pairs with this.
    bubble->retain();
    frames(30);
    tap({200, 1030});
    // The tag goes as soon as the tap lands, while the bubble is still fading, so a search by tag
    // cannot take the leaving bubble for that of a later step.
    EXPECT_EQ(bubble->getTag(), -1);
    frames(1);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 1);
    EXPECT_EQ(bubble->getParent(), layer()) << "its exit action plays first";
    EXPECT_EQ(onLayer(Layer::FINGER_TAG), nullptr);
    EXPECT_EQ(cutOuts(), 0);
    // Long enough for the half-second exit fade to finish, after which the bubble must have left
    // the layer by itself.
    frames(31);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_NE(layer()->getColourLayer(), nullptr) << "the colour layer stays for later steps";
    bubble->release();
}

// Every look that does not load leaves out its node alone; the step keeps its frames.
TEST_F(TeachGameOverlayTest, WithoutArtTheSameStepRunsInTheSameFrames) {
    for (const bool art : {true, false}) {
        restage();
        openPanel(false);
        // The second run names a picture and an animation that don't load, while the text and all
        // timings stay the same.
        start({TeachStep{6, art ? everyLook("UI/teach/cutout.png", FINGER_ANIMATION) : everyLook("UI/teach/none.png", 77)}});
        const char* what = art ? "with art" : "without";
        EXPECT_EQ(cutOuts(), art ? 1 : 0) << what;
        EXPECT_EQ(onLayer(Layer::FINGER_TAG) != nullptr, art) << what;
        ASSERT_NE(onLayer(Layer::BUBBLE_TAG), nullptr) << what << ": the text still shows";
        // Four children with art: text, background, animation and skip button. Without it only the
        // text is left.
        EXPECT_EQ(onLayer(Layer::BUBBLE_TAG)->getChildrenCount(), art ? 4u : 1u) << what;
        // One frame short of the fewest 30, so the first tap must not move the step on; by the
        // second tap 30 frames have run, and it does.
        frames(29);
        tap({200, 1030});
        frames(1);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 0) << what << ": too early";
        tap({200, 1030});
        frames(1);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 1) << what;
    }
}

// Drawn over a bright form: the colour layer darkens everything but the control. The picture is
// kept in the build tree for a person to look at.
TEST_F(TeachGameOverlayTest, AFormControlStepDarkensAllButTheControl) {
    // White behind the panel, at z -2, makes each pixel outside the hole bright unless the colour
    // layer covers it, so the dark checks below can't pass by chance.
    qz::UIManager::getInstance()->getLayerNode(0)->addChild(eng::LayerColor::create(eng::Color4B(255, 255, 255, 255)), -2);
    openPanel(false);
    // Full opacity turns all outside the hole black, which allows the strict limit of 30; a weaker
    // layer would let some of the white through.
    start({TeachStep{6, R"({"form": "panel", "control": "bt1", "darken": 1, "opacity": 255,
        "cutOut": "UI/teach/cutout.png", "alphaThreshold": 0.5})"}});
    const auto picture = eng::Director::getInstance()->getRenderer()->drawPicture(scene, 720, 1280);
    ASSERT_NE(picture, nullptr);
    // The button's picture is orange: its red stays bright inside the hole.
    EXPECT_GT(picture->getPixel(200, 1030).r, 200) << "inside the control";
    // The button covers x 100 to 300 and y 980 to 1080, so this point lies 5 inside its corner,
    // while the last two points below lie 10 outside its lower and right edges. Together they hold
    // the hole to the control's size.
    EXPECT_GT(picture->getPixel(105, 985).r, 200) << "near its lower-left corner";
    EXPECT_LT(picture->getPixel(600, 200).r, 30) << "far from it";
    EXPECT_LT(picture->getPixel(200, 970).r, 30) << "just below it";
    EXPECT_LT(picture->getPixel(310, 1030).r, 30) << "just right of it";
    // The checks are done by now, so without this variable the test merely writes no picture.
    if (const char* dir = std::getenv("M3_TEST_TMP")) {
        auto* image = new eng::Image();
        // Image data runs from the top row down, whereas getPixel above counts y from the bottom.
        const auto bytes = picture->bytesTopDown();
        if (image->initWithRawData(bytes.data(), bytes.size(), 720, 1280, true)) {
            const auto png = image->encodePNG();
            std::ofstream(std::string(dir) + "/tutorial-form-control.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        // Made with new, so the test owns this reference and has to give it up itself.
        image->release();
    }
}

}  // namespace
}  // namespace tuttest
