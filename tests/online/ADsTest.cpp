/*
 * Drives the full-screen, rewarded, icon and banner ads and compares the calls that reach the Java
 * side with exact expected lists. A test sets the rules, makes a request or calls a QuarvSDK
 * callback by hand, moves time with advance() and lets the game work through frames(). It then
 * reads the recorded calls, the daily counters and the open forms. The singletons hold state
 * across steps, so the order of the steps within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "online/ADs.h"
#include "online/ADsLogic.h"
#include "online/QuarvSDK.h"
#include "player/UserManager.h"
#include "player/UserProperties.h"
#include "tests/online/OnlineFixture.h"
#include "zubCore/ui/UIBase.h"

namespace {

class ADsTest : public m3test::OnlineTest {
protected:
    // The calls are cleared last, so nothing that the set-up itself asks of the Java side can
    // enter a test's exact list. The timing test also calls this by hand for each of its rows.
    void SetUp() override {
        OnlineTest::SetUp();
        ADsLogic::init();
        ads()->registerAdOperateCallback();
        jvm::JavaSide::get()->clearCalls();
    }
    static ADs* ads() { return ADs::getInstance(); }
    static UserProperties* rules() { return UserProperties::getInstance(); }
    // The full-screen ads asked of the Java side.
    static std::vector<std::string> fullAds() {
        // Matching on the prefix keeps the whole call text in call order, so a comparison checks
        // the placement name and the sequence as well as the number of ads.
        std::vector<std::string> out;
        for (const std::string& call : javaCalls())
            if (call.rfind("showFullAd(", 0) == 0) out.push_back(call);
        return out;
    }
    static int times(const char* counter) {
        // The lookup uses find, so reading a counter that was never raised gives 0 without adding
        // an entry to the map.
        auto found = rules()->everyDayTimes.find(counter);
        return found == rules()->everyDayTimes.end() ? 0 : found->second;
    }
};

TEST_F(ADsTest, FullScreenAdsFollowTheirTimingRules) {
    const struct {
        const char* name;
        UserProperties::Rule homecustom;
        std::function<void()> play;
        std::vector<std::string> asked;
    } cases[] = {
        {"timers 4 s apart give one ad", {false, 0},
         [] {
             // Together with the next row this brackets the minimum gap between two ads: 4 s after
             // the first the request is dropped, 11 s after it the request goes through.
             ads()->showAds("passlevel", 0, ADs::FULL_OPEN);
             frames(5);
             advance(4);
             ads()->showAds("passlevel", 0, ADs::FULL_OPEN);
             frames(5);
         },
         {"showFullAd(passlevel)"}},
        {"a second request 11 s later shows", {false, 0},
         [] {
             ads()->showAds("passlevel", 0, ADs::FULL_OPEN);
             frames(5);
             advance(11);
             ads()->showAds("pause", 0, ADs::FULL_OPEN);
             frames(5);
         },
         {"showFullAd(passlevel)", "showFullAd(pause)"}},
        {"a background within 1.5 s of the ad is the ad's own screen", {true, 20},
         [] {
             // The absence of 30 s exceeds the rule's 20 s, so it would earn a return ad by
             // itself. Only the background's closeness to the ad, 1 s and a few frames, holds it
             // back.
             ads()->showAds("passlevel", 0, ADs::FULL_OPEN);
             frames(3);
             advance(1);
             ads()->enterBackground();
             advance(30);
             ads()->enterForeground();
             frames(120);
         },
         {"showFullAd(passlevel)"}},
        {"a return after 30 s with 20 s away opens the waiting form, then the return ad", {true, 20},
         [] {
             // The form opens within enterForeground, while the ad stays pending until the form
             // has played. The pending flag must have dropped by the time the ad has been asked
             // for.
             ads()->enterBackground();
             advance(30);
             ads()->enterForeground();
             EXPECT_TRUE(ui()->isPopUpFormExit("loading_3"));
             EXPECT_TRUE(ads()->isBackAdPending());
             frames(120);
             EXPECT_FALSE(ads()->isBackAdPending());
         },
         {"showFullAd(startad)"}},
        {"a return after 30 s with 60 s away shows nothing", {true, 60},
         [] {
             ads()->enterBackground();
             advance(30);
             ads()->enterForeground();
             EXPECT_FALSE(ui()->isPopUpFormExit("loading_3"));
             frames(120);
         },
         {}},
        {"a return ad switched off shows nothing", {false, 20},
         [] {
             // The times are those of the row that does show a return ad, so the switch alone
             // makes the difference.
             ads()->enterBackground();
             advance(30);
             ads()->enterForeground();
             frames(120);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Timers and pending ads of one row would change the next, so each row starts from a reset
        // process. SetUp follows because the reset state needs its initialisation again, and the
        // row's rule is set only after both.
        m3test::resetProcessState();
        SetUp();
        rules()->homecustom = c.homecustom;
        c.play();
        EXPECT_EQ(fullAds(), c.asked);
        EXPECT_FALSE(ads()->isInBackground());
    }
}

TEST_F(ADsTest, TheDailyCountersRiseOnlyOnAShownKindOneAdWithATypePending) {
    // The second value is the daily limit here: one shown ad uses it up, which the later request
    // at the limit relies on.
    rules()->exitInter = {true, 1};
    ads()->showExitInter();
    frames(6);  // the request, then the Java side's "shown" and "closed"
    EXPECT_EQ(fullAds(), std::vector<std::string>{"showFullAd(passlevel)"});
    EXPECT_EQ(times(UserProperties::kExitInterCount), 1);
    EXPECT_FALSE(ads()->isAdOnScreen()) << "closed again";
    EXPECT_EQ(ads()->getPendingFullType(), ADs::FULL_NONE);

    // Closing the ad cleared the pending type, so these reports mark an ad as on screen but have
    // no counter to raise.
    QuarvSDK::onAdshowdCallback(1, "passlevel");  // no type pending
    QuarvSDK::onAdshowdCallback(2, "passlevel");
    EXPECT_EQ(times(UserProperties::kExitInterCount), 1);
    EXPECT_TRUE(ads()->isAdOnScreen());

    // 20 s is well past the 11 s that suffices between two ads, so the missing request is due to
    // the limit and not to the gap.
    advance(20);
    ads()->showExitInter();  // at its limit
    frames(6);
    EXPECT_EQ(fullAds().size(), 1u);

    // This ad has its own counter and a delay. The request is still absent 30 frames after the
    // call and present after 70.
    rules()->openInterRule.show = true;
    rules()->openInterRule.times = 1;
    rules()->openInterRule.time = 1;
    ads()->showOpenInter();
    frames(30);
    EXPECT_EQ(fullAds().size(), 1u) << "not before its delay";
    frames(40);
    EXPECT_EQ(fullAds().size(), 2u);
    EXPECT_EQ(times(UserProperties::kOpenInterCount), 1);
}

TEST_F(ADsTest, WithTheAdsBoughtOffNothingIsRequested) {
    // The rules below are set so that they would allow ads: 30 s away against a threshold of 1 s,
    // and a limit of 5 with nothing counted. The bought removal must override them all, for the
    // waiting form too.
    UserManager::getInstance()->setIsRemoveAd(true);
    rules()->homecustom = {true, 1};
    rules()->exitInter = {true, 5};
    qz::UIBase* element = qz::UIBase::create();
    ads()->showAds("passlevel", 0, ADs::FULL_OPEN);
    ads()->showExitInter();
    ads()->enterBackground();
    advance(30);
    ads()->enterForeground();
    ADsLogic::showMirefenIconAd(element);
    ADsLogic::showMirefenBannerAd(element);
    frames(120);
    EXPECT_EQ(javaCalls(), std::vector<std::string>{});
    EXPECT_FALSE(ui()->isPopUpFormExit("loading_3"));
}

TEST_F(ADsTest, RewardedAnswersPostTheirEventsDeferredAndInOrder) {
    listen({"Refresh_closeMore5", "Refresh_judgeReviveVideoIsSuccess", "Refresh_closeReviveVideoToRevive",
            "Refresh_popRetryWhenVideoFailed"});
    // The callback only queues its events; they are raised in later frames. Two frames pass after
    // each answer, so the flat list of seven below follows the order of the three answers.
    QuarvSDK::onRewardAdResultCallback(true, 2);
    EXPECT_TRUE(raised.empty()) << "deferred";
    frames(2);
    QuarvSDK::onRewardAdResultCallback(true, 4);
    frames(2);
    QuarvSDK::onRewardAdResultCallback(false, 2);
    frames(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"Refresh_closeMore5", "Refresh_judgeReviveVideoIsSuccess",
                                                "Refresh_closeReviveVideoToRevive", "Refresh_closeMore5",
                                                "Refresh_popRetryWhenVideoFailed", "Refresh_closeMore5",
                                                "Refresh_popRetryWhenVideoFailed"}));
}

TEST_F(ADsTest, ARewardedVideoIsAskedForOnceTheWaitingFormHasPlayed) {
    std::vector<std::string> order;
    // The first callback runs inside the call, the second only in later frames. The list is
    // captured by reference and so has to outlive the frames run below.
    ADsLogic::showRewardAD("freevideo", 3, [&] { order.push_back("before"); }, [&] { order.push_back("after"); });
    EXPECT_EQ(order, std::vector<std::string>{"before"});
    EXPECT_TRUE(javaCalls().empty());
    frames(120);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"showRewardAd(freevideo,3)"});
}

TEST_F(ADsTest, TheIconAndBannerArePlacedInFramePixels) {
    eng::Director::getInstance()->setFrameSize(eng::Size(1080, 2340));
    // Fractions are cut off, not rounded. In the second row the banner is 33 x 1.5 = 49.5 high,
    // giving 49, and its top is 2340 - 49.5 = 2290.5, giving 2290. The icon's sides are 1.125
    // times the layout's: 100 gives 112.5, so 112, and 200 gives 225.
    const struct {
        eng::Rect layout;
        std::vector<std::string> calls;
    } cases[] = {
        // scale 1.5 along the width; the height centred: (2340 - 1920) / 2 = 210 above
        {eng::Rect(0, 0, 100, 200),
         {"showMirefenIconAd(20,2015,112,225,mirefen/mirefen.json)",
          "showMirefenBannerAd(0,2040,1080,300,mirefen/mirefen.json)"}},
        {eng::Rect(30, 1100, 101, 33),
         {"showMirefenIconAd(20,2202,113,37,mirefen/mirefen.json)",
          "showMirefenBannerAd(0,2290,1080,49,mirefen/mirefen.json)"}},
    };
    for (const auto& c : cases) {
        jvm::JavaSide::get()->clearCalls();
        qz::UIBase* element = probe->findChildByName("probe", "or1");
        ASSERT_NE(element, nullptr);
        // The getter hands out a const reference to the element's own rect, so the cast changes
        // the element in place. The change lasts into the next row, which is why each row writes
        // the full rect.
        const_cast<eng::Rect&>(element->getLayoutRect()) = c.layout;
        ADsLogic::showMirefenIconAd(element);
        ADsLogic::showMirefenBannerAd(element);
        EXPECT_EQ(javaCalls(), c.calls);
    }
}

TEST_F(ADsTest, AnIconTapOpensTheCrossPromotionFormWhoseButtonHandsOnTheTarget) {
    QuarvSDK::onMirefenIconClickCallback("EFFECT/hero.png", "market://details?id=x");
    EXPECT_TRUE(ui()->isPopUpFormExit("extension"));
    frames(70);
    // Tapping twice shows that the button hands on the target for each tap, not just for the
    // first.
    tapButton();
    tapButton();
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"getApp(market://details?id=x)", "getApp(market://details?id=x)"}));
}

TEST_F(ADsTest, TheBackKeyListAndThePlacementCheck) {
    // The answer is a number and not a yes or no: a listed form has its own nonzero value, and a
    // form outside the list gives 0.
    EXPECT_EQ(ads()->isNeendPopBackADForBackBtn("mail_box"), 1);
    EXPECT_EQ(ads()->isNeendPopBackADForBackBtn("vip"), 8);
    EXPECT_EQ(ads()->isNeendPopBackADForBackBtn("map"), 0);
    EXPECT_TRUE(ads()->checkIsPassLevelAds("passlevel"));
    EXPECT_FALSE(ads()->checkIsPassLevelAds("startad"));
}

}  // namespace
