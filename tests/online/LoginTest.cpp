/*
 * Runs the social login from the button to the choice between two saves. A login pulls the cloud
 * save, the result is shown in a tip form, and a cloud save ahead of the local level opens the
 * conflict form once the tip is gone. There "bt1" writes the cloud save into the profile and "bt2"
 * pushes the local progress to the cloud. Two services are asked, and each needs its own canned
 * reply: the cloud save under /api/cloud/ and the data server under /cloud/.
 */
#include <gtest/gtest.h>

#include "app/CommonTools.h"
#include "app/RuntimeConfigManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/SettingsStore.h"
#include "online/FBLogic.h"
#include "online/Http.h"
#include "online/QuarvSDK.h"
#include "online/UIFormConflict.h"
#include "tests/online/DataServerFixture.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

using zub::StorageDataKit;
using zub::UIFormConflict;

// A piece of JSON without braces: each button puts its own name before it and its place after it.
const char* const BUTTON = R"("type": 1, "fields": [-1, -1])";

// The social login against the loopback server: the scripted Java side answers the login, the
// cloud-save service and the data server answer from their canned replies, and the forms of the
// flow ("loading_3", "fb_tips2", "conflict") are on stage.
class LoginTest : public m3test::DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        writeForms(true);
        // The form class is registered before any test opens "conflict", so that the casts to
        // UIFormConflict find one.
        UIFormConflict::registerForm();
        FBLogic::init();
        script(me("42"), false);
        store()->setBoolForKey("id_42_registered", true);
        // The local progress the tests compare with: a cloud save of 40 is ahead, one of 35 is
        // not.
        user()->setTopLevelId(35);
        listen({"Refresh_LoginFBSuccess_cover", "Refresh_LoginFBSuccess_CoverMaxLevel"});
    }

    void writeForms(bool withTip) {
        // Places a button 100 wide and 100 high with its left edge at x. "bt1" at 0 and "bt2" at
        // 200 therefore don't overlap, and tapAt() hits their middle at x + 50. Its height of 1230
        // is 50 short of the design height of 1280. A change here needs the same change there.
        auto at = [](int x) {
            return std::string(R"("blocks": {"17": 1, "9": )") + std::to_string(x) +
                   R"(, "10": 0, "11": 100, "12": 100})";
        };
        std::string forms = R"("loading_3", "extension", "probe", "conflict", "map")";
        fwtest::writeText(dir + "UI/forms/map.json", R"({"name": "map", "elements": [{"name": "or1", "type": 21}]})");
        // The tip's own file is written below in both cases. This list decides whether the form is
        // known.
        if (withTip) forms += R"(, "fb_tips2")";
        fwtest::writeText(dir + "UI/forms.json", R"({"designSize": [720, 1280], "animations": {"5": "hero"},
            "forms": [)" + forms + "]}");
        std::string labels;
        // The comma at the end of each label is needed because the buttons follow in the same
        // array.
        for (const char* name : {"tb1", "tb2", "tb5", "tb6"})
            labels += std::string(R"({"name": ")") + name + R"(", "type": 2, "fields": [-1, -1, ""]},)";
        fwtest::writeText(dir + "UI/forms/conflict.json", R"({"name": "conflict", "elements": [)" + labels +
                                                             R"({"name": "bt1", )" + BUTTON + ", " + at(0) +
                                                             R"(}, {"name": "bt2", )" + BUTTON + ", " + at(200) + "}]}");
        fwtest::writeText(dir + "UI/forms/fb_tips2.json", R"({"name": "fb_tips2", "elements": [
            {"name": "tb1", "type": 2, "fields": [-1, -1, "ok"]}, {"name": "tb2", "type": 2, "fields": [-1, -1, "no"]}]})");
        // Loads the whole set of forms, so a test may call writeForms() again to replace the one
        // from SetUp().
        ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
    }

    static UserManager* user() { return UserManager::getInstance(); }
    static void tapAt(int x) {
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, eng::Vec2(x + 50, 1230));
        frames(2);
    }
    static bool open(const char* form) { return ui()->isPopUpFormExit(form); }
    static std::string label(qz::UIBase* form, const char* name) {
        auto* found = form->findChildByName<qz::UILabelBase>(form->getUIFormName(), name);
        return found ? found->getString() : "<none>";
    }
    // extra is spliced in right after the level number, so it has to start with a comma.
    static std::string cloudSave(int top, const std::string& extra = "") {
        return R"({"status":1,"msg":"","data":{"UserDefault_TopLevelId":)" + std::to_string(top) + extra + "}}";
    }
    void replyPull(const std::string& body) { server.reply("POST", "/api/cloud/getUserData", 200, body); }
    // Logs in through the waiting form, as the title's button does, until the tip opens.
    void logIn() {
        // No frame runs between the call and the check, so the waiting form must be open when
        // login() returns. The tip opens for a failed login too, which is why the failure test can
        // use this helper.
        CommonTools::login();
        ASSERT_TRUE(open("loading_3"));
        ASSERT_TRUE(m3test::runFramesUntil([] { return open(CommonTools::LOGIN_TIP); }));
        frames(2);
    }
    void closeTip() {
        ui()->removePopUpFormByName(CommonTools::LOGIN_TIP);
        // The conflict form waits for the tip to close, and these frames let it open.
        frames(2);
    }
    static UIFormConflict* conflictForm() { return ui()->getPopUpForm<UIFormConflict>("conflict"); }
};

