/*
 * Checks the easing curves first as plain functions of time and then as actions that move a node.
 * The function tests compare values with a table, with the fixed end points and with the time
 * reversal of the curve. The action tests either call startWithTarget and update by hand, to look
 * at one moment, or run the action on a node of the running scene and step the Director frame by
 * frame. In the stepped tests the first frame starts an action at time 0, so a one second action
 * needs 61 frames at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

using eng::EaseCurve;
using eng::Node;
using eng::Vec2;
namespace easing = eng::easing;

namespace {

// The end point and reversal tests loop over this list, so a curve that is missing here is covered
// by neither.
constexpr EaseCurve kAllCurves[] = {
    EaseCurve::SineIn,         EaseCurve::SineOut,          EaseCurve::SineInOut,    EaseCurve::QuadraticIn,
    EaseCurve::QuadraticOut,   EaseCurve::QuadraticInOut,   EaseCurve::CubicIn,      EaseCurve::CubicOut,
    EaseCurve::CubicInOut,     EaseCurve::QuarticIn,        EaseCurve::QuarticOut,   EaseCurve::QuarticInOut,
    EaseCurve::QuinticIn,      EaseCurve::QuinticOut,       EaseCurve::QuinticInOut, EaseCurve::ExponentialIn,
    EaseCurve::ExponentialOut, EaseCurve::ExponentialInOut, EaseCurve::CircleIn,     EaseCurve::CircleOut,
    EaseCurve::CircleInOut,    EaseCurve::BackIn,           EaseCurve::BackOut,      EaseCurve::BackInOut,
    EaseCurve::BounceIn,       EaseCurve::BounceOut,        EaseCurve::BounceInOut,  EaseCurve::ElasticIn,
    EaseCurve::ElasticOut,     EaseCurve::ElasticInOut,
};

// The expected value of one curve at time t. Rows that give three values take the default period.
struct CurveCase {
    EaseCurve curve;
    float t;
    float expected;
    // Only the elastic rows set this. ElasticOut at 0.5 is 1.015625 with the default period and
    // 0.984375 with 0.6, so the period decides on which side of 1 the swing is.
    float period = easing::kDefaultElasticPeriod;
};

// Worked out by hand from the curves' formulas.
const CurveCase kCurveCases[] = {
    {EaseCurve::SineIn, 0.5f, 0.2928932f},
    {EaseCurve::SineOut, 0.5f, 0.7071068f},
    {EaseCurve::SineInOut, 0.25f, 0.1464466f},
    {EaseCurve::QuadraticIn, 0.5f, 0.25f},
    {EaseCurve::QuadraticOut, 0.5f, 0.75f},
    {EaseCurve::QuadraticInOut, 0.25f, 0.125f},
    {EaseCurve::QuadraticInOut, 0.75f, 0.875f},
    {EaseCurve::CubicIn, 0.5f, 0.125f},
    {EaseCurve::CubicOut, 0.5f, 0.875f},
    {EaseCurve::CubicInOut, 0.25f, 0.0625f},
    {EaseCurve::QuarticIn, 0.5f, 0.0625f},
    {EaseCurve::QuarticOut, 0.5f, 0.9375f},
    {EaseCurve::QuarticInOut, 0.25f, 0.03125f},
    {EaseCurve::QuinticIn, 0.5f, 0.03125f},
    {EaseCurve::QuinticOut, 0.5f, 0.96875f},
    {EaseCurve::QuinticInOut, 0.25f, 0.015625f},
    {EaseCurve::ExponentialIn, 0.5f, 0.03125f},
    {EaseCurve::ExponentialOut, 0.5f, 0.96875f},
    {EaseCurve::ExponentialInOut, 0.25f, 0.015625f},
    {EaseCurve::CircleIn, 0.5f, 0.1339746f},
    {EaseCurve::CircleOut, 0.5f, 0.8660254f},
    {EaseCurve::CircleInOut, 0.25f, 0.0669873f},
    {EaseCurve::BackIn, 0.5f, -0.0876975f},
    {EaseCurve::BackOut, 0.5f, 1.0876975f},
    {EaseCurve::BackInOut, 0.25f, -0.0996818f},
    {EaseCurve::BounceOut, 0.2f, 0.3025f},
    {EaseCurve::BounceOut, 0.5f, 0.765625f},
    {EaseCurve::BounceIn, 0.5f, 0.234375f},
    {EaseCurve::BounceInOut, 0.25f, 0.1171875f},
    {EaseCurve::ElasticIn, 0.5f, -0.015625f},
    {EaseCurve::ElasticOut, 0.5f, 1.015625f},
    {EaseCurve::ElasticOut, 0.5f, 0.984375f, 0.6f},
    {EaseCurve::ElasticOut, 0.5f, 1.015625f, 0.0f},  // no period: the default
    {EaseCurve::ElasticInOut, 0.25f, -0.0078125f},
};

TEST(EaseCurvesTest, TableOfValues) {
    for (const CurveCase& c : kCurveCases) {
        SCOPED_TRACE(testing::Message() << "curve " << static_cast<int>(c.curve) << " at " << c.t);
        // The table is rounded to about seven decimals, so the comparison allows 1e-5.
        EXPECT_NEAR(easing::value(c.curve, c.t, c.period), c.expected, 1e-5f);
    }
}

TEST(EaseCurvesTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (EaseCurve curve : kAllCurves) {
        SCOPED_TRACE(static_cast<int>(curve));
        // Compared exactly, without a tolerance: an eased action has to start and finish precisely
        // where the plain one does.
        EXPECT_EQ(easing::value(curve, 0.0f), 0.0f);
        EXPECT_EQ(easing::value(curve, 1.0f), 1.0f);
    }
}

// The reverse curve plays the curve backwards in time: r(t) = 1 - f(1 - t).
TEST(EaseCurvesTest, ReversedCurveIsTheTimeReversal) {
    for (EaseCurve curve : kAllCurves) {
        SCOPED_TRACE(static_cast<int>(curve));
        EaseCurve reversed = eng::reversedCurve(curve);
        // Reversing twice must give back the same curve. In-out curves may be their own reverse,
        // as ElasticInOut is.
        EXPECT_EQ(eng::reversedCurve(reversed), curve);
        // Samples 0.05, 0.15 and so on up to 0.95. The end points have their own test.
        for (float t = 0.05f; t < 1.0f; t += 0.1f)
            EXPECT_NEAR(easing::value(reversed, t), 1.0f - easing::value(curve, 1.0f - t), 1e-5f)
                << "t " << t;
    }
}

TEST(EaseCurvesTest, RateCurves) {
    struct RateCase {
        float (*curve)(float, float);
        float t, rate, expected;
    };
    // rateIn is t ^ rate and rateOut is t ^ (1 / rate), so 0.25 at rate 2 gives 0.5. rateInOut
    // joins two halves: 0.5 * (2 * 0.25) ^ 2 = 0.125. At rate 0 rateOut stays at 0 until t reaches
    // 1, and rateIn is already 1 at t = 0. A rate of -3 gives 1 and not 0.5 ^ -3 = 8. A negative t
    // keeps its sign: -(0.5 ^ 2.5) = -0.1767767.
    const RateCase cases[] = {
        {easing::rateIn, 0.5f, 2, 0.25f},           {easing::rateIn, 0.5f, 1, 0.5f},
        {easing::rateOut, 0.25f, 2, 0.5f},          {easing::rateOut, 0.5f, 0.5f, 0.25f},
        {easing::rateInOut, 0.25f, 2, 0.125f},      {easing::rateInOut, 0.75f, 2, 0.875f},
        {easing::rateOut, 0.999f, 0, 0.0f},         {easing::rateOut, 0.0f, 0, 0.0f},
        {easing::rateOut, 1.0f, 0, 1.0f},           {easing::rateIn, 0.0f, 0, 1.0f},
        {easing::rateInOut, 1.0f, 0, 1.0f},         {easing::rateIn, 0.5f, -3, 1.0f},
        {easing::rateIn, -0.5f, 2.5f, -0.1767767f},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " rate " << c.rate);
        EXPECT_NEAR(c.curve(c.t, c.rate), c.expected, 1e-5f);
    }
}

// Puts a node into a running scene, because actions started with runAction only advance when the
// Director steps a scene that holds the node.
class EaseActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    eng::Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(EaseActionTest, EaseReshapesTheClockOfItsAction) {
    auto* ease = eng::EaseQuadraticIn::create(eng::MoveBy::create(1, Vec2(100, 0)));
    ease->startWithTarget(node);
    ease->update(0.5f);
    // Eased time is 0.5 ^ 2 = 0.25, so the node has gone 25 of the 100 units.
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    ease->update(1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(EaseActionTest, OvershootReachesTheAction) {
    auto* ease = eng::EaseBackOut::create(eng::MoveBy::create(1, Vec2(100, 0)));
    ease->startWithTarget(node);
    ease->update(0.5f);
    // The curve gives 1.0876975 at the half, and the move must receive it unclamped to pass its
    // goal by almost 9 units.
    EXPECT_NEAR(node->getPositionX(), 108.76975f, 1e-3f);
}

// Time below 0 reaches into the first child of a sequence, time above 1 into the last.
TEST_F(EaseActionTest, OvershootReachesTheEndsOfASequence) {
    // 100 to the right, then 100 up. The children meet at sequence time 0.5, so it shows in x or y
    // which child received the time.
    auto path = [] {
        return eng::Sequence::create(
            {eng::MoveBy::create(0.5f, Vec2(100, 0)), eng::MoveBy::create(0.5f, Vec2(0, 100))});
    };
    auto* backIn = eng::EaseBackIn::create(path());
    backIn->startWithTarget(node);
    backIn->update(0.0f);
    backIn->update(0.2f);  // back in dips to -0.0465
    // The first child spans half the sequence, so -0.0465 becomes -0.0465 / 0.5 = -0.093 of its
    // move, about 9 units to the left of the start.
    EXPECT_LT(node->getPositionX(), 0);
    Node* other = Node::create();
    auto* backOut = eng::EaseBackOut::create(path());
    backOut->startWithTarget(other);
    backOut->update(0.6f);  // back out rises to 1.09
    EXPECT_FLOAT_EQ(other->getPositionX(), 100);
    // Eased time of about 1.1 is (1.1 - 0.5) / 0.5 = 1.2 for the second child, which puts y near
    // 120. The finished first child stays at exactly 100.
    EXPECT_GT(other->getPositionY(), 100);
    backOut->update(1.0f);
    EXPECT_FLOAT_EQ(other->getPositionY(), 100);
}

// A finished child is not reopened when time swings back; the child started last follows.
TEST_F(EaseActionTest, TimeSwingingBackLeavesFinishedChildrenAlone) {
    auto* sequence = eng::Sequence::create(
        {eng::MoveBy::create(0.5f, Vec2(100, 0)), eng::MoveBy::create(0.5f, Vec2(0, 100))});
    sequence->startWithTarget(node);
    // The second child is at (0.75 - 0.5) / 0.5 = 0.5, so y is 50. Back at 0.25 the same child
    // gets (0.25 - 0.5) / 0.5 = -0.5, so y is -50 while x keeps its 100.
    sequence->update(0.75f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    sequence->update(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(100, -50));
    sequence->update(1.0f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(EaseActionTest, NamedEasesUseTheirCurve) {
    auto* move = eng::MoveBy::create(1, Vec2(1, 0));
    EXPECT_EQ(eng::EaseBounceInOut::create(move)->getCurve(), EaseCurve::BounceInOut);
    EXPECT_EQ(eng::EaseElasticIn::create(move, 0.45f)->getPeriod(), 0.45f);
    EXPECT_EQ(eng::EaseElasticOut::create(move)->getPeriod(), 0.3f);
    auto* generic = eng::EaseCurveAction::create(EaseCurve::CircleOut, move);
    EXPECT_EQ(generic->getCurve(), EaseCurve::CircleOut);
    // The general action and the free function must agree, since a named ease is just a fixed
    // choice of curve.
    EXPECT_FLOAT_EQ(generic->ease(0.5f), easing::value(EaseCurve::CircleOut, 0.5f));
}

TEST_F(EaseActionTest, ReverseSwapsInAndOut) {
    auto* move = eng::MoveBy::create(1, Vec2(10, 0));
    auto* sineIn = eng::EaseSineIn::create(move);
    EXPECT_EQ(sineIn->reverse()->getCurve(), EaseCurve::SineOut);
    EXPECT_EQ(eng::EaseElasticInOut::create(move, 0.6f)->reverse()->getCurve(), EaseCurve::ElasticInOut);
    // The period travels along with the reversed ease. If it were dropped, the way back would
    // swing differently from the way out.
    EXPECT_EQ(eng::EaseElasticIn::create(move, 0.6f)->reverse()->getPeriod(), 0.6f);
    // The rate eases are told apart by class, so the swap shows in the type of the result.
    EXPECT_NE(dynamic_cast<eng::EaseOut*>(eng::EaseIn::create(move, 3)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<eng::EaseIn*>(eng::EaseOut::create(move, 3)->reverse()), nullptr);
    // An ease over a MoveTo cannot be reversed and answers null, so callers have to check the
    // result before they use it.
    EXPECT_EQ(eng::EaseSineIn::create(eng::MoveTo::create(1, Vec2(0, 0)))->reverse(), nullptr);
}

TEST_F(EaseActionTest, EaseRunsBackTheWayItCame) {
    // The second step is the reverse of an equal ease, so it retraces the first one and the node
    // ends where it began.
    node->runAction(eng::Sequence::create(
        {eng::EaseExponentialIn::create(eng::MoveBy::create(0.5f, Vec2(40, 0))),
         eng::EaseExponentialIn::create(eng::MoveBy::create(0.5f, Vec2(40, 0)))->reverse()}));
    eng::Director::getInstance()->runFrames(61);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4f);
}

// A rate-0 ease-out holds the action at its start, then finishes it on the last step.
TEST_F(EaseActionTest, RateZeroEaseOutStaysInPlaceThenJumps) {
    node->runAction(eng::EaseOut::create(eng::MoveBy::create(1, Vec2(0, -490)), 0));
    // After 60 frames the elapsed time is 59 / 60 s, still short of the end. Frame 61 reaches 1 s
    // and makes the whole move at once.
    eng::Director::getInstance()->runFrames(60);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
    eng::Director::getInstance()->runFrames(1);
    EXPECT_FLOAT_EQ(node->getPositionY(), -490);
}

// Eased time t^2 reaches the call at the middle of the sequence when t = sqrt(0.5), 1.4142 s in:
// frame 86 is the first whose elapsed time (85 / 60 s) gets there.
TEST_F(EaseActionTest, CallInsideAnEasedSequenceFiresWhenEasedTimeCrossesIt) {
    // The callback reads the frame by reference, so the loop below has to count in this very
    // variable.
    int firedIn = 0, frame = 0;
    node->runAction(eng::EaseIn::create(
        eng::Sequence::create({eng::DelayTime::create(1), eng::CallFunc::create([&] { firedIn = frame; }),
                               eng::DelayTime::create(1)}),
        2));
    // 130 frames are enough for the 2 s action, which is done after 121.
    for (frame = 1; frame <= 130; ++frame) eng::Director::getInstance()->mainLoop();
    EXPECT_EQ(firedIn, 86);
}

// Elastic and bounce curves swing eased time back and forth across the call: it fires once.
TEST_F(EaseActionTest, CallInsideAnEasedSequenceFiresOnce) {
    using Make = eng::ActionEase* (*)(eng::ActionInterval*);
    // Captureless lambdas convert to plain function pointers, which lets eases of different
    // classes share one table.
    const Make eases[] = {
        [](eng::ActionInterval* a) -> eng::ActionEase* { return eng::EaseElasticOut::create(a); },
        [](eng::ActionInterval* a) -> eng::ActionEase* { return eng::EaseElasticIn::create(a); },
        [](eng::ActionInterval* a) -> eng::ActionEase* { return eng::EaseBounceOut::create(a); },
        [](eng::ActionInterval* a) -> eng::ActionEase* { return eng::EaseBounceIn::create(a); },
        [](eng::ActionInterval* a) -> eng::ActionEase* { return eng::EaseBackInOut::create(a); },
        [](eng::ActionInterval* a) -> eng::ActionEase* { return eng::EaseSineIn::create(a); },
    };
    // Where the call sits in a sequence that lasts one second. Near the ends an overshooting curve
    // is most likely to cross it more than once.
    for (float at : {0.05f, 0.5f, 0.9f, 1.0f}) {
        for (Make make : eases) {
            int calls = 0;
            Node* n = Node::create();
            scene->addChild(n);
            std::vector<eng::FiniteTimeAction*> steps{eng::MoveBy::create(at, Vec2(10, 0)),
                                                      eng::CallFunc::create([&] { ++calls; })};
            // At 1.0 the call itself is the last step, so there is no remaining time to fill.
            if (at < 1.0f) steps.push_back(eng::DelayTime::create(1.0f - at));
            n->runAction(make(eng::Sequence::create(steps)));
            // 70 frames cover the 61 that one second needs, so the action is finished and gone
            // from the node.
            eng::Director::getInstance()->runFrames(70);
            EXPECT_EQ(calls, 1) << "call at " << at;
            EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
            EXPECT_NEAR(n->getPositionX(), 10, 1e-3f);
        }
    }
}

TEST_F(EaseActionTest, EaseOverRepeatAndSpawnKeepsCounts) {
    int calls = 0;
    // Four rounds of 0.25 s make one second with one call in each. The elastic swing must neither
    // repeat a round's call nor lose one.
    node->runAction(eng::EaseElasticOut::create(eng::Repeat::create(
        eng::Spawn::create({eng::DelayTime::create(0.25f), eng::CallFunc::create([&] { ++calls; })}), 4)));
    eng::Director::getInstance()->runFrames(70);
    EXPECT_EQ(calls, 4);
}

}  // namespace
