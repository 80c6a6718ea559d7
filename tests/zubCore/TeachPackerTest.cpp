/*
 * Runs the packer as a separate program on JSON sources and checks what it writes, what it refuses
 * and what it says when it refuses. The accepted source is compared byte by byte with a layout
 * built by hand and then loaded, so packer and reader are held to the same format. The bundled
 * file is checked through the reader alone, for the field positions and step order that other code
 * can rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/teach/TeachDataManager.h"

namespace fwtest {
namespace {

qz::TeachDataManager* reader() {
    return qz::TeachDataManager::getInstance();
}

// Two step types, the second of every kind, and one tutorial of two steps.
const char* const SOURCE = R"({
  "types": [
    {"id": 0, "name": "quiet", "fields": []},
    {"id": 1, "name": "all", "fields": [
      {"name": "i", "kind": "int"}, {"name": "s", "kind": "string"}, {"name": "r", "kind": "rect"},
      {"name": "f", "kind": "float"}, {"name": "a", "kind": "ani"}, {"name": "l", "kind": "list"},
      {"name": "v", "kind": "vec2"}, {"name": "act", "kind": "action"}, {"name": "n", "kind": "none"}]}],
  "tutorials": [{"comment": "both", "steps": [
    {"type": 1, "values": {"i": -7, "s": "hi", "r": [1, 2, 3, 4], "f": 1.5, "a": [2, 3], "l": 1,
                           "v": [-0.5, 20], "act": 12}},
    {"type": 1, "valueCount": 3, "values": {"s": "hi"}}]}]})";

struct Packed {
    int status = -1;
    std::string error;
    Bytes bytes;
};

// Each call works in a new directory, so any bytes found afterwards were written by this run. A
// refused source is expected to leave them empty.
Packed pack(const std::string& source) {
    const std::string dir = makeTempDir();
    writeText(dir + "teach.json", source);
    const m3test::ProgramRun run =
        m3test::runProgram({M3_QZPACK_EXECUTABLE, "teach", dir + "teach.json", dir + "teachData.bin"});
    return {run.status, run.err, readFile(dir + "teachData.bin")};
}

TEST(TeachPackerTest, WritesTheLayoutTheReaderReadsAndLeftOutValuesAsTheirDefaults) {
    const Packed packed = pack(SOURCE);
    ASSERT_EQ(packed.status, 0) << packed.error;
    ByteBuilder expected;
    // Types are written in id order without their ids, so a type's position is its id. The type
    // without fields still takes its place, or "all" would become type 0.
    expected.u16(2).text("quiet").u16(0).text("all").u16(9);
    // The kinds follow the order of the fields, and the ninth, none, is written as 0.
    for (unsigned kind : {1, 2, 3, 4, 5, 6, 7, 8, 0}) expected.u16(kind);
    expected.u16(1).u16(2);
    // The value count is 9 although the source gives eight values: the field of kind none is
    // counted but adds no bytes. 1.5 becomes 150, and -7 is stored as its 32-bit two's complement.
    expected.u16(1).u16(9).u32(static_cast<uint32_t>(-7)).text("hi").u32(1).u32(2).u32(3).u32(4).u32(150);
    // The two parts of the ani, the list and the action take 16 bits each, while the parts of the
    // vec2 take 32, as int, float and rect do.
    expected.u16(2).u16(3).u16(1).u32(static_cast<uint32_t>(-50)).u32(2000).u16(12);
    // valueCount 3 ends the step after the rect. The int and the rect left out before that point
    // are written as zeros, because a value is found only by its place in the sequence.
    expected.u16(1).u16(3).u32(0).text("hi").u32(0).u32(0).u32(0).u32(0);
    EXPECT_EQ(packed.bytes, expected.bytes);

    const std::string path = makeTempDir() + "teachData.bin";
    writeFile(path, packed.bytes);
    ASSERT_TRUE(reader()->initWithFile(path));
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, 0), -7);
    EXPECT_EQ(reader()->getTeachStringDataBy(0, 1, 1), "hi");
    EXPECT_EQ(reader()->getTeachActionDataBy(0, 0, 7), 12);
    EXPECT_FALSE(reader()->checkIndexVaild(0, 1, 3)) << "three values";
}

TEST(TeachPackerTest, TheBundledSourcePacksTutorialZeroAsTheSkinSkillLesson) {
    ASSERT_TRUE(reader()->initWithFile("teachData.bin"));
    EXPECT_EQ(reader()->getSourceTypes().size(), 9u) << "ids 0 to 8 stay positions";
    EXPECT_TRUE(reader()->getSourceTypes()[5].fieldKinds.empty());
    // Only tutorial 0 is fixed by this test, so more tutorials may follow it.
    ASSERT_GE(reader()->getTeachDataCount(), 1);
    std::vector<int> types;
    for (int s = 0; s < reader()->getTeachDataCountByIndex(0); ++s)
        types.push_back(reader()->getTeachDataSourceTypeByIndex(0, s));
    // The order of the step types is the lesson itself, so changing the bundled tutorial 0 means
    // changing this list too.
    EXPECT_EQ(types, (std::vector<int>{4, 8, 2, 6, 7, 3}));
    EXPECT_EQ(reader()->getTeachStringDataBy(0, 1, 30), "6_2,6_3") << "the swap";
    EXPECT_EQ(reader()->getTeachStringDataBy(0, 3, 28) + "/" + reader()->getTeachStringDataBy(0, 3, 29),
              "battleui/bt5");
    EXPECT_EQ(reader()->getTeachStringDataBy(0, 4, 29), "4_4") << "the cell";
    // Kind 0 keeps the position without a value, so the fields after 13 keep their numbers, among
    // them the 30 asked for above.
    EXPECT_EQ(reader()->getSourceTypes()[8].fieldKinds[13], 0) << "the swap step reads no field 13";
}

TEST(TeachPackerTest, ASourceThatBreaksARuleIsRefusedWithThePlace) {
    // A fragment without the outer braces, which each case closes in its own way. Field x is
    // position 0 and n, of kind none, is position 1.
    const std::string types =
        R"("types": [{"id": 0, "name": "t", "fields": [{"name": "x", "kind": "int"}, {"name": "n", "kind": "none"}]}])";
    struct Case {
        const char* what;
        std::string source;
        const char* place;
    };
    // Each source breaks one rule. A valueCount of 0 leaves x at position 0 outside the step,
    // 4294967296 is 2 to the power of 32 and so one more than 32 bits can hold, and a first type
    // with id 1 breaks the rule that ids equal positions.
    const std::vector<Case> cases = {
        {"an unknown field name",
         "{" + types + R"(, "tutorials": [{"steps": [{"type": 0, "values": {"y": 1}}]}]})",
         "tutorial 0 step 0: its type has no field \"y\""},
        {"a value beyond the value count",
         "{" + types + R"(, "tutorials": [{"steps": [{"type": 0, "valueCount": 0, "values": {"x": 1}}]}]})",
         "beyond the value count"},
        {"a value for a field of no kind",
         "{" + types + R"(, "tutorials": [{"steps": [{"type": 0, "values": {"n": 1}}]}]})", "kind none"},
        {"an undeclared step type", "{" + types + R"(, "tutorials": [{"steps": [{"type": 1}]}]})",
         "tutorial 0 step 0 type"},
        {"an int beyond 32 bits",
         "{" + types + R"(, "tutorials": [{"steps": [{"type": 0, "values": {"x": 4294967296}}]}]})",
         "tutorial 0 step 0 \"x\""},
        {"types out of id order", R"({"types": [{"id": 1, "name": "t", "fields": []}], "tutorials": []})",
         "type 0 \"id\""},
        {"an unknown kind",
         R"({"types": [{"id": 0, "name": "t", "fields": [{"name": "x", "kind": "colour"}]}], "tutorials": []})",
         "type 0 field 0: unknown kind \"colour\""},
        {"a field name used twice",
         R"({"types": [{"id": 0, "name": "t", "fields": [{"name": "x", "kind": "int"}, {"name": "x", "kind": "int"}]}],
            "tutorials": []})",
         "type 0 field 1"},
        {"an unknown member", "{" + types + R"(, "tutorials": [], "extra": 1})", "unknown member \"extra\""},
        {"no tutorials", "{" + types + "}", "\"tutorials\""},
    };
    for (const Case& c : cases) {
        const Packed packed = pack(c.source);
        // The status must be exactly 1, so a packer that ends in any other way fails the case even
        // if it wrote nothing.
        EXPECT_EQ(packed.status, 1) << c.what;
        EXPECT_TRUE(packed.bytes.empty()) << c.what << ": nothing written";
        EXPECT_NE(packed.error.find(c.place), std::string::npos) << c.what << ": " << packed.error;
    }
}

}  // namespace
}  // namespace fwtest
