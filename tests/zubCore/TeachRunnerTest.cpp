/*
 * Drives the tutorial runner through steps whose callbacks write to a shared log, and checks the
 * order of calls, the frame counts and the lifetime of the layer. A case registers its step types,
 * starts a tutorial, then runs whole frames or injects touches and compares the notes taken since
 * the last look. Hooks run inside the callbacks, so a case can advance the runner from within an
 * enter, an update or a touch. Registration has to come before the start, because the start enters
 * step 0 at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Scheduler.h"
#include "tests/zubCore/TeachStage.h"

namespace fwtest {
namespace {

using m3test::TeachStep;
using Layer = qz::UITeachLayerBase;

// Step types of the test's own, on declared ids the framework set would use: each notes its calls
// with the step and the layer's step frame; hooks let a case act inside them.
constexpr int FIRST = 0, SECOND = 1, UNREGISTERED = 6;

class TeachRunnerTest : public TeachStage {
protected:
    // The fields are filled by position, so {nullptr, f} sets the update hook alone and their
    // order matters. An empty function means that nothing extra is done.
    struct Hooks {
        std::function<void(Layer*, int step)> enter;
        std::function<void(Layer*, int step)> update;
        std::function<bool(Layer*)> began;
    };

    // The callbacks copy the name and the hooks, which may therefore be temporaries, but they hold
    // the fixture by pointer and are good only while its test runs.
    void registerNoting(int type, const std::string& name, Hooks hooks = {}) {
        qz::TeachSourceTypeCallBackData record;
        record.onEnter_ = [this, name, hooks](Layer* layer, int, int step) {
            // The note is written before the hook runs, so when a hook advances the runner, this
            // step's note stands ahead of those the advance causes.
            note(name + " enter " + std::to_string(step) + " frame " + std::to_string(layer->getStepFrame()));
            if (hooks.enter) hooks.enter(layer, step);
        };
        record.onUpdateCallBack_ = [this, name, hooks](Layer* layer, int, int step, float) {
            note(name + " update " + std::to_string(layer->getStepFrame()));
            if (hooks.update) hooks.update(layer, step);
        };
        record.onTouchBeganCallBack_ = [this, name, hooks](Layer* layer, eng::Touch*, eng::Event*, int, int) {
            note(name + " began");
            // With no hook the step answers true and so claims the touch.
            return hooks.began ? hooks.began(layer) : true;
        };
        record.onTouchMovedCallBack_ = [this, name](Layer*, eng::Touch*, eng::Event*, int, int) {
            note(name + " moved");
        };
        record.onTouchEndedCallBack_ = [this, name](Layer*, eng::Touch*, eng::Event*, int, int) {
            note(name + " ended");
        };
        runner()->registerTeachSourceTypeCallBack(type, record);
    }
    void note(const std::string& what) { log.push_back(what); }
    // The notes since the last look.
    std::vector<std::string> taken() {
        std::vector<std::string> notes;
        // Swapping with an empty vector hands the notes over and empties the log in one go, so the
        // next comparison sees only what came later.
        notes.swap(log);
        return notes;
    }
    void start(const std::vector<m3test::TeachTutorial>& tutorials, int index = 0) {
        // A fatal assertion leaves only this helper: a failed load skips the run, and the test
        // body goes on with the failure recorded.
        ASSERT_TRUE(m3test::loadTutorials(tutorials));
        runner()->runTeachByIndex(index);
    }

    std::vector<std::string> log;
};

using Notes = std::vector<std::string>;

// The step frame counts up after an update and not before it, which is why the enter and the first
// update both read 0 and three frames give 0, 1 and 2.
TEST_F(TeachRunnerTest, EnterSeesFrameZeroAndSoDoesTheFirstUpdateThenOneMore) {
    registerNoting(FIRST, "A");
    start({{TeachStep{FIRST}}});
    EXPECT_EQ(taken(), Notes{"A enter 0 frame 0"}) << "inside the start";
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getParent(), topLayerNode()) << "above every form";
    EXPECT_EQ(layer()->getUIElementName(), "teach");
    EXPECT_TRUE(layer()->isSwallowTouches());
    frames(3);
    EXPECT_EQ(taken(), (Notes{"A update 0", "A update 1", "A update 2"}));
}

// A posted advance is queued, so "A posted" is noted before B is entered, though both fall in one
// frame. B's first update waits for the next frame and reads 0 again.
TEST_F(TeachRunnerTest, APostedAdvanceEntersTheNextStepAfterTheCallbackReturnsInTheSameFrame) {
    registerNoting(FIRST, "A", {nullptr, [this](Layer*, int) {
                                    runner()->postNextTeachData();
                                    note("A posted");
                                }});
    registerNoting(SECOND, "B");
    start({{TeachStep{FIRST}, TeachStep{SECOND}}});
    taken();
    const uint64_t frame = eng::Director::getInstance()->getTotalFrames();
    frames(1);
    EXPECT_EQ(taken(), (Notes{"A update 0", "A posted", "B enter 1 frame 0"}));
    EXPECT_EQ(runner()->getCurrentStepIndex(), 1);
    frames(1);
    EXPECT_EQ(taken(), Notes{"B update 0"}) << "frame " << frame + 2;
}

// Advancing from the enter of the only step ends the tutorial within the start: the runner is no
// longer teaching, while the removal of the layer and the end callback wait for the next frame.
TEST_F(TeachRunnerTest, AOneStepTutorialRemovesTheLayerThenCallsTheEndCallbackWhichStays) {
    registerNoting(FIRST, "A", {[this](Layer*, int) { runner()->runNextTeachData(); }});
    // Declared outside the loop because the callback set in the first pass writes to both again in
    // the second.
    int ends = 0;
    std::vector<size_t> layersAtEnd;
    for (int run = 0; run < 2; ++run) {
        start({{TeachStep{FIRST}}});
        // Assigned after the start, whose step 0 already ended: the end still finds it.
        if (run == 0)
            runner()->endCallback = [&] {
                ++ends;
                // Counted inside the callback, so a 0 shows that the layer had left its parent by
                // then.
                layersAtEnd.push_back(topLayerNode()->getChildrenCount());
            };
        EXPECT_FALSE(runner()->isTeaching()) << "ending";
        EXPECT_EQ(runner()->getTeachLayer(), nullptr);
        EXPECT_EQ(topLayerNode()->getChildrenCount(), 1u) << "the layer goes with the queue";
        // Before the frame the count equals the pass, after it the pass plus one: 0 then 1, and 1
        // then 2 with the callback kept from the first pass.
        EXPECT_EQ(ends, run);
        frames(1);
        EXPECT_EQ(ends, run + 1);
    }
    EXPECT_EQ(layersAtEnd, (std::vector<size_t>{0, 0})) << "removed before the callback";
    EXPECT_TRUE(static_cast<bool>(runner()->endCallback)) << "the runner never clears it";
}

TEST_F(TeachRunnerTest, ABadIndexStartsNothingAndAStartWhileOneRunsIsRefused) {
    registerNoting(FIRST, "A");
    ASSERT_TRUE(m3test::loadTutorials({{TeachStep{FIRST}}, {TeachStep{FIRST}}}));
    // Two tutorials are loaded, so 0 and 1 are good and 2 is the first index past the end.
    for (int index : {-1, 2, 7}) {
        runner()->runTeachByIndex(index);
        EXPECT_FALSE(runner()->isTeaching()) << index;
        EXPECT_EQ(topLayerNode()->getChildrenCount(), 0u) << index;
    }
    runner()->runTeachByIndex(1);
    ASSERT_EQ(runner()->getCurrentTeachId(), 1);
    // Kept to show that the refused start does not put another layer in place of the running one.
    Layer* first = layer();
    // Emptied first, so that the message found below can only come from the refused start.
    eng::Log::clear();
    runner()->runTeachByIndex(0);
    EXPECT_EQ(runner()->getCurrentTeachId(), 1);
    EXPECT_EQ(layer(), first);
    EXPECT_EQ(topLayerNode()->getChildrenCount(), 1u);
    EXPECT_TRUE(eng::Log::contains("tutorial 1 is running; tutorial 0 is not started"));
    EXPECT_EQ(taken(), Notes{"A enter 0 frame 0"});
}

// Nothing would end a step of an unknown type: the layer would stay over the scene for good.
TEST_F(TeachRunnerTest, EnteringAnUnregisteredStepTypeEndsTheTutorial) {
    registerNoting(FIRST, "A", {[this](Layer*, int) { runner()->runNextTeachData(); }});
    // The first tutorial meets the unknown type at step 0, inside the start; the second meets it
    // at step 1, after A has advanced from its own enter.
    for (const m3test::TeachTutorial& tutorial :
         {m3test::TeachTutorial{TeachStep{UNREGISTERED}},
          m3test::TeachTutorial{TeachStep{FIRST}, TeachStep{UNREGISTERED}}}) {
        int ends = 0;
        // The counter belongs to one pass, so the callback is set anew each time; the one from the
        // pass before refers to a variable that is gone.
        runner()->endCallback = [&ends] { ++ends; };
        start({tutorial});
        EXPECT_FALSE(runner()->isTeaching());
        frames(1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(topLayerNode()->getChildrenCount(), 0u);
    }
}

// The claim belongs to the layer and not to the step: A advances and still claims the touch, so
// the move and the release reach B, which never saw a began.
TEST_F(TeachRunnerTest, ATouchClaimedUnderOneStepGoesOnToTheNextStep) {
    registerNoting(FIRST, "A", {nullptr, nullptr, [this](Layer*) {
                                    runner()->runNextTeachData();
                                    return true;
                                }});
    registerNoting(SECOND, "B");
    start({{TeachStep{FIRST}, TeachStep{SECOND}}});
    taken();
    press({100, 100});
    move({120, 100});
    release({120, 100});
    EXPECT_EQ(taken(), (Notes{"A began", "B enter 1 frame 0", "B moved", "B ended"}));
    EXPECT_TRUE(below.heard.empty()) << "swallowed";
}

TEST_F(TeachRunnerTest, AReplacedSceneLeavesTheRunnerIdleAndTouchesNoFreedLayer) {
    registerNoting(FIRST, "A", {nullptr, [](Layer*, int step) {
                                    if (step == 0) runner()->postNextTeachData();
                                }});
    registerNoting(SECOND, "B");
    int ends = 0;
    start({{TeachStep{FIRST}, TeachStep{SECOND}}});
    runner()->endCallback = [&ends] { ++ends; };
    // A weak handle can tell that the layer has gone without keeping it alive or reading its
    // memory.
    std::weak_ptr<qz::SelfWatcher> alive = layer()->getSelfWatcher();
    // Posted now, run after the scene has gone: an advance and the release of an automatic tap.
    runner()->postNextTeachData();
    eng::Scene* next = eng::Scene::create();
    eng::Director::getInstance()->replaceScene(next);
    // Every scene starts the form system anew, which lets the old layers go.
    next->setOnEnterCallback([next] { qz::UIManager::getInstance()->initUISystem(next); });
    frames(2);
    EXPECT_FALSE(runner()->isTeaching());
    EXPECT_EQ(runner()->getTeachLayer(), nullptr);
    EXPECT_TRUE(alive.expired()) << "the layer went with its scene";
    EXPECT_EQ(ends, 0) << "no end: the tutorial was dropped, not finished";
    // Drops the notes made so far; advancing or ending an idle runner must then add none and must
    // not call the end callback.
    taken();
    runner()->runNextTeachData();
    runner()->setTeachEnd();
    frames(2);
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(ends, 0);
    // The runner starts again on the new scene.
    runner()->runTeachByIndex(0);
    EXPECT_TRUE(runner()->isTeaching());
}

// If each advance entered the next step inside the running enter, 20,000 steps would nest as many
// calls. All of them are still entered before the start returns, and the end callback waits for
// one frame as it does elsewhere.
TEST_F(TeachRunnerTest, StepsThatMoveOnInTheirEnterRunOneAfterTheOtherWithoutDeepeningTheStack) {
    int entered = 0;
    qz::TeachSourceTypeCallBackData onward;
    onward.onEnter_ = [&entered](Layer*, int, int) {
        ++entered;
        runner()->runNextTeachData();
    };
    runner()->registerTeachSourceTypeCallBack(FIRST, onward);
    const m3test::TeachTutorial many(20000, TeachStep{FIRST});
    int ends = 0;
    runner()->endCallback = [&ends] { ++ends; };
    start({many});
    EXPECT_EQ(entered, 20000);
    EXPECT_FALSE(runner()->isTeaching());
    frames(1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace fwtest
