/*
 * Checks how eng::Value converts between types, copies, moves, compares and hands out its
 * containers. A table drives the scalar and text conversions, while the other tests build nested
 * maps and vectors, change or move one side and then look at the other. The tests share no state,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/base/Value.h"

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

// One value with the answer expected from the accessors. asDouble also serves asFloat, whose
// expected answer is this number narrowed to float, so a row needs no separate field for it.
struct ConversionCase {
    const char* label;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    std::string asString;
};

TEST(ValueTest, ConvertsBetweenTypes) {
    const ConversionCase cases[] = {
        {"int", Value(7), 7, 7.0, true, "7"},
        {"negative int", Value(-3), -3, -3.0, true, "-3"},
        {"zero int", Value(0), 0, 0.0, false, "0"},
        {"float truncates", Value(2.75f), 2, 2.75, true, "2.7500000"},
        {"double truncates toward zero", Value(-2.5), -2, -2.5, true, "-2.5000000000000000"},
        {"huge double clamps", Value(1e20), INT_MAX, 1e20, true, "100000000000000000000.0000000000000000"},
        {"bool", Value(true), 1, 1.0, true, "true"},
        {"leading number text", Value("12abc"), 12, 12.0, true, "12abc"},
        {"decimal text", Value("3.7"), 3, 3.7, true, "3.7"},
        {"text beyond int", Value("99999999999"), INT_MAX, 99999999999.0, true, "99999999999"},
        {"no number", Value("abc"), 0, 0.0, true, "abc"},
        {"empty text", Value(""), 0, 0.0, false, ""},
        {"false text", Value("false"), 0, 0.0, false, "false"},
        {"zero text", Value("0"), 0, 0.0, false, "0"},
        {"none", Value(), 0, 0.0, false, ""},
    };
    for (const ConversionCase& c : cases) {
        // Adds the row's label to a failure message, since the expectations below are the same
        // lines for every row.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_FLOAT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, NanConvertsToZero) {
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    // Out-of-range numbers saturate instead of wrapping: -1e30 lies far below the int range and
    // gives INT_MIN, as 1e20 gives INT_MAX in the table above.
    EXPECT_EQ(Value(-1e30f).asInt(), INT_MIN);
}

TEST(ValueTest, ContainersCopyDeeply) {
    ValueMap inner{{"n", Value(1)}};
    Value original(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value(1), Value("a")})}});
    Value copy = original;
    // Writes two levels down through the copy. If the copy shared the inner map with the original,
    // the next line would read 2 from the original as well.
    copy.asValueMap()["inner"].asValueMap()["n"] = Value(2);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("n").asInt(), 1);
    EXPECT_EQ(copy.asValueMap().at("inner").asValueMap().at("n").asInt(), 2);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_NE(copy, original);
}

TEST(ValueTest, AssigningAValueItsOwnElementIsSafe) {
    Value v(ValueMap{{"child", Value(ValueVector{Value(5), Value(6)})}});
    // The right-hand side lives inside the map that v is about to drop, so the assignment has to
    // take the element before it destroys the old content.
    v = v.asValueMap().at("child");
    ASSERT_EQ(v.getType(), Value::Type::VECTOR);
    EXPECT_EQ(v.asValueVector().at(1).asInt(), 6);
    // The same hazard with a move: the source is element 0 of the vector v holds, and 5 must
    // survive the end of that vector.
    v = std::move(v.asValueVector()[0]);
    EXPECT_EQ(v, Value(5));
}

TEST(ValueTest, MoveLeavesTheSourceNull) {
    Value source(ValueVector{Value(1)});
    Value target(std::move(source));
    EXPECT_TRUE(source.isNull());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(target.asValueVector().size(), 1u);
}

TEST(ValueTest, WrongContainerTypeReadsEmpty) {
    const Value number(3);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    Value mutableNumber(3);
    // On a non-const value the accessor turns the number into an empty map that can be written to.
    // The const accessors above leave the value a number and answer with an empty container.
    mutableNumber.asValueMap()["k"] = Value("v");
    EXPECT_EQ(mutableNumber.getType(), Value::Type::MAP);
    EXPECT_EQ(mutableNumber.asValueMap().count("k"), 1u);
}

TEST(ValueTest, EqualityNeedsTheSameType) {
    EXPECT_EQ(Value(1), Value(1));
    // Equality does not convert, although asInt would give 1 for both sides.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_EQ(Value(), Value::Null);
}

}  // namespace
