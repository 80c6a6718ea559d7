/*
 * Puts lives and elapsed seconds into the player's profile under a frozen clock, then checks what
 * the map's counter shows for them. A test adds a counter to the scene, runs a frame so that it
 * redraws, and reads texts and visibility from the counter's control. The table test also taps the
 * counter's button and compares with the lives form; the other two follow one counter while the
 * profile, the clock or the scene changes under it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "tests/worldmap/LivesStage.h"
#include "worldmap/EnergyButton.h"
#include "worldmap/UIFormLife.h"

namespace m3test {
namespace {

using zub::EnergyButton;
using zub::UIFormLife;

class LivesCounterTest : public LivesStage {
protected:
    // Uses EXPECT because an ASSERT cannot return from a function with a value; a null is reported
    // here and handed back to the caller.
    EnergyButton* counter() {
        EnergyButton* button = EnergyButton::create();
        EXPECT_NE(button, nullptr);
        if (button) scene->addChild(button);
        return button;
    }
};

// The counter and the lives form show the same thing: the count, the countdown or "Full", and in
// the unlimited state the sign with the number hidden.
TEST_F(LivesCounterTest, TheCounterAndTheLivesFormShowLivesAndTheirCountdown) {
    // A life takes 1800 s to come back: 1725 s gone leave 75 s, shown as "01:15", and 7200 s of
    // unlimited lives show as "2 h".
    const struct {
        const char* name;
        int lives, sinceLastLife, unlimited;
        bool countShown;
        const char* countdown;
        bool refillMark;
    } cases[] = {
        {"full", 5, 0, 0, true, "Full", false},
        {"three with 75 s to go", 3, 1725, 0, true, "01:15", true},
        {"unlimited for two hours", 5, 0, 7200, false, "2 h", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        holdLives(c.lives, c.sinceLastLife);
        // Has to follow holdLives, which replaces the manager that is told about the window here.
        if (c.unlimited) openUnlimited(c.unlimited);
        EnergyButton* button = counter();
        ASSERT_NE(button, nullptr);
        frames(1);
        qz::UIBase* control = button->getControl();
        EXPECT_EQ(textOf(control, "tb2"), std::to_string(c.lives));
        EXPECT_EQ(shown(control, "tb2"), c.countShown);
        EXPECT_EQ(shown(control, "or21"), !c.countShown) << "the unlimited sign";
        EXPECT_EQ(textOf(control, "tb5"), c.countdown);
        EXPECT_EQ(shown(control, "or14"), c.refillMark);
        EXPECT_EQ(element(control, "bt1")->getEnableUserTouch(), c.refillMark);
        tap(control, "bt1");
        EXPECT_EQ(isOpen(EnergyButton::SHOP_FORM), c.lives <= EnergyButton::SHOP_LIVES);
        // Clears the shop away, if the tap opened it, before the lives form is opened.
        ui()->removePopUpFormByName(EnergyButton::SHOP_FORM);

        UIFormLife* form = open<UIFormLife>(LIFE_FORM);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(textOf(form, "tb2"), std::to_string(c.lives));
        EXPECT_EQ(shown(form, "tb2"), c.countShown);
        EXPECT_EQ(textOf(form, "tb3"), c.countdown);
    }
}

TEST_F(LivesCounterTest, TheCountFollowsTheProfileWhenTheCountdownReachesOneSecond) {
    // 1800 - 1798 leaves two seconds, one more than the moment at which the number is redrawn.
    holdLives(3, 1798);
    EnergyButton* button = counter();
    frames(1);
    EXPECT_EQ(textOf(button->getControl(), "tb5"), "00:02");
    core()->energy = 4;
    frames(1);
    EXPECT_EQ(textOf(button->getControl(), "tb2"), "3") << "the number waits for the last second";
    EXPECT_EQ(button->getCurEnergy(), 4) << "the shown lives follow every frame";
    // The clock is frozen, so the second is added by hand: 1799 s gone leave "00:01", and the
    // number catches up from 3 to 4.
    advance(1);
    lives()->refreshEnergy();
    frames(1);
    EXPECT_EQ(textOf(button->getControl(), "tb5"), "00:01");
    EXPECT_EQ(textOf(button->getControl(), "tb2"), "4");
}

TEST_F(LivesCounterTest, RefreshLifeRereadsTheLivesAndAGoneCounterLeavesNoTimerOrHandler) {
    EnergyButton* button = counter();
    frames(1);
    core()->energy = 2;
    ui()->callUIRefreshFunctionsWithName(UserEnergyRecoverManager::REFRESH_EVENT, true);
    frames(1);
    EXPECT_EQ(textOf(button->getControl(), "tb2"), "2");
    EXPECT_TRUE(shown(button->getControl(), "or14"));

    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    EXPECT_TRUE(scheduler->isScheduled(EnergyButton::FRAME_KEY, button));
    button->removeFromParent();
    frames(1);  // the release pool lets go of it
    // The pointer serves here as the key of the lookup; the test makes no more calls through it.
    EXPECT_FALSE(scheduler->isScheduled(EnergyButton::FRAME_KEY, button));
    // A handler left behind would now run for a counter that is gone. There is no value to
    // compare: getting through the event and two frames is the check.
    ui()->callUIRefreshFunctionsWithName(UserEnergyRecoverManager::REFRESH_EVENT, true);
    frames(2);
}

}  // namespace
}  // namespace m3test
