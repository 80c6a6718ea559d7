/*
 * Checks when a control runs its enter, out and click actions and which control of a tree they
 * reach. The fixture loads the bundled action table, registers the action creators and builds one
 * form without its enter action, so each test starts from controls at rest. Running actions are
 * then found by tag on the control, or counted, after a number of frames has been stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace fwtest {
namespace {

// The bundled game actions: 0 fades in over 0.5 s, 2 slides in from 200 above over 0.4 s,
// 3 squeezes a button.
class ControlActionsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The action data and creators are set up before the form is built, since the layout
        // refers to actions by id.
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile(std::string(M3_GENERATED_ASSETS) +
                                                                            "/gameaction.bin"));
        qz::QuarvActionCreater::init();
        // The first two fields are the enter and out action ids, with -1 for none: or1 has 2 and
        // 0, or2 inside it has 0 and no out action. The last field of bt1 is its click action, 3.
        ASSERT_TRUE(load({{"f", R"([
            {"name": "or1", "type": 21, "blocks": {"17": 1, "9": 100, "10": 100, "11": 100, "12": 100},
             "fields": [2, 0], "children": [{"name": "or2", "type": 21, "fields": [0, -1]}]},
            {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 0, "10": 1180, "11": 100, "12": 100},
             "fields": [-1, -1, "", -1, 0, 1, 3]}])"}}));
        form = ui()->createFormByName("f", false);
        scene->addChild(form);
        box = form->findChildByName("f", "or1");
        inner = form->findChildByName("f", "or2");
    }
    qz::UIBase* form = nullptr;
    qz::UIBase* box = nullptr;
    qz::UIBase* inner = nullptr;
};

TEST_F(ControlActionsTest, TheEnterActionStartsFromTheRememberedPlaceAndRunsDownTheTree) {
    const eng::Vec2 home = box->getRememberedPosition();
    // Moves the control off its place, to show that the enter action begins from the remembered
    // position and not from wherever the control happens to be.
    box->setPosition(eng::Vec2(1, 1));
    int entered = 0;
    box->enterDelegate += [&entered](qz::UIBase*) { ++entered; };
    form->runEnterAction();
    EXPECT_EQ(box->getPosition(), home + eng::Vec2(0, 200)) << "back home, then the init offset";
    EXPECT_NE(box->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr);
    EXPECT_NE(inner->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr);
    EXPECT_EQ(entered, 1);
    // Long enough for the 0.4 s slide to end, after which the 200 offset must be used up.
    frames(30);
    EXPECT_EQ(box->getPosition(), home);

    box->runOutAction();
    EXPECT_EQ(box->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr);
    EXPECT_NE(box->getActionByTag(qz::UIBase::OUT_ACTION_TAG), nullptr);
    EXPECT_EQ(inner->getActionByTag(qz::UIBase::OUT_ACTION_TAG), nullptr) << "the inner one has no out action";
}

TEST_F(ControlActionsTest, ASkippedElementRunsNoEnterActionAndAWrapperStandsInForNone) {
    ui()->registerSkipEnterActionElement("f", "or1");
    box->runEnterAction();
    EXPECT_EQ(box->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr);
    EXPECT_EQ(inner->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr) << "nor its elements";
    // The entry was made by form and element name through ui(), not on the control, so it is taken
    // back the same way.
    ui()->unRegisterSkipEnterActionElement("f", "or1");

    qz::UIBase* button = form->findChildByName("f", "bt1");
    button->runEnterAction();
    EXPECT_EQ(button->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr) << "no id, no wrapper";
    eng::FiniteTimeAction* given = nullptr;
    // The callback gets the control's own enter action, null here because the id is -1, and
    // whatever it returns is run under ENTER_ACTION_TAG.
    button->runEnterActionBy([&given](eng::FiniteTimeAction* action) -> eng::FiniteTimeAction* {
        EXPECT_EQ(action, nullptr);
        return given = eng::DelayTime::create(1.0f);
    });
    EXPECT_EQ(button->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), given);
}

TEST_F(ControlActionsTest, AButtonRunsItsCallbackThenItsClickAction) {
    auto* button = form->findChildByName<qz::UIButton>("f", "bt1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getClickActionId(), 3);
    // 99 cannot pass the check for 0 below, so a callback that is never called fails the test too.
    size_t runningInCallback = 99;
    button->setTouchEndCallback([&runningInCallback](qz::UIBase* b) { runningInCallback = b->getNumberOfRunningActions(); });
    // The button's block starts at 1180 of 1280 and is 100 high, so its centre lies at 50, 50
    // counted from the bottom left.
    eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, eng::Vec2(50, 50));
    frames(1);
    EXPECT_EQ(runningInCallback, 0u);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
}

TEST_F(ControlActionsTest, BuildingAFormRunsItsEnterActionOnlyWhenAsked) {
    // Both forms carry the name "f"; searching from each form's own root keeps their controls
    // apart.
    qz::UIBase* quiet = ui()->createFormByName("f", false);
    EXPECT_EQ(quiet->findChildByName("f", "or1")->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr);
    qz::UIBase* shown = ui()->createFormByName("f", true);
    EXPECT_NE(shown->findChildByName("f", "or1")->getActionByTag(qz::UIBase::ENTER_ACTION_TAG), nullptr);
}

}  // namespace
}  // namespace fwtest
