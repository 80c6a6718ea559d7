/*
 * Checks that layout data turns into the right control classes and that these controls do what
 * forms ask of them. A JSON layout is loaded, the manager builds a form through the creator
 * registered for each type number, and the controls are then found by name or index. Controls that
 * cannot be built are covered too, along with the state and text changes, wrapping and deferred
 * scroll switch of those that can.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/files/FileUtils.h"
#include "engine/ui/UIListView.h"
#include "engine/labels/Label.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIBGSprite.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UICheckBoxGroup.h"
#include "zubCore/ui/controls/UIClipBox.h"
#include "zubCore/ui/controls/UIDynamicCheckBoxGroup.h"
#include "zubCore/ui/controls/UIEditBox.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UIJoyStick.h"
#include "zubCore/ui/controls/UIJoyStickWithFourButton.h"
#include "zubCore/ui/controls/UILabelFNT.h"
#include "zubCore/ui/controls/UILabelTTF.h"
#include "zubCore/ui/controls/UIListView.h"
#include "zubCore/ui/controls/UIMultiLayerCheckBoxGroup.h"
#include "zubCore/ui/controls/UIParticleBox.h"
#include "zubCore/ui/controls/UIProgressBar.h"
#include "zubCore/ui/controls/UIRelativeBox.h"
#include "zubCore/ui/controls/UIRichTextSimple.h"
#include "zubCore/ui/controls/UIScale9SpriteBox.h"
#include "zubCore/ui/controls/UIShrinkGroup.h"
#include "zubCore/ui/controls/UISkillButton.h"
#include "zubCore/ui/controls/UISlider.h"
#include "zubCore/ui/controls/UIVideoPlayBox.h"

namespace fwtest {
namespace {

// A type number and the class it must build. The reference is fine to keep, as type_info objects
// last for the whole program.
struct TypeRow {
    int type;
    const std::type_info& exact;
};

// Type 3 needs a bitmap font that loads (the bundled placeholder font serves) and type 23 a tab.
const TypeRow kTypes[] = {
    {0, typeid(qz::UIAniBox)},         {1, typeid(qz::UIButton)},
    {2, typeid(qz::UILabelTTF)},       {3, typeid(qz::UILabelFNT)},
    {4, typeid(qz::UIProgressBar)},    {5, typeid(qz::UICheckBox)},
    {6, typeid(qz::UICheckBoxGroup)},  {7, typeid(qz::UIMultiLayerCheckBoxGroup)},
    {8, typeid(qz::UIListView)},       {9, typeid(qz::UISkillButton)},
    {10, typeid(qz::UIJoyStick)},      {11, typeid(qz::UISlider)},
    {12, typeid(qz::UIRichTextSimple)}, {13, typeid(qz::UIEditBox)},
    {14, typeid(qz::UIJoyStickWithFourButton)}, {15, typeid(qz::UIFlowLayoutPanel)},
    {16, typeid(qz::UIShrinkGroup)},          {17, typeid(qz::UIParticleBox)},
    {18, typeid(qz::UIScale9SpriteBox)}, {19, typeid(qz::UIVideoPlayBox)},
    {20, typeid(qz::UIClipBox)},       {21, typeid(qz::UIRelativeBox)},
    {22, typeid(qz::UIBGSprite)},      {23, typeid(qz::UIDynamicCheckBoxGroup)},
};

class ControlFactoriesTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Layouts name files by relative path, such as fonts/gamefront.fnt, and this path is
        // searched for them as well.
        eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    }
};

TEST_F(ControlFactoriesTest, EveryTypeNumberBuildsItsClassWithTheElementsNames) {
    // Relies on kTypes running from 0 upwards without gaps: type 0 is the one written without a
    // comma before it, and the type number later serves as the element's index.
    std::string elements = "[";
    for (const TypeRow& row : kTypes) {
        // A tab group needs at least one tab.
        const std::string fields = row.type == 3    ? R"([-1, -1, "7", "fonts/gamefront.fnt"])"
                                   : row.type == 23 ? "[-1, -1, 1]"
                                                    : "[-1, -1]";
        elements += std::string(row.type ? ", " : "") + "{\"name\": \"or" + std::to_string(row.type) +
                    "\", \"type\": " + std::to_string(row.type) + ", \"fields\": " + fields + "}";
    }
    ASSERT_TRUE(load({{"all", elements + "]"}}));
    qz::UIBase* form = ui()->createFormByName("all", false);
    ASSERT_NE(form, nullptr);
    // Goes up with each type added to kTypes; the check also guards the indexing in the loop
    // below.
    ASSERT_EQ(form->getElements().size(), 24u);
    for (const TypeRow& row : kTypes) {
        qz::UIBase* control = form->getElements()[row.type];
        // typeid of the object gives its dynamic class, so a base or derived class in place of the
        // listed one fails.
        EXPECT_EQ(typeid(*control), row.exact) << "type " << row.type;
        EXPECT_EQ(control->getUIFormName(), "all");
        EXPECT_EQ(control->getUIElementName(), "or" + std::to_string(row.type));
        EXPECT_EQ(control->getElementIndex(), row.type);
        EXPECT_EQ(control->getParent(), form);
    }
    EXPECT_EQ(form->findChildByName<qz::UILabelFNT>("all", "or3")->getString(), "7");
}

TEST_F(ControlFactoriesTest, AControlWhoseInitFailsAddsNothing) {
    ASSERT_TRUE(load({{"f", R"([{"name": "tb1", "type": 3, "fields": [-1, -1, "x", "fonts/missing.fnt"],
                                 "children": [{"name": "or2", "type": 21}]},
                                {"name": "or3", "type": 21}])"}}));
    qz::UIBase* form = ui()->createFormByName("f", false);
    ASSERT_NE(form, nullptr);
    // The failed label leaves no gap: or3, second in the layout, becomes element 0. One bad
    // control does not stop the form or its siblings.
    ASSERT_EQ(form->getElements().size(), 1u);
    EXPECT_EQ(form->getElements()[0]->getUIElementName(), "or3");
    EXPECT_EQ(form->findChildByName("f", "or2"), nullptr) << "nor any of its children";
    EXPECT_TRUE(eng::Log::contains("bitmap font \"fonts/missing.fnt\" does not load"));
}

TEST_F(ControlFactoriesTest, ATypeWithoutACreatorIsNotBuilt) {
    // Replaces the manager, and with it the creators the fixture registered, so that 21 is the
    // only type known. This comes before load(), because the layout has to reach the new manager.
    qz::UIManager::destroyInstance();
    ui()->registerUIControlCreateFunc(21, [](const std::string& f, const std::string& e, const qz::UISourceControlData& d) {
        return qz::UIRelativeBox::create(f, e, d);
    });
    ASSERT_TRUE(load({{"f", R"([{"name": "or1", "type": 21}, {"name": "bt1", "type": 1}])"}}));
    qz::UIBase* form = ui()->createFormByName("f", false);
    // The button of type 1 is left out and the form itself is still built.
    ASSERT_EQ(form->getElements().size(), 1u);
    EXPECT_EQ(form->findChildByName("f", "bt1"), nullptr);
}

// The operations other forms rely on.
TEST_F(ControlFactoriesTest, OutsideControlsCarryTheirOperations) {
    ASSERT_TRUE(load({{"f", R"([
        {"name": "or1", "type": 4, "fields": [-1, -1, "", "", 0, 25.0]},
        {"name": "or2", "type": 5, "fields": [-1, -1, "", "", 1]},
        {"name": "tb1", "type": 2, "fields": [-1, -1, "Hi", "", 20.0]},
        {"name": "or3", "type": 15, "blocks": {"17": 1, "11": 100, "12": 100}, "fields": [-1, -1, 10.0]}])"}}));
    qz::UIBase* form = ui()->createFormByName("f", false);

    auto* bar = form->findChildByName<qz::UIProgressBar>("f", "or1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 25.0f);
    bar->setPercent(150.0f, false);
    // Values above 100 are held at 100.
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    bar->setPercent(3.0f, 12.0f, false);
    // The form with two numbers takes a value and its maximum: 3 / 12 * 100 = 25.
    EXPECT_FLOAT_EQ(bar->getPercent(), 25.0f);
    // A maximum of 0 gives 0 percent instead of a division by zero.
    bar->setPercent(3.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.0f);

    auto* box = form->findChildByName<qz::UICheckBox>("f", "or2");
    ASSERT_TRUE(box->isChecked());
    int changes = 0;
    box->changeDelegate += [&changes](qz::UICheckBox*) { ++changes; };
    // The box was built checked by its last field, 1, so this sets the value it already has.
    box->setChecked(true);
    EXPECT_EQ(changes, 0) << "no change, no call";
    box->setChecked(false);
    EXPECT_EQ(changes, 1);

    auto* label = form->findChildByName<qz::UILabelTTF>("f", "tb1");
    EXPECT_EQ(label->getString(), "Hi");
    // Takes a number as well as text and shows it in decimal.
    label->setString(42);
    EXPECT_EQ(label->getString(), "42");
    EXPECT_FLOAT_EQ(label->getLabel()->getTTFFontSize(), 20.0f);

    auto* panel = form->findChildByName<qz::UIFlowLayoutPanel>("f", "or3");
    std::vector<eng::Node*> items;
    // The panel is 100 x 100 with a spacing of 10 and fills from the top left, while positions are
    // lower left corners. Item 0 sits at y 100 - 30 = 70 and item 1 at x 40 + 10 = 50. Item 2
    // would reach from 100 to 140, past the width, so it starts a row at y 70 - 30 - 10 = 30.
    for (int i = 0; i < 3; ++i) {
        eng::Node* item = eng::Node::create();
        item->setContentSize(eng::Size(40, 30));
        panel->pushBack(item);
        items.push_back(item);
    }
    EXPECT_EQ(items[0]->getPosition(), eng::Vec2(0, 70));
    EXPECT_EQ(items[1]->getPosition(), eng::Vec2(50, 70));
    EXPECT_EQ(items[2]->getPosition(), eng::Vec2(0, 30)) << "the third wraps to the next row";

    // Made with new, so the test has to call autorelease() and init() itself; the rectangle gives
    // the width to wrap in, 60, and the last argument the extra space between lines.
    auto* text = new qz::UIRichTextSimple("a few words to wrap", eng::Rect(0, 0, 60, 0), false, 4.0f);
    text->autorelease();
    ASSERT_TRUE(text->init());
    // With a single line the spacing term below would be 0 and the height check would prove
    // nothing about it.
    ASSERT_GT(text->getLabel()->getStringNumLines(), 1);
    EXPECT_LE(text->getRealSize().width, 60.0f);
    // Spacing is added between lines only, so three lines add 2 * 4 = 8.
    EXPECT_FLOAT_EQ(text->getRealSize().height,
                    text->getLabel()->getTextSize().height + (text->getLabel()->getStringNumLines() - 1) * 4.0f);
    auto* nowhere = new qz::UIRichTextSimple("x", eng::Rect(0, 0, 0, 0), false, 0.0f);
    nowhere->autorelease();
    EXPECT_FALSE(nowhere->init()) << "no width to wrap in";
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

TEST_F(ControlFactoriesTest, ListViewsPauseTheirScrollChecksOnTheManagersWord) {
    ASSERT_TRUE(load({{"f", R"([{"name": "or1", "type": 8, "blocks": {"17": 1, "11": 200, "12": 300}, "fields": [-1, -1, 0, 5.0]}])"}}));
    qz::UIBase* form = ui()->createFormByName("f", false);
    scene->addChild(form);
    auto* list = form->findChildByName<qz::UIListView>("f", "or1");
    ASSERT_NE(list, nullptr);
    // The inner engine list takes its size from the control's block.
    EXPECT_EQ(list->getListView()->getContentSize(), eng::Size(200, 300));
    ui()->setIgnoreScrollCheck(true);
    EXPECT_FALSE(list->isScrollCheckPaused()) << "the word is deferred";
    // The switch reaches the list in the next frame, in both directions; code that reads the state
    // straight after the call still sees the old one.
    frames(1);
    EXPECT_TRUE(list->isScrollCheckPaused());
    ui()->setIgnoreScrollCheck(false);
    frames(1);
    EXPECT_FALSE(list->isScrollCheckPaused());
}

}  // namespace
}  // namespace fwtest
