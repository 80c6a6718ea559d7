#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/RuntimeConfigManager.h"
#include "app/UIFormCover.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/FileUtils.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "os/Seam.h"
#include "player/UserManager.h"
#include "tests/zubCore/FormFixtures.h"

namespace m3test {

// The title form on a small layout of its own (every element top level, each where a tap finds it
// alone), with the scripted Java side and the clock frozen at noon UTC on 1 March 2024.
class TitleStage : public fwtest::FormTest {
protected:
    static constexpr int64_t NOON_1_MARCH_2024 = 1709294400;
    static constexpr const char* TODAY = "2024-3-1";
    static constexpr int SECOND = 60;

    void SetUp() override {
        FormTest::SetUp();
        sys::Seam::fixTimeZone(0);
        sys::Seam::freezeClock(NOON_1_MARCH_2024 * 1000000);
        jvm::ScriptedQuarv::get()->reset();
        jvm::JavaSide::get()->clearCalls();
        ui()->initUISystem(scene);
    }

    // Writes "cover" without the elements named, and the other forms given, loads the layouts and
    // opens the title.
    zub::UIFormCover* open(const std::set<std::string>& without = {}, std::vector<Form> others = {}) {
        const std::vector<std::pair<std::string, std::string>> elements = {
            {"or4", R"("type": 21, "blocks": {"17": 1, "9": 0, "10": 900, "11": 720, "12": 300}, "fields": [-1, -1, ""])"},
            {"or5", R"("type": 21, "blocks": {"17": 1, "9": 100, "10": 100, "11": 500, "12": 200}, "fields": [-1, -1, ""])"},
            {"or6", R"("type": 21, "blocks": {"17": 1, "9": 100, "10": 400, "11": 500, "12": 200}, "fields": [-1, -1, ""])"},
            {"or7", R"("type": 21, "blocks": {"17": 1, "9": 100, "10": 700, "11": 500, "12": 40}, "fields": [-1, -1, ""])"},
            {"or8", R"("type": 4, "blocks": {"17": 1, "9": 100, "10": 760, "11": 500, "12": 40}, "fields": [-1, -1, "", "", 0, 0])"},
            {"or11", R"("type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 90}, "fields": [-1, -1, ""])"},
            {"or13", R"("type": 21, "blocks": {"17": 1, "9": 0, "10": 820, "11": 100, "12": 40}, "fields": [-1, -1, ""])"},
            {"or16", R"("type": 21, "blocks": {"17": 1, "9": 200, "10": 820, "11": 100, "12": 40}, "fields": [-1, -1, ""])"},
            {"bt1", R"("type": 21, "blocks": {"17": 1, "9": 600, "10": 820, "11": 100, "12": 40}, "fields": [-1, -1, ""])"},
            {"bt3", R"("type": 1, "blocks": {"17": 1, "9": 0, "10": 1180, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0, -1])"},
            {"bt4", R"("type": 1, "blocks": {"17": 1, "9": 200, "10": 1180, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0, -1])"},
            {"bt5", R"("type": 1, "blocks": {"17": 1, "9": 400, "10": 1180, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0, -1])"},
            {"tb1", R"("type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 90, "12": 90}, "fields": [-1, -1, ""])"},
            {"tb2", R"("type": 2, "blocks": {"17": 1, "9": 300, "10": 0, "11": 300, "12": 50}, "fields": [-1, -1, "Title", "", 30, 16777215, 1])"},
            {"tb3", R"("type": 2, "blocks": {"17": 1, "9": 300, "10": 50, "11": 300, "12": 40}, "fields": [-1, -1, "", "", 24, 16777215, 1])"},
        };
        std::string list;
        for (const auto& element : elements) {
            if (without.count(element.first)) continue;
            list += (list.empty() ? "[" : ", ") + std::string("{\"name\": \"") + element.first + "\", " + element.second + "}";
        }
        others.push_back({"cover", list + "]"});
        EXPECT_TRUE(load(others));
        ui()->registerUIFormCreateFunc(zub::UIFormCover::FORM_NAME, qz::CreateSimpleT<zub::UIFormCover>::create);
        qz::UIBase* form = ui()->runWithFormByName(zub::UIFormCover::FORM_NAME, 0);
        // The manager's form holds the coded form as its first element.
        return form && !form->getElements().empty() ? dynamic_cast<zub::UIFormCover*>(form->getElements().front())
                                                    : nullptr;
    }

    // The Java side with these settings (the rest as a fresh script leaves them).
    static void java(const std::function<void(jvm::ScriptedQuarv::Settings&)>& change) {
        jvm::ScriptedQuarv::Settings settings;
        change(settings);
        jvm::ScriptedQuarv::get()->apply(settings);
    }
    static std::string me(const std::string& id, const std::string& name) {
        return R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "picture": "https://example.com/p.png"})";
    }

    qz::UIBase* element(const std::string& name) {
        qz::UIBase* form = ui()->getMainForm(0);
        return form ? form->findChildByName(zub::UIFormCover::FORM_NAME, name) : nullptr;
    }
    template <class T>
    T* element(const std::string& name) {
        return dynamic_cast<T*>(element(name));
    }
    // A tap through the engine's input on the centre of the element.
    void tap(const std::string& name) {
        qz::UIBase* target = element(name);
        ASSERT_NE(target, nullptr) << name;
        const eng::Size size = target->getContentSize();
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
    }
    static std::vector<std::string> javaCalls(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& call : jvm::JavaSide::get()->calls())
            if (call.name == name) found.push_back(call.text());
        return found;
    }
    // Frames run until the condition holds, at most limit; -1 when it never did.
    int framesUntil(const std::function<bool()>& done, int limit = 10 * SECOND) {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            frames(1);
        }
        return -1;
    }
    // The buttons are bound: the play button of the other login state has been hidden.
    bool buttonsBound() {
        qz::UIBase* other = element(jvm::ScriptedQuarv::get()->settings().loggedIn ? "bt4" : "bt5");
        return other && !other->isVisible();
    }
    static UserManager* user() { return UserManager::getInstance(); }
};

}  // namespace m3test
