/*
 * Pins down how UserManager keeps the player's profile: which keys each change writes, what a
 * fresh or damaged store reads as, and how amounts behave at their limits. The profile is split
 * into records, and a change rewrites the whole record it belongs to, so the key lists below serve
 * as the expected output of the setters. Most tests call load() first, change something through
 * the singleton, then look at the fields, at the store's write count or at the store after a
 * restart. The last fixture adds a scene and listeners to observe the refresh events that changes
 * raise.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "tests/player/ProfileFixture.h"
#include "tests/support/ProcessState.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/UIBase.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

using m3test::ProfileTest;
using Keys = std::vector<std::string>;

// The order counts as well as the names, since the lists are compared as vectors with the keys in
// the order they were set. A field added to a record needs its key at the matching place here.
const Keys CORE_KEYS = {
    "UserDefault_MapId", "UserDefault_TopLevelId", "UserDefault_Energy", "UserDefault_UpdateTime",
    "UserDefault_PrimaryCurrency", "UserDefault_SecondaryCurrency", "UserDefault_IsNewPlayer",
    "UserDefault_isFirstMapTeachingComplete", "UserDefault_isFirstTimeEnterGame",
    "UserDefault_isFirstTimeEnterMapCover", "UserDefault_totalStarCount", "UserDefault_isCalculateStarCount",
    "UserDefault_TeachVec", "UserDefault_isFirstTimeCreatePrePropNode", "UserDefault_nextPopRateLevelCount",
    "UserDefault_isRateOver", "UserDefault_hasTrackDayTwoTopLevel", "UserDefault_dateOfFirstPlay",
};
// Music and sound are stored with this record although their live values sit in SoundManager.
const Keys EXTEND_KEYS = {
    "UserDefault_NotConsumeEnergyBuff", "UserDefault_Signlv", "UserDefault_NextSignIndate",
    "UserDefault_isCanGetDailySignInGift", "UserDefault_ShopCount", "UserDefault_ShopTime",
    "UserDefault_IsTouchedFllow", "UserDefault_IsPopFllowThisDay", "UserDefault_Music", "UserDefault_Sound",
    "UserDefault_Day", "UserDefault_DoubleCoin", "UserDefault_RevivalGiftValueHasBuy", "UserDefault_ReviveCount",
    "UserDefault_IsPopUpFreeLife", "UserDefault_IsPopExtraUI", "UserDefault_IsPopUpOpenScene",
    "UserDefault_isRemoveAd", "UserDefault_removeAdIsPop", "UserDefault_hasNetWorkPop", "UserDefault_nickName",
    "UserDefault_iconName", "UserDefault_isLoginInFBFirstTime", "UserDefault_userUUID",
    "UserDefault_isPresentCoinNext_FB",
};
// Written together whenever one of the counters changes.
const Keys COUNTER_KEYS = {
    "UserDefault_PayCash", "UserDefault_AllRewardAdSuccess", "UserDefault_AllRewardAdShow",
    "UserDefault_FirstEnterGameDay", "UserDefault_AllEnterGameDay",
};

TEST_F(ProfileTest, AFreshInstallLoadsTheDefaults) {
    UserRef* core = user()->getUserRef();
    UserExtendRef* extras = user()->getUserExtendRef();
    // Before load() the constructor differs from a fresh install in two fields.
    EXPECT_EQ(core->updateTime, NOW);
    EXPECT_FALSE(extras->isPopUpOpenScene);
    // Music is switched off first, so that finding it on after load() shows that load() itself set
    // it from the default.
    qz::SoundManager::getInstance()->setMusicCanPlay(false);

    user()->load();
    EXPECT_EQ(core->getTopLevelId(), 1);
    EXPECT_EQ(core->mapId, 0);
    EXPECT_EQ(core->energy, 5);
    EXPECT_EQ(core->updateTime, 0);
    EXPECT_EQ(core->primaryCurrency, 0);
    EXPECT_EQ(core->secondaryCurrency, 1000);
    EXPECT_EQ(core->totalStarCount, 0);
    EXPECT_EQ(core->nextPopRateLevelCount, 7);
    EXPECT_TRUE(core->isNewPlayer);
    EXPECT_TRUE(core->isFirstTimeEnterMapCover);
    EXPECT_FALSE(core->isFirstMapTeachingComplete);
    EXPECT_TRUE(core->teachVec.empty());
    EXPECT_EQ(extras->signLv, 1);
    EXPECT_EQ(extras->shopCount, 1);
    EXPECT_EQ(extras->notConsumeEnergyBuff, 0);
    EXPECT_TRUE(extras->isPopUpOpenScene);
    EXPECT_TRUE(extras->isLoginInFBFirstTime);
    EXPECT_TRUE(qz::SoundManager::getInstance()->isMusicCanPlay());
    EXPECT_TRUE(qz::SoundManager::getInstance()->isSoundCanPlay());
    EXPECT_EQ(user()->getUserCounterRef()->payCash, 0.0f);
    EXPECT_TRUE(user()->getUserProps().empty());
    EXPECT_TRUE(user()->getUserScores().empty());
    // Reading defaults must not store them: a fresh install stays without keys until something
    // changes.
    EXPECT_EQ(store()->writeCount(), 0) << "loading wrote";
}

TEST_F(ProfileTest, EverySetterRewritesExactlyItsRecordInOrder) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // manager as an argument.
        void (*change)(UserManager*);
        // Binds either to a list above or to a temporary written in the braces. Aggregate
        // initialization extends the life of such a temporary to that of the array; with a
        // constructor in this struct the reference would dangle.
        const Keys& keys;
    } cases[] = {
        {"total stars", [](UserManager* u) { u->setTotalStarCount(3); }, CORE_KEYS},
        {"tutorial done", [](UserManager* u) { u->setIsCompleteTeachMap(4, true); }, CORE_KEYS},
        {"rate over", [](UserManager* u) { u->setIsRateOner(true); }, CORE_KEYS},
        {"secondary", [](UserManager* u) { u->addSecondaryCurrency(5); }, CORE_KEYS},
        {"shop count", [](UserManager* u) { u->setShopCount(0); }, EXTEND_KEYS},
        {"nickname", [](UserManager* u) { u->setNickName("ann"); }, EXTEND_KEYS},
        {"save(1)", [](UserManager* u) { u->save(1); }, EXTEND_KEYS},
        {"pay cash", [](UserManager* u) { u->addPayCash(1.5f); }, COUNTER_KEYS},
        {"days played", [](UserManager* u) { u->addAllEnterGameDay(1); }, COUNTER_KEYS},
        {"booster", [](UserManager* u) { u->setUserPropNumber(2, 1); }, Keys{"UserDefault_Props"}},
        {"score", [](UserManager* u) { u->setUserScore(3, 100); }, Keys{"UserDefault_Score"}},
        {"dialog", [](UserManager* u) { u->setDialogList(8); }, Keys{"UserDefault_Dialog"}},
        {"save(3)", [](UserManager* u) { u->save(3); }, Keys{}},
        {"save(12)", [](UserManager* u) { u->save(12); }, Keys{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is emptied before the manager is reset and loaded, so each case starts from
        // the defaults and no key or value of the case before can leak in.
        m3test::emptySettingsStore();
        UserManager::resetInstance();
        user()->load();
        // The cases save(3) and save(12) expect an empty list: these record numbers write nothing
        // and raise no failure.
        EXPECT_EQ(keysSetBy(c.change), c.keys);
    }
}

TEST_F(ProfileTest, ARecordSaveIsOneWriteOfTheFile) {
    user()->load();
    // The unary plus turns each lambda into a function pointer. Without it the elements would have
    // different closure types and the braced list could not be deduced.
    for (void (*change)(UserManager*) : {+[](UserManager* u) { u->setTopLevelId(9); },
                                         +[](UserManager* u) { u->setIsRemoveAd(true); },
                                         +[](UserManager* u) { u->addAllRewardAdShow(2); }}) {
        const int before = store()->writeCount();
        change(user());
        // A record has many keys, yet they must reach the file in one write, not one write per
        // key.
        EXPECT_EQ(store()->writeCount(), before + 1);
    }
}

TEST_F(ProfileTest, EverythingSavedReadsBackAfterARestart) {
    user()->load();
    user()->setTopLevelId(12);
    user()->addPrimaryCurrency(-4);
    user()->setIsCompleteTeachMap(3, true);
    // A map entered with false is still an entry: it is saved as 5_0 and comes back as false
    // rather than as absent.
    user()->setIsCompleteTeachMap(5, false);
    user()->setShopTime(1234567);
    user()->setNickName("player7");
    user()->addPayCash(0.99f);
    user()->setUserPropNumber(4, 2);
    user()->setUserScore(10, 300);
    user()->setTeachList(6);
    user()->setUserVideoTime(2, 99);
    qz::SoundManager::getInstance()->setSoundCanPlay(false);
    // The sound switch was set on SoundManager, not through the user manager, so the record that
    // holds UserDefault_Sound is saved explicitly here.
    user()->save(1);
    // Each entry is number, underscore, 1 or 0, then a comma, in key order and with the comma kept
    // after the last one.
    EXPECT_EQ(store()->getStringForKey("UserDefault_TeachVec"), "3_1,5_0,");

    // From here on the values can only come from the store, so a field that was changed but not
    // saved would show its default.
    restart();
    const UserRef* core = user()->getUserRef();
    EXPECT_EQ(core->topLevelId, 12);
    EXPECT_EQ(core->primaryCurrency, -4);
    EXPECT_EQ(core->teachVec, (std::map<int, bool>{{3, true}, {5, false}}));
    EXPECT_EQ(user()->getUserExtendRef()->shopTime, 1234567);
    EXPECT_EQ(user()->getUserExtendRef()->nickName, "player7");
    EXPECT_FLOAT_EQ(user()->getUserCounterRef()->payCash, 0.99f);
    EXPECT_EQ(user()->getUserPropNumber(4), 2);
    EXPECT_EQ(user()->getUserScore(10), 300);
    EXPECT_TRUE(user()->isTeached(6));
    EXPECT_EQ(user()->getUserVideoTime(2), 99);
    EXPECT_FALSE(qz::SoundManager::getInstance()->isSoundCanPlay());
}

TEST_F(ProfileTest, AWronglyTypedValueReadsAsItsDefault) {
    // Text that is neither a number nor a truth value falls back to the default of its own key,
    // here 5 lives and a new player, not to 0 and false.
    store()->setStringForKey("UserDefault_Energy", "many");
    store()->setStringForKey("UserDefault_IsNewPlayer", "perhaps");
    store()->setIntegerForKey("UserDefault_Props", 7);
    user()->load();
    EXPECT_EQ(user()->getUserRef()->energy, 5);
    EXPECT_TRUE(user()->getUserRef()->isNewPlayer);
    // A number read as text is its digits: one booster 7 with no count.
    EXPECT_EQ(user()->getUserPropNumber(7), 0);
}

TEST_F(ProfileTest, LivesChangeUnlessTheyWouldGoNegative) {
    // A change that would end below zero is refused as a whole: 2 - 3 leaves 2 and writes nothing,
    // it is not cut to 0. Exactly 0 is allowed, and 3 + 4 = 7 goes past the default of 5. INT_MAX
    // + 1 stays at INT_MAX but still counts as a change and is written.
    const struct {
        int lives;
        int delta;
        int expected;
        bool written;
    } cases[] = {{2, -3, 2, false}, {3, 4, 7, true}, {2, -2, 0, true}, {INT_MAX, 1, INT_MAX, true}};
    user()->load();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lives) + " + " + std::to_string(c.delta));
        // Set directly in the record, which saves nothing, so the writes counted below belong to
        // addEnergy() alone.
        user()->getUserRef()->energy = c.lives;
        const int before = store()->writeCount();
        user()->addEnergy(c.delta);
        EXPECT_EQ(user()->getUserRef()->energy, c.expected);
        EXPECT_EQ(store()->writeCount() > before, c.written);
    }
}

TEST_F(ProfileTest, UnlimitedLivesStartFromNowOrFromALaterEnd) {
    // The new end is the later of now and the old end, plus the minutes times 60. With 30 minutes
    // an old end of NOW + 100 gives NOW + 100 + 1800, while one already past gives NOW + 1800.
    // Lives below 5 are filled up to 5, but 8 are left at 8. Sums outside the int range, such as
    // 1e12 minutes, stop at INT_MAX or INT_MIN.
    const struct {
        const char* name;
        int lives;
        int end;
        double minutes;
        int expectedLives;
        int expectedEnd;
    } cases[] = {
        {"end past", 2, NOW - 50, 30, 5, NOW + 1800},
        {"end ahead", 2, NOW + 100, 30, 5, NOW + 100 + 1800},
        {"eight lives", 8, 0, 30, 8, NOW + 1800},
        {"beyond int", 5, 0, 1e12, 5, INT_MAX},
        {"far back", 5, 0, -1e12, 5, INT_MIN},
    };
    user()->load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user()->getUserRef()->energy = c.lives;
        user()->getUserExtendRef()->notConsumeEnergyBuff = c.end;
        user()->addUnlimitedEnergyTime(c.minutes);
        EXPECT_EQ(user()->getUserRef()->energy, c.expectedLives);
        EXPECT_EQ(user()->getUserExtendRef()->notConsumeEnergyBuff, c.expectedEnd);
        // The end must reach the store too, since the time runs on while the game is closed.
        EXPECT_EQ(store()->getIntegerForKey("UserDefault_NotConsumeEnergyBuff"), c.expectedEnd);
    }
}

TEST_F(ProfileTest, GrantsByKind) {
    user()->load();
    // The expected values are running totals, because the profile is loaded once before the loop:
    // the 9 of kind 0 is still there in the rows after it, so moving a row changes the others.
    // Kinds 12, 15 and -1 change none of the amounts checked here. Kind 11 takes its count as
    // minutes, so 60 gives NOW + 3600.
    const struct {
        int kind;
        int count;
        int primary;
        int secondary;
        int booster7;
        int end;
    } cases[] = {
        {12, 5, 0, 1000, 0, 0},
        {15, 5, 0, 1000, 0, 0},
        {-1, 5, 0, 1000, 0, 0},
        {0, 9, 9, 1000, 0, 0},
        {1, -1000, 9, 0, 0, 0},
        {7, 2, 9, 0, 2, 0},
        {11, 60, 9, 0, 2, NOW + 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        user()->addItem(c.kind, c.count);
        EXPECT_EQ(user()->getUserRef()->primaryCurrency, c.primary);
        EXPECT_EQ(user()->getUserRef()->secondaryCurrency, c.secondary);
        EXPECT_EQ(user()->getUserPropNumber(7), c.booster7);
        EXPECT_EQ(user()->getUserExtendRef()->notConsumeEnergyBuff, c.end);
    }
    // Kind 7 goes to the plain booster count; the separate timed count stays untouched.
    EXPECT_EQ(user()->getUserTimePropNumber(7), 0);
}

TEST_F(ProfileTest, AdditionsSaturateAtTheIntLimits) {
    user()->load();
    // Starting one below the limit and adding 5 shows the sum being held at INT_MAX instead of
    // wrapping to a negative balance; the secondary currency does the same at the lower end.
    user()->setPrimaryCurrency(INT_MAX - 1);
    user()->addPrimaryCurrency(5);
    user()->setSecondaryCurrency(INT_MIN + 1);
    user()->addSecondaryCurrency(-5);
    user()->setTotalStarCount(INT_MAX);
    user()->addStarCount(1);
    user()->setReviveCount(INT_MAX);
    user()->addReviveCount(INT_MAX);
    user()->setDoubleCoinCount(INT_MAX);
    user()->addDoubleCoinCount(1);
    user()->setDailySignInLv(INT_MAX);
    user()->addDailySignInLv(1);
    // The first call brings the counter to the limit, and the second one is the addition that
    // would overflow.
    user()->addAllEnterGameDay(INT_MAX);
    user()->addAllEnterGameDay(INT_MAX);
    user()->setUserPropNumber(3, INT_MAX);
    user()->addUserPropNumber(3, 1, false);
    EXPECT_EQ(user()->getUserRef()->primaryCurrency, INT_MAX);
    EXPECT_EQ(user()->getUserRef()->secondaryCurrency, INT_MIN);
    EXPECT_EQ(user()->getUserRef()->totalStarCount, INT_MAX);
    EXPECT_EQ(user()->getUserExtendRef()->reviveCount, INT_MAX);
    EXPECT_EQ(user()->getUserExtendRef()->doubleCoin, INT_MAX);
    EXPECT_EQ(user()->getUserExtendRef()->signLv, INT_MAX);
    EXPECT_EQ(user()->getUserCounterRef()->allEnterGameDay, INT_MAX);
    EXPECT_EQ(user()->getUserPropNumber(3), INT_MAX);
}

// Events are raised deferred: once each, at the next pass of the scheduler.
class ProfileEventsTest : public ProfileTest {
protected:
    // The listeners are registered before load(), and the scene is started before both, since the
    // events arrive through the scheduler that mainLoop() drives.
    void SetUp() override {
        ProfileTest::SetUp();
        m3test::startFreshScene();
        for (const char* name : {"RefreshLife", "RefreshProp", "RefreshPrevProp", "RefreshSecondaryCurrency",
                                 "RefreshPrimaryCurrencyMap", "RefreshPrimaryCurrencyShop"}) {
            // The lambda copies the name pointer, which stays valid because it points at a string
            // literal; capturing the loop variable by reference would leave it dangling after the
            // loop.
            qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(name, owner,
                                                                           [this, name] { raised.push_back(name); });
        }
        user()->load();
    }

    void TearDown() override {
        // Gives back the reference taken by retain() in the initializer of owner.
        owner->release();
    }

    Keys raisedOnNextPass(void (*change)(UserManager*)) {
        // Drops what loading or an earlier case raised, so the result holds the events of this
        // change only.
        raised.clear();
        change(user());
        // An EXPECT is used because a fatal ASSERT needs a function that returns void.
        EXPECT_TRUE(raised.empty()) << "raised at once";
        eng::Director::getInstance()->mainLoop();
        return raised;
    }

    Keys raised;
    // Runs while the fixture is constructed, before SetUp(), so the owner exists when the
    // listeners are registered on it.
    qz::UIBase* owner = [] {
        qz::UIBase* base = qz::UIBase::create();
        base->retain();
        return base;
    }();
};

TEST_F(ProfileEventsTest, EachChangeRaisesItsEventsOnceOnTheNextPass) {
    // Two life changes in one pass merge into a single RefreshLife. The false passed for a booster
    // silences a removal but not an addition, which still raises both prop events. A refused
    // change and an unhandled kind raise nothing, and neither do stars.
    const struct {
        const char* name;
        void (*change)(UserManager*);
        Keys events;
    } cases[] = {
        {"lives twice", [](UserManager* u) { u->addEnergy(1); u->setEnergy(3); }, {"RefreshLife"}},
        {"lives refused", [](UserManager* u) { u->addEnergy(-30); }, {}},
        {"unlimited", [](UserManager* u) { u->addUnlimitedEnergyTime(1); }, {"RefreshLife", "RefreshProp"}},
        {"kind 7", [](UserManager* u) { u->addItem(7, 2); }, {"RefreshProp", "RefreshPrevProp"}},
        {"kind 12", [](UserManager* u) { u->addItem(12, 2); }, {}},
        {"secondary", [](UserManager* u) { u->addItem(1, 2); }, {"RefreshSecondaryCurrency"}},
        {"primary", [](UserManager* u) { u->addItem(0, 2); }, {"RefreshPrimaryCurrencyMap", "RefreshPrimaryCurrencyShop"}},
        {"booster removed quietly", [](UserManager* u) { u->addUserPropNumber(7, -9, false); }, {}},
        {"booster added quietly", [](UserManager* u) { u->addUserPropNumber(9, 2, false); },
         {"RefreshProp", "RefreshPrevProp"}},
        {"stars", [](UserManager* u) { u->addStarCount(2); }, {}},
    };
    // The profile carries over from case to case: after the first one there are 3 lives, so adding
    // -30 is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raisedOnNextPass(c.change), c.events);
    }
}

}  // namespace