TEST_F(LoginTest, ACloudSaveAheadOpensTheConflictFormOnceTheTipCloses) {
    // The data server reports no save, so the conflict comes from the cloud-save service alone.
    replyCloud(R"({"status":0,"msg":"none"})");
    replyPull(cloudSave(40));
    logIn();
    EXPECT_FALSE(open("loading_3"));
    // Two events are listened for, and just this one has been raised while the tip is open.
    EXPECT_EQ(raised, std::vector<std::string>{"Refresh_LoginFBSuccess_cover"}) << "the title turns at once";
    qz::UIBase* tip = ui()->getTopPopUpForm();
    EXPECT_TRUE(tip->findChildByName(CommonTools::LOGIN_TIP, "tb1")->isVisible());
    EXPECT_FALSE(tip->findChildByName(CommonTools::LOGIN_TIP, "tb2")->isVisible());
    EXPECT_FALSE(open("conflict"));
    closeTip();
    ASSERT_TRUE(open("conflict"));
    // "tb1" shows the local level and "tb5" the one from the cloud.
    EXPECT_EQ(label(conflictForm(), "tb1"), "35");
    EXPECT_EQ(label(conflictForm(), "tb5"), "40");
    const auto pulls = requests("/api/cloud/getUserData");
    ASSERT_EQ(pulls.size(), 1u);
    EXPECT_EQ(pulls[0].form.at("uid"), "42");
    EXPECT_EQ(pulls[0].form.at("appid"), "app");
    EXPECT_EQ(requests("/cloud/getUserData").size(), 1u) << "the data server pulls too";
}

TEST_F(LoginTest, NoConflictFormUnlessTheCloudIsAhead) {
    // One reply is level with the local progress, the other carries no save at all.
    for (const std::string& reply : {cloudSave(35), std::string(R"({"status":0,"msg":""})")}) {
        SCOPED_TRACE(reply);
        replyCloud(R"({"status":0,"msg":"none"})");
        replyPull(reply);
        logIn();
        closeTip();
        EXPECT_FALSE(open("conflict"));
        // A login during a running data server load skips that pull, so the load has to end before
        // the next round.
        m3test::runFramesUntil([] { return !game()->serverDataLoading; });
    }
}

