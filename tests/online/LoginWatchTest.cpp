/*
 * Drives the waiting form's login watch frame by frame and checks how a login ends. Each test
 * opens the form bound to the "pullUserData" tag, then sets flags on the shared GameData, lets a
 * server reply set them, or leaves them alone. Three results are read afterwards: which forms are
 * open, whether the Java side still reports a login, and whether the tag is still held. The frame
 * counts are chosen to land just before or just after a check, so the order of setting flags and
 * running frames matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "online/Http.h"
#include "online/UIFormConflict.h"
#include "online/UIFormNetLoading.h"
#include "tests/online/DataServerFixture.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

using zub::UIFormConflict;
using zub::UIFormNetLoading;

constexpr int SECOND = 60;  // frames

// The waiting form's login watch, with the conflict form it may open on stage and a logged-in
// player.
class LoginWatchTest : public m3test::DataServerTest {
protected:
    // The base fixture has to run first, because dir and the user interface come from it. Both
    // JSON files must be on disk before initUIDataWithFile reads them. The list replaces the base
    // one so that "conflict" can be opened by name.
    void SetUp() override {
        DataServerTest::SetUp();
        UIFormConflict::registerForm();
        std::string labels;
        // Each label entry ends with a comma. The array stays valid JSON only because the bt1
        // entry follows the last label.
        for (const char* name : {"tb1", "tb2", "tb5", "tb6"})
            labels += std::string(R"({"name": ")") + name + R"(", "type": 2, "fields": [-1, -1, ""]},)";
        fwtest::writeText(dir + "UI/forms/conflict.json", R"({"name": "conflict", "elements": [)" + labels +
                                                             R"({"name": "bt1", "type": 1, "fields": [-1, -1]}]})");
        fwtest::writeText(dir + "UI/forms.json", R"({"designSize": [720, 1280], "animations": {"5": "hero"},
            "forms": ["loading_3", "extension", "probe", "conflict"]})");
        ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
        script(me("42"));
        // This is the local side of the comparison: the conflict form is later expected to show
        // this 10 in tb1, beside the cloud's 12 in tb5.
        UserManager::getInstance()->setTopLevelId(10);
    }

    // The waiting form bound to the login's cloud pull, its watch started.
    UIFormNetLoading* watch() {
        // The tag is inserted by hand and no request is sent here. It gives the watch something to
        // withdraw, so hasTag later tells a failed login from one that was left alone.
        Http::_tags.insert("pullUserData");
        UIFormNetLoading* form = UIFormNetLoading::popUp();
        // An ASSERT macro can't be used in a function that returns a value, so a missing form is
        // reported here and handed back as null for the caller to assert on.
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        form->initWithTag("pullUserData");
        form->registerFBAndStorageCallback();
        return form;
    }
    static bool open(const char* name) { return ui()->isPopUpFormExit(name); }
    static bool loggedIn() { return jvm::ScriptedQuarv::get()->settings().loggedIn; }
    // A missing form or label reads as an empty text, so a comparison with an expected number
    // fails cleanly instead of dereferencing null.
    static std::string label(const char* name) {
        auto* form = ui()->getPopUpForm<UIFormConflict>("conflict");
        auto* text = form ? form->findChildByName<qz::UILabelBase>("conflict", name) : nullptr;
        return text ? text->getString() : "";
    }
};

// What each answer does, at the first check after it, one second on.
TEST_F(LoginWatchTest, EachAnswerEndsTheWatchAtTheNextCheck) {
    // In the last row both flags are set at once: the pull's failure must win, so the login is
    // dropped and no conflict form opens.
    const struct {
        const char* name;
        std::function<void(GameData*)> answer;
        bool conflict;
        bool failed;
    } cases[] = {
        {"no conflict", [](GameData* g) { g->cloudNoConflictFlag = true; }, false, false},
        {"conflict", [](GameData* g) { g->cloudConflictFlag = true; }, true, false},
        {"registration failed", [](GameData* g) { g->registerFlag = false; }, false, true},
        {"cloud pull failed", [](GameData* g) { g->cloudPullFlag = false; }, false, true},
        {"a failure beats a stale conflict", [](GameData* g) {
             g->cloudPullFlag = false;
             g->cloudConflictFlag = true;
         }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once. Running it again gives each row a new stage and login,
        // and watch() then puts the tag back, which a failed row has withdrawn.
        SetUp();
        ASSERT_NE(watch(), nullptr);
        // The answer is given at frame 30, between two checks. The form must still be open right
        // after it; 32 more frames make 62, just past the check at 60.
        frames(SECOND / 2);
        c.answer(game());
        EXPECT_TRUE(open(UIFormNetLoading::FORM_NAME)) << "read once a second";
        frames(SECOND / 2 + 2);
        EXPECT_FALSE(open(UIFormNetLoading::FORM_NAME));
        EXPECT_EQ(open("conflict"), c.conflict);
        EXPECT_EQ(loggedIn(), !c.failed);
        EXPECT_EQ(Http::hasTag("pullUserData"), !c.failed) << "a failed login withdraws its request";
        // Only the conflict row leaves this form open. It is removed, and given one frame, so that
        // the next row doesn't find it.
        ui()->removePopUpFormByName("conflict");
        frames(1);
    }
}

// Takes the whole route instead of setting a flag: the scripted cloud reply carries 12,
// loadingServeData starts the load, and the watch opens the conflict form from the result. The
// store key contains the same player id, 42, that SetUp gave to me().
TEST_F(LoginWatchTest, TheConflictFormShowsThePulledCloudSave) {
    store()->setBoolForKey("id_42_registered", true);
    ASSERT_NE(watch(), nullptr);
    replyCloudTop(12);
    manager()->loadingServeData(true);
    // Waits on the condition and not on a frame count, since the reply and the next check both
    // have to happen first.
    ASSERT_TRUE(m3test::runFramesUntil([] { return open("conflict"); }));
    EXPECT_EQ(label("tb1"), "10");
    EXPECT_EQ(label("tb5"), "12");
    EXPECT_FALSE(open(UIFormNetLoading::FORM_NAME));
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginWatchTest, TwentySecondsWithoutAnAnswerAreAFailedLogin) {
    ASSERT_NE(watch(), nullptr);
    // 19 * 60 + 30 is 1170 frames, half a second short of the limit, so the login must still
    // stand. The 32 frames below bring the total to 1202, just past the limit at 1200.
    frames(19 * SECOND + SECOND / 2);
    EXPECT_TRUE(open(UIFormNetLoading::FORM_NAME));
    EXPECT_TRUE(loggedIn());
    frames(SECOND / 2 + 2);
    EXPECT_FALSE(open(UIFormNetLoading::FORM_NAME));
    EXPECT_FALSE(loggedIn());
    EXPECT_FALSE(Http::hasTag("pullUserData"));
    EXPECT_FALSE(open("conflict"));
}

TEST_F(LoginWatchTest, AnAnswerLeftFromAnEarlierLoginDoesNotEndANewWatch) {
    // Both flags are set before watch(). Either of them would end a running watch, the first as a
    // failure and the second as a success, so the form stays open only if old values don't count.
    // 180 frames leave room for several checks.
    game()->registerFlag = false;
    game()->cloudNoConflictFlag = true;
    ASSERT_NE(watch(), nullptr);
    frames(3 * SECOND);
    EXPECT_TRUE(open(UIFormNetLoading::FORM_NAME));
    EXPECT_TRUE(loggedIn());
}

TEST_F(LoginWatchTest, TheWatchEndsWithTheForm) {
    ASSERT_NE(watch(), nullptr);
    frames(SECOND / 2);
    // The form goes at frame 30, before the first check. The 21 seconds that follow cover both the
    // checks and the twenty-second limit, so a watch that outlived its form would open the
    // conflict form or drop the login and the tag.
    ui()->removePopUpFormByName(UIFormNetLoading::FORM_NAME);
    frames(2);
    game()->cloudConflictFlag = true;
    frames(21 * SECOND);
    EXPECT_FALSE(open("conflict"));
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(Http::hasTag("pullUserData"));
}

}  // namespace
