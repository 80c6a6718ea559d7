/*
 * Checks the first gift offer: its stored defaults, its countdown and closing, the daily
 * permission to pop up, and what unlocking writes. Cases put state in the settings store or
 * through setters, move the fixture's clock and run one check at a time, then compare the manager,
 * the store and the recorded events. The manager keeps an end time rather than a duration, so the
 * time left follows from the clock at each check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "player/DayNumber.h"
#include "player/FirstValueGiftManager.h"
#include "tests/player/OfferFormsFixture.h"

namespace m3test {
namespace {

class FirstValueGiftTest : public OfferFormsTest {
protected:
    void SetUp() override {
        OfferFormsTest::SetUp();
        // Only events named here land in the raised list, so the exact comparisons below cover
        // these three.
        listen({FirstValueGiftManager::kUITimerEvent, FirstValueGiftManager::kIconTimerEvent,
                FirstValueGiftManager::kSaleProductsEvent});
    }
    static FirstValueGiftManager* gift() { return FirstValueGiftManager::getInstance(); }
    // An unlocked, open gift ending at endTime, loaded as at a start of the app.
    static void openUntil(int endTime) {
        // The keys are written straight to the store, past the manager's setters. loadData() must
        // come last, since it is what takes them over.
        store()->setBoolForKey(FirstValueGiftManager::kUnlockKey, true);
        store()->setBoolForKey(FirstValueGiftManager::kOpenKey, true);
        store()->setIntegerForKey(FirstValueGiftManager::kEndTimeKey, endTime);
        gift()->loadData();
    }
};

TEST_F(FirstValueGiftTest, AFreshInstallReadsItsDefaultsAndStartsNoCheck) {
    gift()->loadData();
    EXPECT_FALSE(gift()->isUnLock());
    EXPECT_FALSE(gift()->isOpen());
    // The default is true, so a gift opened later may pop up on its first day.
    EXPECT_TRUE(gift()->isCanPop());
    EXPECT_EQ(gift()->getUnLockDay(), DayNumber::today());
    EXPECT_EQ(gift()->getNowDay(), DayNumber::today());
    EXPECT_EQ(gift()->getLimitTimmer(), 0);
    EXPECT_EQ(gift()->getReduTimmer(), "");
    EXPECT_FALSE(
        eng::Director::getInstance()->getScheduler()->isScheduled(FirstValueGiftManager::kCheckKey, gift()));
}

TEST_F(FirstValueGiftTest, AnOpenGiftCountsDownInHours) {
    openUntil(NOW + 7260);
    oneCheck();
    EXPECT_EQ(gift()->getRemaining(), 7260);
    // 7260 seconds are 2 hours (7200) and 1 minute (60).
    EXPECT_EQ(gift()->getReduTimmer(), "02:01:00");
    EXPECT_TRUE(gift()->isOpen());
    EXPECT_EQ(raised, (std::vector<std::string>{FirstValueGiftManager::kUITimerEvent,
                                                FirstValueGiftManager::kIconTimerEvent}));
    // The argument is a moment, not a length of time. Three days ahead are 259200 seconds, shown
    // as 72 hours.
    gift()->setLimitTimmer(NOW + 3 * 86400);
    oneCheck();
    EXPECT_EQ(gift()->getReduTimmer(), "72:00:00") << "never in days";
}

TEST_F(FirstValueGiftTest, TheGiftClosesAtItsEnd) {
    int closings = 0;
    ui()->popUpFormByName("first_gift", false)->outDelegate += [&closings](qz::UIBase*) { ++closings; };
    openUntil(NOW + 1);
    // With one second left the gift is still open. It closes when the time left reaches zero, not
    // a second later.
    oneCheck();
    EXPECT_TRUE(gift()->isOpen());
    raised.clear();
    advance(1);
    oneCheck();
    EXPECT_FALSE(gift()->isOpen());
    EXPECT_EQ(gift()->getLimitTimmer(), 0);
    EXPECT_EQ(gift()->getRemaining(), 0);
    EXPECT_EQ(gift()->getReduTimmer(), "");
    // The fallbacks, true here and -1 below, differ from the expected values, so a key that was
    // never written fails the check.
    EXPECT_FALSE(store()->getBoolForKey(FirstValueGiftManager::kOpenKey, true));
    EXPECT_EQ(store()->getIntegerForKey(FirstValueGiftManager::kEndTimeKey, -1), 0);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(raised, std::vector<std::string>{FirstValueGiftManager::kSaleProductsEvent});
    raised.clear();
    oneCheck();
    EXPECT_TRUE(raised.empty()) << "a closed gift's check does nothing";
}

TEST_F(FirstValueGiftTest, ItsFormMayPopUpByItselfOnceADay) {
    struct Case {
        const char* name;
        int popDayBehind;
        bool canPop;
    };
    const Case cases[] = {
        {"set false today", 0, false}, {"set false yesterday", 1, true}, {"a week ago", 7, true}};
    const int today = DayNumber::today();
    for (const Case& c : cases) {
        openUntil(NOW + 600);
        gift()->setIsCanPop(false);
        // Set after the flag, so that the case's own day is what the check compares with today.
        gift()->setNowDay(today - c.popDayBehind);
        oneCheck();
        EXPECT_EQ(gift()->isCanPop(), c.canPop) << c.name;
        EXPECT_EQ(store()->getBoolForKey(FirstValueGiftManager::kCanPopKey, !c.canPop), c.canPop) << c.name;
        // The day moves to today only when the permission is renewed; on the same day nothing
        // changes.
        EXPECT_EQ(gift()->getNowDay(), c.canPop ? today : today - c.popDayBehind) << c.name;
    }
}

TEST_F(FirstValueGiftTest, UnlockingRecordsTodayAndLockingWritesOneKey) {
    // A day that cannot be today, set before recording starts, shows whether locking touches it.
    gift()->setNowDay(5);
    store()->recordSetCalls(true);
    gift()->setIsUnLock(false);
    std::vector<std::string> keys;
    for (const auto& call : store()->setCalls()) keys.push_back(call.key);
    EXPECT_EQ(keys, std::vector<std::string>{FirstValueGiftManager::kUnlockKey});
    EXPECT_EQ(gift()->getNowDay(), 5);

    gift()->setIsUnLock(true);
    store()->recordSetCalls(false);
    EXPECT_EQ(store()->getIntegerForKey(FirstValueGiftManager::kUnlockDayKey, 0), DayNumber::today());
    EXPECT_EQ(store()->getIntegerForKey(FirstValueGiftManager::kPopDayKey, 0), DayNumber::today());
    EXPECT_TRUE(store()->getBoolForKey(FirstValueGiftManager::kUnlockKey, false));
}

}  // namespace
}  // namespace m3test
