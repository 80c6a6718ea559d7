/*
 * Checks the path from starting an application to handling touches. A recording application notes
 * its callbacks and whether a view existed at each, and counts updates through the director's
 * scheduler, so tests can see the order of startup and the effect of going to the background. The
 * view tests work without an application: they give the director a view, set a design size and
 * compare how frame pixels turn into world coordinates, for single points and for touches sent to
 * a listener.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Application.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"

namespace {

using eng::Director;
using eng::GLView;
using eng::ResolutionPolicy;
using eng::Size;
using eng::Vec2;

// Records the order of the callbacks and what the engine held at each.
class RecordingApp : public eng::Application {
public:
    // Notes whether the director already has a view, since the attributes are only of use if they
    // are set before one is made.
    void initGLContextAttrs() override {
        calls.push_back(Director::getInstance()->getOpenGLView() ? "attrs:view" : "attrs:noview");
        GLView::setGLContextAttrs(eng::GLContextAttrs());
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back(Director::getInstance()->getOpenGLView() ? "launch:view" : "launch:noview");
        // Leaves before anything is scheduled, so a refused launch has no scene and no update
        // callback.
        if (!launches) return false;
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
        // The callback captures this and is registered under this as its key. It must be
        // unscheduled before the app is destroyed, which the fixture does.
        Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false, [this](float) {
            ++updates;
            // Ends the run from within a frame. With endAfter at 0 this never happens, and the
            // test must set a frame limit for run() to return.
            if (endAfter > 0 && updates == endAfter) Director::getInstance()->end();
        });
        return true;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
    }

    // Callback names in the order they came, some with a suffix telling whether a view existed.
    std::vector<std::string> calls;
    bool launches = true;
    int updates = 0;
    int endAfter = 0;
    eng::Scene* scene = nullptr;
};

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Comes before the app member is destroyed, as the scheduled callback points into it.
        Director::getInstance()->getScheduler()->unscheduleUpdate(&app);
        Director::getInstance()->reset();
    }
    RecordingApp app;
};

TEST_F(ApplicationTest, AsksForTheContextBeforeTheViewAndMakesTheViewBeforeLaunch) {
    app.endAfter = 3;
    // Ending through the director counts as success, so the exit code is 0.
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs:noview", "launch:view"}));
    eng::GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_TRUE(GLView::hasGLContextAttrs());
    // Put into one list, so that a mismatch prints the whole set of attributes.
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits, attrs.multisamplingCount}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
    EXPECT_EQ(app.updates, 3);
    EXPECT_TRUE(Director::getInstance()->hasEnded());
    EXPECT_EQ(eng::Application::getInstance(), &app);
}

TEST_F(ApplicationTest, WithoutAHostViewTheLaunchFindsNone) {
    // An empty host frame means that no view is made, yet the launch callback still runs.
    app.setHostFrameSize(Size(0.0f, 0.0f));
    app.setFrameLimit(1);
    app.run();
    EXPECT_EQ(app.calls.back(), "launch:noview");
}

// A refused launch gives exit code 1, and the loop is not entered.
TEST_F(ApplicationTest, AFailedLaunchRunsNoFrame) {
    app.launches = false;
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
}

TEST_F(ApplicationTest, BackgroundStopsPerFrameCallbacksAndForegroundRestartsThem) {
    // The limit makes run() return without ending the director, so the test can go on driving
    // frames by hand.
    app.setFrameLimit(2);
    app.run();
    // The later counts build on this one, so there is no point in going on if it is wrong.
    ASSERT_EQ(app.updates, 2);
    app.enterBackground();
    // These calls still reach the director, but while the animation is stopped they bring no
    // update. After the restart 5 frames add to the 2 from before, which makes 7.
    Director::getInstance()->runFrames(5);
    EXPECT_EQ(app.updates, 2);
    app.enterForeground();
    Director::getInstance()->runFrames(5);
    EXPECT_EQ(app.updates, 7);
    EXPECT_EQ(app.calls.back(), "foreground");
}

TEST_F(ApplicationTest, OpenURLRecordsTheAddressAndSucceeds) {
    EXPECT_TRUE(app.openURL("market://details?id=x"));
    EXPECT_EQ(app.getOpenedURLs(), std::vector<std::string>{"market://details?id=x"});
}

// Uses no fixture, because the fixture's own app member would be the current instance. An app
// registers itself when constructed and withdraws when destroyed.
TEST(ApplicationLifetime, NoneLivesAfterItsEnd) {
    {
        RecordingApp app;
        EXPECT_EQ(eng::Application::getInstance(), &app);
    }
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
}

class GLViewTest : public ::testing::Test {
protected:
    void TearDown() override { Director::getInstance()->reset(); }
};

TEST_F(GLViewTest, SettingTheViewGivesTheDirectorItsSizes) {
    GLView* view = GLView::createWithRect("t", eng::Rect(0, 0, 1080, 2160));
    Director::getInstance()->setOpenGLView(view);
    // A frame of 1080 pixels for a width of 720 gives a scale of 1.5, so the visible height is
    // 2160 / 1.5 = 1440.
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(view->getViewName(), "t");
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(1080, 2160));
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(720, 1440));
    EXPECT_EQ(view->getVisibleSize(), Size(720, 1440));
    // Changing the policy on a view already in use must reach the director too. Now the height
    // decides: the scale is 2160 / 1280 = 1.6875 and the visible width 1080 / 1.6875 = 640.
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(640, 1280));
}

struct FramePoint {
    Size frame;
    ResolutionPolicy policy;
    Vec2 pixel;  // y down
    // In design units with y up, so the top row of pixels maps to the full visible height.
    Vec2 world;
};

class GLViewFrameToWorld : public GLViewTest, public ::testing::WithParamInterface<FramePoint> {};

// Divides by the scale and turns y over. For a frame of 1200 x 1920 with fixed height the scale is
// 1.5 and 800 x 1280 is visible, so pixel (1200, 960) becomes (800, 1280 - 640) = (800, 640).
TEST_P(GLViewFrameToWorld, ConvertsByScaleAndViewport) {
    const FramePoint& c = GetParam();
    GLView* view = GLView::createWithRect("t", eng::Rect(eng::Vec2::ZERO, c.frame));
    Director::getInstance()->setOpenGLView(view);
    view->setDesignResolutionSize(720, 1280, c.policy);
    Vec2 world = view->frameToWorld(c.pixel.x, c.pixel.y);
    EXPECT_NEAR(world.x, c.world.x, 1e-3);
    EXPECT_NEAR(world.y, c.world.y, 1e-3);
}

// Covers corners, edges and centers, on frames equal to, larger and smaller than the design size.
// In the last one the scale is 2/3 and the visible height 1281, which is why its center is at
// 640.5.
INSTANTIATE_TEST_SUITE_P(
    Policies, GLViewFrameToWorld,
    ::testing::Values(
        FramePoint{{720, 1280}, ResolutionPolicy::FIXED_WIDTH, {0, 0}, {0, 1280}},
        FramePoint{{720, 1280}, ResolutionPolicy::FIXED_HEIGHT, {360, 1280}, {360, 0}},
        FramePoint{{1080, 2160}, ResolutionPolicy::FIXED_WIDTH, {540, 0}, {360, 1440}},
        FramePoint{{1080, 2160}, ResolutionPolicy::FIXED_WIDTH, {1080, 2160}, {720, 0}},
        FramePoint{{1200, 1920}, ResolutionPolicy::FIXED_HEIGHT, {0, 1920}, {0, 0}},
        FramePoint{{1200, 1920}, ResolutionPolicy::FIXED_HEIGHT, {1200, 960}, {800, 640}},
        FramePoint{{480, 854}, ResolutionPolicy::FIXED_WIDTH, {240, 427}, {360, 640.5f}}));

TEST_F(GLViewTest, HostTouchesReachListenersAtWorldAndViewLocations) {
    eng::Scene* scene = eng::Scene::create();
    Director::getInstance()->runWithScene(scene);
    // No design size is set here, so the expected locations rest on the default, which gives a
    // scale of 1.5 for this frame.
    GLView* view = GLView::createWithRect("t", eng::Rect(0, 0, 1080, 2160));
    Director::getInstance()->setOpenGLView(view);
    std::vector<std::string> calls;
    std::vector<Vec2> worlds, views;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        calls.push_back("began" + std::to_string(t->getId()));
        worlds.push_back(t->getLocation());
        views.push_back(t->getLocationInView());
        // Claims the touch for this listener; the moved, ended and cancelled calls expected below
        // depend on it.
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) { calls.push_back("moved" + std::to_string(t->getId())); };
    listener->onTouchEnded = [&](eng::Touch* t, eng::Event*) { calls.push_back("ended" + std::to_string(t->getId())); };
    listener->onTouchCancelled = [&](eng::Touch* t, eng::Event*) {
        calls.push_back("cancelled" + std::to_string(t->getId()));
    };
    // Ties the listener to the scene, which is already running at this point.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);

    // The handlers take parallel arrays and a count, the way a host reports several fingers at
    // once; here the count is 1.
    intptr_t ids[] = {0};
    float xs[] = {540.0f};
    float ys[] = {540.0f};
    view->handleTouchesBegin(1, ids, xs, ys);
    xs[0] = 600.0f;
    view->handleTouchesMove(1, ids, xs, ys);
    view->handleTouchesEnd(1, ids, xs, ys);
    // A second touch with another id, as the first has ended. It covers the cancelled path and
    // shows that ids reach the listener unchanged.
    ids[0] = 1;
    view->handleTouchesBegin(1, ids, xs, ys);
    view->handleTouchesCancel(1, ids, xs, ys);

    EXPECT_EQ(calls, (std::vector<std::string>{"began0", "moved0", "ended0", "began1", "cancelled1"}));
    // Guards the indexing below in case no touch arrived.
    ASSERT_FALSE(worlds.empty());
    // Pixel (540, 540) is 360 units from the left and from the top. The view location keeps y down
    // and stays (360, 360), while the world location counts from the bottom: 1440 - 360 = 1080.
    EXPECT_EQ(worlds[0], Vec2(360, 1080));
    EXPECT_EQ(views[0], Vec2(360, 360));
}

}  // namespace
