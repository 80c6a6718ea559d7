#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "java/ScriptedQuarv.h"
#include "player/ChangeSkinManager.h"
#include "player/DayNumber.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "tests/support/ProcessState.h"
#include "tests/worldmap/MapFormStage.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using m3test::MapFormStage;
using Names = std::vector<std::string>;

qz::UIManager* ui() { return qz::UIManager::getInstance(); }
UserManager* user() { return UserManager::getInstance(); }
ChangeSkinManager* skins() { return ChangeSkinManager::getInstance(); }

int callsNamed(const std::string& start) {
    const auto calls = MapFormStage::javaCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&start](const std::string& c) { return c.rfind(start, 0) == 0; }));
}

bool shownAndTouchable(const qz::UIBase* control) {
    return control && control->isVisible() && control->getEnableUserTouch();
}

class MapForm : public MapFormStage {
protected:
    qz::UIBase* element(const char* name) const { return form->findChildByName("map", name); }
    std::string skinAnimation() const { return form->getSkinIcon() ? form->getSkinIcon()->getCurrentAnimationName() : ""; }
};

TEST_F(MapForm, HoldsTheMapAndNamesItselfInTheGameDataWhileItExists) {
    setProfile(12, false);
    ASSERT_NE(openForm(), nullptr);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getParent(), element("tb1"));
    EXPECT_EQ(GameData::getInstance()->mapForm, form);
    // The map form's side elements are the ones the map hides.
    EXPECT_FALSE(element("or12")->isVisible());
    EXPECT_FALSE(element("or14")->isVisible());
    frames(1);
    // On stage the map stands over the window's centre.
    EXPECT_EQ(map->convertToWorldSpace(eng::Vec2()), eng::Vec2(360, 640));
    int music = 0;
    for (const auto& call : eng::AudioEngine::callsNamed("play")) music += call.path == "music/music_map.mp3" && call.loop;
    EXPECT_EQ(music, 1);

    // The scene goes: the exit clears the pointer.
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    frames(2);
    EXPECT_EQ(GameData::getInstance()->mapForm, nullptr);
}

// Every element may be missing: the form still opens, runs its queue and gives touches back.
TEST_F(MapForm, ALayoutWithoutItsElementsSkipsWhatNeedsThem) {
    useMapLayout(R"([{"name": "or30", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}}])");
    setProfile(13, false);
    skins()->unlockedAtStart = true;
    ASSERT_NE(openForm(), nullptr);
    EXPECT_EQ(form->getScrollMap(), nullptr);
    EXPECT_EQ(form->getSkinIcon(), nullptr);
    EXPECT_EQ(form->getSkinButton(), nullptr);
    EXPECT_EQ(walkQueue(), Names{"skins_book"});
    EXPECT_TRUE(form->isTouchEnable());
    EXPECT_FALSE(form->isScheduled(zub::UIFormMainMenu::CROSS_SCHEDULE));
}

TEST_F(MapForm, TheSkinBookComesAboveLevelSix) {
    for (int top : {6, 7}) {
        SCOPED_TRACE(top);
        fresh();
        setProfile(top, false);
        ASSERT_NE(openForm(), nullptr);
        frames(60);
        const bool above = top == 7;
        EXPECT_EQ(form->getSkinIcon() != nullptr, above);
        EXPECT_EQ(skins()->skinSystemUnlocked, above);
        EXPECT_EQ(shownAndTouchable(element("bt4")), above);
        if (above) {
            // Shown after half a second, and calling for attention while the skins are new.
            EXPECT_EQ(skinAnimation(), "stand_02");
            EXPECT_TRUE(skins()->needSeeSkinIcon);
        }
    }
}

