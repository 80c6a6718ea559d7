#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/SettingsStore.h"
#include "java/ScriptedQuarv.h"
#include "online/DataServerManager.h"
#include "online/OnlineConfig.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "tests/online/OnlineFixture.h"

namespace m3test {

// The data server's client on stage: online.json's addresses on the loopback server, a scripted
// Java side whose "me" is `me`, and canned replies, one helper per endpoint.
class DataServerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        OnlineConfig* config = OnlineConfig::getInstance();
        config->appId = "app";
        config->dataServerBase = server.url("");
        config->cloudSaveBase = server.url("/");
        UserManager::getInstance()->load();
    }

    void script(const std::string& meText, bool loggedIn = true) {
        jvm::ScriptedQuarv::Settings settings;
        settings.me = meText;
        settings.loggedIn = loggedIn;
        settings.config[11] = std::string("device-1");
        jvm::ScriptedQuarv::get()->apply(settings);
    }
    static std::string me(const std::string& id, const std::string& name = "Ann",
                          const std::string& picture = "https://pic.example/a.png") {
        return R"({"id":")" + id + R"(","name":")" + name + R"(","picture":")" + picture + R"("})";
    }

    void replyRegister(int status) {
        server.reply("POST", "/rank/setUserInfo", 200, R"({"status":)" + std::to_string(status) + R"(,"msg":"m"})");
    }
    void replyCloud(const std::string& body) { server.reply("POST", "/cloud/getUserData", 200, body); }
    void replyCloudTop(int top) {
        replyCloud(R"({"status":1,"msg":"ok","data":{"UserDefault_TopLevelId":)" + std::to_string(top) + "}}");
    }
    void replyPost(int status, const std::string& message = "ok") {
        server.reply("POST", "/rank/setRaktype", 200,
                     R"({"status":)" + std::to_string(status) + R"(,"msg":")" + message + R"("})");
    }
    // A rank reply of rows with those ranks, uids "p<rank>".
    static std::string rankBody(const std::vector<int>& ranks) {
        std::string data;
        for (int rank : ranks) {
            if (!data.empty()) data += ",";
            data += R"({"r":)" + std::to_string(rank) + R"(,"u":"p)" + std::to_string(rank) + R"(","s":)" +
                    std::to_string(rank + 100) + R"(,"i":"{\"countryCode\":\"DE\",\"nick\":\"n)" +
                    std::to_string(rank) + R"(\",\"extraData\":\"\"}"})";
        }
        return R"({"status":1,"msg":"","data":[)" + data + "]}";
    }
    void replyAround(const std::vector<int>& ranks) {
        server.reply("POST", "/rank/getAroundUserRakInfo", 200, rankBody(ranks));
    }
    void replyWindow(const std::vector<int>& ranks) {
        server.reply("POST", "/rank/getUserRakInfo", 200, rankBody(ranks));
    }

    // Requests to a path so far.
    std::vector<LoopbackServer::Received> requests(const std::string& path) const {
        std::vector<LoopbackServer::Received> out;
        for (const auto& r : server.received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Frames until the server has seen `count` requests to the path and the game is idle.
    bool waitFor(const std::string& path, size_t count) {
        return runFramesUntil([&] { return requests(path).size() >= count; });
    }
    static void idle(int ms = 200) {
        runFramesUntil([] { return false; }, std::chrono::milliseconds(ms));
    }

    // Configured, as the title form's load without cloud leaves it.
    zub::DataServerManager* configured() {
        manager()->loadingServeData(false);
        return manager();
    }
    static std::vector<zub::RankingInfo> rowsRanked(const std::vector<int>& ranks) {
        std::vector<zub::RankingInfo> rows;
        for (int rank : ranks) {
            zub::RankingInfo row;
            row.rank = rank;
            row.uid = "p" + std::to_string(rank);
            rows.push_back(row);
        }
        return rows;
    }
    // A fresh manager serving from a cache of those rows: with 6 or more, the first is the
    // player and the list shows from the fifth on; with 4 or fewer it shows them all.
    zub::DataServerManager* serveFromCache(const std::vector<zub::RankingInfo>& rows) {
        delete zub::DataServerManager::_instance;
        manager()->saveRankToFile(0, rows);
        store()->setBoolForKey("NeedCheckRankFlag", false);
        configured()->load();
        manager()->pullFromAllRank();
        return manager();
    }
    zub::DataServerManager* serveFromCache(int own, const std::vector<int>& list) {
        std::vector<int> cached = {own, 0, 0, 0};
        cached.insert(cached.end(), list.begin(), list.end());
        return serveFromCache(rowsRanked(cached));
    }
    // Posts and pulls once, the around pull answered with those ranks.
    void pullWith(const std::vector<int>& reply) {
        replyPost(1);
        replyAround(reply);
        manager()->pullOnceRank();
        ASSERT_TRUE(runFramesUntil([] { return !manager()->isPullInFlight(); }));
    }

    static zub::DataServerManager* manager() { return zub::DataServerManager::getInstance(); }
    static GameData* game() { return GameData::getInstance(); }
    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
};

}  // namespace m3test
