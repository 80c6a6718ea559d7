/*
 * Checks when actions take effect, by starting them on a node in a running scene and stepping the
 * director frame by frame. The fixture builds the scene and node before a test and resets the
 * director after it, so a test starts from frame 1 with an idle node. Expected frames come from
 * one rule: a length of s seconds ends in frame 60 * s + 1, because the first step adds no time.
 * Later tests cover what happens to running actions when their node is stopped, removed, freed or
 * put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

using eng::CallFunc;
using eng::DelayTime;
using eng::Director;
using eng::MoveBy;
using eng::Node;
using eng::Vec2;

namespace {

// Actions driven frame by frame through the director, on a node of the running scene.
// Frames are counted from 1: frame k is the k-th mainLoop call after the action was run.
class ActionTimingTest : public ::testing::Test {
protected:
    // The scene has to be running and hold the node before an action is started, since the frame
    // counts in the tests begin at the first mainLoop call afterwards.
    void SetUp() override {
        scene = eng::Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    // Callbacks in the tests hold references to locals of the test body, and some actions, such as
    // a RepeatForever, are still running when the body returns. No frame may run between that
    // point and this reset.
    void TearDown() override { Director::getInstance()->reset(); }

    // Runs frames until done() holds; answers the frame in which it first held, 0 if never.
    static int frameWhen(const std::function<bool()>& done, int maxFrames) {
        // Counting from 1 keeps 0 free to mean that the condition never held. The condition is
        // tested after the frame has run, so an effect of the very first step answers 1.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Director::getInstance()->mainLoop();
            if (done()) return frame;
        }
        return 0;
    }
    static void frames(int count) { Director::getInstance()->runFrames(count); }

    // Plain pointers that hold no reference of their own. A test that takes the node out of the
    // scene and still needs it must retain it first and release it at the end.
    eng::Scene* scene = nullptr;
    Node* node = nullptr;
};

// The first step after runAction runs at t = 0; each later step adds 1/60 s, so the delay has
// 0.5 s behind it after 30 more steps: the call fires in frame 31, and not a frame earlier.
TEST_F(ActionTimingTest, DelayThenCallFiresInFrame31) {
    // Counted rather than flagged, so that the 60 extra frames below can show that the call does
    // not come a second time.
    int calls = 0;
    node->runAction(eng::Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}));
    EXPECT_EQ(frameWhen([&] { return calls > 0; }, 100), 31);
    frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Durations like 0.2 + 0.5 + 0.2 add up in double above their float total: the children after
// the last fade still run when the sequence ends.
TEST_F(ActionTimingTest, ASequenceEndingInAFadeThenACallStillCalls) {
    // The longest row takes 1.9 s, which is 114 steps after the first, so the 200 frames run below
    // are enough for each row.
    const std::vector<std::vector<float>> lengths = {{0.2f, 0.5f, 0.2f}, {0.2f, 1.5f, 0.2f}, {0.1f, 0.7f}, {0.3f}};
    for (const auto& seconds : lengths) {
        int calls = 0;
        std::vector<eng::FiniteTimeAction*> steps;
        for (float s : seconds) steps.push_back(eng::FadeOut::create(s));
        steps.push_back(CallFunc::create([&] { ++calls; }));
        steps.push_back(eng::Hide::create());
        // The Hide of the previous row left the node invisible. Without this line the visibility
        // check would pass even if the Hide of this row never ran.
        node->setVisible(true);
        node->runAction(eng::Sequence::create(steps));
        frames(200);
        EXPECT_EQ(calls, 1) << seconds.size() << " fades, the second " << seconds.back();
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// The move covers 30 units in 30 steps, one unit a step. Frame 30 has 29 steps of time behind it
// and stands at 29; frame 31 reaches 30 and reports done in that same frame.
TEST_F(ActionTimingTest, IntervalReachesItsEndInTheFrameItIsDone) {
    auto* move = node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    // The node lets go of an action once it has finished, so the test needs its own reference to
    // ask isDone() afterwards.
    move->retain();
    frames(30);
    EXPECT_FALSE(move->isDone());
    // Halfway values carry the rounding of the summed frame times, hence the tolerance; the end
    // value is checked more tightly.
    EXPECT_NEAR(node->getPositionX(), 29, 1e-3f);
    frames(1);
    EXPECT_TRUE(move->isDone());
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    move->release();
}

// The first step adds no time, yet a length of 0 must count as complete there instead of dividing
// by zero or waiting for a second frame.
TEST_F(ActionTimingTest, ZeroSecondActionsFinishOnTheirFirstStep) {
    node->runAction(eng::MoveTo::create(0, Vec2(5, 6)));
    node->runAction(eng::FadeOut::create(0));
    node->runAction(eng::ScaleTo::create(0, 3));
    // A sequence whose total length is 0 has to go through all its children in that one step as
    // well.
    node->runAction(eng::Sequence::create({eng::RotateBy::create(0, 45), eng::Hide::create()}));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getScale(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Appending letters shows both order and count: a swapped call changes the order, and a repeated
// one in the three later frames would make the string longer.
TEST_F(ActionTimingTest, SequenceOfInstantsRunsInOrderInOneFrame) {
    std::string order;
    node->runAction(eng::Sequence::create({CallFunc::create([&] { order += "a"; }),
                                           CallFunc::create([&] { order += "b"; }),
                                           CallFunc::create([&] { order += "c"; })}));
    frames(1);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(3);
    EXPECT_EQ(order, "abc");
}

TEST_F(ActionTimingTest, NestedSequencesFireInOrderAtTheirTimes) {
    std::vector<std::pair<int, int>> fired;  // (call, frame)
    // Declared outside the loop because the callbacks read it by reference when they fire.
    int frame = 0;
    auto call = [&](int id) {
        // The id is captured by value since the parameter is gone by the time the callback runs,
        // while the list and the frame counter must be shared with the test.
        return CallFunc::create([&fired, &frame, id] { fired.push_back({id, frame}); });
    };
    // Call 2 opens the second inner sequence, so it fires in the frame in which the first one
    // ends. Call 4 likewise shares the frame of call 3.
    node->runAction(eng::Sequence::create({
        eng::Sequence::create({DelayTime::create(0.1f), call(1)}),
        eng::Sequence::create({call(2), DelayTime::create(0.1f), call(3)}),
        call(4),
    }));
    for (frame = 1; frame <= 20; ++frame) Director::getInstance()->mainLoop();
    // 0.1 s is 6 steps after the first, so frame 7; the second delay ends 6 frames later.
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{1, 7}, {2, 7}, {3, 13}, {4, 13}}));
}

// The move is done after 31 frames and the fade after 61. In between the spawn still counts as one
// running action, and the finished move must hold its end position of 60.
TEST_F(ActionTimingTest, SpawnEndsWithItsLongest) {
    auto* spawn = eng::Spawn::create({MoveBy::create(0.5f, Vec2(60, 0)), eng::FadeOut::create(1)});
    node->runAction(spawn);
    frames(31);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_GT(node->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

// The delay keeps the spawn running until frame 13, so the later frames would reveal an instant
// child that is run again on further steps.
TEST_F(ActionTimingTest, SpawnRunsItsInstantsOnceAtTheStart) {
    int calls = 0;
    node->runAction(eng::Spawn::create({DelayTime::create(0.2f), CallFunc::create([&] { ++calls; })}));
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(20);
    EXPECT_EQ(calls, 1);
}

// Three actions change the position at once, so each must add its own share rather than write
// start plus offset over the others. In y the jump brings 40 and the second move takes 20 away,
// which leaves 20.
TEST_F(ActionTimingTest, MovesThatRunTogetherAddUp) {
    node->runAction(
        eng::Spawn::create({MoveBy::create(1, Vec2(100, 0)), eng::JumpBy::create(1, Vec2(0, 40), 10, 2)}));
    node->runAction(MoveBy::create(0.5f, Vec2(0, -20)));
    frames(61);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3f);
}

// A pass of 0.1 s takes 6 steps, so passes end in frames 7, 13 and 19. After 12 frames one has
// ended, and 7 frames later all three have. The repeated MoveBy continues from where the last pass
// stopped: 3 * 10 = 30.
TEST_F(ActionTimingTest, RepeatCountsItsPasses) {
    int calls = 0;
    node->runAction(eng::Repeat::create(
        eng::Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}), 3));
    node->runAction(eng::Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3));
    frames(12);
    EXPECT_EQ(calls, 1);
    frames(7);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(30);
    EXPECT_EQ(calls, 3);
}

// Passes without length use up no time, so all four fit in the first step.
TEST_F(ActionTimingTest, RepeatOfInstantsRunsAllPassesAtOnce) {
    int calls = 0;
    node->runAction(eng::Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    // A count of 0 must not run its child even once. Adding 100 makes such a run stand out from
    // the four expected calls.
    node->runAction(eng::Repeat::create(CallFunc::create([&] { calls += 100; }), 0));
    frames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Each pass starts again in the frame the last one ended, so the call comes every 30 frames.
TEST_F(ActionTimingTest, RepeatForeverNeverEnds) {
    // This local hides the fixture's frames() helper, so the loop below calls mainLoop itself,
    // which also keeps the counter in step for the callback.
    std::vector<int> frames;
    int frame = 0;
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {DelayTime::create(0.5f), CallFunc::create([&] { frames.push_back(frame); })})));
    for (frame = 1; frame <= 301; ++frame) Director::getInstance()->mainLoop();
    EXPECT_EQ(frames, (std::vector<int>{31, 61, 91, 121, 151, 181, 211, 241, 271, 301}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// A pass without length cannot use up the time of a step, so it is limited to one a frame;
// otherwise the loop inside a single step would have no end. This differs from Repeat, whose count
// bounds it.
TEST_F(ActionTimingTest, RepeatForeverOfNoLengthRunsOnceAFrame) {
    int calls = 0;
    node->runAction(eng::RepeatForever::create(eng::Sequence::create({CallFunc::create([&] { ++calls; })})));
    frames(5);
    EXPECT_EQ(calls, 5);
}

// Stopped at any frame, across pass boundaries too, a blink leaves the node as it found it.
TEST_F(ActionTimingTest, StoppedBlinkRestoresVisibility) {
    // A pass is 15 steps long, so 70 frames stop the blink at each point of the first four passes
    // and into the fifth.
    for (int count = 1; count <= 70; ++count) {
        // A new node for each count makes the blink begin at its first step every time.
        Node* blinking = Node::create();
        scene->addChild(blinking);
        blinking->runAction(eng::RepeatForever::create(eng::Blink::create(0.25f, 1)));
        frames(count);
        blinking->stopAllActions();
        EXPECT_TRUE(blinking->isVisible()) << "after " << count << " frames";
    }
}

// At one unit a step the move stands at 10 after 11 frames. The 60 frames after the node is back
// would finish both actions if either had survived the cleanup.
TEST_F(ActionTimingTest, ActionsStopWhenTheirNodeIsRemovedWithCleanup) {
    int calls = 0;
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(eng::Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}));
    frames(11);
    // The scene holds the node, so without this reference the removal could free it before the
    // checks.
    node->retain();
    scene->removeChild(node, true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene->addChild(node);
    frames(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(calls, 0);
    node->release();
}

// Time spent off the stage does not count: 30 frames pass without movement, and the remaining 50
// units then take exactly 50 frames, with no jump to catch up.
TEST_F(ActionTimingTest, ActionsPauseOffStageAndGoOnWhenReAddedWithoutCleanup) {
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(11);
    node->retain();
    scene->removeChild(node, false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    scene->addChild(node);
    // The scene holds the node again, so the reference taken for the removal can go.
    node->release();
    frames(50);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Both actions are halfway after 31 frames. The opacity must then stay frozen while the move goes
// on to its end.
TEST_F(ActionTimingTest, StopActionByTagStopsOnlyThatOne) {
    auto* fade = eng::FadeOut::create(1);
    fade->setTag(7);
    auto* move = MoveBy::create(1, Vec2(60, 0));
    move->setTag(8);
    node->runAction(fade);
    node->runAction(move);
    frames(31);
    EXPECT_EQ(node->getActionByTag(7), fade);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getActionByTag(8), move);
    // Read after the stop, so the check needs no assumption about the exact halfway value.
    uint8_t opacity = node->getOpacity();
    frames(30);
    EXPECT_EQ(node->getOpacity(), opacity);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

// The removal comes in frame 7, from within a step of the sequence itself. The call behind it has
// no delay and would run in the same step if the sequence did not notice that it was stopped.
TEST_F(ActionTimingTest, RemoveSelfWithCleanupRemovesTheNodeAndStopsTheRest) {
    int calls = 0;
    node->retain();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(eng::Sequence::create(
        {DelayTime::create(0.1f), eng::RemoveSelf::create(), CallFunc::create([&] { ++calls; })}));
    frames(7);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 0);  // the sequence stopped with its node
    node->release();
}

TEST_F(ActionTimingTest, RemoveSelfThatFreesTheNodeEndsCleanly) {
    // Only the scene holds the node: it is destroyed inside the removal, mid-sequence.
    int calls = 0;
    // The removal sits in an inner sequence, so both levels must stop without touching the freed
    // node. The Blink below adds another running action that goes away with the node.
    node->runAction(eng::Sequence::create(
        {eng::Sequence::create({DelayTime::create(0.1f), eng::RemoveSelf::create(false)}),
         CallFunc::create([&] { ++calls; })}));
    node->runAction(eng::Blink::create(1, 3));
    // From here on the test must not use node, which has been destroyed in frame 7; it can only
    // look at the scene and the counter.
    frames(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(calls, 0);
}

// The sequence has ended by itself, so the one action left is the move. It has done 6 of its 60
// steps, and 60 more frames are plenty for the rest.
TEST_F(ActionTimingTest, RemoveSelfWithoutCleanupKeepsTheActions) {
    node->retain();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(eng::Sequence::create({DelayTime::create(0.1f), eng::RemoveSelf::create(false)}));
    frames(7);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene->addChild(node);
    node->release();
    frames(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

// The sequence runs on one node while its children act on the other, so the first node must stay
// unmoved and visible. The Hide has no length and falls in frame 31, together with the end of the
// move.
TEST_F(ActionTimingTest, TargetedActionRunsOnTheOtherNode) {
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(
        eng::Sequence::create({eng::TargetedAction::create(other, MoveBy::create(0.5f, Vec2(10, 0))),
                               eng::TargetedAction::create(other, eng::Hide::create())}));
    frames(31);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
    EXPECT_FALSE(other->isVisible());
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTimingTest, TargetedActionKeepsItsNodeAlive) {
    Node* other = Node::create();
    scene->addChild(other);
    // Taken as a base for comparison, so the check does not depend on how many references creating
    // and adding a node leave behind.
    unsigned references = other->getReferenceCount();
    auto* targeted = eng::TargetedAction::create(other, MoveBy::create(0.5f, Vec2(10, 0)));
    EXPECT_EQ(other->getReferenceCount(), references + 1);
    node->runAction(targeted);
    other->retain();
    // The action is run by the first node, so it goes on moving the other one after that has left
    // the scene.
    scene->removeChild(other);
    frames(31);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
    EXPECT_EQ(other->getReferenceCount(), 1u);  // ours: the finished action let go of it
    other->release();
}

// A screen shake: each step jumps by an offset and glides back, so the node ends where it was.
TEST_F(ActionTimingTest, ReverseTimeShakeEndsWhereItStarted) {
    // Starting away from the origin makes a step that sets the bare offset, instead of adding it,
    // show up.
    node->setPosition(100, 100);
    const float a = 6;
    std::vector<eng::FiniteTimeAction*> steps;
    for (Vec2 offset : {Vec2(0, a), Vec2(-a, 0), Vec2(0, -a), Vec2(a, a), Vec2(a, -a)})
        steps.push_back(eng::ReverseTime::create(MoveBy::create(0.05f, offset)));
    node->runAction(eng::Sequence::create(steps));
    // Reversed time begins at the end of the inner move, so the first step shows the full offset
    // of (0, 6) at once.
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 106));
    // Five moves of 3 steps each take 15 steps, well within these frames. The small tolerance
    // allows for rounding from adding and removing offsets.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A node whose position setter is overridden, as sprites that carry attachments do.
class RecordingNode : public Node {
public:
    static RecordingNode* create() { return eng::createWithInit<RecordingNode>(); }
    // Counts the call and passes it on, so the node still moves. The using line below keeps the
    // other setPosition overloads of Node callable, which this declaration would otherwise hide.
    void setPosition(const Vec2& position) override {
        ++sets;
        Node::setPosition(position);
    }
    using Node::setPosition;
    int sets = 0;
};

TEST_F(ActionTimingTest, MovesGoThroughTheVirtualPositionSetter) {
    using Make = eng::FiniteTimeAction* (*)();
    // Lambdas without captures convert to plain function pointers. The casts give them one common
    // return type, since a pointer to a function returning a MoveBy is not a Make.
    const std::pair<const char*, Make> moves[] = {
        {"MoveBy", [] { return static_cast<eng::FiniteTimeAction*>(MoveBy::create(0.1f, Vec2(1, 1))); }},
        {"MoveTo", [] { return static_cast<eng::FiniteTimeAction*>(eng::MoveTo::create(0.1f, Vec2(1, 1))); }},
        {"JumpTo",
         [] { return static_cast<eng::FiniteTimeAction*>(eng::JumpTo::create(0.1f, Vec2(1, 1), 5, 1)); }},
        {"BezierTo",
         [] {
             return static_cast<eng::FiniteTimeAction*>(
                 eng::BezierTo::create(0.1f, {{0, 1}, {1, 0}, {1, 1}}));
         }},
        {"CatmullRomTo",
         [] {
             return static_cast<eng::FiniteTimeAction*>(
                 eng::CatmullRomTo::create(0.1f, eng::PointArray({{0, 0}, {1, 1}})));
         }},
        {"Place", [] { return static_cast<eng::FiniteTimeAction*>(eng::Place::create(Vec2(1, 1))); }},
    };
    for (const auto& [name, make] : moves) {
        SCOPED_TRACE(name);
        RecordingNode* sprite = RecordingNode::create();
        scene->addChild(sprite);
        sprite->runAction(make());
        // A length of 0.1 s ends in frame 7, so 8 frames cover the timed moves as well as the
        // instant Place.
        frames(8);
        EXPECT_GT(sprite->sets, 0);
        EXPECT_EQ(sprite->getPosition(), Vec2(1, 1));
    }
}

}  // namespace
