/*
 * Checks what the back key does, first as a bare decision and then in running scenes. The first
 * fixture opens plain forms in a given order and compares the step and form name that
 * BackKey::decide picks from the map's or the level's rules. The second fixture enters real
 * scenes, presses the key and looks at the pop-ups left open, the calls to the Java side, the log
 * and whether the director has ended. Closing a form takes some frames, so these tests run frames
 * between a press and the check for a closed form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BackKey.h"
#include "app/MainScene.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "tests/app/AppStage.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UIButton.h"

namespace {

using zub::BackKey;
using Step = BackKey::Step;

// Plain forms of the names the back key knows, and one it does not.
class BackKeyRules : public fwtest::FormTest {
protected:
    // Each form consists of a single element, as only its name matters to the rules. The forms are
    // loaded before the UI system is started on the scene.
    void SetUp() override {
        FormTest::SetUp();
        std::vector<Form> forms;
        for (const char* name : {"rate_us", "setting", "rank", "tips_cover", "standby", "pause"})
            forms.push_back({name, R"([{"name": "or1", "type": 22}])"});
        ASSERT_TRUE(load(forms));
        ui()->initUISystem(scene);
    }
    // Clears what the previous case left open, then opens the names in order, so the last one lies
    // on top.
    void stack(const std::vector<std::string>& names) {
        while (ui()->isPopUpFormExit()) ui()->removePopUpForm();
        for (const std::string& name : names) ASSERT_NE(ui()->popUpFormByName(name, false), nullptr) << name;
    }
    // The stack is listed from bottom to top. popUp is the form the decision must name; it is
    // empty for the steps Leave and Nothing.
    struct Case {
        std::vector<std::string> stack;
        Step step;
        std::string popUp;
    };
    // Rebuilds the stack for each case and compares the decision only; the effect of a decision is
    // tested in the scenes further down. The list of names serves to tell the cases apart in a
    // failure message.
    void expectAll(const std::vector<BackKey::Rule>& rules, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            stack(c.stack);
            const BackKey::Decision decision = BackKey::decide(rules);
            std::string shown;
            for (const std::string& name : c.stack) shown += name + " ";
            EXPECT_EQ(decision.step, c.step) << "[" << shown << "]";
            EXPECT_EQ(decision.popUp, c.popUp) << "[" << shown << "]";
        }
    }
};

TEST_F(BackKeyRules, OnTheMap) {
    // The order of the rules decides, not the order of the stack: "rate_us" goes before "setting"
    // whichever lies on top. "pause" has no rule on the map, so alone it gives Nothing, which
    // differs from an empty stack, where the key leaves. With "rank" above it, "pause" does not
    // stop "rank" from closing.
    expectAll(BackKey::mapRules(), {
                                       {{"rate_us", "setting"}, Step::Close, "rate_us"},
                                       {{"setting", "rate_us"}, Step::Close, "rate_us"},
                                       {{"setting"}, Step::Close, "setting"},
                                       {{"pause", "rank"}, Step::Close, "rank"},
                                       {{"tips_cover", "pause"}, Step::Close, "tips_cover"},
                                       {{"standby", "tips_cover"}, Step::Close, "tips_cover"},
                                       {{"standby"}, Step::CloseStandby, "standby"},
                                       {{}, Step::Leave, ""},
                                       {{"pause"}, Step::Nothing, ""},
                                   });
}

TEST_F(BackKeyRules, InALevel) {
    // A level knows fewer forms than the map: "rank" and "tips_cover" match no rule here and hold
    // the key just as "pause" does. "setting" is closed before "standby", although standby has a
    // rule of its own.
    expectAll(BackKey::levelRules(), {
                                         {{"setting", "rate_us"}, Step::Close, "rate_us"},
                                         {{"rate_us", "setting"}, Step::Close, "rate_us"},
                                         {{"standby", "setting"}, Step::Close, "setting"},
                                         {{"standby"}, Step::CloseStandby, "standby"},
                                         {{"rank"}, Step::Nothing, ""},
                                         {{"tips_cover"}, Step::Nothing, ""},
                                         {{"pause"}, Step::Nothing, ""},
                                         {{}, Step::Leave, ""},
                                     });
}

// The scenes' back keys on the bundled content.
class BackKeyScenes : public m3test::AppStage {
protected:
    void SetUp() override {
        AppStage::SetUp();
        ASSERT_TRUE(load(10));
        GameData::getInstance()->levelId = 1;
        // The offline notice was shown before: the map form's own queue opens nothing.
        UserManager::getInstance()->setHasNetWorkPop(true);
    }
    // The exit ad check is recognised by its trace in the engine log, so no ad has to be shown.
    static bool adCheckRan() { return eng::Log::contains("AD_FULL"); }
};

TEST_F(BackKeyScenes, OnTheMapRateUsAndSettingCloseOneAPressWhicheverIsOnTop) {
    enter(zub::RuntimeConfigManager::WORLD_MAP);
    // Both opening orders must end alike: the first press removes "rate_us" and leaves "setting",
    // the second empties the stack.
    for (const auto& order : {std::vector<std::string>{"rate_us", "setting"}, std::vector<std::string>{"setting", "rate_us"}}) {
        for (const std::string& name : order) ASSERT_NE(ui()->popUpFormByName(name, false), nullptr);
        pressBack();
        frames(30);
        EXPECT_EQ(popUps(), std::vector<std::string>{"setting"});
        pressBack();
        frames(30);
        EXPECT_TRUE(popUps().empty());
    }
    ASSERT_NE(ui()->popUpFormByName("tips_cover", false), nullptr);
    pressBack();
    frames(30);
    EXPECT_TRUE(popUps().empty()) << "the offline notice closes by name";
}

TEST_F(BackKeyScenes, StandbyStaysOpenWhileItsFlightRuns) {
    // The map and the level are separate scenes with separate rules, so the flight is tried in
    // both.
    for (int state : {zub::RuntimeConfigManager::WORLD_MAP, zub::RuntimeConfigManager::LEVEL}) {
        // Entering a scene may open forms of its own; they are removed so that standby is the only
        // pop-up the key can meet.
        enter(state);
        while (ui()->isPopUpFormExit()) ui()->removePopUpForm();
        frames(1);
        auto* standby = zub::UIFormStandby::popUp();
        ASSERT_NE(standby, nullptr);
        standby->initWithLevelId(1, nullptr);
        // While the flag is set a press changes nothing, not even after 30 frames. Once it is
        // cleared, the same press closes the form, so the refused press has left nothing behind
        // that blocks the key.
        standby->setFlying(true);
        pressBack();
        frames(30);
        EXPECT_EQ(popUps(), std::vector<std::string>{"standby"}) << state;
        standby->setFlying(false);
        pressBack();
        frames(30);
        EXPECT_TRUE(popUps().empty()) << state;
    }
}

TEST_F(BackKeyScenes, OnTheMapWithNothingOpenTheQuitDialogOpensAndItsButtonEndsTheGame) {
    enter(zub::RuntimeConfigManager::WORLD_MAP);
    // The dialog is open as soon as the press returns. On the map the Java side is not asked to
    // quit; the game ends through the dialog's button and the director.
    pressBack();
    EXPECT_EQ(popUps(), std::vector<std::string>{"quit"});
    EXPECT_EQ(javaCalls("onQuit"), 0);
    EXPECT_TRUE(adCheckRan()) << "no first-play date: another day";
    frames(2);
    tap(ui()->getPopUpForm<qz::UIBase>("quit"), "bt2");
    EXPECT_TRUE(eng::Director::getInstance()->hasEnded());
}

TEST_F(BackKeyScenes, OnTheDayOfTheFirstPlayNoExitAdIsShown) {
    // The stored date equals today's, which is the condition that keeps the exit ad check from
    // running; the quit dialog opens all the same.
    UserManager::getInstance()->setDateOfFirstPlay(zub::MainScene::getTodayDateStr());
    // The stage's clock stands still, so the text is constant. Month and day carry no leading
    // zeros, and a stored date must have the same form to compare equal.
    EXPECT_EQ(zub::MainScene::getTodayDateStr(), "2024-3-1");
    enter(zub::RuntimeConfigManager::WORLD_MAP);
    pressBack();
    EXPECT_EQ(popUps(), std::vector<std::string>{"quit"});
    EXPECT_FALSE(adCheckRan());
}

TEST_F(BackKeyScenes, WithoutTheQuitDialogTheExitAdCheckStillRuns) {
    // Replaces the bundled forms with a set that holds only "map", so that "quit" cannot be
    // opened. The ad check must not depend on the dialog, and its absence must not end the game.
    const std::string dir = fwtest::makeTempDir();
    fwtest::writeText(dir + "forms.json", R"({"designSize": [720, 1280], "forms": ["map"]})");
    fwtest::writeText(dir + "forms/map.json", R"({"name": "map", "elements": [{"name": "or1", "type": 22}]})");
    ASSERT_TRUE(ui()->initUIDataWithFile(dir + "forms.json"));
    enter(zub::RuntimeConfigManager::WORLD_MAP);
    pressBack();
    EXPECT_TRUE(popUps().empty());
    EXPECT_TRUE(adCheckRan());
    EXPECT_FALSE(eng::Director::getInstance()->hasEnded());
}

TEST_F(BackKeyScenes, InALevelWithNothingOpenTheJavaSideQuitsAndAnyOtherPopUpHoldsIt) {
    // Forms the level opens by itself are cleared first, or they would hold the key instead of
    // "pause".
    enter(zub::RuntimeConfigManager::LEVEL);
    while (ui()->isPopUpFormExit()) ui()->removePopUpForm();
    frames(1);
    ASSERT_NE(ui()->popUpFormByName("pause", false), nullptr);
    pressBack();
    // "pause" has no rule in a level, so the press is swallowed. Once it is removed the stack is
    // empty and the next press goes straight to the Java side, without the quit dialog used on the
    // map.
    EXPECT_EQ(javaCalls("onQuit"), 0);
    ui()->removePopUpFormByName("pause");
    pressBack();
    EXPECT_EQ(javaCalls("onQuit"), 1);
}

// The title does not look at the open forms: with "setting" up, the first press already quits, and
// "setting" stays where it is.
TEST_F(BackKeyScenes, OnTheTitleItQuitsWhateverIsOpen) {
    enter(zub::RuntimeConfigManager::TITLE);
    ASSERT_NE(ui()->popUpFormByName("setting", false), nullptr);
    pressBack();
    EXPECT_EQ(javaCalls("onQuit"), 1);
    EXPECT_EQ(popUps(), std::vector<std::string>{"setting"});
}

}  // namespace
