/*
 * Checks how single touches are routed to listeners. The usual listener appends "tag:phase" to one
 * shared list, touches are injected by hand, and the list is compared as a whole, so order and
 * stray calls both count. A press goes through the listeners front to back; one that returns true
 * claims that touch id and is sent its later phases. Injected phases arrive within the call,
 * queued ones at the start of the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"

namespace {

using eng::Director;
using eng::EventListenerTouchOneByOne;
using eng::Node;
using eng::Vec2;

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
        dispatcher = Director::getInstance()->getEventDispatcher();
        input = dispatcher->getInputInjector();
    }
    // Some tests end with a touch still down or a listener registered; the reset clears both, so
    // nothing carries over into the next test.
    void TearDown() override { Director::getInstance()->reset(); }

    // A listener that records every phase as "tag:phase".
    EventListenerTouchOneByOne* recorder(const std::string& tag, bool claims, bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // Copies tag, since the parameter is a reference that need not live as long as the
        // listener. The value returned is the claim: after false, no later phase of this touch
        // comes here.
        l->onTouchBegan = [this, tag, claims](eng::Touch*, eng::Event*) {
            calls.push_back(tag + ":began");
            return claims;
        };
        l->onTouchMoved = [this, tag](eng::Touch*, eng::Event*) { calls.push_back(tag + ":moved"); };
        l->onTouchEnded = [this, tag](eng::Touch*, eng::Event*) { calls.push_back(tag + ":ended"); };
        l->onTouchCancelled = [this, tag](eng::Touch*, eng::Event*) { calls.push_back(tag + ":cancelled"); };
        return l;
    }
    // A higher z lies in front and hears the press earlier, whatever the order of the calls. The
    // listener is returned so that a test can swap its callbacks or flags after registering it.
    EventListenerTouchOneByOne* onNode(const std::string& tag, int z, bool claims, bool swallows) {
        Node* node = Node::create();
        scene->addChild(node, z);
        auto* l = recorder(tag, claims, swallows);
        dispatcher->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    void drag() {
        input->touchBegan(0, {10, 10});
        input->touchMoved(0, {20, 20});
        input->touchEnded(0, {20, 20});
    }
    using Calls = std::vector<std::string>;

    eng::Scene* scene = nullptr;
    eng::EventDispatcher* dispatcher = nullptr;
    eng::InputInjector* input = nullptr;
    Calls calls;
};

// front returns true with swallowing on, so the press never gets to back. Having made no claim,
// back is left out of the move and the end too.
TEST_F(TouchTest, FrontClaimerThatSwallowsKeepsTheTouch) {
    onNode("back", 0, true, false);
    onNode("front", 1, true, true);
    drag();
    EXPECT_EQ(calls, (Calls{"front:began", "front:moved", "front:ended"}));
}

TEST_F(TouchTest, NonSwallowingClaimerSharesTheTouch) {
    onNode("back", 0, true, false);
    onNode("front", 1, true, false);
    drag();
    EXPECT_EQ(calls,
              (Calls{"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"}));
}

TEST_F(TouchTest, OnlyClaimersHearMovesAndEnd) {
    onNode("c", 0, true, false);
    onNode("b", 1, false, true);  // declines: its swallow flag does not matter
    onNode("a", 2, true, false);
    drag();
    EXPECT_EQ(calls, (Calls{"a:began", "b:began", "c:began", "a:moved", "c:moved", "a:ended", "c:ended"}));
}

TEST_F(TouchTest, CancelReachesOnlyClaimers) {
    onNode("b", 0, false, false);
    onNode("a", 1, true, false);
    input->touchBegan(3, {1, 1});
    input->touchCancelled(3, {1, 1});
    EXPECT_EQ(calls, (Calls{"a:began", "b:began", "a:cancelled"}));
}

// The swallow flag is read after the callback returns, so the value set inside it decides for that
// same phase. Began sets false and board hears the press; moved sets true and board misses the
// move; ended sets false and board hears the release. Missing the move does not cost board its
// claim.
TEST_F(TouchTest, SwallowChangedInsideACallbackAppliesToTheRestOfTheTouch) {
    onNode("board", 0, true, false);
    EventListenerTouchOneByOne* layer = onNode("layer", 1, true, true);
    // Like a tutorial layer: lets the press through, keeps the drag, lets the release through.
    layer->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        calls.push_back("layer:began");
        layer->setSwallowTouches(false);
        return true;
    };
    layer->onTouchMoved = [&](eng::Touch*, eng::Event*) {
        calls.push_back("layer:moved");
        layer->setSwallowTouches(true);
    };
    layer->onTouchEnded = [&](eng::Touch*, eng::Event*) {
        calls.push_back("layer:ended");
        layer->setSwallowTouches(false);
    };
    drag();
    EXPECT_EQ(calls, (Calls{"layer:began", "board:began", "layer:moved", "layer:ended", "board:ended"}));
}

// blocker claims with swallowing off, so the silence of below can come from stopPropagation alone.
TEST_F(TouchTest, StopPropagationInBeganStopsEvenWithoutSwallowing) {
    onNode("below", 0, true, false);
    EventListenerTouchOneByOne* blocker = onNode("blocker", 100000, true, false);
    blocker->onTouchBegan = [&](eng::Touch*, eng::Event* e) {
        calls.push_back("blocker:began");
        e->stopPropagation();
        return true;
    };
    input->touchBegan(0, {0, 0});
    EXPECT_EQ(calls, (Calls{"blocker:began"}));
}

// Negative fixed priorities come first in ascending order, then the scene graph, then positive
// ones. They are registered as 1, node, -1, -3, so the expected list cannot come from registration
// order.
TEST_F(TouchTest, FixedPrioritiesSurroundTheSceneGraph) {
    dispatcher->addEventListenerWithFixedPriority(recorder("+1", false, false), 1);
    onNode("node", 0, false, false);
    dispatcher->addEventListenerWithFixedPriority(recorder("-1", false, false), -1);
    dispatcher->addEventListenerWithFixedPriority(recorder("-3", false, false), -3);
    input->touchBegan(0, {0, 0});
    EXPECT_EQ(calls, (Calls{"-3:began", "-1:began", "node:began", "+1:began"}));
}

TEST_F(TouchTest, ListenerRemovedMidTouchHearsNothingMore) {
    EventListenerTouchOneByOne* a = onNode("a", 0, true, false);
    input->touchBegan(0, {0, 0});
    dispatcher->removeEventListener(a);
    input->touchMoved(0, {1, 1});
    input->touchEnded(0, {1, 1});
    EXPECT_EQ(calls, (Calls{"a:began"}));
}

TEST_F(TouchTest, NodeDestroyedInsideItsOwnCallbackIsSafe) {
    Node* node = Node::create();
    scene->addChild(node, 1);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, node](eng::Touch*, eng::Event*) {
        // Recorded first: the removal can destroy this closure along with the listener, so nothing
        // it captured may be read afterwards.
        calls.push_back("began");
        node->removeFromParent();  // the last reference: node and listener go now
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(l, node);
    onNode("below", 0, true, false);
    // A frame runs before the drag so that the scene's hold on node is the last one left when the
    // callback removes it.
    Director::getInstance()->mainLoop();

    drag();
    EXPECT_EQ(calls, (Calls{"began", "below:began", "below:moved", "below:ended"}));
}

TEST_F(TouchTest, ClaimHeldWhilePausedIsDroppedAtTheEnd) {
    Node* node = Node::create();
    scene->addChild(node);
    EventListenerTouchOneByOne* l = recorder("a", true, false);
    dispatcher->addEventListenerWithSceneGraphPriority(l, node);
    input->touchBegan(0, {0, 0});
    // The listener of a paused node misses the end, so the final list has no "a:ended", but its
    // claim must go with the touch all the same.
    node->pause();
    input->touchEnded(0, {0, 0});
    node->resume();
    EXPECT_FALSE(l->hasClaimed(0));

    l->onTouchBegan = [this](eng::Touch*, eng::Event*) {
        calls.push_back("a:declined");
        return false;
    };
    // Id 0 is used again. A claim left from the first touch would let the move through to the
    // recorder's onTouchMoved and add "a:moved".
    input->touchBegan(0, {0, 0});
    input->touchMoved(0, {5, 5});
    EXPECT_EQ(calls, (Calls{"a:began", "a:declined"}));
}

TEST_F(TouchTest, BeganForATouchStillDownCancelsTheOldOne) {
    onNode("a", 0, true, false);
    input->touchBegan(0, {0, 0});
    // The same id goes down twice without an end: the old touch is cancelled before the new press
    // is delivered, and the new one takes its place, so the count stays at 1.
    input->touchBegan(0, {5, 5});
    EXPECT_EQ(calls, (Calls{"a:began", "a:cancelled", "a:began"}));
    EXPECT_EQ(input->getActiveTouchCount(), 1u);
}

TEST_F(TouchTest, MovesAndEndsOfUnknownTouchesAreIgnored) {
    onNode("a", 0, true, false);
    input->touchMoved(4, {0, 0});
    input->touchEnded(4, {0, 0});
    input->touchCancelled(4, {0, 0});
    EXPECT_TRUE(calls.empty());
}

TEST_F(TouchTest, TouchesAreRoutedByTheirOwnId) {
    EventListenerTouchOneByOne* a = onNode("a", 0, true, false);
    input->touchBegan(1, {0, 0});
    // From here a declines, so it holds touch 1 but not touch 2. This callback records nothing,
    // which is why the list has a single "a:began"; the "a:moved" is from touch 1.
    a->onTouchBegan = [](eng::Touch*, eng::Event*) { return false; };
    input->touchBegan(2, {0, 0});
    input->touchMoved(2, {1, 1});
    input->touchMoved(1, {1, 1});
    EXPECT_EQ(calls, (Calls{"a:began", "a:moved"}));
    EXPECT_TRUE(a->hasClaimed(1));
    EXPECT_FALSE(a->hasClaimed(2));
}

TEST_F(TouchTest, DisabledListenerIsSkipped) {
    EventListenerTouchOneByOne* a = onNode("a", 1, true, true);
    onNode("b", 0, true, true);
    // A disabled listener does not swallow either: a lies in front with swallowing on, yet the
    // press gets through to b.
    a->setEnabled(false);
    input->tap(0, {0, 0});
    EXPECT_EQ(calls, (Calls{"b:began", "b:ended"}));
}

TEST_F(TouchTest, TouchCarriesWorldAndViewLocations) {
    Director::getInstance()->setFrameSize({720, 1440});  // fixed width: visible 720 x 1440
    auto* l = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    l->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    l->onTouchMoved = [&seen](eng::Touch* t, eng::Event*) {
        // Overwritten on each move, so the checks see the second one: previous is (110, 230) from
        // the first move, while start stays at the press.
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(),
                t->getDelta(),    t->getLocationInView(),   t->getStartLocationInView()};
        EXPECT_EQ(t->getId(), 7);
    };
    dispatcher->addEventListenerWithFixedPriority(l, 1);
    input->touchBegan(7, {100, 200});
    input->touchMoved(7, {110, 230});
    input->touchMoved(7, {130, 240});
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], Vec2(130, 240));
    EXPECT_EQ(seen[1], Vec2(110, 230));
    EXPECT_EQ(seen[2], Vec2(100, 200));
    EXPECT_EQ(seen[3], Vec2(20, 10));
    // View coordinates measure y from the top: 1440 - 240 = 1200 here, and 1440 - 200 = 1240 for
    // the start.
    EXPECT_EQ(seen[4], Vec2(130, 1200));
    EXPECT_EQ(seen[5], Vec2(100, 1240));
    EXPECT_EQ(eng::Touch::fromView({130, 1200}), Vec2(130, 240));
}

TEST_F(TouchTest, EventNamesTheNodeOfTheListenerBeingCalled) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<Node*> targets;
    auto* bound = EventListenerTouchOneByOne::create();
    bound->onTouchBegan = [&targets](eng::Touch*, eng::Event* e) {
        targets.push_back(e->getCurrentTarget());
        return false;
    };
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [&targets](eng::Touch*, eng::Event* e) {
        targets.push_back(e->getCurrentTarget());
        return false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(bound, node);
    // Priority 1 comes after the scene graph, so node is recorded first. A listener with a fixed
    // priority has no node, and its target is null.
    dispatcher->addEventListenerWithFixedPriority(fixed, 1);
    input->touchBegan(0, {0, 0});
    EXPECT_EQ(targets, (std::vector<Node*>{node, nullptr}));
}

// Within a frame, queued touches come first, then updates, then functions handed to the game
// thread. A task posted from the touch callback therefore still runs in frame 1, after that
// frame's update.
TEST_F(TouchTest, QueuedTouchArrivesAtTheStartOfTheNextFrame) {
    Director* director = Director::getInstance();
    eng::Scheduler* scheduler = director->getScheduler();
    int updater = 0;
    // The address of updater is the key for this update; the same address is given to
    // unscheduleUpdate before the local goes out of scope.
    scheduler->scheduleUpdate(&updater, 0, false, [this](float) { calls.push_back("update"); });
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&, scheduler](eng::Touch*, eng::Event*) {
        calls.push_back("began@" + std::to_string(director->getTotalFrames()));
        scheduler->performFunctionInGameThread(
            [&] { calls.push_back("task@" + std::to_string(director->getTotalFrames())); });
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(l, scene);

    director->mainLoop();  // frame 0
    input->queueTouchBegan(0, {1, 1});
    EXPECT_TRUE(calls.size() == 1 && !input->isTouchDown(0));
    director->mainLoop();  // frame 1
    EXPECT_EQ(calls, (Calls{"update", "began@1", "update", "task@1"}));
    EXPECT_TRUE(input->isTouchDown(0));
    scheduler->unscheduleUpdate(&updater);
}

TEST_F(TouchTest, QueuedPhasesKeepTheirOrderWithinAFrame) {
    onNode("a", 0, true, false);
    input->queueTouchBegan(0, {0, 0});
    input->queueTouchMoved(0, {1, 0});
    input->queueTouchEnded(0, {1, 0});
    input->queueTouchBegan(1, {0, 0});
    input->queueTouchCancelled(1, {0, 0});
    EXPECT_TRUE(calls.empty());
    // One frame drains the whole queue in order, with no phase merged or put off to a later frame.
    Director::getInstance()->mainLoop();
    EXPECT_EQ(calls, (Calls{"a:began", "a:moved", "a:ended", "a:began", "a:cancelled"}));
    EXPECT_EQ(input->getActiveTouchCount(), 0u);
}

TEST_F(TouchTest, ResetForgetsTouchesInFlight) {
    onNode("a", 0, true, false);
    input->touchBegan(0, {0, 0});
    // input and dispatcher are still used after the reset: it empties them and leaves the objects
    // in place. TearDown then resets a second time.
    Director::getInstance()->reset();
    EXPECT_EQ(input->getActiveTouchCount(), 0u);
    EXPECT_FALSE(dispatcher->hasEventListener(EventListenerTouchOneByOne::LISTENER_ID));
}

}  // namespace
