/*
 * Starts the skin manager over and over on a frozen clock and checks what it owns, locks, counts
 * and saves. The fixture packs a small JSON table into binary game data, and start() stands for a
 * new run of the app: the manager and the settings store are built again, so state passes from one
 * run to the next through saved settings. A separate test checks the day numbers on which the
 * sign-in count rests. The last test uses the bundled data to follow a skin's level to its
 * booster.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "os/Seam.h"
#include "player/ChangeSkinManager.h"
#include "player/DayNumber.h"
#include "board/LevelManager.h"
#include "player/Prop.h"
#include "player/RunDataManager.h"
#include "tests/player/ProfileFixture.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/EditorDataManager.h"

namespace {

// Three skins: 1 owned from the start, 2 unlocked at level 7, 3 on the third sign-in day.
const char* const SKINS = R"({"tables": [
  {"number": 15, "columns": 12, "rows": [
    {"cells": ["skin_1", 0, "", 0, 1, "", [1, 1], [], "", "", 0, 0], "links": [[16, 0], [16, 1], [16, 2]]},
    {"cells": ["skin_2", 1, "", 2, 2, "", [], [], "", "", 7, 0], "links": [[16, 3]]},
    {"cells": ["skin_3", 2, "", 1, 3, "", [], [], "", "", 0, 3], "links": [[16, 3]]}]},
  {"number": 16, "columns": 5, "rows": [[1, 20, 0, 10001, 0], [2, 20, 0, 10002, 0], [3, 0, 0, 10003, 0],
                                        [1, 0, 0, 10004, 0]]}
]})";

// 2 January 2024, noon UTC.
constexpr int64_t JAN_2 = 1704196800;
constexpr int DAY = 86400;

// The order of the set-up matters: the clock is fixed before a manager can read the day, the table
// is loaded before it can read the skins, and the user is loaded before start() writes a top level
// into it.
class SkinTest : public m3test::ProfileTest {
protected:
    void SetUp() override {
        // With no offset from UTC, the day number does not depend on the machine that runs the
        // test.
        sys::Seam::fixTimeZone(0);
        at(JAN_2);
        const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
        fwtest::writeText(folder + "skins.json", SKINS);
        ASSERT_EQ(fwtest::runPacker("gamedata", folder + "skins.json", folder + "skins.bin"), 0);
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile(folder + "skins.bin"));
        user()->load();
    }

    // Takes seconds, while the clock is frozen in microseconds.
    static void at(int64_t seconds) { sys::Seam::freezeClock(seconds * 1000000); }

    static ChangeSkinManager* skins() { return ChangeSkinManager::getInstance(); }

    // The next start of the app, on the day the clock shows.
    static void start(int topLevel = 1) {
        // Destroying the settings store as well makes the next manager work from what was saved,
        // not from values left in memory.
        ChangeSkinManager::destroyInstance();
        eng::SettingsStore::destroyInstance();
        // Set before loading, because loading itself decides whether the level opens the skin
        // system.
        user()->getUserRef()->topLevelId = topLevel;
        skins()->loadAllData();
    }
};

TEST(DayNumber, CountsDaysFromTheFirstOfJanuaryOfYearOne) {
    // The dates surround the leap-day rules. Year 4 has one: 3 * 365 + 31 + 29 = 1155 for 1 March.
    // From 1 January to 1 March is 59 days in 1900, which has no leap day, and 60 in 2000, which
    // has one.
    const struct {
        int year, month, day, number;
    } cases[] = {{1, 1, 1, 0},          {1, 12, 31, 364},      {4, 3, 1, 1155},       {1900, 1, 1, 693595},
                 {1900, 3, 1, 693654}, {2000, 1, 1, 730119}, {2000, 3, 1, 730179}, {2024, 1, 2, 738886},
                 {2, 1, 1, 365},       {2024, 2, 29, 738944}, {2024, 3, 1, 738945}, {2025, 12, 31, 739615},
                 {2026, 1, 1, 739616}};
    for (const auto& c : cases) {
        EXPECT_EQ(DayNumber::of(c.year, c.month, c.day), c.number) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(SkinTest, AFirstStartOwnsThePathZeroSkinAndLocksTheOthers) {
    start();
    // The default comes back, so a first start builds its skins without saving them.
    EXPECT_EQ(store()->getStringForKey("UserSkinData", "unwritten"), "unwritten");
    // Each entry reads number, owned, experience, level and ends with a comma; a new skin starts
    // with experience 0 at level 1.
    EXPECT_EQ(skins()->dataToString(), "1_1_0_1,2_0_0_1,3_0_0_1,");
    EXPECT_EQ(skins()->ownedList, std::vector<int>{1});
    EXPECT_EQ(skins()->lockedList, (std::vector<int>{2, 3}));
    EXPECT_EQ(skins()->getListIndex(false), (std::vector<int>{1, 2}));
    EXPECT_EQ(skins()->lastSignDay, DayNumber::of(2024, 1, 2));
    EXPECT_FALSE(skins()->unlockedAtStart);
    ASSERT_NE(skins()->getDataByListIndex(2), nullptr);
    EXPECT_EQ(skins()->getDataByListIndex(2)->skinName, "skin_2");
    EXPECT_EQ(skins()->getDiffSkinGet(2).size(), 1u);
    // A value that no skin uses gives an empty list.
    EXPECT_TRUE(skins()->getDiffSkinGet(5).empty());
}

TEST_F(SkinTest, LevelSevenUnlocksTheSkinSystemAndLevelSixDoesNot) {
    start(6);
    EXPECT_FALSE(skins()->firstShowDone);
    EXPECT_FALSE(skins()->skinSystemUnlocked);
    EXPECT_FALSE(skins()->unlockedAtStart);
    // One level more opens the system, and skin 2, which asks for level 7, becomes owned in the
    // same start.
    start(7);
    EXPECT_TRUE(skins()->firstShowDone);
    EXPECT_TRUE(skins()->skinSystemUnlocked);
    EXPECT_TRUE(skins()->unlockedAtStart);
    EXPECT_EQ(skins()->ownedList, (std::vector<int>{1, 2}));
    // The stored flag tells this start that the system was opened before, so it is not announced
    // again although the level still qualifies.
    start(7);
    EXPECT_TRUE(store()->getBoolForKey("HasUnlockSkinSystem"));
    EXPECT_FALSE(skins()->unlockedAtStart) << "unlocked twice";
}

TEST_F(SkinTest, ConsecutiveSignInDaysUnlockOnTheThirdDay) {
    // Opens the system on the first day, so that the first row of the table is a repeated start on
    // that day and the count stays 1.
    start(7);
    const struct {
        int64_t when;
        int count;
        bool unlocked;
    } days[] = {
        {JAN_2, 1, false},            // the day the system opened
        {JAN_2 + DAY, 2, false},      // next day
        {JAN_2 + DAY + 60, 2, false}, // a second start on the same day
        {JAN_2 + 2 * DAY, 3, true},
    };
    // Every row restarts the app and judges the day again. The count rises by one when the day
    // number does, so the start 60 seconds later leaves it at 2, and skin 3 opens when it reaches
    // 3.
    for (const auto& d : days) {
        SCOPED_TRACE(d.when);
        at(d.when);
        start(7);
        skins()->judgeSignDay();
        EXPECT_EQ(skins()->signDayCount, d.count);
        EXPECT_EQ(skins()->getSkinState(3).owned, d.unlocked);
    }
    // The unlock leaves three marks for the interface: the form to show, the icon to notice and an
    // entry in the stored touch list.
    EXPECT_EQ(skins()->pendingUnlockForm, 3);
    EXPECT_TRUE(skins()->needSeeSkinIcon);
    EXPECT_TRUE(skins()->isNeedStandbyShowTouch(3));
    EXPECT_EQ(store()->getStringForKey("StandbyNeedTouch"), "3_");

    // The last sign-in was two days after the start and this one is four days after it. The gap
    // breaks the run, so the count begins again at 1 instead of going on to 4.
    at(JAN_2 + 4 * DAY);  // a day missed
    start(7);
    skins()->judgeSignDay();
    EXPECT_EQ(skins()->signDayCount, 1);
    EXPECT_EQ(store()->getIntegerForKey("AllSkinSignDay"), 1);
}

TEST_F(SkinTest, SignInDaysCountOnlyOnceTheSystemIsOpen) {
    start(3);
    at(JAN_2 + DAY);
    // A day has passed, but at level 3 the system is closed: the count stays at 1 and nothing is
    // stored.
    skins()->judgeSignDay();
    EXPECT_EQ(skins()->signDayCount, 1);
    EXPECT_FALSE(store()->hasKey("AllSkinSignDay"));
}

TEST_F(SkinTest, StandbyTouchListReadsBack) {
    start();
    skins()->setStandbyNeedShow(3);
    skins()->setStandbyNeedShow(5);
    EXPECT_EQ(skins()->getNeedTouchString(), "3_5_");
    EXPECT_EQ(ChangeSkinManager::getVectorNeedTouchByString("3_5_"), (std::vector<int>{3, 5}));
    // Empty pieces between the separators are dropped, and a piece that is no number reads as 0,
    // so only x and 7 give entries.
    EXPECT_EQ(ChangeSkinManager::getVectorNeedTouchByString("_x__7"), (std::vector<int>{0, 7}));
    // The list was not saved explicitly, so finding it after a restart shows that
    // setStandbyNeedShow stores each change.
    start();
    EXPECT_EQ(skins()->standbyTouch, (std::vector<int>{3, 5}));
    skins()->removeStandbyNeedTouch(3);
    EXPECT_EQ(store()->getStringForKey("StandbyNeedTouch"), "5_");
}

TEST_F(SkinTest, ExperienceRaisesTheLevelTwiceWhenItCovers) {
    start();
    // addSkinExp takes no skin number, so the chosen skin has to be set first.
    skins()->chosenSkin = 1;
    skins()->getSkinState(1).exp = 15;
    // 15 + 30 gives 45. Level 1 needs 20, which leaves 25; level 2 needs 20 more, which leaves 5
    // at level 3. A single step would have stopped at level 2 with 25.
    skins()->addSkinExp(30);
    EXPECT_EQ(skins()->getSkinState(1).level, 3);
    EXPECT_EQ(skins()->getSkinState(1).exp, 5);
    EXPECT_EQ(store()->getStringForKey("UserSkinData"), "1_1_5_3,2_0_0_1,3_0_0_1,");
    // The top level (need 0) takes no more.
    skins()->addSkinExp(100);
    EXPECT_EQ(skins()->getSkinState(1).exp, 5);
    EXPECT_EQ(skins()->getNowSkinLevelData()->skillPropId, 10003);
}

// An entry needs all four fields. Skins missing from the saved text are added from the table,
// after the saved ones, which is why the first case owns {3, 1} although its text is ordered by
// number. In the last case a_b_c_d has four fields and reads as skin 0 with its level raised to 1,
// while the shorter pieces vanish. Skin 0 is not in the table, so neither list names it.
TEST_F(SkinTest, SavedSkinTextIsReadSoundly) {
    const struct {
        const char* name;
        const char* saved;
        const char* text;
        std::vector<int> owned;
        std::vector<int> locked;
    } cases[] = {
        {"short entries skipped, table skins added", "2_1_0,3_1_4_2,", "1_1_0_1,2_0_0_1,3_1_4_2,", {3, 1}, {2}},
        {"a skin the table lost is kept but listed nowhere", "9_1_3_2,2_1_0_1,", "1_1_0_1,2_1_0_1,3_0_0_1,9_1_3_2,",
         {2, 1}, {3}},
        {"a level below 1 reads as 1", "2_0_5_-4,3_0_0_0,", "1_1_0_1,2_0_5_1,3_0_0_1,", {1}, {2, 3}},
        {"path 0 is owned whatever the text says", "1_0_0_1,", "1_1_0_1,2_0_0_1,3_0_0_1,", {1}, {2, 3}},
        {"damaged pieces", "a_b_c_d,,_,3_", "0_0_0_1,1_1_0_1,2_0_0_1,3_0_0_1,", {1}, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the settings of one case from reaching the next.
        m3test::emptySettingsStore();
        store()->setStringForKey("UserSkinData", c.saved);
        start();
        EXPECT_EQ(skins()->dataToString(), c.text);
        EXPECT_EQ(skins()->ownedList, c.owned);
        EXPECT_EQ(skins()->lockedList, c.locked);
    }
}

TEST_F(SkinTest, UnlockingKeepsTheListsWhole) {
    start();
    skins()->unLockSkinByIndex(1);  // owned already: no list changes
    EXPECT_EQ(skins()->ownedList, std::vector<int>{1});
    // Unlocking must not rely on finding the index here; skin 3 still has to become owned.
    skins()->lockedList.clear();    // an index missing from the locked list
    skins()->unLockSkinByIndex(3);
    // The repeated call must not put 3 into the owned list a second time.
    skins()->unLockSkinByIndex(3);
    EXPECT_EQ(skins()->ownedList, (std::vector<int>{1, 3}));
    EXPECT_TRUE(skins()->getSkinState(3).owned);
    EXPECT_EQ(store()->getStringForKey("UserSkinData"), "1_1_0_1,2_0_0_1,3_1_0_1,");
}

TEST(BundledSkins, ASkinsSkillBoosterIsFoundInTheModeOfLevelTen) {
    // This test does without the fixture and its small table, since the boosters it looks for
    // belong to the bundled data.
    ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin"));
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    skins->loadAllData();
    // Without the records or the levels there is nothing to find.
    EXPECT_EQ(skins->getSkinPropData(1), nullptr);
    ASSERT_TRUE(zub::RunDataManager::getInstance()->initDatas());
    // The records alone are not enough; the lookup also needs the levels, which are loaded next.
    EXPECT_EQ(skins->getSkinPropData(1), nullptr);
    ASSERT_TRUE(LevelManager::getInstance()->initialize());
    const zub::Prop* skill = skins->getSkinPropData(1);
    ASSERT_NE(skill, nullptr);
    // Levels count from 1 and the list from 0, so a skin at level 1 takes its skill from
    // levels[0].
    EXPECT_EQ(skill->propId, skins->getDataBySkinIndex(1)->levels[0].skillPropId);
    // A number that no skin has gives null, as does the level outside the list below.
    EXPECT_EQ(skins->getSkinPropData(42), nullptr);
    skins->getSkinState(1).level = 9;  // beyond its level list
    EXPECT_EQ(skins->getSkinPropData(1), nullptr);
}

}  // namespace
