/*
 * Checks how JSON is read and written according to the C++ type of the field, mostly through one
 * table. Each row pairs a JSON text with a Reader, made for one type and start value, and with the
 * expected answer. The test parses the text, runs the Reader and compares a string that joins the
 * result flag with the field, so a failed read also shows what it left behind. Separate cases
 * cover records, lists, documents and deep nesting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/JsonUtils.h"

namespace Utils = rapidjson::Utils;

namespace {

// A record with one int field, so list and map reads of records can be shown.
struct Probe : Utils::Serialize {
    // Stays at -1 when no int was read, which sets a skipped field apart from a real value in the
    // cases below.
    int a = -1;
    bool read(const rapidjson::Value& value) override {
        // The result is ignored on purpose of the record: an object without "a", or with another
        // type there, is still accepted.
        Utils::read(value, "a", a);
        return true;
    }
};

// A record that writes itself as {"a":...}.
struct Written : Utils::Serialize {
    int a = 3;
    bool write(rapidjson::Value& value, Allocator& allocator) const override {
        value.SetObject();
        rapidjson::Value number;
        Utils::write(number, a, allocator);
        // AddMember takes over the contents of number and leaves it null, so it must not be used
        // afterwards.
        value.AddMember("a", number, allocator);
        return true;
    }
};

// ---- showing a field as text ---------------------------------------------

std::string show(bool x) {
    return x ? "true" : "false";
}
// The integer types each have an overload because a call with a type that matches none exactly
// could be ambiguous.
std::string show(int x) {
    return std::to_string(x);
}
std::string show(long x) {
    return std::to_string(x);
}
std::string show(unsigned long x) {
    return std::to_string(x);
}
std::string show(unsigned int x) {
    return std::to_string(x);
}
std::string show(short x) {
    return std::to_string(x);
}
std::string show(unsigned short x) {
    return std::to_string(x);
}
// std::to_string gets the value promoted to int, so a char type is shown as a number and not as a
// character.
std::string show(signed char x) {
    return std::to_string(x);
}
std::string show(unsigned char x) {
    return std::to_string(x);
}
std::string show(double x) {
    // A stream gives the short forms used in the table, such as 0.5 and 1e+39; std::to_string
    // would print six decimals.
    std::ostringstream out;
    out << x;
    return out.str();
}
std::string show(float x) {
    return show(static_cast<double>(x));
}
std::string show(const std::string& x) {
    return "'" + x + "'";
}
std::string show(const Probe& x) {
    return "{" + std::to_string(x.a) + "}";
}
std::string show(const Utils::IntPairPair& x) {
    return "[[" + show(x[0][0]) + "," + show(x[0][1]) + "],[" + show(x[1][0]) + "," + show(x[1][1]) + "]]";
}
// Declared here because the container overloads below call it before its definition. For a vector
// of int, argument-dependent lookup searches only std and would not find it later.
template <class C>
std::string showAll(const C& items);
template <class T>
std::string show(const std::vector<T>& x) {
    return showAll(x);
}
template <class T>
std::string show(const std::list<T>& x) {
    return "list" + showAll(x);
}
// Map entries arrive with a const key, so the parameter has to be spelled this way to match them.
template <class K, class V>
std::string show(const std::pair<const K, V>& x) {
    return show(x.first) + ":" + show(x.second);
}
template <class K, class V>
std::string show(const std::map<K, V>& x) {
    return "map" + showAll(x);
}
template <class C>
std::string showAll(const C& items) {
    std::string text = "[";
    // The text is longer than its opening bracket once an item has been added, so the first item
    // gets no comma.
    for (const auto& item : items) text += (text.size() > 1 ? "," : "") + show(item);
    return text + "]";
}

// Reads the case's JSON into a field that starts as `start`; answers
// "ok <field>" or "fail <field>".
using Reader = std::function<std::string(const rapidjson::Value&)>;

// Each call works on a fresh copy of start. The start value makes it visible whether a failed read
// left the field alone, filled it in part or emptied it.
template <class T>
Reader into(T start) {
    return [start](const rapidjson::Value& value) {
        T out = start;
        bool ok = Utils::read(value, out);
        return std::string(ok ? "ok " : "fail ") + show(out);
    };
}

// The key is kept as a pointer and has to outlive the Reader; the table passes string literals.
template <class T>
Reader keyed(const char* key, T start) {
    return [key, start](const rapidjson::Value& value) {
        T out = start;
        bool ok = Utils::read(value, key, out);
        return std::string(ok ? "ok " : "fail ") + show(out);
    };
}

// Takes the name of the first member and ignores its value, so the JSON must be an object with at
// least one member.
template <class T>
Reader name(T start) {
    return [start](const rapidjson::Value& value) {
        T out = start;
        bool ok = Utils::read_name(value.MemberBegin()->name, out);
        return std::string(ok ? "ok " : "fail ") + show(out);
    };
}

// Writes `x` into the case's JSON value and shows the value as text.
template <class T>
Reader writing(T x) {
    return [x](const rapidjson::Value& value) {
        rapidjson::Document doc;
        // The write changes its target and the parsed value is const, so it works on a copy. Copy
        // and additions use the allocator of the same document and therefore live equally long.
        doc.CopyFrom(value, doc.GetAllocator());
        bool ok = Utils::write(doc, x, doc.GetAllocator());
        std::string text;
        Utils::write(text, doc);
        return std::string(ok ? "ok " : "fail ") + text;
    };
}

// Reader hides the field type, which lets rows for different types share one table.
struct Case {
    const char* json;
    Reader reader;
    const char* expected;
};

using IntList = std::vector<int>;
using IntMap = std::map<int, Probe>;

// The small integer types read a 32-bit number and then narrow it: 65537 - 65536 = 1 as short, 300
// - 256 = 44 as unsigned char, 70000 - 65536 = 4464 as unsigned short. The unsigned types refuse
// negatives, and so does long, which still takes 4294967295. 1e39 is beyond float but fits double.
// A string is cut at an embedded zero character. Where a key occurs twice, the first one wins,
// both in keyed reads and in maps.
const Case CASES[] = {
    // scalars: the JSON number kind decides
    {"7", into(-1), "ok 7"},
    {"7.0", into(-1), "fail -1"},
    {"\"7\"", into(-1), "fail -1"},
    {"4294967295", into(-1), "fail -1"},
    {"-2147483648", into(0), "ok -2147483648"},
    {"4294967295", into(0u), "ok 4294967295"},
    {"-1", into(5u), "fail 5"},
    {"4294967295", into(0L), "ok 4294967295"},
    {"-1", into(5L), "fail 5"},
    {"4294967296", into(5UL), "fail 5"},
    {"65537", into(static_cast<short>(0)), "ok 1"},
    {"300", into(static_cast<unsigned char>(0)), "ok 44"},
    {"-1", into(static_cast<signed char>(0)), "ok -1"},
    {"70000", into(static_cast<unsigned short>(0)), "ok 4464"},
    {"-5", into(static_cast<unsigned short>(9)), "fail 9"},
    {"0.5", into(2.0f), "ok 0.5"},
    {"1", into(2.0f), "fail 2"},
    {"1e39", into(2.0f), "fail 2"},
    {"-1e39", into(2.0f), "fail 2"},
    {"1e39", into(2.0), "ok 1e+39"},
    {"3", into(2.0), "fail 2"},
    {"true", into(false), "ok true"},
    {"1", into(false), "fail false"},
    {"\"a\\u0000b\"", into(std::string("x")), "ok 'a'"},
    {"null", into(std::string("x")), "fail 'x'"},
    // keyed reads
    {"{\"k\":4}", keyed("k", 0), "ok 4"},
    {"{\"k\":4,\"k\":5}", keyed("k", 0), "ok 4"},
    {"{\"K\":4}", keyed("k", 1), "fail 1"},
    {"[4]", keyed("k", 1), "fail 1"},
    {"{\"k\":null}", keyed("k", Probe()), "ok {-1}"},
    {"{\"k\":{\"a\":8}}", keyed("k", Probe()), "ok {8}"},
    {"{\"k\":5}", keyed("k", Probe()), "fail {-1}"},
    // lists on a vector keep what was read before a bad element
    {"[1,2,\"x\",4]", into(IntList{9}), "fail [9,1,2]"},
    {"null", into(IntList{9}), "ok [9]"},
    {"5", into(IntList{9}), "fail [9]"},
    {"[null,{\"a\":3}]", into(std::vector<Probe>()), "ok [{-1},{3}]"},
    {"[{\"a\":3},7]", into(std::vector<Probe>()), "fail [{3}]"},
    {"[[1],null,[2,\"x\"],[3]]", into(std::vector<IntList>()), "fail [[1],[]]"},
    {"[[\"a\"],null]", into(std::vector<std::vector<std::string>>()), "ok [['a'],[]]"},
    {"[{\"k\":1},null]", into(std::vector<std::map<std::string, int>>()), "fail [map['k':1]]"},
    // pairs of int pairs
    {"[[1,2],[3]]", into(Utils::IntPairPair{}), "fail [[0,0],[0,0]]"},
    {"[[1,2],[3,4]]", into(Utils::IntPairPair{}), "ok [[1,2],[3,4]]"},
    {"[[1,2],[3,4],[5,6]]", into(Utils::IntPairPair{}), "fail [[0,0],[0,0]]"},
    {"[[1,2],[3,4.5]]", into(Utils::IntPairPair{}), "fail [[0,0],[0,0]]"},
    // maps are emptied on failure, also of what they held
    {"{\"1\":{\"a\":1},\"2\":5}", into(IntMap{{7, Probe()}}), "fail map[]"},
    {"{\"3\":{\"a\":1},\"3\":{\"a\":2}}", into(IntMap()), "ok map[3:{1}]"},
    {"{\"4\":null}", into(IntMap()), "ok map[4:{-1}]"},
    {"{}", into(IntMap()), "ok map[]"},
    {"null", into(IntMap{{7, Probe()}}), "fail map[]"},
    {"{\"x\":{}}", into(IntMap{{7, Probe()}}), "fail map[]"},
    {"{\"b\":2,\"a\":1}", into(std::map<std::string, int>()), "ok map['a':1,'b':2]"},
    // linked lists are emptied on failure
    {"[1,2]", into(std::list<int>{9}), "ok list[9,1,2]"},
    {"[1,\"x\"]", into(std::list<int>{9}), "fail list[]"},
    {"null", into(std::list<int>{9}), "fail list[]"},
    // member names
    {"{\" -12x\":0}", name(0), "ok -12"},
    {"{\"abc\":0}", name(5), "fail 5"},
    {"{\"99999999999\":0}", name(5), "fail 5"},
    {"{\"99999999999\":0}", name(5L), "ok 99999999999"},
    {"{\"a b\":0}", name(std::string()), "ok 'a b'"},
    // scalar writes append to arrays, replace anything else
    {"[1,2]", writing(5), "ok [1,2,5]"},
    {"null", writing(5), "ok 5"},
    {"{\"a\":1}", writing(std::string("t")), "ok \"t\""},
    {"[]", writing("lit"), "ok [\"lit\"]"},
    {"[]", writing(true), "ok [true]"},
    {"null", writing(0.5f), "ok 0.5"},
    {"null", writing(static_cast<unsigned short>(7)), "ok 7"},
    {"null", writing(-3L), "ok -3"},
};

// GoogleTest finds this function through the namespace of Case, so it has to stay beside the type.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.json << " -> " << c.expected;
}

class JsonUtilsTable : public ::testing::TestWithParam<Case> {};

// The containers differ on null: a vector or a record accepts it and stays as it is, while a map
// or a std::list fails. A pair of pairs is stored as a whole or not at all, so [[1,2],[3]] leaves
// four zeros. In a list of lists an inner list that fails is not appended.
TEST_P(JsonUtilsTable, ReadsAndWritesByTheTypeRules) {
    const Case& c = GetParam();
    rapidjson::Document doc;
    // Parsing has to succeed before the Reader runs, because the name Reader goes straight to the
    // first member.
    ASSERT_TRUE(Utils::read(std::string(c.json), doc)) << c.json;
    EXPECT_EQ(c.reader(doc), c.expected) << "JSON: " << c.json;
}

// Each row becomes a test of its own, so a failing row does not stop the others.
INSTANTIATE_TEST_SUITE_P(Cases, JsonUtilsTable, ::testing::ValuesIn(CASES));

TEST(JsonUtilsText, RecordFromText) {
    Probe probe;
    // Three ways to fail: no text, text that breaks off, and sound JSON of the wrong type. The -1
    // checked below shows that they left the field untouched.
    EXPECT_FALSE(Utils::read(std::string(), probe));
    EXPECT_FALSE(Utils::read(std::string("{\"a\":"), probe));
    EXPECT_FALSE(Utils::read(std::string("5"), probe));
    EXPECT_TRUE(Utils::read(std::string("null"), probe));
    EXPECT_EQ(probe.a, -1);
    EXPECT_TRUE(Utils::read(std::string("{\"a\":2}"), probe));
    EXPECT_EQ(probe.a, 2);
}

TEST(JsonUtilsText, RecordToText) {
    std::string text = "kept";
    // Probe does not override write, so it is refused, and to_string turns that refusal into an
    // empty text.
    EXPECT_FALSE(Utils::write(text, Probe()));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(Probe().to_string(), "");
    EXPECT_EQ(Written().to_string(), "{\"a\":3}");
    EXPECT_EQ(static_cast<std::string>(Written()), "{\"a\":3}");
}

TEST(JsonUtilsText, ListAndDocumentWrites) {
    std::string text;
    EXPECT_TRUE(Utils::write(text, std::vector<int>{1, 2, 3}));
    EXPECT_EQ(text, "[1,2,3]");

    rapidjson::Document doc;
    doc.SetArray();
    // A keyed write turns the array into an object first. Writing the same key again adds a second
    // member instead of replacing the first, and a keyed read would then find the older one.
    Utils::write(doc, "n", std::list<int>{4, 5}, doc.GetAllocator());
    Utils::write(doc, "n", std::list<Written>(1), doc.GetAllocator());
    Utils::write(text, doc);
    EXPECT_EQ(text, "{\"n\":[4,5],\"n\":[{\"a\":3}]}");
}

TEST(JsonUtilsText, DeepNestingParsesWithoutRecursion) {
    // A parser that calls itself for each level could run out of stack at 200000 levels.
    std::string deep(200000, '[');
    deep += std::string(200000, ']');
    rapidjson::Document doc;
    EXPECT_TRUE(Utils::read(deep, doc));
    // This text already fails at its second character, since an object has to begin with a quoted
    // name or end.
    std::string broken(200000, '{');
    EXPECT_FALSE(Utils::read(broken, doc));
}

}  // namespace
