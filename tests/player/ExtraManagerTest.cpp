/*
 * Exercises the offer manager from the request for the offer list, through the reply and its
 * pictures, to the stored list of bought offers. The fixture freezes the clock, puts a scripted
 * transport behind the HTTP client and names one server and one picture host, so a case decides
 * every answer itself. Work is spread over frames: a reply that was read queues a picture step,
 * the next frame sends the download, and a later frame handles its answer, which is why cases run
 * frames between calls. The manager, configuration, settings store and log are shared singletons,
 * so cases that loop over inputs clear or destroy what the previous input could have left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/StartupConfig.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/network/HttpClient.h"
#include "engine/network/ScriptedTransport.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "java/ScriptedQuarv.h"
#include "online/QuarvSDK.h"
#include "os/Seam.h"
#include "player/DayNumber.h"
#include "player/ExtraManager.h"
#include "player/GameData.h"
#include "player/RunDataManager.h"
#include "tests/support/ProcessState.h"
#include "zubCore/EditorDataManager.h"

namespace fs = std::filesystem;
using eng::network::HttpClient;
using eng::network::HttpReply;
using eng::network::ScriptedTransport;

namespace {

// Late in the UTC day on purpose useful: 22:13:20 is less than two hours from midnight, so a
// two-hour advance reaches the next day number.
constexpr int NOW = 1700000000;  // 2023-11-14 22:13:20 UTC
const char* const kServer = "https://offers.example/";
const char* const kEndpoint = "https://offers.example/api/Active/getActiveInfo";

// One offer object of a reply.
std::string offer(const std::string& cgid, const std::string& title,
                  const std::string& dates = "2023/11/1-2023/11/30",
                  const std::string& goods = R"([{"goods_id": "0", "goods_num": "50"}])",
                  const std::string& url = "https://cdn.example/p.png") {
    // The arguments are pasted in unescaped, so they must not hold a bare quote or a control
    // character. The goods text goes in without quotes around it and has to be a complete JSON
    // value, which lets a case pass something other than an array.
    return R"({"cgid": ")" + cgid + R"(", "imgurl": ")" + url + R"(", "saedate": ")" + dates +
           R"(", "atitle": ")" + title + R"(", "goods": )" + goods + "}";
}

// Wraps offers as members of a "data" object, since an array there is not read. Two offers give
// "o0": {...}, "o1": {...}; the member names differ even when two offers share a cgid, so a
// repeated id reaches the manager instead of being a repeated JSON name.
std::string reply(const std::vector<std::string>& offers) {
    std::string data;
    for (size_t i = 0; i < offers.size(); ++i) {
        data += (i ? ", " : "") + std::string("\"o") + std::to_string(i) + "\": " + offers[i];
    }
    return R"({"status": 1, "data": {)" + data + "}}";
}

// Encodes a real 2 by 2 RGBA picture (4 pixels of 4 bytes, 16 in all), so that the decoding step
// has something valid to accept. The encoded bytes are taken before release() gives up the image.
std::vector<char> pngBytes() {
    const unsigned char rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
    auto* image = new eng::Image();
    EXPECT_TRUE(image->initWithRawData(rgba, sizeof rgba, 2, 2, false));
    std::vector<unsigned char> png = image->encodePNG();
    image->release();
    return std::vector<char>(png.begin(), png.end());
}

class ExtraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m3test::startFreshScene();
        // The clock counts microseconds. The cast comes before the multiplication because
        // 1700000000 * 1000000 does not fit in a 32-bit int.
        sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000);
        auto owned = std::make_unique<ScriptedTransport>();
        // The client takes ownership on the next line, so the raw pointer is kept first. It may be
        // used only while the client still holds this transport.
        transport = owned.get();
        HttpClient::getInstance()->setTransport(std::move(owned));
        qz::SingletonT<StartupConfig>::getInstance()->setOffersServer(kServer, {"cdn.example"});
        GameData::getInstance()->version = "1.2.0";
        // Cleared last, so that log checks see lines of the case itself and not of the setup.
        eng::Log::clear();
    }
    void TearDown() override {
        // The configuration is a singleton, so the address and host list are emptied here rather
        // than carried into the next case.
        qz::SingletonT<StartupConfig>::getInstance()->setOffersServer("", {});
        jvm::ScriptedQuarv::get()->reset();
        std::error_code error;
        // The error_code overload keeps a missing file from throwing, as cases may register a
        // picture that is never stored.
        for (const std::string& file : written) fs::remove(writable() + file, error);
    }

    static ExtraManager* extra() { return ExtraManager::getInstance(); }
    static std::string writable() { return eng::FileUtils::getInstance()->getWritablePath(); }
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    // Picture file names a case may leave behind, removed afterwards.
    std::string pictureFile(const std::string& key, int id) {
        // The id is part of the name in addition to the key, and the key already ends in it: key
        // "Spring55" with id 55 gives the texture name "Spring5555".
        written.push_back(ExtraManager::pictureNames(key, id).file);
        return writable() + written.back();
    }
    static eng::Texture2D* texture(const std::string& key, int id) {
        return eng::Director::getInstance()->getTextureCache()->getTextureForKey(
            ExtraManager::pictureNames(key, id).texture);
    }
    // Picks the picture downloads out of the traffic, as the offer list itself is asked for by
    // POST. The pointers refer to the transport's own records and are not copies.
    std::vector<const ScriptedTransport::Sent*> gets() const {
        std::vector<const ScriptedTransport::Sent*> found;
        for (const auto& sent : transport->sent()) {
            if (sent.type == eng::network::HttpRequest::Type::GET) found.push_back(&sent);
        }
        return found;
    }
    // Reads a reply, then runs the picture step and answers its one download.
    void parseAndAnswerPicture(const std::string& body, HttpReply picture) {
        // The reply only queues the picture step. The first frame runs it and sends the GET, and
        // the second lets the scripted answer be handled. Exactly one unanswered request is
        // required, so answerOldest cannot hit a different one. A failed ASSERT leaves this helper
        // but does not stop the calling test.
        extra()->prasePayInfo(body);
        frames(1);
        ASSERT_EQ(transport->unanswered(), 1u);
        transport->answerOldest(std::move(picture));
        frames(1);
    }

    ScriptedTransport* transport = nullptr;
    std::vector<std::string> written;
};

// ---- the request ----

TEST_F(ExtraManagerTest, TheRequestBodyIsPercentEncoded) {
    jvm::ScriptedQuarv::Settings settings;
    // Entry 1 supplies the appid. Its "&lid=9" would add a second lid field if it went out raw;
    // encoded as "%26lid%3D9" it stays inside the appid value. Entry 9 has no value, and the
    // version sent is the one set on GameData below.
    settings.config = {{1, std::string("app&lid=9")}, {9, std::nullopt}};
    jvm::ScriptedQuarv::get()->apply(settings);
    GameData::getInstance()->version = "1.2 beta";
    extra()->loadPaymentData();
    ASSERT_EQ(transport->sent().size(), 1u);
    const auto& sent = transport->sent()[0];
    EXPECT_EQ(sent.type, eng::network::HttpRequest::Type::POST);
    EXPECT_EQ(sent.url, kEndpoint);
    EXPECT_EQ(sent.bodyText(), "&appid=app%26lid%3D9&lid=4&version=1.2%20beta");
}

TEST_F(ExtraManagerTest, ARequestThatCannotBeSentSafelyIsNotSent) {
    struct Case {
        const char* name;
        const char* server;
        std::string version;
        const char* logged;
    };
    // The fixed part "&appid=&lid=4&version=" has 22 characters when the appid is empty, so a
    // version of 234 makes 256, one over the limit. The letter v needs no encoding and counts
    // once.
    const Case cases[] = {
        {"no address", "", "1.0", "no server address is set"},
        {"plain http", "http://offers.example/", "1.0", "not an https address"},
        {"over 255 characters", kServer, std::string(234, 'v'), "would be 256 characters"},
    };
    for (const Case& c : cases) {
        eng::Log::clear();
        qz::SingletonT<StartupConfig>::getInstance()->setOffersServer(c.server, {});
        GameData::getInstance()->version = c.version;
        // A refusal must show in three ways: a false result, nothing handed to the transport, and
        // a log line giving the reason.
        EXPECT_FALSE(extra()->loadPaymentData(ExtraManager::kListId, nullptr)) << c.name;
        EXPECT_TRUE(transport->sent().empty()) << c.name;
        EXPECT_TRUE(eng::Log::contains(c.logged)) << c.name;
    }
    // A body of exactly 255 characters goes out.
    qz::SingletonT<StartupConfig>::getInstance()->setOffersServer("https://offers.example", {});
    // 22 fixed characters and 233 of version make 255, the largest body accepted.
    GameData::getInstance()->version = std::string(233, 'v');
    EXPECT_TRUE(extra()->loadPaymentData(ExtraManager::kListId, nullptr));
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(transport->sent()[0].body.size(), 255u);
    // The address was set without its closing slash this time and still gives the same endpoint,
    // so the manager joins the two parts with exactly one slash.
    EXPECT_EQ(transport->sent()[0].url, kEndpoint);
}

TEST_F(ExtraManagerTest, AMissingAddressIsLoggedOnce) {
    qz::SingletonT<StartupConfig>::getInstance()->setOffersServer("", {});
    // Both entry points run into the missing address, yet only the first may log it; the count
    // below adds one for each matching line.
    extra()->loadPaymentData();
    extra()->loadAllExtaData();
    int lines = 0;
    for (const auto& line : eng::Log::lines())
        lines += line.text.find("no server address") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// ---- the reply ----

TEST_F(ExtraManagerTest, AnOfferReplyIsReadIntoOffersOnSaleToday) {
    transport->setResponder([](const ScriptedTransport::Sent& sent, HttpReply& answer) {
        // Only the POST is answered here. The picture GET that follows the reply is left alone, as
        // this case is about the offer data.
        if (sent.type != eng::network::HttpRequest::Type::POST) return false;
        answer = ScriptedTransport::ok(reply({offer("55", "Spring", "2023/11/14 10:00:00-2023/11/20 23:59:59",
                                                    R"([{"goods_id": "0", "goods_num": "50"},
                                                        {"goods_id": "11", "goods_num": "120"}])")}));
        return true;
    });
    extra()->loadAllExtaData();
    frames(1);
    ASSERT_EQ(extra()->getPayInfos().size(), 1u);
    const ExtraManager::PayInfo* info = extra()->getPayInfoById(55);
    ASSERT_NE(info, nullptr);
    // The key is the title followed by the id, "Spring" and "55". It names the offer in the bought
    // list and in its picture names.
    EXPECT_EQ(info->key, "Spring55");
    EXPECT_EQ(info->imageUrl, "https://cdn.example/p.png");
    ASSERT_EQ(info->goods.size(), 2u);
    EXPECT_EQ(info->goods[1].goodsId, 11);
    EXPECT_EQ(info->goods[1].goodsNum, 120);
    EXPECT_FALSE(info->goods[1].flag);
    // The sale starts at 10:00:00, but just the day is kept, so the start equals today's day
    // number.
    EXPECT_EQ(info->startDay, DayNumber::today());
    EXPECT_EQ(info->endDay, DayNumber::of(2023, 11, 20));
    EXPECT_TRUE(extra()->checkIsCanBeBuy(*info));
    // Despite its name, this is true while an offer can still be bought; it turns false once the
    // offer is bought or its dates have passed.
    EXPECT_TRUE(extra()->checkHasNoBuyPay());
}

TEST_F(ExtraManagerTest, OnlyASuccessfulReplyWithABodyIsRead) {
    // The first reply carries a valid offer with status 500, which shows that the status alone is
    // enough to reject a body.
    const HttpReply replies[] = {ScriptedTransport::ok(reply({offer("55", "A")}), 500),
                                 ScriptedTransport::ok("", 200), ScriptedTransport::failed("timed out")};
    for (const HttpReply& answer : replies) {
        extra()->loadPaymentData();
        transport->answerOldest(answer);
        frames(2);
        EXPECT_TRUE(extra()->getPayInfos().empty()) << answer.code << " " << answer.error;
    }
}

TEST_F(ExtraManagerTest, ThePictureStepFollowsOnlyAReplyWithData) {
    auto* scheduler = eng::Director::getInstance()->getScheduler();
    // The number is how many tasks the reply may queue. An empty "data" object still queues the
    // picture step, even without a "status" member, while a missing or non-object "data" queues
    // none.
    const std::pair<const char*, size_t> cases[] = {{"not json", 0},
                                                    {"[1, 2]", 0},
                                                    {R"({"status": 1})", 0},
                                                    {R"({"data": [1]})", 0},
                                                    {R"({"data": {}})", 1}};
    for (const auto& c : cases) {
        extra()->prasePayInfo(c.first);
        EXPECT_EQ(scheduler->pendingGameThreadTasks(), c.second) << c.first;
        // Runs the queued task, so the next input is counted from zero again.
        frames(1);
    }
    EXPECT_TRUE(gets().empty());
}

TEST_F(ExtraManagerTest, MalformedOffersAreSkippedAndTheOthersKept) {
    const std::string missingMember = R"({"cgid": "60", "imgurl": "x", "atitle": "NoDates", "goods": []})";
    const std::string numberId =
        R"({"cgid": 61, "imgurl": "x", "saedate": "", "atitle": "Num", "goods": []})";
    const std::string goodsNotArray = offer("62", "G", "", R"({"goods_id": "0"})");
    // Only the last entry survives: 7 is not an object, the second has a number where a string is
    // needed, and the third lacks goods_num. Entries of the wrong shape are dropped without losing
    // the offer.
    const std::string oddGoods =
        offer("63", "Odd", "", R"([7, {"goods_id": 0, "goods_num": "5"}, {"goods_id": "2"},
                                                         {"goods_id": "3", "goods_num": "4"}])");
    extra()->prasePayInfo(reply({offer("55", "First"), missingMember, "\"text\"", numberId, goodsNotArray,
                                 oddGoods, offer("55", "Second")}));
    const auto& offers = extra()->getPayInfos();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers.at(55).key, "First55") << "a repeated id keeps its first offer";
    ASSERT_EQ(offers.at(63).goods.size(), 1u) << "malformed goods entries are skipped";
    EXPECT_EQ(offers.at(63).goods[0].goodsId, 3);
    EXPECT_EQ(offers.at(63).goods[0].goodsNum, 4);
    // Empty dates do not reject an offer. It is kept with day 0 and simply cannot be bought.
    EXPECT_EQ(offers.at(63).startDay, 0);
    EXPECT_FALSE(extra()->checkIsCanBeBuy(offers.at(63))) << "no dates: never on sale";
}

TEST_F(ExtraManagerTest, OffersThatCouldGrantTheWrongPurchaseAreRefused) {
    ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin"));
    ASSERT_TRUE(zub::RunDataManager::getInstance()->initDatas());
    // The second row holds texts that are not plain positive numbers in range: zero, a negative,
    // trailing letters, a leading space, a value too large for a 32-bit int, and an empty text.
    // None may be read leniently, for instance "12a" as 12.
    const char* const badIds[] = {"1", "8",  "104", "105", "106",         "115",
                                  "0", "-3", "12a", " 70", "99999999999", ""};
    for (const char* id : badIds) {
        extra()->prasePayInfo(reply({offer(id, "Bad")}));
        EXPECT_TRUE(extra()->getPayInfos().empty()) << "pay id \"" << id << "\"";
    }
    // Here the entries have the right shape but an unacceptable value, and that refuses the whole
    // offer instead of skipping the entry. The last text shows it: a good first entry does not
    // save an offer whose second amount is "x".
    const char* const badGoods[] = {
        R"([{"goods_id": "12", "goods_num": "1"}])",
        R"([{"goods_id": "15", "goods_num": "1"}])",
        R"([{"goods_id": "-1", "goods_num": "1"}])",
        R"([{"goods_id": "abc", "goods_num": "1"}])",
        R"([{"goods_id": "0", "goods_num": "0"}])",
        R"([{"goods_id": "0", "goods_num": "10000"}])",
        R"([{"goods_id": "0", "goods_num": "-5"}])",
        R"([{"goods_id": "0", "goods_num": "5"}, {"goods_id": "0", "goods_num": "x"}])",
    };
    for (const char* goods : badGoods) {
        extra()->prasePayInfo(reply({offer("70", "BadGoods", "2023/11/1-2023/11/30", goods)}));
        EXPECT_TRUE(extra()->getPayInfos().empty()) << goods;
    }
    // The accepted side of the limits: amounts 1 and 9999 pass where 0 and 10000 failed, and goods
    // ids 13 and 14 pass where 12 and 15 failed.
    extra()->prasePayInfo(
        reply({offer("70", "Edge", "2023/11/1-2023/11/30",
                     R"([{"goods_id": "14", "goods_num": "9999"}, {"goods_id": "13", "goods_num": "1"}])")}));
    ASSERT_NE(extra()->getPayInfoById(70), nullptr);
    EXPECT_EQ(extra()->getPayInfoById(70)->goods.size(), 2u);
    EXPECT_TRUE(eng::Log::contains("pay id \"106\""));
}

TEST_F(ExtraManagerTest, SaleDatesReadAsDayNumbers) {
    struct Case {
        const char* text;
        int days;
    };
    // Three numeric parts are needed, and each is then clamped: years to 1900..9999, months to
    // 1..12 and the day to 31 here. So 2023/13/5 reads as 5 December, and a day too large for an
    // int reads as 31. A time after the date changes nothing, but a space inside the date gives 0.
    const Case cases[] = {
        {"2023/11/14", DayNumber::of(2023, 11, 14)},
        {"2023/11/14 08:30:00", DayNumber::of(2023, 11, 14)},
        {"1899/12/31", DayNumber::of(1900, 12, 31)},
        {"2023/0/5", DayNumber::of(2023, 1, 5)},
        {"2023/-4/5", DayNumber::of(2023, 1, 5)},
        {"2023/13/5", DayNumber::of(2023, 12, 5)},
        {"99999/1/1", DayNumber::of(9999, 1, 1)},
        {"2023/1/99999999999", DayNumber::of(2023, 1, 31)},
        {"2023/11", 0},
        {"2023 /11/14", 0},
        {"", 0},
        {"soon", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtraManager::stringToDateDays(c.text), c.days) << c.text;
    EXPECT_EQ(ExtraManager::praseDate("2023/11/1-2023/11/30"),
              (std::vector<int>{DayNumber::of(2023, 11, 1), DayNumber::of(2023, 11, 30)}));
    // A range needs both of its ends; a single date yields an empty list, not a one-day sale.
    EXPECT_TRUE(ExtraManager::praseDate("2023/11/1").empty());
    EXPECT_TRUE(ExtraManager::praseDate("").empty());
}

TEST_F(ExtraManagerTest, AnOfferOfOneDayIsOnSaleThatDayOnly) {
    extra()->prasePayInfo(reply({offer("55", "Day", "2023/11/14-2023/11/14")}));
    // Copied by value, so the checks after the clock moves do not depend on what the manager still
    // holds.
    const ExtraManager::PayInfo offerOfToday = *extra()->getPayInfoById(55);
    EXPECT_TRUE(extra()->checkIsBetweenDate(offerOfToday));
    // 22:13:20 plus two hours is 00:13:20 on 15 November. The offer's first and last day are both
    // the 14th, so both ends count as on sale and the following day does not.
    sys::Seam::advanceClock(2 * 3600 * int64_t(1000000));  // past midnight UTC
    EXPECT_FALSE(extra()->checkIsBetweenDate(offerOfToday));
    EXPECT_FALSE(extra()->checkHasNoBuyPay());
}

// ---- pictures ----

TEST_F(ExtraManagerTest, ADecodedPictureIsStoredAndCachedUnderTheOffersKey) {
    const std::string file = pictureFile("Spring55", 55);
    parseAndAnswerPicture(reply({offer("55", "Spring")}), ScriptedTransport::bytes(pngBytes()));
    const auto pictureGets = gets();
    ASSERT_EQ(pictureGets.size(), 1u);
    EXPECT_EQ(pictureGets[0]->url, "https://cdn.example/p.png");
    // The size limit travels with the request, so the transfer itself can be bounded and not just
    // the finished body.
    EXPECT_EQ(pictureGets[0]->maxResponseSize, ExtraManager::kMaxPicture);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), pngBytes().size());
    EXPECT_EQ(ExtraManager::pictureNames("Spring55", 55).texture, "Spring5555");
    ASSERT_NE(texture("Spring55", 55), nullptr);

    // Emptying the cache while the file stays on disk separates the two: the file alone is enough
    // to skip the download, and this path does not load the texture back from it.
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();
    extra()->prasePayInfo(reply({offer("55", "Spring")}));
    frames(2);
    EXPECT_EQ(gets().size(), 1u) << "an existing file is not fetched again";
    EXPECT_EQ(texture("Spring55", 55), nullptr) << "nor cached again";
}

// A write of the picture that a kill cut short left its temporary; the next store takes it away.
TEST_F(ExtraManagerTest, StoringAPictureRemovesTheLeftoversOfAKilledWrite) {
    const std::string file = pictureFile("Spring55", 55);
    const std::string left = writable() + "." + ExtraManager::pictureNames("Spring55", 55).file + ".tmp-Killed";
    // The stream is a temporary that closes at the end of the statement, so the partial file is
    // complete on disk before the picture is stored. Its name is the picture's file name with a
    // leading dot and a ".tmp-" ending.
    std::ofstream(left, std::ios::binary) << "part";
    parseAndAnswerPicture(reply({offer("55", "Spring")}), ScriptedTransport::bytes(pngBytes()));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(left));
}

TEST_F(ExtraManagerTest, APictureThatIsNotAnImageLeavesNoFileAndIsFetchedAgain) {
    // One byte past the limit, the smallest body that has to be refused for its size.
    const std::vector<char> oversized(ExtraManager::kMaxPicture + 1, 'x');
    struct Case {
        const char* name;
        HttpReply answer;
    };
    // The 404 answer carries a valid PNG, so it is the status and not the content that refuses it.
    const Case cases[] = {
        {"not an image", ScriptedTransport::ok("<html>moved</html>")},
        {"empty body", ScriptedTransport::ok("")},
        {"failed transfer", ScriptedTransport::failed("connection reset")},
        {"not found", ScriptedTransport::bytes(pngBytes(), 404)},
        {"over 2 MiB", ScriptedTransport::bytes(oversized)},
    };
    const std::string file = pictureFile("Pic56", 56);
    size_t fetched = 0;
    for (const Case& c : cases) {
        parseAndAnswerPicture(reply({offer("56", "Pic")}), c.answer);
        // The count grows by one with every case: a failed picture leaves nothing behind that
        // would stop the next reply from asking again.
        EXPECT_EQ(gets().size(), ++fetched) << c.name << ": fetched again";
        EXPECT_FALSE(fs::exists(file)) << c.name;
        EXPECT_EQ(texture("Pic56", 56), nullptr) << c.name;
    }
}

TEST_F(ExtraManagerTest, PicturesOnlyComeFromAllowedHttpsHosts) {
    // The third address has its host after the @ sign, so it belongs to evil.example although it
    // begins with the allowed name.
    const char* const refused[] = {"http://cdn.example/p.png", "https://evil.example/p.png",
                                   "https://cdn.example@evil.example/p.png", "file:///etc/passwd", ""};
    for (const char* url : refused) {
        // A new manager for each address, so that offer 57 is read afresh and not met as an id
        // already known.
        ExtraManager::destroyInstance();
        extra()->prasePayInfo(reply({offer("57", "Far", "", "[]", url)}));
        frames(2);
        EXPECT_TRUE(gets().empty()) << url;
    }
    // The server's host is allowed without being in the list, which names only cdn.example. Upper
    // case letters and the explicit default port 443 do not make it a different host.
    EXPECT_TRUE(extra()->downloadImage("https://OFFERS.example:443/own.png", nullptr))
        << "the server's own host";
    EXPECT_TRUE(extra()->downloadImage("https://cdn.example/listed.png", nullptr));
}

TEST_F(ExtraManagerTest, APictureFileStaysDirectlyInTheWritableFolder) {
    struct Case {
        const char* key;
        const char* file;
    };
    // Slashes and backslashes vanish and leading dots are stripped, while inner dots and spaces
    // stay, as in "ok.v2 5". The names therefore cannot climb out of the folder or point into a
    // subfolder.
    const Case cases[] = {
        {"../x5", "x5_5.png"},   {"a/b5", "ab5_5.png"},  {"..\\..\\c5", "c5_5.png"},
        {"/abs5", "abs5_5.png"}, {"....//5", "5_5.png"}, {"ok.v2 5", "ok.v2 5_5.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtraManager::pictureNames(c.key, 5).file, c.file) << c.key;
        // The texture name is only a cache key and keeps the offer's key unchanged.
        EXPECT_EQ(ExtraManager::pictureNames(c.key, 5).texture, std::string(c.key) + "5") << c.key;
    }
    // The explicit length is needed, as construction from the bare literal would stop at the zero
    // character and test just "n".
    EXPECT_EQ(ExtraManager::pictureNames(std::string("n\0ul5", 5), 5).file, "nul5_5.png");

    const std::string file = pictureFile("../up58", 58);
    parseAndAnswerPicture(reply({offer("58", "../up")}), ScriptedTransport::bytes(pngBytes()));
    EXPECT_TRUE(fs::exists(file));
    // The parent of the writable path is that folder itself, because the path ends in a separator.
    EXPECT_EQ(fs::path(file).parent_path(), fs::path(writable()).parent_path());
    EXPECT_NE(texture("../up58", 58), nullptr);
}

// ---- the bought list ----

class BoughtListTest : public ExtraManagerTest {
protected:
    // Imitates a new start of the app. The settings store is dropped along with the manager, so
    // load() has to work from what was really saved and not from values still in memory.
    static void restart() {
        ExtraManager::destroyInstance();
        eng::SettingsStore::destroyInstance();
        extra()->load();
    }
    static std::string stored() {
        return eng::SettingsStore::getInstance()->getStringForKey(ExtraManager::kBoughtKey, "");
    }
};

TEST_F(BoughtListTest, ABoughtOfferStaysBoughtAcrossARestart) {
    extra()->prasePayInfo(reply({offer("55", "Spring")}));
    ASSERT_TRUE(extra()->checkIsCanBeBuy(*extra()->getPayInfoById(55)));
    extra()->buyCompleteFunc("Spring55");
    EXPECT_EQ(stored(), "Spring55-true,");
    EXPECT_FALSE(extra()->checkIsCanBeBuy(*extra()->getPayInfoById(55)));
    restart();
    EXPECT_TRUE(extra()->isBought("Spring55"));
    // The offers themselves are not part of the stored list, so the reply has to be read again
    // before the offer can be looked up.
    extra()->prasePayInfo(reply({offer("55", "Spring")}));
    EXPECT_FALSE(extra()->checkIsCanBeBuy(*extra()->getPayInfoById(55)));
    EXPECT_FALSE(extra()->checkHasNoBuyPay());
}

TEST_F(BoughtListTest, StoredListsReadAsTheyWereWritten) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::pair<std::string, bool>> bought;
    };
    // An entry is key-flag, ended by a comma. "true", "1" and even "yes" count as bought, while
    // "false", "0" and an empty flag do not. Empty pieces are passed over, and the bare E5 does
    // not block the later E5-true.
    const std::vector<Case> cases = {
        {"old list",
         "A1-true,B2-false,C3-0,D4-1,",
         {{"A1", true}, {"B2", false}, {"C3", false}, {"D4", true}}},
        {"damaged pieces", ",,E5,F6-,G7-yes-no,E5-true", {{"E5", true}, {"F6", false}, {"G7", true}}},
        {"first entry of a key holds", "H8-false,H8-true,", {{"H8", false}}},
        {"escaped", "a%2Db%2Cc9-true,p%25q%2d10-true,", {{"a-b,c9", true}, {"p%q-10", true}}},
        {"a lone percent", "50%off11-true,", {{"50%off11", true}}},
    };
    for (const Case& c : cases) {
        // The new manager is made only after the list is in the store, and load() then reads it.
        ExtraManager::destroyInstance();
        eng::SettingsStore::getInstance()->setStringForKey(ExtraManager::kBoughtKey, c.list);
        extra()->load();
        for (const auto& entry : c.bought)
            EXPECT_EQ(extra()->isBought(entry.first), entry.second) << c.name << " " << entry.first;
    }
}

TEST_F(BoughtListTest, KeysWithTheListsSeparatorsSurvive) {
    for (const char* key : {"x-y55", "a,b56", "50%-off,57", "plain58"}) extra()->buyCompleteFunc(key);
    // The list comes out in key order, not in order of purchase. Percent signs are escaped too, as
    // otherwise a key that contains "%2D" as plain text would come back with a dash.
    EXPECT_EQ(stored(), "50%25%2Doff%2C57-true,a%2Cb56-true,plain58-true,x%2Dy55-true,");
    restart();
    for (const char* key : {"x-y55", "a,b56", "50%-off,57", "plain58"})
        EXPECT_TRUE(extra()->isBought(key)) << key;
    // Without escaping, "x-y55-true" would split at its first dash into key "x" with the flag
    // "y55", and "a,b56-true" would break at the comma. These two checks rule out such fragments.
    EXPECT_FALSE(extra()->isBought("x"));
    EXPECT_FALSE(extra()->isBought("a"));
}

}  // namespace