// A pop-up that opens before the icon was ever shown (the new level's standby) only resets the
// icon's flags; later pop-ups close it with "dead" and it shows again when they have closed.
TEST_F(MapForm, TheSkinIconGivesWayToPopUps) {
    setProfile(12, true);
    skins()->setIsUnlockSkin(true);
    ASSERT_NE(openForm(), nullptr);
    ASSERT_TRUE(runUntil([] { return isOpen("standby"); }, 2000));
    frames(2);
    EXPECT_NE(skinAnimation(), "dead");
    EXPECT_FALSE(form->isSkinIconShown());
    ui()->removePopUpFormByName("standby");
    frames(2);
    EXPECT_EQ(skinAnimation(), "show");
    EXPECT_TRUE(shownAndTouchable(form->getSkinButton()));
    frames(30);
    EXPECT_EQ(skinAnimation(), "stand");

    ASSERT_NE(ui()->popUpFormByName("setting", false), nullptr);
    frames(2);
    EXPECT_EQ(skinAnimation(), "dead");
    EXPECT_FALSE(shownAndTouchable(form->getSkinButton()));
    ui()->removePopUpFormByName("setting");
    frames(2);
    EXPECT_EQ(skinAnimation(), "show");

    // The ad-removal refresh puts the icon away for good.
    ui()->callUIRefreshFunctionsWithName("RefreshAdsFreeButton", false);
    EXPECT_EQ(skinAnimation(), "dead");
    EXPECT_FALSE(form->isSkinIconEnabled());
    ASSERT_NE(ui()->popUpFormByName("setting", false), nullptr);
    frames(2);
    ui()->removePopUpFormByName("setting");
    frames(30);
    EXPECT_EQ(skinAnimation(), "dead");
}

// The skin book opens behind the closing leaves; touches are off until they have closed. Without
// the icon's skeleton the opening still ends.
TEST_F(MapForm, TheSkinButtonOpensTheSkinBookAndGivesTouchesBack) {
    for (bool art : {true, false}) {
        SCOPED_TRACE(art ? "with the icon" : "without the icon");
        fresh();
        if (!art) dropSkeleton(zub::UIFormMainMenu::SKIN_ICON);
        setProfile(7, false);
        ASSERT_NE(openForm(), nullptr);
        frames(40);
        ASSERT_TRUE(shownAndTouchable(element("bt4")));
        tap(element("bt4"));
        EXPECT_FALSE(form->isTouchEnable());
        EXPECT_FALSE(isOpen("skins_book"));
        if (art) {
            EXPECT_FALSE(shownAndTouchable(element("bt4")));
        }
        // The leaves cover for a second, then the book opens.
        ASSERT_TRUE(runUntil([] { return isOpen("skins_book"); }, 200));
        EXPECT_TRUE(form->isTouchEnable());
    }
}

// "or7" leaves while a pop-up is open and comes back after.
TEST_F(MapForm, TheTopBarFollowsThePopUps) {
    setProfile(12, false);
    ASSERT_NE(openForm(), nullptr);
    frames(30);
    qz::UIBase* bar = element("or7");
    EXPECT_EQ(bar->getOpacity(), 255);
    ASSERT_NE(ui()->popUpFormByName("setting", false), nullptr);
    frames(30);
    EXPECT_EQ(bar->getOpacity(), 0);
    ui()->removePopUpFormByName("setting");
    frames(30);
    EXPECT_EQ(bar->getOpacity(), 255);
}

TEST_F(MapForm, TheSettingsButtonWorksOnlyWhileTheMapTakesPart) {
    for (bool interactive : {true, false}) {
        SCOPED_TRACE(interactive);
        fresh();
        setProfile(12, false);
        ASSERT_NE(openForm(), nullptr);
        frames(30);
        GameData::getInstance()->nextLevelPending = interactive;
        tap(element("bt1"));
        frames(20);
        EXPECT_EQ(isOpen("setting"), interactive);
    }
}

