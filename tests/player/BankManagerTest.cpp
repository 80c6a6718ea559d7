/*
 * Drives the bank through its periodic check under a controlled clock and compares its fields, the
 * stored settings, the raised events and the open forms. Tests put the singleton into a known
 * period with running(), move the clock if needed, and let one check act on it. A closed period
 * that ends opens the bank, an open one that ends empties and closes it, and a purchase closes it
 * for longer. Events gather in the fixture's list, which the tests search or compare whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "player/BankManager.h"
#include "player/GameData.h"
#include "tests/player/OfferFormsFixture.h"

namespace m3test {
namespace {

class BankManagerTest : public OfferFormsTest {
protected:
    void SetUp() override {
        OfferFormsTest::SetUp();
        // Subscribes after the base set-up, so that each test can tell from the raised list which
        // of these four events its check caused.
        listen({BankManager::kUITimerEvent, BankManager::kIconTimerEvent, BankManager::kSaleProductsEvent,
                BankManager::kBoughtEvent});
    }
    static BankManager* bank() { return BankManager::getInstance(); }
    bool raisedEvent(const std::string& event) const {
        for (const std::string& e : raised) {
            if (e == event) return true;
        }
        return false;
    }
    // An unlocked bank in the given period, checked from now on.
    static void running(bool open, int periodEnd, int coins = 0) {
        // The fields are set before the check is scheduled, so the first check sees the complete
        // state. The unlock flag is always turned on here; a test that needs a locked bank must
        // turn it off afterwards.
        bank()->setBankIsUnlock(true);
        bank()->setBankIsOpen(open);
        bank()->setLimitTimmer(periodEnd);
        bank()->setPigGlodNum(coins);
        bank()->createScheduler();
    }
};

TEST_F(BankManagerTest, TheStateFollowsTheCoins) {
    // Each pair holds a coin count and its expected state, taken on both sides of the limits: 35
    // is still state 1 and 36 is state 2, 59 is state 2 and 60 is state 3. A negative count reads
    // as state 0, like an empty bank.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0},  {1, 1},  {35, 1},
                                         {36, 2}, {59, 2}, {60, 3}, {9999, 3}};
    for (const auto& c : cases) {
        bank()->setPigGlodNum(c.first);
        EXPECT_EQ(bank()->getNowBankState(), c.second) << c.first << " coins";
    }
    // The setter also writes to the store, so the last case of the loop is what remains there.
    EXPECT_EQ(store()->getIntegerForKey(BankManager::kCoinsKey, -1), 9999);
}

TEST_F(BankManagerTest, AClosedBankOpensForFiveDaysOnceItsPeriodEnds) {
    running(false, NOW + 1);
    oneCheck();
    EXPECT_FALSE(bank()->isBankOpen()) << "not before its end";
    EXPECT_TRUE(raised.empty());

    // Raised beforehand so that the later false shows that opening the bank clears it.
    bank()->setTimeOverBoard(true);
    // The clock now equals the period end exactly, and that is enough: the change comes at the end
    // second, not one second after it. The new period is counted from this moment.
    advance(1);
    oneCheck();
    EXPECT_TRUE(bank()->isBankOpen());
    EXPECT_EQ(bank()->getLimitTimmer(), NOW + 1 + BankManager::kRunOutPeriod);
    EXPECT_FALSE(bank()->isTimeOverBoard());
    EXPECT_TRUE(store()->getBoolForKey(BankManager::kOpenKey, false));
    EXPECT_EQ(store()->getIntegerForKey(BankManager::kPeriodEndKey, 0), NOW + 1 + BankManager::kRunOutPeriod);
    // The default is the opposite of the expected value, so a key that was never written fails the
    // test too.
    EXPECT_FALSE(store()->getBoolForKey(BankManager::kTimeOverBoardKey, true));
    // Comparing the whole list also shows that opening raises no timer event and raises the sale
    // event just once.
    EXPECT_EQ(raised, std::vector<std::string>{BankManager::kSaleProductsEvent});
}

TEST_F(BankManagerTest, ALockedBankNeverChanges) {
    // The period ended 100 seconds ago, so an unlocked bank would open at this check; only the
    // lock set on the next line holds it back.
    running(false, NOW - 100);
    bank()->setBankIsUnlock(false);
    oneCheck();
    EXPECT_FALSE(bank()->isBankOpen());
    EXPECT_EQ(bank()->getLimitTimmer(), NOW - 100);
}

TEST_F(BankManagerTest, AnOpenBankCountsDown) {
    running(true, NOW + 3661, 20);
    // The remaining time is worked out by the check, not by the setter of the period end.
    EXPECT_EQ(bank()->getReduTimmer(), "") << "nothing remains before the first check";
    oneCheck();
    EXPECT_EQ(bank()->getRemaining(), 3661);
    // 3661 seconds are 3600 + 60 + 1, one of each unit, so a mistake in any of the three fields
    // would show.
    EXPECT_EQ(bank()->getReduTimmer(), "01:01:01");
    EXPECT_TRUE(raisedEvent(BankManager::kUITimerEvent));
    EXPECT_TRUE(raisedEvent(BankManager::kIconTimerEvent));
    EXPECT_EQ(bank()->getPigGlodNum(), 20);
    // The running check picks up a changed period end without being scheduled again. From whole
    // days on, the text changes from a clock to a day count.
    bank()->setLimitTimmer(NOW + 86400 * 3);
    oneCheck();
    EXPECT_EQ(bank()->getReduTimmer(), "3 days");
}

TEST_F(BankManagerTest, RunningOutPopsUpTheRunOutFormOnlyOverASettledMap) {
    struct Case {
        const char* name;
        bool mapOpen;
        bool switching;
        bool popped;
    };
    const Case cases[] = {
        {"map open", true, false, true},
        {"during a scene switch", true, true, false},
        {"no map", false, false, false},
    };
    for (const Case& c : cases) {
        // The cases share the singletons, so events, forms and the map are put in place afresh for
        // each one.
        raised.clear();
        while (ui()->isPopUpFormExit()) ui()->removePopUpForm();
        if (c.mapOpen) {
            ui()->runWithFormByName("map", 0);
        } else {
            ui()->removeExistFormFromMapByName("map", 0);
        }
        GameData::getInstance()->isChangingScene = c.switching;
        // Counts how often the open bank form leaves, which must happen once whether or not the
        // run-out form can follow it.
        int closings = 0;
        qz::UIBase* offer = ui()->popUpFormByName("bank", false);
        offer->outDelegate += [&closings](qz::UIBase*) { ++closings; };
        bank()->setTimeOverBoard(false);
        // A period that ends at the present second has nothing left, so the very next check closes
        // the bank and drops its 44 coins.
        running(true, NOW, 44);
        oneCheck();

        EXPECT_EQ(ui()->isPopUpFormExit("bank_02"), c.popped) << c.name;
        // The flag remembers a run-out form that could not be shown. It is set when there is no
        // map or a scene is switching, and stays clear when the form did pop up.
        EXPECT_EQ(bank()->isTimeOverBoard(), !c.popped) << c.name;
        // Again the default is the wrong answer for the case, so the test passes only if the flag
        // was really stored.
        EXPECT_EQ(store()->getBoolForKey(BankManager::kTimeOverBoardKey, c.popped), !c.popped) << c.name;
        EXPECT_EQ(closings, 1) << c.name << ": the open bank form closes";
        EXPECT_FALSE(bank()->isBankOpen()) << c.name;
        EXPECT_EQ(bank()->getPigGlodNum(), 0) << c.name;
        EXPECT_EQ(bank()->getRemaining(), 0) << c.name;
        EXPECT_EQ(bank()->getLimitTimmer(), NOW + BankManager::kRunOutPeriod) << c.name;
        EXPECT_TRUE(raisedEvent(BankManager::kSaleProductsEvent)) << c.name;
        EXPECT_FALSE(raisedEvent(BankManager::kBoughtEvent)) << c.name;
        // The check goes with its case; running() schedules a new one for the next.
        eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(bank());
    }
    GameData::getInstance()->isChangingScene = false;
}

TEST_F(BankManagerTest, APurchaseEmptiesTheBankForTenDays) {
    ui()->runWithFormByName("map", 0);
    running(true, NOW + 500, 60);
    // A value other than 0, so that the later 0 shows a reset.
    bank()->setStateRaised(2);
    bank()->resettingTimmerAndData(true);
    frames(1);
    EXPECT_EQ(bank()->getPigGlodNum(), 0);
    EXPECT_EQ(store()->getIntegerForKey(BankManager::kCoinsKey, -1), 0);
    EXPECT_FALSE(bank()->isBankOpen());
    EXPECT_EQ(bank()->getStateRaised(), 0);
    // 864000 is 10 times 86400 seconds, counted from the purchase and not from the old end at NOW
    // + 500.
    EXPECT_EQ(bank()->getLimitTimmer(), NOW + 864000);
    EXPECT_EQ(store()->getIntegerForKey(BankManager::kPeriodEndKey, 0), NOW + 864000);
    // The map is open, so a bank that ran out would show this form; a purchase must neither show
    // it nor leave it pending.
    EXPECT_FALSE(ui()->isPopUpFormExit("bank_02"));
    EXPECT_FALSE(bank()->isTimeOverBoard());
    EXPECT_TRUE(raisedEvent(BankManager::kBoughtEvent));
    EXPECT_TRUE(raisedEvent(BankManager::kSaleProductsEvent));
}

TEST_F(BankManagerTest, LoadingReadsTheStoredFieldsAndStartsTheCheck) {
    store()->setBoolForKey(BankManager::kUnlockKey, true);
    store()->setBoolForKey(BankManager::kOpenKey, true);
    store()->setBoolForKey(BankManager::kFirstPopKey, true);
    store()->setIntegerForKey(BankManager::kCoinsKey, 37);
    store()->setIntegerForKey(BankManager::kPeriodEndKey, NOW + 60);
    bank()->loadAllData();
    EXPECT_TRUE(bank()->isBankUnlock());
    EXPECT_TRUE(bank()->isBankOpen());
    EXPECT_TRUE(bank()->isBankFirstPop());
    EXPECT_FALSE(bank()->isTimeOverBoard());
    // 37 coins lie between 36 and 59, so the state follows from the loaded count without being
    // stored itself.
    EXPECT_EQ(bank()->getNowBankState(), 2);
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isScheduled(BankManager::kCheckKey, bank()));
    oneCheck();
    // Below one hour the text leaves the hours out.
    EXPECT_EQ(bank()->getReduTimmer(), "01:00");
    // Kept as the key for the scheduler lookup after the manager is destroyed; the test reads
    // nothing through it any more.
    BankManager* gone = bank();
    BankManager::destroyInstance();
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isScheduled(BankManager::kCheckKey, gone))
        << "no check outlives its manager";
}

}  // namespace
}  // namespace m3test
