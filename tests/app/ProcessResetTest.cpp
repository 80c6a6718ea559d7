/*
 * Checks that m3test::resetProcessState() brings process-wide objects back to how they look when
 * the process starts. A static table pairs a change with a freshness probe for each object; the
 * tests run the changes, call the reset and then run the probes. One test also reads the process
 * registry to see that no instance entry is left. The last two tests form a pair that proves
 * something only in file order: the first leaves state behind, the second expects it gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/PreloadScene.h"
#include "app/ResourceManager.h"
#include "app/RuntimeConfigManager.h"
#include "app/StartupConfig.h"
#include "board/GameMapInitialLogic.h"
#include "board/GamePlayConfig.h"
#include "board/LevelManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"
#include "online/DcUtil.h"
#include "os/ProcessRegistry.h"
#include "os/Seam.h"
#include "java/JavaSide.h"
#include "online/ADs.h"
#include "online/Http.h"
#include "online/QuarvSDK.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/RDTeachData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "player/UserTagManager.h"
#include "resolve/FallingSpeedConfig.h"
#include "tests/support/ProcessState.h"
#include "view/GameBoardView.h"
#include "zubCore/TeachManager.h"
#include "zubCore/GameStateManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

// Asks the registry by exact name instead of calling getInstance(), because that call is itself
// what puts such an object on the list; a probe using it would spoil its own answer.
bool listed(const std::string& name) {
    for (const sys::ProcessRegistry::Listed& entry : sys::ProcessRegistry::entries())
        if (entry.name == name) return true;
    return false;
}

// One process-wide object: how a level or a test changes it, and how it looks at the process's start.
struct Lasting {
    // Appears only in failure messages, to tell which row of the table went wrong.
    const char* name;
    // Must turn fresh() from true to false, and must work again after a reset, since one test runs
    // it for two rounds.
    std::function<void()> change;
    // Called both while the object is changed and after the reset, so it has to give a plain false
    // in the first state and not fail on it.
    std::function<bool()> fresh;
};

// Builds the table on the first call and hands out the same one afterwards. The lambdas capture
// nothing, so no row carries state of its own from one round or test to the next.
const std::vector<Lasting>& everyKind() {
    // The rows judge freshness in two ways. Those that ask hasInstance() or the registry want the
    // object not to exist at all; the others compare a value with its starting value and may go
    // through getInstance() to read it. A new row should use the first way where it can, as it
    // also notices an object that was kept but cleared.
    static const std::vector<Lasting> kinds = {
        {"tutorial runner", [] { qz::TeachManager::getInstance()->registerTeachSourceTypeCallBack(3, {}); },
         [] { return !qz::TeachManager::hasInstance(); }},
        {"form manager", [] { qz::UIManager::getInstance()->popUpFormByName("GameWin", false); },
         [] { return !qz::UIManager::hasInstance(); }},
        {"sound manager", [] { qz::SoundManager::getInstance(); },
         [] { return !qz::SoundManager::hasInstance(); }},
        {"start-up settings",
         [] { qz::SingletonT<StartupConfig>::getInstance()->setCommandLine(4, "x.json"); },
         [] { return !qz::SingletonT<StartupConfig>::hasInstance(); }},
        {"player's data", [] { GameData::getInstance()->levelId = 9; },
         [] { return GameData::getInstance()->levelId == 0; }},
        {"player's boosters", [] { UserManager::getInstance()->setUserPropNumber(10001, 4); },
         [] { return UserManager::getInstance()->getUserPropNumber(10001) == 0; }},
        {"level store", [] { LevelManager::getInstance()->levels[1] = Level(); },
         [] { return LevelManager::getInstance()->size() == 0; }},
        {"play settings",
         [] {
             // The probe wants both values back, so a reset that clears the flag but leaves the 3
             // fails. Before the reset one changed value is enough to make the probe false.
             GamePlayConfig::props[0] = true;
             GamePlayConfig::GameFailureTimes = 3;
         },
         [] { return !GamePlayConfig::props[0] && GamePlayConfig::GameFailureTimes == 0; }},
        {"colouring cap", [] { GameMapInitialLogic::colorAttemptLimit = 3; },
         [] { return GameMapInitialLogic::colorAttemptLimit == GameMapInitialLogic::COLOR_ATTEMPTS; }},
        {"level statistics",
         [] {
             DcUtil::levelInfo.props1 = 2;
             DcUtil::appid = "app";
         },
         [] { return DcUtil::levelInfo.props1 == 0 && DcUtil::appid.empty(); }},
        {"bridge slots", [] { QuarvSDK::onPaymentResultCallback = [](int, int) {}; },
         [] { return !QuarvSDK::onPaymentResultCallback; }},
        {"wanted request tags", [] { Http::_tags.insert("pullUserData"); }, [] { return Http::_tags.empty(); }},
        {"ad timing", [] { ADs::getInstance()->enterBackground(); },
         [] { return !ADs::getInstance()->isInBackground(); }},
        {"board scale", [] { GameBoardView::GameBoardView_ScaleX = 2.0f; },
         [] { return GameBoardView::GameBoardView_ScaleX == 1.0f; }},
        {"falling speeds", [] { FallingSpeedConfig::topSpeed = 1.0f; },
         [] { return FallingSpeedConfig::topSpeed == FallingSpeedConfig::DEFAULT_TOP; }},
        {"configuration records", [] { zub::RunDataManager::getInstance()->initDatas(); },
         [] { return !zub::RunDataManager::hasInstance(); }},
        {"skins", [] { ChangeSkinManager::getInstance()->chosenSkin = 2; },
         [] { return !ChangeSkinManager::hasInstance(); }},
        {"Java side",
         [] {
             // Two opposite changes: a method is added and an existing one is taken away. The
             // reset therefore has to drop the first and bring back the second; clearing the whole
             // method table would satisfy only half of the probe.
             jvm::JavaSide::get()->defineMethod("c", "m", "()V", [](const std::vector<jvm::Value>&) { return jvm::Value(); });
             jvm::JavaSide::get()->removeMethod("com/android/client/Quarv", "pay", "(I)V");
         },
         [] {
             // A negative id means that no such method is defined, zero or more that it is.
             return jvm::JavaSide::get()->methodId("c", "m", "()V") < 0 &&
                    jvm::JavaSide::get()->methodId("com/android/client/Quarv", "pay", "(I)V") >= 0;
         }},
        {"player's profile", [] { UserManager::getInstance()->setTopLevelId(8); },
         [] { return UserManager::getInstance()->getUserRef()->getTopLevelId() == 1; }},
        {"director", [] { eng::Director::getInstance()->runWithScene(eng::Scene::create()); },
         [] { return eng::Director::getInstance()->getRunningScene() == nullptr; }},
        {"log", [] { eng::logInfo("a line"); }, [] { return eng::Log::lines().empty(); }},
        {"message boxes", [] { eng::MessageBox::show("text", "title"); },
         [] { return eng::MessageBox::shown().empty(); }},
        {"audio engine", [] { eng::AudioEngine::play("sounds/a.mp3"); },
         [] { return eng::AudioEngine::calls().empty(); }},
        {"random seams", [] { sys::Seam::seedAll(3); }, [] { return !sys::Seam::isClockFrozen(); }},
        {"file search paths", [] { eng::FileUtils::getInstance()->addSearchPath("extra/"); },
         [] {
             // Searches for the one added path rather than comparing the whole list, so the probe
             // holds whatever paths are there from the start.
             const std::vector<std::string>& paths = eng::FileUtils::getInstance()->getSearchPaths();
             return std::find(paths.begin(), paths.end(), "extra/") == paths.end();
         }},
        {"settings store", [] { eng::SettingsStore::getInstance(); },
         [] { return !listed("eng::SettingsStore"); }},
        {"sprite frames", [] { eng::SpriteFrameCache::getInstance(); },
         [] { return !listed("eng::SpriteFrameCache"); }},
        {"player tags", [] { UserTagManager::getInstance()->useProp(3); },
         [] { return UserTagManager::getInstance()->getModel()->usePropRecord().empty(); }},
        {"scene switcher",
         [] {
             zub::RuntimeConfigManager::getInstance();
             zub::RuntimeConfigManager::enterToNextScene(3, false);
             zub::RuntimeConfigManager::setSwitchObserver([](int, zub::RuntimeConfigManager::Switch) {});
             zub::PreloadScene::setObserver([](const zub::PreloadScene::Event&) {});
         },
         [] { return !zub::RuntimeConfigManager::hasInstance() && zub::RuntimeConfigManager::requests().empty(); }},
        {"game states", [] { qz::GameStateManager::getInstance()->regiterGameState(2, nullptr); },
         [] { return !qz::GameStateManager::hasInstance(); }},
        {"resource lists",
         [] {
             // RESOURCE_TYPES is a static member and outlives the instance, so destroying the
             // manager alone does not remove the "movie" key. The probe counts the key, which
             // makes the 0 stored under it irrelevant.
             qz::SingletonT<ResourceManager>::getInstance();
             ResourceManager::RESOURCE_TYPES["movie"] = 0;
         },
         [] { return !qz::SingletonT<ResourceManager>::hasInstance() && ResourceManager::RESOURCE_TYPES.count("movie") == 0; }},
        {"title loaded", [] { GameApplication::EveryManagerIsInited = true; },
         [] { return !GameApplication::EveryManagerIsInited; }},
        {"programs",
         [] {
             // The program is filed under a key that only this row uses; the probe looks up the
             // same key and takes a null result as fresh.
             eng::GLProgramCache::getInstance()->addGLProgram(
                 eng::GLProgram::createWithByteArrays("vertex", "fragment"), "a test's program");
         },
         [] { return eng::GLProgramCache::getInstance()->getGLProgram("a test's program") == nullptr; }},
    };
    return kinds;
}

// Stops at the first entry flagged as an instance and puts its name in `which`; when there is
// none, `which` stays as the caller passed it.
bool anInstanceIsListed(std::string& which) {
    for (const sys::ProcessRegistry::Listed& entry : sys::ProcessRegistry::entries()) {
        // Entries without the flag may stay listed after a reset and do not count as survivors.
        if (!entry.instance) continue;
        which = entry.name;
        return true;
    }
    return false;
}

TEST(ProcessReset, NothingChangedSurvivesTheReset) {
    // All changes are made before the reset, so it meets every object of the table altered at once
    // and must cope with them together.
    for (const Lasting& kind : everyKind()) kind.change();
    // A probe that is still true here would prove nothing after the reset, so the test stops at
    // once instead of passing by accident.
    for (const Lasting& kind : everyKind()) ASSERT_FALSE(kind.fresh()) << kind.name << " did not change";
    m3test::resetProcessState();
    // The registry has to be read before the probes run. Some of them, such as the one for
    // "player's data", call getInstance(), and an object built by that call could then be taken
    // for one that outlived the reset.
    std::string which;
    EXPECT_FALSE(anInstanceIsListed(which)) << which << " outlived the reset";
    // EXPECT rather than ASSERT, so that a single run names each kind that stayed changed.
    for (const Lasting& kind : everyKind()) EXPECT_TRUE(kind.fresh()) << kind.name;
}

TEST(ProcessReset, ObjectsUsedAgainAfterAResetAreFreshAndGoAgain) {
    // Round 0 changes and resets the objects; round 1 does the same to objects that have already
    // been through a reset. That catches one which comes back clean once but is not reset again
    // after its second use.
    for (int round = 0; round < 2; ++round) {
        for (const Lasting& kind : everyKind()) kind.change();
        m3test::resetProcessState();
        for (const Lasting& kind : everyKind())
            EXPECT_TRUE(kind.fresh()) << kind.name << " in round " << round;
    }
}

// The test main resets after each test: what one test builds, the next never sees.
TEST(ProcessReset, AManagerBuiltInOneTest) {
    // Nothing is checked here: the runner and the count of 2 are left behind on purpose as input
    // for the next test.
    qz::TeachManager::getInstance()->registerTeachSourceTypeCallBack(7, {});
    GamePlayConfig::GameFailureTimes = 2;
}

// Run alone, or before the test above, this passes without having shown anything. It asks
// hasInstance() because getInstance() would build the very object that should be missing.
TEST(ProcessReset, IsGoneInTheNext) {
    EXPECT_FALSE(qz::TeachManager::hasInstance());
    EXPECT_EQ(GamePlayConfig::GameFailureTimes, 0);
}

}  // namespace
