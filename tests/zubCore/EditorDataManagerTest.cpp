/*
 * Checks the editor's data tables and variables from JSON source through the packer to the
 * look-ups of EditorDataManager. Most tests pack a source into a temporary directory, load the
 * file and compare cells, links or variables. Others build the bytes by hand, with or without a
 * valid checksum, to show that a damaged file is refused, named in the log and leaves no tables
 * behind. The manager is a singleton, so it is destroyed around each test to keep loaded data from
 * leaking into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/EditorDataManager.h"

namespace {

using fwtest::ByteBuilder;
using fwtest::Bytes;
using qz::EditorDataManager;

// Tables need not stand in order of number. A row is either a plain list of cells or an object
// with cells and links, and a link is a table number and a row index: [7, 1] points to the second
// row of table 7.
const char* const SMALL_TABLES = R"({
  "tables": [
    {"number": 300, "name": "sparse far table", "columns": 1, "rows": [[7]]},
    {"number": 2, "name": "boosters", "columns": 3, "rows": [
      {"cells": [10001, "refresh", [1, -2, 2147483647]], "links": [[7, 1], [300, 0]]},
      [65535, "", []]
    ]},
    {"number": 7, "columns": 2, "rows": [
      ["first", -2147483648],
      {"cells": ["second", 0], "links": []}
    ]}
  ]
})";

class EditorTables : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fwtest::makeTempDir();
        EditorDataManager::destroyInstance();
        data = EditorDataManager::getInstance();
        // Tests search the log for file names, so messages from earlier tests must be gone.
        eng::Log::clear();
    }
    void TearDown() override { EditorDataManager::destroyInstance(); }

    std::string pack(const std::string& kind, const std::string& json) {
        fwtest::writeText(dir + kind + ".json", json);
        const std::string out = dir + kind + ".bin";
        // A failed packer run is reported here but the path is still returned; the load that
        // follows then fails as well.
        EXPECT_EQ(fwtest::runPacker(kind, dir + kind + ".json", out), 0);
        return out;
    }

    std::string dir;
    EditorDataManager* data = nullptr;
};

TEST_F(EditorTables, PackedTablesReadBackCellByCellWithTheirLinks) {
    ASSERT_TRUE(data->initGameDataWithFile(pack("gamedata", SMALL_TABLES)));
    EXPECT_EQ(data->getDataCountByType(2), 2);
    EXPECT_EQ(data->getDataCountByType(7), 2);
    EXPECT_EQ(data->getDataCountByType(300), 1);
    EXPECT_EQ(data->getDataCountByType(3), 0);

    // The arguments are table number, row and column, with rows and columns counted from 0.
    EXPECT_EQ(data->getValue<int>(2, 0, 0), 10001);
    EXPECT_EQ(data->getString(2, 0, 1), "refresh");
    EXPECT_EQ(data->getVector(2, 0, 2), (std::vector<int>{1, -2, 2147483647}));
    EXPECT_EQ(data->getValue<uint16_t>(2, 1, 0), 65535);
    EXPECT_EQ(data->getString(2, 1, 1), "");
    EXPECT_TRUE(data->getVector(2, 1, 2).empty());
    EXPECT_EQ(data->getString(7, 1, 0), "second");
    // Written as a subtraction because 2147483648 does not fit an int literal, so its negation
    // would not have type int.
    EXPECT_EQ(data->getValue<int>(7, 0, 1), -2147483647 - 1);
    EXPECT_EQ(data->getCellKind(2, 0, 2), EditorDataManager::CELL_INT_LIST);

    ASSERT_EQ(data->getLinkDataCount(2, 0), 2);
    EXPECT_EQ(data->getLinkDataType(2, 0, 0), 7);
    EXPECT_EQ(data->getLinkDataIndex(2, 0, 0), 1);
    EXPECT_EQ(data->getLinkDataType(2, 0, 1), 300);
    // Follows a link the way a caller would: the link gives the row, and cell 0 of that row in
    // table 300 holds 7.
    EXPECT_EQ(data->getValue<int>(300, data->getLinkDataIndex(2, 0, 1), 0), 7);
    EXPECT_EQ(data->getLinkDataCount(2, 1), 0);
}

TEST_F(EditorTables, LookUpsOutsideTheTablesAnswerEmptyValues) {
    ASSERT_TRUE(data->initGameDataWithFile(pack("gamedata", SMALL_TABLES)));
    // Table 2 has rows 0 and 1 and columns 0 to 2. A look-up outside these, or with the wrong cell
    // kind, gives 0, empty text or an empty list, so a result of 0 alone does not prove that a
    // cell exists.
    EXPECT_EQ(data->getValue<int>(2, 5, 0), 0);
    EXPECT_EQ(data->getValue<int>(2, -1, 0), 0);
    EXPECT_EQ(data->getValue<int>(2, 0, 3), 0);
    EXPECT_EQ(data->getValue<int>(2, 0, 1), 0) << "a text cell read as an int";
    EXPECT_EQ(data->getString(2, 0, 0), "") << "an int cell read as text";
    EXPECT_TRUE(data->getVector(99, 0, 0).empty());
    EXPECT_EQ(data->getLinkDataCount(99, 0), 0);
    // Row 0 has links 0 and 1; for links and cell kinds the answer for "not there" is -1, since 0
    // is a real row index.
    EXPECT_EQ(data->getLinkDataType(2, 0, 2), -1);
    EXPECT_EQ(data->getLinkDataIndex(2, 0, -1), -1);
    EXPECT_EQ(data->getCellKind(2, 0, 9), -1);
}

// A minimal valid body: one table 4 with one row holding one int cell and one link to itself.
ByteBuilder validBody() {
    ByteBuilder b;
    // The header is the magic, the version and the number of tables.
    b.raw("QZGD").u16(1).u16(1);
    // Table number, then columns, then rows.
    b.u16(4).u16(1).u16(1);
    // Each cell starts with its kind; 0 is an int, stored in 32 bits.
    b.u8(0).u32(5);
    // The row ends with its link count and, for each link, a table number and a row index.
    b.u16(1).u16(4).u16(0);
    return b;
}

TEST_F(EditorTables, DamagedOrTruncatedFilesAreRefusedWithTheirName) {
    struct Case {
        const char* name;
        std::function<Bytes()> make;
    };
    // Cases that end in crc() without touching the bytes afterwards carry a matching checksum, so
    // they get past that test and must be caught by the check they are named after. The control
    // case shows that the hand-built layout is right, without which the refusals would mean
    // little.
    const Case cases[] = {
        {"valid control", [] { return validBody().crc().bytes; }},
        {"truncated",
         [] {
             Bytes b = validBody().crc().bytes;
             // Takes off the four checksum bytes and three more of the body.
             b.resize(b.size() - 7);
             return b;
         }},
        {"flipped byte",
         [] {
             Bytes b = validBody().crc().bytes;
             // Changes one bit after the checksum was written, so the two no longer agree.
             b[12] ^= 0x40;
             return b;
         }},
        {"empty file", [] { return Bytes{}; }},
        {"bad magic",
         [] {
             ByteBuilder b;
             b.raw("XXXX").u16(1).u16(0);
             return b.crc().bytes;
         }},
        {"newer version",
         [] {
             ByteBuilder b;
             b.raw("QZGD").u16(2).u16(0);
             return b.crc().bytes;
         }},
        {"trailing bytes", [] { return validBody().u8(0).crc().bytes; }},
        {"unknown cell kind",
         [] {
             ByteBuilder b;
             b.raw("QZGD").u16(1).u16(1).u16(4).u16(1).u16(1).u8(9).u32(5).u16(0);
             return b.crc().bytes;
         }},
        {"row count beyond the file",
         [] {
             ByteBuilder b;
             // Announces 0xFFFF rows of three columns, but a single cell follows.
             b.raw("QZGD").u16(1).u16(1).u16(4).u16(3).u16(0xFFFF).u8(0).u32(5);
             return b.crc().bytes;
         }},
        {"list count beyond the file",
         [] {
             ByteBuilder b;
             // A list cell, kind 2, that claims 0x7FFF numbers and brings one.
             b.raw("QZGD").u16(1).u16(1).u16(4).u16(1).u16(1).u8(2).u16(0x7FFF).u32(1).u16(0);
             return b.crc().bytes;
         }},
        {"link to a missing row",
         [] {
             ByteBuilder b;
             // Table 4 has only row 0, and the link asks for row 1.
             b.raw("QZGD").u16(1).u16(1).u16(4).u16(1).u16(1).u8(0).u32(5).u16(1).u16(4).u16(1);
             return b.crc().bytes;
         }},
        {"tables out of order",
         [] {
             ByteBuilder b;
             // Two empty tables that both have number 4: a repeated number counts as out of order.
             b.raw("QZGD").u16(1).u16(2).u16(4).u16(0).u16(0).u16(4).u16(0).u16(0);
             return b.crc().bytes;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool valid = std::string(c.name) == "valid control";
        // Good tables are loaded before each case, so the empty counts below show that a refusal
        // also drops what was there before.
        ASSERT_TRUE(data->initGameDataWithFile(pack("gamedata", SMALL_TABLES)));
        // Each case writes the same file name, so a message left from the case before would
        // satisfy the log check.
        eng::Log::clear();
        fwtest::writeFile(dir + "damaged.bin", c.make());
        EXPECT_EQ(data->initGameDataWithFile(dir + "damaged.bin"), valid);
        if (valid) {
            EXPECT_EQ(data->getValue<int>(4, 0, 0), 5);
            continue;
        }
        EXPECT_TRUE(eng::Log::contains("damaged.bin"));
        EXPECT_EQ(data->getDataCountByType(2), 0) << "no table of a refused file is kept";
        EXPECT_EQ(data->getDataCountByType(4), 0);
    }
}

// Damage behind a valid checksum reaches the parser itself: it must refuse or accept
// without reading outside the file (the sanitizer build checks it).
TEST_F(EditorTables, RandomDamageBehindAValidChecksumNeverEscapesTheFile) {
    Bytes body = fwtest::readFile(pack("gamedata", SMALL_TABLES));
    // Removes the four checksum bytes; crc() adds fresh ones after the damage is done.
    body.resize(body.size() - 4);
    // The fixed seed makes each run repeat the same damage, so a failing round can be reproduced.
    std::mt19937 random(77u);
    for (int round = 0; round < 500; ++round) {
        ByteBuilder damaged;
        damaged.bytes = body;
        for (int flips = 1 + static_cast<int>(random() % 3); flips > 0; --flips) {
            // Positions start at 6, behind the four magic bytes and the two of the version; damage
            // there would be refused before the tables are parsed.
            damaged.bytes[6 + random() % (damaged.bytes.size() - 6)] = static_cast<unsigned char>(random());
        }
        // About half of the rounds are also cut short, at a length that still keeps those first
        // six bytes.
        if (random() % 2) damaged.bytes.resize(6 + random() % (damaged.bytes.size() - 6));
        fwtest::writeFile(dir + "fuzz.bin", damaged.crc().bytes);
        // Damage may happen to give a valid file, so being accepted is no failure; only a refusal
        // has a result to check.
        if (!data->initGameDataWithFile(dir + "fuzz.bin")) {
            EXPECT_EQ(data->getDataCountByType(2), 0);
        }
    }
}

TEST_F(EditorTables, PackerRefusesBadSources) {
    struct Case {
        const char* name;
        const char* kind;
        const char* json;
    };
    // Besides the broken JSON and the unknown kind, the sources parse but break a rule of the
    // format. With a count of 2, for example, the system variables are 0 and 1, so a value for "2"
    // is refused; 4294967296 is 2 to the power of 32 and fits no 32-bit cell.
    const Case cases[] = {
        {"not JSON", "gamedata", "{ tables: "},
        {"cell count differs from columns", "gamedata",
         R"({"tables": [{"number": 1, "columns": 2, "rows": [[1]]}]})"},
        {"link to a missing row", "gamedata",
         R"({"tables": [{"number": 1, "columns": 1, "rows": [{"cells": [1], "links": [[1, 1]]}]}]})"},
        {"table given twice", "gamedata",
         R"({"tables": [{"number": 1, "columns": 0, "rows": []}, {"number": 1, "columns": 0, "rows": []}]})"},
        {"float cell", "gamedata", R"({"tables": [{"number": 1, "columns": 1, "rows": [[1.5]]}]})"},
        {"int beyond 32 bits", "gamedata",
         R"({"tables": [{"number": 1, "columns": 1, "rows": [[4294967296]]}]})"},
        {"system variable beyond 16 bits", "questvar",
         R"({"systemVariables": {"count": 2, "values": {"1": 70000}}})"},
        {"system variable beyond the count", "questvar",
         R"({"systemVariables": {"count": 2, "values": {"2": 1}}})"},
        {"quest number given twice", "questvar",
         R"({"systemVariables": {"count": 0}, "questVariables": [{"number": 1, "name": "a", "value": 0},
            {"number": 1, "name": "b", "value": 0}]})"},
        {"unknown kind", "levels", R"({})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fwtest::writeText(dir + "bad.json", c.json);
        // Clears the output first, so that the check below speaks about this run alone.
        std::filesystem::remove(dir + "bad.bin");
        EXPECT_NE(fwtest::runPacker(c.kind, dir + "bad.json", dir + "bad.bin"), 0);
        // A refused source must leave no file that could be loaded by mistake.
        EXPECT_FALSE(std::filesystem::exists(dir + "bad.bin"));
    }
}

// System variables are given by index and those not listed start at 0; quest variables are found
// by their own number or name, whatever their place in the list.
const char* const VARIABLES = R"({
  "systemVariables": {"count": 6, "values": {"0": 3, "5": -32768}},
  "questVariables": [
    {"number": 40, "name": "dogsFound", "value": 2},
    {"number": 3, "name": "chapter", "value": -1}
  ]
})";

TEST_F(EditorTables, SystemAndQuestVariablesReadBack) {
    ASSERT_TRUE(data->initSystemVariatesAndQuestVarWithFile(pack("questvar", VARIABLES)));
    EXPECT_EQ(data->getSystemVariateCount(), 6);
    EXPECT_EQ(data->getSystemVariateValue(0), 3);
    EXPECT_EQ(data->getSystemVariateValue(1), 0);
    EXPECT_EQ(data->getSystemVariateValue(5), -32768);
    // A count of 6 means indices 0 to 5; both sides of that range answer -1.
    EXPECT_EQ(data->getSystemVariateValue(6), -1);
    EXPECT_EQ(data->getSystemVariateValue(-1), -1);
    EXPECT_EQ(data->getQuestVariateCount(), 2);
    EXPECT_EQ(data->getQuestVariateValue(40), 2);
    EXPECT_EQ(data->getQuestVariateName(3), "chapter");
    EXPECT_EQ(data->getQuestVariateNumber("dogsFound"), 40);
    EXPECT_EQ(data->getQuestVariateValue(41), -1);
    data->setQuestVariateValue(40, 9);
    EXPECT_EQ(data->getQuestVariateValue(40), 9);
}

TEST_F(EditorTables, SystemVariablesStoreSixteenBits) {
    ASSERT_TRUE(data->initSystemVariatesAndQuestVarWithFile(pack("questvar", VARIABLES)));
    data->setSystemVariateValue(1, 70000);
    // Only the low 16 bits are kept: 70000 - 65536 = 4464. The stored value is signed, as the
    // -32768 in the source shows.
    EXPECT_EQ(data->getSystemVariateValue(1), 4464);
    data->setSystemVariateValue(6, 1);
    EXPECT_EQ(data->getSystemVariateValue(6), -1) << "outside the table nothing is stored";
}

TEST_F(EditorTables, WatchKindsReportAtTheirMoment) {
    ASSERT_TRUE(data->initSystemVariatesAndQuestVarWithFile(pack("questvar", VARIABLES)));
    // Kind 2 reports through the director's next frame, so the director must hold no work left
    // from other tests.
    eng::Director::getInstance()->reset();
    std::vector<std::string> seen;
    auto watch = [&](int kind) {
        // kind is captured by value because the parameter is gone once watch returns; seen and
        // data are captured by reference and outlive the calls made here.
        data->setSystemVariateWatch(0, kind, [&, kind](int oldValue, int newValue) {
            seen.push_back(std::to_string(kind) + ":" + std::to_string(oldValue) + ">" +
                           std::to_string(newValue) + " now " +
                           std::to_string(data->getSystemVariateValue(0)));
        });
    };
    watch(0);
    data->setSystemVariateValue(0, 4);
    // Setting a watch on the same variable replaces the one before: the next change is reported by
    // kind 1 alone.
    watch(1);
    data->setSystemVariateValue(0, 5);
    watch(2);
    data->setSystemVariateValue(0, 6);
    EXPECT_EQ(seen.size(), 2u) << "kind 2 waits for the next frame";
    eng::Director::getInstance()->mainLoop();
    watch(7);
    data->setSystemVariateValue(0, 8);
    // Kind 0 is called before the value is stored, so it still reads 3 while being told 3>4. Kind
    // 1 is called after storing and reads 5. Kind 2 runs in the next frame with the values of the
    // change, 5>6. Kind 7 reports nothing and the 8 is not stored.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:3>4 now 3", "1:4>5 now 5", "2:5>6 now 6"}));
    EXPECT_EQ(data->getSystemVariateValue(0), 6) << "an unknown kind changes nothing";
}

TEST_F(EditorTables, DamagedVariableFileIsRefusedWithItsName) {
    Bytes good = fwtest::readFile(pack("questvar", VARIABLES));
    // Cuts into the checksum itself.
    good.resize(good.size() - 3);
    fwtest::writeFile(dir + "questvar_cut.bin", good);
    EXPECT_FALSE(data->initSystemVariatesAndQuestVarWithFile(dir + "questvar_cut.bin"));
    EXPECT_TRUE(eng::Log::contains("questvar_cut.bin"));
    EXPECT_EQ(data->getSystemVariateCount(), 0);

    ByteBuilder oversized;
    // Claims 0xFFFF system variables but holds a single 16-bit number; the checksum is right, so
    // the count has to be tested against the file's size.
    oversized.raw("QZQV").u16(1).u16(0xFFFF).u16(1);
    fwtest::writeFile(dir + "questvar_big.bin", oversized.crc().bytes);
    EXPECT_FALSE(data->initSystemVariatesAndQuestVarWithFile(dir + "questvar_big.bin"));
}

TEST_F(EditorTables, BundledFilesLoadFromTheGeneratedAssets) {
    // Drops roots set elsewhere so that the bundled files are found through the path added next;
    // the instance is destroyed again at the end to take that path away.
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS);
    EXPECT_TRUE(data->initGameDataWithFile("gamedata.bin"));
    EXPECT_TRUE(data->initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin"));
    eng::FileUtils::destroyInstance();
}

TEST_F(EditorTables, SkeletonDurationsAnswerNoneUntilSkeletonDataExists) {
    // -1 stands for no duration, which a real length can never be.
    EXPECT_EQ(data->getSpineAnimationDurationBy(0, 0), -1.0f);
}

}  // namespace
