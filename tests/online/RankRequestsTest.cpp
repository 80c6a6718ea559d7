/*
 * Checks the manager's separate rank operations: pulling rows without posting a score, fetching a
 * chosen range of places, setting the rank change, posting a score alone, and clearing everything
 * on an account change. Each test scripts the server's replies first, calls the manager, runs
 * frames until the work ends, then compares the lists with the requests the server received.
 * Settings and the cache file outlive the manager, so two tests delete it and load again to see
 * what was really saved.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/FileUtils.h"
#include "tests/online/DataServerFixture.h"

namespace {

using zub::DataServerManager;

// The rank operations that nothing calls yet, each through the request client to the loopback
// server as the rank pulls go.
class RankRequestsTest : public m3test::DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        script(me("me1"));
        listen({"ReInitRankHeight"});
    }
    static std::vector<int> listRanks() {
        std::vector<int> out;
        for (int i = 0; i < manager()->getListRankSize(0); ++i) out.push_back(manager()->getListRankInfo(0, i)->rank);
        return out;
    }
    static bool cacheExists() {
        return std::filesystem::exists(eng::FileUtils::getInstance()->getWritablePath() +
                                       DataServerManager::RANK_CACHE_FILE);
    }
};

// The reply's first row is the player's, so 120 becomes the last rank. The next three rows stay
// out of the display list, which starts with 118, while the rank list keeps all seven.
TEST_F(RankRequestsTest, RankDatasArePulledAroundThePlayerWithoutAScorePost) {
    configured();
    replyAround({120, 1, 2, 3, 118, 119, 121});
    manager()->requestRankDatas(0);
    EXPECT_TRUE(manager()->isPullInFlight());
    manager()->requestRankDatas(0);  // in flight: asks nothing more
    ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
    ASSERT_EQ(requests("/rank/getAroundUserRakInfo").size(), 1u);
    const auto form = requests("/rank/getAroundUserRakInfo").front().form;
    EXPECT_EQ(form.at("tag"), "Rank_ALL");
    EXPECT_EQ(form.at("length"), std::to_string(DataServerManager::AROUND_ROWS));
    EXPECT_TRUE(requests("/rank/setRaktype").empty());
    EXPECT_EQ(manager()->getRankSize(0), 7);
    EXPECT_EQ(listRanks(), (std::vector<int>{118, 119, 121}));
    EXPECT_EQ(manager()->getLastRank(), 120);

    // Nothing is in flight at this point, so it is the type that stops these calls and not a
    // running pull.
    manager()->requestRankDatas(2);
    manager()->requestRankDatas(-1);
    EXPECT_FALSE(manager()->isPullInFlight()) << "a type without a tag asks nothing";
}

TEST_F(RankRequestsTest, AFailedPullLeavesTheListsAndFreesTheNextOne) {
    configured();
    pullWith({7, 1, 2, 3, 5, 6, 8});
    server.reply("POST", "/rank/getAroundUserRakInfo", 500, "");
    manager()->requestRankDatas(0);
    ASSERT_TRUE(m3test::runFramesUntil([] { return !manager()->isPullInFlight(); }));
    EXPECT_EQ(manager()->getRankSize(0), 7);
    EXPECT_EQ(listRanks(), (std::vector<int>{5, 6, 8}));
}

// Rows are appended in the order they arrive and not sorted: the page starting at 30 gives 30 + 1
// and 30 + 2, and both land after 46.
TEST_F(RankRequestsTest, AStageOfPlacesGoesAfterTheDisplayRows) {
    serveFromCache(50, {45, 46});
    server.reply("POST", "/rank/getUserRakInfo", 200, rankBody({0, 1, 2}));
    raised.clear();
    manager()->requestRankDatasByStage(0, 30, 49);
    ASSERT_TRUE(waitFor("/rank/getUserRakInfo", 1));
    const auto form = requests("/rank/getUserRakInfo").front().form;
    EXPECT_EQ(form.at("start"), "30");
    EXPECT_EQ(form.at("end"), "49");
    ASSERT_TRUE(m3test::runFramesUntil([&] { return !raised.empty(); }));
    EXPECT_EQ(listRanks(), (std::vector<int>{45, 46, 31, 32})) << "reply row 0 skipped, ranks from the start";
    EXPECT_EQ(manager()->getRankSize(0), 6) << "the rank list stays";

    // One range ends before it starts and the other starts below zero; neither reaches the server.
    for (const auto& range : {std::pair<int, int>{10, 9}, {-1, 5}}) {
        manager()->requestRankDatasByStage(0, range.first, range.second);
    }
    manager()->requestRankDatasByStage(2, 0, 5);
    idle(100);
    EXPECT_EQ(requests("/rank/getUserRakInfo").size(), 1u) << "no range, or no tag, asks nothing";
}

TEST_F(RankRequestsTest, TheRankUpIsKeptAndSaved) {
    manager()->setRankUp(-7);
    EXPECT_EQ(manager()->getHowManyRankUP(), -7);
    EXPECT_EQ(store()->getIntegerForKey("HowManyRankUP", 0), -7);
    // The value has to be in the settings by now, because the new manager has nothing else to read
    // it from.
    delete DataServerManager::_instance;
    manager()->load();
    EXPECT_EQ(manager()->getHowManyRankUP(), -7) << "read back at the next start";
}

// The score sent is the player's top level, 37. The idle time gives a following request for rows
// the chance to show up, as it would after the post of a full pull.
TEST_F(RankRequestsTest, ATestPostSendsTheTopLevelAndPullsNothing) {
    configured();
    UserManager::getInstance()->getUserRef()->setTopLevelId(37);
    replyPost(1);
    manager()->textPostRank();
    ASSERT_TRUE(waitFor("/rank/setRaktype", 1));
    idle(100);
    EXPECT_EQ(requests("/rank/setRaktype").front().form.at("score"), "37");
    EXPECT_EQ(requests("/rank/setRaktype").front().form.at("tag"), "Rank_ALL");
    EXPECT_TRUE(requests("/rank/getAroundUserRakInfo").empty());
    EXPECT_FALSE(manager()->isPullInFlight());
}

// The first half fills each thing that has to be forgotten: cloud data, both lists, last rank,
// rank change and cache file. Without that the zeros checked later would prove nothing.
TEST_F(RankRequestsTest, ChangingTheAccountForgetsItsRankingsAndAsksAgain) {
    store()->setBoolForKey("id_me1_registered", true);
    replyCloudTop(12);
    manager()->loadingServeData(true);
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    ASSERT_EQ(manager()->getCloudData().topLevelId, 12);
    pullWith({120});
    // The move from 120 to 100 leaves a change of 20 to be cleared.
    pullWith({100, 1, 2, 3, 4, 99, 101});
    ASSERT_EQ(manager()->getHowManyRankUP(), 20);
    ASSERT_TRUE(cacheExists());
    // A future time is left in the settings, so the check after the reload fails if the clearing
    // misses the stored value.
    store()->setIntegerForKey("RankNextRefreshTime", static_cast<int>(NOW) + 600);

    manager()->changeAccountClearData();
    EXPECT_EQ(manager()->getRankSize(0), 0);
    EXPECT_EQ(manager()->getListRankSize(0), 0);
    EXPECT_EQ(manager()->getSelfRankInfo().rank, -1) << "the player's row is made afresh";
    EXPECT_EQ(manager()->getLastRank(), 0);
    EXPECT_EQ(manager()->getHowManyRankUP(), 0);
    EXPECT_FALSE(manager()->isNeedShowRankChangeForm());
    EXPECT_EQ(manager()->getRankNextRefreshTime(), 0);
    EXPECT_TRUE(manager()->isNeedCheckRankFlag());
    EXPECT_EQ(manager()->getCloudData().topLevelId, 0);
    EXPECT_FALSE(cacheExists());

    // The next start knows nothing of the old account either.
    delete DataServerManager::_instance;
    manager()->load();
    EXPECT_EQ(manager()->getLastRank(), 0);
    EXPECT_EQ(manager()->getRankNextRefreshTime(), 0);
    EXPECT_TRUE(manager()->isNeedCheckRankFlag());
    // With the flag set, the time at 0 and no cache file, nothing allows an answer from the cache.
    manager()->pullFromAllRank();
    EXPECT_TRUE(manager()->isPullInFlight()) << "the server is asked, not the cache";
}

}  // namespace
