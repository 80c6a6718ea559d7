/*
 * Brings the game from a bare process to its first scene and handles pauses. The launch keeps a
 * fixed order: a view is ensured, the start configuration supplies the design size and scaling
 * policy, the framework's global settings and the file encryption manager follow, the random
 * generator is seeded, and only then is the preload scene created and run. Going to the background
 * stops the animation; coming back restarts it before the ad code is told.
 */
#include "app/GameApplication.h"

#include "app/PreloadScene.h"
#include "app/StartupConfig.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "engine/nodes/Scheduler.h"
#include "online/ADs.h"
#include "os/Clock.h"
#include "os/ProcessRegistry.h"
#include "os/Random.h"
#include "os/Seam.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/component/encrypt/FileEncryptManager.h"

bool GameApplication::EveryManagerIsInited = false;

namespace {

// Hands the registry a function that puts the flag back to false. The constant itself is not read;
// its initialiser makes the registration happen during static initialisation.
const bool flagEnlisted = sys::ProcessRegistry::enlistValue(
    "GameApplication::EveryManagerIsInited", [] { GameApplication::EveryManagerIsInited = false; });

}  // namespace

void GameApplication::initGLContextAttrs() {
    eng::GLView::setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8, 0});
}

// A phone has made its view already; elsewhere the library makes one of type 0's frame.
void GameApplication::prepareView() {
    eng::Director* director = eng::Director::getInstance();
    if (director->getOpenGLView()) return;
    StartupConfig* config = qz::SingletonT<StartupConfig>::getInstance();
    config->setResolutionType(StartupConfig::TYPE_0);
    const eng::Size frame = StartupConfig::resolutionOf(StartupConfig::TYPE_0).frame;
    eng::GLView* view = eng::GLView::create(VIEW_NAME);
    director->setOpenGLView(view);
    view->setFrameSize(frame.width, frame.height);
}

bool GameApplication::applicationDidFinishLaunching() {
    prepareView();
    eng::Director* director = eng::Director::getInstance();
    StartupConfig* config = qz::SingletonT<StartupConfig>::getInstance();
    config->init();
    const eng::Size design = StartupConfig::designSize();
    // The policy is looked up by the type the configuration holds now, after init(), and not by
    // the fixed type 0 of prepareView().
    director->getOpenGLView()->setDesignResolutionSize(design.width, design.height,
                                                      StartupConfig::resolutionOf(config->getResolutionType()).policy);
    director->setAnimationInterval(FRAME_INTERVAL);
    qz::GlobleConfig* globle = qz::GlobleConfig::getInstance();
    globle->setDesignSize(design);
    globle->setScreenSize(director->getFrameSize());
    qz::FileEncryptManager::getInstance()->active();
    globle->setClipScrambled(true);
    // Fresh installs must not share one default nickname; a pinned run keeps its seed.
    if (!sys::Seam::isClockFrozen()) sys::srand(static_cast<unsigned>(sys::nowMicros()));
    zub::PreloadScene* preload = zub::PreloadScene::create();
    if (!preload) {
        eng::logError("launch: the preload scene could not be initialised; the game ends");
        director->end();
        return true;
    }
    director->runWithScene(preload);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    if (EveryManagerIsInited) ADs::getInstance()->enterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director* director = eng::Director::getInstance();
    director->startAnimation();
    // Queued through the scheduler, so the ad call runs on the game thread and not inside the
    // platform's callback.
    director->getScheduler()->performFunctionInGameThread([] {
        ADs::getInstance()->enterForeground();
        eng::logInfo("the game came back to the foreground");
    });
}
