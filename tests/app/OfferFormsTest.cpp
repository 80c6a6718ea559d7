/*
 * Drives two purchase pop-ups, the extra payment offer and the first gift, from server data to the
 * recorded Java pay call. For the extra payment offer, a scripted transport stands in for the
 * network: serve() hands offers to ExtraManager as JSON, the picture requests get a small PNG, and
 * the form then picks an offer and looks for its picture. Tests delete the picture file, the
 * cached texture or both between serve() and open() to choose where the picture can come from. The
 * manager and the caches are shared singletons, so looped cases begin with fresh() before they
 * serve their own offers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/StartupConfig.h"
#include "app/UIFormExtraPayment.h"
#include "app/UIFormFirstGift.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/network/HttpClient.h"
#include "engine/network/ScriptedTransport.h"
#include "engine/sprites/Sprite.h"
#include "player/ExtraManager.h"
#include "player/FirstValueGiftManager.h"
#include "tests/app/OfferStage.h"

namespace m3test {
namespace {

namespace fs = std::filesystem;
using eng::network::HttpClient;
using eng::network::ScriptedTransport;
using zub::UIFormExtraPayment;

// Offers read from a server reply, their pictures answered by a scripted transport.
class OfferFormsTest : public OfferStage {
protected:
    // The base stage comes first, as the layouts and the UI are built on it. The transport is in
    // place before any offer is served, so no picture request goes out to a real host.
    void SetUp() override {
        OfferStage::SetUp();
        auto owned = std::make_unique<ScriptedTransport>();
        // The raw pointer is taken before the move, which leaves owned empty. The client owns the
        // transport from then on; this pointer only serves to script its answers.
        transport = owned.get();
        HttpClient::getInstance()->setTransport(std::move(owned));
        // The host in the list is the one in the picture addresses that serve() writes.
        qz::SingletonT<StartupConfig>::getInstance()->setOffersServer("https://offers.example/", {"cdn.example"});
        stageOffers();
        UIFormExtraPayment::registerForm();
    }
    // The offers server is held by a singleton that outlives the test, so it is emptied again.
    // Removing with an error code keeps a file that a test already deleted from throwing during
    // clean-up.
    void TearDown() override {
        qz::SingletonT<StartupConfig>::getInstance()->setOffersServer("", {});
        std::error_code error;
        for (const std::string& file : written) fs::remove(file, error);
        OfferStage::TearDown();
    }

    // The dates are one "start-end" text. The default, all of November 2023, counts as on sale in
    // these tests, while December does not.
    struct Offer {
        std::string id;
        std::string title;
        std::string dates = "2023/11/1-2023/11/30";
    };
    // The offers as the server would send them; each picture request is answered with a PNG.
    void serve(const std::vector<Offer>& offers) {
        // Pictures of an earlier call go first, so a file left by one case cannot satisfy the
        // next. Paths stay in the list afterwards; removing an absent one does nothing.
        std::error_code error;
        for (const std::string& left : written) fs::remove(left, error);
        std::string data;
        // Entries are keyed by position, not by id: offers 203 and 201 become "o0" with cgid "203"
        // and "o1" with cgid "201", separated by a comma from the second on.
        for (size_t i = 0; i < offers.size(); ++i)
            data += std::string(i ? ", " : "") + "\"o" + std::to_string(i) + R"(": {"cgid": ")" + offers[i].id +
                    R"(", "imgurl": "https://cdn.example/p.png", "saedate": ")" + offers[i].dates +
                    R"(", "atitle": ")" + offers[i].title + R"(", "goods": [{"goods_id": "0", "goods_num": "50"}]})";
        // Returning false leaves a request that is not a GET without this answer. Every GET gets
        // the same picture, whatever its address.
        transport->setResponder([](const ScriptedTransport::Sent& sent, eng::network::HttpReply& answer) {
            if (sent.type != eng::network::HttpRequest::Type::GET) return false;
            answer = ScriptedTransport::bytes(png());
            return true;
        });
        ExtraManager::getInstance()->prasePayInfo(R"({"status": 1, "data": {)" + data + "}}");
        // The replies need frames to be handled; the tests expect the picture files to exist once
        // serve() returns.
        frames(3);
        for (const auto& entry : ExtraManager::getInstance()->getPayInfos())
            written.push_back(file(entry.second));
    }
    // Four pixels of four bytes make the 16 bytes of a 2 by 2 image. The encoded bytes live in
    // their own vector, so the image can be released before they are returned.
    static std::vector<char> png() {
        const unsigned char rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
        auto* image = new eng::Image();
        EXPECT_TRUE(image->initWithRawData(rgba, sizeof rgba, 2, 2, false));
        std::vector<unsigned char> bytes = image->encodePNG();
        image->release();
        return std::vector<char>(bytes.begin(), bytes.end());
    }
    // The name comes from the manager's own pictureNames, so the tests look where the manager
    // writes and need no copy of its naming rule.
    static std::string file(const ExtraManager::PayInfo& offer) {
        return eng::FileUtils::getInstance()->getWritablePath() + ExtraManager::pictureNames(offer.key, offer.id).file;
    }
    static eng::TextureCache* textures() { return eng::Director::getInstance()->getTextureCache(); }
    // The texture has to go as well as the file for a form to find no picture, because either one
    // is enough.
    static void dropCachedPictures() {
        for (const auto& entry : ExtraManager::getInstance()->getPayInfos())
            textures()->removeTextureForKey(ExtraManager::pictureNames(entry.second.key, entry.second.id).texture);
    }
    static void dropFiles() {
        for (const auto& entry : ExtraManager::getInstance()->getPayInfos()) fs::remove(file(entry.second));
    }

    UIFormExtraPayment* open() { return openAs<UIFormExtraPayment>(UIFormExtraPayment::FORM); }
    // Null means that the form added no picture under "or4". The element itself must exist, as it
    // is used unchecked.
    static eng::Node* picture(UIFormExtraPayment* form) {
        return element(form, "or4")->getChildByName(UIFormExtraPayment::PICTURE);
    }

    ScriptedTransport* transport = nullptr;
    // Full paths of the pictures from all serve() calls of the test, kept for removal.
    std::vector<std::string> written;
};

// The offers arrive with 203 before 201, so showing 201 proves that the lower id wins over the
// order of arrival. Once "A201" is bought, 203 is next. The bought key is the title followed by
// the id: "A" and "201".
TEST_F(OfferFormsTest, TheFirstOfferOnSaleByPayIdIsShownAndSold) {
    const struct {
        const char* name;
        std::vector<Offer> offers;
        std::vector<std::string> bought;
        int shown;  // 0: none
    } cases[] = {
        {"two on sale", {{"203", "B"}, {"201", "A"}}, {}, 201},
        {"the lower one bought", {{"203", "B"}, {"201", "A"}}, {"A201"}, 203},
        {"an end day of 0", {{"201", "A", "2023/11/1-x"}}, {}, 0},
        {"out of its dates", {{"201", "A", "2023/12/1-2023/12/30"}}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects its own pay call alone: the second wants just "pay(203)", though the
        // first already led to "pay(201)".
        fresh();
        serve(c.offers);
        for (const std::string& key : c.bought) ExtraManager::getInstance()->buyCompleteFunc(key);
        UIFormExtraPayment* form = open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getPayId(), c.shown);
        EXPECT_EQ(picture(form) != nullptr, c.shown != 0);
        tap(form, "bt1");
        frames(2);
        EXPECT_EQ(javaCalls("pay"), c.shown ? std::vector<std::string>{"pay(" + std::to_string(c.shown) + ")"}
                                            : std::vector<std::string>{});
        // A form without any offer stays open, unlike one whose offer has no picture, which closes
        // by itself. The wait gives such a closing time to show.
        frames(200);
        EXPECT_TRUE(isOpen(UIFormExtraPayment::FORM)) << "with nothing to show it stays open";
    }
}

// The picture comes from the manager's file, else its cached texture; with neither the buy
// button does nothing and the pop-up goes three seconds after it opened.
TEST_F(OfferFormsTest, ThePictureComesFromTheFileOrTheCacheAndWithoutOneThePopUpCloses) {
    const struct {
        const char* name;
        bool keepFile;
        bool keepCache;
    } cases[] = {{"by file", true, false}, {"by cache", false, true}, {"by neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        serve({{"201", "A"}});
        if (!c.keepFile) dropFiles();
        if (!c.keepCache) dropCachedPictures();
        // Taken before open(), which itself runs 40 frames; a later reading would make the three
        // seconds look too short.
        const int opened = frameNow();
        UIFormExtraPayment* form = open();
        ASSERT_NE(form, nullptr);
        const bool sells = c.keepFile || c.keepCache;
        EXPECT_EQ(picture(form) != nullptr, sells);
        tap(form, "bt1");
        frames(2);
        EXPECT_EQ(javaCalls("pay").size(), sells ? 1u : 0u);
        // Stays at -1 if the pop-up outlives the 400 frames. From here on the form is asked for by
        // name only, since the pointer is no good once it has closed.
        int closed = -1;
        for (int f = 0; f < 400 && closed < 0; ++f) {
            frames(1);
            if (!isOpen(UIFormExtraPayment::FORM)) closed = frameNow();
        }
        if (sells)
            EXPECT_EQ(closed, -1);
        else
            EXPECT_TRUE(atSeconds(closed, opened, 3.0f, 2.0f));
    }
}

// Whatever the offer's title holds, the form reads the one file the manager wrote, and that file
// lies directly in the writable folder.
TEST_F(OfferFormsTest, ATitleWithPathPartsReadsTheFileTheManagerWroteInTheWritableFolder) {
    // Used as it stands, "../x" would lead out of the writable folder and "a/b" into a subfolder.
    // Both must end up as a plain file name.
    for (const char* title : {"../x", "a/b"}) {
        SCOPED_TRACE(title);
        fresh();
        serve({{"201", title}});
        const ExtraManager::PayInfo* offer = ExtraManager::getInstance()->getPayInfoById(201);
        ASSERT_NE(offer, nullptr);
        const std::string path = file(*offer);
        ASSERT_TRUE(fs::exists(path));
        // The writable path ends in a separator, so its parent_path is the folder itself without
        // it, the same value a file directly inside gives.
        EXPECT_EQ(fs::path(path).parent_path(),
                  fs::path(eng::FileUtils::getInstance()->getWritablePath()).parent_path());
        // With the cached texture gone the form has to read the file. That texture is cached under
        // the file's full path, so comparing the two pointers shows which file was read.
        dropCachedPictures();
        UIFormExtraPayment* form = open();
        ASSERT_NE(form, nullptr);
        auto* sprite = dynamic_cast<eng::Sprite*>(picture(form));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), textures()->getTextureForKey(path));
    }
}

TEST_F(OfferFormsTest, ABoughtOfferClosesThePopUp) {
    serve({{"201", "A"}});
    UIFormExtraPayment* form = open();
    ASSERT_NE(form, nullptr);
    // The test sends the event itself instead of making a purchase, so only the form's reaction is
    // tested: touch goes off by the next frame, and the pop-up closes within the following 30.
    ui()->callUIRefreshFunctionsWithName(UIFormExtraPayment::BOUGHT_EVENT, true);
    frames(1);
    EXPECT_FALSE(form->isTouchEnable());
    frames(30);
    EXPECT_FALSE(isOpen(UIFormExtraPayment::FORM));
}

// Covers both sides of the countdown: without the timer event the label keeps its text, and with
// it the label follows the gift manager.
TEST_F(OfferFormsTest, TheFirstGiftCountsDownOnlyOnItsTimerAndSellsPack106) {
    using zub::UIFormFirstGift;
    UIFormFirstGift::registerForm();
    UIFormFirstGift* form = openAs<UIFormFirstGift>(UIFormFirstGift::FORM);
    ASSERT_NE(form, nullptr);
    auto* countdown = dynamic_cast<qz::UILabelBase*>(element(form, "tb2"));
    ASSERT_NE(countdown, nullptr);
    // A text the form would not write by itself, so any refresh without the event would show.
    countdown->setString("stale");
    frames(30);
    EXPECT_EQ(textOf(form, "tb2"), "stale") << "nothing changes it but the timer's event";
    ui()->callUIRefreshFunctionsWithName(UIFormFirstGift::TIMER_EVENT, true);
    frames(1);
    EXPECT_EQ(textOf(form, "tb2"), "") << "no time left shows an empty countdown";

    FirstValueGiftManager* gift = FirstValueGiftManager::getInstance();
    // The gift is opened and given its end before the scheduler starts. 3725 seconds is 1 hour, 2
    // minutes and 5 seconds ahead of the stage's clock.
    gift->setIsOpen(true);
    gift->setLimitTimmer(NOW + 3725);
    gift->createScheduler();
    frames(10);
    // Checked first because the comparison below would also hold if both texts were empty.
    EXPECT_FALSE(textOf(form, "tb2").empty());
    EXPECT_EQ(textOf(form, "tb2"), gift->getReduTimmer());
    tap(form, "bt2");
    frames(2);
    EXPECT_EQ(javaCalls("pay"), std::vector<std::string>{"pay(106)"});
}

}  // namespace
}  // namespace m3test
