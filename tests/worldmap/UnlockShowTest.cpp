/*
 * Runs the map's show for a newly unlocked level from many starting states and checks how it ends:
 * the map touchable again, the expected callbacks made and the profile's flags settled. A row of
 * CASES sets the profile, may break something through arrange, and lists the paths, pop-ups and
 * callbacks to expect. The fixture builds the map, listens to the show and plays the user between
 * frames by closing or tapping pop-ups. Every row runs both with art and without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIScrollView.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "tests/worldmap/MapStage.h"
#include "worldmap/LevelButton.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/SelfWatcher.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace {

using m3test::MapStage;
using zub::ScrollMap;

qz::UIManager* ui() { return qz::UIManager::getInstance(); }

// One starting state of the map and what its show must come to.
struct ShowCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The level now open; the one just passed is top - 1, so 20 stands for a pass of 19.
    int top;
    bool pending, cover, taught;
    // Path names in the order the show reports them. They are compared with art only, while
    // callbacks and pop-ups must be the same in both runs.
    std::vector<std::string> paths;
    // The arguments of each call to the function given to unLockNewLevel. Empty only in the row
    // past the ceiling, where the show ends without a call.
    std::vector<std::pair<int, bool>> callbacks;
    // The pop-ups that opened, in order.
    std::vector<std::string> opened;
    // The teaching flag afterwards: true in the rows that get to graduation, otherwise the same as
    // taught.
    bool taughtAfter;
    // What breaks the case: a form, an element, a skeleton, a score; the map form's set-up skipped.
    std::function<void(MapStage&)> arrange = nullptr;
    // The map form's set-up: initScroll, and the jump to the new level.
    bool formSetUp = true;
    // Checks of the art's own steps, with art only.
    std::function<void(ScrollMap&)> check = nullptr;
};

// GoogleTest finds this function by the type of its argument and prints the row's name; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

// The forms a case cannot open are built to fail in arrange.
void noForm(MapStage&, const char* name) {
    // Replaces the form's creator with one that gives null, so opening this form fails while the
    // others still work.
    ui()->registerUIFormCreateFunc(name, [](const qz::CustomControlCreateFuncParameters&) -> qz::UIBase* { return nullptr; });
}

std::vector<int> hiddenFirstPageLevels(const ScrollMap& map) {
    // Keeps the order of the page's buttons, on which the expected lists rely.
    std::vector<int> out;
    for (const zub::LevelButton* b : map.getFirstMap()->getButtons())
        if (!b->isVisible()) out.push_back(b->getLevel());
    return out;
}

const ShowCase CASES[] = {
    {"NothingPendingAtThree", 3, false, false, false, {"plain"}, {{0, false}}, {}, false, nullptr, true,
     [](ScrollMap& map) {
         // Levels 6 to 9 stay out of sight while the teaching lasts; the row that passes level 5
         // and graduates finds none hidden.
         EXPECT_EQ(hiddenFirstPageLevels(map), std::vector<int>({6, 7, 8, 9}));
         ASSERT_NE(map.getBigMapGift(), nullptr);
         EXPECT_EQ(map.getBigMapGift()->getCurrentAnimationName(), "tmap_stand");
         EXPECT_EQ(map.getFirstMap()->getTeachingSpine()->getCurrentAnimationName(), "teaching_03");
     }},
    {"NineteenToTwenty", 20, true, false, true, {"ordinary"}, {{1, true}}, {}, true},
    {"PastTheCeiling", 10001, true, false, true, {"ordinary", "ceiling"}, {}, {"tip_clear"}, true},
    {"ANewProfilePassingOne", 2, true, true, false, {"first visit"}, {{1, true}}, {}, false, nullptr, true,
     [](ScrollMap& map) {
         EXPECT_FALSE(UserManager::getInstance()->getUserRef()->isFirstTimeEnterMapCover);
         EXPECT_EQ(hiddenFirstPageLevels(map), std::vector<int>({6, 7, 8, 9}));
         EXPECT_EQ(MapStage::soundsOfLanding(), 4);
     }},
    {"PassingThree", 4, true, false, false, {"teaching step"}, {{1, true}}, {"tools"}, false},
    {"PassingTheLastTeachingLevel", 6, true, false, false, {"teaching step", "graduation"}, {{1, false}},
     {"tools", "get_tips", "standby"}, true, nullptr, true,
     [](ScrollMap& map) {
         EXPECT_TRUE(hiddenFirstPageLevels(map).empty());
         // One landing per button of the page above the first.
         EXPECT_EQ(MapStage::soundsOfLanding(), 20);
         // After graduation the cloud wall is gone and the scroll content has the map's full
         // height.
         EXPECT_EQ(map.getCloudWall(), nullptr);
         EXPECT_EQ(map.getScrollView()->getInnerContainerSize().height, static_cast<float>(map.getMaxInnerHeight()));
     }},
    {"APassWithoutAStar", 12, true, false, true, {"ordinary"}, {{1, true}}, {}, true,
     [](MapStage&) { UserManager::getInstance()->setUserScore(11, 0); }},
    // The early stops: each ends the show as its advance would.
    {"NoButtonOfThePassedTeachingLevel", 1, true, false, false, {"teaching step", "stopped"}, {{1, true}}, {"tools"},
     false},
    {"NoButtonOfThePassedLevel", 31, true, false, true, {"ordinary", "stopped"}, {{1, true}}, {}, true, nullptr, false},
    {"NoButtonOfTheNewLevel", 30, true, false, true, {"ordinary", "stopped"}, {{1, true}}, {}, true, nullptr, false},
    {"NoToolsForm", 4, true, false, false, {"teaching step", "stopped"}, {{1, true}}, {}, false,
     [](MapStage& s) { noForm(s, "tools"); }},
    {"NoToolsFormAtTheLastTeachingLevel", 6, true, false, false, {"teaching step", "stopped"}, {{1, false}},
     {"standby"}, false, [](MapStage& s) { noForm(s, "tools"); }},
    {"TheTeachingAlreadyDone", 4, true, false, true, {"stopped"}, {{1, true}}, {}, true},
    {"NoTipsForm", 6, true, false, false, {"teaching step", "graduation", "stopped"}, {{1, false}},
     {"tools", "standby"}, true, [](MapStage& s) { noForm(s, "get_tips"); }},
    // The tips form that cannot be finished goes at once.
    {"NoTipsButton", 6, true, false, false, {"teaching step", "graduation", "stopped"}, {{1, false}},
     {"tools", "standby"}, true,
     [](MapStage&) {
         // The form itself can still be built and only its button comes out null. It leaves before
         // handlePopUps sees it, so get_tips is not among the opened forms of this row.
         ui()->registerCustomControlCreateFunc("get_tips", "bt1",
                                               [](const qz::CustomControlCreateFuncParameters&) -> qz::UIBase* { return nullptr; });
     }},
    {"NoMarker", 20, true, false, true, {"ordinary", "stopped"}, {{1, true}}, {}, true,
     [](MapStage& s) { s.dropSkeleton("player"); }},
};

class UnlockShow : public MapStage, public ::testing::WithParamInterface<std::tuple<ShowCase, bool>> {
protected:
    const ShowCase& showCase() const { return std::get<0>(GetParam()); }
    bool withArt() const { return std::get<1>(GetParam()); }

    // Runs frames as the map form would: each pop-up closes on the frame after it opened, the
    // tools form leaves by itself, the tips form's button is tapped.
    void watch() {
        map->setShowWatch({[this](ScrollMap::ShowPath path) {
                               paths.push_back(ScrollMap::pathName(path));
                               // The ceiling path makes no callback, so runShow needs this flag as
                               // its other sign of an end. Once set it stays set.
                               ceiling = ceiling || path == ScrollMap::ShowPath::Ceiling;
                           },
                           nullptr, nullptr});
    }
    bool runShow() {
        for (int frame = 0; frame < 3000; ++frame) {
            // The callback alone is not the end: the map must also take touch again and no pop-up
            // may be left. A show that gets stuck runs out of the 3000 frames and gives false.
            const bool over = (!callbacks.empty() || ceiling) && map->getScrollView()->isTouchEnable() &&
                              !ui()->isPopUpFormExit();
            if (over) return true;
            handlePopUps(frame);
            frames(1);
        }
        return false;
    }
    void handlePopUps(int frame) {
        // Goes over a copy, because closing a pop-up changes the stack.
        for (qz::UIBase* popUp : std::vector<qz::UIBase*>(ui()->getPopUpStack())) {
            // Forms are told apart by their watcher and not by their address, which a new form
            // could reuse after an old one is freed.
            auto watcher = popUp->getSelfWatcher().lock();
            auto seen = std::find_if(_seen.begin(), _seen.end(), [&](const auto& s) { return s.first.lock() == watcher; });
            if (seen == _seen.end()) {
                // A form first seen in frame 7 is only noted then. It is handled from frame 8 on,
                // and its entry then turns to -1 so that it is closed or tapped just once.
                _seen.emplace_back(watcher, frame);
                opened.push_back(popUp->getUIFormName());
                continue;
            }
            if (seen->second < 0 || seen->second >= frame) continue;
            const std::string name = popUp->getUIFormName();
            if (name == "tools") {
                seen->second = -1;
            } else if (name == "get_tips") {
                qz::UIBase* button = popUp->findChildByName(name, "bt1");
                // The button is not ready yet; the entry stays unmarked, so the next frame tries
                // again.
                if (!button || !button->getEnableUserTouch()) continue;
                seen->second = -1;
                tap(button);
            } else {
                seen->second = -1;
                ui()->removePopUpFormByName(name);
            }
        }
    }

    std::vector<std::string> paths, opened;
    bool ceiling = false;
    // Each form's watcher with the frame it was first seen in, or -1 once handled. The pointers
    // are weak so that the list does not keep a closed form's watcher alive.
    std::vector<std::pair<std::weak_ptr<qz::SelfWatcher>, int>> _seen;
};

TEST_P(UnlockShow, RunsToItsEndWithTheMapTouchableAndTheCallbackOnce) {
    const ShowCase& c = showCase();
    usePages();
    if (!withArt()) removeArt();
    setProfile(c.top, c.pending, c.cover, c.taught);
    // Comes after setProfile, so that a row can change the profile's scores, and before buildMap,
    // so that what it breaks is already broken when the map is made.
    if (c.arrange) c.arrange(*this);
    map = buildMap();
    ASSERT_NE(map, nullptr);
    // Set before the show is asked for, or its first paths would go unrecorded.
    watch();
    if (c.formSetUp) map->initScroll();
    map->unLockNewLevel([this](int kind, bool flag) { callbacks.emplace_back(kind, flag); });
    if (c.formSetUp) map->jumpToLevelId(c.top);
    map->setPosition(eng::Vec2(360, 640));
    host->addChild(map);
    ASSERT_TRUE(runShow()) << "paths so far: " << ::testing::PrintToString(paths);
    // Thirty more frames give a second callback or a late pop-up time to appear before the lists
    // are compared.
    frames(30);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(opened, c.opened);
    if (withArt()) {
        EXPECT_EQ(paths, c.paths);
    }
    GameData* data = GameData::getInstance();
    EXPECT_FALSE(data->newLevelUnlocked);
    // Expected true if a callback came or nothing was pending. The row past the ceiling has a
    // pending level and no callback, so it must end false.
    EXPECT_EQ(data->nextLevelPending, !c.callbacks.empty() || !c.pending);
    EXPECT_TRUE(map->getScrollView()->isTouchEnable());
    EXPECT_EQ(UserManager::getInstance()->getUserRef()->isFirstMapTeachingComplete, c.taughtAfter);
    // The new level's button is open, unless it has none or lies past the ceiling.
    if (zub::LevelButton* button = map->getButtonWithLevel(c.top); button && c.top <= ScrollMap::LEVEL_CEILING) {
        EXPECT_EQ(button->stateOfProgress(), zub::LevelButton::CURRENT);
    }
    if (withArt() && c.check) c.check(*map);
    // A show that reached its advance leaves the marker shown over the new level.
    if (withArt() && !c.callbacks.empty() && c.paths.back() != "stopped") {
        // Rows that stop early are left out; in one of them the marker's skeleton does not even
        // exist.
        eng::Node* marker = map->findMarker();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPosition(), map->getIconPositionWithLevel(c.top));
        EXPECT_EQ(marker->getOpacity(), 255);
    }
}

// Each row becomes two tests, such as NoMarkerWithArt and NoMarkerWithoutArt.
INSTANTIATE_TEST_SUITE_P(Starts, UnlockShow, ::testing::Combine(::testing::ValuesIn(CASES), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<UnlockShow::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithArt" : "WithoutArt");
                         });

}  // namespace
