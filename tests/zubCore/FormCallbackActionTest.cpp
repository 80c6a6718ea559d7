#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zubCore/FormFixtures.h"
#include "tests/zubCore/GameActionFixtures.h"

namespace fwtest {
namespace {

const char* const kPlainForm = R"([{"name": "or1", "type": 21}])";

// Forms a, b and c, and game actions that drive them: 0 hides its node, 1 closes the target's
// own pop-up, 2..4 run action 0 on an element of pop-up "a" (found, missing element, main-form
// source with no such form), 5 opens b, 6 closes b by name.
class FormCallbackActionTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(load({{"a", kPlainForm}, {"b", kPlainForm}, {"c", kPlainForm}}));
        ui()->initUISystem(scene);
        qz::QuarvActionCreater::init();
        std::vector<std::vector<int>> kinds(64);
        kinds[49] = kinds[54] = {7};
        kinds[58] = {1, 7, 7, 1};
        const std::string actions = R"([{"action": {"type": 50}}, {"action": {"type": 47}},
            {"action": {"type": 58, "params": [1, "a", "or1", 0]}},
            {"action": {"type": 58, "params": [1, "a", "no_such", 0]}},
            {"action": {"type": 58, "params": [0, "a", "or1", 0]}},
            {"action": {"type": 49, "params": ["b"]}}, {"action": {"type": 54, "params": ["b"]}}])";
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

}  // namespace
}  // namespace fwtest
