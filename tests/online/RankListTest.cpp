/*
 * Drives the ranking part of the data server manager against a scripted test server and checks its
 * lists, settings and cache file. A pull posts the score, then asks for the rows around the
 * player; the reply fills the rank list, from which a display list is taken, and the rows go to
 * the cache. A later start can serve from that cache, and paging adds rows at either end of the
 * display list. The manager is one shared object, so tests delete it to imitate a restart while
 * settings and cache file stay.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/files/FileUtils.h"
#include "os/Seam.h"
#include "tests/online/DataServerFixture.h"

namespace {

using zub::DataServerManager;
using zub::RankingInfo;

class RankListTest : public m3test::DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        script(me("me1"));
        // Events listened for here are collected in raised, which the paging tests wait on.
        listen({"ReInitRankHeight"});
    }
    static std::vector<int> ranks(const std::vector<RankingInfo>& rows) {
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row.rank);
        return out;
    }
    static std::vector<int> listRanks() {
        std::vector<int> out;
        for (int i = 0; i < manager()->getListRankSize(0); ++i) out.push_back(manager()->getListRankInfo(0, i)->rank);
        return out;
    }
    static std::string cachePath() {
        return eng::FileUtils::getInstance()->getWritablePath() + DataServerManager::RANK_CACHE_FILE;
    }
    static std::string readFileText() {
        std::ifstream in(cachePath());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// With seven rows the display list starts at the fifth. Shorter lists depend on the source: five
// rows give 2 and 3 from a reply but 4 and 5 from the cache, and four rows give nothing from a
// reply but all four from the cache.
TEST_F(RankListTest, TheDisplayListTakesItsRowsFromRepliesAndCaches) {
    const struct {
        std::vector<int> rows;
        std::vector<int> fromReply;
        std::vector<int> fromCache;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, {5, 6, 7}, {5, 6, 7}},
        {{1, 2, 3, 4, 5}, {2, 3}, {4, 5}},
        {{1, 2, 3}, {2}, {3}},
        {{1, 2, 3, 4}, {}, {1, 2, 3, 4}},
        {{1, 2}, {}, {1, 2}},
        {{1}, {}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.size());
        configured();
        pullWith(c.rows);
        EXPECT_EQ(manager()->getRankSize(0), static_cast<int>(c.rows.size()));
        EXPECT_EQ(listRanks(), c.fromReply);

        delete DataServerManager::_instance;
        // With the check flag cleared and the refresh time 600 seconds ahead no pull is due, so
        // pullFromAllRank() on the new manager answers from the cache file.
        store()->setBoolForKey("NeedCheckRankFlag", false);
        store()->setIntegerForKey("RankNextRefreshTime", static_cast<int>(NOW) + 600);
        manager()->load();
        manager()->pullFromAllRank();
        EXPECT_EQ(listRanks(), c.fromCache);
        delete DataServerManager::_instance;
    }
}

// The first row of a reply is the player's own. The change is the old place minus the new one: 120
// - 100 = 20 gained, 120 - 130 = -10 lost, and an unchanged place gives 0 and no tip.
TEST_F(RankListTest, FromOneHundredTwentyTheNextPlaceDecidesTheChange) {
    const struct {
        int next;
        int up;
        bool tip;
    } cases[] = {{100, 20, true}, {130, -10, true}, {120, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        configured();
        pullWith({120});
        pullWith({c.next});
        EXPECT_EQ(manager()->getHowManyRankUP(), c.up);
        EXPECT_EQ(manager()->isNeedShowRankChangeForm(), c.tip);
        delete DataServerManager::_instance;
        // The change is kept in the settings too, so deleting the manager alone would carry it
        // into the next case.
        m3test::emptySettingsStore();
    }
}

TEST_F(RankListTest, TheCacheKeepsEveryNicknameAndStillReadsTheOldText) {
    std::vector<RankingInfo> rows = rowsRanked({1, 2, 3});
    // Comma and bar separate the old text form, and null was its word for an empty field, so these
    // values show that the present form depends on none of them.
    rows[0].nick = "a,b";
    rows[1].nick = "x|y";
    rows[2].nick = "null";
    rows[2].picture = "https://p.example/a,b|c";
    manager()->saveRankToFile(0, rows);
    const auto back = manager()->readRankFromFile(0);
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].nick, rows[i].nick);
        EXPECT_EQ(back[i].uid, rows[i].uid);
        EXPECT_EQ(back[i].picture, rows[i].picture);
    }

    // In the old text bars end the rows and commas split six fields. The last piece has only two,
    // so two of three rows come back. The temporary stream closes at the end of the statement,
    // which puts the text on disk before the read.
    std::ofstream(cachePath()) << "5,u5,DE,Ann,40,null|6,u6,null,Bob,41,https://p/b.png|7,short|";
    const auto old = manager()->readRankFromFile(0);
    ASSERT_EQ(old.size(), 2u) << "the short piece is skipped";
    EXPECT_EQ(old[0].rank, 5);
    EXPECT_EQ(old[0].picture, "");
    EXPECT_EQ(old[1].countryCode, "");
    EXPECT_EQ(old[1].score, 41);

    // The second entry is a bare number and the third has a string as rank and no other fields.
    // Each is skipped by itself, so the row after them is still read.
    std::ofstream(cachePath()) << R"([{"rank":1,"uid":"a","countryCode":"","nick":"","score":2,"picture":""},)"
                               << R"(7,{"rank":"2"},{"rank":3,"uid":"c","countryCode":"","nick":"","score":4,"picture":""}])";
    EXPECT_EQ(ranks(manager()->readRankFromFile(0)), (std::vector<int>{1, 3})) << "damaged entries skipped";
    std::ofstream(cachePath()) << "[{";
    EXPECT_TRUE(manager()->readRankFromFile(0).empty());

    manager()->saveRankToFile(0, {});
    EXPECT_EQ(readFileText(), "[{") << "an empty list leaves the file";
}

TEST_F(RankListTest, AFailedPullLeavesListsAndCache) {
    configured();
    pullWith({1, 2, 3, 4, 5, 6, 7});
    const std::string cache = readFileText();
    // The score post succeeds and only the request for rows fails, so the pull gets as far as it
    // can without anything to store.
    replyPost(1);
    server.reply("POST", "/rank/getAroundUserRakInfo", 500, "");
    manager()->pullOnceRank();
    ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
    EXPECT_EQ(manager()->getRankSize(0), 7);
    EXPECT_EQ(readFileText(), cache);
}

TEST_F(RankListTest, TheRefreshTimerAsksOnItsFirstCheckAndThenEveryTwentyMinutes) {
    configured()->load();
    manager()->setRankRefreshEnabled(true);
    replyPost(1);
    replyAround({9});
    frames(2);
    ASSERT_TRUE(waitFor("/rank/setRaktype", 1));
    EXPECT_EQ(manager()->getRankNextRefreshTime(), NOW + 1200);
    // The pull must be over before the clock moves, or a pull in flight could be why nothing is
    // asked at 1199 seconds.
    ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
    advance(1199);
    frames(10);
    idle();
    EXPECT_EQ(requests("/rank/setRaktype").size(), 1u);
    replyPost(1);
    replyAround({9});
    advance(1);
    ASSERT_TRUE(waitFor("/rank/setRaktype", 2));
}

// Neither the flag nor the stored time calls for a pull here, so the number of cached rows
// decides: one makes the first check ask, two are served as they are.
TEST_F(RankListTest, ACacheOfFewerThanTwoRowsMakesTheFirstCheckOfARunAsk) {
    for (size_t cached : {1u, 2u}) {
        SCOPED_TRACE(cached);
        store()->setIntegerForKey("RankNextRefreshTime", static_cast<int>(NOW) + 600);
        store()->setBoolForKey("NeedCheckRankFlag", false);
        manager()->saveRankToFile(0, rowsRanked(cached == 1 ? std::vector<int>{4} : std::vector<int>{4, 5}));
        // The server keeps the requests of the earlier case, so the count starts from here.
        const size_t before = requests("/rank/setRaktype").size();
        configured()->load();
        manager()->setRankRefreshEnabled(true);
        replyPost(1);
        replyAround({4});
        frames(3);
        idle();
        EXPECT_EQ(requests("/rank/setRaktype").size(), before + (cached < 2 ? 1 : 0));
        if (cached == 2) EXPECT_EQ(listRanks(), (std::vector<int>{4, 5})) << "served from the cache";
        ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
        delete DataServerManager::_instance;
    }
}

TEST_F(RankListTest, APullInFlightBlocksAnotherAndTheOrderNoticeStillPulls) {
    configured();
    // Holding the reply keeps the first pull open while the second call is made. Status 0 is a
    // failed post, but with this message the pull still goes on to ask for the rows.
    const int held = server.hold("POST", "/rank/setRaktype", 200,
                                 R"({"status":0,"msg":"notice :score do not match order"})");
    replyAround({3});
    manager()->pullOnceRank();
    ASSERT_TRUE(server.waitHeld(held));
    manager()->pullOnceRank();
    server.release(held);
    ASSERT_TRUE(waitFor("/rank/getAroundUserRakInfo", 1));
    ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
    EXPECT_EQ(requests("/rank/setRaktype").size(), 1u);
    EXPECT_EQ(manager()->getRankSize(0), 1);

    replyPost(0, "refused");
    manager()->pullOnceRank();
    ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
    idle();
    EXPECT_EQ(requests("/rank/getAroundUserRakInfo").size(), 1u) << "another failure stops";
}

// The pull counts as in flight although no request leaves. If the flag were not cleared some
// frames later, it would block the pulls that follow.
TEST_F(RankListTest, AScorePostBeforeConfigurationStillFreesThePull) {
    manager()->pullOnceRank();
    EXPECT_TRUE(manager()->isPullInFlight());
    ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
    EXPECT_TRUE(server.received().empty());
}

// Index -1 asks above the first row, and an index equal to the list size asks below the last.
// Places count from zero: above rank 45 the page ends at 43, which is rank 44, and starts 19
// earlier at 24. Near the top the start is held at 0. Below 5040 the end is held at 5050, where a
// full page would reach 5059.
TEST_F(RankListTest, PagingAsksForTheRowsBesideTheList) {
    const struct {
        const char* name;
        int own;
        std::vector<int> list;
        int index;
        int start, end;
    } cases[] = {
        {"above from 45", 50, {45, 46}, -1, 24, 43},
        {"above from 10", 50, {10, 11}, -1, 0, 8},
        {"above from 3", 50, {3, 4}, -1, 0, 1},
        {"below from 60", 50, {59, 60}, 2, 60, 79},
        {"below from 5040", 50, {5039, 5040}, 2, 5040, 5050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serveFromCache(c.own, c.list);
        ASSERT_EQ(listRanks(), c.list);
        const size_t before = requests("/rank/getUserRakInfo").size();
        server.reply("POST", "/rank/getUserRakInfo", 200, R"({"status":1,"msg":"","data":[]})");
        // Cleared so that the wait below sees this page's event and not an earlier one.
        raised.clear();
        manager()->pullRankDynamic(0, c.index);
        ASSERT_TRUE(waitFor("/rank/getUserRakInfo", before + 1));
        const auto form = requests("/rank/getUserRakInfo").back().form;
        EXPECT_EQ(form.at("start"), std::to_string(c.start));
        EXPECT_EQ(form.at("end"), std::to_string(c.end));
        ASSERT_TRUE(m3test::runFramesUntil([&] { return !raised.empty(); })) << "an empty page still fires";
    }
    serveFromCache(50, {59, 60});
    const size_t before = server.received().size();
    manager()->pullRankDynamic(0, 1);
    manager()->pullRankDynamic(2, -1);
    idle(100);
    EXPECT_EQ(server.received().size(), before) << "an index inside the list, and an unknown type, ask nothing";
}

// A new row's rank is the page's start plus its number in the reply. Above 45 the start is 24,
// giving 25 and 26; below 46 the start is 46, giving 47.
TEST_F(RankListTest, APageGoesBeforeOrAfterTheListWithItsOffset) {
    serveFromCache(50, {45, 46});
    server.reply("POST", "/rank/getUserRakInfo", 200, rankBody({0, 1, 2}));
    manager()->pullRankDynamic(0, -1);
    ASSERT_TRUE(m3test::runFramesUntil([&] { return manager()->getListRankSize(0) == 4; }));
    EXPECT_EQ(listRanks(), (std::vector<int>{25, 26, 45, 46})) << "reply row 0 skipped, ranks from 24";
    server.reply("POST", "/rank/getUserRakInfo", 200, rankBody({0, 1}));
    manager()->pullRankDynamic(0, 4);
    ASSERT_TRUE(m3test::runFramesUntil([&] { return manager()->getListRankSize(0) == 5; }));
    EXPECT_EQ(listRanks().back(), 47);
    raised.clear();
    server.reply("POST", "/rank/getUserRakInfo", 500, "");
    manager()->pullRankDynamic(0, 5);
    ASSERT_TRUE(m3test::runFramesUntil([&] { return !raised.empty(); })) << "a failed page still fires";
    EXPECT_EQ(manager()->getListRankSize(0), 5);
}

// "..." stands for dropped characters: a name whose display width fits comes back whole.
TEST(RankNickname, IsShortenedByDisplayWidth) {
    // A letter has width one and each of these 3-byte characters two, so four of them fill the
    // limit of 8. Text that is not valid UTF-8 comes back unchanged even at nine bytes. One
    // literal is split before "cdef" because the hex escape would otherwise swallow those letters.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"ten letters", "abcdefghij", "abcdefgh..."},
        {"eight letters", "abcdefgh", "abcdefgh"},
        {"nine letters, one over", "abcdefghi", "abcdefgh..."},
        {"empty", "", ""},
        {"four 3-byte characters fit exactly", "\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80",
         "\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80"},
        {"letters and 3-byte characters that fit", "ab\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80",
         "ab\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80"},
        {"five 3-byte characters", "\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80",
         "\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80\xe4\xb8\x80..."},
        {"invalid bytes: shown as they came", "ab\xff\xfe\xfd" "cdef", "ab\xff\xfe\xfd" "cdef"},
        {"a broken last character: shown as it came", "abcdefg\xe4\xb8", "abcdefg\xe4\xb8"},
        {"lone lead byte at the end: shown as it came", "abcdefgh\xe4", "abcdefgh\xe4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataServerManager::formatNickname(c.text, 8), c.shown);
    }
}

}  // namespace
