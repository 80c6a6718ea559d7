/*
 * Sets up what the worldmap widget tests share: a frozen clock, small layouts, registered forms
 * and a scripted Java side. The helpers then work in three steps: write the profile and restart or
 * prod the lives manager, open a form or tap an element while frames run, and read back texts,
 * visibility and recorded calls. Profile, managers, clock and Java side are process-wide state, so
 * a test that runs several cases calls fresh() between them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/RuntimeConfigManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/UIFormNetLoading.h"
#include "os/Seam.h"
#include "player/UserEnergyRecoverManager.h"
#include "player/UserManager.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/FormFixtures.h"
#include "worldmap/UIFormFreeLife.h"
#include "worldmap/UIFormLife.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace m3test {

// The lives widgets at a frozen clock on layouts of their own: the counter's "map"/"or19", the
// lives form "life" and the free-life form "free_life" (each a body "or1" that closes with game
// action 29), the pop-ups they open as plain forms, the loading bar's "maplist"/"bt4", and the
// waiting form in front of a rewarded video. The scripted Java side has no ad until a test says.
class LivesStage : public fwtest::FormTest {
protected:
    // In seconds, like the profile's times; the clock seam takes microseconds.
    static constexpr int NOW = 1700000000;
    static constexpr const char* LIFE_FORM = "life";
    static constexpr const char* FREE_LIFE_FORM = "free_life";

    void SetUp() override {
        FormTest::SetUp();
        // Widened before multiplying, because the product, 1700000000000000, does not fit a 32-bit
        // int.
        sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000);
        ASSERT_TRUE(load(forms()));
        ui()->initUISystem(scene);
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        zub::UIFormNetLoading::registerForm();
        zub::UIFormLife::registerForm(LIFE_FORM);
        zub::UIFormFreeLife::registerForm(FREE_LIFE_FORM);
        zub::RuntimeConfigManager::clearRequests();
        // Back to default settings, and the call record is emptied after that, so tests count the
        // calls made from here on.
        script(jvm::ScriptedQuarv::Settings());
        jvm::JavaSide::get()->clearCalls();
        // No time has gone towards the next life until a test says otherwise through holdLives.
        UserManager::getInstance()->getUserRef()->updateTime = NOW;
    }
    // For a case of a table: the process as it started, then SetUp again.
    void fresh() {
        // A failed ASSERT in this SetUp call returns from SetUp alone, and the loop that called
        // fresh() goes on. Members of a derived fixture keep their values and need their own
        // reset.
        resetProcessState();
        SetUp();
    }

    // Pairs of form name and layout text. The tests find elements by these names, so renaming one
    // here breaks lookups in the tests and in the widgets.
    static std::vector<Form> forms() {
        // A body with the closing action and no children: enough for a form that tests merely
        // open, look for and remove.
        const std::string plain = R"([{"name": "or1", "type": 21, "fields": [-1, 29]}])";
        return {
            {"map", R"([{"name": "or19", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 300, "12": 120},
                         "children": [
              {"name": "tb2", "type": 2, "blocks": {"17": 1, "9": 10, "10": 10, "11": 80, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "tb5", "type": 3, "blocks": {"17": 1, "9": 100, "10": 10, "11": 150, "12": 40}, "fields": [-1, -1, "", "fonts/gamefront.fnt"]},
              {"name": "or21", "type": 0, "blocks": {"17": 1, "9": 10, "10": 10, "11": 80, "12": 40}, "fields": [-1, -1, "", -1, 0, 0]},
              {"name": "or14", "type": 0, "blocks": {"17": 1, "9": 260, "10": 0, "11": 40, "12": 40}, "fields": [-1, -1, "", -1, 0, 0]},
              {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 0, "10": 60, "11": 300, "12": 60}, "fields": [-1, -1, "", -1, 0, 0, -1]}]}])"},
            {LIFE_FORM, R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29],
                             "children": [
              {"name": "or5", "type": 0, "blocks": {"17": 1, "9": 0, "10": 0, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0]},
              {"name": "or6", "type": 0, "blocks": {"17": 1, "9": 100, "10": 0, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 60, "10": 900, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt3", "type": 1, "blocks": {"17": 1, "9": 280, "10": 900, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt4", "type": 1, "blocks": {"17": 1, "9": 500, "10": 900, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "tb2", "type": 2, "blocks": {"17": 1, "9": 300, "10": 300, "11": 120, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]},
              {"name": "tb3", "type": 2, "blocks": {"17": 1, "9": 300, "10": 400, "11": 120, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1]}]}])"},
            {FREE_LIFE_FORM, R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29],
                                  "children": [
              {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 60, "10": 900, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 500, "10": 900, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]}]}])"},
            {"maplist", R"([{"name": "bt4", "type": 1, "blocks": {"17": 1, "9": 0, "10": 0, "11": 300, "12": 60}, "fields": [-1, -1, "", -1, 0, 0, -1],
                             "children": [{"name": "tb2", "type": 21, "blocks": {"17": 1, "9": 10, "10": 20, "11": 280, "12": 20}}]}])"},
            {"life_shop", plain},
            {"shop", plain},
            {"loading_3", plain},
        };
    }

    static void script(const jvm::ScriptedQuarv::Settings& settings) { jvm::ScriptedQuarv::get()->apply(settings); }
    static jvm::ScriptedQuarv::Settings withRewardAd() {
        jvm::ScriptedQuarv::Settings settings;
        settings.rewardAd = true;
        return settings;
    }
    // Texts of the calls with exactly this name, in recorded order, written as name and arguments:
    // "showRewardAd(freevideo,0)".
    static std::vector<std::string> javaCalls(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& call : jvm::JavaSide::get()->calls())
            if (call.name == name) out.push_back(call.text());
        return out;
    }
    // The scene changes asked for since SetUp cleared the list, as pairs of state and whether a
    // loading screen was wanted.
    static std::vector<std::pair<int, bool>> sceneRequests() {
        std::vector<std::pair<int, bool>> out;
        for (const auto& request : zub::RuntimeConfigManager::requests()) out.emplace_back(request.state, request.withLoading);
        return out;
    }

    // The live profile: what a test writes through this pointer is what the widgets read.
    static UserRef* core() { return UserManager::getInstance()->getUserRef(); }
    static UserEnergyRecoverManager* lives() { return UserEnergyRecoverManager::getInstance(); }
    // Moves the frozen clock by whole seconds; NOW itself stays the starting point.
    static void advance(int seconds) { sys::Seam::advanceClock(static_cast<int64_t>(seconds) * 1000000); }
    // Lives and the seconds since the last one came, with the manager's first use after them.
    static void holdLives(int count, int sinceLastLife) {
        // The profile is written first, so that the new manager starts from it. holdLives(3, 1725)
        // sets updateTime to 1699998275. The seconds count back from NOW, not from the current
        // clock, so after advance(10) the life would be 1735 s old.
        core()->energy = count;
        core()->updateTime = NOW - sinceLastLife;
        UserEnergyRecoverManager::destroyInstance();
        lives();
    }
    // An unlimited-lives window of that many seconds, as a check step reads it.
    static void openUnlimited(int seconds) {
        // Stores the end of the window, NOW + 600 = 1700000600 for ten minutes, and runs the
        // manager's check at once instead of waiting for it. Call it after holdLives, which
        // replaces the manager.
        UserManager::getInstance()->getUserExtendRef()->notConsumeEnergyBuff = NOW + seconds;
        lives()->checkEnergyIsFullTimer();
    }

    // Looks under the control's own form name, so the same short name, such as "tb2", can be used
    // in several layouts.
    static qz::UIBase* element(qz::UIBase* control, const std::string& name) {
        return control->findChildByName(control->getUIFormName(), name);
    }
    // A missing element and one that is not a label both give "(no label)", which a failed
    // comparison shows apart from an empty text.
    static std::string textOf(qz::UIBase* control, const std::string& name) {
        auto* label = dynamic_cast<qz::UILabelBase*>(element(control, name));
        return label ? label->getString() : "(no label)";
    }
    // The name must exist in the layout, as the element is used unchecked.
    static bool shown(qz::UIBase* control, const std::string& name) { return element(control, name)->isVisible(); }
    // A tap through the engine's input on the centre of the element.
    void tap(qz::UIBase* control, const std::string& name) {
        qz::UIBase* target = element(control, name);
        // Ends this helper, not the calling test, which goes on after the failure is recorded.
        ASSERT_NE(target, nullptr) << name;
        const eng::Size size = target->getContentSize();
        // Half the size is the centre in the element's own space; the conversion adds the offsets
        // of its parents.
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        // Goes through the dispatcher and not straight to a handler, so the engine decides whether
        // the element gets the touch, as with a finger.
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
        frames(1);
    }
    // True while the pop-up is open, whatever the manager's method name suggests.
    bool isOpen(const std::string& form) { return ui()->isPopUpFormExit(form); }
    // The form open past its fade-in.
    template <class T>
    T* open(const std::string& name) {
        ui()->popUpFormByName(name, false);
        T* form = ui()->getPopUpForm<T>(name);
        // Timers of the form run during these frames too, so what it does on its first frame has
        // already happened on return. The pointer is taken before them and is valid only if the
        // form has not closed itself meanwhile.
        frames(40);
        return form;
    }
};

}  // namespace m3test
