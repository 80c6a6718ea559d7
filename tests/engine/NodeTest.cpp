/*
 * Checks the node tree: the order and lookup of children, transforms, cascading colour, life cycle
 * and timers, and the walk that draws a tree or lays it out. The first tests hang nodes under a
 * scene run by the director, while the later ones either draw a root straight through the renderer
 * or run whole frames. Nodes are reference counted: a created node belongs to the release pool
 * until a frame ends, and a parent holds a reference of its own. Many of the tests depend on who
 * holds the last reference at a given moment. The director is shared, so it is reset around the
 * tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"

using eng::Director;
using eng::Node;
using eng::Vec2;

namespace {

// Gives each test a fresh running scene, so a node added to it enters at once without waiting for
// a frame.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    Node* child(Node* parent, int z, int tag) {
        Node* n = Node::create();
        parent->addChild(n, z, tag);
        return n;
    }
    // Reads the children in their stored order, which is the sorted one, so tests can compare
    // plain lists of tags.
    static std::vector<int> tags(const Node* parent) {
        std::vector<int> out;
        for (const Node* c : parent->getChildren()) out.push_back(c->getTag());
        return out;
    }

    eng::Scene* scene = nullptr;
};

TEST_F(NodeTest, ChildrenSortByZThenInsertionOrder) {
    child(scene, 1, 10);
    child(scene, -1, 11);
    child(scene, 1, 12);
    child(scene, 0, 13);
    child(scene, -1, 14);
    // Lower z comes first, and equal z keeps the order of adding: 11 and 14 at -1, then 13 at 0,
    // then 10 and 12 at 1.
    EXPECT_EQ(tags(scene), (std::vector<int>{11, 14, 13, 10, 12}));
}

TEST_F(NodeTest, ZChangeMovesBehindEquals) {
    Node* a = child(scene, 0, 1);
    child(scene, 0, 2);
    child(scene, 0, 3);
    // The z is the same as before, yet setting it still moves the node behind its equals.
    a->setLocalZOrder(0);
    EXPECT_EQ(tags(scene), (std::vector<int>{2, 3, 1}));
    scene->reorderChild(a, -5);
    EXPECT_EQ(tags(scene), (std::vector<int>{1, 2, 3}));
}

TEST_F(NodeTest, LookupByTagAndName) {
    Node* n = Node::create();
    scene->addChild(n, 0, std::string("spine"));
    child(scene, 0, 888);
    EXPECT_EQ(scene->getChildByName("spine"), n);
    EXPECT_EQ(scene->getChildByTag(888)->getTag(), 888);
    EXPECT_EQ(scene->getChildByTag(5), nullptr);
    scene->removeChildByName("spine");
    EXPECT_EQ(scene->getChildByName("spine"), nullptr);
}

TEST_F(NodeTest, AddingAChildTwiceIsRefused) {
    Node* n = child(scene, 0, 1);
    Node* other = child(scene, 0, 2);
    // The node already has a parent, so the call changes nothing on either side.
    other->addChild(n);
    EXPECT_EQ(n->getParent(), scene);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

struct TransformCase {
    const char* name;
    Vec2 position, anchor;
    float scaleX, scaleY, rotation;
    Vec2 local, expectedWorld;
};

class NodeTransformTest : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransformTest, WorldAndBack) {
    const TransformCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    scene->addChild(parent);
    Node* n = Node::create();
    n->setContentSize({20, 10});
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    parent->addChild(n);
    Vec2 world = n->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3) << c.name;
    EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3) << c.name;
    // Converting the world point back has to give the local one, which checks the inverse with the
    // same case.
    Vec2 back = n->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    ::testing::Values(TransformCase{"plain", {10, 20}, {0, 0}, 1, 1, 0, {1, 2}, {111, 72}},
                      // the anchor point sits at the position
                      TransformCase{"anchor", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {10, 5}, {110, 70}},
                      TransformCase{"scale", {0, 0}, {0, 0}, 2, 3, 0, {1, 1}, {102, 53}},
                      // 90 degrees clockwise turns +x into -y
                      TransformCase{"rotate", {0, 0}, {0, 0}, 1, 1, 90, {1, 0}, {100, 49}},
                      TransformCase{"anchored scale", {0, 0}, {0.5f, 0.5f}, 2, 2, 0, {10, 5}, {100, 50}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "anchored
        // scale" becomes "anchored_scale".
        std::string s = info.param.name;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

TEST_F(NodeTest, ARConversionsAreRelativeToTheAnchor) {
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    n->setPosition(200, 300);
    scene->addChild(n);
    // The anchor is the origin here, so zero maps to the node's position, while the bounding box
    // starts half a size lower: 200 - 20 = 180 and 300 - 10 = 290.
    EXPECT_EQ(n->convertToWorldSpaceAR(Vec2::ZERO), Vec2(200, 300));
    EXPECT_EQ(n->convertToNodeSpaceAR({210, 305}), Vec2(10, 5));
    eng::Rect box = n->getBoundingBox();
    EXPECT_EQ(box, eng::Rect(180, 290, 40, 20));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = child(scene, 0, 1);
    Node* kid = child(parent, 0, 2);
    parent->setOpacity(128);
    EXPECT_EQ(kid->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(kid->getDisplayedOpacity(), 128);
    kid->setOpacity(128);
    // The opacities multiply: 128 * 128 / 255 is 64 in whole numbers. No frame runs in this test,
    // so each change has to reach the child at once.
    EXPECT_EQ(kid->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(kid->getDisplayedColor(), eng::Color3B(255, 0, 128));
}

TEST_F(NodeTest, LifeCycleFollowsTheRunningScene) {
    std::vector<std::string> calls;
    Node* n = Node::create();
    n->setOnEnterCallback([&] { calls.push_back("enter"); });
    n->setOnExitCallback([&] { calls.push_back("exit"); });
    Node* holder = Node::create();
    holder->addChild(n);
    EXPECT_FALSE(n->isRunning());
    scene->addChild(holder);
    EXPECT_TRUE(n->isRunning());
    // The callbacks follow the running state of the whole branch, not just that of the direct
    // parent. The pool still holds both nodes after the removal, so they can be asked afterwards.
    holder->removeFromParent();
    EXPECT_FALSE(n->isRunning());
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(NodeTest, OffStageNodePausesItsTimersAndResumesOnEnter) {
    int ticks = 0;
    Node* n = Node::create();
    // Without this reference the pool would free the node in the first frames, as it has no parent
    // yet. It also carries the node through both removals and is given back at the end.
    n->retain();
    n->schedule([&](float) { ++ticks; }, "tick");
    Director::getInstance()->runFrames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(n);
    Director::getInstance()->runFrames(3);
    EXPECT_EQ(ticks, 3);
    scene->removeChild(n, false);  // no cleanup: paused, kept
    Director::getInstance()->runFrames(3);
    EXPECT_EQ(ticks, 3);
    scene->addChild(n);
    Director::getInstance()->runFrames(1);
    EXPECT_EQ(ticks, 4);
    scene->removeChild(n, true);  // cleanup drops the timer
    scene->addChild(n);
    Director::getInstance()->runFrames(2);
    EXPECT_EQ(ticks, 4);
    n->release();
}

// A probe sets a flag from its destructor. Being owned by the pool alone, it has to survive until
// the frame ends and be gone right after.
TEST_F(NodeTest, ReleasePoolFreesUnownedNodesAtFrameEnd) {
    struct Probe : Node {
        bool* gone;
        explicit Probe(bool* g) : gone(g) {}
        ~Probe() override { *gone = true; }
    };
    bool gone = false;
    (new Probe(&gone))->autorelease();
    EXPECT_FALSE(gone);
    Director::getInstance()->mainLoop();
    EXPECT_TRUE(gone);
}

TEST_F(NodeTest, DestroyedNodeDropsItsSchedules) {
    int ticks = 0;
    Node* n = Node::create();
    scene->addChild(n);
    n->schedule([&](float) { ++ticks; }, "tick");
    n->scheduleUpdate();
    // The timer and the update were set on a running node, but no frame has run since, so a single
    // tick would mean that a schedule outlived the removal.
    n->removeFromParent();  // last reference goes with the frame's pool
    Director::getInstance()->runFrames(3);
    EXPECT_EQ(ticks, 0);
}

}  // namespace

namespace {

// A childless node whose own drawing visits another tree, as a skeleton draws its slot nodes.
class VisitsInItsDraw : public eng::Node {
public:
    eng::Node* other = nullptr;
    void draw(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags) override {
        other->visit(renderer, transform, flags);
    }
};

class CountsDraws : public eng::Node {
public:
    int* draws = nullptr;
    void draw(eng::Renderer*, const eng::AffineTransform&, uint32_t) override { ++*draws; }
};

TEST(NodeVisit, ATreeVisitedFromADeepDrawReachesEveryChild) {
    eng::Director::getInstance()->reset();
    int draws = 0;
    eng::Node* root = eng::Node::create();
    eng::Node* chain = root;
    // Deeper than any other test goes, so the walk has kept nothing for these depths yet.
    for (int depth = 0; depth < 60; ++depth) {
        eng::Node* next = eng::Node::create();
        chain->addChild(next);
        chain = next;
    }
    // A node made with new has to be initialised and handed to the pool by hand, as its class has
    // no create function of its own.
    auto* drawing = new VisitsInItsDraw();
    drawing->init();
    drawing->autorelease();
    chain->addChild(drawing);
    eng::Node* other = eng::Node::create();
    for (int i = 0; i < 3; ++i) {
        auto* leaf = new CountsDraws();
        leaf->init();
        leaf->autorelease();
        leaf->draws = &draws;
        other->addChild(leaf);
    }
    // Only the pool holds this tree, which is enough because no frame of the director runs before
    // the drawing.
    drawing->other = other;
    eng::Director::getInstance()->getRenderer()->drawPicture(root, 8, 8);
    // Each leaf of the inner tree is drawn exactly once, although its walk starts 61 levels below
    // the root.
    EXPECT_EQ(draws, 3);
    eng::Director::getInstance()->reset();
}

}  // namespace

namespace {

// A layout that counts how often it places its children.
class CountingLayout : public eng::Layout {
public:
    static CountingLayout* make() {
        auto* layout = new CountingLayout();
        layout->init();
        layout->autorelease();
        return layout;
    }
    int placed = 0;

protected:
    // Only counts and leaves out the placing of the base class, so a case measures nothing but how
    // often it is asked.
    void layoutChildren() override { ++placed; }
};

// A frame that draws nothing still places every requested layout the running scene shows, however
// the layout reached its place in the tree; a hidden branch waits, as it did when drawn.
TEST(NodeVisit, AFrameWithoutAPictureLaysOutTheRequestedLayouts) {
    struct Case {
        const char* name;
        // Puts the layout somewhere under the scene; answers how often it should be placed.
        std::function<int(eng::Scene*, CountingLayout*)> place;
    };
    const Case cases[] = {
        {"requested deep in a branch",
         [](eng::Scene* scene, CountingLayout* layout) {
             Node* a = Node::create();
             Node* b = Node::create();
             scene->addChild(a);
             a->addChild(b);
             b->addChild(layout);
             layout->requestDoLayout();
             return 1;
         }},
        {"requested before its branch joined the scene",
         [](eng::Scene* scene, CountingLayout* layout) {
             Node* branch = Node::create();
             branch->addChild(layout);
             layout->requestDoLayout();
             // The request was made outside the running scene and has to be still there once the
             // branch joins it.
             scene->addChild(branch);
             return 1;
         }},
        {"moved to another branch after the request",
         [](eng::Scene* scene, CountingLayout* layout) {
             Node* from = Node::create();
             Node* to = Node::create();
             scene->addChild(from);
             scene->addChild(to);
             from->addChild(layout);
             layout->requestDoLayout();
             // Removal drops the reference of the old parent; this one carries the layout over to
             // the new one.
             layout->retain();
             layout->removeFromParent();
             to->addChild(layout);
             layout->release();
             return 1;
         }},
        {"under a hidden branch",
         [](eng::Scene* scene, CountingLayout* layout) {
             Node* hidden = Node::create();
             hidden->setVisible(false);
             scene->addChild(hidden);
             hidden->addChild(layout);
             layout->requestDoLayout();
             return 0;
         }},
        {"inside a layout laid out already",
         [](eng::Scene* scene, CountingLayout* layout) {
             CountingLayout* outer = CountingLayout::make();
             scene->addChild(outer);
             outer->addChild(layout);
             // The outer layout is done before the inner one asks, so the request has to be found
             // below a layout that was already laid out.
             outer->forceDoLayout();
             layout->requestDoLayout();
             return 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director* director = Director::getInstance();
        director->reset();
        eng::Scene* scene = eng::Scene::create();
        director->runWithScene(scene);
        CountingLayout* layout = CountingLayout::make();
        // Keeps the layout alive past the pool, so that its counter can be read after the frames.
        layout->retain();
        const int expected = c.place(scene, layout);
        director->mainLoop();
        // The second frame shows that a request is served once: the count has to stay at 1.
        director->mainLoop();
        EXPECT_EQ(layout->placed, expected);
        layout->release();
    }
    Director::getInstance()->reset();
}

// Adds a node to its parent and takes its next sibling out while it is drawn.
class ChangesItsSiblingsInItsDraw : public eng::Node {
public:
    eng::Node* parentNode = nullptr;
    eng::Node* doomed = nullptr;
    std::vector<std::string>* seen = nullptr;
    void draw(eng::Renderer*, const eng::AffineTransform&, uint32_t) override {
        seen->push_back("changer");
        if (!doomed) return;
        parentNode->addChild(Node::create());
        doomed->retain();  // still walked: kept alive until the test ends
        parentNode->removeChild(doomed);
        doomed = nullptr;
    }
};

// Lets its parent drop it while it is drawn, holding a child of its own.
class LeavesInItsDraw : public eng::Node {
public:
    std::vector<std::string>* seen = nullptr;
    void draw(eng::Renderer*, const eng::AffineTransform&, uint32_t) override {
        seen->push_back("leaver");
        removeFromParent();
    }
};

class NamesItsDraws : public eng::Node {
public:
    std::vector<std::string>* seen = nullptr;
    void draw(eng::Renderer*, const eng::AffineTransform&, uint32_t) override { seen->push_back(getName()); }
};

TEST(NodeVisit, AChildListChangedDuringTheWalkIsWalkedAsItWas) {
    Director::getInstance()->reset();
    std::vector<std::string> seen;
    Node* root = Node::create();
    auto* changer = new ChangesItsSiblingsInItsDraw();
    changer->init();
    changer->autorelease();
    auto* after = new NamesItsDraws();
    after->init();
    after->autorelease();
    after->setName("after");
    after->seen = changer->seen = &seen;
    changer->parentNode = root;
    changer->doomed = after;
    root->addChild(changer);
    root->addChild(after);
    Director::getInstance()->getRenderer()->drawPicture(root, 4, 4);
    // The removed sibling is still drawn in this walk. The added node is a plain one that records
    // nothing, so it shows up only in the count of children below.
    EXPECT_EQ(seen, (std::vector<std::string>{"changer", "after"}));
    // The next walk sees the list as it is now: the new node, and no "after".
    seen.clear();
    Director::getInstance()->getRenderer()->drawPicture(root, 4, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"changer"}));
    EXPECT_EQ(root->getChildrenCount(), 2u);
    after->release();
    Director::getInstance()->reset();
}

// A node freed during its own draw (its parent held the last reference) finishes its walk, and
// the walk goes on to its siblings.
TEST(NodeVisit, ANodeThatLeavesDuringItsDrawEndsItsWalkSafely) {
    Director::getInstance()->reset();
    std::vector<std::string> seen;
    Node* root = Node::create();
    auto* leaver = new LeavesInItsDraw();
    leaver->init();
    // Unlike the other nodes this one is not handed to the pool, whose reference would keep it
    // alive through the draw and hide the case.
    leaver->seen = &seen;
    auto* inner = new NamesItsDraws();
    inner->init();
    inner->autorelease();
    inner->setName("inner");
    inner->seen = &seen;
    leaver->addChild(inner);
    auto* after = new NamesItsDraws();
    after->init();
    after->autorelease();
    after->setName("after");
    after->seen = &seen;
    root->addChild(leaver);
    leaver->release();  // the root holds it alone
    root->addChild(after);
    Director::getInstance()->getRenderer()->drawPicture(root, 4, 4);
    // A node draws before its child, so "inner" is reached after its parent has already left the
    // tree.
    EXPECT_EQ(seen, (std::vector<std::string>{"leaver", "inner", "after"}));
    EXPECT_EQ(root->getChildrenCount(), 1u);
    Director::getInstance()->reset();
}

}  // namespace
