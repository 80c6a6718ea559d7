#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLProgramState.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UIScale9SpriteBox.h"
#include "tests/zubCore/GameActionFixtures.h"

namespace fwtest {
namespace {

const char* const kPlainForm = R"([{"name": "or1", "type": 21}])";
const char* const kPictureForm = R"([
    {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 260, "10": 600, "11": 200, "12": 80},
     "fields": [-1, -1, "UI/art/button.png", -1, 0, 1, -1]},
    {"name": "or2", "type": 18, "blocks": {"17": 1, "9": 0, "10": 0, "11": 100, "12": 100},
     "fields": [-1, -1, "UI/art/check_on.png", 2]}])";

// Forms a, b and c, and game actions that drive them: 0 hides its node, 1 closes the target's
// own pop-up, 2..4 run action 0 on an element of pop-up "a" (found, missing element, main-form
// source with no such form), 5 opens b, 6 closes b by name, 7 runs the out action of the target's
// own pop-up, 8 and 9 switch the target's touch off and on, 10 closes main form a, 11 makes b the
// main form, 12 moves "u_flash" from 0 to 1 over 2 s, 13 sets "u_tint". Form "m" holds a button
// "bt1" (world 360, 640) and a nine-slice box "or2" on real pictures.
class FormCallbackActionTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
        ASSERT_TRUE(load({{"a", kPlainForm}, {"b", kPlainForm}, {"c", kPlainForm}, {"m", kPictureForm}}));
        ui()->initUISystem(scene);
        qz::QuarvActionCreater::init();
        std::vector<std::vector<int>> kinds(64);
        kinds[45] = kinds[46] = kinds[49] = kinds[54] = {7};
        kinds[57] = {1};
        kinds[58] = {1, 7, 7, 1};
        kinds[62] = {3, 3, 3, 7};
        kinds[63] = {7, 7};
        const std::string actions = R"([{"action": {"type": 50}}, {"action": {"type": 47}},
            {"action": {"type": 58, "params": [1, "a", "or1", 0]}},
            {"action": {"type": 58, "params": [1, "a", "no_such", 0]}},
            {"action": {"type": 58, "params": [0, "a", "or1", 0]}},
            {"action": {"type": 49, "params": ["b"]}}, {"action": {"type": 54, "params": ["b"]}},
            {"action": {"type": 48}}, {"action": {"type": 57, "params": [0]}}, {"action": {"type": 57, "params": [1]}},
            {"action": {"type": 45, "params": ["a"]}}, {"action": {"type": 46, "params": ["b"]}},
            {"action": {"type": 62, "params": [2.0, 0.0, 1.0, "u_flash"]}},
            {"action": {"type": 63, "params": ["u_tint", "0.5|0.5|0.5|1"]}}])";
        ASSERT_TRUE(packGameActions(dir, typeTableOf(kinds), actions));
    }
    void run(eng::Node* target, int index) {
        target->runAction(qz::QuarvActionDataManager::getInstance()->getGameActionBy(index));
        frames(2);
    }
    std::vector<std::string> stackNames() const {
        std::vector<std::string> names;
        for (qz::UIBase* form : qz::UIManager::getInstance()->getPopUpStack()) names.push_back(form->getUIFormName());
        return names;
    }
};

TEST_F(FormCallbackActionTest, ClosingOwnPopUpOnAFormTakesItsNameAndOnAPlainNodeTheTop) {
    qz::UIBase* a = ui()->popUpFormByName("a", false);
    ui()->popUpFormByName("b", false);
    run(a, 1);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"b"})) << "b above it stays";

    ui()->popUpFormByName("c", false);
    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    run(plain, 1);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"b"}));
}

