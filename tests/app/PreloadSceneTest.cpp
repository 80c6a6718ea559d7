/*
 * Runs the loading scene step by step and checks what each step reads, in which order, and where
 * the launch ends. An observer set in SetUp() records the scene's events, while the named calls
 * within a step are read back from the engine's log. load(n) takes the launch as far as step n;
 * some tests call loadStep() or initDay() directly to control each call. The profile, the settings
 * store and the game state are shared by the whole process, so a test that launches more than once
 * resets them in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/CoverScene.h"
#include "app/GameScene.h"
#include "app/PreloadScene.h"
#include "app/StartupConfig.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/ui/MessageBox.h"
#include "player/DayNumber.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "player/UserProperties.h"
#include "tests/app/AppStage.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/teach/TeachDataManager.h"
#include "zubCore/component/teach/TeachManager.h"

namespace {

using zub::PreloadScene;

class Loader : public m3test::AppStage {
protected:
    void SetUp() override {
        AppStage::SetUp();
        // Set before a test creates or loads a scene, so the first event is not missed. The
        // handler writes into this fixture's own list.
        PreloadScene::setObserver([this](const PreloadScene::Event& event) { events.push_back(event); });
    }
    std::vector<int> stepsTold() const {
        // Filters by kind because the same list also receives failures and the daily reset, whose
        // values are not step numbers.
        std::vector<int> steps;
        for (const auto& event : events)
            if (event.kind == PreloadScene::Event::Kind::Step) steps.push_back(event.value);
        return steps;
    }
    // The named calls the loader made in one step, in order.
    static std::vector<std::string> callsOfStep(int step) {
        // The colon belongs to the prefix so that step 1 does not match the lines of step 10:
        // "load 1: " against "load 10: ".
        const std::string head = "load " + std::to_string(step) + ": ";
        std::vector<std::string> names;
        for (const eng::LogLine& line : eng::Log::lines())
            if (line.text.compare(0, head.size(), head) == 0) names.push_back(line.text.substr(head.size()));
        return names;
    }
    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
    // A damaged copy of a bundled file in front of every other.
    void damage(const std::string& file) {
        // The first call makes the folder and puts it at the head of the search paths; later calls
        // add more files to the same folder.
        if (damaged.empty()) {
            damaged = fwtest::makeTempDir();
            eng::FileUtils::getInstance()->addSearchPath(damaged, true);
        }
        fwtest::writeText(damaged + file, "damaged");
    }

    // Empty while no folder is in use. Clearing it makes the next damage() start a new folder.
    std::string damaged;

    std::vector<PreloadScene::Event> events;
};

TEST_F(Loader, TheStepsAreTwelveInOrderWithSixAndElevenEmpty) {
    const auto& steps = PreloadScene::steps();
    ASSERT_EQ(steps.size(), 12u);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].number, static_cast<int>(i) + 1);
        // Steps 6 and 11 have no function to run, yet they keep their numbers and are announced
        // like the others.
        EXPECT_EQ(steps[i].run == nullptr, steps[i].number == 6 || steps[i].number == 11) << steps[i].number;
    }
}

TEST_F(Loader, HalfASecondAfterTheLaunchItLoadsOneStepPerFrameAndThenShowsTheTitle) {
    std::vector<std::pair<int, int>> told;  // frame, step
    // Takes the place of the observer from SetUp(), because here the frame of each step matters as
    // well as its number.
    PreloadScene::setObserver([&told](const PreloadScene::Event& event) {
        if (event.kind == PreloadScene::Event::Kind::Step)
            told.emplace_back(static_cast<int>(eng::Director::getInstance()->getTotalFrames()), event.value);
    });
    // Starts the frame count over, so that it can be compared with the loop's counter below.
    eng::Director::getInstance()->reset();
    PreloadScene* scene = PreloadScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLoadingStep(), 0);
    eng::Director::getInstance()->runWithScene(scene);
    int titleFrame = -1;
    // The bound leaves room for the half second, 30 frames, and the twelve steps after it; a
    // launch that hangs ends the loop with titleFrame still -1.
    for (int frame = 0; frame < 80 && titleFrame < 0; ++frame) {
        frames(1);
        // Written with this-> because the local variable named scene hides the fixture's method.
        if (dynamic_cast<zub::CoverScene*>(this->scene())) titleFrame = frame;
    }
    ASSERT_EQ(told.size(), 12u);
    EXPECT_GE(told.front().first, 30) << "nothing before half a second, and the first call loads nothing";
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].second, static_cast<int>(i) + 1);
        EXPECT_EQ(told[i].first, told.front().first + static_cast<int>(i)) << "one step per frame";
    }
    EXPECT_EQ(titleFrame, told.back().first + 1) << "the title replaces the scene at the next swap";
}

TEST_F(Loader, CallZeroLoadsNothingStepKRunsOnCallKAndNothingRunsAfterTheRequest) {
    preload = PreloadScene::create();
    // The scene is driven by hand and not handed to the director, so the test needs a reference of
    // its own to keep it across the frame below.
    preload->retain();
    preload->loadStep(0);
    EXPECT_TRUE(events.empty());
    for (int call = 1; call <= 12; ++call) {
        preload->loadStep(0);
        EXPECT_EQ(stepsTold().back(), call);
    }
    EXPECT_EQ(qz::GameStateManager::getInstance()->getCurrentState(), 2) << "the title, without a transition";
    // The request for the title was made on call 12; these further calls must find nothing left to
    // do.
    for (int call = 13; call <= 15; ++call) preload->loadStep(0);
    EXPECT_EQ(stepsTold().size(), 12u);
    // The change of scene takes effect with the next frame, though the state above has already
    // changed.
    frames(1);
    EXPECT_NE(dynamic_cast<zub::CoverScene*>(scene()), nullptr);
}

TEST_F(Loader, StepFourReadsTheTutorialsAndRegistersTheirStepTypes) {
    // Stops one step short first, so that the registration can be put down to step 4 and not to an
    // earlier one.
    ASSERT_TRUE(load(3));
    EXPECT_FALSE(qz::TeachManager::getInstance()->isTeachSourceTypeRegistered(0));
    ASSERT_TRUE(load(4));
    EXPECT_GT(qz::TeachDataManager::getInstance()->getTeachDataCount(), 0);
    for (int type = 0; type <= 4; ++type)
        EXPECT_TRUE(qz::TeachManager::getInstance()->isTeachSourceTypeRegistered(type)) << type;
}

TEST_F(Loader, TheProfileAndTheManagersStartInTheirOrder) {
    ASSERT_TRUE(load(10));
    EXPECT_EQ(callsOfStep(4), std::vector<std::string>{"RuntimeConfigManager::registerTeachType"});
    // The comparison is exact, so a call that is added, dropped or moved in step 10 has to be
    // reflected here. The run from "setIsPopRemoveAd" to "UserProperties::clearTimes" is the daily
    // reset, which follows the day and sign-in checks.
    EXPECT_EQ(callsOfStep(10), (std::vector<std::string>{
                                   "UserManager::load", "UserTagManager::load", "GameData::loadAll", "PaymentLogic::init",
                                   "ChangeSkinManager::loadAllData", "ADsLogic::init",
                                   "ADs::registerAdOperateCallback", "DataServerManager::load", "FBLogic::init",
                                   "DownloadLogic::init", "new player", "UserProperties::loadSDK",
                                   "PreloadScene::initDay", "ChangeSkinManager::judgeSignDay", "setIsPopRemoveAd",
                                   "setHasNetWorkPop", "setDoubleCoinCount", "setShopCount", "setIsPopFllowThisDay",
                                   "addAllEnterGameDay", "setReviveCount", "setPopUpFreeLife", "setPopExtraUI",
                                   "UserProperties::clearTimes"}));
}

TEST_F(Loader, AFreshInstallClearsTheNewPlayerMarkStoresTheFirstDayAndRunsTheResetOnce) {
    const int today = DayNumber::of(2024, 3, 1);
    ASSERT_TRUE(load(10));
    // The default is true, so false proves that the mark was written and is not merely absent.
    EXPECT_FALSE(store()->getBoolForKey("UserDefault_IsNewPlayer", true));
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_FirstEnterGameDay"), today);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Day"), std::to_string(today));
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_AllEnterGameDay"), 1);
    // Ten steps and one daily reset. The reset is reported last although it runs inside step 10.
    ASSERT_EQ(events.size(), 11u);
    EXPECT_EQ(events.back().kind, PreloadScene::Event::Kind::DailyReset) << "after its step";
    EXPECT_EQ(events.back().value, today);
}

TEST_F(Loader, AJumpLevelGoesStraightIntoThatLevel) {
    // Has to be set before loading, as it decides where step 12 leads: state 4, the level, in
    // place of state 2, the title.
    qz::SingletonT<StartupConfig>::getInstance()->setCommandLine(3, "");
    ASSERT_TRUE(load(12));
    EXPECT_EQ(GameData::getInstance()->levelId, 3);
    EXPECT_EQ(qz::GameStateManager::getInstance()->getCurrentState(), 4);
    frames(1);
    EXPECT_NE(dynamic_cast<zub::GameScene*>(scene()), nullptr);
}

// A core file that does not load stops the loader: a message, no later step, no scene.
TEST_F(Loader, ACoreFileThatDoesNotLoadStopsTheLaunch) {
    // The step is also the number of events expected, because the failure is reported in place of
    // the step: for "UI/forms.json" these are step 1, step 2 and the failure, three in all.
    const struct {
        const char* file;
        int step;
        bool missing;  // named as the level file; else a damaged copy
    } cases[] = {
        {"gamedata.bin", 1, false},
        {"UI/forms.json", 3, false},
        {"data/levels.json", 9, false},
        {"data/no-such-levels.json", 9, true},
    };
    for (const auto& c : cases) {
        // All cases run inside one test, so the reset and SetUp() that the framework does between
        // tests are called by hand. The two members cleared below belong to the fixture object and
        // would otherwise carry over.
        m3test::resetProcessState();
        SetUp();
        events.clear();
        damaged.clear();
        // The level file's name can be given on the command line, which is how a missing file is
        // tried; -1 in the first place asks for no jump level.
        if (c.missing) qz::SingletonT<StartupConfig>::getInstance()->setCommandLine(-1, c.file);
        else damage(c.file);
        EXPECT_FALSE(load(12)) << c.file;
        ASSERT_EQ(events.size(), static_cast<size_t>(c.step)) << c.file;
        EXPECT_EQ(events.back().kind, PreloadScene::Event::Kind::Failed) << c.file;
        EXPECT_EQ(events.back().file, c.file);
        EXPECT_EQ(preload->getFailedFile(), c.file);
        ASSERT_EQ(eng::MessageBox::shown().size(), 1u) << c.file;
        EXPECT_NE(eng::MessageBox::shown()[0].text.find(c.file), std::string::npos);
        // A further call must leave the event count as it is: the failure is final, not a pause.
        preload->loadStep(0);
        EXPECT_EQ(events.size(), static_cast<size_t>(c.step)) << "no later step";
        EXPECT_EQ(qz::GameStateManager::getInstance()->getCurrentState(), -1) << c.file;
        // The day is written in step 10, so the default coming back shows that the launch never
        // got that far.
        EXPECT_EQ(store()->getStringForKey("UserDefault_Day", "untouched"), "untouched") << c.file;
        preload->release();
        // Forgotten after the release, so that the next case starts without the old scene.
        preload = nullptr;
    }
}

TEST_F(Loader, AnOptionalFileThatDoesNotLoadIsLoggedAndLoadingGoesOn) {
    damage("Scene/flyer.bin");
    damage("resourceConfig.json");
    // In contrast to a core file, a damaged file of this kind leaves all twelve steps running and
    // the title reached; the log line is the trace it leaves.
    ASSERT_TRUE(load(12));
    EXPECT_EQ(stepsTold().size(), 12u);
    EXPECT_TRUE(eng::Log::contains("load 1: Scene/flyer.bin did not load; loading goes on"));
    EXPECT_TRUE(eng::Log::contains("load 9: resourceConfig.json did not load; loading goes on"));
    EXPECT_EQ(qz::GameStateManager::getInstance()->getCurrentState(), 2);
}

// A per-day value of the profile: how a day makes it non-zero, and whether it is stored as a flag.
struct DailyValue {
    const char* key;
    void (*dirty)();
    bool flag;
};

// A per-day value missing from this table is not covered by the reset test, so a new one needs a
// row here.
const DailyValue DAILY[] = {
    {"UserDefault_removeAdIsPop", [] { UserManager::getInstance()->setIsPopRemoveAd(true); }, true},
    {"UserDefault_hasNetWorkPop", [] { UserManager::getInstance()->setHasNetWorkPop(true); }, true},
    {"UserDefault_DoubleCoin", [] { UserManager::getInstance()->setDoubleCoinCount(3); }, false},
    {"UserDefault_ShopCount", [] { UserManager::getInstance()->setShopCount(4); }, false},
    {"UserDefault_IsPopFllowThisDay", [] { UserManager::getInstance()->setIsPopFllowThisDay(true); }, true},
    {"UserDefault_ReviveCount", [] { UserManager::getInstance()->setReviveCount(2); }, false},
    {"UserDefault_IsPopUpFreeLife", [] { UserManager::getInstance()->setPopUpFreeLife(true); }, true},
    {"UserDefault_IsPopExtraUI", [] { UserManager::getInstance()->setPopExtraUI(true); }, true},
};

int stored(const DailyValue& value) {
    eng::SettingsStore* store = eng::SettingsStore::getInstance();
    // Flags and counts are brought to one type: a set flag reads as 1 and a cleared one as 0, so
    // the test can compare every row with zero.
    return value.flag ? store->getBoolForKey(value.key) : store->getIntegerForKey(value.key);
}

TEST_F(Loader, TheDailyResetRunsOncePerDayAndClearsEveryPerDayValue) {
    ASSERT_TRUE(load(10));
    auto dirtyAll = [] {
        for (const DailyValue& value : DAILY) value.dirty();
        // Kept apart from the table because this counter is stored with others under a single key,
        // checked on its own below.
        UserProperties::getInstance()->setTimes(UserProperties::kExitInterCount, 2);
    };
    dirtyAll();
    // The clock has not moved since loading, so this call must clear nothing and count no new day.
    preload->initDay();
    for (const DailyValue& value : DAILY) EXPECT_NE(stored(value), 0) << "same day: " << value.key;
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_AllEnterGameDay"), 1);

    // One day in microseconds; the frozen clock moves from noon to noon, so the date changes
    // exactly once.
    sys::Seam::advanceClock(int64_t(86400) * 1000000);
    preload->initDay();
    const int tomorrow = DayNumber::of(2024, 3, 2);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Day"), std::to_string(tomorrow));
    for (const DailyValue& value : DAILY) EXPECT_EQ(stored(value), 0) << value.key;
    // The default differs from the expected value, so a key that was never written fails as well.
    EXPECT_EQ(store()->getStringForKey(UserProperties::kCountersKey, "unwritten"), "");
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_AllEnterGameDay"), 2);
    preload->initDay();
    EXPECT_EQ(store()->getIntegerForKey("UserDefault_AllEnterGameDay"), 2) << "once per day";
}

TEST_F(Loader, TheDailySignInCheckComparesTheStoredSignInDay) {
    const std::string today = std::to_string(DayNumber::of(2024, 3, 1)) + "D_DailySignIn";
    // In the first two rows the stored text equals today's: level 8 goes back to 1, level 3 stays,
    // and the gift is due in both. The other two differ from today, and it is the order of the
    // texts that decides between a new week and nothing at all.
    const struct {
        std::string stored;
        int level;
        int levelAfter;
        bool gift;
    } cases[] = {
        {today, 8, 1, true},  // due today, at the end of the week: back to the first day
        {today, 3, 3, true},
        {"700000D_DailySignIn", 5, 1, true},  // before today in text order: a new week
        {"999999D_DailySignIn", 5, 5, false},  // after: nothing
    };
    for (const auto& c : cases) {
        UserManager* user = UserManager::getInstance();
        user->setNextSignInDate(c.stored);
        user->setDailySignInLv(c.level);
        // Cleared beforehand, so that a true flag afterwards can only come from initSign().
        user->setIsCanGetDailyGift(false);
        PreloadScene* scene = PreloadScene::create();
        // Called directly on a scene that has loaded nothing, so the outcome depends on the three
        // values set above and the clock.
        scene->initSign();
        EXPECT_EQ(user->getUserExtendRef()->signLv, c.levelAfter) << c.stored;
        EXPECT_EQ(user->getUserExtendRef()->isCanGetDailySignInGift, c.gift) << c.stored;
    }
}

}  // namespace
