/*
 * Checks the record of level attempts that DcUtil uploads, both its exact text and the form it
 * travels in. The expected text is built by one helper from a few named values, and that helper is
 * itself compared with a full literal first. The fixture tests then set up the app, user and
 * version through the scripted Java settings, fill the shared static DcUtil::levelInfo, upload it
 * and read back what the loopback server received. Because that record is static and adds up, a
 * case starts from reset() unless it means to build on earlier counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "online/DcUtil.h"
#include "tests/online/OnlineFixture.h"

namespace {

// The wire keys in their order, and the record's text with the given values (all others 0, the
// two averages -1).
const std::vector<std::string>& wireKeys() {
    // Built once on the first call. The order of the push_back groups is the order on the wire, so
    // a new key has to go in at its exact place and not at the end of a convenient group.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"level_id", "win_times", "fail_times", "exit_times", "golden_mark", "avg_time",
                                      "star_1", "star_2", "star_3", "first_move_0", "avg_moves_revival_0",
                                      "avg_target_revival_0", "revival_video_times", "revival_coin_times",
                                      "revival_discount_times", "revival_iap_times", "revival_secondprompt_times",
                                      "revival_props_times"};
        for (int i = 1; i <= 5; ++i) k.push_back("props" + std::to_string(i));
        for (int i = 1; i <= 5; ++i) k.push_back("props" + std::to_string(i) + "_limited");
        for (int i = 1; i <= 3; ++i) k.push_back("standby_props" + std::to_string(i));
        for (int i = 1; i <= 3; ++i) k.push_back("standby_props" + std::to_string(i) + "_limited");
        // Gives success_revival_0, _1, _2, _more2 and then the same four for fail, so the outcome
        // is the outer loop.
        for (const char* s : {"success", "fail"})
            for (const char* n : {"0", "1", "2", "more2"}) k.push_back(std::string(s) + "_revival_" + n);
        for (int i = 1; i <= 10; ++i) k.push_back("streak_" + std::to_string(i));
        return k;
    }();
    return keys;
}

// Takes the map by value because it is filled up here. emplace leaves an existing entry alone, so
// a caller may give its own averages. A key that wireKeys() doesn't hold is silently left out, so
// a misspelt name in a case shows up as a 0 under the right key. The comma test compares with 2,
// the length of the opening "[{", so the first key gets none.
std::string expected(std::map<std::string, int> values) {
    values.emplace("avg_moves_revival_0", -1);
    values.emplace("avg_target_revival_0", -1);
    std::string out = "[{";
    for (const std::string& key : wireKeys())
        out += (out.size() > 2 ? "," : "") + ("\"" + key + "\":") + std::to_string(values.count(key) ? values[key] : 0);
    return out + "}]";
}

TEST(LevelInfo, TheRecordIsSentAsFiftyTwoKeysInOrder) {
    // 18 listed keys, 10 for props, 6 for standby props, 8 for revivals and 10 for streaks make
    // 52.
    ASSERT_EQ(wireKeys().size(), 52u);
    // No upload happens here: the helper is held against a hand-written literal, so that the later
    // tests can trust its text. Changing the wire format means changing both.
    EXPECT_EQ(expected({{"level_id", 7}, {"fail_times", 1}, {"avg_time", 40}, {"fail_revival_0", 1}}),
              "[{\"level_id\":7,\"win_times\":0,\"fail_times\":1,\"exit_times\":0,\"golden_mark\":0,\"avg_time\":40,"
              "\"star_1\":0,\"star_2\":0,\"star_3\":0,\"first_move_0\":0,\"avg_moves_revival_0\":-1,"
              "\"avg_target_revival_0\":-1,\"revival_video_times\":0,\"revival_coin_times\":0,"
              "\"revival_discount_times\":0,\"revival_iap_times\":0,\"revival_secondprompt_times\":0,"
              "\"revival_props_times\":0,\"props1\":0,\"props2\":0,\"props3\":0,\"props4\":0,\"props5\":0,"
              "\"props1_limited\":0,\"props2_limited\":0,\"props3_limited\":0,\"props4_limited\":0,"
              "\"props5_limited\":0,\"standby_props1\":0,\"standby_props2\":0,\"standby_props3\":0,"
              "\"standby_props1_limited\":0,\"standby_props2_limited\":0,\"standby_props3_limited\":0,"
              "\"success_revival_0\":0,\"success_revival_1\":0,\"success_revival_2\":0,\"success_revival_more2\":0,"
              "\"fail_revival_0\":1,\"fail_revival_1\":0,\"fail_revival_2\":0,\"fail_revival_more2\":0,"
              "\"streak_1\":0,\"streak_2\":0,\"streak_3\":0,\"streak_4\":0,\"streak_5\":0,\"streak_6\":0,"
              "\"streak_7\":0,\"streak_8\":0,\"streak_9\":0,\"streak_10\":0}]");
}

class DcUtilTest : public m3test::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        configure("com.example.m3", "device-1", "2.4.1");
        // The upload adds the method name to this base, which gives the path
        // /api/Dot/LevelCountUseLevelInfo checked below.
        DcUtil::dotUrl = server.url("/api/Dot/");
    }
    static void configure(const std::string& app, const std::string& user, const std::string& version) {
        jvm::ScriptedQuarv::Settings settings;
        // Entry 1 comes back in the request as appid, 11 as uid and 9 as version.
        settings.config = {{1, app}, {11, user}, {9, version}};
        jvm::ScriptedQuarv::get()->apply(settings);
    }
    static LevelInfo& info() { return DcUtil::levelInfo; }
    // A finish: result and end second, then the upload.
    static void finish(int result, int endSecond) {
        info().result = result;
        info().endSecond = endSecond;
        DcUtil::uploadLevelInfo(info());
    }
};

// Each case plays on the static record and lists one expected map per upload, in sending order. A
// second map holds the running totals, not just what the second attempt added.
TEST_F(DcUtilTest, RecordsAddUpOverTheAttemptsOfOneLevelScreen) {
    const struct {
        const char* name;
        std::function<void()> play;
        std::vector<std::map<std::string, int>> sent;
    } cases[] = {
        {"a loss, then a won replay",
         [] {
             // The clock starts at 100, so the loss at 140 gives 40 seconds. The win at 195 gives
             // 95, the whole time since the reset and not a mean of the two attempts. The loss
             // stays counted in the second record.
             info().reset(7, "1.0", 100);
             finish(LevelInfo::LOST, 140);
             info().stars = 2;
             finish(LevelInfo::WON, 195);
         },
         {{{"level_id", 7}, {"fail_times", 1}, {"avg_time", 40}, {"fail_revival_0", 1}},
          {{"level_id", 7}, {"fail_times", 1}, {"win_times", 1}, {"avg_time", 95}, {"star_2", 1},
           {"success_revival_0", 1}, {"fail_revival_0", 1}}}},
        {"a video revival, then a win",
         [] {
             // One revival moves the win from success_revival_0 to success_revival_1, besides
             // raising the video count.
             info().reset(12, "1.0", 0);
             ++info().revivalByVideo;
             info().stars = 3;
             finish(LevelInfo::WON, 30);
         },
         {{{"level_id", 12}, {"win_times", 1}, {"avg_time", 30}, {"star_3", 1}, {"revival_video_times", 1},
           {"success_revival_1", 1}}}},
        {"a win with no revival",
         [] {
             info().reset(3, "1.0", 10);
             info().stars = 1;
             finish(LevelInfo::WON, 30);
         },
         {{{"level_id", 3}, {"win_times", 1}, {"avg_time", 20}, {"star_1", 1}, {"success_revival_0", 1}}}},
        {"the hammer twice and the refresh once, pre-level boosters, then leaving",
         [] {
             // Eight uses go in, but the expected prop counts add up to seven, so one of these ids
             // is counted under no key. Leaving raises exit_times and none of the revival keys.
             info().reset(5, "1.0", 0);
             for (GamePropsType id : {10004, 10004, 10001, 10020, 10023, 10021, 10022, 10003}) DcUtil::usePropInLevel(id);
             finish(LevelInfo::LEFT, 10);
         },
         {{{"level_id", 5}, {"exit_times", 1}, {"avg_time", 10}, {"props1", 2}, {"props4", 1},
           {"standby_props1", 2}, {"standby_props2", 1}, {"standby_props3", 1}}}},
        {"an unknown result counts nothing and is still sent",
         [] {
             // 9 is none of the known results, so the level id is the one value that differs from
             // the defaults.
             info().reset(5, "1.0", 0);
             finish(9, 0);
         },
         {{{"level_id", 5}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's log grows over all cases, so each case looks at its requests from this
        // index on.
        const size_t before = server.received().size();
        c.play();
        ASSERT_TRUE(m3test::runFramesUntil([&] { return server.received().size() >= before + c.sent.size(); }));
        const auto got = server.received();
        for (size_t i = 0; i < c.sent.size(); ++i) {
            const auto& request = got[before + i];
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.path, "/api/Dot/LevelCountUseLevelInfo");
            EXPECT_EQ(request.form.at("levelInfo"), expected(c.sent[i])) << "the server decodes the exact text";
            EXPECT_EQ(request.form.at("appid"), "com.example.m3");
            EXPECT_EQ(request.form.at("uid"), "device-1");
            EXPECT_EQ(request.form.at("version"), "2.4.1");
            EXPECT_EQ(request.form.at("sub_version"), "1.0");
            // rfind with position 0 is a prefix test: the body starts with "&", before the first
            // field.
            EXPECT_EQ(request.body.rfind("&appid=", 0), 0u);
            // The decoded form would look the same if the quotes and brackets had been
            // percent-encoded, so the raw body is searched too.
            EXPECT_NE(request.body.find("&levelInfo=[{\"level_id\":"), std::string::npos) << "the JSON as it is";
        }
    }
}

TEST_F(DcUtilTest, WithoutAppIdUserIdOrVersionNothingIsSentAndTheCountsStayRaised) {
    const struct {
        const char* app;
        const char* user;
        const char* version;
    } cases[] = {{"", "u", "v"}, {"a", "", "v"}, {"a", "u", ""}};
    int lost = 0;
    for (const auto& c : cases) {
        // Cleared before each case so that a value kept from an earlier one can't fill in for the
        // blank setting.
        DcUtil::appid.clear();
        DcUtil::uid.clear();
        DcUtil::version.clear();
        configure(c.app, c.user, c.version);
        info().result = LevelInfo::LOST;
        DcUtil::uploadLevelInfo(info());
        // There is no reset between the cases, so the count goes 1, 2, 3 although no record
        // leaves.
        EXPECT_EQ(info().lostCount, ++lost);
    }
    // The condition is never true, so this runs for the full 200 ms and gives a stray request time
    // to show up.
    m3test::runFramesUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(DcUtilTest, ValuesCannotAddFields) {
    // Unencoded, each of these values would split the body or end it early. The sub-version comes
    // from the second argument of reset().
    configure("app&uid=evil", "u=1", "1.0#x");
    info().reset(1, "2&levelInfo=x", 0);
    finish(LevelInfo::WON, 1);
    ASSERT_TRUE(m3test::runFramesUntil([&] { return !server.received().empty(); }));
    const auto form = server.received()[0].form;
    // The five are appid, uid, version, sub_version and levelInfo. An injected field would raise
    // the count or replace one of the values below.
    EXPECT_EQ(form.size(), 5u);
    EXPECT_EQ(form.at("appid"), "app&uid=evil");
    EXPECT_EQ(form.at("uid"), "u=1");
    EXPECT_EQ(form.at("version"), "1.0#x");
    EXPECT_EQ(form.at("sub_version"), "2&levelInfo=x");
}

}  // namespace
