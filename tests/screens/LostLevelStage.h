/*
 * Sets up a stage on which the forms around a lost level can be opened and tapped, with layouts
 * written as JSON text in the code. Setup freezes the clock, loads the layouts, registers the
 * forms and empties the process-wide logs, in that order, and has to be done before open() is
 * called. A test then opens a form, taps its buttons through the input dispatcher, and reads the
 * outcome from the logged scene requests, Java calls and sounds. Time moves only when a test
 * advances it, so life windows can be measured exactly in seconds.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/RuntimeConfigManager.h"
#include "board/GameTargetBook.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/DcUtil.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserEnergyRecoverManager.h"
#include "player/UserManager.h"
#include "screens/LevelTargetPanel.h"
#include "screens/UIFormExitTip.h"
#include "screens/UIFormFail.h"
#include "screens/UIFormReGift.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"

namespace m3test {

// The quit, revive-gift and failed forms at a frozen clock on layouts of their own ("exit_tip",
// "regift", "fail", each a body "or1" that closes with game action 29), a goal display 100 wide
// ("itemlist"), and "lose_life2" as a plain pop-up when a case wants it.
class LostLevelStage : public fwtest::FormTest {
protected:
    static constexpr int NOW = 1700000000;
    static constexpr const char* EXIT_TIP = "exit_tip";
    static constexpr const char* REGIFT = "regift";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* LOSE_LIFE = "lose_life2";

    void SetUp() override { setUpWith(true); }
    // Does the work of SetUp with a choice: without the "lose_life2" layout a case can see what
    // happens when that pop-up is not there.
    void setUpWith(bool loseLife) {
        FormTest::SetUp();
        // The clock counts microseconds. 1700000000 seconds become 1700000000000000, too large for
        // an int, so the cast comes before the multiplication.
        sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000);
        ASSERT_TRUE(load(forms(loseLife)));
        ui()->initUISystem(scene);
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        zub::UIFormExitTip::registerForm(EXIT_TIP);
        zub::UIFormReGift::registerForm(REGIFT);
        zub::UIFormFail::registerForm(FAIL);
        // Requests and Java calls are kept for the whole process. Emptied here, the lists that
        // sceneRequests() and javaCalls() return hold just what the case itself caused.
        zub::RuntimeConfigManager::clearRequests();
        jvm::ScriptedQuarv::get()->apply(jvm::ScriptedQuarv::Settings());
        jvm::JavaSide::get()->clearCalls();
    }
    // For a case of a table: the process as it started, then SetUp again.
    void fresh(bool loseLife = true) {
        // Forms and panels have to be fetched or created again after this call, since the stage is
        // built anew.
        resetProcessState();
        setUpWith(loseLife);
    }

    // A button 150 wide and 80 high at a fixed height on the screen; only its x varies. Buttons at
    // 60 and 280 span 60 to 210 and 280 to 430, so they do not overlap and a tap reaches just one.
    static std::string button(const char* name, int x) {
        return R"({"name": ")" + std::string(name) + R"(", "type": 1, "blocks": {"17": 1, "9": )" + std::to_string(x) +
               R"(, "10": 900, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]})";
    }
    // The children are pasted in as they are, so they must be JSON objects separated by commas,
    // with none after the last. An empty string gives a body without children.
    static std::string body(const std::string& children) {
        return R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29], "children": [)" +
               children + "]}]";
    }
    static std::vector<Form> forms(bool loseLife) {
        // The tail of an element whose opening brace and name the caller writes first, so that the
        // same holder can be "tb4" in one form and "tb2" in another.
        const std::string holder = R"(, "type": 21, "blocks": {"17": 1, "9": 0, "10": 200, "11": 720, "12": 100}})";
        std::vector<Form> out = {
            {"itemlist", R"([{"name": "tb1", "type": 21, "blocks": {"17": 1, "11": 100, "12": 100}, "onRequest": true, "children": [
               {"name": "tb1", "type": 21, "blocks": {"17": 1, "11": 100, "12": 64}},
               {"name": "tb2", "type": 2, "blocks": {"17": 1, "10": 66, "11": 100, "12": 30}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
               {"name": "or1", "type": 0, "blocks": {"11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0]},
               {"name": "or2", "type": 0, "blocks": {"11": 100, "12": 30}, "fields": [-1, -1, "", -1, 0, 0]},
               {"name": "or3", "type": 0, "blocks": {"11": 28, "12": 28}, "fields": [-1, -1, "", -1, 0, 0]}]}])"},
            {EXIT_TIP, body(R"({"name": "tb1", "type": 2, "blocks": {"11": 300, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
                              {"name": "or6", "type": 0, "blocks": {"11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0]},)" +
                            button("bt2", 500))},
            {REGIFT, body(R"({"name": "tb4")" + holder + "," + button("bt2", 60) + "," + button("bt3", 280) +
                          R"(, {"name": "bt4", "type": 5, "blocks": {"17": 1, "9": 500, "10": 600, "11": 80, "12": 80}, "fields": [-1, -1, "", "", 0]})")},
            {FAIL, body(R"({"name": "tb2")" + holder + "," + button("bt1", 60) + "," + button("bt2", 500))},
        };
        if (loseLife) out.push_back({LOSE_LIFE, R"([{"name": "or1", "type": 21, "fields": [-1, 29]}])"});
        return out;
    }

    template <class T>
    T* open(const std::string& name) {
        ui()->popUpFormByName(name, false);
        T* form = ui()->getPopUpForm<T>(name);
        // The entrance plays out in these frames, so a tap that follows meets the form at rest.
        frames(40);
        return form;
    }
    // The search is limited to the form's own UI name, because names such as "or1" and "bt2" occur
    // in several layouts.
    static qz::UIBase* element(qz::UIBase* form, const std::string& name) {
        return form->findChildByName(form->getUIFormName(), name);
    }
    // Touches the middle of the element through the dispatcher, as a finger would: for a 150 by 80
    // button that is the point 75, 40 inside it. A button that has its touch disabled therefore
    // does not react. A missing element fails the test but ends only this helper.
    void tap(qz::UIBase* form, const std::string& name) {
        qz::UIBase* target = element(form, name);
        ASSERT_NE(target, nullptr) << name;
        const eng::Size size = target->getContentSize();
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
        frames(1);
    }
    bool isOpen(const std::string& form) { return ui()->isPopUpFormExit(form); }
    // Each pair is the requested state and whether a loading screen goes with it.
    static std::vector<std::pair<int, bool>> sceneRequests() {
        std::vector<std::pair<int, bool>> out;
        for (const auto& request : zub::RuntimeConfigManager::requests()) out.emplace_back(request.state, request.withLoading);
        return out;
    }
    static std::vector<std::string> javaCalls(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& call : jvm::JavaSide::get()->calls())
            if (call.name == name) out.push_back(call.text());
        return out;
    }
    static void advance(int seconds) { sys::Seam::advanceClock(static_cast<int64_t>(seconds) * 1000000); }
    // An unlimited-lives window of that many seconds, as a check step reads it.
    static void openUnlimited(int seconds) {
        // The end is counted from NOW and not from the present clock. After advance(30), a window
        // of 60 seconds has only 30 left.
        UserManager::getInstance()->getUserExtendRef()->notConsumeEnergyBuff = NOW + seconds;
        UserEnergyRecoverManager::getInstance()->checkEnergyIsFullTimer();
    }
    // The window over: the next check step counts lives again.
    static void endUnlimited(int seconds) {
        // Nothing here clears the stored end, so the given seconds have to cover what is left of
        // the window.
        advance(seconds);
        UserEnergyRecoverManager::getInstance()->checkEnergyIsFullTimer();
    }
    // A goal panel of `count` goals (each 100 wide), `remaining` of each still to collect.
    LevelTargetPanel* goalPanel(int count, int remaining = 5) {
        GameTargetBook book;
        // The goals get different ids: three goals become "1_1", "1_2" and "1_3".
        for (int i = 0; i < count; ++i) book.targets.emplace_back("1_" + std::to_string(i + 1), remaining);
        LevelTargetPanel* panel = LevelTargetPanel::create();
        scene->addChild(panel);
        panel->setTargets(book);
        return panel;
    }
    static int soundsOf(const std::string& path) {
        int n = 0;
        // Each comparison adds 1 or 0, so the result is how often this path was played.
        for (const auto& call : eng::AudioEngine::callsNamed("play")) n += call.path == path;
        return n;
    }
};

}  // namespace m3test
