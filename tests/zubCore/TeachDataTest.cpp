/*
 * Checks the reader of the tutorial file from both sides: files packed from JSON steps must read
 * back with the same values, and files built byte by byte must load or be refused as their counts
 * and lengths demand. A file holds the declared step types with the kinds of their fields, then
 * the tutorials, whose steps name a type by its position and carry values in the order of its
 * fields. All tests share the one reader instance, and each load replaces what the last one left,
 * even when it fails. That is why each test loads its own data before it asks for anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TeachFixture.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/teach/TeachDataManager.h"

namespace fwtest {
namespace {

using m3test::TeachStep;

qz::TeachDataManager* reader() {
    return qz::TeachDataManager::getInstance();
}

// Kinds by number, as the file declares them.
enum Kind : unsigned { INT = 1, STRING = 2, RECT = 3, FLOAT = 4, ANI = 5, LIST = 6, VEC2 = 7, ACTION = 8 };

// A hand-made file: one declared type with these kinds, then the tutorials' bytes.
ByteBuilder oneType(const std::vector<unsigned>& kinds) {
    // The order is the type count, the name, the field count and one 16-bit kind per field. The
    // caller goes on with the tutorial count, a step count per tutorial, and a type id and a value
    // count per step. An empty list declares a type without fields, not a file without types.
    ByteBuilder file;
    file.u16(1).text("kinds").u16(static_cast<unsigned>(kinds.size()));
    for (unsigned kind : kinds) file.u16(kind);
    return file;
}

bool loadBytes(const Bytes& bytes) {
    // The file name matters: the test of broken files looks for it in the log.
    const std::string path = makeTempDir() + "teachData.bin";
    writeFile(path, bytes);
    return reader()->initWithFile(path);
}

// The step type 0 of the bundled declarations names its fields; these are its positions.
constexpr int RECT_FIELD = 0, DARKEN = 1, OPACITY = 2, CUT_OUT = 3, THRESHOLD = 4, CUT_OUT_ENTER = 5,
              FINGER = 7, FINGER_OFFSET = 8;

TEST(TeachDataTest, EveryKindReadsBackAsThePackerWroteIt) {
    // The values are given by name in JSON, while the getters below ask by position, so this also
    // ties the constants above to the bundled declaration of type 0.
    ASSERT_TRUE(
        m3test::loadTutorials({{TeachStep{0, R"({"rect": [10, 20, 300, 80], "darken": 1, "opacity": 200,
        "cutOut": "UI/teach/cutout.png", "alphaThreshold": 1.5, "cutOutEnter": 7, "finger": [3, 1],
        "fingerOffset": [-0.5, 20]})"}}}));
    ASSERT_EQ(reader()->getTeachDataCount(), 1);
    EXPECT_EQ(reader()->getTeachDataCountByIndex(0), 1);
    EXPECT_EQ(reader()->getTeachDataSourceTypeByIndex(0, 0), 0);
    const eng::Rect& rect = reader()->getTeachRectDataBy(0, 0, RECT_FIELD);
    EXPECT_EQ(rect.origin, eng::Vec2(10, 20)) << "view space, untouched";
    EXPECT_EQ(rect.size, eng::Size(300, 80));
    EXPECT_EQ(reader()->getTeachListDataBy(0, 0, DARKEN), 1);
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, OPACITY), 200);
    EXPECT_EQ(reader()->getTeachStringDataBy(0, 0, CUT_OUT), "UI/teach/cutout.png");
    EXPECT_FLOAT_EQ(reader()->getTeachFloatDataBy(0, 0, THRESHOLD), 1.5f) << "stored as 150";
    EXPECT_EQ(reader()->getTeachActionDataBy(0, 0, CUT_OUT_ENTER), 7);
    EXPECT_EQ(reader()->getTeachAniDataBy(0, 0, FINGER), (std::vector<int>{3, 1}));
    EXPECT_EQ(reader()->getTeachVec2DataBy(0, 0, FINGER_OFFSET), eng::Vec2(-0.5f, 20.0f))
        << "stored as (-50, 2000)";
}

TEST(TeachDataTest, HundredthsAreReadFromTheBytesAsStored) {
    ByteBuilder file = oneType({FLOAT, VEC2, RECT});
    // One tutorial, one step, type 0, three values. The float 1.5 is stored as 150 and the vec2 as
    // -50 and 2000, in hundredths, while the rect that follows is stored in whole units and must
    // not be divided.
    file.u16(1).u16(1).u16(0).u16(3).u32(150).u32(static_cast<uint32_t>(-50)).u32(2000);
    file.u32(10).u32(20).u32(300).u32(80);
    ASSERT_TRUE(loadBytes(file.bytes));
    EXPECT_FLOAT_EQ(reader()->getTeachFloatDataBy(0, 0, 0), 1.5f);
    EXPECT_EQ(reader()->getTeachVec2DataBy(0, 0, 1), eng::Vec2(-0.5f, 20.0f));
    EXPECT_EQ(reader()->getTeachRectDataBy(0, 0, 2).size, eng::Size(300, 80));
}

// Every getter's default, asked in every way that cannot be answered.
TEST(TeachDataTest, EachGetterAnswersItsDefaultForWhatItCannotRead) {
    // The 3 limits the first step to its first three values: rect, darken and opacity. Fields
    // after them are declared by the type but have no value in this step.
    ASSERT_TRUE(
        m3test::loadTutorials({{TeachStep{0, R"({"rect": [1, 2, 3, 4], "darken": 1, "opacity": 9})", 3},
                                TeachStep{0, R"({"cutOut": "x", "finger": [4, 4]})"}}}));
    struct Ask {
        const char* what;
        int tutorial, step, field;
    };
    const Ask asks[] = {{"tutorial -1", -1, 0, 0},
                        {"tutorial 1 of 1", 1, 0, 0},
                        {"step -1", 0, -1, 0},
                        {"step 2 of 2", 0, 2, 0},
                        {"field -1", 0, 0, -1},
                        {"field 5 of a step with 3 values", 0, 0, 5},
                        {"a field past the type", 0, 1, 99}};
    for (const Ask& a : asks) {
        const int t = a.tutorial, s = a.step, f = a.field;
        // The defaults differ by kind: numbers answer 0, strings are empty, rects and vectors are
        // zero, while list, action and both parts of an ani answer -1. A caller cannot use one
        // test for all of them.
        EXPECT_EQ(reader()->getTeachIntDataBy(t, s, f), 0) << a.what;
        EXPECT_EQ(reader()->getTeachFloatDataBy(t, s, f), 0.0f) << a.what;
        EXPECT_EQ(reader()->getTeachStringDataBy(t, s, f), "") << a.what;
        EXPECT_EQ(reader()->getTeachRectDataBy(t, s, f).size, eng::Size(0, 0)) << a.what;
        EXPECT_EQ(reader()->getTeachVec2DataBy(t, s, f), eng::Vec2(0, 0)) << a.what;
        EXPECT_EQ(reader()->getTeachListDataBy(t, s, f), -1) << a.what;
        EXPECT_EQ(reader()->getTeachActionDataBy(t, s, f), -1) << a.what;
        EXPECT_EQ(reader()->getTeachAniDataBy(t, s, f), (std::vector<int>{-1, -1})) << a.what;
        EXPECT_FALSE(reader()->checkIndexVaild(t, s, f)) << a.what;
    }
    // Field 2 is the last of the three values, so this is the upper edge of what the check
    // accepts.
    EXPECT_TRUE(reader()->checkIndexVaild(0, 0, 2));
    EXPECT_EQ(reader()->getTeachDataSourceTypeByIndex(0, 2), -1);
    EXPECT_EQ(reader()->getTeachDataByIndex(3, 0).typeId, -1);
    // An unknown tutorial counts -1 steps, which keeps it apart from a tutorial that exists and
    // has 0.
    EXPECT_EQ(reader()->getTeachDataCountByIndex(1), -1);

    // A field of another kind: each getter on the opacity (an int) and the rect.
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, OPACITY), 9);
    EXPECT_EQ(reader()->getTeachListDataBy(0, 0, OPACITY), -1)
        << "an int is not a list, though they share a pool";
    EXPECT_EQ(reader()->getTeachActionDataBy(0, 0, OPACITY), -1);
    EXPECT_EQ(reader()->getTeachStringDataBy(0, 0, OPACITY), "");
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, RECT_FIELD), 0);
    EXPECT_EQ(reader()->getTeachFloatDataBy(0, 0, RECT_FIELD), 0.0f);
    EXPECT_EQ(reader()->getTeachAniDataBy(0, 0, RECT_FIELD), (std::vector<int>{-1, -1}));

    // Left out by a step, written as the getter's default.
    EXPECT_EQ(reader()->getTeachStringDataBy(0, 1, CUT_OUT), "x");
    EXPECT_EQ(reader()->getTeachListDataBy(0, 1, DARKEN), -1);
    EXPECT_EQ(reader()->getTeachActionDataBy(0, 1, CUT_OUT_ENTER), -1);
    EXPECT_EQ(reader()->getTeachRectDataBy(0, 1, RECT_FIELD).size, eng::Size(0, 0));
    EXPECT_EQ(reader()->getTeachAniDataBy(0, 1, FINGER), (std::vector<int>{4, 4}));
}

TEST(TeachDataTest, AMissingOrEmptyFileLeavesNoTutorialAndSaysSo) {
    const std::string dir = makeTempDir();
    writeFile(dir + "empty.bin", {});
    for (const std::string& path : {dir + "missing.bin", dir + "empty.bin"}) {
        // A good file is loaded before each path, so that the count of 0 below shows the old data
        // being dropped and not merely absent.
        ASSERT_TRUE(m3test::loadTutorials({{TeachStep{2}}}));
        // Clearing the log here ties the message to this path and not to the one before.
        eng::Log::clear();
        EXPECT_FALSE(reader()->initWithFile(path)) << path;
        EXPECT_EQ(reader()->getTeachDataCount(), 0) << path << ": what was read before is gone";
        EXPECT_TRUE(eng::Log::contains("LoadFile :" + path + " Failed!")) << path;
    }
}

// A broken file is refused whole: it keeps nothing, neither of itself nor of the file before.
TEST(TeachDataTest, ABrokenFileLoadsNothingAndNamesThePlace) {
    // The builder is taken by value, so cutting a copy leaves the original intact; whole is loaded
    // uncut at the end. drop must not exceed the size.
    const auto cut = [](ByteBuilder file, size_t drop) {
        file.bytes.resize(file.bytes.size() - drop);
        return file.bytes;
    };
    // One type (an int and a rect), one tutorial of one step with both values.
    ByteBuilder whole = oneType({INT, RECT});
    // After the type come one tutorial, one step, type 0 and two values: the int 5 and the rect
    // (1, 2, 3, 4). Cutting 5 bytes leaves 11 of the rect's 16, so the reader must stop at value 1
    // and not at value 0.
    whole.u16(1).u16(1).u16(0).u16(2).u32(5).u32(1).u32(2).u32(3).u32(4);
    // Two steps, the second cut in its header.
    ByteBuilder twoSteps = oneType({INT, RECT});
    // The second step's header takes 4 bytes, a type id and a value count. Cutting one byte leaves
    // 3, and the place named is step 1 although step 0 was read in full.
    twoSteps.u16(1).u16(2).u16(0).u16(2).u32(5).u32(1).u32(2).u32(3).u32(4).u16(0).u16(2);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* place;
    };
    // A count is checked against the bytes left before anything is read for it. Twenty tutorials
    // need at least 2 bytes each for their step counts, so with 2 bytes left the count itself is
    // named as the place. In the same way two field kinds need 4 bytes, and the cut leaves 3. Type
    // ids are signed: 0xFFFF is reported as -1.
    const std::vector<Case> cases = {
        {"cut in the type count", Bytes{0x00}, "the type count"},
        {"cut in a type's name", Bytes{0x00, 0x01, 0x00, 0x09, 'k', 'i'}, "type 0 name"},
        {"cut in the field kinds", ByteBuilder().u16(1).text("t").u16(3).u16(1).u16(2).bytes,
         "the bytes left"},
        {"cut in the field kinds' last bytes", cut(oneType({INT, RECT}), 1), "type 0 field count: 2"},
        {"cut before the tutorial count", oneType({INT}).bytes, "the tutorial count"},
        {"cut in a step", cut(twoSteps, 1), "tutorial 0 step 1: the file ends"},
        {"cut in a value", cut(whole, 5), "tutorial 0 step 0 value 1"},
        {"an undeclared type id", oneType({}).u16(1).u16(1).u16(1).u16(0).bytes,
         "step type 1 is not declared"},
        {"a negative type id", oneType({}).u16(1).u16(1).u16(0xFFFF).u16(0).bytes,
         "step type -1 is not declared"},
        {"a type count beyond the bytes", ByteBuilder().u16(1000).u16(0).u16(0).bytes,
         "the type count: 1000"},
        {"a step count beyond the bytes", oneType({}).u16(1).u16(30000).u16(0).u16(0).bytes,
         "tutorial 0 step count: 30000"},
        {"a tutorial count beyond the bytes", oneType({}).u16(20).u16(0).bytes, "the tutorial count: 20"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m3test::loadTutorials({{TeachStep{2}}}));
        eng::Log::clear();
        EXPECT_FALSE(loadBytes(c.bytes)) << c.what;
        EXPECT_EQ(reader()->getTeachDataCount(), 0) << c.what;
        // The declared types go as well as the tutorials, so no type of the earlier file can be
        // paired with a later step.
        EXPECT_TRUE(reader()->getSourceTypes().empty()) << c.what;
        EXPECT_TRUE(eng::Log::contains("teachData.bin is broken at")) << c.what;
        EXPECT_TRUE(eng::Log::contains(c.place)) << c.what << ": the log names the place";
    }
    // The uncut bytes must load, which shows that the cuts caused the refusals above and not the
    // way the file was built.
    EXPECT_TRUE(loadBytes(whole.bytes)) << "the whole file loads";
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, 0), 5);
}

TEST(TeachDataTest, CountsBelowOneMeanNoneAndUnknownKindsHoldNothing) {
    // No types, no tutorials.
    EXPECT_TRUE(loadBytes(ByteBuilder().u16(0xFFFF).u16(0).bytes));
    // 0xFFFF reads as a type count of -1 and takes no bytes for types, so the 0 after it is the
    // tutorial count.
    EXPECT_EQ(reader()->getTeachDataCount(), 0);
    // A tutorial of -3 steps, and a step of -2 values.
    EXPECT_TRUE(loadBytes(oneType({INT}).u16(2).u16(0xFFFD).u16(1).u16(0).u16(0xFFFE).bytes));
    // 0xFFFD is -3 steps and 0xFFFE is -2 values. Nothing is skipped for a negative count, so the
    // second tutorial starts right after the first one's count and still has its one step.
    ASSERT_EQ(reader()->getTeachDataCount(), 2);
    EXPECT_EQ(reader()->getTeachDataCountByIndex(0), 0);
    EXPECT_EQ(reader()->getTeachDataCountByIndex(1), 1);
    EXPECT_FALSE(reader()->checkIndexVaild(1, 0, 0));
    // Kind 9 and a value count past the declared fields: neither has bytes in the file.
    EXPECT_TRUE(loadBytes(oneType({9, INT}).u16(1).u16(1).u16(0).u16(5).u32(42).bytes));
    // Field 0 is of kind 9 and uses no bytes, so the 42 belongs to field 1. If an unknown kind
    // took bytes, every value after it would shift.
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, 1), 42);
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, 0), 0);
    // The check goes by the step's value count, here 5, and not by the two declared fields. An
    // index can therefore be valid while the getter still answers its default.
    EXPECT_TRUE(reader()->checkIndexVaild(0, 0, 4));
    EXPECT_EQ(reader()->getTeachIntDataBy(0, 0, 4), 0);
}

// Damaged copies of the bundled file: each loads whole or not at all, and any index asked of what
// loaded answers without reading outside it.
TEST(TeachDataTest, DamagedCopiesOfTheBundledFileNeverReadOutsideIt) {
    const Bytes bundled =
        readFile(m3test::packTutorials({{TeachStep{0, R"({"rect": [1, 2, 3, 4], "bubbleText": "hi"})"},
                                         TeachStep{1}, TeachStep{4, R"({"action": 3})"}}}));
    ASSERT_FALSE(bundled.empty());
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(49);
    const std::string path = makeTempDir() + "teachData.bin";
    for (int round = 0; round < 400; ++round) {
        Bytes bytes = bundled;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes; ++c) {
            // The size is never 0 here: a cut keeps at + 1 bytes, at least one, and the other
            // changes do not shrink the file.
            const size_t at = random() % bytes.size();
            switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<unsigned char>(random());
                    break;
                case 1:
                    bytes.resize(at + 1);
                    break;
                default:
                    bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<unsigned char>(random()));
            }
        }
        writeFile(path, bytes);
        // The result is ignored because both outcomes are allowed. After a refusal the count is 0,
        // and the loops still ask for tutorials -1 and 0.
        reader()->initWithFile(path);
        // Each loop goes one past both ends. An unknown tutorial counts -1 steps, so the max with
        // 0 keeps steps -1 and 0 in the round even there.
        for (int t = -1; t <= reader()->getTeachDataCount(); ++t)
            for (int s = -1; s <= std::max(0, reader()->getTeachDataCountByIndex(t)); ++s)
                for (int f = -1; f < 33; ++f) {
                    // The answers are not compared, since a damaged value may hold anything;
                    // size() only makes use of the returned string or vector.
                    reader()->getTeachIntDataBy(t, s, f);
                    reader()->getTeachStringDataBy(t, s, f).size();
                    reader()->getTeachRectDataBy(t, s, f);
                    reader()->getTeachVec2DataBy(t, s, f);
                    reader()->getTeachFloatDataBy(t, s, f);
                    reader()->getTeachAniDataBy(t, s, f).size();
                    reader()->getTeachListDataBy(t, s, f);
                    reader()->getTeachActionDataBy(t, s, f);
                }
    }
}

}  // namespace
}  // namespace fwtest
