/*
 * Checks GameBoardEvent, a custom event that carries text, items and positions through the
 * Director's event dispatcher. Handlers are registered by name, either freely or bound to a node,
 * and dispatch runs them before it returns. The fixture starts a scene first, because a node-bound
 * listener lives with its node in that scene, and resets the Director after each test. Many tests
 * collect what was heard as name:text entries and compare the whole list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardEvent.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace {

using eng::Director;

class GameBoardEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
        dispatcher = Director::getInstance()->getEventDispatcher();
    }
    // Several tests register listeners and never cancel them; the reset keeps them from being
    // heard in the next test, where isHeard() must start out false.
    void TearDown() override { Director::getInstance()->reset(); }

    // The handler captures this and writes to heard, so it must not run after the fixture is gone.
    GameBoardEvent::Handler recorder() {
        return [this](GameBoardEvent* e) { heard.push_back(e->getEventName() + ":" + e->text); };
    }

    eng::Scene* scene = nullptr;
    eng::EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> heard;
};

TEST_F(GameBoardEventTest, NamesAreTheirOwnText) {
    const std::vector<std::pair<const std::string*, const char*>> names = {
        {&GameBoardEvent::EVENT_ITEM_BROKEN, "EVENT_ITEM_BROKEN"},
        {&GameBoardEvent::EVENT_ITEM_BOMB, "EVENT_ITEM_BOMB"},
        {&GameBoardEvent::EVENT_SWAP_SPECIAL_EFFECTS, "EVENT_SWAP_SPECIAL_EFFECTS"},
        {&GameBoardEvent::EVENT_SWAP_COMPOUND_EFFECTS, "EVENT_SWAP_COMPOUND_EFFECTS"},
        {&GameBoardEvent::EVENT_DROP_COMPOUND_EFFECTS, "EVENT_DROP_COMPOUND_EFFECTS"},
        {&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN, "EVENT_PROPS_TIP_FOR_STREAK_BEGAN"},
        {&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED, "EVENT_PROPS_TIP_FOR_STREAK_ENDED"},
    };
    // The constants are compared by pointer to the string and by text, so a constant that is empty
    // or swapped with another shows up.
    for (const auto& [name, text] : names) EXPECT_EQ(*name, text);
}

TEST_F(GameBoardEventTest, DispatchReachesListenersBeforeItReturns) {
    GameBoardEvent::regist(GameBoardEvent::EVENT_ITEM_BOMB, recorder());
    GameBoardEvent::dispatch(GameBoardEvent::EVENT_ITEM_BOMB, "line");
    GameBoardEvent::dispatch(GameBoardEvent::EVENT_ITEM_BOMB);
    // The second dispatch passes no text, which arrives as an empty string after the colon.
    EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_ITEM_BOMB:line", "EVENT_ITEM_BOMB:"}));
}

TEST_F(GameBoardEventTest, AnEventIsHeardWhileSomeoneListens) {
    EXPECT_FALSE(GameBoardEvent::isHeard(GameBoardEvent::EVENT_ITEM_BOMB));
    GameBoardEvent::regist(GameBoardEvent::EVENT_ITEM_BOMB, [](GameBoardEvent*) {});
    EXPECT_TRUE(GameBoardEvent::isHeard(GameBoardEvent::EVENT_ITEM_BOMB));
    // Listening is tracked by name: a handler for one event does not make another one heard.
    EXPECT_FALSE(GameBoardEvent::isHeard(GameBoardEvent::EVENT_ITEM_BROKEN));
    GameBoardEvent::cancel(GameBoardEvent::EVENT_ITEM_BOMB);
    EXPECT_FALSE(GameBoardEvent::isHeard(GameBoardEvent::EVENT_ITEM_BOMB));
}

TEST_F(GameBoardEventTest, SenderFillsItemsAndPositions) {
    std::vector<int> counters;
    std::vector<eng::Vec2> where;
    GameBoardEvent::regist(GameBoardEvent::EVENT_ITEM_BROKEN, [&](GameBoardEvent* e) {
        for (const GameBoardEvent::Item& item : e->items) counters.push_back(item.second.counter);
        where = e->positions;
    });
    GameBoardEvent event(GameBoardEvent::EVENT_ITEM_BROKEN);
    // addItem() hands back a reference to the new item's properties, which start with colour 0 and
    // counter -1 and are meant to be filled in by the sender.
    GameItemProperty& first = event.addItem(85);
    EXPECT_EQ(first.tile, 85);
    EXPECT_EQ(first.color, 0);
    EXPECT_EQ(first.counter, -1);
    event.addItem(1).counter = 4;
    // This write goes through a reference taken before the second addItem(), so the item storage
    // must not move its elements when it grows.
    first.counter = 9;  // still the first item after another was added
    event.positions.push_back({10.0f, 20.0f});
    // The event is a local object; that works because the handler has copied what it needs by the
    // time dispatch() returns.
    event.dispatch();
    EXPECT_EQ(counters, (std::vector<int>{9, 4}));
    ASSERT_EQ(where.size(), 1u);
    EXPECT_EQ(where[0], eng::Vec2(10.0f, 20.0f));
}

TEST_F(GameBoardEventTest, EmptyHandlerRegistersNothing) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    // With no handler the free form returns null, and the two node forms must leave no listener
    // behind for any of their names.
    EXPECT_EQ(GameBoardEvent::regist("E", GameBoardEvent::Handler()), nullptr);
    GameBoardEvent::regist(node, "E", GameBoardEvent::Handler());
    GameBoardEvent::regist(node, std::vector<std::string>{"E", "F"}, GameBoardEvent::Handler());
    EXPECT_FALSE(dispatcher->hasEventListener("E"));
    EXPECT_FALSE(dispatcher->hasEventListener("F"));
}

TEST_F(GameBoardEventTest, PlainCustomEventOfTheNameIsIgnored) {
    GameBoardEvent::regist("E", recorder());
    // A handler reads fields that only a GameBoardEvent has, so a plain custom event with the same
    // name must be filtered out before the handler is called.
    dispatcher->dispatchCustomEvent("E");
    eng::EventCustom plain("E");
    dispatcher->dispatchEvent(&plain);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameBoardEventTest, CancelRemovesOtherOwnersListenersToo) {
    GameBoardEvent::regist("E", recorder());
    int foreign = 0;
    dispatcher->addCustomEventListener("E", [&](eng::EventCustom*) { ++foreign; });
    // cancel() works on the name alone, so it also removes the listener that was added straight to
    // the dispatcher.
    GameBoardEvent::cancel("E");
    GameBoardEvent::dispatch("E");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(foreign, 0);
    EXPECT_FALSE(dispatcher->hasEventListener("E"));
}

TEST_F(GameBoardEventTest, NodeBoundListenerFollowsItsNode) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    // One call binds the same handler to both names.
    GameBoardEvent::regist(node, std::vector<std::string>{"A", "B"}, recorder());
    GameBoardEvent::dispatch("A");
    GameBoardEvent::dispatch("B");
    // While the node is paused its listeners stay registered but are silent, so the second A is
    // not heard.
    node->pause();
    GameBoardEvent::dispatch("A");
    // Resuming before the removal makes sure that the silence for the last B comes from the
    // removal and not from the pause.
    node->resume();
    node->removeFromParent();
    GameBoardEvent::dispatch("B");
    EXPECT_EQ(heard, (std::vector<std::string>{"A:", "B:"}));
}

}  // namespace
