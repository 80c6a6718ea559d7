/*
 * Checks the wiring between names, forms, game states and scenes. A table of expected names and
 * classes is compared with the form table of RuntimeConfigManager, and each name is then opened to
 * see what it builds. Further tests enter the game states and look at the resulting scene, search
 * the sprite sheets for frame names used twice, and time the completion call of the loading scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/CoverScene.h"
#include "app/GameScene.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/UIForm5Star.h"
#include "app/UIFormAdFree.h"
#include "app/UIFormChangeSkin.h"
#include "app/UIFormChooseIcon.h"
#include "app/UIFormCover.h"
#include "app/UIFormItemUse.h"
#include "app/UIFormSelfInfo.h"
#include "app/UIFormSetting.h"
#include "app/UIFormShowSkin.h"
#include "app/UIFormTools.h"
#include "tutorial/UIFormTeach.h"
#include "app/UIFormSkinTips.h"
#include "app/UIFormUpdate.h"
#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "online/UIFormConflict.h"
#include "online/UIFormCross.h"
#include "online/UIFormNetLoading.h"
#include "online/UIFormRankTip.h"
#include "online/UIFormRanking.h"
#include "player/GameData.h"
#include "screens/UIFormGame.h"
#include "screens/UIFormGoal.h"
#include "screens/UIFormMore5.h"
#include "screens/UIFormPause.h"
#include "screens/UIFormRetry.h"
#include "screens/UIFormStandby.h"
#include "screens/UIFormWin.h"
#include "tests/app/AppStage.h"
#include "worldmap/UIFormMainMenu.h"

namespace {

using zub::RuntimeConfigManager;

// The class a name builds, tested on what the form manager opened.
using IsClass = std::function<bool(qz::UIBase*)>;
// Makes a predicate for one class. A class derived from T passes too, while a null form fails,
// because dynamic_cast of null gives null.
template <class T>
IsClass is() {
    return [](qz::UIBase* form) { return dynamic_cast<T*>(form) != nullptr; };
}

struct Registration {
    const char* name;
    IsClass isClass;  // empty: its class has not been built yet
};

// The registrations in the order they are filed.
const std::vector<Registration>& registrations() {
    // Read left to right, then down. The order counts, since the table is compared as a whole
    // vector: two swapped rows fail just as a missing one does.
    static const std::vector<Registration> table = {
        {"cover", is<zub::UIFormCover>()},         {"battleui", is<zub::UIFormGame>()},
        {"pause", is<zub::UIFormPause>()},         {"setting", is<zub::UIFormSetting>()},
        {"rate_us", is<zub::UIForm5Star>()},       {"map", is<zub::UIFormMainMenu>()},
        {"standby", is<zub::UIFormStandby>()},     {"retry", is<zub::UIFormRetry>()},
        {"win", is<zub::UIFormWin>()},             {"goal", is<zub::UIFormGoal>()},
        {"basic_th_1", is<zub::UIFormTeach>()},    {"loading_3", is<zub::UIFormNetLoading>()},
        {"tools", is<zub::UIFormTools>()},         {"more_5", is<zub::UIFormMore5>()},
        {"conflict", is<zub::UIFormConflict>()},   {"rank", is<zub::UIFormRanking>()},
        {"rank_tips", is<zub::UIFormRankTip>()},   {"ads_free", is<zub::UIFormAdFree>()},
        {"update", is<zub::UIFormUpdate>()},       {"infor", is<zub::UIFormSelfInfo>()},
        {"avatar", is<zub::UIFormChooseIcon>()},   {"skins_book", is<zub::UIFormChangeSkin>()},
        {"skin_intro", is<zub::UIFormShowSkin>()}, {"item_use", is<zub::UIFormItemUse>()},
        {"skins_un", is<zub::UIFormSkinTips>()},   {"extension", is<zub::UIFormCross>()},
    };
    return table;
}

class Registry : public m3test::AppStage {
protected:
    // What opening the name as a pop-up built: the class, or the plain form's first element.
    static qz::UIBase* open(const std::string& name) {
        qz::UIBase* container = ui()->popUpFormByName(name, false);
        // A form that did not open and a container with nothing in it both come back as null, so
        // callers check for null before looking at the class.
        if (!container || container->getElements().empty()) return nullptr;
        return container->getElements().front();
    }
};

// Compares two lists: the names in the form table, with or without a class, and the names that
// registerUI() returns, which are those with a class.
TEST_F(Registry, TheFormsAreFiledInTheirOrderEachUnderItsName) {
    std::vector<std::string> table, expected;
    for (const auto& entry : RuntimeConfigManager::formTable()) table.push_back(entry.name);
    for (const Registration& registration : registrations()) {
        // An empty std::function tests as false, so a row without a class is expected in the form
        // table but not among the names registerUI() returns.
        if (registration.isClass) expected.push_back(registration.name);
    }
    std::vector<std::string> all;
    for (const Registration& registration : registrations()) all.push_back(registration.name);
    EXPECT_EQ(table, all);
    EXPECT_EQ(switcher()->registerUI(), expected);
}

TEST_F(Registry, EachNameOpensItsClassAndAnyOtherNameAPlainForm) {
    ASSERT_TRUE(load(10));
    GameData::getInstance()->levelId = 1;
    enter(RuntimeConfigManager::TITLE);
    for (const Registration& registration : registrations()) {
        if (!registration.isClass) continue;
        qz::UIBase* form = open(registration.name);
        ASSERT_NE(form, nullptr) << registration.name;
        EXPECT_TRUE(registration.isClass(form)) << registration.name;
        // Closing the form and running a frame before the next one opens keeps the pop-ups from
        // piling up over the loop.
        ui()->removePopUpFormByName(registration.name);
        frames(1);
    }
    for (const char* plain : {"quit", "loading_2", "tips_cover"}) {
        qz::UIBase* form = open(plain);
        // Needed before the cast below: a null form would also cast to null and pass for a plain
        // one.
        ASSERT_NE(form, nullptr) << plain;
        EXPECT_EQ(dynamic_cast<qz::UICustomBase*>(form), nullptr) << plain;
    }
}

TEST_F(Registry, TheFourStatesEachBuildTheirScene) {
    ASSERT_TRUE(load(10));
    // The states are registered in the order 2, 5, 4, 3, not by number, and the vector comparison
    // holds them to it.
    EXPECT_EQ(qz::GameStateManager::getInstance()->getRegisteredStates(), (std::vector<int>{2, 5, 4, 3}));
    GameData::getInstance()->levelId = 1;
    const struct {
        int state;
        std::function<bool(eng::Scene*)> isScene;
        const char* mainForm;
    } cases[] = {
        {2, [](eng::Scene* s) { return dynamic_cast<zub::CoverScene*>(s) != nullptr; }, "cover"},
        {3, [](eng::Scene* s) { return dynamic_cast<zub::MainScene*>(s) != nullptr; }, "map"},
        {4, [](eng::Scene* s) { return dynamic_cast<zub::GameScene*>(s) != nullptr; }, "battleui"},
        {5, [](eng::Scene* s) { return dynamic_cast<zub::LoadingScene*>(s) != nullptr; }, "loading_2"},
    };
    // The states are entered one after another without a reset between them, so each case also
    // replaces the scene of the case before. State 5 expects "loading_2", which is a plain form
    // and has no row in the registrations.
    for (const auto& c : cases) {
        enter(c.state);
        EXPECT_TRUE(c.isScene(scene())) << c.state;
        EXPECT_NE(ui()->getFormByName(c.mainForm, 0), nullptr) << c.state;
    }
}

// Every frame name of the start-up sheets and of the level screen's sheet stands in one sheet.
TEST_F(Registry, NoFrameNameStandsInTwoSheets) {
    // Maps a frame name to the first sheet in which it was found.
    std::map<std::string, std::string> owner;
    for (const char* sheet : {"plist/bubbles.plist", "plist/targets.plist", "plist/imgs.plist", "plist/zombie.plist",
                              "plist/flag.plist", "plist/avatar.plist", "plist/battleui.plist"}) {
        const eng::ValueMap map = eng::PropertyList::readFile(sheet);
        // Ends the test when the key is missing, because at("frames") on the next line relies on
        // it.
        ASSERT_TRUE(map.count("frames")) << sheet;
        for (const auto& frame : map.at("frames").asValueMap()) {
            // emplace() never overwrites. For a name found in bubbles.plist and again in
            // imgs.plist, the second call returns false along with the first entry, so the message
            // can name both sheets.
            const auto placed = owner.emplace(frame.first, sheet);
            EXPECT_TRUE(placed.second) << frame.first << " in " << placed.first->second << " and " << sheet;
        }
    }
    // Samples that must have been collected; without them, sheets with no frames at all would pass
    // the loop above.
    for (const char* frame : {"flag/WW@2x.png", "avatar/tx1.png", "avatar/tx9.png", "targets/1_3.png"})
        EXPECT_TRUE(owner.count(frame)) << frame;
    // The prefix of a frame name does not tell its sheet: this "targets/" frame stands in the
    // level screen's sheet, not in targets.plist.
    EXPECT_EQ(owner["targets/1_3.png"], "plist/battleui.plist");
}

TEST_F(Registry, TheLoadingSceneCallsItsCompletionASecondLaterWhenOneIsSet) {
    ASSERT_TRUE(load(9));
    zub::LoadingScene* loading = zub::LoadingScene::create();
    ASSERT_NE(loading, nullptr);
    // A counter instead of a flag, so that a second call of the completion would show up as 2.
    int completed = 0;
    loading->startLoading([&completed] { ++completed; });
    eng::Director::getInstance()->replaceScene(loading);
    // No call may come within 58 frames, and exactly one must have come by frame 62. The two
    // checks bracket 60 frames, a second at 60 frames per second, and leave a little slack on both
    // sides.
    frames(58);
    EXPECT_EQ(completed, 0);
    frames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(ui()->getFormByName("loading_2", 0), nullptr);
}

}  // namespace
