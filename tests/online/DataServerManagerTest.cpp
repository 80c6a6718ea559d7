/*
 * Checks the data server client against a loopback server with canned replies and a scripted Java
 * side that supplies the player's identity. The tests cover the text of the cloud record and of
 * the picture address, the load that registers an id and then pulls its record, and the avatar
 * download. Loads finish in later frames: a test sets identity and replies first, calls
 * loadingServeData, runs frames until serverDataLoading drops, and only then reads the flags, the
 * stored keys and the received requests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "board/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "online/AvatarDownload.h"
#include "online/FBLogic.h"
#include "tests/online/DataServerFixture.h"

namespace {

using zub::DataServerManager;
using zub::StorageDataKit;

class DataServerManagerTest : public m3test::DataServerTest {};

// Rates through the LevelManager singleton, so the result depends on the levels it holds at that
// moment. A level it does not know earns 0.
int stars(int level, int score) {
    Level* found = LevelManager::getInstance()->get(level);
    return found ? found->getScores()->rate(score) : 0;
}

TEST_F(DataServerManagerTest, TheCloudRecordIsWrittenInItsMemberOrder) {
    UserManager* user = UserManager::getInstance();
    user->setTopLevelId(12);
    user->setPrimaryCurrency(300);
    user->setSecondaryCurrency(4);
    user->setIsRemoveAd(true);
    user->setUserScore(3, 1500);
    user->setUserPropNumber(7, 3);
    const std::string text = manager()->buildUserDefaultInfoJson();
    // Finding the text at position 0 pins both the order of these members and that nothing
    // precedes them. A score entry is "level_score," with a comma after each entry, the last one
    // included. The booster is looked for anywhere, since other members may stand before it.
    EXPECT_EQ(text.find(R"({"UserDefault_TopLevelId":12,"UserDefault_PrimaryCurrency":300,)"
                        R"("UserDefault_SecondaryCurrency":4,"UserDefault_isRemoveAd":true,)"
                        R"("UserDefault_isLoginInFBFirstTime":true,"UserDefault_Score":"3_1500,")"),
              0u)
        << text;
    EXPECT_NE(text.find(R"("Item_7":3)"), std::string::npos);
    const StorageDataKit kit = DataServerManager::parseUserDefaultInfo(text);
    EXPECT_EQ(kit.topLevelId, 12);
    EXPECT_TRUE(kit.isRemoveAd);
    EXPECT_EQ(kit.props.at(7), 3);
}

TEST_F(DataServerManagerTest, TheCloudRecordIsReadMemberByMember) {
    // The bundled levels, read from the bundled assets rather than the fixture's.
    LevelManager levels;
    // The root is put back right after the levels are read, so everything later in the test finds
    // the fixture's assets again.
    const std::string root = eng::FileUtils::getInstance()->getAssetsRoot();
    eng::FileUtils::getInstance()->setAssetsRoot(M3_TEST_ASSETS);
    ASSERT_TRUE(levels.initialize());
    eng::FileUtils::getInstance()->setAssetsRoot(root);
    // stars() asks the singleton, so the levels loaded into the local manager must be handed to it
    // before any expected value is computed.
    LevelManager::getInstance()->levels = levels.levels;
    // Level 3 at its top threshold, level 5 at its first.
    const int high3 = LevelManager::getInstance()->get(3)->getScores()->back();
    const int low5 = LevelManager::getInstance()->get(5)->getScores()->front();
    const std::string scoreText = std::to_string(3) + "_" + std::to_string(high3) + ",5_" + std::to_string(low5) + ",";
    // Bad members are skipped one at a time and the rest of the record still counts. Of the
    // boosters only Item_7 and Item_10063 are taken: "3" is a string, Item_07 has a leading zero,
    // and 10064 is left out. In "99999_100,7,_5," the first entry keeps its score although no such
    // level can earn stars, while "7" lacks a score and "_5" lacks a level. A top level of the
    // wrong type or beyond int stays at 0.
    const struct {
        const char* name;
        std::string text;
        int top;
        std::map<int, int> scores;
        std::map<int, int> props;
        int totalStars;
    } cases[] = {
        {"boosters", R"({"Item_7":3,"Item_8":"3","Item_10064":1,"Item_10063":2,"Item_07":5})", 0, {},
         {{7, 3}, {10063, 2}}, 0},
        {"scores and stars", R"({"UserDefault_Score":")" + scoreText + R"("})", 0, {{3, high3}, {5, low5}}, {},
         stars(3, high3) + stars(5, low5)},
        {"unknown level", R"({"UserDefault_Score":"99999_100,7,_5,"})", 0, {{99999, 100}}, {}, 0},
        {"wrong types", R"({"UserDefault_TopLevelId":"12","UserDefault_PrimaryCurrency":1.5,"UserDefault_Score":7})",
         0, {}, {}, 0},
        {"top level beyond int", R"({"UserDefault_TopLevelId":4294967296})", 0, {}, {}, 0},
        {"unparsable", "{", 0, {}, {}, 0},
        {"top level", R"({"UserDefault_TopLevelId":40})", 40, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StorageDataKit kit = DataServerManager::parseUserDefaultInfo(c.text);
        EXPECT_EQ(kit.topLevelId, c.top);
        EXPECT_EQ(kit.scores, c.scores);
        EXPECT_EQ(kit.props, c.props);
        EXPECT_EQ(kit.totalStars, c.totalStars);
    }
    // Guards the scores row: if these scores earned nothing, it would compare 0 with 0 and prove
    // nothing about the star count.
    EXPECT_GE(stars(3, high3) + stars(5, low5), 2) << "the fixture earns stars";
    // A failed parse must leave the object as it was, so the 9 set beforehand has to survive the
    // empty text.
    StorageDataKit kept;
    kept.topLevelId = 9;
    EXPECT_FALSE(kept.parse(""));
    EXPECT_EQ(kept.topLevelId, 9);
}

// Builds the identity with a JSON writer because the picture may hold quotes and backslashes. The
// fixture's me() pastes its text in unescaped, which would make such an identity unparsable.
std::string meWithPicture(const std::string& picture) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("id");
    writer.String("42");
    writer.Key("picture");
    writer.String(picture.c_str());
    writer.EndObject();
    return buffer.GetString();
}

TEST_F(DataServerManagerTest, ThePictureAddressTravelsInTheOldFormAndExactly) {
    // The old form writes & as - and % as *, and its reader turns them back and stops at the first
    // comma. It therefore loses information: "a-b.png" comes back as "a&b.png", and "a,b" as "a".
    // The full text appends a second copy after a comma, from which the address is read back
    // exactly.
    const struct {
        const char* name;
        std::string picture;
        std::string oldForm;
        std::string oldRead;  // what the old form alone gives back
    } cases[] = {
        {"plain", "https://pic.example/a-b.png", "https://pic.example/a-b.png", "https://pic.example/a&b.png"},
        {"ampersand and percent", "https://p.example/a?x=1&y=%41", "https://p.example/a?x=1-y=*41",
         "https://p.example/a?x=1&y=%41"},
        {"quote and backslash", "https://p.example/\"a\\b", "https://p.example/\"a\\b", "https://p.example/\"a\\b"},
        {"comma", "https://p.example/a,b", "https://p.example/a,b", "https://p.example/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script(meWithPicture(c.picture));
        // The identity is taken over by this call, so it has to follow script() in each row.
        manager()->initFBInfos();
        const std::string extra = manager()->buildExtraInfoString();
        rapidjson::Document document;
        document.Parse(extra.c_str());
        ASSERT_TRUE(document.IsString()) << extra;
        const std::string value = document.GetString();
        // The length of the old form locates the separator, since in the comma row the old form
        // contains a comma of its own. Everything after the separator is the exact copy, which has
        // to be free of commas.
        EXPECT_EQ(value.substr(0, c.oldForm.size() + 1), c.oldForm + ",");
        EXPECT_EQ(value.find(',', c.oldForm.size() + 1), std::string::npos) << "the exact copy holds no comma";
        EXPECT_EQ(DataServerManager::praseExtraInfo(extra), c.picture);
        // With false the exact copy is left out, so this reads what the old form alone preserves.
        EXPECT_EQ(DataServerManager::praseExtraInfo(manager()->buildExtraInfoString(false)), c.oldRead);
    }
    EXPECT_EQ(DataServerManager::praseExtraInfo("12"), "") << "no string";
    // Replaced text is not scanned again: each of the two & becomes &&, giving four. Rescanning
    // would find a new & in its own output every time and never finish.
    EXPECT_EQ(DataServerManager::replace_all_distinct("a&&", "&", "&&"), "a&&&&");
}

TEST_F(DataServerManagerTest, EachIdRegistersOnceAndThenOnlyPulls) {
    script(me("42"));
    replyRegister(1);
    replyCloud(R"({"status":0,"msg":"none"})");
    manager()->loadingServeData(true);
    EXPECT_TRUE(game()->serverDataLoading);
    ASSERT_TRUE(waitFor("/cloud/getUserData", 1));
    // The first load must be over before the second starts, because a load begun while another is
    // in flight sends no requests of its own.
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    EXPECT_TRUE(store()->getBoolForKey("id_42_registered"));
    EXPECT_TRUE(UserManager::getInstance()->getUserExtendRef()->isLoginInFBFirstTime);
    EXPECT_TRUE(game()->cloudNoConflictFlag);
    EXPECT_EQ(requests("/rank/setUserInfo").at(0).form.at("uid"), "42");

    replyCloud(R"({"status":0,"msg":"none"})");
    manager()->loadingServeData(true);
    ASSERT_TRUE(waitFor("/cloud/getUserData", 2));
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    // Still one registration after two loads: the stored key of the id sends the second load
    // straight to the cloud pull.
    EXPECT_EQ(requests("/rank/setUserInfo").size(), 1u);
}

TEST_F(DataServerManagerTest, AnEmptyIdUsesTheDeviceUserId) {
    // Text that is not JSON leaves the id empty, and the requests then carry the device's id from
    // script(). The stored key is still built from the empty id, hence the two underscores in
    // "id__registered". The register status -1003 counts as registered, just as 1 does.
    script("not json");
    replyRegister(-1003);
    replyCloud(R"({"status":0,"msg":"none"})");
    manager()->loadingServeData(true);
    ASSERT_TRUE(waitFor("/cloud/getUserData", 1));
    EXPECT_EQ(requests("/rank/setUserInfo").at(0).form.at("uid"), "device-1");
    EXPECT_EQ(requests("/cloud/getUserData").at(0).form.at("uid"), "device-1");
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    EXPECT_TRUE(store()->getBoolForKey("id__registered"));
}

TEST_F(DataServerManagerTest, AFailedRegistrationClearsTheFlagsAndLogsOut) {
    script(me("42"));
    // A status of 0 is a refusal. The load must still end, the id must stay unregistered so that a
    // later load tries again, and the cloud record must not be pulled.
    replyRegister(0);
    manager()->loadingServeData(true);
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    EXPECT_FALSE(game()->registerFlag);
    EXPECT_FALSE(store()->getBoolForKey("id_42_registered"));
    EXPECT_FALSE(jvm::ScriptedQuarv::get()->settings().loggedIn) << "logged out";
    // A request sent late would arrive during these frames, so the empty list below means that
    // none was sent.
    idle();
    EXPECT_TRUE(requests("/cloud/getUserData").empty());
}

TEST_F(DataServerManagerTest, ASecondLoadInFlightOnlyConfiguresAgain) {
    script(me("42"));
    // Holding back the register reply keeps the first load in flight for certain. waitHeld returns
    // once that request has reached the server, so the second load cannot start too early.
    const int held = server.hold("POST", "/rank/setUserInfo", 200, R"({"status":1,"msg":""})");
    replyCloud(R"({"status":0,"msg":"none"})");
    manager()->loadingServeData(true);
    ASSERT_TRUE(server.waitHeld(held));
    manager()->loadingServeData(true);
    server.release(held);
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    idle();
    EXPECT_EQ(requests("/rank/setUserInfo").size(), 1u);
    EXPECT_EQ(requests("/cloud/getUserData").size(), 1u);
}

TEST_F(DataServerManagerTest, ACloudTopLevelAboveTheLocalOneIsAConflict) {
    // Only a strictly higher cloud level is a conflict: against the local 10, 12 conflicts while
    // an equal 10 does not. The cloud's value is kept for reading in either case.
    const struct {
        int cloud;
        bool conflict;
    } cases[] = {{12, true}, {10, false}, {8, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cloud);
        // The flags live in this singleton, so a conflict left over from one row would show up in
        // the next. The registered key set below lets the load skip registration, for which no
        // reply is prepared.
        GameData::resetInstance();
        UserManager::getInstance()->setTopLevelId(10);
        script(me("42"));
        store()->setBoolForKey("id_42_registered", true);
        replyCloudTop(c.cloud);
        manager()->loadingServeData(true);
        ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
        EXPECT_EQ(game()->cloudConflictFlag, c.conflict);
        EXPECT_EQ(game()->cloudNoConflictFlag, !c.conflict);
        EXPECT_EQ(manager()->getCloudData().topLevelId, c.cloud);
    }
}

TEST_F(DataServerManagerTest, ACloudReplyWithoutStatusStillEndsTheLoad) {
    script(me("42"));
    store()->setBoolForKey("id_42_registered", true);
    // A reply that parses but has no status must not leave the load hanging; it ends without
    // counting as a pull.
    replyCloud(R"({"msg":"no status"})");
    manager()->loadingServeData(true);
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    EXPECT_FALSE(game()->cloudPullFlag);
}

// The login watch reads the no-conflict flag: only a pull the server answered is one.
TEST_F(DataServerManagerTest, ACloudReplyWithoutARecordIsAPullOnlyWithStatusZeroOrOne) {
    // A status of 0 or 1 means that the server answered and there is simply no record, which
    // counts as no conflict. With -1 neither conflict flag is set, so a failed pull can be told
    // apart from an empty one.
    const struct {
        const char* body;
        bool pulled;
    } cases[] = {
        {R"({"status":0,"msg":"none"})", true},
        {R"({"status":1,"msg":"ok"})", true},
        {R"({"status":-1,"msg":"database down"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        GameData::resetInstance();
        script(me("42"));
        store()->setBoolForKey("id_42_registered", true);
        replyCloud(c.body);
        manager()->loadingServeData(true);
        ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
        EXPECT_EQ(game()->cloudNoConflictFlag, c.pulled);
        EXPECT_FALSE(game()->cloudConflictFlag);
        EXPECT_EQ(game()->cloudPullFlag, c.pulled);
    }
}

TEST_F(DataServerManagerTest, ALoadWithoutCloudSendsNothing) {
    script(me("42"));
    // Without cloud the call only configures the client. The idle frames give a stray request time
    // to reach the server before the check.
    manager()->loadingServeData(false);
    idle();
    EXPECT_TRUE(server.received().empty());
    EXPECT_FALSE(game()->serverDataLoading);
}

TEST_F(DataServerManagerTest, PersonalDataStaysOutOfTheLog) {
    // Each searched word enters by a different field: the id, the name and the picture through the
    // identity, and the score through the cloud reply.
    script(me("secret-id", "Secret Name", "https://pic.example/secret.png"));
    store()->setBoolForKey("id_secret-id_registered", true);
    replyCloud(R"({"status":1,"msg":"","data":{"UserDefault_Score":"secret-score"}})");
    manager()->loadingServeData(true);
    ASSERT_TRUE(m3test::runFramesUntil([] { return !game()->serverDataLoading; }));
    for (const eng::LogLine& line : eng::Log::lines()) {
        for (const char* secret : {"secret-id", "Secret Name", "secret.png", "secret-score"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
    // The log gives lengths in place of the values: "secret-id" is 9 bytes, "Secret Name" 11 and
    // the picture address 30. Finding this line also shows that the log was being written, so the
    // searches above did not pass on an empty one.
    EXPECT_TRUE(eng::Log::contains("==========>>>>FBInfo=(9 bytes)=(11 bytes)=(30 bytes)"));
}

// Reads in binary mode, so image bytes come back unchanged. A file that cannot be opened gives an
// empty string, which lets the waits below poll a file that does not exist yet.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(DataServerManagerTest, AvatarsAreTakenOnlyAsImagesForPlainIds) {
    // The length counts the eight signature bytes of a PNG and the four of "rest". The body only
    // has to begin like an image to be accepted.
    const std::string png("\x89PNG\r\n\x1a\nrest", 12);
    const std::string jpeg("\xff\xd8\xff\xe0rest", 8);
    const struct {
        const char* name;
        std::string id;
        std::string body;
        bool sent;
        std::string file;  // what the file holds after; "old" was there before
    } cases[] = {
        {"png", "p1", png, true, png},
        {"jpeg", "p2", jpeg, true, jpeg},
        {"empty id", "", png, false, ""},
        {"dot dot", "..", png, false, ""},
        {"slash", "a/b", png, false, ""},
        {"not an image", "p3", "<html>", true, "old"},
        {"oversized", "p4", png + std::string(AvatarDownload::MAX_BYTES, 'x'), true, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = DataServerManager::getFBImagePath(c.id);
        // An id that is no plain file name has no path at all, so only the other rows can start
        // with an old file.
        if (AvatarDownload::isPlainFileName(c.id)) {
            std::ofstream(file, std::ios::binary) << "old";
        }
        server.reply("GET", "/pic/" + c.id, 200, c.body);
        // The server keeps the requests of earlier rows, so a row is judged by the increase over
        // this count.
        const size_t before = server.received().size();
        manager()->downloadFBImage(server.url("/pic/" + c.id), c.id);
        if (c.sent) {
            ASSERT_TRUE(server.waitForRequests(before + 1));
            const std::string want = c.file;
            // The image is stored in later frames, so the wait polls the content of the file and
            // not the request. A refused body must leave the "old" content alone.
            ASSERT_TRUE(m3test::runFramesUntil([&] { return readFile(file) == want; },
                                               std::chrono::milliseconds(want == "old" ? 300 : 5000)));
            EXPECT_EQ(readFile(file), c.file);
        } else {
            idle(100);
            EXPECT_EQ(server.received().size(), before);
        }
    }
    EXPECT_FALSE(AvatarDownload::isAllowedAddress("http://pic.example/a.png"));
    // What stands before the @ is user information, so the host is still pic.example, and the
    // loopback look of the address must not get it accepted without https.
    EXPECT_FALSE(AvatarDownload::isAllowedAddress("http://127.0.0.1:1@pic.example/a.png"));
    EXPECT_TRUE(AvatarDownload::isAllowedAddress("https://pic.example/a.png"));
    EXPECT_EQ(DataServerManager::getFBImagePath("7"), eng::FileUtils::getInstance()->getWritablePath() + "7.png");
    // Both namers of the cached file give nothing to read for an id that is not a plain name.
    for (const char* id : {"", ".", "..", "a/b", "a\\b"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(DataServerManager::getFBImagePath(id), "");
        EXPECT_EQ(FBLogic::getFBImagePath(id), "");
    }
}

// A write of the avatar that a kill cut short left its temporary; the next store takes it away.
TEST_F(DataServerManagerTest, StoringAnAvatarRemovesTheLeftoversOfAKilledWrite) {
    const std::string png("\x89PNG\r\n\x1a\nrest", 12);
    const std::string file = DataServerManager::getFBImagePath("p9");
    // The temporary lies beside the avatar and is named after it: a dot, the avatar's file name,
    // ".tmp-" and a varying ending. The test makes up such an ending to stand for an interrupted
    // write.
    const std::string left = eng::FileUtils::getInstance()->getWritablePath() + ".p9.png.tmp-Killed";
    std::ofstream(left, std::ios::binary) << "part";
    server.reply("GET", "/pic/p9", 200, png);
    manager()->downloadFBImage(server.url("/pic/p9"), "p9");
    ASSERT_TRUE(m3test::runFramesUntil([&] { return readFile(file) == png; }));
    // This is checked as soon as the new image is readable, so the leftover has to be gone by the
    // time the store completes.
    EXPECT_FALSE(std::ifstream(left).good());
}

}  // namespace
