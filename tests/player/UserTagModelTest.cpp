/*
 * Covers the player tags that UserTagModel works out from its history of launches, payments, prop
 * uses and level fails, kept in LDA.json. A test usually writes a history file, loads it, adds one
 * event and reads tags by group and subgroup, where -1 means unset. The clock and time zone are
 * frozen, so ages and hours of day are exact to the second. The later tests deal with the file
 * itself: its layout, reading it back, setting a damaged one aside and failing to write.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "os/Seam.h"
#include "player/UserTagManager.h"
#include "player/UserTagModel.h"

namespace fs = std::filesystem;

namespace {

// 64 bits wide, so that products such as the microsecond value given to the clock do not overflow.
const int64_t kDay = 86400;
// Monday 2024-01-08, 12:00 UTC.
const int64_t kNow = 1704715200;

// Only the launch list is given; the members left out of the file read as empty.
std::string launches(const std::vector<int64_t>& times) {
    std::string text = "{\"launchRecord\":[";
    for (size_t i = 0; i < times.size(); ++i) text += (i ? "," : "") + std::to_string(times[i]);
    return text + "]}";
}

std::vector<int64_t> repeat(int64_t time, int count) { return std::vector<int64_t>(count, time); }

class UserTagModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = eng::FileUtils::getInstance();
        // Saved first, because the temporary folder is made inside the real writable path and
        // TearDown() has to restore it.
        savedWritable = files->getWritablePath();
        std::string pattern = savedWritable + "tags-XXXXXX";
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        folder = pattern + "/";
        files->setWritablePath(folder);
        // Day of week and time of day depend on the zone, so at offset 0 noon UTC is also noon for
        // the tags.
        sys::Seam::fixTimeZone(0);
        // The clock takes microseconds, while the history holds seconds.
        sys::Seam::freezeClock(kNow * 1000000);
        eng::Log::clear();
    }

    void TearDown() override {
        files->setWritablePath(savedWritable);
        sys::Seam::reset();
        std::error_code error;
        fs::remove_all(folder, error);
    }

    void file(const std::string& name, const std::string& text) {
        std::ofstream(folder + name, std::ios::binary) << text;
    }

    std::string contents(const std::string& name) {
        std::ifstream in(folder + name, std::ios::binary);
        std::ostringstream text;
        // A missing file gives an empty string just like an empty one, so tests that care about
        // the difference ask fs::exists().
        text << in.rdbuf();
        return text.str();
    }

    // A model that read `text` from the tag file and recorded this launch.
    UserTagModel launchedWith(const std::string& text) {
        file("LDA.json", text);
        UserTagModel model;
        // load() has to come first: launch() adds the current time to the history just read and
        // works out the launch tags.
        model.load();
        model.launch();
        return model;
    }

    eng::FileUtils* files = nullptr;
    std::string savedWritable;
    std::string folder;
};

struct LaunchCase {
    const char* name;
    std::vector<int64_t> earlier;  // launch records before this one
    int group, subgroup, expected;
};

TEST_F(UserTagModelTest, LaunchTagsHoldOnTheirBoundaries) {
    // Old enough that the rule for a recent first launch does not apply, so these cases depend on
    // the count alone.
    const int64_t old = kNow - 10 * kDay;  // a Friday noon, more than 3 days back
    const int64_t saturday = kNow - 2 * kDay;
    const int64_t mondayBefore = kNow - 7 * kDay;
    // The launch made by the test falls on a Monday and counts too: 4 + 1 weekday launches against
    // 1 on a weekend differ by 4. The next list gives 8 + 1 against 2, a difference of 7.
    std::vector<int64_t> fiveWeekdayOneWeekend = repeat(mondayBefore, 4);
    fiveWeekdayOneWeekend.push_back(saturday);
    std::vector<int64_t> nineWeekdayTwoWeekend = repeat(mondayBefore, 8);
    nineWeekdayTwoWeekend.insert(nineWeekdayTwoWeekend.end(), {saturday, saturday});
    // In subgroup 1 the age of the oldest launch goes before the count: one second short of 4 days
    // gives 3, and so do 31 launches since yesterday. Subgroup 3 picks the part of the day with
    // the most launches: 08:00 and 07:00 outvote the noon launch, 02:00 and 01:00 are not counted,
    // and one morning against one noon is a tie that sets nothing.
    const LaunchCase cases[] = {
        {"5 launches", repeat(old, 4), 1, 1, 1},
        {"6 launches leave it unset", repeat(old, 5), 1, 1, -1},
        {"10 launches leave it unset", repeat(old, 9), 1, 1, -1},
        {"11 launches", repeat(old, 10), 1, 1, 4},
        {"30 launches", repeat(old, 29), 1, 1, 4},
        {"31 launches", repeat(old, 30), 1, 1, 5},
        {"oldest 3 days 23 h back", {kNow - 4 * kDay + 1}, 1, 1, 3},
        {"oldest 4 days back", {kNow - 4 * kDay}, 1, 1, 1},
        {"31 launches, oldest 1 day back", repeat(kNow - kDay, 30), 1, 1, 3},
        {"weekday minus weekend 4", fiveWeekdayOneWeekend, 1, 2, 1},
        {"weekday minus weekend 7", nineWeekdayTwoWeekend, 1, 2, -1},
        {"as many weekend as weekday", {saturday}, 1, 2, 3},
        {"more weekend", {saturday, saturday}, 1, 2, 2},
        {"one launch today", {}, 1, 4, 3},
        {"three launches today", {kNow - 3600, kNow - 7200}, 1, 4, 2},
        {"five launches today", repeat(kNow - 3600, 4), 1, 4, 1},
        {"yesterday does not count as today", repeat(kNow - kDay, 4), 1, 4, 3},
        {"noon is afternoon", {}, 1, 3, 2},
        {"mornings the most", {kNow - 4 * 3600, kNow - 5 * 3600}, 1, 3, 1},
        {"evenings the most", {kNow - 14 * 3600, kNow - 15 * 3600}, 1, 3, 3},
        {"a tie sets nothing", {kNow - 4 * 3600}, 1, 3, -1},
        {"night launches count in no part", {kNow - 10 * 3600, kNow - 11 * 3600}, 1, 3, 2},
    };
    for (const LaunchCase& c : cases) {
        // The current launch is added to the listed ones, so 4 earlier entries make the case of 5
        // launches.
        UserTagModel model = launchedWith(launches(c.earlier));
        EXPECT_EQ(model.getUserTag(c.group, c.subgroup), c.expected) << c.name;
    }
}

TEST_F(UserTagModelTest, LaunchesOlderThanThirtyDaysAreDropped) {
    // An entry exactly 30 days old is kept and one a second older is dropped; the current launch
    // is appended at the end.
    UserTagModel model = launchedWith(launches({kNow - 30 * kDay - 1, kNow - 30 * kDay}));
    EXPECT_EQ(model.launchRecord(), (std::vector<int>{int(kNow - 30 * kDay), int(kNow)}));
}

struct PayCase {
    const char* name;
    const char* earlier;  // the tag file's pay record
    float cash;
    // Expected tags for the last week, the last month and the whole history, which are subgroups
    // 1, 2 and 3 of group 3.
    int week, month, all;
};

TEST_F(UserTagModelTest, PayTagsHoldOnTheirBoundaries) {
    const std::string eightDays = std::to_string(kNow - 8 * kDay);
    const std::string lastInMonth = std::to_string(kNow - 30 * kDay + 1);
    // Exactly 30 days back is already outside the month for payments, whereas a launch of that age
    // is still kept.
    const std::string pastMonth = std::to_string(kNow - 30 * kDay);
    // These strings must outlive the cases, which keep only their c_str() pointers.
    const std::string p8 = "[{\"payId\":1,\"payTime\":" + eightDays + ",\"cash\":12}]";
    const std::string pIn = "[{\"payId\":1,\"payTime\":" + lastInMonth + ",\"cash\":12}]";
    const std::string pOut = "[{\"payId\":1,\"payTime\":" + pastMonth + ",\"cash\":12}]";
    // The limits themselves often fall between two tags: exactly 5 or 10 leaves week and month
    // unset, and exactly 6 leaves the total unset. With 12 paid eight days back and 0.5 now, the
    // week sees 0.5, the month and the total 12.5. A payment past the month still counts in the
    // total.
    const PayCase cases[] = {
        {"12 today", "[]", 12, 1, 1, 2},
        {"exactly 5", "[]", 5, -1, -1, 3},
        {"exactly 10", "[]", 10, -1, -1, 2},
        {"exactly 6 in all", "[]", 6, 2, 2, -1},
        {"30 in all", "[]", 30, 1, 1, 1},
        {"nothing paid", "[]", 0, 4, 4, 4},
        {"12 eight days back", p8.c_str(), 0.5f, 3, 1, 2},
        {"12 one second inside the month", pIn.c_str(), 0, 4, 1, 2},
        {"12 exactly thirty days back", pOut.c_str(), 0, 4, 4, 2},
    };
    for (const PayCase& c : cases) {
        file("LDA.json", std::string("{\"payRecord\":") + c.earlier + "}");
        UserTagModel model;
        model.load();
        // The tags are worked out when a payment is recorded, so the cases about older money pay 0
        // or a small sum to trigger it.
        model.pay(7, c.cash);
        EXPECT_EQ(model.getUserTag(3, 1), c.week) << c.name;
        EXPECT_EQ(model.getUserTag(3, 2), c.month) << c.name;
        EXPECT_EQ(model.getUserTag(3, 3), c.all) << c.name;
    }
}

TEST_F(UserTagModelTest, FailTagsFollowTheCountAndTheRecentPasses) {
    // One fail gives 10; from two on the tag is the number of fails less one, up to 5, where it
    // stays however many follow.
    const struct {
        int fails;
        int expected;
    } cases[] = {{1, 10}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {9, 5}};
    for (const auto& c : cases) {
        UserTagModel model;
        for (int i = 0; i < c.fails; ++i) model.failTopLevel();
        EXPECT_EQ(model.getUserTag(2, 1), c.expected) << c.fails << " fails";
        EXPECT_EQ(model.getUserTag(2, 3), 1) << c.fails << " fails";
    }
    file("LDA.json", "{\"topLevelFailRecord\":[9,1,1,1,1,1],\"topLevelFailCount\":0}");
    UserTagModel model;
    model.load();
    model.failTopLevel();  // the oldest pass (9) is trimmed away first
    EXPECT_EQ(model.topLevelFailRecord(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(model.getUserTag(2, 1), 10);
    EXPECT_EQ(model.getUserTag(2, 3), 1);
    // A pass appends the number of fails before it, here 1, and sets the count back to 0. It does
    // not trim, so the list may hold six entries until the next fail.
    model.passTopLevel();
    EXPECT_EQ(model.topLevelFailRecord(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(model.topLevelFailCount(), 0);
}

TEST_F(UserTagModelTest, FirstStartWritesTheFileWithItsMembersInOrder) {
    // The manager is shared by the whole process, so init() runs before the test and again after
    // it to leave no history behind.
    UserTagManager::getInstance()->init();
    UserTagManager::getInstance()->load();
    // Compared as exact text, so a change in member order or spacing fails here too.
    EXPECT_EQ(contents("LDA.json"), "{\"launchRecord\":[" + std::to_string(kNow) +
                                        "],\"payRecord\":[],\"topLevelFailRecord\":[],\"usePropRecord\":[],"
                                        "\"topLevelFailCount\":0}");
    EXPECT_EQ(UserTagManager::getInstance()->getUserTag(1, 1), 3);
    EXPECT_EQ(UserTagManager::getInstance()->getUserTag(1, 4), 3);
    // No payment has been recorded, so the tag is unset; a recorded payment of 0 would give 4
    // instead.
    EXPECT_EQ(UserTagManager::getInstance()->getUserTag(3, 3), -1);
    UserTagManager::getInstance()->init();
}

TEST_F(UserTagModelTest, HistoryRoundTripsThroughTheFile) {
    {
        // Nothing is saved explicitly: each call writes the file itself, and the inner block ends
        // the first model before a second one reads.
        UserTagModel model;
        model.launch();
        model.pay(106, 1.99f);
        model.useProp(3);
        model.failTopLevel();
        model.failTopLevel();
        model.passTopLevel();
        model.failTopLevel();
    }
    UserTagModel model;
    model.load();
    ASSERT_EQ(model.payRecord().size(), 1u);
    EXPECT_EQ(model.payRecord()[0].payId, 106);
    EXPECT_EQ(model.payRecord()[0].payTime, kNow);
    EXPECT_FLOAT_EQ(model.payRecord()[0].cash, 1.99f);
    ASSERT_EQ(model.usePropRecord().size(), 1u);
    EXPECT_EQ(model.usePropRecord()[0].propId, 3);
    // Two fails and then a pass are stored as the entry 2, and the fail after it is the open count
    // of 1.
    EXPECT_EQ(model.topLevelFailRecord(), std::vector<int>{2});
    EXPECT_EQ(model.topLevelFailCount(), 1);
    EXPECT_EQ(model.launchRecord(), std::vector<int>{int(kNow)});
    EXPECT_FALSE(fs::exists(folder + "LDA.json.damaged-1"));
}

TEST_F(UserTagModelTest, ASecondLaunchInOneProcessReadsTheHistoryOnce) {
    UserTagManager::getInstance()->init();
    // If each load read the file again, the second would add its one entry to the one in memory
    // and then the new launch, making 3 instead of 2.
    for (int launch = 1; launch <= 3; ++launch) {
        UserTagManager::getInstance()->load();
        EXPECT_EQ(UserTagManager::getInstance()->getModel()->launchRecord().size(), static_cast<size_t>(launch))
            << "one entry per launch, not the file added to what is held";
    }
    UserTagManager::getInstance()->init();
}

TEST_F(UserTagModelTest, RecordsWithMissingMembersReadThemAsZero) {
    // A bad member inside a record costs only that member: payTime "x" reads as 0 while cash 2.5
    // is kept, and an empty object is still an entry. A record that is no object at all counts as
    // damage instead.
    file("LDA.json", "{\"payRecord\":[{\"payId\":5},{\"cash\":2.5,\"payTime\":\"x\"}],\"usePropRecord\":[{}]}");
    UserTagModel model;
    model.load();
    ASSERT_EQ(model.payRecord().size(), 2u);
    EXPECT_EQ(model.payRecord()[0].payId, 5);
    EXPECT_EQ(model.payRecord()[0].cash, 0);
    EXPECT_EQ(model.payRecord()[1].payTime, 0);
    EXPECT_FLOAT_EQ(model.payRecord()[1].cash, 2.5f);
    ASSERT_EQ(model.usePropRecord().size(), 1u);
    EXPECT_EQ(model.usePropRecord()[0].time, 0);
}

TEST_F(UserTagModelTest, DamagedFilesAreKeptAsideBeforeTheFreshOneIsWritten) {
    const std::string recent = std::to_string(kNow - 60);
    const struct {
        const char* name;
        std::string text;
        // Elements are taken in until the first bad one, and what was read by then stays in memory
        // although the file is set aside.
        std::vector<int> launchesRead;  // what the reader kept before the bad element
    } cases[] = {
        {"not JSON", "{\"launchRecord\":[1,", {}},
        {"array root", "[1,2,3]", {}},
        {"text element first", "{\"launchRecord\":[\"x\"," + recent + "]}", {}},
        {"text element after one read", "{\"launchRecord\":[" + recent + ",\"x\"]}", {int(kNow - 60)}},
        {"launch list not an array", "{\"launchRecord\":5}", {}},
        {"pay element not an object", "{\"launchRecord\":[" + recent + "],\"payRecord\":[3]}", {int(kNow - 60)}},
        {"fail count a text", "{\"topLevelFailCount\":\"2\"}", {}},
    };
    for (const auto& c : cases) {
        std::error_code error;
        // Removed so that the number 1 is free again; otherwise the next case would be kept as
        // damaged-2.
        fs::remove(folder + "LDA.json.damaged-1", error);
        file("LDA.json", c.text);
        eng::Log::clear();
        UserTagModel model;
        model.load();
        EXPECT_EQ(model.launchRecord(), c.launchesRead) << c.name;
        EXPECT_EQ(contents("LDA.json.damaged-1"), c.text) << c.name;
        EXPECT_TRUE(eng::Log::contains("kept as " + folder + "LDA.json.damaged-1")) << c.name;
        // The file is moved, not copied, so the launch below creates a new one instead of
        // overwriting the only copy.
        EXPECT_FALSE(fs::exists(folder + "LDA.json")) << c.name;
        model.launch();
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the text.
        EXPECT_EQ(contents("LDA.json").rfind("{\"launchRecord\":[", 0), 0u) << c.name;
    }
}

TEST_F(UserTagModelTest, AnEarlierDamagedFileIsNeverReplaced) {
    file("LDA.json.damaged-1", "first");
    file("LDA.json", "second");
    UserTagModel model;
    model.load();
    EXPECT_EQ(contents("LDA.json.damaged-1"), "first");
    // The next free number is used, so an older copy is not overwritten.
    EXPECT_EQ(contents("LDA.json.damaged-2"), "second");
}

TEST_F(UserTagModelTest, EmptyOrMissingFileStartsEmptyWithoutSettingAnythingAside) {
    file("LDA.json", "");
    UserTagModel model;
    model.load();
    // An empty file holds nothing worth keeping, so it is treated as a first start and not as
    // damage.
    EXPECT_TRUE(model.launchRecord().empty());
    fs::remove(folder + "LDA.json");
    model.load();
    EXPECT_FALSE(fs::exists(folder + "LDA.json.damaged-1"));
}

TEST_F(UserTagModelTest, AFailedWriteIsLoggedAndTheHistoryStaysInMemory) {
    fs::create_directory(folder + "LDA.json");  // a folder in the file's place: no write can land
    UserTagModel model;
    // A failed save is only logged; the calls return normally and later events still add to the
    // history held in memory.
    model.launch();
    model.pay(1, 2);
    EXPECT_TRUE(eng::Log::contains("LDA.json; the history stays in memory"));
    EXPECT_EQ(model.launchRecord(), std::vector<int>{int(kNow)});
    EXPECT_EQ(model.payRecord().size(), 1u);
}

}  // namespace