// Asked for above level 12: shown when no pop-up is open, put away when one opens, asked for
// again only after that pop-up.
TEST_F(MapForm, TheCrossPromotionIconComesAboveLevelTwelveAndGivesWayToPopUps) {
    jvm::ScriptedQuarv::Settings settings = jvm::ScriptedQuarv::get()->settings();
    settings.mirefenIcon = true;
    jvm::ScriptedQuarv::get()->apply(settings);
    setProfile(12, false);
    ASSERT_NE(openForm(), nullptr);
    frames(30);
    EXPECT_EQ(callsNamed("hasMirefenIconAd"), 0);

    fresh();
    jvm::ScriptedQuarv::get()->apply(settings);
    setProfile(13, false);
    ASSERT_NE(openForm(), nullptr);
    frames(30);
    EXPECT_EQ(callsNamed("showMirefenIconAd"), 1);
    ASSERT_NE(ui()->popUpFormByName("setting", false), nullptr);
    frames(10);
    EXPECT_EQ(callsNamed("closeMirefenIconAd"), 1);
    EXPECT_EQ(callsNamed("showMirefenIconAd"), 1);
    ui()->removePopUpFormByName("setting");
    frames(10);
    EXPECT_EQ(callsNamed("showMirefenIconAd"), 2);
    EXPECT_EQ(callsNamed("closeMirefenIconAd"), 1);

    // Not available: asked once, nothing shown.
    fresh();
    setProfile(13, false);
    ASSERT_NE(openForm(), nullptr);
    frames(30);
    EXPECT_EQ(callsNamed("hasMirefenIconAd"), 1);
    EXPECT_EQ(callsNamed("showMirefenIconAd"), 0);
}

TEST_F(MapForm, TheSecondDayEventIsSentOnceOnTheDayAfterTheFirst) {
    const struct {
        int top;
        int daysSinceFirst;
        const char* event;  // empty: none
    } cases[] = {
        {10, 1, "day2_level10"}, {11, 1, "day2_level20"}, {50, 1, "day2_level50"},
        {51, 1, "day2_level_over50"}, {12, 0, ""}, {12, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " after " + std::to_string(c.daysSinceFirst));
        fresh();
        setProfile(c.top, false);
        // 14 November 2023, the frozen day.
        ASSERT_EQ(DayNumber::today(), DayNumber::of(2023, 11, 14));
        user()->getUserCounterRef()->firstEnterGameDay = DayNumber::of(2023, 11, 14) - c.daysSinceFirst;
        ASSERT_NE(openForm(), nullptr);
        const std::string sent = std::string("trackEvent(") + c.event + ",default,default)";
        EXPECT_EQ(callsNamed("trackEvent"), *c.event ? 1 : 0);
        if (*c.event) {
            EXPECT_EQ(callsNamed(sent), 1);
        }
        EXPECT_EQ(user()->getUserRef()->hasTrackDayTwoTopLevel, *c.event != 0);
        // The map opened again that day sends nothing more.
        ASSERT_NE(openForm(), nullptr);
        EXPECT_EQ(callsNamed("trackEvent"), *c.event ? 1 : 0);
    }
}

class MarkerAvatar : public MapForm {
protected:
    // A picture of that width in the writable folder, under the name.
    static void writePicture(const std::string& name, int width) {
        const std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::vector<unsigned char> rgba(static_cast<size_t>(width) * 10 * 4, 200);
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), width, 10, false));
        ASSERT_TRUE(image.saveToFile(path));
    }
    static void addFrame(const std::string& name, int width) {
        std::vector<uint8_t> bytes(static_cast<size_t>(width) * 8 * 4, 255);
        auto* texture = new eng::Texture2D();
        texture->initWithData(bytes.data(), bytes.size(), width, 8);
        texture->autorelease();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, static_cast<float>(width), 8)), name);
    }
    static void socialUser(const std::string& id, bool loggedIn) {
        jvm::ScriptedQuarv::Settings settings = jvm::ScriptedQuarv::get()->settings();
        settings.loggedIn = loggedIn;
        settings.me = R"({"id": ")" + id + R"(", "name": "Ann", "picture": "https://pic.example/a.png"})";
        jvm::ScriptedQuarv::get()->apply(settings);
    }
    // The width of what hangs on the marker's head; 0 for nothing.
    std::vector<float> headWidths() const {
        std::vector<float> widths;
        for (eng::Node* child : map->getPlayerIcon()->getSlotChildren(zub::UIFormMainMenu::AVATAR_SLOT)) {
            widths.push_back(child->getContentSize().width * child->getScaleX());
            child->release();
        }
        return widths;
    }
};

