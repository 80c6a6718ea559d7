/*
 * Checks the blur sprite from three sides: the shader program and uniforms it sets up, the pixels
 * the software renderer gives for it, and its use as a backdrop behind pop-up forms. The sprite
 * tests read the uniforms back from the program state after each change. The backdrop tests load
 * two tiny forms, push and remove them on the UI manager's pop-up stack and watch when the
 * backdrop appears and goes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/GLShaders.h"
#include "engine/ui/MessageBox.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/MessageBoxWithTextFiled.h"
#include "zubCore/ui/SpriteBlur.h"

namespace fwtest {
namespace {

using qz::SpriteBlur;

class SpriteBlurTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The "UI/art/" names below are found through this path.
        eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    }
    static eng::Texture2D* picture(const std::string& file) {
        return eng::Director::getInstance()->getTextureCache()->addImage(file);
    }
    // The -1 passed with each float stands apart from the radii and sample counts expected here, 0
    // included, so a uniform that was never set cannot pass for a real 0.
    static void expectUniforms(SpriteBlur* sprite, float width, float height, float radius, float samples) {
        eng::GLProgramState* state = sprite->getGLProgramState();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->getUniformVec2(SpriteBlur::UNIFORM_RESOLUTION), eng::Vec2(width, height));
        EXPECT_FLOAT_EQ(state->getUniformFloat(SpriteBlur::UNIFORM_RADIUS, -1), radius);
        EXPECT_FLOAT_EQ(state->getUniformFloat(SpriteBlur::UNIFORM_SAMPLES, -1), samples);
    }
};

TEST_F(SpriteBlurTest, TheProgramAndItsUniformsFollowTheSettersAndSurviveANewContext) {
    SpriteBlur* sprite = SpriteBlur::createWithTexture(picture("UI/art/tab_marker.png"), 5, 3);
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    eng::GLProgram* program = sprite->getGLProgramState()->getGLProgram();
    EXPECT_EQ(program->getVertexSource(), eng::ccPositionTextureColor_noMVP_vert);
    EXPECT_EQ(program->getFragmentSource(), SpriteBlur::FRAGMENT_SHADER);
    // 8 x 24 is the size of the marker picture; the resolution uniform follows the texture.
    expectUniforms(sprite, 8, 24, 5, 3);
    sprite->setBlurRadius(9);
    expectUniforms(sprite, 8, 24, 9, 3);
    sprite->setBlurSampleNum(2);
    expectUniforms(sprite, 8, 24, 9, 2);

    eng::GLProgramState* before = sprite->getGLProgramState();
    // Holding the old state keeps its address in use. Were it freed, the new state could land at
    // the same address and the comparison below would fail by chance.
    before->retain();
    eng::Director::getInstance()->getRenderer()->recreateContext();
    EXPECT_NE(sprite->getGLProgramState(), before) << "built again";
    before->release();
    // The rebuilt state has to carry the setters' 9 and 2, not the 5 and 3 given at creation.
    expectUniforms(sprite, 8, 24, 9, 2);
}

TEST_F(SpriteBlurTest, TheThreeWaysToMakeOne) {
    SpriteBlur* fromFile = SpriteBlur::create("UI/art/button.png");
    ASSERT_NE(fromFile, nullptr);
    // Made from a file name alone, the sprite starts with radius 0 and 0 samples.
    expectUniforms(fromFile, 8, 8, 0, 0);
    EXPECT_EQ(SpriteBlur::create("UI/art/none.png"), nullptr);

    eng::Sprite* source = eng::Sprite::create("UI/art/tab_marker.png");
    // The source shows only a 4 x 4 corner of its texture, which tells a copy of its rectangle
    // from a use of the full 8 x 24 picture.
    source->setTextureRect(eng::Rect(0, 0, 4, 4));
    SpriteBlur* fromSprite = SpriteBlur::create(source, 2, 2);
    ASSERT_NE(fromSprite, nullptr);
    EXPECT_EQ(fromSprite->getContentSize(), eng::Size(8, 24)) << "the whole texture";
    EXPECT_EQ(SpriteBlur::create(nullptr, 2, 2), nullptr);
    EXPECT_EQ(SpriteBlur::createWithTexture(nullptr, 2, 2), nullptr);
}

TEST_F(SpriteBlurTest, TheSoftwareRendererDrawsItUnblurred) {
    SpriteBlur* sprite = SpriteBlur::createWithTexture(picture("UI/art/button.png"), 16, 4);
    ASSERT_NE(sprite, nullptr);
    // Centred at (4, 4), the 8 x 8 picture fills the 8 x 8 frame exactly, so the two probes hit
    // opposite corners of the sprite.
    sprite->setPosition(eng::Vec2(4, 4));
    scene->addChild(sprite);
    auto frame = drawScene(scene, 8, 8, "sprite-blur.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(probe(*frame, 0, 0, 240, 160, 30));
    EXPECT_TRUE(probe(*frame, 7, 7, 240, 160, 30));
}

TEST_F(SpriteBlurTest, TheMessageBoxWithATextFieldShowsNothingAndAnswersNoText) {
    // The list of shown boxes is shared, so an earlier entry would break the check for an empty
    // one.
    eng::MessageBox::clear();
    EXPECT_EQ(qz::MessageBoxWithTextFiled("title", "text", "default"), "");
    EXPECT_TRUE(eng::MessageBox::shown().empty());
}

// Pop-ups over a running scene.
class BlurBackdropTest : public SpriteBlurTest {
protected:
    void SetUp() override {
        SpriteBlurTest::SetUp();
        ASSERT_TRUE(load({{"a", R"([{"name": "or1", "type": 21}])"}, {"b", R"([{"name": "or1", "type": 21}])"}}));
        ui()->initUISystem(scene);
    }
};

TEST_F(BlurBackdropTest, TheFirstBlurredPopUpPutsABlurredCaptureBehindUntilTheLastLeaves) {
    ASSERT_NE(ui()->popUpFormByName("a", true), nullptr);
    SpriteBlur* backdrop = ui()->getBlurBackdrop();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getParent(), ui()->getLayerNode(1));
    // Both sit in the pop-up layer, and the lower z order is what puts the capture behind the
    // form.
    EXPECT_LT(backdrop->getLocalZOrder(), ui()->getTopPopUpForm()->getLocalZOrder());
    EXPECT_FLOAT_EQ(backdrop->getBlurRadius(), 16);
    EXPECT_FLOAT_EQ(backdrop->getBlurSampleNum(), 4);
    EXPECT_EQ(backdrop->getContentSize(), eng::Size(720, 1280)) << "a capture of the window";

    ASSERT_NE(ui()->popUpFormByName("b", true), nullptr);
    EXPECT_EQ(ui()->getBlurBackdrop(), backdrop) << "only the first makes one";
    ui()->removePopUpFormByName("b");
    EXPECT_EQ(ui()->getBlurBackdrop(), backdrop);
    ui()->removePopUpForm();
    EXPECT_EQ(ui()->getBlurBackdrop(), nullptr);
    // The backdrop pointer is cleared at once, but the layer's children are counted only after a
    // frame has run.
    frames(1);
    EXPECT_EQ(ui()->getLayerNode(1)->getChildren().size(), 0u);
}

TEST_F(BlurBackdropTest, NoBackdropWithoutBlurOrForAMissingForm) {
    // "a" goes up without blur, so "b" asks for blur on a stack that already holds a form.
    ASSERT_NE(ui()->popUpFormByName("a", false), nullptr);
    EXPECT_EQ(ui()->getBlurBackdrop(), nullptr);
    ASSERT_NE(ui()->popUpFormByName("b", true), nullptr);
    EXPECT_EQ(ui()->getBlurBackdrop(), nullptr) << "the stack was not empty";
    // Both forms are removed so that the missing form meets an empty stack; otherwise the stack
    // alone would explain the absent backdrop.
    ui()->removePopUpForm();
    ui()->removePopUpForm();
    EXPECT_EQ(ui()->popUpFormByName("nope", true), nullptr);
    EXPECT_EQ(ui()->getBlurBackdrop(), nullptr);
}

}  // namespace
}  // namespace fwtest
