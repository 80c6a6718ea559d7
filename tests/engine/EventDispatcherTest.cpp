/*
 * Checks who hears an event, and in which order, when listeners have fixed priorities or are bound
 * to nodes. Handlers append a tag to a shared list as they run, and the tests compare that list
 * after a dispatch, which is complete when the dispatch call returns. One group of tests changes
 * the listeners in the middle of a dispatch, another follows bound listeners as their node enters,
 * leaves, pauses or dies, and the last ones send keys through the input injector. Where object
 * lifetime matters, a mainLoop call drains the release pool first, so that only the real owners
 * still hold the objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace {

using eng::Director;
using eng::EventCustom;
using eng::EventListenerCustom;
using eng::Node;

class CustomEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
        dispatcher = Director::getInstance()->getEventDispatcher();
    }
    // Resetting the Director ends the running scene and with it the state that the next test must
    // not inherit.
    void TearDown() override { Director::getInstance()->reset(); }

public:
    // Makes a listener that appends its tag when it hears the event. It is public because the
    // change functions of the parameter table call it from outside the class. The listener is held
    // only by the release pool, so it has to be added or retained before the next mainLoop.
    EventListenerCustom* recorder(const std::string& name, const std::string& tag) {
        return EventListenerCustom::create(name, [this, tag](EventCustom*) { calls.push_back(tag); });
    }

protected:
    // A child of the running scene, and therefore on stage at once. A higher z puts it further to
    // the front, where its listeners run earlier.
    Node* nodeOnStage(int z = 0) {
        Node* node = Node::create();
        scene->addChild(node, z);
        return node;
    }

    eng::Scene* scene = nullptr;
    eng::EventDispatcher* dispatcher = nullptr;
    // The tags in the order in which the handlers ran.
    std::vector<std::string> calls;
};

// Negative priorities run first, then listeners bound to nodes, then positive priorities. Inside a
// band the lower number goes first, and equal numbers keep the order of registration. A listener
// from addCustomEventListener counts as priority 1, so "+1 a" runs before "+1 b", which was added
// later.
TEST_F(CustomEventTest, ListenersRunByBandThenPriorityThenRegistration) {
    dispatcher->addEventListenerWithFixedPriority(recorder("e", "+2"), 2);
    dispatcher->addCustomEventListener("e", [this](EventCustom*) { calls.push_back("+1 a"); });
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "node"), nodeOnStage());
    dispatcher->addEventListenerWithFixedPriority(recorder("e", "-5 a"), -5);
    dispatcher->addEventListenerWithFixedPriority(recorder("e", "+1 b"), 1);
    dispatcher->addEventListenerWithFixedPriority(recorder("e", "-5 b"), -5);
    dispatcher->addEventListenerWithFixedPriority(recorder("e", "-9"), -9);

    dispatcher->dispatchCustomEvent("e");

    EXPECT_EQ(calls, (std::vector<std::string>{"-9", "-5 a", "-5 b", "node", "+1 a", "+1 b", "+2"}));
}

TEST_F(CustomEventTest, DispatchIsSynchronousAndOnlyForItsName) {
    int seen = 0;
    // User data is an untyped pointer, so the handler must know what the sender passed. A pointer
    // to a local is fine here, because the handlers are done before dispatchCustomEvent returns.
    dispatcher->addCustomEventListener(
        "count", [&seen](EventCustom* e) { seen += *static_cast<int*>(e->getUserData()); });
    dispatcher->addCustomEventListener("other", [&seen](EventCustom*) { seen = -100; });
    int value = 7;
    dispatcher->dispatchCustomEvent("count", &value);
    EXPECT_EQ(seen, 7);
    dispatcher->dispatchCustomEvent("count", &value);
    EXPECT_EQ(seen, 14);
    // A name without listeners is allowed and does nothing.
    dispatcher->dispatchCustomEvent("nobody");
    EXPECT_EQ(seen, 14);
}

// Carries its data in a subclass instead of the untyped user data pointer.
struct TextEvent : EventCustom {
    explicit TextEvent(const std::string& name) : EventCustom(name) {}
    std::string text;
};

TEST_F(CustomEventTest, SubclassedEventReachesHandlerThatCastsIt) {
    std::vector<std::string> texts;
    dispatcher->addCustomEventListener("board", [&texts](EventCustom* e) {
        // dispatchCustomEvent sends a plain event under the same name, for which the cast gives
        // null, so the handler must test the result.
        auto* typed = dynamic_cast<TextEvent*>(e);
        texts.push_back(typed ? typed->text : "<plain>");
    });
    TextEvent event("board");
    event.text = "hello";
    dispatcher->dispatchEvent(&event);
    dispatcher->dispatchCustomEvent("board");
    EXPECT_EQ(texts, (std::vector<std::string>{"hello", "<plain>"}));
}

TEST_F(CustomEventTest, StopPropagationEndsTheDispatch) {
    // Added first, but with 5 it runs after the stopper at -1, so the stop reaches it in time.
    dispatcher->addEventListenerWithFixedPriority(recorder("e", "late"), 5);
    dispatcher->addEventListenerWithFixedPriority(EventListenerCustom::create("e",
                                                                              [this](EventCustom* e) {
                                                                                  calls.push_back("stopper");
                                                                                  e->stopPropagation();
                                                                              }),
                                                  -1);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"stopper"}));
}

// What the first listener ("a") does during the first dispatch, and who runs in each of two dispatches.
struct ChangeDuringDispatch {
    const char* name;
    // Receives the test, for its recorder, and then the dispatcher and both listeners. It runs
    // from inside the handler of the first one.
    std::function<void(CustomEventTest*, eng::EventDispatcher*, EventListenerCustom* a,
                       EventListenerCustom* b)>
        change;
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// GoogleTest finds this function by its argument type and prints the case name in messages, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const ChangeDuringDispatch& c, std::ostream* os) {
    *os << c.name;
}

// TEST_P needs a fixture with a parameter interface. Deriving from the plain fixture keeps its
// scene, dispatcher and recorder.
class CustomEventChangeTest : public CustomEventTest,
                              public ::testing::WithParamInterface<ChangeDuringDispatch> {};

// Dispatches twice with a at priority 1 and b at 2. The first run shows what a change does to the
// dispatch that is already under way, and the second shows what is left afterwards.
TEST_P(CustomEventChangeTest, ChangesApplySafely) {
    const ChangeDuringDispatch& c = GetParam();
    EventListenerCustom* b = recorder("e", "b");
    bool changed = false;
    // Declared before the listener is made, because the handler captures this variable by
    // reference and hands it on to the change.
    EventListenerCustom* a = nullptr;
    a = EventListenerCustom::create("e", [&, this](EventCustom*) {
        calls.push_back("a");
        if (changed) return;
        // Set before the change runs, because one case dispatches the same event again from
        // inside. Set afterwards, the nested run would start the change over and over. It also
        // keeps the second dispatch from changing anything.
        changed = true;
        c.change(this, dispatcher, a, b);
    });
    dispatcher->addEventListenerWithFixedPriority(a, 1);
    dispatcher->addEventListenerWithFixedPriority(b, 2);
    // Only the dispatcher holds them from here on: removal must not leave them dangling.
    Director::getInstance()->mainLoop();

    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, c.first);
    calls.clear();
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, c.second);
}

// Removals count at once: a listener taken out before its turn is skipped in the running dispatch.
// Additions wait for the next dispatch. In the nested case the inner dispatch runs a and b
// completely before the outer one goes on to its own b, which gives a, a, b, b.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomEventChangeTest,
    ::testing::Values(
        ChangeDuringDispatch{"RemovesLaterListener",
                             [](CustomEventTest*, eng::EventDispatcher* d, EventListenerCustom*,
                                EventListenerCustom* b) { d->removeEventListener(b); },
                             {"a"},
                             {"a"}},
        ChangeDuringDispatch{"RemovesItself",
                             [](CustomEventTest*, eng::EventDispatcher* d, EventListenerCustom* a,
                                EventListenerCustom*) { d->removeEventListener(a); },
                             {"a", "b"},
                             {"b"}},
        ChangeDuringDispatch{
            "AddsListener",
            [](CustomEventTest* t, eng::EventDispatcher* d, EventListenerCustom*, EventListenerCustom*) {
                // Shares priority 1 with a but was registered later, so the next dispatch runs it
                // after a and ahead of b at 2.
                d->addEventListenerWithFixedPriority(t->recorder("e", "new"), 1);
            },
            {"a", "b"},
            {"a", "new", "b"}},
        ChangeDuringDispatch{"RemovesTheWholeName",
                             [](CustomEventTest*, eng::EventDispatcher* d, EventListenerCustom*,
                                EventListenerCustom*) { d->removeCustomEventListeners("e"); },
                             {"a"},
                             {}},
        ChangeDuringDispatch{"RemovesEverything",
                             [](CustomEventTest*, eng::EventDispatcher* d, EventListenerCustom*,
                                EventListenerCustom*) { d->removeAllEventListeners(); },
                             {"a"},
                             {}},
        ChangeDuringDispatch{
            "ReAddsARemovedListener",
            [](CustomEventTest*, eng::EventDispatcher* d, EventListenerCustom*, EventListenerCustom* b) {
                // By now the dispatcher holds the only reference, and removing the listener gives
                // that up. The extra reference keeps it alive until it is added again, and the
                // release then leaves the dispatcher as the owner.
                b->retain();
                d->removeEventListener(b);
                // Although b was still to come in the running dispatch, the new registration does
                // not count there. In the next one its priority -1 puts it before a.
                d->addEventListenerWithFixedPriority(b, -1);
                b->release();
            },
            {"a"},
            {"b", "a"}},
        ChangeDuringDispatch{"DispatchesAgainInside",
                             [](CustomEventTest*, eng::EventDispatcher* d, EventListenerCustom*,
                                EventListenerCustom*) { d->dispatchCustomEvent("e"); },
                             {"a", "a", "b", "b"},
                             {"a", "b"}}),
    [](const ::testing::TestParamInfo<ChangeDuringDispatch>& info) { return info.param.name; });

TEST_F(CustomEventTest, RemoveCustomEventListenersTakesEveryOwnerOfTheName) {
    dispatcher->addCustomEventListener("tip", [this](EventCustom*) { calls.push_back("fixed"); });
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("tip", "node"), nodeOnStage());
    dispatcher->addCustomEventListener("keep", [this](EventCustom*) { calls.push_back("keep"); });

    // Removal goes by name and takes fixed and node-bound listeners alike, while other names stay
    // untouched.
    dispatcher->removeCustomEventListeners("tip");
    dispatcher->dispatchCustomEvent("tip");
    dispatcher->dispatchCustomEvent("keep");

    EXPECT_EQ(calls, (std::vector<std::string>{"keep"}));
    EXPECT_FALSE(dispatcher->hasEventListener("tip"));
}

TEST_F(CustomEventTest, DispatcherRetainsListenersUntilRemoved) {
    EventListenerCustom* listener = recorder("e", "x");
    dispatcher->addEventListenerWithFixedPriority(listener, 3);
    EXPECT_EQ(listener->getReferenceCount(), 2u);  // the release pool's and the dispatcher's
    EXPECT_TRUE(listener->isRegistered());
    dispatcher->removeEventListener(listener);
    // Outside a dispatch the reference is given back immediately, so only the release pool's is
    // left.
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    EXPECT_FALSE(listener->isRegistered());
}

TEST_F(CustomEventTest, RefusedRegistrationsAddNothing) {
    Node* node = nodeOnStage();
    // Fixed priority 0 is refused. It lies between the negative and the positive band, where the
    // node-bound listeners run.
    dispatcher->addEventListenerWithFixedPriority(recorder("e", "zero"), 0);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "no node"), nullptr);
    // Without a callback no listener is made, and the answer is null.
    EXPECT_EQ(dispatcher->addCustomEventListener("e", nullptr), nullptr);
    EventListenerCustom* twice = recorder("e", "twice");
    dispatcher->addEventListenerWithFixedPriority(twice, 1);
    // A listener can be registered once only. The second attempt is ignored completely: the
    // listener keeps its fixed priority and gets no node.
    dispatcher->addEventListenerWithSceneGraphPriority(twice, node);

    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"twice"}));
    EXPECT_EQ(twice->getAssociatedNode(), nullptr);
    EXPECT_EQ(dispatcher->getListenerCount("e"), 1u);
}

// Of the three dispatches one meets a disabled listener and one a disabled dispatcher. Only the
// third is heard, and nothing that was missed is delivered later.
TEST_F(CustomEventTest, DisabledListenerAndDisabledDispatcherAreSilent) {
    EventListenerCustom* listener = recorder("e", "x");
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    listener->setEnabled(false);
    dispatcher->dispatchCustomEvent("e");
    listener->setEnabled(true);
    dispatcher->setEnabled(false);
    dispatcher->dispatchCustomEvent("e");
    dispatcher->setEnabled(true);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"x"}));
}

// Node-bound listeners follow their node.

TEST_F(CustomEventTest, NodeBoundListenerHearsOnlyWhileOnStage) {
    Node* node = Node::create();
    // The node is taken out of its parent twice and used again afterwards, so the test holds a
    // reference of its own and gives it back at the end.
    node->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "x"), node);

    dispatcher->dispatchCustomEvent("e");  // never added
    EXPECT_TRUE(calls.empty());

    scene->addChild(node);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);

    // Leaving without cleanup keeps the registration. The listener is merely silent, and it hears
    // again once the node is back under the running scene.
    node->removeFromParentAndCleanup(false);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);

    eng::Scene* other = eng::Scene::create();  // a scene that is not running
    // Having a scene as parent is not enough. The listener stays silent until that scene is the
    // running one.
    other->addChild(node);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);

    node->removeFromParentAndCleanup(false);
    scene->addChild(node);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 2u);
    node->release();
}

TEST_F(CustomEventTest, NodeBoundListenerPausesWithItsNode) {
    Node* node = nodeOnStage();
    EventListenerCustom* listener = recorder("e", "x");
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    // Pausing the node reaches the listener that is bound to it. The event sent meanwhile is
    // dropped and not kept for later, so only one call is counted after the resume.
    node->pause();
    EXPECT_TRUE(listener->isPaused());
    dispatcher->dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
    node->resume();
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CustomEventTest, ListenerAddedToAPausedRunningNodeStartsPaused) {
    Node* node = nodeOnStage();
    // The pause comes before the listener exists, so registration itself has to take over the
    // state of the node.
    node->pause();
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "x"), node);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
}

TEST_F(CustomEventTest, RecursivePauseAndRemovalReachDescendants) {
    Node* parent = nodeOnStage();
    Node* child = Node::create();
    parent->addChild(child);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "parent"), parent);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "child"), child);

    // The flag carries the pause down to the child, whose own node was never paused.
    dispatcher->pauseEventListenersForTarget(parent, true);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
    dispatcher->resumeEventListenersForTarget(parent, true);
    // Without the flag only the listener of the parent goes. The later call with true starts at
    // the same parent, which has none left, and still removes that of the child.
    dispatcher->removeEventListenersForTarget(parent, false);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"child"}));
    dispatcher->removeEventListenersForTarget(parent, true);
    EXPECT_FALSE(dispatcher->hasEventListener("e"));
}

TEST_F(CustomEventTest, ListenerGoesWithItsNode) {
    Node* node = nodeOnStage();
    EventListenerCustom* listener = recorder("e", "x");
    // Keeps the listener alive beyond its node, so that its state can be examined after both the
    // node and the dispatcher have let go of it.
    listener->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    node->removeFromParent();
    Director::getInstance()->mainLoop();  // drains the pool: the node is destroyed

    EXPECT_FALSE(listener->isRegistered());
    // The link to the node must be cleared, or the surviving listener would point to a destroyed
    // object.
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
    EXPECT_FALSE(dispatcher->hasEventListener("e"));
    dispatcher->dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
    listener->release();
}

TEST_F(CustomEventTest, NodeDestroyedByAnEarlierHandlerIsNotReached) {
    Node* doomed = nodeOnStage(-1);  // behind: its listener runs after the front one
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "doomed"), doomed);
    dispatcher->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("e",
                                    [this, doomed](EventCustom*) {
                                        calls.push_back("front");
                                        // The scene holds the last reference, so this destroys the
                                        // node in the middle of the dispatch, while its listener
                                        // is still waiting for its turn.
                                        doomed->removeFromParent();
                                    }),
        nodeOnStage(1));
    // Without this step the release pool would keep the node alive through the dispatch, and the
    // destruction would not be tested.
    Director::getInstance()->mainLoop();  // only the scene holds the nodes now

    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"front"}));
}

TEST_F(CustomEventTest, SceneGraphOrderIsFrontMostFirst) {
    // Draw order: scene, c (z -1 under b), ... see below; dispatch goes in reverse.
    Node* a = nodeOnStage(0);
    Node* b = nodeOnStage(1);
    Node* c = Node::create();
    Node* d = Node::create();
    b->addChild(d, 0);
    // A child with negative z is drawn before its parent, so c lies behind b while d lies in front
    // of it.
    b->addChild(c, -1);
    Node* e = nodeOnStage(0);  // same z as a, added later: drawn after a
    // Draw order: scene, a, e, c, b, d.
    for (auto [node, tag] : std::vector<std::pair<Node*, const char*>>{
             {c, "c"}, {scene, "scene"}, {a, "a"}, {d, "d"}, {b, "b"}, {e, "e"}})
        dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", tag), node);

    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"d", "b", "c", "e", "a", "scene"}));

    calls.clear();
    // A changed z counts in the next dispatch without registering again. Only a moves to the
    // front, and the others keep their order among themselves.
    a->setLocalZOrder(5);  // now in front of everything under the scene
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "d", "b", "c", "e", "scene"}));
}

// Front to back order cannot separate two listeners on the same node, so the one added first runs
// first.
TEST_F(CustomEventTest, ListenersOnOneNodeKeepRegistrationOrder) {
    Node* node = nodeOnStage();
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "first"), node);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "second"), node);
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CustomEventTest, PushedUnderSceneIsSilentUntilPoppedBack) {
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("e", "under"), nodeOnStage());
    Director::getInstance()->pushScene(eng::Scene::create());
    // The scene change takes effect in the main loop, so the loop has to run after the push and
    // again after the pop before the next dispatch.
    Director::getInstance()->mainLoop();
    dispatcher->dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
    Director::getInstance()->popScene();
    Director::getInstance()->mainLoop();
    // The registration outlived the time under the other scene, so nothing has to be added again.
    dispatcher->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);
}

// The back key.

TEST_F(CustomEventTest, BackKeyReachesKeyboardListenersFrontFirst) {
    std::vector<std::string> keys;
    // Builds a listener that notes its tag and the numeric key code on release. It sets no handler
    // for presses, so a press leaves no trace in the list.
    auto keyboard = [&keys](const std::string& tag) {
        auto* listener = eng::EventListenerKeyboard::create();
        listener->onKeyReleased = [&keys, tag](eng::KeyCode code, eng::Event*) {
            keys.push_back(tag + ":" + std::to_string(static_cast<int>(code)));
        };
        return listener;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboard("back"), nodeOnStage(0));
    dispatcher->addEventListenerWithSceneGraphPriority(keyboard("front"), nodeOnStage(1));
    // Key events are kept apart from custom events, so a custom listener must not hear them even
    // under this name.
    dispatcher->addCustomEventListener("__keyboard", [&keys](EventCustom*) { keys.push_back("custom"); });

    eng::InputInjector* input = dispatcher->getInputInjector();
    input->keyPressed(eng::KeyCode::KEY_BACK);  // nobody listens to presses
    // The escape key reports the same code 6 as the back key does further down, so handlers cannot
    // tell the two apart.
    input->keyReleased(eng::KeyCode::KEY_ESCAPE);
    EXPECT_EQ(keys, (std::vector<std::string>{"front:6", "back:6"}));

    keys.clear();
    // A queued key waits for the next mainLoop, whereas keyReleased above calls the listeners
    // before it returns.
    input->queueKeyReleased(eng::KeyCode::KEY_BACK);
    EXPECT_TRUE(keys.empty());
    Director::getInstance()->mainLoop();
    EXPECT_EQ(keys, (std::vector<std::string>{"front:6", "back:6"}));
}

TEST_F(CustomEventTest, KeyPressAndReleaseGoToTheirOwnCallbacks) {
    std::vector<std::string> keys;
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys](eng::KeyCode, eng::Event*) { keys.push_back("pressed"); };
    listener->onKeyReleased = [&keys](eng::KeyCode, eng::Event* e) {
        keys.push_back("released");
        // Stopping the release in the front listener keeps it from the one below, which would
        // otherwise add its own entry.
        e->stopPropagation();
    };
    // Has no handler for presses. The press is not stopped and may pass through here, and a
    // callback that is not set is skipped.
    auto* below = eng::EventListenerKeyboard::create();
    below->onKeyReleased = [&keys](eng::KeyCode, eng::Event*) { keys.push_back("below"); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, nodeOnStage(1));
    dispatcher->addEventListenerWithSceneGraphPriority(below, nodeOnStage(0));

    dispatcher->getInputInjector()->keyPressed(eng::KeyCode::KEY_MENU);
    dispatcher->getInputInjector()->keyReleased(eng::KeyCode::KEY_MENU);
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed", "released"}));
}

}  // namespace