// The social picture only for a logged-in player whose cached file is there; ids that are no
// plain file names read no file, whatever lies where they point.
TEST_F(MarkerAvatar, TheSocialPictureOnlyWhenLoggedInAndCachedElseTheIconFrame) {
    const struct {
        const char* name;
        const char* id;
        bool loggedIn;
        const char* planted;  // the file under the writable folder, or null
        float width;          // 80: the social picture; 8: the frame "avatar/tx8.png"
    } cases[] = {
        {"logged in with a cached picture", "p1", true, "p1.png", 80},
        {"logged out", "p1", false, "p1.png", 8},
        {"nothing cached", "p2", true, nullptr, 8},
        {"an empty id", "", true, ".png", 8},
        {"a dot-dot id", "..", true, "...png", 8},
        {"an id with a slash", "a/b", true, "a/b.png", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        addFrame("avatar/tx8.png", 8);
        if (c.planted) writePicture(c.planted, 40);
        socialUser(c.id, c.loggedIn);
        setProfile(12, false);
        ASSERT_NE(openForm(), nullptr);
        ASSERT_NE(map->getPlayerIcon(), nullptr);
        EXPECT_EQ(user()->getUserExtendRef()->iconName, "avatar/tx8.png");
        EXPECT_EQ(headWidths(), std::vector<float>{c.width});
        if (c.planted) std::filesystem::remove(eng::FileUtils::getInstance()->getWritablePath() + c.planted);
    }
}

TEST_F(MarkerAvatar, AChangedIconDressesTheMarkerAgain) {
    addFrame("avatar/tx8.png", 8);
    addFrame("avatar/tx3.png", 12);
    setProfile(12, false);
    ASSERT_NE(openForm(), nullptr);
    EXPECT_EQ(headWidths(), std::vector<float>{8});
    user()->setIconPath("avatar/tx3.png");
    ui()->callUIRefreshFunctionsWithName("Refresh_SelfIcon_Change_Map", false);
    EXPECT_EQ(headWidths(), std::vector<float>{12});
    // An icon without a frame leaves the head bare.
    user()->setIconPath("avatar/none.png");
    ui()->callUIRefreshFunctionsWithName("Refresh_SelfIcon_Change_Map", false);
    EXPECT_EQ(headWidths(), std::vector<float>{});
}

// The ad-free icon takes part in the per-frame update only once started: it shows when no pop-up
// is open and closes when one opens, the first close after starting only resetting its flags.
TEST_F(MapForm, TheAdFreeIconStepsOnlyOnceStarted) {
    setProfile(12, false);
    ASSERT_NE(openForm(), nullptr);
    frames(3);
    EXPECT_FALSE(form->isAdFreeIconShown());
    form->initAdFreeIcon();
    EXPECT_TRUE(form->isAdFreeIconEnabled());
    frames(1);
    EXPECT_TRUE(form->isAdFreeIconShown());
    EXPECT_FALSE(form->isAdFreeIconSkipClose());
    ASSERT_NE(ui()->popUpFormByName("setting", false), nullptr);
    frames(1);
    EXPECT_FALSE(form->isAdFreeIconShown());
    ui()->removePopUpFormByName("setting");
    frames(1);
    EXPECT_TRUE(form->isAdFreeIconShown());
    form->closeIcon();
    form->showIcon();
    EXPECT_FALSE(form->isAdFreeIconSkipClose());
}

}  // namespace
