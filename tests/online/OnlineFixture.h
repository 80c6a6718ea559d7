/*
 * Builds the stage that the online tests run on: it freezes the clock, registers the forms, writes
 * their JSON to a temporary directory and connects the real HTTP client. A test then runs frames,
 * taps or moves the clock, and reads the outcome from the open forms, the recorded refresh events
 * or the Java calls. The fresh scene has to come first, since the singletons are set up on top of
 * it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/network/CurlTransport.h"
#include "engine/network/HttpClient.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/UIFormCross.h"
#include "online/UIFormNetLoading.h"
#include "os/Seam.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace m3test {

// The online services on stage: the forms they open ("loading_3" whose "or3" plays the one-second
// skeleton "hero" once, "extension"), a probe form that records refresh events, the real HTTP
// client against a loopback server, the scripted Java side and a frozen clock.
class OnlineTest : public fwtest::SpineAssets {
protected:
    // In seconds; the seam counts in microseconds, hence the factor of 1000000 in SetUp and
    // advance().
    static constexpr int64_t NOW = 1700000000;

    void SetUp() override {
        SpineAssets::SetUp();
        scene = startFreshScene();
        sys::Seam::freezeClock(NOW * 1000000);
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
        qz::registerUIDefaultCreater();
        zub::UIFormNetLoading::registerForm();
        zub::UIFormCross::registerForm();
        loadForms(true);
        eng::network::HttpClient::getInstance()->setTransport(std::make_unique<eng::network::CurlTransport>());
    }

    void TearDown() override {
        // The client goes before the loopback server, which is a member and lives until the
        // fixture itself is destroyed.
        eng::network::HttpClient::destroyInstance();
        SpineAssets::TearDown();
    }

    // May be called again after SetUp to swap the forms. Each call sets a new probe, so listen()
    // belongs after the last one, as it binds its handlers to the probe of that moment.
    void loadForms(bool withAnimation) {
        // The comma is part of the optional entry, so the array is valid JSON with or without it.
        // The 5 in its fields is the key that the animations map ties to "hero".
        const std::string or3 = withAnimation ? R"({"name": "or3", "type": 0, "fields": [-1, -1, "", 5, 0, 0]},)" : "";
        fwtest::writeText(dir + "UI/forms.json", R"({"designSize": [720, 1280], "animations": {"5": "hero"},
            "forms": ["loading_3", "extension", "probe"]})");
        fwtest::writeText(dir + "UI/forms/loading_3.json", R"({"name": "loading_3", "elements": [)" + or3 + R"(
            {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 0, "10": 0, "11": 100, "12": 100}, "fields": [-1, -1]}]})");
        fwtest::writeText(dir + "UI/forms/extension.json", R"({"name": "extension", "elements": [
            {"name": "or4", "type": 0, "fields": [-1, -1]},
            {"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 0, "10": 0, "11": 100, "12": 100}, "fields": [-1, -1]}]})");
        fwtest::writeText(dir + "UI/forms/probe.json", R"({"name": "probe", "elements": [{"name": "or1", "type": 21}]})");
        // The files have to be complete before this call, and the form data read before a form can
        // be opened by name.
        ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
        ui()->initUISystem(scene);
        probe = ui()->runWithFormByName("probe", 3);
        ASSERT_NE(probe, nullptr);
    }

    // Events are appended in the order they are raised, so a test can compare the whole vector.
    // Each handler keeps its own copy of the name, as the loop variable is gone by the time it
    // runs.
    void listen(const std::vector<std::string>& events) {
        for (const std::string& event : events)
            ui()->registerUIRefreshFunctionWithName(event, probe, [this, event] { raised.push_back(event); });
    }

    // A tap in the middle of the top-left 100 x 100 layout square, where the buttons stand.
    static void tapButton() {
        // Layout counts down from the top and the tap counts up from the bottom: the square's
        // middle is 50 below the top, and 1280 - 50 gives 1230.
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, eng::Vec2(50, 1230));
    }

    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    // Moves only the frozen clock and runs no frames; advance(0.5) adds 500000 microseconds.
    static void advance(double seconds) { sys::Seam::advanceClock(static_cast<int64_t>(seconds * 1000000)); }
    static qz::UIManager* ui() { return qz::UIManager::getInstance(); }

    // The Java side's calls, "name(args)", since the last clear.
    static std::vector<std::string> javaCalls() {
        std::vector<std::string> out;
        for (const auto& call : jvm::JavaSide::get()->calls()) out.push_back(call.text());
        return out;
    }

    eng::Scene* scene = nullptr;
    qz::UIBase* probe = nullptr;
    std::vector<std::string> raised;
    LoopbackServer server;
};

}  // namespace m3test
