/*
 * Checks how lives return with time, against a clock that moves only when a test advances it. A
 * test puts a life count and a last-life time straight into the in-memory profile, then drives the
 * manager through refreshEnergy, a single timer step or the scheduled check. Results are read back
 * from the profile, the countdown and the refresh events the probe form recorded. The manager
 * already updates lives on its first use, so the point where a test first calls lives() matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "player/UserEnergyRecoverManager.h"
#include "player/UserManager.h"
#include "tests/player/OfferFormsFixture.h"

namespace m3test {
namespace {

class LivesRegenerationTest : public OfferFormsTest {
protected:
    void SetUp() override {
        OfferFormsTest::SetUp();
        listen({UserEnergyRecoverManager::REFRESH_EVENT});
    }
    static UserEnergyRecoverManager* lives() { return UserEnergyRecoverManager::getInstance(); }
    static UserRef* core() { return UserManager::getInstance()->getUserRef(); }
    // Changes memory without saving. updateTime is an int, so lastLife has to fit one, as NOW +
    // 600 and INT_MIN both do.
    static void holdLives(int count, int64_t lastLife) {
        core()->energy = count;
        core()->updateTime = static_cast<int>(lastLife);
    }
};

TEST_F(LivesRegenerationTest, OneLifeComesBackEvery1800SecondsUpToFive) {
    // Worked row: 2 lives with 5000 s elapsed gain 5000 / 1800 = 2, the rest of 1400 s stays as
    // the new last-life time NOW - 1400, and 1800 - 1400 = 400 s remain. At five or more lives
    // nothing is carried over: the time moves to NOW and the countdown is 0.
    const struct {
        const char* name;
        int lives;
        int64_t lastLife;
        int livesAfter;
        int64_t lastLifeAfter;
        int countdown;
        int answer;
    } cases[] = {
        {"a second short", 4, NOW - 1799, 4, NOW - 1799, 1, 0},
        {"one whole period", 4, NOW - 1800, 5, NOW, 0, 1},
        {"two periods, the rest carried over", 2, NOW - 5000, 4, NOW - 1400, 400, 1},
        {"ten hours fill only to five", 1, NOW - 36000, 5, NOW, 0, 1},
        {"bought lives above five are kept", 7, NOW - 99999, 7, NOW, 0, 0},
        {"a last life ahead of the clock", 3, NOW + 600, 3, NOW + 600, 2400, 0},
        {"a last life far back does not wrap", 2, INT_MIN, 5, NOW, 0, 1},
    };
    // Without this call the first use could add the lives itself, and refreshEnergy would then
    // find nothing to add and answer 0.
    lives();  // its first use has passed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both routes must apply the same rule. They differ in how they report: refreshEnergy
        // answers 1 or 0 and raises nothing, while the timer step raises the event.
        for (bool timerStep : {false, true}) {
            holdLives(c.lives, c.lastLife);
            raised.clear();
            int answer = -1;
            if (timerStep)
                lives()->checkEnergyIsFullTimer();
            else
                answer = lives()->refreshEnergy();
            // The event is deferred, so a frame has to run before raised is looked at.
            frames(1);
            EXPECT_EQ(core()->energy, c.livesAfter);
            EXPECT_EQ(core()->updateTime, c.lastLifeAfter);
            EXPECT_EQ(lives()->getCountdownSecondRemain(), c.countdown);
            if (timerStep) {
                EXPECT_EQ(raised.size(), static_cast<size_t>(c.answer)) << "RefreshLife only when lives came";
                EXPECT_EQ(lives()->getCurrentLives(), c.livesAfter);
            } else {
                EXPECT_EQ(answer, c.answer);
                EXPECT_TRUE(raised.empty());
            }
        }
    }
}

TEST_F(LivesRegenerationTest, ALastLifeAheadOfTheClockWaitsAWholePeriodPastIt) {
    holdLives(3, NOW + 600);
    lives();
    // The clock is now 2399 - 600 = 1799 s past the last life, one second short of a period.
    advance(2399);
    EXPECT_EQ(lives()->refreshEnergy(), 0);
    EXPECT_EQ(lives()->getCountdownSecondRemain(), 1);
    advance(1);
    EXPECT_EQ(lives()->refreshEnergy(), 1);
    EXPECT_EQ(core()->energy, 4);
}

TEST_F(LivesRegenerationTest, TheFirstUseBringsLivesUpToDateAndTheStoreSeesThemWithTheNextCoreSave) {
    UserManager::getInstance()->load();
    holdLives(2, NOW - 5000);
    // Puts the old values, 2 lives and NOW - 5000, into the store, so the checks below can tell
    // stored values from those in memory.
    UserManager::getInstance()->save(SaveState::Core);
    EXPECT_EQ(lives()->getCurrentLives(), 4);
    EXPECT_EQ(lives()->getCountdownSecondRemain(), 400);
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_Energy"), 2) << "the rule writes memory only";
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_UpdateTime"), NOW - 5000);
    // Any change that saves the core part would do here; it carries the regenerated lives and
    // their time along.
    UserManager::getInstance()->setIsNewPlayer(false);
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_Energy"), 4);
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_UpdateTime"), NOW - 1400);
}

TEST_F(LivesRegenerationTest, TheUnlimitedStateIsReadOnlyByATimerStep) {
    // The end is exclusive: at NOW + 1 one second is left, at NOW itself the state is already
    // over.
    const struct {
        int64_t end;
        int state, seconds;
    } cases[] = {{NOW + 1, UserEnergyRecoverManager::STATE_UNLIMITED, 1},
                 {NOW, UserEnergyRecoverManager::STATE_COUNTING, 0},
                 {NOW + 3600, UserEnergyRecoverManager::STATE_UNLIMITED, 3600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end - NOW);
        // A new manager for each row, so the state found by the previous row's timer step cannot
        // leak into this one.
        UserEnergyRecoverManager::destroyInstance();
        UserManager::getInstance()->getUserExtendRef()->notConsumeEnergyBuff = static_cast<int>(c.end);
        EXPECT_EQ(lives()->getState(), UserEnergyRecoverManager::STATE_COUNTING) << "a new manager counts";
        EXPECT_EQ(lives()->getUnlimitedSecondsLeft(), 0);
        lives()->checkEnergyIsFullTimer();
        EXPECT_EQ(lives()->getState(), c.state);
        EXPECT_EQ(lives()->getCountdownSecondRemain(), c.seconds);
    }
}

TEST_F(LivesRegenerationTest, TheStartedCheckStepsEvery20msAndGoesWithTheManager) {
    holdLives(4, NOW - 1799);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    EXPECT_FALSE(scheduler->isScheduled(UserEnergyRecoverManager::CHECK_KEY, lives())) << "nothing starts it";
    lives()->startCheckEnergy();
    advance(1);
    frames(3);  // 0.02 s of steps, then the posted event
    EXPECT_EQ(core()->energy, 5);
    EXPECT_EQ(lives()->getCurrentLives(), 5);
    EXPECT_EQ(raised, std::vector<std::string>{UserEnergyRecoverManager::REFRESH_EVENT});
    // The address is kept because calling lives() after destroyInstance would create another
    // manager. It serves only as the scheduler's key and is not dereferenced.
    void* target = lives();
    UserEnergyRecoverManager::destroyInstance();
    EXPECT_FALSE(scheduler->isScheduled(UserEnergyRecoverManager::CHECK_KEY, target));
}

}  // namespace
}  // namespace m3test
