#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UIFormSkinTips.h"
#include "engine/files/SettingsStore.h"
#include "java/ScriptedQuarv.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "tests/worldmap/MapFormStage.h"
#include "zubCore/UIManager.h"

namespace {

using m3test::MapFormStage;
using Names = std::vector<std::string>;

qz::UIManager* ui() { return qz::UIManager::getInstance(); }
UserManager* user() { return UserManager::getInstance(); }
ChangeSkinManager* skins() { return ChangeSkinManager::getInstance(); }

class MapFormQueue : public MapFormStage {
protected:
    // Every check of the queue due: a skin tip pending, a newer version, the device offline before
    // the notice was ever shown, the rating prompt at its level.
    static void everythingDue() {
        skins()->setNeedShowSkinUnlockIndex(3);
        jvm::ScriptedQuarv::Settings settings = jvm::ScriptedQuarv::get()->settings();
        settings.remote["NewVersion"] = "2.0.0";
        jvm::ScriptedQuarv::get()->apply(settings);
        GameData::getInstance()->version = "1.0.0";
        setOnline(false);
        user()->getUserExtendRef()->hasNetWorkPop = false;
        user()->getUserRef()->isRateOver = false;
    }
};

TEST_F(MapFormQueue, ShowsWhatIsDueLastInFirstOutEachAfterThePreviousHasClosed) {
    const struct {
        const char* name;
        bool pending;
        Names opened;
    } cases[] = {
        // The unlock show's end asks for standby of the new level; the rating is due at 12.
        {"after the unlock show", true, {"tips_cover", "update", "skins_un", "rate_us", "standby"}},
        // Nothing to unlock: the skin book of a cloud save comes first.
        {"with nothing pending", false, {"skins_book", "tips_cover", "update", "skins_un"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        setProfile(12, c.pending);
        everythingDue();
        skins()->unlockedAtStart = true;
        ASSERT_NE(openForm(), nullptr);
        EXPECT_EQ(walkQueue(), c.opened);
        EXPECT_EQ(taken, c.opened);
        ASSERT_EQ(unlocks.size(), 1u);
        EXPECT_EQ(unlocks[0], std::make_pair(c.pending ? 1 : 0, c.pending));
        // What each check took care of is done with.
        EXPECT_EQ(skins()->pendingUnlockForm, 0);
        EXPECT_TRUE(user()->getUserExtendRef()->hasNetWorkPop);
        // Only the check with nothing pending opens the cloud's skin book.
        EXPECT_EQ(skins()->unlockedAtStart, c.pending);
        EXPECT_EQ(user()->getUserRef()->nextPopRateLevelCount, c.pending ? 62 : 7);
        EXPECT_TRUE(form->isTouchEnable());
    }
}

TEST_F(MapFormQueue, TheSkinTipAndStandbyAreGivenWhatTheyShow) {
    setProfile(12, true);
    skins()->setNeedShowSkinUnlockIndex(3);
    ASSERT_NE(openForm(), nullptr);
    ASSERT_TRUE(runUntil([] { return isOpen(zub::UIFormSkinTips::FORM_NAME); }, 2000));
    const auto* tip = ui()->getPopUpForm<zub::UIFormSkinTips>(zub::UIFormSkinTips::FORM_NAME);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getUnlockSkinIndex(), 3);
    EXPECT_EQ(skins()->pendingUnlockForm, 0);
    ui()->removePopUpFormByName(zub::UIFormSkinTips::FORM_NAME);
    ASSERT_TRUE(runUntil([] { return isOpen(zub::UIFormStandby::FORM_NAME); }, 10));
    const auto* standby = ui()->getPopUpForm<zub::UIFormStandby>(zub::UIFormStandby::FORM_NAME);
    ASSERT_NE(standby, nullptr);
    EXPECT_EQ(standby->getLevelId(), 12);
    EXPECT_EQ(taken, (Names{"skins_un", "standby"}));
}

// An open pop-up holds the queue; a name that cannot open goes and the next one comes; the form
// takes touches again only once the queue is empty and nothing is open.
TEST_F(MapFormQueue, WaitsForAnOpenPopUpDropsWhatCannotOpenAndGivesTouchesBackAtTheEnd) {
    setProfile(12, false);
    everythingDue();
    skins()->setNeedShowSkinUnlockIndex(0);
    breakForm("update");
    skins()->unlockedAtStart = true;
    ASSERT_NE(openForm(), nullptr);
    // The form lost its touches to something else, as a scene switch leaves it.
    form->setTouchEnable(false);
    ASSERT_NE(ui()->popUpFormByName("setting", false), nullptr);
    frames(10);
    EXPECT_EQ(taken, Names{});
    EXPECT_EQ(form->getPopFormList(), (Names{"update", "tips_cover", "skins_book"}));

    const Names order[] = {{"setting"}, {"skins_book"}, {"tips_cover"}};
    for (const Names& expected : order) {
        SCOPED_TRACE(expected[0]);
        ASSERT_TRUE(isOpen(expected[0]));
        EXPECT_FALSE(form->isTouchEnable());
        ui()->removePopUpFormByName(expected[0]);
        frames(2);
    }
    // "update" was taken, did not open, and the queue ended on the next frame.
    EXPECT_EQ(taken, (Names{"skins_book", "tips_cover", "update"}));
    EXPECT_FALSE(ui()->isPopUpFormExit());
    EXPECT_FALSE(form->isPopQueueRunning());
    EXPECT_TRUE(form->isTouchEnable());
}

TEST_F(MapFormQueue, TheRatingPromptComesAtItsLevelThenFiftyLevelsOnNeverOnceRated) {
    const struct {
        const char* name;
        int nextRating;
        bool rated;
        Names opened;
        int nextAfter;
    } cases[] = {
        {"at its level", 7, false, {"rate_us", "standby"}, 57},
        {"below its level", 8, false, {"standby"}, 8},
        {"once rated", 7, true, {"standby"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        setProfile(7, true);
        user()->getUserRef()->nextPopRateLevelCount = c.nextRating;
        user()->getUserRef()->isRateOver = c.rated;
        ASSERT_NE(openForm(), nullptr);
        EXPECT_EQ(walkQueue(), c.opened);
        EXPECT_EQ(user()->getUserRef()->nextPopRateLevelCount, c.nextAfter);
    }
}

// The remote version against the app's: numbers compared one by one, what is not a version never
// newer, and a prompt shown within the day stays quiet.
TEST_F(MapFormQueue, TheNewVersionPromptIsQueuedForANewerVersionOncePerDay) {
    const struct {
        const char* name;
        const char* remote;  // null: the Java side lacks the method
        const char* local;
        int shownSecondsAgo;  // -1: never
        bool queued;
    } cases[] = {
        {"equal", "1.0.0", "1.0.0", -1, false},
        {"ten after nine", "1.10.0", "1.9.0", -1, true},
        {"nine before ten", "1.9.0", "1.10.0", -1, false},
        {"the missing method's {}", nullptr, "1.0.0", -1, false},
        {"no remote answer against no version", "", "", -1, false},
        {"no app version", "2.0.0", "", -1, false},
        {"not a version", "soon", "1.0.0", -1, false},
        {"shown a minute ago", "2.0.0", "1.0.0", 60, false},
        {"shown a day ago to the second", "2.0.0", "1.0.0", 86400, false},
        {"shown more than a day ago", "2.0.0", "1.0.0", 86401, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        setProfile(12, false);
        jvm::ScriptedQuarv::Settings settings = jvm::ScriptedQuarv::get()->settings();
        if (c.remote) settings.remote["NewVersion"] = std::string(c.remote);
        else settings.missing.insert("getRemoteConfigString");
        jvm::ScriptedQuarv::get()->apply(settings);
        GameData::getInstance()->version = c.local;
        if (c.shownSecondsAgo >= 0)
            eng::SettingsStore::getInstance()->setIntegerForKey("PopNewVersionTipsTimestamp",
                                                                NOW - c.shownSecondsAgo);
        ASSERT_NE(openForm(), nullptr);
        EXPECT_EQ(form->getPopFormList(), c.queued ? Names{"update"} : Names{});
    }
}

TEST_F(MapFormQueue, TheOfflineNoticeComesOncePerProfile) {
    setProfile(12, false);
    user()->getUserExtendRef()->hasNetWorkPop = false;
    ASSERT_NE(openForm(), nullptr);
    EXPECT_EQ(form->getPopFormList(), Names{});
    EXPECT_FALSE(user()->getUserExtendRef()->hasNetWorkPop);

    setOnline(false);
    ASSERT_NE(openForm(), nullptr);
    EXPECT_EQ(form->getPopFormList(), Names{"tips_cover"});
    // Stored: a profile read again knows it was shown.
    UserManager::resetInstance();
    user()->load();
    EXPECT_TRUE(user()->getUserExtendRef()->hasNetWorkPop);
    ASSERT_NE(openForm(), nullptr);
    EXPECT_EQ(form->getPopFormList(), Names{});
}

// The offered check of the ad-removal offer, which no unlock callback runs.
TEST_F(MapFormQueue, TheAdRemovalOfferIsQueuedOnceAndNeverAfterTheAdsAreBought) {
    setProfile(12, false);
    ASSERT_NE(openForm(), nullptr);
    user()->setIsRemoveAd(true);
    form->isPopRemoveAd();
    EXPECT_EQ(form->getPopFormList(), Names{});
    user()->setIsRemoveAd(false);
    form->isPopRemoveAd();
    form->isPopRemoveAd();
    EXPECT_EQ(form->getPopFormList(), Names{"ads_free"});
    EXPECT_TRUE(user()->getUserExtendRef()->removeAdIsPop);
}

}  // namespace