TEST_F(LoginTest, WithoutTheTipTheConflictFormOpensAtOnce) {
    writeForms(false);
    replyCloud(R"({"status":0,"msg":"none"})");
    replyPull(cloudSave(40));
    CommonTools::login();
    ASSERT_TRUE(m3test::runFramesUntil([] { return open("conflict"); }));
}

TEST_F(LoginTest, KeepingTheCloudSaveWritesTheProfile) {
    // The local profile gets an ad removal and nine of prop 3, neither of which the cloud save
    // has. The first must stay, as it was bought. The second must drop to 0, because the save's
    // props replace the local ones instead of being added to them.
    user()->setIsRemoveAd(true);
    user()->setUserPropNumber(3, 9);
    replyCloud(R"({"status":0,"msg":"none"})");
    replyPull(cloudSave(40, R"(,"UserDefault_PrimaryCurrency":700,"UserDefault_SecondaryCurrency":5,)"
                            R"("UserDefault_isRemoveAd":false,"UserDefault_Score":"1_10,2_20,","Item_7":4)"));
    logIn();
    closeTip();
    ASSERT_TRUE(open("conflict"));
    tapAt(0);
    EXPECT_FALSE(open("conflict"));
    const UserRef* profile = user()->getUserRef();
    EXPECT_EQ(profile->getTopLevelId(), 40);
    EXPECT_EQ(profile->primaryCurrency, 700);
    EXPECT_EQ(profile->secondaryCurrency, 5);
    EXPECT_TRUE(user()->getUserExtendRef()->isRemoveAd) << "a bought ad removal survives";
    EXPECT_EQ(user()->getUserPropNumber(3), 0);
    EXPECT_EQ(user()->getUserPropNumber(7), 4);
    // The score text holds level_score pairs: "2_20" gives level 2 the score 20. The text is
    // stored as it came, with its last comma.
    EXPECT_EQ(user()->getUserScore(2), 20);
    EXPECT_EQ(store()->getStringForKey("UserDefault_Score"), "1_10,2_20,");
    EXPECT_EQ(game()->levelId, 40);
    EXPECT_FALSE(user()->getUserExtendRef()->isLoginInFBFirstTime);
    EXPECT_TRUE(zub::RuntimeConfigManager::requests().empty()) << "no map open, no scene switch";
}

