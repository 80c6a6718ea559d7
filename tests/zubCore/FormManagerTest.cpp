/*
 * Runs qz::UIManager against small JSON layouts and checks which forms it builds, where it parents
 * them, how pop-ups stack and fade, and when named refresh functions run. The fixture's SetUp
 * loads the layouts and then initialises the UI system on the scene, so a test can create forms at
 * once. RecordingForm writes down the calls it receives, which turns the order of the manager's
 * steps into a list to compare. Work that the manager puts off, such as detaching a closed pop-up,
 * fading or a deferred refresh, shows only after frames(n) has stepped the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UIButton.h"

namespace fwtest {
namespace {

const char* const kPlainForm = R"([{"name": "or1", "type": 21}])";

// A coded form class that records what the manager asked of it.
class RecordingForm : public qz::UICustomBase {
public:
    using qz::UICustomBase::UICustomBase;
    // One list serves all instances because the manager, not the test, constructs the forms. It
    // lives as long as the process, so SetUp has to clear it or entries from an earlier test would
    // leak in.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
    // The entry goes in before the base class runs, so whatever the base sets off is listed after
    // it.
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override {
        calls().push_back("initWith " + parameters.formName);
        return qz::UICustomBase::initWith(parameters);
    }
    // Records the element count at the moment of the call: with the two elements of "coded" it
    // must read "children 2", and a call made too early would read a smaller number.
    void onChildCreateComplete() override { calls().push_back("children " + std::to_string(getElements().size())); }
    void onFormReadyLogic() override { calls().push_back("ready"); }
};

class FormManagerTest : public FormTest {
protected:
    // The base SetUp comes first because scene is used below. A failed load is fatal here, and
    // gtest then skips the test body. No layout is named "goal", which the first test relies on.
    void SetUp() override {
        FormTest::SetUp();
        RecordingForm::calls().clear();
        ASSERT_TRUE(load({{"a", kPlainForm}, {"b", kPlainForm}, {"c", kPlainForm},
                          {"coded", R"([{"name": "bt1", "type": 1}, {"name": "or2", "type": 21}])"}}));
        ui()->initUISystem(scene);
    }
    // Names run from the bottom of the stack to the top, so the last entry is the topmost pop-up.
    std::vector<std::string> stackNames() const {
        std::vector<std::string> names;
        for (qz::UIBase* form : qz::UIManager::getInstance()->getPopUpStack()) names.push_back(form->getUIFormName());
        return names;
    }
};

TEST_F(FormManagerTest, AFormWithoutALayoutIsNull) {
    EXPECT_EQ(ui()->createFormByName("goal", false), nullptr);
    EXPECT_EQ(ui()->popUpFormByName("goal", false), nullptr);
    EXPECT_EQ(ui()->runWithFormByName("goal", 0), nullptr);
    EXPECT_TRUE(eng::Log::contains("form \"goal\" has no layout"));
    // A pop-up that could not be built must not leave an entry on the stack.
    EXPECT_FALSE(ui()->isPopUpFormExit());
}

TEST_F(FormManagerTest, TheSystemPutsFourLayersOnTheScene) {
    for (int i = 0; i < qz::UIManager::LAYER_COUNT; ++i) {
        ASSERT_NE(ui()->getLayerNode(i), nullptr);
        EXPECT_EQ(ui()->getLayerNode(i)->getLocalZOrder(), 100 + i);
        // One node sits between the layers and the scene, hence the two getParent() steps.
        EXPECT_EQ(ui()->getLayerNode(i)->getParent()->getParent(), scene);
    }
    qz::UIBase* main = ui()->runWithFormByName("a", 0);
    qz::UIBase* popUp = ui()->popUpFormByName("b", false);
    EXPECT_EQ(main->getParent(), ui()->getLayerNode(0));
    EXPECT_EQ(popUp->getParent(), ui()->getLayerNode(1));
    EXPECT_EQ(ui()->getFormByName("a", 0), main);
    // Layer -1 matches the form wherever it is; a given layer matches only there, so asking for
    // layer 1 finds nothing.
    EXPECT_EQ(ui()->getFormByName("a", -1), main);
    EXPECT_EQ(ui()->getFormByName("a", 1), nullptr);
    ui()->removeExistFormFromMapByName("a", -1);
    EXPECT_EQ(ui()->getFormByName("a", 0), nullptr);
}

TEST_F(FormManagerTest, AFormCreatorBuildsTheFormClassIntoTheContainer) {
    ui()->registerUIFormCreateFunc("coded", qz::CreateSimpleT<RecordingForm>::create);
    qz::UIBase* container = ui()->createFormByName("coded", false);
    ASSERT_NE(container, nullptr);
    // The coded form is the container's single element; the layout's own elements hang below the
    // coded form, not beside it.
    ASSERT_EQ(container->getElements().size(), 1u);
    auto* form = dynamic_cast<RecordingForm*>(container->getElements()[0]);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getUIFormName(), "coded");
    EXPECT_NE(form->findChildByName<qz::UIButton>("coded", "bt1"), nullptr);
    // Its children come first, then it is told they are complete, then the form is readied.
    EXPECT_EQ(RecordingForm::calls(), (std::vector<std::string>{"initWith coded", "children 2", "ready"}));
}

TEST_F(FormManagerTest, ACustomElementCreatorBuildsBeforeTheTypeCreatorAndTheLastOneHolds) {
    int first = 0, second = 0;
    ui()->registerCustomControlCreateFunc("coded", "bt1", [&](const qz::CustomControlCreateFuncParameters&) {
        ++first;
        return static_cast<qz::UIBase*>(nullptr);
    });
    // The same form and element name as above, so this registration replaces the first one, whose
    // counter must stay at 0.
    ui()->registerCustomControlCreateFunc("coded", "bt1", [&](const qz::CustomControlCreateFuncParameters& p) {
        ++second;
        EXPECT_EQ(p.elementName, "bt1");
        EXPECT_EQ(p.data->type, 1u);
        return qz::CreateT<RecordingForm>::create(p);
    });
    qz::UIBase* form = ui()->createFormByName("coded", false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    qz::UIBase* custom = form->findChildByName("coded", "bt1");
    // An ordinary type 1 element is a UIButton, so finding a RecordingForm shows that the custom
    // creator took precedence. The manager still gives it the parent and index that the layout
    // element would have had.
    ASSERT_NE(dynamic_cast<RecordingForm*>(custom), nullptr);
    EXPECT_EQ(custom->getParent(), form);
    EXPECT_EQ(custom->getElementIndex(), 0);
}

TEST_F(FormManagerTest, PopUpsStackAndTheTopmostOfANameLeavesDetachedNextFrame) {
    qz::UIBase* a1 = ui()->popUpFormByName("a", false);
    qz::UIBase* b = ui()->popUpFormByName("b", false);
    qz::UIBase* a2 = ui()->popUpFormByName("a", false);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(ui()->getTopPopUpForm(), a2);
    EXPECT_EQ(ui()->getPopUpForm<qz::UIBase>("a"), a2);
    EXPECT_EQ(ui()->getPopUpForm<qz::UIButton>("a"), nullptr) << "neither it nor its first child is a button";
    EXPECT_EQ(ui()->getPopUpForm<qz::UIBase>("c"), nullptr);
    EXPECT_TRUE(ui()->isPopUpFormExit("b"));
    EXPECT_FALSE(ui()->isPopUpFormExit("c"));

    // Detaching drops the layer's hold on the form, so the test keeps its own reference to be able
    // to ask for the parent afterwards.
    a2->retain();
    ui()->removePopUpFormByName("a");
    // Only the upper of the two "a" forms goes. The stack changes at once, while the node stays on
    // its layer until a frame has passed.
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a2->getParent(), ui()->getLayerNode(1)) << "still drawn until the next frame";
    frames(1);
    EXPECT_EQ(a2->getParent(), nullptr);
    a2->release();

    // A name that is not on the stack changes nothing.
    ui()->removePopUpFormByName("c");
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"a", "b"}));
    ui()->removePopUpForm();
    EXPECT_EQ(ui()->getTopPopUpForm(), a1);
    ui()->removePopUpForm();
    // After "b" and the lower "a" are gone, one further form remains to be asked for: this call
    // meets an empty stack or the last form, and must leave none behind either way.
    ui()->removePopUpForm();
    EXPECT_EQ(ui()->getTopPopUpForm(), nullptr);
    EXPECT_FALSE(ui()->isPopUpFormExit());
    (void)b;
}

TEST_F(FormManagerTest, WithAMaximumOfOneOlderPopUpsFadeOutAndBackIn) {
    ui()->setMaxVisiblePopUpCount(1);
    qz::UIBase* a = ui()->popUpFormByName("a", false);
    EXPECT_EQ(a->getActionByTag(qz::UIManager::POP_UP_FADE_TAG), nullptr);
    qz::UIBase* b = ui()->popUpFormByName("b", false);
    ASSERT_NE(a->getActionByTag(qz::UIManager::POP_UP_FADE_TAG), nullptr);
    EXPECT_EQ(b->getActionByTag(qz::UIManager::POP_UP_FADE_TAG), nullptr);
    // A 1.0 s fade takes 60 frames, so 30 frames land in the middle of it, and the 40 after that
    // pass its end.
    frames(30);
    EXPECT_TRUE(a->isVisible());
    EXPECT_GT(a->getOpacity(), 0);
    EXPECT_LT(a->getOpacity(), 255);
    frames(40);
    EXPECT_FALSE(a->isVisible()) << "hidden once the 1.0 s fade is over";
    EXPECT_EQ(a->getOpacity(), 0);

    ui()->removePopUpFormByName("b");
    // The form is made visible as soon as there is room for it again, with its opacity still to
    // climb from 0; 65 frames cover the whole fade.
    EXPECT_TRUE(a->isVisible());
    ASSERT_NE(a->getActionByTag(qz::UIManager::POP_UP_FADE_TAG), nullptr);
    frames(65);
    EXPECT_EQ(a->getOpacity(), 255);
}

// An owner is a control; functions run in owner-address order.
TEST_F(FormManagerTest, RefreshFunctionsRunInOwnerOrderAndARepeatChangesNothing) {
    std::vector<qz::UIBase*> owners{qz::UIBase::create(), qz::UIBase::create(), qz::UIBase::create()};
    for (qz::UIBase* owner : owners) owner->retain();
    std::vector<qz::UIBase*> called;
    // Registers in reverse of creation, so that a manager keeping registration order would be
    // unlikely to match the sorted list.
    for (auto it = owners.rbegin(); it != owners.rend(); ++it) {
        qz::UIBase* owner = *it;
        ui()->registerUIRefreshFunctionWithName("Refresh_coins", owner, [&called, owner] { called.push_back(owner); });
    }
    int repeats = 0;
    // The owner already has a function under this name, so this one is dropped.
    ui()->registerUIRefreshFunctionWithName("Refresh_coins", owners[0], [&repeats] { ++repeats; });
    ui()->callUIRefreshFunctionsWithName("Refresh_coins", false);
    std::vector<qz::UIBase*> sorted = owners;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(called, sorted);
    EXPECT_EQ(repeats, 0) << "the first registration of an owner holds";

    called.clear();
    ui()->callUIRefreshFunctionsWithName("Refresh_coins", true);
    ui()->callUIRefreshFunctionsWithName("Refresh_coins", true);
    EXPECT_TRUE(called.empty()) << "deferred to the next frame";
    frames(1);
    EXPECT_EQ(called.size(), 3u) << "two deferred calls of one name run once";

    called.clear();
    owners[1]->release();  // destroyed: its registration goes with it
    ui()->callUIRefreshFunctionsWithName("Refresh_coins", false);
    // From here owners[1] points to a destroyed control, so only the other two are released at the
    // end.
    EXPECT_EQ(called.size(), 2u);
    ui()->callUIRefreshFunctionsWithName("Refresh_none", false);
    owners[0]->release();
    owners[2]->release();
}

TEST_F(FormManagerTest, AFunctionThatRemovesAnotherOwnerDuringTheCallSkipsIt) {
    qz::UIBase* first = qz::UIBase::create();
    qz::UIBase* second = qz::UIBase::create();
    first->retain();
    second->retain();
    // Functions run from the lowest owner address up, so the one that removes must have the lower
    // address; otherwise the other would have run before it could be removed.
    if (second < first) std::swap(first, second);
    int secondCalls = 0;
    ui()->registerUIRefreshFunctionWithName("e", first, [&] { ui()->unRegisterUIRefreshFunctionWithName("e", second); });
    ui()->registerUIRefreshFunctionWithName("e", second, [&] { ++secondCalls; });
    ui()->callUIRefreshFunctionsWithName("e", false);
    EXPECT_EQ(secondCalls, 0);
    first->release();
    second->release();
}

}  // namespace
}  // namespace fwtest
