/*
 * Checks in which frame and in which order the scheduler runs node timers, per-target updates,
 * closures posted to the game thread and queued input. The fixture starts the shared Director with
 * a new scene, and a test then advances time itself through runFrames or mainLoop. The expected
 * frame numbers rest on a step of 1/60 s per frame. Since the Director is shared between tests,
 * TearDown resets it so that timers and queued work do not reach the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"

using eng::Director;
using eng::Node;
using eng::Scheduler;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
        scheduler = Director::getInstance()->getScheduler();
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // The frames (counted from 1 after arming) in which the armed callback runs.
    std::vector<uint64_t> framesOfCalls(const std::function<void(Node*, std::function<void(float)>)>& arm,
                                        int frames) {
        std::vector<uint64_t> at;
        uint64_t start = Director::getInstance()->getTotalFrames();
        Node* n = Node::create();
        scene->addChild(n);
        // The frame counter still holds the number of finished frames while a callback runs, hence
        // the added 1: a call in the first frame after arming gives start + 1 - start = 1.
        arm(n, [&at, start](float) { at.push_back(Director::getInstance()->getTotalFrames() + 1 - start); });
        Director::getInstance()->runFrames(frames);
        // The callback refers to the local vector, so its node leaves the stage before that vector
        // goes out of scope.
        n->removeFromParent();
        return at;
    }

    eng::Scene* scene = nullptr;
    Scheduler* scheduler = nullptr;
};

TEST_F(SchedulerTest, KeyedTimersFireOnTheFramesTheirTimesGive) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<uint64_t> frames;
    };
    // Repeat counts the calls after the first: 2 gives three calls, 0 gives one. In the last row
    // the delay of 1/60 s ends in frame 1 and the interval of 1/30 s adds two frames, hence 1 and
    // 3.
    const Case cases[] = {
        {"every frame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"every 0.1 s", 0.1f, Scheduler::REPEAT_FOREVER, 0.0f, {6}},
        {"one shot after 0.05 s", 0.0f, 0, 0.05f, {3}},
        {"three calls", 0.0f, 2, 0.0f, {1, 2, 3}},
        {"delay then interval", 1.0f / 30, 1, 1.0f / 60, {1, 3}},
    };
    for (const Case& c : cases) {
        auto at = framesOfCalls(
            [&](Node* n, std::function<void(float)> cb) {
                n->schedule(cb, c.interval, c.repeat, c.delay, "k");
            },
            10);
        EXPECT_EQ(at, c.frames) << c.name;
    }
}

TEST_F(SchedulerTest, TimerGetsTheTimeSinceItsLastCall) {
    std::vector<float> dts;
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([&](float dt) { dts.push_back(dt); }, 0.05f, "k");
    Director::getInstance()->runFrames(6);
    // 0.05 s is three frames, so six frames hold two calls. The first gets the summed 0.05 s
    // rather than one frame's 1/60 s.
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_NEAR(dts[0], 0.05f, 1e-4);
}

TEST_F(SchedulerTest, SameKeyTwiceMakesOneTimer) {
    int calls = 0;
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([&](float) { ++calls; }, "k");
    n->schedule([&](float) { ++calls; }, "k");
    Director::getInstance()->runFrames(2);
    // Two separate timers would have counted to 4 in these two frames.
    EXPECT_EQ(calls, 2);
    n->unschedule("k");
    Director::getInstance()->runFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(n->isScheduled("k"));
}

TEST_F(SchedulerTest, OneShotCanUnscheduleAndRescheduleItself) {
    int calls = 0;
    Node* n = Node::create();
    scene->addChild(n);
    // The closure captures itself by reference, so this variable has to live through the frames
    // below. It rearms under the key of the timer that is just running, so ending the old timer
    // must not take the new one along.
    std::function<void(float)> again = [&](float) {
        ++calls;
        if (calls < 3) n->scheduleOnce(again, 0.0f, "again");
    };
    n->scheduleOnce(again, 0.0f, "again");
    Director::getInstance()->runFrames(5);
    // Five frames leave room for more calls; the count stays at 3 because the third call does not
    // rearm.
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, ATimerReplacedFromItsOwnCallFinishesThatCallAndRunsTheNewOneNextFrame) {
    std::vector<std::string> calls;
    Node* n = Node::create();
    scene->addChild(n);
    // Captures too large to live inside the function object: replacing it early would free them.
    const std::string first(64, 'a');
    n->schedule(
        [&calls, n, first](float) {
            n->schedule([&calls](float) { calls.push_back("second"); }, "k");
            calls.push_back(first.substr(0, 5));
        },
        "k");
    Director::getInstance()->runFrames(3);
    // The old callback runs in frame 1, the new one in frames 2 and 3. A new timer that also ran
    // in the pass that created it would add a fourth entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"aaaaa", "second", "second"}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrder) {
    std::string order;
    // The ints only lend their addresses, which identify the targets.
    int a, b, c;
    scheduler->scheduleUpdate(&a, 1, false, [&](float) { order += 'a'; });
    scheduler->scheduleUpdate(&b, 0, false, [&](float) { order += 'b'; });
    scheduler->scheduleUpdate(&c, 1, false, [&](float) { order += 'c'; });
    Director::getInstance()->mainLoop();
    EXPECT_EQ(order, "bac");
}

TEST_F(SchedulerTest, UpdateAddedDuringAPassStartsNextFrame) {
    std::string order;
    int a, b;
    // The lower number would put b ahead of a, but a pass under way does not pick it up: frame 1
    // gives "a", frame 2 gives "ba".
    scheduler->scheduleUpdate(&a, 0, false, [&](float) {
        order += 'a';
        if (!scheduler->isUpdateScheduled(&b))
            scheduler->scheduleUpdate(&b, -1, false, [&](float) { order += 'b'; });
    });
    Director::getInstance()->runFrames(2);
    EXPECT_EQ(order, "aba");
}

TEST_F(SchedulerTest, GameThreadQueueOrderWithinAndAcrossFrames) {
    std::vector<std::string> log;
    auto frame = [] { return std::to_string(Director::getInstance()->getTotalFrames()); };
    int target;
    scheduler->scheduleUpdate(&target, 0, false, [&](float) {
        // Posts in the first frame only, so the second frame shows nothing but what was left over.
        if (Director::getInstance()->getTotalFrames() != 0) return;
        log.push_back("update@" + frame());
        scheduler->performFunctionInGameThread([&] {
            log.push_back("task1@" + frame());
            scheduler->performFunctionInGameThread([&] { log.push_back("nested@" + frame()); });
        });
        scheduler->performFunctionInGameThread([&] { log.push_back("task2@" + frame()); });
        log.push_back("after-post@" + frame());
    });
    Director::getInstance()->runFrames(2);
    // Posted closures wait until the update has returned, then run in posting order in the same
    // frame. One posted by a running closure waits for the next frame, so a closure that reposts
    // itself cannot hold up a frame forever.
    EXPECT_EQ(log, (std::vector<std::string>{"update@0", "after-post@0", "task1@0", "task2@0", "nested@1"}));
}

TEST_F(SchedulerTest, AResetOfTheDirectorDropsQueuedClosuresUnrun) {
    bool ran = false;
    scheduler->performFunctionInGameThread([&] { ran = true; });
    Director::getInstance()->reset();
    // With a scene running again, the next mainLoop is a frame in which a surviving closure would
    // have run.
    Director::getInstance()->runWithScene(eng::Scene::create());
    Director::getInstance()->mainLoop();
    EXPECT_FALSE(ran);
    EXPECT_EQ(scheduler->pendingGameThreadTasks(), 0u);
}

TEST_F(SchedulerTest, QueuedInputPostsRunInTheSameFrame) {
    std::vector<std::string> log;
    Director* d = Director::getInstance();
    // Queued input runs before the posted closures of its frame, so what a touch handler posts is
    // not a frame late.
    d->queueInput([&] {
        log.push_back("touch@" + std::to_string(d->getTotalFrames()));
        scheduler->performFunctionInGameThread(
            [&] { log.push_back("task@" + std::to_string(d->getTotalFrames())); });
    });
    d->mainLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"touch@0", "task@0"}));
}

TEST_F(SchedulerTest, TasksPostedFromAnotherThreadArrive) {
    bool ran = false;
    std::thread poster([&] { scheduler->performFunctionInGameThread([&] { ran = true; }); });
    // After the join the closure is surely posted, so the check below shows that it waits for the
    // loop instead of running on the posting thread.
    poster.join();
    EXPECT_FALSE(ran);
    Director::getInstance()->mainLoop();
    EXPECT_TRUE(ran);
}

TEST_F(SchedulerTest, TimeScaleScalesEveryDelta) {
    scheduler->setTimeScale(2.0f);
    auto at =
        framesOfCalls([](Node* n, std::function<void(float)> cb) { n->scheduleOnce(cb, 0.1f, "k"); }, 10);
    // At scale 2 a frame counts as 1/30 s, so 0.1 s is reached in frame 3 instead of 6.
    EXPECT_EQ(at, (std::vector<uint64_t>{3}));
}

}  // namespace
