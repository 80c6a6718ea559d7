/*
 * Checks the values actions write, without running any frame: an action is started on a node by
 * hand and given one point in time. Most of the checking is a table whose rows pair an action and
 * a time with the expected property values, and a single test walks through it, repeating each row
 * with a clone. The remaining tests cover recorded camera data, the node passed to a callback,
 * arguments that create() turns down, and the lengths of composed actions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"

using eng::BezierConfig;
using eng::Color3B;
using eng::FiniteTimeAction;
using eng::Node;
using eng::PointArray;
using eng::Vec2;
using eng::Vec3;

namespace {

// The value of a node's property after an action was started on it and updated once at t.
// The node starts at (10, 20), scale 1, no rotation or skew, white and opaque.
struct ValueCase {
    const char* name;
    // A factory rather than a ready action, so that nothing is created until the test reaches the
    // row.
    std::function<FiniteTimeAction*()> make;
    // Progress as a share of the duration, not seconds: for a move of 2 s, 0.25 means half a
    // second. It is handed to update() as it is, so a row may also go past 1.
    float t;
    std::function<std::vector<float>(const Node*)> read;
    // Must have as many entries as the reader returns; the test stops at a row where the sizes
    // differ.
    std::vector<float> expected;
    // Changes the starting state before the action starts. Rows that leave it out get an empty
    // function, which the test skips.
    std::function<void(Node*)> prepare = nullptr;
};

std::vector<float> position(const Node* n) {
    return {n->getPositionX(), n->getPositionY()};
}
std::vector<float> positionZ(const Node* n) {
    return {n->getPositionZ()};
}
std::vector<float> scale(const Node* n) {
    return {n->getScaleX(), n->getScaleY()};
}
std::vector<float> rotation(const Node* n) {
    return {n->getRotation()};
}
// Reads the two axes separately, for actions that turn them by different amounts; rotation()
// serves those that turn both alike.
std::vector<float> rotationSkews(const Node* n) {
    return {n->getRotationSkewX(), n->getRotationSkewY()};
}
std::vector<float> rotation3D(const Node* n) {
    Vec3 r = n->getRotation3D();
    return {r.x, r.y, r.z};
}
std::vector<float> skew(const Node* n) {
    return {n->getSkewX(), n->getSkewY()};
}
std::vector<float> opacity(const Node* n) {
    return {static_cast<float>(n->getOpacity())};
}
// Widens the byte channels to float, so that colors go through the same comparison as positions.
std::vector<float> color(const Node* n) {
    const Color3B& c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}
// Turns the flag into 1 or 0 to fit the table's list of floats.
std::vector<float> visible(const Node* n) {
    return {n->isVisible() ? 1.0f : 0.0f};
}

// Lets a row write its points as a plain braced list. The list is taken by value and moved on into
// the array.
PointArray points(std::vector<Vec2> list) {
    return PointArray(std::move(list));
}

// Two control points followed by the end point. Halfway the curve is (3 * first + 3 * second +
// end) / 8, here (50, 75), which added to the start gives the (60, 95) the rows expect.
const BezierConfig kArc{{0, 100}, {100, 100}, {100, 0}};  // relative to (10, 20)
// The same arc with the start (10, 20) added to each point, so BezierTo has to give the same
// halfway value as BezierBy.
const BezierConfig kArcAbsolute{{10, 120}, {110, 120}, {110, 20}};

// Built on the first call and kept, so the loop can hold references to rows. Colors and opacity
// are cut down to whole numbers, not rounded: half of a fade from 255 is 127.5 and reads 127, and
// a fade to 44 passes 149.5 and reads 149. Relative tints may leave the byte range and must be
// clamped at the end: 250 - 300 gives 0 and 100 + 500 gives 255.
const std::vector<ValueCase>& valueCases() {
    // Some rows fix a choice between two plausible answers. RotateTo 270 passes -45 on its short
    // way but must end on 270, not on the equal angle -90. SkewTo takes no short way: from 200 to
    // 10 it is at 105 halfway. Blink with 2 blinks splits the time into two slots of 0.5, hidden
    // in the first half of a slot and shown in the second, and at the end returns the visibility
    // it found, even if that was hidden.
    static const std::vector<ValueCase> cases = {
        {"MoveBy half", [] { return eng::MoveBy::create(1, Vec2(100, -50)); }, 0.5f, position, {60, -5}},
        {"MoveBy 3D moves z", [] { return eng::MoveBy::create(1, Vec3(0, 0, 30)); }, 0.5f, positionZ, {15}},
        {"MoveTo quarter", [] { return eng::MoveTo::create(2, Vec2(110, 20)); }, 0.25f, position, {35, 20}},
        {"MoveTo end", [] { return eng::MoveTo::create(2, Vec2(0.3f, 0.7f)); }, 1.0f, position, {0.3f, 0.7f}},
        {"JumpBy top of first hop",
         [] { return eng::JumpBy::create(1, Vec2(100, 0), 40, 2); },
         0.25f,
         position,
         {35, 60}},
        {"JumpBy lands between hops",
         [] { return eng::JumpBy::create(1, Vec2(100, 0), 40, 2); },
         0.5f,
         position,
         {60, 20}},
        {"JumpBy negative count is a straight move",
         [] { return eng::JumpBy::create(1, Vec2(0, 10), 40, -3); },
         0.5f,
         position,
         {10, 25}},
        {"JumpTo half", [] { return eng::JumpTo::create(1, Vec2(50, 20), 10, 1); }, 0.5f, position, {30, 30}},
        {"JumpTo end", [] { return eng::JumpTo::create(1, Vec2(50, 20), 10, 3); }, 1.0f, position, {50, 20}},
        {"BezierBy half", [] { return eng::BezierBy::create(1, kArc); }, 0.5f, position, {60, 95}},
        {"BezierBy end", [] { return eng::BezierBy::create(1, kArc); }, 1.0f, position, {110, 20}},
        {"BezierTo half", [] { return eng::BezierTo::create(1, kArcAbsolute); }, 0.5f, position, {60, 95}},
        {"CardinalSplineTo at a point",
         [] {
             // With three points there are two segments of equal time, so half the time falls
             // exactly on the middle point.
             return eng::CardinalSplineTo::create(1, points({{0, 0}, {100, 0}, {100, 100}}), 0);
         },
         0.5f,
         position,
         {100, 0}},
        {"CardinalSplineTo between points",
         [] {
             // A quarter of the time is the middle of the first segment. The missing neighbour
             // before the first point is replaced by that point itself, and the third point pulls
             // the curve to y = -100 / 16 = -6.25.
             return eng::CardinalSplineTo::create(1, points({{0, 0}, {100, 0}, {100, 100}}), 0);
         },
         0.25f,
         position,
         {50, -6.25f}},
        {"CardinalSplineTo tension 1 is straight",
         [] {
             // Full tension takes the bend away, so the same place in time lies on the straight
             // line, at y = 0.
             return eng::CardinalSplineTo::create(1, points({{0, 0}, {100, 0}, {100, 100}}), 1);
         },
         0.25f,
         position,
         {50, 0}},
        {"CardinalSplineTo single point",
         [] {
             // One point leaves no segment to divide the time by; the node has to be at that point
             // at whatever time is asked.
             return eng::CardinalSplineTo::create(1, points({{5, 6}}), 0);
         },
         0.3f,
         position,
         {5, 6}},
        {"CardinalSplineBy end",
         [] {
             // The points count from where the node starts: (10, 20) plus (40, 40) is (50, 60).
             return eng::CardinalSplineBy::create(1, points({{0, 0}, {40, 40}}), 0);
         },
         1.0f,
         position,
         {50, 60}},
        {"CatmullRomBy between points",
         [] {
             // This spline bends half as much as the one with tension 0 above: the dip is 3.125
             // instead of 6.25, so y is 20 - 3.125 = 16.875.
             return eng::CatmullRomBy::create(1, points({{0, 0}, {100, 0}, {100, 100}}));
         },
         0.25f,
         position,
         {60, 16.875f}},
        {"CatmullRomTo end",
         [] {
             // Absolute points, so the node's own start at (10, 20) has no influence on where it
             // ends.
             return eng::CatmullRomTo::create(1, points({{0, 0}, {7, 9}}));
         },
         1.0f,
         position,
         {7, 9}},
        {"ScaleTo uniform", [] { return eng::ScaleTo::create(1, 3); }, 0.5f, scale, {2, 2}},
        {"ScaleTo x and y", [] { return eng::ScaleTo::create(1, 2, 4); }, 0.5f, scale, {1.5f, 2.5f}},
        {"ScaleBy multiplies",
         [] { return eng::ScaleBy::create(1, 3, 0.5f); },
         1.0f,
         scale,
         {6, 1},
         [](Node* n) { n->setScale(2); }},
        {"RotateTo half", [] { return eng::RotateTo::create(1, 90); }, 0.5f, rotation, {45}},
        {"RotateTo turns the short way", [] { return eng::RotateTo::create(1, 270); }, 0.5f, rotation, {-45}},
        {"RotateTo lands on the angle asked",
         [] { return eng::RotateTo::create(1, 270); },
         1.0f,
         rotation,
         {270}},
        {"RotateTo 3D",
         [] { return eng::RotateTo::create(1, Vec3(30, 60, 90)); },
         0.5f,
         rotation3D,
         {15, 30, 45}},
        {"RotateBy full turn", [] { return eng::RotateBy::create(1, 360); }, 0.25f, rotation, {90}},
        {"RotateBy skews", [] { return eng::RotateBy::create(1, 10, 20); }, 0.5f, rotationSkews, {5, 10}},
        {"RotateBy 3D",
         [] { return eng::RotateBy::create(1, Vec3(0, 180, 0)); },
         0.5f,
         rotation3D,
         {0, 90, 0}},
        {"SkewTo straight from far away",
         [] { return eng::SkewTo::create(1, 10, 0); },
         0.5f,
         skew,
         {105, 0},
         [](Node* n) { n->setSkewX(200); }},
        {"SkewTo ends exactly",
         [] { return eng::SkewTo::create(1, 10, 0); },
         1.0f,
         skew,
         {10, 0},
         [](Node* n) { n->setSkewX(200); }},
        {"SkewBy adds",
         [] { return eng::SkewBy::create(1, 10, -4); },
         1.0f,
         skew,
         {13, -4},
         [](Node* n) { n->setSkewX(3); }},
        {"FadeOut half truncates", [] { return eng::FadeOut::create(1); }, 0.5f, opacity, {127}},
        {"FadeIn half",
         [] { return eng::FadeIn::create(1); },
         0.5f,
         opacity,
         {127},
         [](Node* n) { n->setOpacity(0); }},
        {"FadeTo low byte of 300",
         [] { return eng::FadeTo::create(1, static_cast<uint8_t>(300)); },
         1.0f,
         opacity,
         {44}},
        {"FadeTo half", [] { return eng::FadeTo::create(1, 44); }, 0.5f, opacity, {149}},
        {"FadeOut overshoot stays in range", [] { return eng::FadeOut::create(1); }, 1.2f, opacity, {0}},
        {"TintTo half", [] { return eng::TintTo::create(1, 0, 170, 229); }, 0.5f, color, {127, 212, 242}},
        {"TintTo end", [] { return eng::TintTo::create(1, 0, 170, 229); }, 1.0f, color, {0, 170, 229}},
        {"TintBy half",
         [] { return eng::TintBy::create(1, -100, 50, -300); },
         0.5f,
         color,
         {150, 125, 100},
         [](Node* n) { n->setColor(Color3B(200, 100, 250)); }},
        {"TintBy clamps",
         [] { return eng::TintBy::create(1, -100, 500, -300); },
         1.0f,
         color,
         {100, 255, 0},
         [](Node* n) { n->setColor(Color3B(200, 100, 250)); }},
        {"Blink first half hidden", [] { return eng::Blink::create(1, 2); }, 0.1f, visible, {0}},
        {"Blink second half shown", [] { return eng::Blink::create(1, 2); }, 0.3f, visible, {1}},
        {"Blink second blink hidden", [] { return eng::Blink::create(1, 2); }, 0.6f, visible, {0}},
        {"Blink end restores",
         [] { return eng::Blink::create(1, 2); },
         1.0f,
         visible,
         {0},
         [](Node* n) { n->setVisible(false); }},
        {"OrbitCamera turns about the vertical axis",
         [] { return eng::OrbitCamera::create(1, 1, 0, 0, 90, 0, 0); },
         0.5f,
         rotation3D,
         {0, 45, 0}},
        {"OrbitCamera keeps the plain rotation",
         [] { return eng::OrbitCamera::create(1, 1, 0, 0, 180, 0, 30); },
         0.5f,
         rotation3D,
         {15, 90, 12},
         [](Node* n) { n->setRotation(12); }},
        {"DelayTime changes nothing", [] { return eng::DelayTime::create(1); }, 0.5f, position, {10, 20}},
        {"ReverseTime starts at the end",
         [] { return eng::ReverseTime::create(eng::MoveBy::create(1, Vec2(100, 0))); },
         0.0f,
         position,
         {110, 20}},
        {"ReverseTime glides back",
         [] { return eng::ReverseTime::create(eng::MoveBy::create(1, Vec2(100, 0))); },
         0.75f,
         position,
         {35, 20}},
        {"Place", [] { return eng::Place::create(Vec2(-3, 4)); }, 1.0f, position, {-3, 4}},
        {"Hide", [] { return eng::Hide::create(); }, 1.0f, visible, {0}},
        {"Show",
         [] { return eng::Show::create(); },
         1.0f,
         visible,
         {1},
         [](Node* n) { n->setVisible(false); }},
        {"ToggleVisibility", [] { return eng::ToggleVisibility::create(); }, 1.0f, visible, {0}},
    };
    return cases;
}

class ActionValuesTest : public ::testing::Test {
protected:
    // No scene is run here, but the director is shared by the whole test program and is put back
    // to its starting state for the next test.
    void TearDown() override { eng::Director::getInstance()->reset(); }

    // The start differs from the origin and between x and y, so mixing up absolute with relative
    // values, or the two axes, changes the result. The node belongs to no scene.
    static Node* freshNode() {
        Node* n = Node::create();
        n->setPosition(10, 20);
        return n;
    }
};

TEST_F(ActionValuesTest, TableOfValuesAtChosenTimes) {
    for (const ValueCase& c : valueCases()) {
        SCOPED_TRACE(c.name);
        Node* n = freshNode();
        // Has to come before startWithTarget, where an action may take down the values it starts
        // from.
        if (c.prepare) c.prepare(n);
        FiniteTimeAction* action = c.make();
        // A null here would crash the next lines, so the test ends instead of going on to other
        // rows.
        ASSERT_NE(action, nullptr);
        action->startWithTarget(n);
        // Calling update directly skips the keeping of time done by step(), so the row depends on
        // the value of c.t alone.
        action->update(c.t);
        std::vector<float> got = c.read(n);
        // Guards the indexing in the loop below.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << "component " << i;

        // A clone, even of a started action, is a fresh action with the same settings.
        Node* other = freshNode();
        if (c.prepare) c.prepare(other);
        // Cloned after the action has been started and updated, so progress or a target carried
        // over into the copy would show in the comparison.
        FiniteTimeAction* copy = action->clone();
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, action);
        EXPECT_FLOAT_EQ(copy->getDuration(), action->getDuration());
        copy->startWithTarget(other);
        copy->update(c.t);
        // Compared without tolerance, because the copy does the same arithmetic from the same
        // start.
        EXPECT_EQ(c.read(other), got) << "clone";
    }
}

// The arguments after the duration come in pairs of start and change: the radius goes from 2 by 2
// to 4, and both angles go from 0 by 90. At the end the eye therefore lies 4 units along y.
TEST_F(ActionValuesTest, OrbitCameraRecordsTheCamera) {
    Node* n = freshNode();
    auto* orbit = eng::OrbitCamera::create(1, 2, 2, 0, 90, 0, 90);
    orbit->startWithTarget(n);
    orbit->update(1.0f);
    const auto& camera = orbit->getCameraState();
    EXPECT_FLOAT_EQ(camera.radius, 4);
    EXPECT_FLOAT_EQ(camera.angleZ, 90);
    EXPECT_FLOAT_EQ(camera.angleX, 90);
    // The cosine of 90 degrees is not exactly 0 in floating point, so the eye is compared with a
    // tolerance.
    EXPECT_NEAR(camera.eye.x, 0, 1e-5f);
    EXPECT_NEAR(camera.eye.y, 4, 1e-5f);
    EXPECT_NEAR(camera.eye.z, 0, 1e-5f);
}

TEST_F(ActionValuesTest, CallFuncNGetsTheNode) {
    Node* n = freshNode();
    Node* seen = nullptr;
    auto* call = eng::CallFuncN::create([&](Node* target) { seen = target; });
    call->startWithTarget(n);
    // An instant action is done after one step, even one of no time. Unlike the table, this goes
    // through step(), as isDone() is checked too.
    call->step(0.0f);
    EXPECT_EQ(seen, n);
    EXPECT_TRUE(call->isDone());
}

// Wrapping actions cannot work without something to wrap, and a spline needs at least one point.
// Callers therefore have to expect null from create().
TEST_F(ActionValuesTest, InvalidArgumentsAnswerNull) {
    EXPECT_EQ(eng::CardinalSplineTo::create(1, PointArray(), 0), nullptr);
    EXPECT_EQ(eng::CatmullRomBy::create(1, PointArray()), nullptr);
    EXPECT_EQ(eng::Sequence::create({}), nullptr);
    // Null entries do not count, so a list made up of them is treated like an empty one.
    EXPECT_EQ(eng::Sequence::create({nullptr, nullptr}), nullptr);
    EXPECT_EQ(eng::Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(eng::Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(eng::RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(eng::TargetedAction::create(nullptr, eng::Hide::create()), nullptr);
    EXPECT_EQ(eng::TargetedAction::create(freshNode(), nullptr), nullptr);
    EXPECT_EQ(eng::ReverseTime::create(nullptr), nullptr);
    EXPECT_EQ(eng::EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(eng::EaseIn::create(nullptr, 2), nullptr);
}

// As long as one real action remains, the nulls around it are dropped and add neither a child nor
// any length.
TEST_F(ActionValuesTest, NullEntriesAreLeftOut) {
    auto* sequence = eng::Sequence::create({nullptr, eng::DelayTime::create(0.5f), nullptr});
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->getActions().size(), 1u);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.5f);
}

TEST_F(ActionValuesTest, CompositeDurations) {
    auto delay = [](float d) { return eng::DelayTime::create(d); };
    // A sequence adds up its children, with instants counting as 0: 0.5 + 0 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(eng::Sequence::create({delay(0.5f), eng::Hide::create(), delay(0.25f)})->getDuration(),
                    0.75f);
    // A spawn lasts as long as its longest child, wherever that stands in the list.
    EXPECT_FLOAT_EQ(eng::Spawn::create({delay(0.5f), delay(2), eng::Hide::create()})->getDuration(), 2);
    EXPECT_FLOAT_EQ(eng::Repeat::create(delay(0.5f), 3)->getDuration(), 1.5f);
    // Easing changes the course of time within an action but not its length.
    EXPECT_FLOAT_EQ(eng::EaseBounceOut::create(delay(0.7f))->getDuration(), 0.7f);
    // A negative length is raised to 0, so sums over children cannot shrink.
    EXPECT_FLOAT_EQ(eng::DelayTime::create(-1)->getDuration(), 0);
}

}  // namespace
