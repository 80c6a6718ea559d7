/*
 * Checks how DownloadLogic asks the server for a list of level files, fetches them and puts them
 * in place of the bundled levels. Each test cans a list answer and the files it points to, calls
 * DownloadLogic::init() and runs frames until the loopback server has seen the expected number of
 * requests. The file served is mostly the bundled level 1 again, so success shows in the level's
 * version, which comes from the list entry and not from the file.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>
#include <string>

#include "board/LevelManager.h"
#include "online/DownloadLogic.h"
#include "online/OnlineConfig.h"
#include "tests/online/OnlineFixture.h"

namespace {

// The bundled level element of that number as compact JSON text.
std::string bundledElement(int number) {
    std::ifstream in(std::string(M3_TEST_ASSETS) + "/data/levels.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document levels;
    levels.Parse(text.str().c_str());
    for (const auto& element : levels.GetArray()) {
        // The member has to be tested first, as rapidjson asserts when operator[] is given a name
        // that isn't there.
        if (!element.HasMember("totalLevel") || element["totalLevel"].GetInt() != number) continue;
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        element.Accept(writer);
        // The text is copied into the returned string before the buffer goes out of scope.
        return buffer.GetString();
    }
    return "";
}

class DownloadLogicTest : public m3test::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        OnlineConfig::getInstance()->levelFileBase = server.url("/");
        jvm::ScriptedQuarv::Settings settings;
        // The "&" in the app id is there for the encoding test, where it must arrive as %26.
        settings.config = {{1, "com.example&m3"}, {9, "2.4.1"}};
        jvm::ScriptedQuarv::get()->apply(settings);
        level1 = bundledElement(1);
        // A fatal failure here makes gtest skip the test body, so no test runs with an empty level
        // file.
        ASSERT_FALSE(level1.empty());
    }
    void list(const std::string& answer) { server.reply("POST", "/api/Gamefile/getLevelFileAll", 200, answer); }
    std::string entry(const std::string& version, const std::string& path) {
        // An empty path gives an empty file_url and not the server's root address.
        return "{\"sub_version\":\"" + version + "\",\"file_url\":\"" + (path.empty() ? "" : server.url(path)) + "\"}";
    }
    // Runs until the server has seen `count` requests, then a little longer for the answers.
    void settle(size_t count) {
        // ASSERT returns from this helper alone and the calling test goes on, so tests that index
        // into the requests check the count themselves.
        ASSERT_TRUE(m3test::runFramesUntil([&] { return server.received().size() >= count; }));
        // The extra time also lets a request that should not have been made turn up in the log.
        m3test::runFramesUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    static std::string versionOf(int number) {
        Level* level = LevelManager::getInstance()->get(number);
        return level ? level->version : "none";
    }
    std::string level1;
};

TEST_F(DownloadLogicTest, TheListIsAskedForWithAnEncodedBody) {
    list("{}");
    DownloadLogic::init();
    settle(1);
    const auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    // The exact body: a leading "&", the app id encoded, and no further fields.
    EXPECT_EQ(got[0].body, "&appid=com.example%26m3&version=2.4.1");
}

TEST_F(DownloadLogicTest, ListedFilesAreFetchedAndReplaceTheirLevels) {
    // Each case names the files that should be fetched, in list order. In the case with three
    // entries the first lacks an address and the second a version, so just /d.json is asked for.
    const struct {
        const char* name;
        std::string answer;
        std::vector<std::string> fetched;
    } cases[] = {
        {"status 0 fetches nothing", "{\"status\":0,\"data\":[" + entry("9", "/a.json") + "]}", {}},
        {"no status, a data array", "{\"data\":[" + entry("2.0", "/a.json") + "]}", {"/a.json"}},
        {"a nested data entry", "{\"status\":1,\"data\":[{\"data\":" + entry("2.0", "/b.json") + "}]}", {"/b.json"}},
        {"an empty file address is skipped",
         "{\"data\":[" + entry("2.0", "") + "," + entry("", "/c.json") + "," + entry("2.0", "/d.json") + "]}",
         {"/d.json"}},
        {"an entry of status 0 is skipped", "{\"data\":[{\"status\":0,\"sub_version\":\"2\",\"file_url\":\"" +
                                                server.url("/e.json") + "\"}]}",
         {}},
        {"not an object", "[1,2]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = server.received().size();
        list(c.answer);
        for (const std::string& path : c.fetched) server.reply("GET", path, 200, level1);
        DownloadLogic::init();
        settle(before + 1 + c.fetched.size());
        const auto got = server.received();
        // One request for the list plus one per expected file. The equality catches fetches of
        // entries that should be skipped.
        ASSERT_EQ(got.size(), before + 1 + c.fetched.size());
        for (size_t i = 0; i < c.fetched.size(); ++i) {
            EXPECT_EQ(got[before + 1 + i].method, "GET");
            EXPECT_EQ(got[before + 1 + i].path, c.fetched[i]);
        }
        if (!c.fetched.empty()) EXPECT_EQ(versionOf(1), "2.0");
    }
}

TEST_F(DownloadLogicTest, OfTwoFilesForOneLevelTheLastToArriveWins) {
    list("{\"data\":[" + entry("first", "/x.json") + "," + entry("second", "/y.json") + "]}");
    const int x = server.hold("GET", "/x.json", 200, level1);
    const int y = server.hold("GET", "/y.json", 200, level1);
    DownloadLogic::init();
    // With no waiting time waitHeld just polls, so the frames that send the requests keep running.
    const std::chrono::milliseconds now(0);
    ASSERT_TRUE(m3test::runFramesUntil([&] { return server.waitHeld(x, now) && server.waitHeld(y, now); }));
    // The second file is let go first and the first one afterwards. The level ends at "first", so
    // arrival decides and not the place in the list.
    server.release(y);
    ASSERT_TRUE(m3test::runFramesUntil([] { return versionOf(1) == "second"; }));
    server.release(x);
    ASSERT_TRUE(m3test::runFramesUntil([] { return versionOf(1) == "first"; }));
}

TEST_F(DownloadLogicTest, ABadLevelFileKeepsTheOldLevel) {
    // A good file goes in first, so that there is a known version, 2.0, to find unchanged at the
    // end.
    list("{\"data\":[" + entry("2.0", "/good.json") + "]}");
    server.reply("GET", "/good.json", 200, level1);
    DownloadLogic::init();
    ASSERT_TRUE(m3test::runFramesUntil([] { return versionOf(1) == "2.0"; }));
    const size_t before = server.received().size();
    list("{\"data\":[" + entry("3.0", "/bad.json") + "," + entry("4.0", "/failed.json") + "]}");
    // One file is broken JSON and the other loses its connection. Three more requests are awaited:
    // the list and both files.
    server.reply("GET", "/bad.json", 200, "{\"totalLevel\": 1, \"nonsense\"");
    server.close("GET", "/failed.json");
    DownloadLogic::init();
    settle(before + 3);
    EXPECT_EQ(versionOf(1), "2.0");
}

TEST_F(DownloadLogicTest, AnOversizedLevelFileIsDropped) {
    list("{\"data\":[" + entry("big", "/big.json") + "]}");
    // Spaces after a JSON value are still valid JSON, so the size is the one reason left to refuse
    // this file.
    server.reply("GET", "/big.json", 200, level1 + std::string(DownloadLogic::FILE_CAP, ' '));
    DownloadLogic::init();
    settle(2);
    EXPECT_NE(versionOf(1), "big");
}

}  // namespace
