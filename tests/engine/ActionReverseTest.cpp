/*
 * Checks what reverse() yields for the engine's actions: one that takes a node back, null, or a
 * defined counterpart. For the relative actions, a table of factories supplies fresh actions,
 * which are run on a fresh node and then reversed on that same node. The node's properties are
 * flattened into a list of floats and compared with its start and, where the case allows, with the
 * forward run at the mirrored time. Times given to update() are fractions from 0 to 1, not
 * seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"

using eng::Color3B;
using eng::FiniteTimeAction;
using eng::Node;
using eng::PointArray;
using eng::Vec2;
using eng::Vec3;

namespace {

// Everything an action of this set can change on a node.
std::vector<float> state(const Node* n) {
    Vec3 r = n->getRotation3D();
    const Color3B& c = n->getColor();
    return {n->getPositionX(),
            n->getPositionY(),
            n->getPositionZ(),
            n->getScaleX(),
            n->getScaleY(),
            r.x,
            r.y,
            r.z,
            n->getRotationSkewY(),
            n->getSkewX(),
            n->getSkewY(),
            float(n->getOpacity()),
            float(c.r),
            float(c.g),
            float(c.b)};
}

void expectNear(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    // The sizes must match before want[i] is read. A failed ASSERT leaves only this helper, not
    // the calling test.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 2e-3f) << what << ", component " << i;
}

struct ReverseCase {
    const char* name;
    // A factory rather than an action, because a case needs several independent instances: one to
    // reverse and a new one for each forward comparison.
    std::function<FiniteTimeAction*()> make;
    bool retraces = true;  // the reverse at t is the action at 1 - t
};

const std::vector<ReverseCase>& reverseCases() {
    using namespace eng;
    // Built once, on the first call. Cases marked false are checked only for ending at the start.
    // In the Spawn case the 0.5 second child is done half way, so its reverse has to wait first:
    // at 0.25 of the way back the node must match the forward run at 0.75, with x moved by 75 and
    // y still by the full 50.
    static const std::vector<ReverseCase> cases = {
        {"MoveBy", [] { return MoveBy::create(1, Vec2(30, -40)); }},
        {"MoveBy 3D", [] { return MoveBy::create(1, Vec3(3, 4, 5)); }},
        {"JumpBy", [] { return JumpBy::create(1, Vec2(30, 10), 25, 3); }},
        {"BezierBy",
         [] {
             return BezierBy::create(1, {{0, 50}, {40, 80}, {60, -10}});
         }},
        {"CardinalSplineBy",
         [] {
             return CardinalSplineBy::create(1, PointArray({{0, 0}, {20, 30}, {50, 10}, {70, 70}}), 0.2f);
         }},
        {"CatmullRomBy",
         [] {
             return CatmullRomBy::create(1, PointArray({{0, 0}, {20, 30}, {50, 10}}));
         }},
        {"ScaleBy", [] { return ScaleBy::create(1, 2, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(1, 120); }},
        {"RotateBy skews", [] { return RotateBy::create(1, 30, -60); }},
        {"RotateBy 3D", [] { return RotateBy::create(1, Vec3(10, 20, 30)); }},
        {"SkewBy", [] { return SkewBy::create(1, 15, -5); }},
        {"TintBy", [] { return TintBy::create(1, -60, 0, -200); }, false},
        {"OrbitCamera", [] { return OrbitCamera::create(1, 1, 2, 0, 90, 0, 45); }},
        {"DelayTime", [] { return DelayTime::create(1); }},
        {"Sequence",
         [] {
             return Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 40)});
         }},
        {"Spawn with a shorter child",
         [] {
             return Spawn::create({MoveBy::create(1, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 50))});
         }},
        {"Repeat", [] { return Repeat::create(JumpBy::create(0.25f, Vec2(10, 0), 5, 1), 4); }},
        {"EaseSineIn", [] { return EaseSineIn::create(MoveBy::create(1, Vec2(40, 0))); }},
        {"EaseBackInOut", [] { return EaseBackInOut::create(MoveBy::create(1, Vec2(40, 0))); }},
        {"EaseElasticOut", [] { return EaseElasticOut::create(MoveBy::create(1, Vec2(40, 0)), 0.45f); }},
        {"EaseIn rate", [] { return EaseIn::create(MoveBy::create(1, Vec2(40, 0)), 3); }, false},
        {"EaseInOut rate", [] { return EaseInOut::create(MoveBy::create(1, Vec2(40, 0)), 2); }},
    };
    return cases;
}

class ActionReverseTest : public ::testing::Test {
protected:
    // The Director is a shared singleton, so it is reset after each test to keep state from
    // reaching the next one.
    void TearDown() override { eng::Director::getInstance()->reset(); }

    static Node* freshNode() {
        Node* n = Node::create();
        // Start values other than the usual defaults show whether a reverse returns to this node's
        // own state. The colour also leaves room for the TintBy case: 200 - 60 and 250 - 200 stay
        // above 0.
        n->setPosition(10, 20);
        n->setColor(Color3B(200, 100, 250));
        n->setOpacity(200);
        return n;
    }
    static std::vector<float> forwardAt(const ReverseCase& c, float t) {
        // A new node and a new action go straight to t in one update, so the reference carries
        // nothing over from earlier steps.
        Node* n = freshNode();
        FiniteTimeAction* action = c.make();
        action->startWithTarget(n);
        action->update(t);
        return state(n);
    }
};

TEST_F(ActionReverseTest, ReverseBringsTheNodeBack) {
    for (const ReverseCase& c : reverseCases()) {
        SCOPED_TRACE(c.name);
        Node* n = freshNode();
        std::vector<float> start = state(n);
        FiniteTimeAction* action = c.make();
        action->startWithTarget(n);
        action->update(1.0f);
        // The forward run is finished and stopped before the reverse starts, because the reverse
        // must begin from the end state on the same node.
        action->stop();
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->getDuration(), action->getDuration());
        back->startWithTarget(n);
        for (float t : {0.25f, 0.5f, 0.8f}) {
            back->update(t);
            // At t = 0.25 the way back has covered a quarter, so the node must look as it did at
            // 0.75 of the forward run.
            if (c.retraces) expectNear(state(n), forwardAt(c, 1.0f - t), "retracing");
        }
        back->update(1.0f);
        back->stop();
        expectNear(state(n), start, "back at the start");
    }
}

TEST_F(ActionReverseTest, ActionsToAFixedStateHaveNoReverse) {
    using namespace eng;
    // The wrappers are listed too: a Sequence, Spawn, Repeat or ease holding an action without a
    // reverse must itself answer null instead of a half-built reverse.
    const std::function<FiniteTimeAction*()> cases[] = {
        [] { return MoveTo::create(1, Vec2(1, 1)); },
        [] { return JumpTo::create(1, Vec2(1, 1), 3, 1); },
        [] {
            return BezierTo::create(1, {{0, 1}, {1, 0}, {1, 1}});
        },
        [] { return ScaleTo::create(1, 2); },
        [] { return RotateTo::create(1, 30); },
        [] { return SkewTo::create(1, 3, 4); },
        [] { return FadeTo::create(1, 9); },
        [] { return TintTo::create(1, 1, 2, 3); },
        [] { return ScaleBy::create(1, 0, 2); },  // nothing scales back from 0
        [] {
            return Sequence::create({DelayTime::create(1), MoveTo::create(1, Vec2(1, 1))});
        },
        [] {
            return Spawn::create({DelayTime::create(1), ScaleTo::create(1, 2)});
        },
        [] { return Repeat::create(RotateTo::create(1, 30), 2); },
        [] { return RepeatForever::create(FadeTo::create(1, 9)); },
        [] { return TargetedAction::create(Node::create(), SkewTo::create(1, 3, 4)); },
        [] { return EaseBounceOut::create(TintTo::create(1, 1, 2, 3)); },
        [] { return EaseOut::create(MoveTo::create(1, Vec2(1, 1)), 2); },
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i]()->reverse(), nullptr) << "case " << i;
}

TEST_F(ActionReverseTest, DefinedReverses) {
    using namespace eng;
    // dynamic_cast gives null both for a null reverse and for one of another type, so each line
    // checks existence and type at once.
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<MoveBy*>(ReverseTime::create(MoveBy::create(1, Vec2(1, 0)))->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Sequence*>(ReverseTime::create(Hide::create())->reverse()), nullptr);

    auto* spline = CardinalSplineTo::create(2, PointArray({{1, 2}, {3, 4}, {5, 6}}), 0.3f)->reverse();
    // The points are visited backwards while the tension stays the same.
    EXPECT_EQ(spline->getPoints(), PointArray({{5, 6}, {3, 4}, {1, 2}}));
    EXPECT_FLOAT_EQ(spline->getTension(), 0.3f);
    EXPECT_NE(dynamic_cast<CatmullRomTo*>(CatmullRomTo::create(1, PointArray({{1, 2}}))->reverse()), nullptr);
    // Offsets are taken from the old end point (10, 10): going back to (10, 0) is (0, -10) and to
    // (0, 0) is (-10, -10). The first point stays (0, 0).
    EXPECT_EQ(CardinalSplineBy::reversedRelative(PointArray({{0, 0}, {10, 0}, {10, 10}})),
              PointArray({{0, 0}, {0, -10}, {-10, -10}}));
}

TEST_F(ActionReverseTest, InstantsReverseToAFreshCopy) {
    int calls = 0;
    auto* call = eng::CallFunc::create([&] { ++calls; });
    auto* back = call->reverse();
    // The reverse must be a separate object that still carries the callback; the original is never
    // started, so the single call comes from the copy.
    ASSERT_NE(back, call);
    back->startWithTarget(freshNode());
    back->step(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
