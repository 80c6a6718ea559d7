/*
 * Runs a leaderboard and cloud data client against an HTTP server on the loopback interface and
 * checks both directions: the bodies it sends and what its callbacks report for good, refused,
 * broken and oversized replies. A test scripts replies by path, configures a client, sends through
 * one of the static helpers and runs frames until the callback has filled an Outcome. The helpers
 * share one signature, so tables can hold them as function pointers and run the same steps for
 * several endpoints. The clock, the time zone and the transport are set anew for each test,
 * because the bodies carry the week and the HTTP client is a singleton.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/network/CurlTransport.h"
#include "engine/network/HttpClient.h"
#include "engine/nodes/Director.h"
#include "os/Seam.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ProcessState.h"
#include "zubCore/component/server/ServerFunction.h"

namespace {

using qz::LeaderBoardData;
using qz::ServerFunction;

// 2024-02-01 12:00 UTC, a Thursday of the week "%W" numbers 05.
constexpr int64_t WEEK_05 = 1706788800;

// What one request's callback received, and how often.
struct Outcome {
    // A count rather than a flag, so that a callback arriving twice shows up as 2.
    int calls = 0;
    bool ok = false;
    std::string message;
    // Filled only through dataInto, as rows is only through rowsInto; with the other helpers they
    // keep their empty defaults.
    std::string data;
    std::vector<LeaderBoardData> rows;
};

class ServerFunctionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m3test::startFreshScene();
        // The clock takes microseconds, hence the factor on the seconds of WEEK_05. Left running,
        // it would change the week in the score and rank bodies from one run to another.
        sys::Seam::freezeClock(WEEK_05 * 1000000);
        sys::Seam::fixTimeZone(0);
        // TearDown destroys the singleton, so the next test starts with a new instance that needs
        // its transport again.
        eng::network::HttpClient::getInstance()->setTransport(std::make_unique<eng::network::CurlTransport>());
    }
    void TearDown() override { eng::network::HttpClient::destroyInstance(); }

    void configure(ServerFunction& client, const std::string& uid = "u1", const std::string& nick = "nick",
                   const std::string& base = "") {
        // The ampersand in the app id would split the query if it went out unencoded; WireBodies
        // expects it as "%26".
        client.initConfig("app&1", uid, nick, "1.0", 4, base.empty() ? server.url("") : base, false);
    }

    // One helper per endpoint; each records into the outcome.
    static ServerFunction::ResultCallback into(Outcome& out) {
        // Holds the outcome by reference, so the Outcome must stay alive for as long as the
        // request can still call back.
        return [&out](bool ok, const std::string& message) {
            ++out.calls;
            out.ok = ok;
            out.message = message;
        };
    }
    static ServerFunction::RankCallback rowsInto(Outcome& out) {
        return [&out](bool ok, const std::string& message, const std::vector<LeaderBoardData>& rows) {
            ++out.calls;
            out.ok = ok;
            out.message = message;
            out.rows = rows;
        };
    }
    static ServerFunction::DataCallback dataInto(Outcome& out) {
        return [&out](bool ok, const std::string& message, const std::string& data) {
            ++out.calls;
            out.ok = ok;
            out.message = message;
            out.data = data;
        };
    }
    static void registerUser(ServerFunction& c, Outcome& o) { c.registerUserInfo(into(o)); }
    static void post(ServerFunction& c, Outcome& o) {
        // With this pair of flags the body has no "iscover" field; the pair false, true in
        // TheCoverSwitchAddsTheCoverField brings it in.
        c.postRankScore(37, "Rank_ALL", qz::LEADERBORAD_WEEK, into(o), true, false);
    }
    static void around(ServerFunction& c, Outcome& o) {
        c.pullRankDataByAround("Rank_ALL", qz::LEADERBORAD_WEEK, 20, rowsInto(o));
    }
    static void window(ServerFunction& c, Outcome& o) {
        c.pullRankData("Rank_ALL", qz::LEADERBORAD_WEEK, 24, 43, rowsInto(o));
    }
    static void cloud(ServerFunction& c, Outcome& o) { c.pullUserDefaultData(dataInto(o)); }

    // Stops at the first callback, so a test that wants to rule out a second one has to run more
    // frames itself. False means that the wait ended without a callback.
    static bool settle(const Outcome& out) {
        return m3test::runFramesUntil([&] { return out.calls > 0; });
    }

    // Built anew with the fixture and destroyed after TearDown, so the HTTP client is gone before
    // the server it talks to.
    m3test::LoopbackServer server;
};

// Gives the caller a copy of the first request with that path, or null if there is none so far.
// The null makes it usable as the condition of a wait.
std::unique_ptr<m3test::LoopbackServer::Received> requestTo(const m3test::LoopbackServer& peer,
                                                            const std::string& path) {
    for (const auto& r : peer.received())
        if (r.path == path) return std::make_unique<m3test::LoopbackServer::Received>(r);
    return nullptr;
}

bool isJsonObject(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    return !document.HasParseError() && document.IsObject();
}

// Problems come back as marker texts instead of stopping the test, so a failed comparison prints
// what was found. The HasMember check has to come before the indexing, because rapidjson asserts
// on a member that does not exist.
std::string member(const std::string& json, const char* name) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember(name)) return "<none>";
    const rapidjson::Value& value = document[name];
    return value.IsString() ? value.GetString() : "<not a string>";
}

TEST_F(ServerFunctionTest, WireBodies) {
    using Send = void (*)(ServerFunction&, Outcome&);
    const struct {
        const char* name;
        Send send;
        std::string path;
        // Only the fields named here are compared, so a body may hold more. The week text "202406"
        // is the year followed by 06, one more than the "%W" number 05 of the frozen clock.
        std::map<std::string, std::string> fields;
    } cases[] = {
        {"registration", registerUser, "/rank/setUserInfo", {{"uid", "u&=+%1"}}},
        {"score post", post, "/rank/setRaktype",
         {{"uid", "u&=+%1"}, {"tag", "Rank_ALL"}, {"score", "37"}, {"type", R"({"week":"202406"})"}}},
        {"around pull", around, "/rank/getAroundUserRakInfo",
         {{"uid", "u&=+%1"}, {"tag", "Rank_ALL"}, {"type", R"({"week":"202406"})"}, {"length", "20"}}},
        {"window pull", window, "/rank/getUserRakInfo",
         {{"uid", "u&=+%1"}, {"type", R"({"week":"202406"})"}, {"start", "24"}, {"end", "43"}}},
        {"cloud pull", cloud, "/cloud/getUserData", {{"uid", "u&=+%1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server per case, so a request left from an earlier case cannot satisfy the wait below.
        m3test::LoopbackServer peer;
        ServerFunction client;
        // The uid is made of characters with a meaning in form bodies; the nick adds a quote and a
        // backslash, which need escaping in JSON before the form encoding is applied.
        client.initConfig("app&1", "u&=+%1", "a \"quoted\\ nick&=+%", "1.0", 4, peer.url(""), false);
        // The extra data is handed over as a JSON string with its own quotes and escapes. Read
        // back from "uinfo" below it is the plain text: pic "x" and a comma.
        client.setExtraData(R"("pic \"x\" ,")");
        Outcome out;
        c.send(client, out);
        // A score post also registers the unregistered client, so look the request up by path.
        ASSERT_TRUE(m3test::runFramesUntil([&] { return requestTo(peer, c.path) != nullptr; }));
        const auto got = *requestTo(peer, c.path);
        EXPECT_EQ(got.path, c.path);
        EXPECT_EQ(got.query, "appid=app%261");
        // The form parser would hide a value sent raw by luck, so the undecoded body is searched
        // as well.
        EXPECT_EQ(got.body.find("u&=+%1"), std::string::npos) << "values are encoded: " << got.body;
        for (const auto& field : c.fields) EXPECT_EQ(got.form.at(field.first), field.second) << field.first;
        // Not every endpoint sends "uinfo"; where it is present it must be one whole JSON object
        // in spite of the quotes in the nick.
        if (got.form.count("uinfo")) {
            const std::string uinfo = got.form.at("uinfo");
            EXPECT_TRUE(isJsonObject(uinfo)) << uinfo;
            EXPECT_EQ(member(uinfo, "nick"), "a \"quoted\\ nick&=+%");
            // "WW" is the code a client holds when no country lookup has given it another.
            EXPECT_EQ(member(uinfo, "countryCode"), "WW");
        }
        if (std::string(c.name) == "score post") {
            EXPECT_EQ(member(got.form.at("uinfo"), "extraData"), "pic \"x\" ,");
            EXPECT_EQ(got.form.count("iscover"), 0u);
        }
        // The wait above ends when the request arrives, not when its callback comes, so a transfer
        // may still be open. The HTTP client is taken down while out, client and peer are still in
        // scope, and the next case gets a new one with its own transport.
        eng::network::HttpClient::destroyInstance();
        eng::network::HttpClient::getInstance()->setTransport(std::make_unique<eng::network::CurlTransport>());
    }
}

TEST_F(ServerFunctionTest, TheCoverSwitchAddsTheCoverField) {
    ServerFunction client;
    configure(client);
    Outcome out;
    client.postRankScore(5, "Rank_ALL", qz::LEADERBORAD_WEEK, into(out), false, true);
    ASSERT_TRUE(m3test::runFramesUntil([&] { return requestTo(server, "/rank/setRaktype") != nullptr; }));
    // The switch is passed as true, yet the field's text is "0"; what matters for the switch is
    // that the field is there at all.
    EXPECT_EQ(requestTo(server, "/rank/setRaktype")->form.at("iscover"), "0");
}

TEST_F(ServerFunctionTest, NothingIsSentBeforeConfigurationAndTheCallbackStillComesOnALaterFrame) {
    using Send = void (*)(ServerFunction&, Outcome&);
    // Registration is not in this list; these are the four requests whose behaviour without
    // initConfig is pinned here.
    const Send sends[] = {post, around, window, cloud};
    for (Send send : sends) {
        ServerFunction client;
        Outcome out;
        send(client, out);
        EXPECT_EQ(out.calls, 0) << "not from inside the call";
        ASSERT_TRUE(settle(out));
        // settle returned at the first callback; the extra frames would let a second one raise the
        // count to 2.
        eng::Director::getInstance()->runFrames(3);
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message, "connect timeout");
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(ServerFunctionTest, BodiesJustUnderTheLimitAreSentAndJustOverAreRefused) {
    // "uinfo=" + {"countryCode":"WW","nick":"<n>"} + "&uid=": the nick fills the rest.
    const size_t fixed = std::string("uinfo={\"countryCode\":\"WW\",\"nick\":\"\"}&uid=").size();
    for (size_t size : {ServerFunction::REGISTER_LIMIT - 1, ServerFunction::REGISTER_LIMIT}) {
        SCOPED_TRACE(size);
        server.reply("POST", "/rank/setUserInfo", 200, R"({"status":1,"msg":""})");
        ServerFunction client;
        configure(client, "", std::string(size - fixed, 'n'));
        // Both passes use the same server, so the check compares with the count before this pass
        // instead of with zero.
        const size_t before = server.received().size();
        Outcome out;
        client.registerUserInfo(into(out));
        ASSERT_TRUE(settle(out));
        // The limit itself is already too long: REGISTER_LIMIT - 1 bytes go out, REGISTER_LIMIT
        // bytes do not.
        const bool fits = size < ServerFunction::REGISTER_LIMIT;
        EXPECT_EQ(out.ok, fits);
        if (fits) {
            ASSERT_EQ(server.received().size(), before + 1);
            EXPECT_EQ(server.received().back().body.size(), size);
        } else {
            // A body refused for its length gives the same message as a failed connection; only
            // the server's unchanged count tells the two apart here.
            EXPECT_EQ(out.message, "connect timeout");
            EXPECT_EQ(server.received().size(), before);
        }
    }
}

TEST_F(ServerFunctionTest, AScorePostTooLongWithTheFullExtraDataFallsBackToTheShorterOne) {
    ServerFunction client;
    configure(client);
    // The first text alone is RANK_LIMIT + 2 bytes with its quotes, so no body holding it can
    // pass. The second one is what must be sent in its place.
    client.setExtraData("\"" + std::string(ServerFunction::RANK_LIMIT, 'x') + "\"", R"("short,")");
    server.reply("POST", "/rank/setRaktype", 200, R"({"status":1,"msg":"ok"})");
    Outcome out;
    post(client, out);
    ASSERT_TRUE(settle(out));
    EXPECT_TRUE(out.ok);
    // The unregistered client registers too; the two requests may come in either order.
    ASSERT_NE(requestTo(server, "/rank/setRaktype"), nullptr);
    EXPECT_EQ(member(requestTo(server, "/rank/setRaktype")->form.at("uinfo"), "extraData"), "short,");
}

TEST_F(ServerFunctionTest, ReplyParsing) {
    using Send = void (*)(ServerFunction&, Outcome&);
    // For registration, statuses 1 and -1003 both count as success, and a reply without a status
    // puts its whole text into the message. A status given as text, as in "post status as text",
    // counts as missing. Unparsable replies give "server error", while code 500 gives "connect
    // timeout" whatever the body says.
    const struct {
        const char* name;
        Send send;
        std::string path;
        int code;
        std::string body;
        bool ok;
        std::string message;
        // Only the cloud pull fills this. An object comes back in compact form, { "a" : 1 } as
        // {"a":1}; a "data" that is no object leaves it empty without failing the request. Status
        // 3 fails the request but still hands over its object.
        std::string data;
    } cases[] = {
        {"registration -1003", registerUser, "/rank/setUserInfo", 200, R"({"status":-1003,"msg":"exists"})", true,
         "exists", ""},
        {"registration 1 without msg", registerUser, "/rank/setUserInfo", 200, R"({"status":1})", true, "", ""},
        {"registration refused", registerUser, "/rank/setUserInfo", 200, R"({"status":0,"msg":"no"})", false,
         "no", ""},
        {"registration without status", registerUser, "/rank/setUserInfo", 200, R"({"msg":"x"})", false,
         R"({"msg":"x"})", ""},
        {"registration unparsable", registerUser, "/rank/setUserInfo", 200, "<html>", false, "server error", ""},
        {"registration 500", registerUser, "/rank/setUserInfo", 500, "{}", false, "connect timeout", ""},
        {"post refused", post, "/rank/setRaktype", 200,
         R"({"status":2,"msg":"notice :score do not match order"})", false, "notice :score do not match order", ""},
        {"post status as text", post, "/rank/setRaktype", 200, R"({"status":"1","msg":"ok"})", false,
         R"({"status":"1","msg":"ok"})", ""},
        {"cloud none stored", cloud, "/cloud/getUserData", 200, R"({"status":0,"msg":"none"})", true, "none", ""},
        {"cloud refused without data", cloud, "/cloud/getUserData", 200, R"({"status":-1,"msg":"database down"})",
         false, "database down", ""},
        {"cloud data no object", cloud, "/cloud/getUserData", 200, R"({"status":1,"msg":"m","data":[1]})", true,
         "m", ""},
        {"cloud saved", cloud, "/cloud/getUserData", 200, R"({"status":1,"msg":"ok","data":{ "a" : 1 }})", true,
         "ok", R"({"a":1})"},
        {"cloud status 3", cloud, "/cloud/getUserData", 200, R"({"status":3,"msg":"","data":{}})", false, "", "{}"},
        {"cloud without msg", cloud, "/cloud/getUserData", 200, R"({"status":1,"data":{}})", false,
         "server error", ""},
        {"cloud without status", cloud, "/cloud/getUserData", 200, R"({"msg":"m"})", false, "server error", ""},
        {"cloud unparsable", cloud, "/cloud/getUserData", 200, "{", false, "server error", ""},
        {"around without status", around, "/rank/getAroundUserRakInfo", 200, R"({"msg":"m","data":[]})", false,
         "server error", ""},
        {"around status 0", around, "/rank/getAroundUserRakInfo", 200, R"({"status":0,"msg":"m","data":[]})",
         false, "m", ""},
        {"window unparsable", window, "/rank/getUserRakInfo", 200, "[", false, "server error", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply("POST", c.path, c.code, c.body);
        ServerFunction client;
        configure(client);
        Outcome out;
        c.send(client, out);
        ASSERT_TRUE(settle(out));
        EXPECT_EQ(out.ok, c.ok);
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(out.data, c.data);
    }
}

TEST_F(ServerFunctionTest, ARefusedPortGivesConnectTimeoutOnEveryRequest) {
    using Send = void (*)(ServerFunction&, Outcome&);
    for (Send send : {registerUser, post, around, window, cloud}) {
        ServerFunction client;
        // Nothing is set up to listen on this port, so the connection itself fails and no reply is
        // ever parsed.
        configure(client, "u1", "nick", "http://127.0.0.1:1");
        Outcome out;
        send(client, out);
        ASSERT_TRUE(settle(out));
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message, "connect timeout");
    }
}

// A JSON reply of exactly n bytes with "status" 1: the padding stands in a member nobody reads.
std::string replyOfSize(size_t n) {
    // The head has 30 bytes and the tail 2, so n must be at least 32; below that the unsigned
    // subtraction would wrap to a huge count. For n = 100 the padding is 68 letters.
    const std::string head = R"({"status":1,"msg":"ok","pad":")";
    const std::string tail = "\"}";
    return head + std::string(n - head.size() - tail.size(), 'x') + tail;
}

TEST_F(ServerFunctionTest, AReplyOverItsEndpointsCapFailsWholeAndIsLogged) {
    using Send = void (*)(ServerFunction&, Outcome&);
    const struct {
        const char* name;
        Send send;
        std::string path;
        size_t cap;
    } cases[] = {
        {"registration", registerUser, "/rank/setUserInfo", ServerFunction::REGISTER_REPLY_CAP},
        {"score post", post, "/rank/setRaktype", ServerFunction::SCORE_REPLY_CAP},
        {"around pull", around, "/rank/getAroundUserRakInfo", ServerFunction::RANK_REPLY_CAP},
        {"window pull", window, "/rank/getUserRakInfo", ServerFunction::RANK_REPLY_CAP},
        {"cloud pull", cloud, "/cloud/getUserData", ServerFunction::CLOUD_REPLY_CAP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replies for one path are handed out in the order they were set: the first send gets
        // exactly cap bytes, the second one byte more.
        server.reply("POST", c.path, 200, replyOfSize(c.cap));
        server.reply("POST", c.path, 200, replyOfSize(c.cap + 1));
        ServerFunction client;
        configure(client);
        Outcome fits;
        c.send(client, fits);
        ASSERT_TRUE(settle(fits));
        EXPECT_TRUE(fits.ok) << "a reply of the cap's size is read";
        // The two rank pulls share one cap and therefore one log text. Without the clearing, the
        // line left by "around pull" would satisfy the check for "window pull".
        eng::Log::clear();
        // A fresh outcome, because settle would return at once on the count already in fits.
        Outcome over;
        c.send(client, over);
        ASSERT_TRUE(settle(over));
        EXPECT_FALSE(over.ok);
        EXPECT_EQ(over.message, "connect timeout");
        EXPECT_TRUE(over.rows.empty());
        EXPECT_TRUE(over.data.empty());
        EXPECT_TRUE(eng::Log::contains("reply over " + std::to_string(c.cap) + " bytes"));
    }
}

TEST_F(ServerFunctionTest, ACountryReplyOverItsCapLeavesTheCode) {
    server.reply("GET", "/geo", 200,
                 R"({"countryCode":"FR","pad":")" + std::string(ServerFunction::COUNTRY_REPLY_CAP, 'x') + "\"}");
    // Given an address, the constructor sends the country lookup itself; no initConfig is needed
    // for it.
    ServerFunction client(server.url("/geo"));
    ASSERT_TRUE(server.waitForRequests(1));
    // The code is "WW" before the reply is handled too, so the check below means something only
    // after the log shows that the reply was seen and dropped.
    ASSERT_TRUE(m3test::runFramesUntil([] {
        return eng::Log::contains("reply over " + std::to_string(ServerFunction::COUNTRY_REPLY_CAP) + " bytes");
    }));
    EXPECT_EQ(client.getCountryCode(), "WW");
}

TEST_F(ServerFunctionTest, RankRowsAreReadMemberByMember) {
    const struct {
        const char* name;
        // Put as it stands behind "data": in a reply with status 1, so a case can also hold
        // something that is no array.
        std::string data;
        size_t rows;
        int rank;
        std::string uid;
        // Scores pass through single precision: 16777217 is 2^24 + 1, which a float cannot hold,
        // so 16777216 comes out. 1e39 is beyond the largest float and gives 0, as the rank
        // 3000000000, beyond a 32-bit int, does.
        int64_t score;
        // These come from the row's "i", a string that holds JSON of its own and is parsed a
        // second time; an object in its place is ignored. The extra data keeps its JSON quotes, so
        // it can be passed on as a JSON value.
        std::string country, nick, extra;
    } cases[] = {
        {"numeric uid", R"([{"r":3,"u":123,"s":40,"i":"{\"countryCode\":\"DE\",\"nick\":\"n\",\"extraData\":\"p,\"}"}])",
         1, 3, "123", 40, "DE", "n", R"("p,")"},
        {"non-object rows skipped", R"([5,"x",{"r":1,"u":"a"},null])", 1, 1, "a", 0, "", "", ""},
        {"single precision", R"([{"s":16777217}])", 1, 0, "", 16777216, "", "", ""},
        {"rank beyond int", R"([{"r":3000000000,"s":1e39}])", 1, 0, "", 0, "", "", ""},
        {"wrong types", R"([{"r":"3","u":true,"s":"9","i":{"nick":"n"}}])", 1, 0, "", 0, "", "", ""},
        {"info no JSON", R"([{"i":"not json"}])", 1, 0, "", 0, "", "", ""},
        {"info members of wrong type", R"([{"i":"{\"countryCode\":1,\"nick\":[]}"}])", 1, 0, "", 0, "", "", ""},
        {"data no array", R"({"r":1})", 0, 0, "", 0, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool parsed = false, hasStatus = false;
        int status = 0;
        std::string message;
        // readRankRows works on the text alone, so neither a client nor the server takes part.
        const auto rows =
            ServerFunction::readRankRows(R"({"status":1,"msg":"","data":)" + c.data + "}", parsed, hasStatus,
                                         status, message);
        // Stops the test before rows[0] is touched if the count is wrong; the cases that yield
        // rows yield exactly one.
        ASSERT_EQ(rows.size(), c.rows);
        if (rows.empty()) continue;
        EXPECT_EQ(rows[0].rank, c.rank);
        EXPECT_EQ(rows[0].uid, c.uid);
        EXPECT_EQ(rows[0].score, c.score);
        EXPECT_EQ(rows[0].countryCode, c.country);
        EXPECT_EQ(rows[0].nick, c.nick);
        EXPECT_EQ(rows[0].extraData, c.extra);
    }
}

TEST_F(ServerFunctionTest, TheCountryLookupFillsTheCountryCode) {
    server.reply("GET", "/geo", 200, R"({"countryCode":"FR"})");
    // The second reply is for the lookup that initConfig sends again after the one from the
    // constructor.
    server.reply("GET", "/geo", 200, "not json");
    ServerFunction client(server.url("/geo"));
    ASSERT_TRUE(m3test::runFramesUntil([&] { return client.getCountryCode() == "FR"; }));
    configure(client);
    ASSERT_TRUE(server.waitForRequests(2));
    // The server has the request by now, but the answer is dealt with later; these frames give it
    // the chance to overwrite the code.
    eng::Director::getInstance()->runFrames(5);
    EXPECT_EQ(client.getCountryCode(), "FR") << "an unparsable answer keeps the code";
}

}  // namespace
