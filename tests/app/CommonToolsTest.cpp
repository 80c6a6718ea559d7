/*
 * Checks a set of static helpers against scripted surroundings. Plain tests feed strings and seeds
 * straight in. One fixture loads small forms written as JSON and reads back what was sent to the
 * scripted Java side and which popups remain. The other writes its own UI files around a skeleton
 * and follows a single animation player through getting, switching and creating. Time moves only
 * when a test calls for frames, so delays and actions are checked by counting them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/CommonTools.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "os/Random.h"
#include "tests/zubCore/FormFixtures.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/MultiLanguageManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIAniBox.h"

namespace {

TEST(CommonTools, ANicknameIsCutToTenWithDotsOnlyWhenCharactersWereDropped) {
    const std::string wide = "\xe4\xb8\x80";  // three bytes, display width 2
    // Width decides the cut, not bytes or characters. Six wide characters measure 12, so five of
    // them (10) stay and dots follow. Nine letters and a wide one measure 11, yet the wide one is
    // kept because it starts before the limit; the dots there come from the dropped "zz". Text
    // that does not decode is returned whole, even when it is longer than ten bytes.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"ten letters fit", "abcdefghij", "abcdefghij"},
        {"twelve letters", "abcdefghijkl", "abcdefghij..."},
        {"six wide characters", wide + wide + wide + wide + wide + wide, wide + wide + wide + wide + wide + "..."},
        {"four wide characters: twelve bytes, width eight", wide + wide + wide + wide, wide + wide + wide + wide},
        {"a wide character crossing ten stays", "abcdefghi" + wide + "zz", "abcdefghi" + wide + "..."},
        {"empty", "", ""},
        {"not UTF-8: shown as it came", "abcdefghij\xff\xfe", "abcdefghij\xff\xfe"},
        {"a character cut short at the end", "abcdefghijk\xe4\xb8", "abcdefghijk\xe4\xb8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommonTools::formatNickname(c.text, CommonTools::NICKNAME_WIDTH), c.shown);
    }
}

TEST(CommonTools, TheDefaultNicknameIsPlayerAndSixDigitsFromTheSeededGenerator) {
    // The first digit is fixed at 1, so the number runs from 100000 to 199999 and keeps six digits
    // whatever the generator gives.
    const std::regex form("player1[0-9]{5}");
    for (unsigned seed = 1; seed <= 500; ++seed) {
        sys::srand(seed);
        const std::string name = CommonTools::defaultNickname();
        ASSERT_TRUE(std::regex_match(name, form)) << seed << " " << name;
        // Drawing the name moves the generator on, so it is seeded again before the second draw;
        // without this the two names would come from different states.
        sys::srand(seed);
        EXPECT_EQ(CommonTools::defaultNickname(), name) << "the same seed, the same name";
    }
}

// The login tip and the waiting form on small layouts of their own.
class CommonToolsForms : public fwtest::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // One invisible-simple element is enough for the popups whose content does not matter
        // here; the tip needs tb1 and tb2 because the test looks at which of the two is shown.
        const char* plain = R"([{"name": "or1", "type": 21}])";
        ASSERT_TRUE(load({{"fb_tips2", R"([{"name": "tb1", "type": 2, "fields": [-1, -1, "ok"]},
                                         {"name": "tb2", "type": 2, "fields": [-1, -1, "no"]}])"},
                          {"loading_3", plain},
                          {"probe", plain}}));
        ui()->initUISystem(scene);
        // The scripted service and the call log are reached through process-wide instances, so
        // settings and calls of an earlier test are dropped here.
        jvm::ScriptedQuarv::get()->reset();
        jvm::JavaSide::get()->clearCalls();
    }
    static int calls(const std::string& name) {
        int count = 0;
        // The comparison yields 0 or 1, so the sum is the number of logged calls with that name.
        for (const auto& call : jvm::JavaSide::get()->calls()) count += call.name == name;
        return count;
    }
};

TEST_F(CommonToolsForms, AFailedLoginTipLogsOutOnlyAPlayerWhoIsLoggedIn) {
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        jvm::ScriptedQuarv::Settings settings;
        settings.loggedIn = loggedIn;
        jvm::ScriptedQuarv::get()->apply(settings);
        // Cleared after the settings are applied and just before the tip, so the logout counted
        // below can come only from showTip.
        jvm::JavaSide::get()->clearCalls();
        // The callback fails the test if it is ever run, which checks that a failed login does not
        // call it.
        qz::UIBase* tip = CommonTools::showTip(false, [] { FAIL() << "a failure has no callback"; });
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->findChildByName(CommonTools::LOGIN_TIP, "tb1")->isVisible());
        EXPECT_TRUE(tip->findChildByName(CommonTools::LOGIN_TIP, "tb2")->isVisible());
        EXPECT_EQ(calls("logout"), loggedIn ? 1 : 0);
        // The tip is taken down and a frame run before the loop goes round, so the logged-in pass
        // starts without the first pass's popup.
        ui()->removePopUpFormByName(CommonTools::LOGIN_TIP);
        frames(1);
    }
}

TEST_F(CommonToolsForms, TheWaitingFormCountsWhileItIsOnTheStackWhateverStandsAboveIt) {
    EXPECT_FALSE(CommonTools::hasNetLoading());
    // The waiting form goes on first and the probe second, so the waiting form is not the top one
    // when hasNetLoading is asked. A check of the top form alone would answer false here.
    ASSERT_NE(ui()->popUpFormByName("loading_3", false), nullptr);
    ASSERT_NE(ui()->popUpFormByName("probe", false), nullptr);
    EXPECT_TRUE(CommonTools::hasNetLoading());
    CommonTools::removeNetLoading();
    EXPECT_FALSE(CommonTools::hasNetLoading());
    EXPECT_TRUE(ui()->isPopUpFormExit("probe")) << "only the waiting form goes";
    // A second removal with no waiting form left must simply return.
    CommonTools::removeNetLoading();
}

TEST_F(CommonToolsForms, ACallbackRunsAfterItsDelayAndNotWithoutANode) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    int calls = 0;
    // At sixty frames a second the delay is 30 frames: after 28 nothing may have run, after 32 the
    // call must have. The count of exactly 1 also shows that the call given a null node was
    // dropped, since both lambdas add to the same counter.
    CommonTools::delayTimeDo(node, 0.5f, [&calls] { ++calls; });
    CommonTools::delayTimeDo(nullptr, 0.5f, [&calls] { ++calls; });
    frames(28);
    EXPECT_EQ(calls, 0);
    frames(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonToolsForms, AGameActionRunsOnTheNode) {
    // The action table is loaded and the creator initialised before runAction looks up action 0.
    // Forty frames then outlast the half-second fade of 30, so the node must have no action left.
    ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
    qz::QuarvActionCreater::init();
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    CommonTools::runAction(node, 0);  // a fade in
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "half a second";
}

// Animation boxes on the skeleton "hero" (animation 0; animation 1 names a file that is not there).
class CommonToolsAnimation : public fwtest::SpineFormAssets {
protected:
    void SetUp() override {
        SpineFormAssets::SetUp();
        // Both files have to be on disk before initUIDataWithFile reads them. The forms file maps
        // key 5 to the skeleton, and or1 refers to that key in its fields; or2 has no such field
        // and so gets no player, while tb1 is a different type of control.
        fwtest::writeText(dir + "UI/forms.json",
                          R"({"designSize": [720, 1280], "animations": {"5": "hero"}, "forms": ["f"]})");
        fwtest::writeText(dir + "UI/forms/f.json", R"({"name": "f", "elements": [
            {"name": "or1", "type": 0, "fields": [-1, -1, "", 5, 1, 1]},
            {"name": "or2", "type": 0, "fields": [-1, -1]},
            {"name": "tb1", "type": 2, "fields": [-1, -1, "text"]}]})");
        ASSERT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
        form = qz::UIManager::getInstance()->createFormByName("f", false);
        scene->addChild(form);
    }
    qz::UIBase* control(const char* name) { return form->findChildByName("f", name); }
    qz::UIBase* form = nullptr;
};

TEST_F(CommonToolsAnimation, OnlyAnAnimationBoxWithAPlayerHasOneToGiveOrChange) {
    // The expected player is read from the box itself, so the table compares the helpers with the
    // very object the control holds, not merely with some non-null player.
    qz::AniPlayer* player = dynamic_cast<qz::UIAniBox*>(control("or1"))->getAniPlayer();
    ASSERT_NE(player, nullptr);
    const struct {
        const char* name;
        qz::UIBase* control;
        qz::AniPlayer* player;
    } cases[] = {{"a box with a player", control("or1"), player},
                 {"a box without one", control("or2"), nullptr},
                 {"a label", control("tb1"), nullptr},
                 {"nothing", nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three helpers share one contract: they hand back the control's own player, or null
        // for a box without one, for another type of control and for a null pointer.
        EXPECT_EQ(CommonTools::getAnimation(c.control), c.player);
        EXPECT_EQ(CommonTools::changeAniAction(c.control, 0), c.player);
        EXPECT_EQ(CommonTools::changeAnimation(c.control, qz::AnimationID(0, 1)), c.player);
    }
}

TEST_F(CommonToolsAnimation, ChangingAnimationOrActionSwitchesWhatThePlayerPlays) {
    qz::UIBase* box = control("or1");
    qz::AniPlayer* player = CommonTools::getAnimation(box);
    ASSERT_NE(player, nullptr);
    // The box starts on action 1. Moving it to 0 first makes the later steps visible: had the
    // refused pair (-1, 1) been applied, the action would read 1 again.
    ASSERT_EQ(player->getPlayer()->getActionID(), 1);
    EXPECT_EQ(CommonTools::changeAniAction(box, 0), player);
    EXPECT_EQ(player->getPlayer()->getActionID(), 0);
    // A negative animation or a negative action is refused with null, and the player goes on with
    // what it had.
    for (const qz::AnimationID& refused : {qz::AnimationID(-1, 1), qz::AnimationID(0, -1)}) {
        EXPECT_EQ(CommonTools::changeAnimation(box, refused), nullptr);
        EXPECT_EQ(player->getPlayer()->getActionID(), 0) << "unchanged";
    }
    EXPECT_EQ(CommonTools::changeAnimation(box, qz::AnimationID(0, 1)), player);
    EXPECT_EQ(player->getPlayer()->getActionID(), 1);
}

TEST_F(CommonToolsAnimation, ANewPlayerTakesTheTextManagersLanguageAndKeepsItsFonts) {
    EXPECT_EQ(CommonTools::createAniPlayer(qz::AnimationID(1, 0)), nullptr) << "a file that is not there";
    qz::AniPlayer* player = CommonTools::createAniPlayer(qz::AnimationID(0, 0));
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->getPlayer(), nullptr);
    EXPECT_EQ(player->getPlayer()->getLanguage(), qz::MultiLanguageManager::BASE_LANGUAGE);
    // The function is checked before it is called, because calling an empty std::function throws.
    // It returns the font path as given.
    ASSERT_TRUE(player->getPlayer()->getCheckI18nFunc());
    EXPECT_EQ(player->getPlayer()->getCheckI18nFunc()("fonts/gamefront.fnt"), "fonts/gamefront.fnt");
}

}  // namespace