TEST_F(FormCallbackActionTest, AnElementOfAFormRunsItsActionOnlyWhenBothAreFound) {
    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    run(plain, 2);  // no pop-up a yet: nothing

    qz::UIBase* a = ui()->popUpFormByName("a", false);
    qz::UIBase* element = a->findChildByName("a", "or1");
    ASSERT_NE(element, nullptr);
    run(plain, 3);
    run(plain, 4);
    EXPECT_TRUE(element->isVisible()) << "a missing element, and a main form never opened";
    run(plain, 2);
    EXPECT_FALSE(element->isVisible());
}

TEST_F(FormCallbackActionTest, PopUpAndCloseByName) {
    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    run(plain, 5);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"b"}));
    run(plain, 6);
    EXPECT_TRUE(stackNames().empty());
}

TEST_F(FormCallbackActionTest, TheOutActionRunsOnTheTargetsOwnPopUpOrTheTopOneAndOnNoOtherName) {
    qz::UIBase* a = ui()->popUpFormByName("a", false);
    qz::UIBase* b = ui()->popUpFormByName("b", false);
    int outA = 0, outB = 0;
    a->outDelegate += [&](qz::UIBase*) { ++outA; };
    b->outDelegate += [&](qz::UIBase*) { ++outB; };
    run(a, 7);
    EXPECT_EQ(outA, 1) << "its own, under b";
    EXPECT_EQ(outB, 0);

    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    run(plain, 7);
    EXPECT_EQ(outB, 1) << "a plain node: the top one";

    qz::UIBase* c = ui()->createFormByName("c", false);
    scene->addChild(c);
    run(c, 7);
    EXPECT_EQ(outA + outB, 2) << "no pop-up is named c";
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"a", "b"})) << "out actions close nothing";
}

TEST_F(FormCallbackActionTest, TouchSwitchesOnAButtonFromTheLayouts) {
    qz::UIBase* m = ui()->runWithFormByName("m", 0);
    ASSERT_NE(m, nullptr);
    auto* button = m->findChildByName<qz::UIButton>("m", "bt1");
    ASSERT_NE(button, nullptr);
    int taps = 0;
    button->setTouchEndCallback([&](qz::UIBase*) { ++taps; });
    eng::InputInjector* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    input->tap(1, {360, 640});
    ASSERT_EQ(taps, 1);
    run(button, 8);
    input->tap(1, {360, 640});
    EXPECT_EQ(taps, 1) << "touch off";
    run(button, 9);
    frames(30);  // past a double tap
    input->tap(1, {360, 640});
    EXPECT_EQ(taps, 2) << "touch on again";
}

TEST_F(FormCallbackActionTest, MainFormsCloseAndOpenByName) {
    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    qz::UIBase* a = ui()->runWithFormByName("a", 0);
    ASSERT_NE(a, nullptr);
    a->retain();
    run(plain, 10);
    EXPECT_EQ(ui()->getFormByName("a", 0), nullptr);
    EXPECT_EQ(a->getParent(), nullptr);
    a->release();
    run(plain, 10);  // no such main form: nothing

    run(plain, 11);
    qz::UIBase* b = ui()->getFormByName("b", 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getParent(), ui()->getLayerNode(0));
}

TEST_F(FormCallbackActionTest, ShaderUniformsReachTheNineSliceBoxsPicture) {
    qz::UIBase* m = ui()->runWithFormByName("m", 0);
    ASSERT_NE(m, nullptr);
    auto* box = m->findChildByName<qz::UIScale9SpriteBox>("m", "or2");
    ASSERT_NE(box, nullptr);
    eng::GLProgramState* state = box->getBaseGLProgramState();
    ASSERT_NE(state, nullptr) << "the picture loaded";
    box->runAction(qz::QuarvActionDataManager::getInstance()->getGameActionBy(12));
    frames(61);
    EXPECT_NEAR(state->getUniformFloat("u_flash", -1.0f), 0.5f, 0.02f);
    frames(62);
    EXPECT_FLOAT_EQ(state->getUniformFloat("u_flash", -1.0f), 1.0f);
    run(box, 13);
    EXPECT_EQ(state->getUniformVec4("u_tint"), eng::Vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
}  // namespace fwtest
