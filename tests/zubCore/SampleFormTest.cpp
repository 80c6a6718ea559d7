/*
 * Pops up the bundled sample form and checks it three times over: the controls' state as built,
 * their state after the enter action, and the colours of the drawn picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/FileUtils.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UILabelTTF.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace fwtest {
namespace {

// The bundled sample form (a background, a label, a bar at 60 %, a ticked check box and a button
// on the flat-coloured placeholder art) on a game designed at 180 x 320: a quarter of its layout.
class SampleFormTest : public FormTest {
protected:
    // The design size, the search path, the action data and the action creater are all in place
    // before the form data is read and the UI system starts on the scene.
    void SetUp() override {
        FormTest::SetUp();
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(180, 320));
        eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
        ui()->initUISystem(scene);
    }
};

TEST_F(SampleFormTest, BuildsRunsItsEnterActionAndDraws) {
    qz::UIBase* form = ui()->popUpFormByName("sample", false);
    ASSERT_NE(form, nullptr);
    auto* button = form->findChildByName<qz::UIButton>("sample", "bt1");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.2f) << "the pop-in starts small";
    EXPECT_EQ(form->findChildByName<qz::UIProgressBar>("sample", "or2")->getPercent(), 60.0f);
    EXPECT_TRUE(form->findChildByName<qz::UICheckBox>("sample", "or3")->isChecked());
    EXPECT_EQ(form->findChildByName<qz::UILabelTTF>("sample", "tb1")->getString(), "SAMPLE");
    // One second, enough for the enter action to run out and leave the button at full size.
    frames(60);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(form->findChildByName("sample", "or1")->getOpacity(), 255);

    auto frame = drawScene(scene, 180, 320, "sample-form.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(probe(*frame, 5, 5, 40, 70, 120)) << "background";
    // Layout points are divided by 4 and the picture counts y from the top: (360, 960) becomes
    // (90, 240) from the bottom, and 320 - 240 = 80.
    EXPECT_TRUE(probe(*frame, 90, 80, 240, 160, 30)) << "button, centred at layout (360, 960)";
    EXPECT_TRUE(probe(*frame, 40, 187, 60, 200, 80)) << "the filled part of the bar";
    EXPECT_TRUE(probe(*frame, 140, 187, 30, 30, 30)) << "the bar's empty part, past 60 %";
    EXPECT_TRUE(probe(*frame, 90, 145, 200, 40, 40)) << "the ticked check box";
    // Counts bright pixels rather than testing single ones, since glyph shapes vary. The
    // background's red is only 40, so it never counts.
    int lit = 0;
    for (int y = 250; y < 270; ++y)
        for (int x = 40; x < 140; ++x) lit += frame->getPixel(x, y).r > 200;
    EXPECT_GT(lit, 20) << "the label's white text";
    EXPECT_TRUE(probe(*frame, 10, 260, 40, 70, 120)) << "beside the text";
}

}  // namespace
}  // namespace fwtest
