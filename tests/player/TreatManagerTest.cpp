/*
 * Checks TreatManager against a packed game data table and a settings store. Target rows are
 * written as JSON, packed, and loaded into the EditorDataManager singleton, from which
 * loadEditorData() then builds the table of levels. The countdown tests move the clock and the
 * frames by hand and count the refresh events gathered in raised. TreatManager is itself a
 * singleton, so a test that needs it to read again from the store or the table calls
 * destroyInstance() first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/TreatManager.h"
#include "player/UserManager.h"
#include "tests/player/OfferFormsFixture.h"
#include "zubCore/EditorDataManager.h"

namespace m3test {
namespace {

class TreatManagerTest : public OfferFormsTest {
protected:
    // Table 14 from (level, minutes, goods rows) and the goods of table 9.
    void loadTargets(const std::string& rows) {
        // The rows text is spliced between the brackets, so a caller passes bare rows with commas
        // between them, and an empty string gives a table without rows. A link [9, 1] points at
        // row 1 of table 9, counted from 0, which is goods 11 with count 30.
        fwtest::writeText(dir + "treat.json", R"({"tables": [
          {"number": 9, "columns": 2, "rows": [[0, 5], [11, 30], [2, 3], [1, 200]]},
          {"number": 14, "columns": 2, "rows": [)" + rows + "]}]}");
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(fwtest::runPacker("gamedata", dir + "treat.json", dir + "treat.bin"), 0);
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile(dir + "treat.bin"));
    }
    static TreatManager* treat() { return TreatManager::getInstance(); }
    static void topLevel(int level) { UserManager::getInstance()->getUserRef()->setTopLevelId(level); }
};

TEST_F(TreatManagerTest, TheFirstRowOfALevelWinsWithItsRewardsInLinkOrder) {
    loadTargets(R"({"cells": [10, 30], "links": [[9, 0], [9, 1]]},
                   {"cells": [25, 60], "links": [[9, 2]]},
                   {"cells": [10, 90], "links": [[9, 3]]})");
    // The result counts the rows read, 3, while the table keeps 2 levels: the second row for level
    // 10, with 90 minutes, is dropped.
    EXPECT_EQ(treat()->loadEditorData(), 3);
    ASSERT_EQ(treat()->getTreatTable().size(), 2u);
    const TreatItem ten = treat()->getTreatDataByLevel(10);
    EXPECT_EQ(ten.minutes, 30);
    ASSERT_EQ(ten.rewards.size(), 2u);
    EXPECT_EQ(ten.rewards[0].goodsId, 0);
    EXPECT_EQ(ten.rewards[0].goodsNum, 5);
    EXPECT_EQ(ten.rewards[1].goodsId, 11);
    EXPECT_EQ(ten.rewards[1].goodsNum, 30);
    EXPECT_FALSE(ten.rewards[1].flag);
    EXPECT_TRUE(treat()->isInTreatLevel(25));

    // An unknown level yields a zeroed item rather than an error, so a caller tells it by level 0
    // or asks isInTreatLevel().
    const TreatItem none = treat()->getTreatDataByLevel(11);
    EXPECT_EQ(none.level, 0);
    EXPECT_EQ(none.minutes, 0);
    EXPECT_TRUE(none.rewards.empty());
    EXPECT_FALSE(treat()->isInTreatLevel(11));
}

TEST_F(TreatManagerTest, TheNextTargetIsTheFirstAboveTheTopLevel) {
    // The next target lies strictly above the top level: with top 25 the answer is 40, not 25
    // itself.
    const struct {
        const char* name;
        const char* rows;
        int top, next;
    } cases[] = {
        {"between targets", "[10, 1], [25, 1], [40, 1]", 25, 40},
        {"below the first", "[10, 1], [25, 1], [40, 1]", 3, 10},
        {"at the last", "[10, 1], [25, 1], [40, 1]", 40, TreatManager::kNoTarget},
        {"an empty table", "", 1, TreatManager::kNoTarget},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the instance would carry the levels of the case before into the next one.
        TreatManager::destroyInstance();
        loadTargets(c.rows);
        treat()->loadEditorData();
        topLevel(c.top);
        EXPECT_EQ(treat()->getNextTreatLevel(), c.next);
    }
}

TEST_F(TreatManagerTest, EachSetterWritesItsKeyAtOnceAndAFreshProfileReadsTheDefaults) {
    treat()->loadSaveData();
    EXPECT_EQ(treat()->getNowTreatLevel(), -1);
    EXPECT_FALSE(treat()->isTreatOpen());
    EXPECT_EQ(treat()->getLimitTimmer(), 0);

    treat()->setTreatIsOpen(true);
    treat()->setHasLimit(true);
    treat()->setNowTreatLevel(40);
    treat()->setStartLevel(12);
    treat()->setLimitTimmer(NOW + 600);
    EXPECT_TRUE(store()->getBoolForKey(TreatManager::kOpenKey, false));
    EXPECT_TRUE(store()->getBoolForKey(TreatManager::kBonusLostKey, false));
    EXPECT_EQ(store()->getIntegerForKey(TreatManager::kLevelKey, 0), 40);
    EXPECT_EQ(store()->getIntegerForKey(TreatManager::kStartLevelKey, 0), 12);
    // The key is spelled out here, so a change to its text fails the test even when writer and
    // reader still agree.
    EXPECT_EQ(store()->getIntegerForKey("TreatLimitTimmer", 0), NOW + 600);
    EXPECT_EQ(treat()->getSecondsLeft(), 0) << "left to the next countdown step";

    TreatManager::destroyInstance();
    treat()->loadSaveData();
    EXPECT_TRUE(treat()->isTreatOpen());
    EXPECT_TRUE(treat()->isBonusLost());
    EXPECT_EQ(treat()->getNowTreatLevel(), 40);
    EXPECT_EQ(treat()->getStartLevel(), 12);
    EXPECT_EQ(treat()->getLimitTimmer(), NOW + 600);
}

TEST_F(TreatManagerTest, TheCountdownPostsWhileItRunsOnceMoreAtTheEndAndThenNoMore) {
    listen({TreatManager::kRefreshEvent});
    store()->setIntegerForKey(TreatManager::kEndTimeKey, NOW + 90);
    loadTargets("");
    treat()->load();
    oneCheck();
    EXPECT_EQ(treat()->getSecondsLeft(), 90);
    EXPECT_EQ(treat()->getReduTimmer(), "01:30");
    raised.clear();
    frames(60);
    // The event is throttled: 60 frames bring about ten posts, not one for each frame.
    EXPECT_GE(raised.size(), 9u) << "about ten a second";
    EXPECT_LE(raised.size(), 11u);

    advance(90);
    raised.clear();
    oneCheck();
    EXPECT_EQ(treat()->getSecondsLeft(), 0);
    EXPECT_EQ(treat()->getReduTimmer(), "");
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(store()->getIntegerForKey(TreatManager::kEndTimeKey, -1), 0);
    EXPECT_EQ(raised.size(), 1u);
    frames(60);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(TreatManagerTest, LongCountdownsShowHoursAndTheStepSkipsWithoutAnEndTime) {
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; below an hour the text has two fields, as
    // in 01:30.
    treat()->setLimitTimmer(NOW + 3700);
    treat()->createScheduler();
    oneCheck();
    EXPECT_EQ(treat()->getReduTimmer(), "01:01:40");

    listen({TreatManager::kRefreshEvent});
    treat()->setLimitTimmer(0);
    oneCheck();
    EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace m3test
