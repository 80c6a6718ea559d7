/*
 * Checks the title form from outside: a test sets player data, scripted Java settings or a
 * resource list, opens the form, steps frames and reads the result back from the form's elements
 * and the singletons it touches. Much of that state is process-wide (the resource list, the
 * texture cache, the flag that loading has ended, the audio call log), so tests reset what they
 * are about to measure before they open the title. Time is counted in frames, 60 to the second,
 * which makes loading and the timed steps exactly countable. TitleSequence builds on the TitleForm
 * fixture to measure when the steps after loading appear.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameLoader.h"
#include "app/LoadResourceProcessor.h"
#include "app/ResourceManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/SettingsStore.h"
#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "player/GameData.h"
#include "player/UserProperties.h"
#include "tests/app/TitleStage.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/ParticleDataManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace {

using zub::RuntimeConfigManager;
using zub::UIFormCover;

// The ASSERT macros return from this helper only, so after a failure the calling test still runs
// on. A side of 8 gives 8 * 8 * 4 = 256 bytes, four for each pixel.
void writePicture(const std::string& path, int side) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::vector<unsigned char> rgba(static_cast<size_t>(side * side * 4), 200);
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), side, side, true));
    ASSERT_TRUE(image.saveToFile(path));
}

class TitleForm : public m3test::TitleStage {
protected:
    // The resource lists hold these pictures (kind png) and nothing else.
    void listPictures(const std::vector<std::string>& files) {
        // Dropping the instance first keeps entries of an earlier list out of the one loaded
        // below.
        qz::SingletonT<ResourceManager>::destroyInstance();
        std::string list;
        // Paths go into the JSON unescaped, so they must hold no quotes or backslashes. Files a
        // and b give "a", "b", and no files give an empty array, which is still a valid list.
        for (const std::string& file : files) list += (list.empty() ? "\"" : ", \"") + file + "\"";
        fwtest::writeText(dir + "resources.json", "{\"png\": [" + list + "]}");
        ASSERT_TRUE(qz::SingletonT<ResourceManager>::getInstance()->loadResourceConfig((dir + "resources.json").c_str()));
    }
    // Only looks the texture up and never loads it. The key is the path exactly as it was listed.
    static bool cached(const std::string& file) {
        return eng::Director::getInstance()->getTextureCache()->getTextureForKey(file) != nullptr;
    }
    // The flag outlives a form: once true it stays so for the next title unless the test sets it
    // back to false.
    static bool loaded() { return GameApplication::EveryManagerIsInited; }
    // Adds up over the whole call log, so the count is per title only if the audio engine was
    // reset before the title opened.
    static int carSounds() {
        int count = 0;
        for (const auto& call : eng::AudioEngine::callsNamed("play")) count += call.path == UIFormCover::CAR_SOUND;
        return count;
    }
};

TEST_F(TitleForm, ThePlayButtonLeavesOnceForTheFirstLevelOrTheMapBehindTheLeaves) {
    // The level id is set to 9 before either case: a first-time player must be moved to level 1,
    // while a returning one keeps 9 and goes to the map.
    const struct {
        bool firstTime;
        int state;
        int level;
    } cases[] = {{true, RuntimeConfigManager::LEVEL, 1}, {false, RuntimeConfigManager::WORLD_MAP, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstTime);
        RuntimeConfigManager::clearRequests();
        user()->getUserRef()->isFirstTimeEnterGame = c.firstTime;
        GameData::getInstance()->levelId = 9;
        ASSERT_NE(open(), nullptr);
        // The buttons come about 2.5 seconds after loading ends, so a tap after one second meets a
        // button that is visible but not yet bound.
        frames(SECOND);
        tap("bt4");
        frames(1);
        EXPECT_TRUE(RuntimeConfigManager::requests().empty()) << "no play before the buttons are bound";
        ASSERT_GE(framesUntil([this] { return buttonsBound(); }), 0);
        tap("bt4");
        tap("bt4");
        ASSERT_EQ(RuntimeConfigManager::requests().size(), 1u) << "the button goes off at its first tap";
        EXPECT_EQ(RuntimeConfigManager::requests()[0].state, c.state);
        EXPECT_TRUE(RuntimeConfigManager::requests()[0].withLoading);
        EXPECT_EQ(GameData::getInstance()->levelId, c.level);
        frames(3 * SECOND);
    }
}

// The start interstitial and its event come together: remote switch on, not the first day of play,
// the ads not removed.
TEST_F(TitleForm, TheStartInterstitialNeedsTheRemoteSwitchALaterDayAndTheAds) {
    // The three bits of the row run through the eight combinations. Only row 1 (show set, the
    // other two clear) expects the ad; row 5, binary 101, has the switch on but the ads removed.
    for (int row = 0; row < 8; ++row) {
        const bool show = row & 1, firstDay = row & 2, removed = row & 4;
        SCOPED_TRACE("show " + std::to_string(show) + " first day " + std::to_string(firstDay) + " removed " +
                     std::to_string(removed));
        java([show](jvm::ScriptedQuarv::Settings& s) {
            s.remote["show_openinter"] = show ? R"({"show": true, "times": 3})" : R"({"show": false})";
        });
        // Has to follow the change of settings, so that the properties are read from this row's
        // switch.
        UserProperties::getInstance()->loadSDK();
        // The earlier date has no zero padding, like the form's own date strings; the clock stands
        // at 2024-3-1.
        user()->getUserRef()->dateOfFirstPlay = firstDay ? TODAY : "2024-2-28";
        user()->getUserExtendRef()->isRemoveAd = removed;
        // Cleared after the SDK load, so that the calls counted below come from opening the title.
        jvm::JavaSide::get()->clearCalls();
        ASSERT_NE(open(), nullptr);
        ASSERT_GE(framesUntil([this] { return buttonsBound(); }), 0);
        const bool expected = show && !firstDay && !removed;
        EXPECT_EQ(javaCalls("showFullAd"), expected ? std::vector<std::string>{"showFullAd(startad)"} : std::vector<std::string>{});
        EXPECT_EQ(javaCalls("trackEvent").size(), expected ? 1u : 0u);
        // The second condition keeps the index below off an empty list when the count has already
        // failed.
        if (expected && !javaCalls("trackEvent").empty()) {
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix and leaves the event's parameters open.
            EXPECT_EQ(javaCalls("trackEvent")[0].rfind("trackEvent(gameopen", 0), 0u);
        }
    }
}

// Every entry loads, one per frame: the bar reaches 100 on the last and loading ends once.
TEST_F(TitleForm, ListsOfNoneOneAndThreeEntriesLoadEveryEntryAndEndOnce) {
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        GameApplication::EveryManagerIsInited = false;
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i) {
            // The count is part of the name (3_0.png, 1_0.png), so a picture cached in an earlier
            // round cannot pass for one of this round.
            files.push_back(dir + "pictures/" + std::to_string(count) + "_" + std::to_string(i) + ".png");
            writePicture(files.back(), 8);
        }
        listPictures(files);

        int finishes = 0;
        std::vector<float> reported;
        // The processor is first run alone, to record what the title's bar must show later. Both
        // callbacks hold references to locals of this round, so loading has to be over before the
        // round ends.
        LoadResourceProcessor::create([&reported](float percent) { reported.push_back(percent); },
                                      [&finishes] { ++finishes; })
            ->start();
        EXPECT_EQ(finishes, count == 0 ? 1 : 0) << "an empty list ends at once";
        // Three frames more than there are entries, so that a second finish or a surplus report
        // would be noticed.
        frames(count + 3);
        EXPECT_EQ(finishes, 1);
        ASSERT_EQ(reported.size(), static_cast<size_t>(count));
        // With three entries the reports are 33.33, 66.67 and 100.
        for (int k = 1; k <= count; ++k) EXPECT_FLOAT_EQ(reported[k - 1], k * 100.0f / count) << k;
        for (const std::string& file : files) EXPECT_TRUE(cached(file)) << file;

        // Without this the pictures loaded by the processor above would satisfy the cache checks
        // at the end of the round, even if the title loaded nothing.
        eng::Director::getInstance()->getTextureCache()->removeAllTextures();
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(loaded(), count == 0) << "the title's loading ends with its list";
        auto* bar = element<qz::UIProgressBar>("or8");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getDirection(), UIFormCover::BAR_DIRECTION);
        std::vector<float> shown;
        for (int frame = 0; frame < count; ++frame) {
            frames(1);
            shown.push_back(bar->getPercent());
        }
        // Compared without tolerance: the bar must take over the very values the processor
        // reports, one step per frame.
        EXPECT_EQ(shown, reported);
        EXPECT_TRUE(loaded());
        frames(1);
        EXPECT_EQ(element("or7")->getOpacity(), 0) << "the loading group goes when loading ends";
        for (const std::string& file : files) EXPECT_TRUE(cached(file)) << file;
    }
}

TEST_F(TitleForm, EachKindOfEntryLoadsWhereItsUsersLookForIt) {
    writePicture(dir + "kinds/picture.png", 8);
    writePicture(dir + "kinds/photo.jpg.png", 8);
    fwtest::writeText(dir + "kinds/flyer.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>duration</key><real>1</real></dict></plist>)");
    struct Case {
        int kind;
        // Asks the store that users of this kind read from: particle data, preloaded audio, the
        // texture cache, skeleton data or sprite frames.
        std::string path;
        std::function<bool()> loadedThere;
    };
    const std::string picture = dir + "kinds/picture.png";
    const std::vector<Case> cases = {
        {kFrameLoaderPlist, dir + "kinds/flyer.plist",
         [this] { return qz::ParticleDataManager::getInstance()->hasParticleValueMap(dir + "kinds/flyer.plist"); }},
        {kFrameLoaderMusic, "sounds/title_music.mp3", [] { return eng::AudioEngine::isPreloaded("sounds/title_music.mp3"); }},
        {kFrameLoaderSound, "sounds/title_tap.mp3", [] { return eng::AudioEngine::isPreloaded("sounds/title_tap.mp3"); }},
        {kFrameLoaderPng, picture, [picture] { return cached(picture); }},
        {kFrameLoaderJpg, dir + "kinds/photo.jpg.png", [this] { return cached(dir + "kinds/photo.jpg.png"); }},
        {kFrameLoaderSkeleton, UIFormCover::LOGO_SKELETON,
         [] { return qz::EditorDataManager::getInstance()->hasSpineAnimationData(UIFormCover::LOGO_SKELETON); }},
        {kFrameLoaderTexture, "plist/battleui.plist",
         [] { return eng::SpriteFrameCache::getInstance()->hasSpriteFrame("img/bar_2.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Checked before the load as well, so that something left by earlier work cannot make the
        // case pass.
        EXPECT_FALSE(c.loadedThere());
        FrameLoader::syncLoad({c.path, static_cast<kFrameLoaderType>(c.kind)});
        EXPECT_TRUE(c.loadedThere());
    }
    // The other kinds count but load nothing, not even a picture.
    for (int kind : {kFrameLoaderJson, kFrameLoaderXml, kFrameLoaderZip, kFrameLoaderSfx, kFrameLoaderPvr}) {
        // The picture was cached under the png kind above and must go before each kind is tried.
        // The listed kind decides what is loaded, not the ending of the path: the same .png file
        // as kind json leaves the cache empty.
        eng::Director::getInstance()->getTextureCache()->removeAllTextures();
        FrameLoader::syncLoad({picture, static_cast<kFrameLoaderType>(kind)});
        EXPECT_FALSE(cached(picture)) << kind;
    }
}

class TitleSequence : public TitleForm {
protected:
    // Frames from the end of loading to each step of the title; -1 for a step that never came.
    struct Timeline {
        int logo = -1;
        int sound = -1;
        int buttons = -1;
    };
    // Call it on the frame loading ends, because n counts from the call. The state is read before
    // each step, so n = 0 is the moment of the call, and only the first sighting of a step is
    // kept. The loop runs its full four seconds even when the last step has come, which lets the
    // caller find a car sound played twice.
    Timeline watch() {
        Timeline seen;
        for (int n = 0; n <= 4 * SECOND; ++n) {
            qz::UIBase* holder = element("or5");
            if (seen.logo < 0 && holder && !holder->getChildren().empty()) seen.logo = n;
            if (seen.sound < 0 && carSounds() > 0) seen.sound = n;
            if (seen.buttons < 0 && buttonsBound()) seen.buttons = n;
            frames(1);
        }
        return seen;
    }
    static std::string playing(qz::Spine* spine) { return spine ? spine->getCurrentAnimationName() : "<none>"; }
};

// 1.5 s, 2 s and 2.5 s after loading, whichever parts of the title are there; the buttons always.
TEST_F(TitleSequence, TheLogoTheSoundAndTheButtonsComeOnTimeWhateverIsMissing) {
    const int near = 2;  // frames either side: the steps start on the frame loading ends or the next
    const struct {
        const char* name;
        std::set<std::string> without;
        bool hideSkeletons;
        bool logo;
    } cases[] = {
        {"all there", {}, false, true},
        {"no button panel", {"or4"}, false, true},
        {"no loading group", {"or7"}, false, true},
        {"no bt1", {"bt1"}, false, true},
        {"no bar", {"or8"}, false, true},
        {"no car skeleton", {}, true, false},
    };
    const std::vector<std::string> searchPaths = eng::FileUtils::getInstance()->getSearchPaths();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m3test::startFreshScene();
        ui()->initUISystem(eng::Director::getInstance()->getRunningScene());
        // With no search paths the skeleton files are not found, so neither car nor logo appears,
        // yet the sound and the buttons must keep their times.
        eng::FileUtils::getInstance()->setSearchPaths(c.hideSkeletons ? std::vector<std::string>() : searchPaths);
        qz::EditorDataManager::destroyInstance();  // no skeleton read before is kept
        GameApplication::EveryManagerIsInited = false;
        // Empties the call log, so that the single car sound expected below is this case's own.
        eng::AudioEngine::reset();
        const std::vector<std::string> pictures = {"UI/art/button.png", "UI/art/bar.png", "UI/art/background.png"};
        listPictures(pictures);
        UIFormCover* cover = open(c.without);
        ASSERT_NE(cover, nullptr);
        const bool bar = !c.without.count("or8");
        EXPECT_EQ(loaded(), !bar) << "without the bar loading counts as finished at once";
        // One picture loads per frame, so three pictures take three frames; without the bar the
        // answer is 0 because loading is already over.
        EXPECT_EQ(framesUntil([] { return loaded(); }), bar ? static_cast<int>(pictures.size()) : 0);
        const Timeline seen = watch();
        // In frames the steps are due at 90, 120 and 150, each give or take two.
        if (c.logo) EXPECT_NEAR(seen.logo, 1.5 * SECOND, near);
        else EXPECT_EQ(seen.logo, -1);
        EXPECT_NEAR(seen.sound, 2 * SECOND, near);
        EXPECT_NEAR(seen.buttons, 2.5 * SECOND, near);
        EXPECT_EQ(carSounds(), 1);
        if (!c.without.count("or4")) {
            EXPECT_EQ(element("or4")->getOpacity(), 255) << "the panel has faded in";
        }
        EXPECT_EQ(cover->getCarSkeleton() != nullptr, !c.hideSkeletons);
    }
}

TEST_F(TitleSequence, TheCarDrivesInWhileLoadingThenShowsItselfAndStands) {
    listPictures({"UI/art/button.png", "UI/art/bar.png"});
    UIFormCover* cover = open();
    ASSERT_NE(cover, nullptr);
    qz::Spine* car = cover->getCarSkeleton();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getParent(), element("or6"));
    const eng::Size holder = element("or6")->getContentSize();
    EXPECT_EQ(car->getPosition(), eng::Vec2(holder.width / 2, holder.height / 2)) << "in the middle of its holder";
    EXPECT_EQ(playing(car), "xcovercar_zshow");
    ASSERT_EQ(framesUntil([] { return loaded(); }), 2);
    // The change of animation shows one frame after loading ends.
    frames(1);
    EXPECT_EQ(playing(car), "xcovercar_show");
    EXPECT_FALSE(car->getCurrent()->loop);
    // One frame of the show animation has already run when this count starts, which the tolerance
    // of two frames allows for.
    const int shown = framesUntil([car] { return playing(car) == "xcovercar_stand"; });
    EXPECT_NEAR(shown, car->getAnimationDuration("xcovercar_show") * SECOND, 2);
    EXPECT_TRUE(car->getCurrent()->loop);
    // Proves that the standing loop lasts, and also carries the test past the logo's start at 90
    // frames, so that its holder has a first child to read.
    frames(2 * SECOND);
    EXPECT_EQ(playing(car), "xcovercar_stand");
    qz::Spine* logo = dynamic_cast<qz::Spine*>(element("or5")->getChildren().front());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(playing(logo), "stand") << "the logo showed itself and stands";
    EXPECT_TRUE(logo->getCurrent()->loop);
}

// The top level is compared with the map's unsigned teaching count without wrap-around.
TEST_F(TitleForm, ThePlayerPastTheTeachingLevelsHasTheMapTeachingDone) {
    // Done means strictly above the count: 6 against 5 is, 5 against 5 is not. Read as a signed
    // number UINT32_MAX would be -1, and levels 1 and 0 would wrongly pass it.
    const struct {
        uint32_t teaching;
        int top;
        bool done;
    } cases[] = {{5, 6, true}, {5, 5, false}, {5, 40, true}, {UINT32_MAX, 1, false}, {UINT32_MAX, 0, false}};
    // The count is static and shared with other tests, so it is kept here and put back after the
    // last case.
    const uint32_t kept = zub::ScrollMap::_forTeachingLevelCount;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.teaching) + " " + std::to_string(c.top));
        zub::ScrollMap::_forTeachingLevelCount = c.teaching;
        // Cleared for each case, or the true of the first would still stand in the second.
        user()->getUserRef()->isFirstMapTeachingComplete = false;
        user()->getUserRef()->topLevelId = c.top;
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(user()->getUserRef()->isFirstMapTeachingComplete, c.done);
    }
    zub::ScrollMap::_forTeachingLevelCount = kept;
}

TEST_F(TitleForm, TheFirstDayOfPlayIsStoredOnceAsToday) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(user()->getUserRef()->dateOfFirstPlay, TODAY);
    EXPECT_EQ(eng::SettingsStore::getInstance()->getStringForKey("UserDefault_dateOfFirstPlay", ""), TODAY);
    // The clock moves in microseconds: three days are 259,200,000,000 of them, more than 32 bits
    // hold, hence the LL. From 1 March this leads to 4 March.
    sys::Seam::advanceClock(3LL * 86400 * 1000000);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(user()->getUserRef()->dateOfFirstPlay, TODAY) << "a later day keeps the first";
    EXPECT_EQ(UIFormCover::getTodayDateStr(), "2024-3-4");
}

TEST_F(TitleForm, TheTitleClosesTheBanner) {
    ASSERT_NE(open(), nullptr);
    // The call log was cleared in the set-up, so the one call belongs to this opening.
    EXPECT_EQ(javaCalls("closeBanner").size(), 1u);
}

}  // namespace
