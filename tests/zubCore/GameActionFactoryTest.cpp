/*
 * Checks that each factory passes a record's parameters to the engine action it builds, mostly by
 * running that action and looking at the node. The rows() table drives this: packRows turns every
 * row into one game action, so a row's position is also its game action id, and any extra records
 * come after the rows. The other tests use those extras, or records made by hand, for cases that
 * build nothing, for missing parameters and for eases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/zubCore/GameActionFixtures.h"

namespace fwtest {
namespace {

// The element kinds of the factories' parameter positions (3 number, 4 point, 6 vector, 1 int).
std::string typeTable() {
    // Keyed by record type; the order of the kinds is the order of the parameters. Type 12, for
    // example, reads a number, a point, a number and an integer.
    std::map<int, std::vector<int>> kinds = {
        {3, {1}},          {4, {3, 4}},       {5, {3, 4}},       {6, {3, 3, 3}},    {7, {3, 3, 3}},
        {8, {3, 6}},       {9, {3, 6}},       {10, {3, 3, 3}},   {11, {3, 3, 3}},   {12, {3, 4, 3, 1}},
        {13, {3, 4, 3, 1}}, {14, {3, 4, 4, 4}}, {15, {3, 4, 4, 4}}, {16, {3}},       {17, {3}},
        {18, {3, 1}},      {19, {3, 1, 1, 1}}, {20, {3, 1, 1, 1}}, {21, {3, 1}},     {22, {3}},
        {23, {3, 3, 3, 3, 3, 3, 3}}};
    // Ten point slots in all four spline types. Types 24 and 25 have two numbers in front of them,
    // types 26 and 27 only one.
    kinds[24] = kinds[25] = {3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    kinds[26] = kinds[27] = {3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    // Types without an entry, the composites and eases among them, keep an empty list and so take
    // no parameters of their own.
    std::vector<std::vector<int>> table(64);
    for (const auto& entry : kinds) table[entry.first] = entry.second;
    return typeTableOf(table);
}

// Fills a spline's unused slots. An x of -1 marks a slot as empty whatever its y, so two real
// points plus 8 fillers make up the ten that the type expects.
std::string points(const std::string& first, int slots) {
    std::string text = first;
    for (int i = 0; i < slots; ++i) text += ", [-1, -1]";
    return text;
}

// A move of 100 units in one second, used as the child wherever a composite or ease needs one.
const char* const kMove = R"({"type": 5, "params": [1.0, [100, 0]]})";

// The two strings are pasted between brackets in the packed JSON, so they hold bare list items and
// may be empty.
struct FactoryRow {
    const char* what;
    int type;
    std::string params;    // JSON list items
    std::string children;  // JSON list items
    int frames;            // stepped before the check
    std::function<void(eng::FiniteTimeAction*, eng::Node*)> check;
};

// A macro rather than a function, so that a failure is reported at the row that used it.
#define NEAR2(a, b) EXPECT_NEAR((a), (b), 0.02f)

// Built once and never reordered, because the other code relies on row i being game action i.
const std::vector<FactoryRow>& rows() {
    using A = eng::FiniteTimeAction*;
    using N = eng::Node*;
    // Frame counts assume 60 to the second, and many rows stop half-way to catch a wrong duration
    // or curve: the Bezier curve at half time is at x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
    // The first jump of two in one second peaks after 15 frames. Opacity and colour parameters
    // wrap at 256, so 300 gives 44 and 286 gives 30.
    static const std::vector<FactoryRow> table = {
        {"sequence of two", 0, "", std::string(kMove) + ", " + kMove, 120,
         [](A a, N n) { EXPECT_FLOAT_EQ(a->getDuration(), 2.0f); NEAR2(n->getPositionX(), 200.0f); }},
        {"sequence of one", 0, "", kMove, 0,
         [](A a, N) { EXPECT_EQ(dynamic_cast<eng::Sequence*>(a)->getActions().size(), 1u); }},
        {"spawn", 1, "", std::string(kMove) + R"(, {"type": 17, "params": [2.0]})", 0,
         [](A a, N) { EXPECT_FLOAT_EQ(a->getDuration(), 2.0f); }},
        {"repeat forever", 2, "", kMove, 0, [](A a, N) { EXPECT_NE(dynamic_cast<eng::RepeatForever*>(a), nullptr); }},
        {"repeat three times", 3, "3", R"({"type": 5, "params": [0.2, [10, 0]]})", 60,
         [](A a, N n) { EXPECT_FLOAT_EQ(a->getDuration(), 0.6f); NEAR2(n->getPositionX(), 30.0f); }},
        {"move to", 4, "1.0, [60, 30]", "", 60, [](A, N n) { EXPECT_EQ(n->getPosition(), eng::Vec2(60, 30)); }},
        {"move by", 5, "0.5, [60, 0]", "", 15, [](A, N n) { NEAR2(n->getPositionX(), 30.0f); }},
        {"scale to", 6, "1.0, 2.0, 3.0", "", 60,
         [](A, N n) { NEAR2(n->getScaleX(), 2.0f); NEAR2(n->getScaleY(), 3.0f); }},
        {"scale by", 7, "1.0, 2.0, 0.5", "", 60,
         [](A, N n) { NEAR2(n->getScaleX(), 2.0f); NEAR2(n->getScaleY(), 0.5f); }},
        {"rotate to", 8, "1.0, [10, 20, 30]", "", 60,
         [](A, N n) { NEAR2(n->getRotation3D().x, 10.0f); NEAR2(n->getRotation3D().z, 30.0f); }},
        {"rotate by", 9, "1.0, [0, 0, 90]", "", 30, [](A, N n) { NEAR2(n->getRotation3D().z, 45.0f); }},
        {"skew to", 10, "1.0, 10.0, 20.0", "", 60,
         [](A, N n) { NEAR2(n->getSkewX(), 10.0f); NEAR2(n->getSkewY(), 20.0f); }},
        {"skew by", 11, "1.0, 10.0, 20.0", "", 30, [](A, N n) { NEAR2(n->getSkewX(), 5.0f); }},
        {"jump to", 12, "1.0, [50, 0], 20.0, 2", "", 15,
         [](A a, N n) { EXPECT_FLOAT_EQ(a->getDuration(), 1.0f); EXPECT_GT(n->getPositionY(), 10.0f); }},
        {"jump by", 13, "1.0, [50, 0], 20.0, 1", "", 60, [](A, N n) { EXPECT_EQ(n->getPosition(), eng::Vec2(50, 0)); }},
        {"bezier to", 14, "1.0, [0, 100], [100, 100], [100, 0]", "", 30,
         [](A, N n) { NEAR2(n->getPositionX(), 50.0f); NEAR2(n->getPositionY(), 75.0f); }},
        {"bezier by", 15, "1.0, [0, 100], [100, 100], [100, 0]", "", 60,
         [](A, N n) { EXPECT_EQ(n->getPosition(), eng::Vec2(100, 0)); }},
        {"fade in", 16, "1.0", "", 60, [](A, N n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", 17, "1.0", "", 60, [](A, N n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to 300 is 44", 18, "1.0, 300", "", 60, [](A, N n) { EXPECT_EQ(n->getOpacity(), 44); }},
        {"tint to", 19, "1.0, 10, 20, 286", "", 60,
         [](A, N n) { EXPECT_EQ(n->getColor(), eng::Color3B(10, 20, 30)); }},
        {"tint by", 20, "1.0, -10, -20, -30", "", 60,
         [](A, N n) { EXPECT_EQ(n->getColor(), eng::Color3B(245, 235, 225)); }},
        {"blink", 21, "1.0, 4", "", 5, [](A, N n) { EXPECT_FALSE(n->isVisible()); }},
        {"delay", 22, "0.5", "", 0, [](A a, N) { EXPECT_FLOAT_EQ(a->getDuration(), 0.5f); }},
        {"orbit camera", 23, "1.5, 1.0, 0.0, 0.0, 90.0, 0.0, 0.0", "", 0,
         [](A a, N) { EXPECT_FLOAT_EQ(a->getDuration(), 1.5f); }},
        {"cardinal spline: empty slots skipped", 24, points("1.0, 0.5, [0, 0], [-1, 5]", 8), "", 0,
         [](A a, N) { EXPECT_EQ(dynamic_cast<eng::CardinalSplineTo*>(a)->getPoints().count(), 1u); }},
        {"cardinal spline by", 25, points("1.0, 0.5, [0, 0], [30, 0]", 8), "", 60,
         [](A, N n) { NEAR2(n->getPositionX(), 30.0f); }},
        {"catmull-rom to", 26, points("1.0, [0, 0], [50, 50]", 8), "", 60,
         [](A, N n) { EXPECT_EQ(n->getPosition(), eng::Vec2(50, 50)); }},
        {"catmull-rom by", 27, points("1.0, [0, 0], [0, 40]", 8), "", 60, [](A, N n) { NEAR2(n->getPositionY(), 40.0f); }},
        {"remove self", 53, "", "", 1, [](A, N n) { EXPECT_EQ(n->getParent(), nullptr); }},
    };
    return table;
}

class GameActionFactoryTest : public GameActionTest {
protected:
    // Packs one game action per row, then the rows' own extras after them.
    void packRows(const std::string& extra) {
        // The text starts as a lone bracket, so a length above 1 means that a row is already there
        // and a comma is needed. The extra text is appended as it is and must bring its own
        // leading comma.
        std::string actions = "[";
        for (const FactoryRow& row : rows())
            actions += std::string(actions.size() > 1 ? ", " : "") + "{\"action\": {\"type\": " +
                       std::to_string(row.type) + ", \"params\": [" + row.params + "], \"children\": [" +
                       row.children + "]}}";
        ASSERT_TRUE(pack(typeTable(), actions + extra + "]"));
    }
};

TEST_F(GameActionFactoryTest, EachTypeHandsItsParametersToTheActionItBuilds) {
    packRows("");
    for (size_t i = 0; i < rows().size(); ++i) {
        const FactoryRow& row = rows()[i];
        SCOPED_TRACE(row.what);
        // A fresh node for each row, so that no position, scale or opacity carries over from the
        // row before.
        eng::Node* target = eng::Node::create();
        // Tint by works from the current colour: 255 - 10 = 245 holds only when the node starts
        // out white.
        target->setColor(eng::Color3B(255, 255, 255));
        // A fade in on an opaque node would end at 255 even if it did nothing.
        if (row.type == 16) target->setOpacity(0);
        scene->addChild(target);
        eng::FiniteTimeAction* action = manager()->getGameActionBy(static_cast<int>(i));
        ASSERT_NE(action, nullptr);
        // The check reads both after the action has finished (and the node has left, for remove self).
        action->retain();
        target->retain();
        target->runAction(action);
        // The first frame only starts the action and adds no time. Move by covers 60 units in 30
        // frames, so after 15 + 1 frames it must stand at 30, not 32.
        frames(row.frames + 1);
        row.check(action, target);
        action->release();
        target->release();
    }
}

TEST_F(GameActionFactoryTest, RecordsThatBuildNothing) {
    const size_t first = rows().size();
    // One empty point and nine fillers: all ten slots are unused.
    const std::string empty = points("1.0, 0.5, [-1, 0]", 9);
    // Three extras: the empty spline alone, in a sequence next to a real move, and as the only
    // child of a sequence.
    packRows(", {\"action\": {\"type\": 24, \"params\": [" + empty + "]}}" +
             ", {\"action\": {\"type\": 0, \"children\": [{\"type\": 24, \"params\": [" + empty + "]}, " + kMove + "]}}" +
             ", {\"action\": {\"type\": 0, \"children\": [{\"type\": 24, \"params\": [" + empty + "]}]}}");
    EXPECT_EQ(manager()->getGameActionBy(static_cast<int>(first)), nullptr) << "a spline with no point";
    auto* sequence = dynamic_cast<eng::Sequence*>(manager()->getGameActionBy(static_cast<int>(first + 1)));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->getActions().size(), 1u) << "the empty spline is left out";
    // A child that builds nothing is left out, and a composite left with no child builds nothing
    // in turn, so the null passes upwards.
    EXPECT_EQ(manager()->getGameActionBy(static_cast<int>(first + 2)), nullptr) << "no child built";

    // Composites and eases without a child build nothing.
    const qz::QuarvActionDataManager::Children none;
    // The types below 4 are the composites; 28, 35 and 42 are the first, middle and last of the
    // eases.
    for (int type : {0, 1, 2, 3, 28, 35, 42}) {
        qz::ActionData record;
        record.type = type;
        EXPECT_EQ(manager()->createGameActionBy(record), nullptr) << "type " << type;
    }
}

// A record with fewer parameters than its factory reads gets each pool's default for the rest.
TEST_F(GameActionFactoryTest, AShortRecordReadsThePoolDefaults) {
    // Loading the rows fills the pools with other values, so the zeros below are defaults and not
    // entries that happen to be there.
    packRows("");
    qz::ActionData record;
    record.type = 4;  // move to: no duration, no target
    eng::FiniteTimeAction* move = manager()->createGameActionBy(record);
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->getDuration(), 0.0f);
    // Starts away from the origin; otherwise a move to the default point could not be told from no
    // move at all.
    node->setPosition(eng::Vec2(50, 50));
    node->runAction(move);
    frames(1);
    EXPECT_EQ(node->getPosition(), eng::Vec2::ZERO);
}

TEST_F(GameActionFactoryTest, EasesWrapTheirFirstChildAndElasticOnesTakePointThree) {
    // Ordered by type, so the loop that packs and the loop that checks visit the eases in the same
    // order and index++ stays in step with them.
    const std::map<int, eng::EaseCurve> curves = {
        {28, eng::EaseCurve::BounceIn},      {29, eng::EaseCurve::BounceOut},     {30, eng::EaseCurve::BounceInOut},
        {31, eng::EaseCurve::BackIn},        {32, eng::EaseCurve::BackOut},       {33, eng::EaseCurve::BackInOut},
        {34, eng::EaseCurve::ElasticIn},     {35, eng::EaseCurve::ElasticOut},    {36, eng::EaseCurve::ElasticInOut},
        {37, eng::EaseCurve::ExponentialIn}, {38, eng::EaseCurve::ExponentialOut}, {39, eng::EaseCurve::ExponentialInOut},
        {40, eng::EaseCurve::SineIn},        {41, eng::EaseCurve::SineOut},       {42, eng::EaseCurve::SineInOut}};
    std::string extra;
    for (const auto& entry : curves)
        extra += ", {\"action\": {\"type\": " + std::to_string(entry.first) + ", \"params\": [null, null], \"children\": [" +
                 kMove + "]}}";
    packRows(extra);
    // The eases were packed after the rows, so the first one has the id that follows the last row.
    int index = static_cast<int>(rows().size());
    for (const auto& entry : curves) {
        auto* ease = dynamic_cast<eng::EaseCurveAction*>(manager()->getGameActionBy(index++));
        ASSERT_NE(ease, nullptr) << "type " << entry.first;
        EXPECT_EQ(ease->getCurve(), entry.second) << "type " << entry.first;
        // The ease has no duration parameter and takes the one second of the move it wraps.
        EXPECT_FLOAT_EQ(ease->getDuration(), 1.0f);
        // Only the elastic curves, types 34 to 36, have a period to check; their records supply no
        // value for it.
        if (entry.first >= 34 && entry.first <= 36) {
            EXPECT_FLOAT_EQ(ease->getPeriod(), 0.3f);
        }
    }
}

}  // namespace
}  // namespace fwtest
