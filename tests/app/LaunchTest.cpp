/*
 * Runs the application's launch on host views of chosen sizes and checks the state it leaves in
 * the Director, the configuration and the managers. launchOn clears that state, puts a view in
 * place as a phone would, and launches; tests then read the singletons, which outlive the
 * application object. Since these are shared by the whole process, each pass of a table ends with
 * a reset. Other tests cover a launch with no host view, the seeding of the random numbers, and
 * going to the background and back.
 */
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "app/PreloadScene.h"
#include "app/StartupConfig.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "online/ADs.h"
#include "os/Random.h"
#include "os/Seam.h"
#include "tests/support/ProcessState.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/component/encrypt/FileEncryptManager.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

using eng::Director;
using eng::ResolutionPolicy;
using eng::Size;

StartupConfig* config() { return qz::SingletonT<StartupConfig>::getInstance(); }

// The launch on a host view of that frame, as a phone has made it.
void launchOn(const Size& frame) {
    // The order matters: the fresh scene pins seed and clock, the reset then clears the Director,
    // and the view must be in place before the launch, which picks the screen type from its frame.
    // A width of 0 leaves the Director without a view.
    m3test::startFreshScene();
    Director::getInstance()->reset();
    if (frame.width > 0) Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("host", eng::Rect(0, 0, frame.width, frame.height)));
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
}

TEST(ScreenTypes, TheRatioOfTheFramePicksTheTypeAndItsPolicy) {
    // The ratio is height over width, and each threshold belongs to the type above it: from 2.0
    // type 2, from 1.7 type 0, from 1.6 type 1, from 1.3 type 3. For example 2048 / 1536 is 1.333,
    // which is type 3. Types 0 and 2 fix the width, 1 and 3 the height.
    const struct {
        Size frame;
        int type;
        ResolutionPolicy policy;
    } cases[] = {
        {{1080, 2160}, 2, ResolutionPolicy::FIXED_WIDTH},   // 2.0
        {{1080, 1920}, 0, ResolutionPolicy::FIXED_WIDTH},   // 1.777
        {{1200, 1920}, 1, ResolutionPolicy::FIXED_HEIGHT},  // 1.6
        {{1536, 2048}, 3, ResolutionPolicy::FIXED_HEIGHT},  // 1.333
        {{1000, 2000}, 2, ResolutionPolicy::FIXED_WIDTH},   // exactly 2.0
        {{1000, 1700}, 0, ResolutionPolicy::FIXED_WIDTH},   // exactly 1.7
        {{1000, 1600}, 1, ResolutionPolicy::FIXED_HEIGHT},  // exactly 1.6
        {{1000, 1300}, 3, ResolutionPolicy::FIXED_HEIGHT},  // exactly 1.3
        {{1000, 1299}, 0, ResolutionPolicy::FIXED_WIDTH},   // just below 1.3: the type stays
        {{1000, 1000}, 0, ResolutionPolicy::FIXED_WIDTH},   // square
        {{1920, 1080}, 0, ResolutionPolicy::FIXED_WIDTH},   // landscape
    };
    for (const auto& c : cases) {
        launchOn(c.frame);
        const std::string which = std::to_string(int(c.frame.width)) + "x" + std::to_string(int(c.frame.height));
        EXPECT_EQ(config()->getResolutionType(), c.type) << which;
        EXPECT_EQ(Director::getInstance()->getResolutionPolicy(), c.policy) << which;
        EXPECT_EQ(Director::getInstance()->getDesignResolutionSize(), Size(720, 1280)) << which;
        // The type is kept for ratios below 1.3, so without a reset the 1000 x 1299 frame, which
        // follows one of type 3, could not be expected to give 0.
        m3test::resetProcessState();
    }
}

TEST(ScreenTypes, ARatioBelowEveryThresholdKeepsTheTypeItHad) {
    for (auto kept : {StartupConfig::TYPE_0, StartupConfig::TYPE_1, StartupConfig::TYPE_4})
        EXPECT_EQ(StartupConfig::typeForFrame(Size(1000, 1299), kept), kept);
    // A frame of no size has no usable ratio and must also leave the type as it was.
    EXPECT_EQ(StartupConfig::typeForFrame(Size(0, 0), StartupConfig::TYPE_3), StartupConfig::TYPE_3);
}

