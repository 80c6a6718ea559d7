#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "player/Prop.h"
#include "screens/PropItemPanel.h"
#include "tests/support/ProcessState.h"
#include "tests/support/RecordingForm.h"
#include "tests/view/ViewStage.h"

namespace {

const char* const BOARD = R"(
    1 2 3
    2 3 1
)";

std::vector<zub::Prop> propsOf(const std::vector<int>& ids) {
    std::vector<zub::Prop> props;
    for (int id : ids) {
        zub::Prop prop;
        prop.propId = id;
        prop.stockId = id;
        props.push_back(prop);
    }
    return props;
}

using Uses = std::vector<std::pair<int, zub::UsePropsType>>;

TEST(PropItemPanel, AModeWithoutBoostersGivesAnEmptyBar) {
    // A bar without buttons never reaches the director, whose reset drains the release pool.
    m3test::startFreshScene();
    zub::PropItemPanel* bar = zub::PropItemPanel::create("no such mode");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->size(), 0u);
    bar->hideAll();
    bar->show(10010);
    bar->playIconSuggestEffect(10010, -1);
    EXPECT_FALSE(bar->tap(10010));
    EXPECT_EQ(bar->getButton(10010), nullptr);
}

struct RowCase {
    std::vector<int> ids;
    std::vector<float> centres;
};

TEST(PropItemPanel, ButtonsStandInARowWithAGapOf14) {
    const RowCase cases[] = {
        {{10010}, {0.0f}},
        {{10004, 10010}, {-53.5f, 60.5f}},
        {{10004, 10005, 10010}, {-328.0f / 3, -328.0f / 3 + 114, -328.0f / 3 + 228}},
    };
    for (const RowCase& c : cases) {
        const std::vector<zub::Prop> props = propsOf(c.ids);
        zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&props);
        ASSERT_EQ(bar->size(), c.ids.size());
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const eng::Node* button = bar->getButton(c.ids[i]);
            const float centre = button->getPosition().x + zub::PropItemPanel::BUTTON / 2;
            EXPECT_FLOAT_EQ(centre, c.centres[i]) << c.ids.size() << " buttons, button " << i;
        }
    }
}

TEST(PropItemPanel, OnlyAShownTouchableButtonHandsItsBoosterOver) {
    const std::vector<zub::Prop> props = propsOf({10004, 10010});
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&props);
    Uses uses;
    bar->registerUsePropCallback(
        [&uses](const zub::Prop* prop, zub::UsePropsType type) { uses.emplace_back(prop->propId, type); });
    bar->hideAll();
    EXPECT_FALSE(bar->tap(10010)) << "hidden";
    bar->show(10010);
    EXPECT_TRUE(bar->isShown(10010));
    EXPECT_FALSE(bar->isShown(10004));
    bar->setAllTouchEnable(false);
    EXPECT_FALSE(bar->tap(10010)) << "touch off";
    bar->setAllTouchEnable(true);
    EXPECT_FALSE(bar->tap(10004)) << "hidden buttons stay untouchable";
    EXPECT_TRUE(bar->tap(10010));
    bar->hide(10010);
    EXPECT_FALSE(bar->tap(10010));
    EXPECT_EQ(uses, (Uses{{10010, zub::PropItemPanel::FROM_STOCK}}));
}

TEST(PropItemPanel, ATouchOnAButtonUsesItsBooster) {
    ViewStage stage(BOARD, true);
    const std::vector<zub::Prop> props = propsOf({10004, 10010});
    zub::PropItemPanel* bar = zub::PropItemPanel::createWith(&props);
    bar->setPosition(eng::Vec2(300.0f, 200.0f));
    stage.form->addChild(bar, 200);
    Uses uses;
    bar->registerUsePropCallback(
        [&uses](const zub::Prop* prop, zub::UsePropsType type) { uses.emplace_back(prop->propId, type); });
    eng::InputInjector input(eng::Director::getInstance()->getEventDispatcher());
    const eng::Vec2 onRetreat = bar->convertToWorldSpace(eng::Vec2(60.5f, 0.0f));
    input.tap(0, onRetreat);
    input.tap(1, bar->convertToWorldSpace(eng::Vec2(0.0f, 0.0f)));  // between the buttons
    bar->hide(10010);
    input.tap(2, onRetreat);
    EXPECT_EQ(uses, (Uses{{10010, zub::PropItemPanel::FROM_STOCK}}));
}

}  // namespace
