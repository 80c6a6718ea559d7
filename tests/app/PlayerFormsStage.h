/*
 * Gives the tests of the player's forms their common ground: builders that write layout JSON as
 * text, a fixture that fixes the clock and the scripted Java side, and a log of refresh events. A
 * derived fixture composes its layouts with the builders and passes them to start() once SetUp()
 * has run; start() calls back into registerCreators() before the UI system is initialised. Tests
 * then open, tap and close forms by name. Java settings are changed by taking a copy, editing it
 * and applying it whole.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/images/Image.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/images/Texture2D.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "os/Seam.h"
#include "player/UserManager.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"

namespace m3test {

// The layouts' element texts, and a tap through the engine's input on an element's centre.
struct LayoutText {
    // Block keys 9 and 10 take x and y, 11 and 12 width and height. So button("bt1", 100, 900)
    // comes out with "type": 1 and blocks 9: 100, 10: 900, 11: 100, 12: 100. Name, fields and
    // children are pasted in unescaped, so each must already be valid JSON where it lands.
    static std::string element(const std::string& name, int type, int x, int y, const std::string& fields,
                               const std::string& children = "", bool onRequest = false, int w = 100, int h = 100) {
        std::string text = R"({"name": ")" + name + R"(", "type": )" + std::to_string(type) +
                           R"(, "blocks": {"17": 1, "9": )" + std::to_string(x) + R"(, "10": )" + std::to_string(y) +
                           R"(, "11": )" + std::to_string(w) + R"(, "12": )" + std::to_string(h) + R"(}, "fields": )" +
                           fields;
        if (!children.empty()) text += R"(, "children": [)" + children + "]";
        if (onRequest) text += R"(, "onRequest": true)";
        return text + "}";
    }
    static std::string button(const std::string& name, int x, int y, const std::string& children = "") {
        return element(name, 1, x, y, R"([-1, -1, "", -1, 0, 0, -1])", children);
    }
    static std::string checkBox(const std::string& name, int x, int y) {
        return element(name, 5, x, y, R"([-1, -1, "", "", 0])");
    }
    static std::string label(const std::string& name, int x, int y) {
        return element(name, 2, x, y, R"([-1, -1, "", "", 24, 16777215, 1])");
    }
    static std::string node(const std::string& name, int x, int y, const std::string& children = "") {
        return element(name, 0, x, y, R"([-1, -1, "", -1, 0, 0])", children);
    }
    static std::string joined(const std::vector<std::string>& parts) {
        std::string text;
        // The separator goes in front of a part once there is text before it: {"a", "b"} gives "a,
        // b", and an empty list gives an empty text, which popUp turns into an empty children
        // array.
        for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
        return text;
    }
    // A pop-up whose root closes it with its out action, holding the elements given, then the
    // top-level elements given (templates).
    static std::string popUp(const std::vector<std::string>& elements, const std::vector<std::string>& after = {}) {
        std::string text = R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280},
               "fields": [-1, 29, ""], "children": [)" +
                           joined(elements) + "]}";
        // These elements become siblings of the root "or1" in the outer array, not its children.
        if (!after.empty()) text += ", " + joined(after);
        return text + "]";
    }

    // The centre is taken in the element's own space and then converted, so parents' positions and
    // scales count: a 100 by 100 element is hit at its local (50, 50). A null target fails the
    // assertion and leaves this helper, but the calling test goes on.
    static void tapOn(qz::UIBase* target) {
        ASSERT_NE(target, nullptr);
        const eng::Size size = target->getContentSize();
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
    }
};

// Small layouts of the player's forms, the scripted Java side, a fresh profile and settings
// store, the clock frozen at noon UTC on 1 March 2024 and the generator seeded.
class PlayerFormsStage : public fwtest::FormTest, public LayoutText {
protected:
    // In seconds; SetUp multiplies by a million because the clock seam takes microseconds.
    static constexpr int64_t NOON = 1709294400;

    void SetUp() override {
        FormTest::SetUp();
        sys::Seam::fixTimeZone(0);
        sys::Seam::freezeClock(NOON * 1000000);
        jvm::ScriptedQuarv::get()->reset();
        jvm::JavaSide::get()->clearCalls();
    }
    // The layouts loaded, the forms' creators registered and the game actions read.
    void start(const std::vector<Form>& forms) {
        ASSERT_TRUE(load(forms));
        registerCreators();
        ui()->initUISystem(scene);
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
    }
    // Called by start() between loading the layouts and initialising the UI system. The default
    // registers nothing; a derived fixture registers the form classes it tests.
    virtual void registerCreators() {}

    qz::UIBase* open(const std::string& name) { return ui()->popUpFormByName(name, false); }
    bool isOpen(const std::string& name) { return ui()->isPopUpFormExit(name); }
    // Null when the form is not open or has no such child; tap() turns that null into a failed
    // assertion.
    qz::UIBase* find(const std::string& form, const std::string& name) {
        qz::UIBase* found = ui()->getPopUpForm<qz::UIBase>(form);
        return found ? found->findChildByName(form, name) : nullptr;
    }
    void close(const std::string& name) {
        ui()->removePopUpFormByName(name);
        frames(1);
    }
    void tap(const std::string& form, const std::string& name) {
        // The assertion sits in the shared tapOn, so the trace is what tells which element was
        // missing.
        SCOPED_TRACE(form + "/" + name);
        tapOn(find(form, name));
    }

    static UserManager* user() { return UserManager::getInstance(); }
    static UserExtendRef* extras() { return user()->getUserExtendRef(); }
    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
    static eng::InputInjector* keys() {
        return eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    }
    // Returned by value: editing the result changes nothing until applyJava() hands it back.
    static jvm::ScriptedQuarv::Settings javaSettings() { return jvm::ScriptedQuarv::get()->settings(); }
    static void applyJava(const jvm::ScriptedQuarv::Settings& settings) { jvm::ScriptedQuarv::get()->apply(settings); }

    // A sprite frame of that width, 8 high.
    static void addFrame(const std::string& name, int width) {
        // Four bytes per pixel over 8 rows, so a width of 12 takes 384 bytes. Tests tell frames
        // apart by their width alone.
        std::vector<uint8_t> bytes(static_cast<size_t>(width) * 8 * 4, 255);
        auto* texture = new eng::Texture2D();
        texture->initWithData(bytes.data(), bytes.size(), width, 8);
        // Gives up the reference that new made; from here the texture lives on through whatever
        // retains it.
        texture->autorelease();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, static_cast<float>(width), 8)), name);
    }
    // A picture of that width, 10 high, under the writable folder.
    static void writePicture(const std::string& name, int width) {
        const std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
        // The name may contain a folder, as in "a/b.png", which has to exist before the save.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::vector<unsigned char> rgba(static_cast<size_t>(width) * 10 * 4, 200);
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), width, 10, false));
        ASSERT_TRUE(image.saveToFile(path));
    }
};

// The names of the refresh events heard, in the order they ran.
class EventLog {
public:
    // The owner is a bare element that is never put on screen; it serves as the key under which
    // the handlers are registered and later removed. It is retained here and released in the
    // destructor.
    EventLog(const std::vector<std::string>& events) : _owner(qz::UIBase::create()) {
        _owner->retain();
        for (const std::string& event : events)
            qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(event, _owner,
                                                                           [this, event] { heard.push_back(event); });
    }
    ~EventLog() {
        // Handlers go before the owner they are registered under is released. The hasInstance()
        // check lets a log outlive the manager without getInstance() being called for one that is
        // gone.
        if (qz::UIManager::hasInstance()) qz::UIManager::getInstance()->removeUIRefreshFunctionsOf(_owner);
        _owner->release();
    }
    std::vector<std::string> heard;

private:
    qz::UIBase* _owner;
};

}  // namespace m3test