TEST(ScreenTypes, RectanglesAndPositionsFollowThePolicyOfTheType) {
    const struct {
        Size frame;
        eng::Rect rect;
        eng::Rect pixels;
        eng::Vec2 position;  // of a 720 x 1280 size
    } cases[] = {
        // fixed height, scale 1.5: 60 pixels either side; the visible width is 800
        {{1200, 1920}, {0, 0, 100, 100}, {60, 0, 150, 150}, {-40, 0}},
        // fixed width, scale 1.5: (2340 - 1920) / 2 = 210 above; the visible height is 1560
        {{1080, 2340}, {0, 0, 100, 200}, {0, 210, 150, 300}, {0, -140}},
    };
    for (const auto& c : cases) {
        launchOn(c.frame);
        const eng::Rect pixels = StartupConfig::convertToAdaptiveRect(c.rect);
        EXPECT_FLOAT_EQ(pixels.origin.x, c.pixels.origin.x);
        EXPECT_FLOAT_EQ(pixels.origin.y, c.pixels.origin.y);
        EXPECT_FLOAT_EQ(pixels.size.width, c.pixels.size.width);
        EXPECT_FLOAT_EQ(pixels.size.height, c.pixels.size.height);
        // The position is half the difference between the given size and the visible one. A frame
        // 1200 pixels wide at scale 1.5 shows 800 units, so x is (720 - 800) / 2 = -40; one 2340
        // high shows 1560, so y is (1280 - 1560) / 2 = -140.
        const eng::Vec2 position = StartupConfig::convertToAdaptivePos(Size(720, 1280));
        EXPECT_FLOAT_EQ(position.x, c.position.x);
        EXPECT_FLOAT_EQ(position.y, c.position.y);
        m3test::resetProcessState();
    }
}

// Notes whether a view existed when the context attributes were asked for.
class WatchedApp : public GameApplication {
public:
    void initGLContextAttrs() override {
        viewBeforeAttributes = Director::getInstance()->getOpenGLView() != nullptr;
        GameApplication::initGLContextAttrs();
    }
    // Starts as true so that the test also fails when the attributes are never asked for.
    bool viewBeforeAttributes = true;
};

TEST(Launch, WithoutAHostViewTheLibraryMakesOneOfTypeZero) {
    m3test::resetProcessState();
    WatchedApp app;
    // An empty host frame means no host view, so run has to make its own; the frame limit lets run
    // return after one frame. The view it makes, 480 x 854, has a ratio of about 1.78 and so gets
    // type 0.
    app.setHostFrameSize(Size(0, 0));
    app.setFrameLimit(1);
    EXPECT_EQ(app.run(), 0);
    EXPECT_FALSE(app.viewBeforeAttributes) << "the attributes come before any view";
    ASSERT_NE(Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getViewName(), GameApplication::VIEW_NAME);
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(480, 854));
    EXPECT_EQ(config()->getResolutionType(), 0);
    ASSERT_TRUE(eng::GLView::hasGLContextAttrs());
    const eng::GLContextAttrs attrs = eng::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST(Launch, SetsTheFrameworkUpAndRunsThePreloadScene) {
    launchOn(Size(1080, 1920));
    Director* director = Director::getInstance();
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    qz::GlobleConfig* globle = qz::GlobleConfig::getInstance();
    EXPECT_EQ(globle->getDesignSize(), Size(720, 1280));
    EXPECT_EQ(globle->getCenter(), eng::Vec2(360, 640));
    EXPECT_TRUE(globle->isClipScrambled());
    EXPECT_TRUE(qz::FileEncryptManager::getInstance()->isActive());
    EXPECT_NE(dynamic_cast<zub::PreloadScene*>(director->getRunningScene()), nullptr);
    qz::SoundManager* sound = qz::SoundManager::getInstance();
    EXPECT_TRUE(sound->isFrameLimitOn());
    EXPECT_EQ(sound->getFrameLimit(), 2);
}

TEST(Launch, SeedsRandFromTheClockUnlessTheSeamPinsIt) {
    m3test::resetProcessState();
    sys::Seam::seedAll(5);
    const int pinned = sys::rand();
    sys::Seam::seedAll(5);
    launchOn(Size(1080, 1920));  // seeds the seam with 7 and pins the clock
    // Puts the sequence back to its start just before the launch. If the launch reseeded, the next
    // number would differ from the one drawn first after the same seed.
    sys::Seam::seedAll(5);
    GameApplication().applicationDidFinishLaunching();
    EXPECT_EQ(sys::rand(), pinned) << "a pinned run keeps its seed";

    m3test::resetProcessState();
    // After the reset nothing is pinned, and a plain srand does not pin either. Drawing once from
    // seed 1 gives the number that would come again if the launch left the generator alone.
    sys::srand(1);
    const int unseeded = sys::rand();
    sys::srand(1);
    GameApplication().applicationDidFinishLaunching();
    const int first = sys::rand();
    EXPECT_NE(first, unseeded) << "seeded from the clock";
}

TEST(Launch, TheBackgroundLeavesTheAdPolicyAloneUntilTheTitleHasLoaded) {
    launchOn(Size(1080, 1920));
    GameApplication app;
    ADs* ads = ADs::getInstance();
    GameApplication::EveryManagerIsInited = false;
    app.applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_FALSE(ads->isInBackground());

    // Coming back reaches the policy a frame later, whatever the flag.
    ads->enterBackground();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(ads->isInBackground()) << "not at once";
    Director::getInstance()->mainLoop();
    EXPECT_FALSE(ads->isInBackground());

    GameApplication::EveryManagerIsInited = true;
    app.applicationDidEnterBackground();
    EXPECT_TRUE(ads->isInBackground());
}

}  // namespace