TEST_F(LoginTest, KeepingTheCloudSaveSetsTheFirstTimeFlagsByTopLevel) {
    // Levels 1 and 2 differ in the two entering flags, and 2 and 6 in the pre-prop and teaching
    // flags. The table doesn't pin where between 2 and 6 that second change lies.
    const struct {
        int top;
        bool prePropFirst, mapTeachingDone, mapCoverFirst;
    } cases[] = {{1, true, false, true}, {2, true, false, false}, {6, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        // Gives each case a fresh profile. A pointer taken from user() before this line must not
        // be used after it.
        UserManager::resetInstance();
        StorageDataKit kit;
        kit.topLevelId = c.top;
        // The form is opened directly with a hand-made save, so no login or server is involved.
        // The save has no props, which is why the list ends up empty.
        UIFormConflict* form = UIFormConflict::popUp();
        ASSERT_NE(form, nullptr);
        form->initButton(kit);
        tapAt(0);
        const UserRef* profile = user()->getUserRef();
        EXPECT_FALSE(profile->isNewPlayer);
        EXPECT_EQ(profile->isFirstTimeCreatePrePropNode, c.prePropFirst);
        EXPECT_EQ(profile->isFirstMapTeachingComplete, c.mapTeachingDone);
        EXPECT_EQ(profile->isFirstTimeEnterMapCover, c.mapCoverFirst);
        EXPECT_EQ(profile->isFirstTimeEnterGame, c.mapCoverFirst);
        EXPECT_TRUE(user()->getUserProps().empty());
        EXPECT_EQ(store()->getStringForKey("UserDefault_Props"), "") << "the emptied list is stored";
        frames(2);
    }
}

TEST_F(LoginTest, KeepingTheCloudSaveOverTheMapGoesBackToTheMap) {
    // With the map open, keeping the cloud save asks for a scene switch. The earlier test without
    // a map expects no such request.
    ASSERT_NE(ui()->runWithFormByName("map", 1), nullptr);
    StorageDataKit kit;
    kit.topLevelId = 3;
    UIFormConflict* form = UIFormConflict::popUp();
    ASSERT_NE(form, nullptr);
    form->initButton(kit);
    tapAt(0);
    // The second tap falls on the same place and must not add another request.
    tapAt(0);
    ASSERT_EQ(zub::RuntimeConfigManager::requests().size(), 1u) << "the button works once";
    EXPECT_EQ(zub::RuntimeConfigManager::requests()[0].state, 3);
    EXPECT_TRUE(zub::RuntimeConfigManager::requests()[0].withLoading);
}

TEST_F(LoginTest, KeepingTheLocalProgressPushesTheProfile) {
    user()->setUserPropNumber(7, 2);
    replyCloud(R"({"status":0,"msg":"none"})");
    replyPull(cloudSave(40));
    server.reply("POST", "/api/cloud/setUserData", 200, R"({"status":1})");
    logIn();
    closeTip();
    ASSERT_TRUE(open("conflict"));
    // Both values are read before the tap, because the tap clears the first-login flag. Its old
    // value moves on to isPresentCoinNext_FB.
    const bool firstLogin = user()->getUserExtendRef()->isLoginInFBFirstTime;
    const std::string local = user()->buildUserDefaultInfoJson();
    // This taps "bt2", the choice for the local progress. The level stays at 35 although the cloud
    // had 40.
    tapAt(200);
    ASSERT_TRUE(waitFor("/api/cloud/setUserData", 1));
    const auto push = requests("/api/cloud/setUserData").front();
    EXPECT_EQ(push.form.at("udata"), local);
    EXPECT_EQ(push.form.at("uid"), "42");
    EXPECT_FALSE(open("conflict"));
    EXPECT_EQ(user()->getUserRef()->getTopLevelId(), 35);
    EXPECT_EQ(user()->getUserExtendRef()->isPresentCoinNext_FB, firstLogin);
    EXPECT_FALSE(user()->getUserExtendRef()->isLoginInFBFirstTime);
}

TEST_F(LoginTest, PushAnswersReachTheCallbackOnlyWhenTheTransferWorked) {
    server.reply("POST", "/api/cloud/setUserData", 200, R"({"status":2})");
    std::vector<bool> answers;
    FBLogic::pushUserData(me("42"), "{}", [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(m3test::runFramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Nothing is expected to listen on this port, so the transfer itself fails. The callback is
    // then not called, unlike for an answer with a bad status, which gives false.
    OnlineConfig::getInstance()->cloudSaveBase = "http://127.0.0.1:1/";
    FBLogic::pushUserData(me("42"), "{}", [&](bool ok) { answers.push_back(ok); });
    idle(300);
    EXPECT_EQ(answers.size(), 1u) << "a failed push calls nothing";
    // No frames run before the check, so the callback is called from within pushUserData().
    FBLogic::pushUserData("not json", "{}", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "no user: false at once";
}

// The cloud-save answers are bounded: one over its cap is no answer, one of the cap's size is read.
TEST_F(LoginTest, CloudAnswersOverTheirCapFailWhole) {
    // Fills up with "x" to a body of exactly size bytes. The head must leave a string open two
    // objects deep, as the tail closes the string and both objects. size must be at least the
    // length of head and tail together, or the subtraction wraps around.
    auto padded = [](const std::string& head, size_t size) {
        const std::string tail = "\"}}";
        return head + std::string(size - head.size() - tail.size(), 'x') + tail;
    };
    const std::string pull = R"({"status":1,"msg":"","data":{"pad":")";
    for (size_t size : {Http::REPLY_CAP, Http::REPLY_CAP + 1}) {
        SCOPED_TRACE(size);
        replyPull(padded(pull, size));
        std::vector<bool> answers;
        FBLogic::pullUserData(me("42"), "", [&](bool ok, const std::string&) { answers.push_back(ok); });
        ASSERT_TRUE(m3test::runFramesUntil([&] { return !answers.empty(); }));
        // True at the cap and false one byte above it. Both bodies are valid JSON, so the length
        // alone makes the difference.
        EXPECT_EQ(answers, std::vector<bool>{size == Http::REPLY_CAP});
    }
    // The padding sits in a nested object so that the same tail closes this reply as well.
    const std::string push = R"({"status":1,"pad":{"x":")";
    for (size_t size : {FBLogic::PUSH_REPLY_CAP, FBLogic::PUSH_REPLY_CAP + 1}) {
        SCOPED_TRACE(size);
        server.reply("POST", "/api/cloud/setUserData", 200, padded(push, size));
        std::vector<bool> answers;
        FBLogic::pushUserData(me("42"), "{}", [&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(m3test::runFramesUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{size == FBLogic::PUSH_REPLY_CAP});
    }
}

TEST_F(LoginTest, OtherOperationsAndACancelledPullOpenNothing) {
    // Operation 2 is not the login, so even a reported success must cause no request.
    QuarvSDK::onSNSCallback(2, true, 0);
    idle(100);
    EXPECT_TRUE(server.received().empty());

    replyCloud(R"({"status":0,"msg":"none"})");
    // The pull is held on the server so that the cancelling tap surely comes before the answer.
    const int held = server.hold("POST", "/api/cloud/getUserData", 200, cloudSave(40));
    CommonTools::login();
    ASSERT_TRUE(m3test::runFramesUntil([&] { return requests("/api/cloud/getUserData").size() == 1; }));
    ASSERT_TRUE(server.waitHeld(held));
    tapAt(0);  // "bt2" of "loading_3"
    server.release(held);
    idle(300);
    EXPECT_FALSE(open(CommonTools::LOGIN_TIP));
    EXPECT_FALSE(open("conflict"));
}

TEST_F(LoginTest, AFailedPullLogsOutAndShowsTheFailure) {
    script(me("42"), true);
    replyCloud(R"({"status":0,"msg":"none"})");
    // A status of 5 is no usable save. The login is then taken back: the tip shows "tb2", the user
    // is logged out and no event is raised.
    server.reply("POST", "/api/cloud/getUserData", 200, R"({"status":5})");
    logIn();
    qz::UIBase* tip = ui()->getTopPopUpForm();
    EXPECT_FALSE(tip->findChildByName(CommonTools::LOGIN_TIP, "tb1")->isVisible());
    EXPECT_TRUE(tip->findChildByName(CommonTools::LOGIN_TIP, "tb2")->isVisible());
    EXPECT_FALSE(QuarvSDK::isLogin());
    EXPECT_TRUE(raised.empty()) << "the title stays logged out";
}

TEST_F(LoginTest, ALoginWhileTheDataServerIsBusyIsNoFailure) {
    // Set by hand to stand for a load already under way. The cloud-save pull still runs and
    // decides the outcome.
    game()->serverDataLoading = true;
    replyPull(cloudSave(35));
    // Drops the calls made during setup, so that the search for "logout" covers this login alone.
    jvm::JavaSide::get()->clearCalls();
    logIn();
    qz::UIBase* tip = ui()->getTopPopUpForm();
    EXPECT_TRUE(tip->findChildByName(CommonTools::LOGIN_TIP, "tb1")->isVisible());
    for (const std::string& call : javaCalls()) EXPECT_EQ(call.find("logout"), std::string::npos) << call;
    EXPECT_TRUE(requests("/cloud/getUserData").empty()) << "the busy load is left alone";
}

}  // namespace
