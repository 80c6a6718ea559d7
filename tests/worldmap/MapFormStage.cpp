/*
 * Sets up the map form for the queue and form tests and drives its pop-ups to the end. SetUp
 * prepares clock, Java side, skeletons and layouts, then hooks a watch that fills `taken` and
 * `unlocks`. A test then sets its profile, calls openForm, which fills `form` and `map`, and may
 * let walkQueue close pop-ups until the queue is done. fresh runs the same setup again between
 * table rows, so setProfile and openForm must follow it each time.
 */
#include "tests/worldmap/MapFormStage.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "app/UIFormSkinTips.h"
#include "engine/files/FileUtils.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "os/Seam.h"
#include "player/UserManager.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/SelfWatcher.h"

namespace m3test {

namespace {

qz::UIManager* ui() { return qz::UIManager::getInstance(); }

// The bundled form index with the shell's forms added where it lacks them.
std::string indexWithShellForms() {
    // Read from the bundled assets, not from the copy writeLayouts writes, so a second call starts
    // from the same list again.
    std::ifstream in(std::string(M3_TEST_ASSETS) + "/UI/forms.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document index;
    index.Parse(text.c_str());
    rapidjson::Value& forms = index["forms"];
    for (const char* name : MapFormStage::SHELL_FORMS) {
        bool listed = false;
        for (const auto& form : forms.GetArray()) listed = listed || std::string(form.GetString()) == name;
        // StringRef keeps only the pointer, which is enough here because the names are string
        // literals.
        if (!listed) forms.PushBack(rapidjson::StringRef(name), index.GetAllocator());
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    index.Accept(writer);
    return out.GetString();
}

// A pop-up body with a button, closed by the tests.
std::string shellForm(const std::string& name) {
    return R"({"name": ")" + name + R"(", "elements": [{"name": "or1", "type": 21,
        "blocks": {"17": 1, "9": 110, "10": 340, "11": 500, "12": 600},
        "children": [{"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 260, "10": 800, "11": 200, "12": 80},
                      "fields": [-1, -1, "", -1, 0, 0, -1]}]}]})";
}

}  // namespace

void MapFormStage::SetUp() {
    MapStage::SetUp();
    // The cast comes before the multiplication: 1700000000 * 1000000 is 1.7e15, too large for a
    // 32-bit int.
    sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000);
    sys::Seam::fixTimeZone(0);
    setOnline(true);
    // Calls made by the setup so far are dropped, so tests count from here on.
    jvm::JavaSide::get()->clearCalls();
    ASSERT_TRUE(useSkeletons(skeletonSource(zub::UIFormMainMenu::SKIN_ICON,
                                            {{"show", 0.25f, {}}, {"stand", 0.5f, {}}, {"stand_02", 0.5f, {}},
                                             {"dead", 0.25f, {}}})));
    usePages();
    writeLayouts("");
    // As the form registry files it.
    ui()->registerUIFormCreateFunc(zub::UIFormSkinTips::FORM_NAME, qz::CreateSimpleT<zub::UIFormSkinTips>::create);
    zub::UIFormMainMenu::Watch watch;
    watch.popUp = [this](const std::string& name) { taken.push_back(name); };
    watch.unlock = [this](int kind, bool flag) { unlocks.emplace_back(kind, flag); };
    zub::UIFormMainMenu::setWatch(watch);
}

// The pointers are nulled because they belong to the state just reset, and the lists are emptied
// so that a row's checks, such as one unlock per opening, see only that row.
void MapFormStage::fresh() {
    resetProcessState();
    form = nullptr;
    map = nullptr;
    host = nullptr;
    taken.clear();
    unlocks.clear();
    callbacks.clear();
    SetUp();
}

void MapFormStage::writeLayouts(const std::string& mapElements) {
    for (const char* name : SHELL_FORMS) writeAsset(std::string("UI/forms/") + name + ".json", shellForm(name));
    writeAsset("UI/forms.json", indexWithShellForms());
    // With an empty list "map" is not rewritten here.
    if (!mapElements.empty()) writeAsset("UI/forms/map.json", R"({"name": "map", "elements": )" + mapElements + "}");
    // The index and layouts must be written before this reads them.
    ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
    ui()->initUISystem(scene);
}

void MapFormStage::useMapLayout(const std::string& elements) { writeLayouts(elements); }

void MapFormStage::setProfile(int top, bool pending) {
    MapStage::setProfile(top, pending, false, true);
    UserManager* user = UserManager::getInstance();
    user->getUserExtendRef()->hasNetWorkPop = true;
    user->getUserRef()->isRateOver = true;
}

void MapFormStage::setOnline(bool online) {
    // Changes a copy of the current settings, so what a test scripted earlier stays.
    jvm::ScriptedQuarv::Settings settings = jvm::ScriptedQuarv::get()->settings();
    settings.network = online;
    jvm::ScriptedQuarv::get()->apply(settings);
}

zub::UIFormMainMenu* MapFormStage::openForm() {
    qz::UIBase* opened = ui()->runWithFormByName(zub::UIFormMainMenu::FORM_NAME, 0);
    const std::vector<qz::UIBase*> none;
    const auto& elements = opened ? opened->getElements() : none;
    // The map form is the first element of the opened form, not the opened form itself.
    form = elements.empty() ? nullptr : dynamic_cast<zub::UIFormMainMenu*>(elements.front());
    if (!form) ADD_FAILURE() << "\"map\" did not open as the map form";
    map = form ? form->getScrollMap() : nullptr;
    return form;
}

std::vector<std::string> MapFormStage::walkQueue(int maxFrames) {
    std::vector<std::string> opened;
    std::vector<std::weak_ptr<qz::SelfWatcher>> seen;
    for (int frame = 0; frame < maxFrames; ++frame) {
        // An idle queue ends the walk only after an unlock callback; before that it may not have
        // started yet.
        if (!unlocks.empty() && form && !form->isPopQueueRunning() && !ui()->isPopUpFormExit()) break;
        if (qz::UIBase* top = ui()->getTopPopUpForm()) {
            const auto watcher = top->getSelfWatcher();
            bool known = false;
            // Pop-ups are told apart by their live watcher, not by name, so a form opened twice is
            // listed twice. One first seen in frame 5 is noted there and removed in frame 6.
            for (const auto& s : seen) known = known || (!s.expired() && s.lock() == watcher.lock());
            const std::string name = top->getUIFormName();
            if (!known) {
                seen.push_back(watcher);
                opened.push_back(name);
            } else if (name != "tools") {
                ui()->removePopUpFormByName(name);
            }
        }
        frames(1);
    }
    // Reaching maxFrames shows up as these failures, and the names gathered so far are still
    // returned.
    EXPECT_FALSE(unlocks.empty()) << "no unlock callback";
    EXPECT_FALSE(form && form->isPopQueueRunning()) << "the queue has not ended";
    return opened;
}

std::vector<std::string> MapFormStage::javaCalls() {
    std::vector<std::string> out;
    for (const auto& call : jvm::JavaSide::get()->calls()) out.push_back(call.text());
    return out;
}

}  // namespace m3test
