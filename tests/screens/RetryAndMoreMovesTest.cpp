/*
 * Walks through the forms that follow a lost level: the offer of more moves and the retry form
 * behind it. Ads are answered by a ScriptedQuarv, whose settings a test applies before it opens
 * the form, and the platform calls are read back through javaCalls. After the taps the tests check
 * shared state such as GameData, DcUtil::levelInfo and the raised events. Tests with several cases
 * call SetUp again for each one, since gtest itself runs it once per test. The last test sends its
 * statistics over a real transport to a loopback server and counts what arrives.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/network/CurlTransport.h"
#include "engine/network/HttpClient.h"
#include "online/QuarvSDK.h"
#include "player/UserProperties.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "screens/PrePropNode.h"
#include "screens/UIFormMore5.h"
#include "screens/UIFormRetry.h"
#include "tests/screens/LevelFormStage.h"
#include "tests/support/LoopbackServer.h"

namespace {

using zub::UIFormMore5;
using zub::UIFormRetry;

class RetryAndMoreMovesTest : public m3test::LevelFormStage {
protected:
    // Runs 40 frames after opening, so that taps and checks meet the form once it has had time to
    // appear. A null form is reported here but still returned, which is why callers assert on it
    // again.
    UIFormRetry* openRetry(int level) {
        UIFormRetry* form = UIFormRetry::popUp(level);
        EXPECT_NE(form, nullptr);
        frames(40);
        return form;
    }
    UIFormMore5* openMore5() {
        UIFormMore5* form = UIFormMore5::popUp(levelScreen);
        EXPECT_NE(form, nullptr);
        frames(40);
        return form;
    }
};

TEST_F(RetryAndMoreMovesTest, TheRetryVariantFollowsTheTopLevel) {
    // pastTeaching turns true as soon as the top level exceeds TEACHING, and the dog sound needs
    // one level more, TEACHING + 2. The back button depends on the level being replayed instead:
    // both rows with level 1 hide it, whatever the top level.
    const struct {
        int top, level;
        bool pastTeaching, backShown, dogSound;
    } cases[] = {
        {TEACHING, 4, false, true, false},
        {TEACHING + 1, 6, true, true, false},
        {TEACHING + 2, 7, true, true, true},
        {TEACHING + 2, 1, true, false, true},
        {TEACHING, 1, false, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        setTopLevel(c.top);
        GameData::getInstance()->levelId = c.level;
        const int dogBefore = soundsOf("sounds/ui_dog1.mp3");
        UIFormRetry* form = openRetry(c.level);
        ASSERT_NE(form, nullptr);
        // Each variant has a back button of its own. When it is hidden it must refuse touches as
        // well, so both properties are checked on the chosen one.
        const char* back = c.pastTeaching ? "bt2" : "bt5";
        EXPECT_EQ(form->isPastTeaching(), c.pastTeaching) << c.top;
        EXPECT_EQ(element(form, "or3")->isVisible(), c.pastTeaching);
        EXPECT_EQ(element(form, "or8")->isVisible(), !c.pastTeaching);
        EXPECT_EQ(form->getPrePropNode() != nullptr, c.pastTeaching);
        EXPECT_EQ(element(form, "bt3")->getEnableUserTouch(), c.pastTeaching);
        EXPECT_EQ(element(form, "bt4")->getEnableUserTouch(), !c.pastTeaching);
        EXPECT_EQ(element(form, back)->isVisible(), c.backShown) << c.top << " level " << c.level;
        EXPECT_EQ(element(form, back)->getEnableUserTouch(), c.backShown);
        EXPECT_EQ(soundsOf("sounds/ui_dog1.mp3") - dogBefore, c.dogSound ? 1 : 0) << c.top;
        EXPECT_EQ(skeletonIn(form, "or15") != nullptr, !c.pastTeaching) << "the teaching replay's tap hint";
        EXPECT_EQ(dynamic_cast<qz::UILabelBase*>(element(form, "tb1"))->getString(), "Level " + std::to_string(c.level));
    }
}

TEST_F(RetryAndMoreMovesTest, TheRetryTitleWearsTheSkinOnlyOnceSkinsAreUnlocked) {
    for (const auto& [unlocked, skin] : {std::pair<bool, const char*>{true, "skin_2"}, {false, "skins_01"}}) {
        SetUp();
        // Both runs own the same skins and differ in the flag alone, so "skins_01" is what the
        // title falls back to while skins are locked.
        giveSkins(3, 1);
        ChangeSkinManager::getInstance()->skinSystemUnlocked = unlocked;
        UIFormRetry* form = openRetry(12);
        ASSERT_NE(form, nullptr);
        qz::Spine* title = skeletonIn(form, "or6");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(clipsOf(title).front(), "fail_stand") << "after its show";
        EXPECT_EQ(skinOf(title), skin);
        ui()->removePopUpFormByName("retry");
    }
}

TEST_F(RetryAndMoreMovesTest, TheFailureIsUploadedOnceAndOnlyOverTheLevelScreen) {
    const int lostBefore = DcUtil::levelInfo.lostCount;
    // This form opens without a level screen and must leave the count alone. The later one opens
    // over a level screen, and its retry tap must not add a second loss: the total rises by 1, not
    // by 2.
    openRetry(12);
    EXPECT_EQ(DcUtil::levelInfo.lostCount, lostBefore) << "no level screen, no statistics";
    ui()->removePopUpFormByName("retry");
    openLevelScreen();
    GameData::getInstance()->seconds = 40;
    UIFormRetry* form = openRetry(12);
    ASSERT_NE(form, nullptr);
    tap(form, "bt3");
    frames(30);
    EXPECT_EQ(DcUtil::levelInfo.lostCount, lostBefore + 1);
    EXPECT_EQ(DcUtil::levelInfo.result, LevelInfo::LOST);
    EXPECT_EQ(DcUtil::levelInfo.endSecond, 40);
}

TEST_F(RetryAndMoreMovesTest, ReplayHandsOnAnOpenedGiftOnly) {
    for (bool opened : {false, true}) {
        SetUp();
        openLevelScreen();
        listen({"Refresh_replayGame"});
        UIFormRetry* form = openRetry(12);
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->getPrePropNode(), nullptr);
        if (opened) {
            tap(form->getPrePropNode()->getBody(), "bt1");
            frames(2);
        }
        // Without the tap on "bt1" the gift id stays 0 and prevProps has to end up empty. With it
        // the map holds that id with a count of 1.
        const int gift = form->getPrePropNode()->getGift();
        EXPECT_EQ(gift != 0, opened);
        const int replaySounds = soundsOf("sounds/replay.mp3");
        tap(form, "bt3");
        frames(30);
        EXPECT_EQ(raised, std::vector<std::string>{"Refresh_replayGame"});
        EXPECT_EQ(soundsOf("sounds/replay.mp3") - replaySounds, 1);
        const std::map<int, int> expected = opened ? std::map<int, int>{{gift, 1}} : std::map<int, int>{};
        EXPECT_EQ(GameData::getInstance()->prevProps, expected);
        EXPECT_FALSE(isOpen("retry"));
    }
}

TEST_F(RetryAndMoreMovesTest, BackToTheMapDropsSingleGiftsOnTheNextFrame) {
    // The two counts show the rule: 10023 has 1 and falls to 0 with its key kept, while 10021 has
    // 3 and keeps them.
    GameData::getInstance()->prevProps = {{10023, 1}, {10021, 3}};
    UIFormRetry* form = openRetry(12);
    ASSERT_NE(form, nullptr);
    tap(form, "bt2");
    EXPECT_EQ(GameData::getInstance()->prevProps, (std::map<int, int>{{10021, 3}, {10023, 0}}));
    frames(1);
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{3, true}}));
}

TEST_F(RetryAndMoreMovesTest, TheOfferHintShowsOnceAndGoesWithTheVideoRequest) {
    jvm::ScriptedQuarv::Settings settings;
    settings.rewardAd = true;
    jvm::ScriptedQuarv::get()->apply(settings);
    UIFormMore5* form = openMore5();
    ASSERT_NE(form, nullptr);
    qz::Spine* hint = skeletonIn(form, "or7");
    ASSERT_NE(hint, nullptr);
    // openMore5 has already run 40 frames, so at 60 frames a second this reaches 100 / 60 = 1.67
    // s, just past the 1.5 s at which the hint is fully in. The next 60 frames reach 2.67 s, after
    // the clip's end and the fade.
    frames(60);  // 1.0 s delay, then 0.5 s in
    EXPECT_EQ(hint->getOpacity(), 255);
    frames(60);  // its clip ends at 2 s and it fades out: not looped
    EXPECT_EQ(hint->getOpacity(), 0);
    tap(form, "bt2");
    EXPECT_FALSE(element(form, "or7")->isVisible());
    EXPECT_FALSE(element(form, "or3")->isVisible());
}

TEST_F(RetryAndMoreMovesTest, TheOfferClosesAfterTenSecondsIntoTheRetryForm) {
    UIFormMore5* form = openMore5();
    ASSERT_NE(form, nullptr);
    // Together with the 40 opening frames this makes 580 frames or 9.67 s, still inside the ten
    // seconds. Another 120 frames give 11.67 s, by when the retry form must have replaced the
    // offer.
    frames(9 * 60);
    EXPECT_TRUE(isOpen("more_5"));
    EXPECT_FALSE(isOpen("retry"));
    frames(2 * 60);
    EXPECT_FALSE(isOpen("more_5"));
    auto* retry = ui()->getPopUpForm<UIFormRetry>("retry");
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(dynamic_cast<qz::UILabelBase*>(element(retry, "tb1"))->getString(), "Level 12");
    EXPECT_TRUE(javaCalls("showFullAd").empty());
}

TEST_F(RetryAndMoreMovesTest, ClosingTheOfferOpensRetryWithTheFailInterstitialWhenItApplies) {
    // The interstitial needs the rule on, ads not removed and an ad ready. Each row after the
    // first breaks one of these and expects none, yet the retry form opens in all four.
    const struct {
        bool ruleOn, adsRemoved, adReady;
        size_t interstitials;
    } cases[] = {{true, false, true, 1}, {true, true, true, 0}, {false, false, true, 0}, {true, false, false, 0}};
    for (const auto& c : cases) {
        SetUp();
        auto& rules = UserProperties::getInstance()->interstitials;
        // The rule under test is entry 1, set for level 12, so the list needs at least two entries
        // before it is written.
        rules.resize(2);
        rules[1].show = c.ruleOn;
        rules[1].level = 12;
        UserManager::getInstance()->getUserExtendRef()->isRemoveAd = c.adsRemoved;
        jvm::ScriptedQuarv::Settings settings;
        settings.fullAd = c.adReady;
        jvm::ScriptedQuarv::get()->apply(settings);
        UIFormMore5* form = openMore5();
        ASSERT_NE(form, nullptr);
        tap(form, "bt1");
        frames(30);
        EXPECT_EQ(javaCalls("showFullAd").size(), c.interstitials);
        EXPECT_EQ(GameData::getInstance()->interstitialShown, c.interstitials == 1);
        EXPECT_TRUE(isOpen("retry"));
    }
}

TEST_F(RetryAndMoreMovesTest, TheVideoIsRequestedOnceAndItsAnswerDecides) {
    const struct {
        bool success;
        int revivals;
        std::vector<std::string> events;
    } cases[] = {
        {true, 1, {"Refresh_closeReviveVideoToRevive"}},
        {false, 0, {"Refresh_popRetryWhenVideoFailed"}},
    };
    for (const auto& c : cases) {
        SetUp();
        jvm::ScriptedQuarv::Settings settings;
        settings.rewardAd = true;
        settings.rewardSuccess = c.success;
        jvm::ScriptedQuarv::get()->apply(settings);
        openLevelScreen();
        listen({"Refresh_closeReviveVideoToRevive", "Refresh_popRetryWhenVideoFailed"});
        const int revivalsBefore = DcUtil::levelInfo.revivalByVideo;
        UIFormMore5* form = openMore5();
        ASSERT_NE(form, nullptr);
        tap(form, "bt2");
        EXPECT_FALSE(element(form, "bt2")->getEnableUserTouch()) << "off until the answer";
        // Turned on again by hand so that the second tap reaches the form. A single recorded
        // request then shows that the form itself remembers having asked. The tap on "bt1" must
        // not lead to the retry form either while the answer is pending.
        element(form, "bt2")->setEnableUserTouch(true);
        tap(form, "bt2");
        tap(form, "bt1");
        EXPECT_EQ(javaCalls("showRewardAd"), std::vector<std::string>{"showRewardAd(freevideo,2)"});
        // Twelve seconds outlast the ten-second countdown, so a countdown left running would have
        // opened the retry form by now.
        frames(12 * 60);  // the scripted answer, then past the countdown
        EXPECT_FALSE(isOpen("more_5"));
        EXPECT_FALSE(isOpen("retry")) << "the level screen decides, not the countdown";
        EXPECT_EQ(DcUtil::levelInfo.revivalByVideo, revivalsBefore + c.revivals);
        EXPECT_EQ(raised, c.events);
    }
}

// The statistics go to a loopback server: each way out of a level sends the record once, with
// its result counted, even when the way out is tapped twice.
TEST_F(RetryAndMoreMovesTest, EachWayOutOfALevelSendsTheStatisticsOnce) {
    const struct {
        const char* name;
        std::function<void()> play;
        const char* counted;
    } cases[] = {
        {"won",
         [this] {
             DcUtil::levelInfo.result = LevelInfo::WON;  // as the level's pass leaves it
             ui()->popUpFormByName("win", false);
             frames(30);
         },
         "\"win_times\":1"},
        {"lost",
         [this] {
             openRetry(12);
             tap(ui()->getPopUpForm<UIFormRetry>("retry"), "bt3");
             frames(30);
         },
         "\"fail_times\":1"},
        {"lost after the offer ran out",
         [this] {
             openMore5();
             // With the opening frames this makes 700 frames or 11.67 s, past the ten-second
             // limit, so the loss is recorded without a tap.
             frames(11 * 60);
         },
         "\"fail_times\":1"},
        {"left",
         [this] {
             ui()->popUpFormByName("pause", false);
             frames(40);
             qz::UIBase* pause = ui()->getPopUpForm<qz::UIBase>("pause");
             tap(pause, "bt5");
             // Enabled by hand so that the second tap gets through and the single upload does not
             // rest on a disabled button.
             element(pause, "bt5")->setEnableUserTouch(true);
             tap(pause, "bt5");
             frames(5);
         },
         "\"exit_times\":1"},
    };
    for (const auto& c : cases) {
        SetUp();
        m3test::LoopbackServer server;
        eng::network::HttpClient::getInstance()->setTransport(std::make_unique<eng::network::CurlTransport>());
        jvm::ScriptedQuarv::Settings settings;
        settings.config = {{1, std::string("app")}, {11, std::string("device-1")}, {9, std::string("1.0")}};
        jvm::ScriptedQuarv::get()->apply(settings);
        DcUtil::dotUrl = server.url("/api/Dot/");
        server.reply("POST", std::string("/api/Dot/") + DcUtil::PATH, 200, "{}");
        openLevelScreen();
        // Resets the record once the level screen is open, so the counter looked for below goes
        // from 0 to 1 within this row.
        DcUtil::levelInfo.reset(12, "1.0", 0);
        c.play();
        // The request travels over a real socket, so the wait is bounded by clock time, 5 s, and
        // not by a number of frames.
        ASSERT_TRUE(m3test::runFramesUntil([&] { return !server.received().empty(); }, std::chrono::seconds(5)))
            << c.name;
        // Running on after the first record gives a second one time to arrive; without this the
        // check for exactly one could pass too early.
        frames(30);
        const auto sent = server.received();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        ASSERT_EQ(sent[0].form.count("levelInfo"), 1u);
        EXPECT_NE(sent[0].form.at("levelInfo").find(c.counted), std::string::npos) << c.name << ": " << sent[0].form.at("levelInfo");
        // The client and the DcUtil strings are shared state that would carry this row's server
        // address into the next row or test, so they are reset while the server still exists.
        eng::network::HttpClient::destroyInstance();
        DcUtil::dotUrl.clear();
        DcUtil::appid.clear();
        DcUtil::uid.clear();
        DcUtil::version.clear();
    }
}

}  // namespace
