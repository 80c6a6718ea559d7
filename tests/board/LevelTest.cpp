/*
 * Pins down how a Level is read from JSON, built, and accepted or refused. The constructor decides
 * valid and reads a first set of fields; getTargets, getTiles and getPortals give the rest on
 * request, and load delivers the verdict. The order of these calls shows: goal totals stay as the
 * file has them until the tiles are built. The helper built covers construction and the tile step
 * for most tests, while logged searches the shared log, which the tests clear beforehand. Refusals
 * run from a table in a parameterized suite.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/Level.h"
#include "board/TileConst.h"
#include "engine/base/Log.h"
#include "tests/board/LevelJson.h"

namespace {

using leveljson::level;

// Makes level 7, which is why the expected messages below begin with "level:7", and runs the tile
// step without calling load. The given members come before the defaults and so win over them.
Level built(const std::string& members) {
    Level record(level(7, members));
    record.getTiles();
    return record;
}

bool logged(eng::LogLevel levelOfLine, const std::string& text) {
    for (const eng::LogLine& line : eng::Log::lines()) {
        // The severity must match exactly, while the text may be any part of the line.
        if (line.level == levelOfLine && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::clear(); }
};

// ---- making a record ---------------------------------------------------------

TEST_F(LevelTest, ElementsThatAreNoLevel) {
    // Besides missing members and wrong kinds, two numbers fail: 3.0 is parsed as a floating-point
    // value, and 4294967295 does not fit a signed 32-bit int.
    const char* cases[] = {
        "{\"gameData\":{}}",
        "{\"totalLevel\":3}",
        "[1,2]",
        "5",
        "{\"totalLevel\":\"3\",\"gameData\":{}}",
        "{\"totalLevel\":3.0,\"gameData\":{}}",
        "{\"totalLevel\":4294967295,\"gameData\":{}}",
        "{\"totalLevel\":3,",
        "",
    };
    for (const char* text : cases) {
        // The braces are needed: with round brackets this line would declare a function that takes
        // a parameter named text.
        Level record{std::string(text)};
        EXPECT_FALSE(record.valid) << text;
        EXPECT_FALSE(record.errors.empty()) << text;
        EXPECT_TRUE(record.gameDataText.empty()) << text;
        EXPECT_FALSE(record.load()) << text;
    }
}

TEST_F(LevelTest, ReadAtOnce) {
    Level record(level(12, "\"randomSeed\":99,\"levelDiff\":3,\"ingredients\":4"));
    EXPECT_TRUE(record.valid);
    EXPECT_EQ(record.totalLevel, 12);
    EXPECT_EQ(record.randomSeed, 99);
    EXPECT_EQ(record.levelDiff, 3);
    EXPECT_EQ(record.ingredients, 0);  // only a Dropdown level reads it
    EXPECT_EQ(record.modeName, "Order");
    EXPECT_EQ(record.version, "1.0");
    EXPECT_TRUE(record.tiles.tiles.empty());  // built on first request
    // gameDataText holds the gameData object alone, without the element around it. The 14
    // characters are the brace, the quoted name and the colon.
    EXPECT_EQ(record.gameDataText.substr(0, 14), "{\"randomSeed\":");
}

TEST_F(LevelTest, DropdownReadsItsIngredientKeys) {
    Level record(level(3,
                       "\"gameModeName\":\"Dropdown\",\"ingredients\":4,\"numIngredientsOnScreen\":2,"
                       "\"ingredientSpawnDensity\":5"));
    EXPECT_EQ(record.ingredients, 4);
    EXPECT_EQ(record.numIngredientsOnScreen, 2);
    EXPECT_EQ(record.ingredientSpawnDensity, 5);
    EXPECT_EQ(record.modeName, "Order");
    // The default order list asks for 1_3, yet Dropdown leaves 4_9 as the only goal.
    ASSERT_EQ(record.getTargets()->size(), 1u);
    EXPECT_EQ(record.getTargets()->targets[0].key, "4_9");
    record.getTiles();
    EXPECT_EQ(record.targets.targets[0].total, 4);  // the ingredient total
}

TEST_F(LevelTest, GameDataThatIsNoObjectGivesDefaultsAndNoTarget) {
    // The element itself is in order, so the record is valid. The content is not usable: all 81
    // cells become kind 0 and no goal is found, so load refuses it. The two verdicts have to be
    // kept apart.
    Level record{std::string("{\"totalLevel\":5,\"gameData\":\"text\"}")};
    EXPECT_TRUE(record.valid);
    GameTileBook* tiles = record.getTiles();
    ASSERT_EQ(tiles->tiles.size(), 81u);
    EXPECT_EQ(tiles->count(0), 81);
    EXPECT_NE(record.errors.find("no target"), std::string::npos);
    EXPECT_FALSE(record.load());
}

TEST_F(LevelTest, TooDeeplyNestedGameDataIsNoLevel) {
    // The brackets balance, so only the nesting of 5000 arrays can make this record invalid.
    std::string deep =
        "{\"totalLevel\":5,\"gameData\":{\"x\":" + std::string(5000, '[') + std::string(5000, ']') + "}}";
    Level record(deep);
    EXPECT_FALSE(record.valid);
}

// ---- the tile build --------------------------------------------------------------

TEST_F(LevelTest, ScalarsRead) {
    Level record = built(
        "\"replaceColorMaxNum\":2,\"chargeBombEnergy\":8,\"gunRotationFlag\":1,\"rabbitInitNum\":3,"
        "\"moveLimit\":25,\"rewardTargets\":[1,2],\"streakBounes\":[5]");
    EXPECT_EQ(record.replaceColorMaxNum, 2);
    EXPECT_EQ(record.chargeBombEnergy, 8);
    EXPECT_EQ(record.gunRotationFlag, 1);
    EXPECT_EQ(record.rabbitInitNum, 3);
    EXPECT_EQ(record.moveLimit, 25);
    EXPECT_EQ(record.rewardTargets, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.streakBounes, (std::vector<int>{5}));
    EXPECT_EQ(*record.getScores(), (GameScoreBook{1000, 2000, 3000}));
}

TEST_F(LevelTest, NumberOfColoursIsClampedAndFewerThanThreeRefused) {
    struct Case {
        const char* json;
        int colours;
        const char* error;  // empty when the level loads
    };
    // Values are held between 0 and 6, so 9 becomes 6 and -2 becomes 0. A value that is no
    // integer, such as 3.0 or "4", also reads as 0; it does not fall through to the default of 5
    // that follows in the text.
    const Case cases[] = {
        {"9", 6, ""},
        {"-2", 0, "numberOfColours:0 fewer than 3;"},
        {"3.0", 0, "numberOfColours:0 fewer than 3;"},
        {"\"4\"", 0, "numberOfColours:0 fewer than 3;"},
        {"1", 1, "numberOfColours:1 fewer than 3;"},
        // Two colours keep matching after every fall: no move ever settles.
        {"2", 2, "numberOfColours:2 fewer than 3;"},
        {"3", 3, ""},
    };
    for (const Case& c : cases) {
        Level record = built(std::string("\"numberOfColours\":") + c.json);
        EXPECT_EQ(record.numberOfColours, c.colours) << c.json;
        EXPECT_EQ(record.load(), c.error[0] == '\0') << c.json;
        // Compares the whole error text, so a second complaint about the same level would fail the
        // case.
        EXPECT_EQ(record.errors, c.error[0] == '\0' ? "" : std::string("level:7 ") + c.error) << c.json;
    }
}

TEST_F(LevelTest, AProducerOfOneOrTwoColoursIsAWarning) {
    struct Case {
        const char* pool;
        const char* warning;
    };
    // The pool is judged by the number of different colours it can deal. In the third case 136 has
    // two bits set, 128 and 8, yet adds only one colour, so together with 4 the count is two.
    // Three colours give no warning, and neither does a pool with a piece that is dealt from the
    // level's own colours.
    const Case cases[] = {
        {"[{\"k\":\"1_4\",\"v\":1.0}]", "cannonRules:1 gives only 1 colour;"},
        // Blockers between the pieces do not add a colour.
        {"[{\"k\":\"1_4\",\"v\":0.6},{\"k\":\"2_13\",\"v\":0.4}]", "cannonRules:1 gives only 1 colour;"},
        {"[{\"k\":\"1_4\",\"v\":0.5},{\"k\":\"1_136\",\"v\":0.5}]", "cannonRules:1 gives only 2 colours;"},
        {"[{\"k\":\"1_2\",\"v\":0.5},{\"k\":\"1_4\",\"v\":0.3},{\"k\":\"1_8\",\"v\":0.2}]", ""},
        // A share of 0 never comes out of the pool.
        {"[{\"k\":\"1_2\",\"v\":1.0},{\"k\":\"1_4\",\"v\":0.0},{\"k\":\"1_8\",\"v\":0.0}]",
         "cannonRules:1 gives only 1 colour;"},
        // Pieces without colour bits, and pairs that make nothing, are dealt the level's colours.
        {"[{\"k\":\"1_4\",\"v\":0.5},{\"k\":\"1_0\",\"v\":0.5}]", ""},
        {"[{\"k\":\"1_4\",\"v\":0.5},{\"k\":\"0_0\",\"v\":0.5}]", ""},
        {"[{\"k\":\"1_4\",\"v\":0.5},{\"k\":\"2_23\",\"v\":0.5}]", ""},
        // Only blockers and birds: nothing that matches.
        {"[{\"k\":\"2_13\",\"v\":0.5},{\"k\":\"1_1024\",\"v\":0.5}]", ""},
    };
    // The rule producer at row 0, column 4 puts rule 1 to use. Without it no pool in the table
    // would give a warning.
    const std::string tileMap = leveljson::tileMapWith({{0, 4, {1, Tile::RuleProducer}}});
    for (const Case& c : cases) {
        Level record(level(7, "\"tileMap\":" + tileMap + ",\"cannonRules\":{\"1\":{\"PRDatas\":" +
                                  c.pool + "}}"));
        // A warning does not refuse the level, so every case must load.
        EXPECT_TRUE(record.load()) << c.pool << ": " << record.errors;
        EXPECT_EQ(record.warnings, c.warning) << c.pool;
    }
    // A rule that no producer on the board uses makes no warning.
    Level unused(level(7, "\"cannonRules\":{\"1\":{\"PRDatas\":[{\"k\":\"1_4\",\"v\":1.0}]}}"));
    EXPECT_TRUE(unused.load());
    EXPECT_EQ(unused.warnings, "");
}

TEST_F(LevelTest, Roosts) {
    // Only the first element counts, and its number starts after the last underscore: "roost_12"
    // gives 12, "7" has no underscore and gives 7, and "a_b_4x" gives 4 because reading stops at
    // the x. No digits give 0. So does a value that is no array, or an array holding something
    // other than strings, as in the case with "a_3" and 1.
    const std::pair<const char*, int> cases[] = {
        {"[\"roost_12\"]", 12}, {"[\"7\"]", 7},      {"[]", 0},   {"5", 5},         {"[\"a_3\",1]", 0},
        {"[\"\"]", 0},          {"[\"a_b_4x\"]", 4}, {"null", 0}, {"[\"x_y\"]", 0},
    };
    for (const auto& [json, roosts] : cases) {
        EXPECT_EQ(built(std::string("\"roosts\":") + json).roosts, roosts) << json;
    }
}

TEST_F(LevelTest, AdjustList) {
    // Entries are grouped by v, and each k is stored as k + 4: 2 and 3 become 6 and 7 under key 1.
    // The last entry has no k, which counts as 0 and gives 4 under key 2.
    Level record = built("\"adjustList\":[{\"k\":2,\"v\":1},{\"k\":3,\"v\":1},{\"v\":2}]");
    ASSERT_EQ(record.adjustList.size(), 2u);
    EXPECT_EQ(record.adjustList[1], (std::set<int>{6, 7}));
    EXPECT_EQ(record.adjustList[2], (std::set<int>{4}));
}

TEST_F(LevelTest, TileMapIsPaddedToNineByNine) {
    // Nine by nine is a minimum for the height: a tenth row is kept and gives 90 tiles.
    Level tall = built("\"tileMap\":" + leveljson::tileMap(10, 9));
    EXPECT_EQ(tall.tiles.height, 10);
    EXPECT_EQ(tall.tiles.width, 9);
    EXPECT_EQ(tall.tiles.tiles.size(), 90u);
    EXPECT_TRUE(tall.load());

    // Three rows of eight give 24 animal cells. One column and six rows are added, and the 57 new
    // cells hold kind 0.
    Level narrow = built("\"tileMap\":" + leveljson::tileMap(3, 8));
    EXPECT_EQ(narrow.tiles.height, 9);
    EXPECT_EQ(narrow.tiles.width, 9);
    EXPECT_EQ(narrow.tiles.count(1), 24);
    EXPECT_EQ(narrow.tiles.count(0), 81 - 24);
    EXPECT_TRUE(narrow.load());

    Level missing = built("\"tileMap\":7");
    EXPECT_EQ(missing.tiles.count(0), 81);
}

TEST_F(LevelTest, CellTextsBecomeTiles) {
    Level record =
        built("\"tileMap\":" + leveljson::tileMapWith({{2, 3, {1, 7}}, {8, 8, {}}, {0, 0, {1, 90}}}));
    EXPECT_TRUE(record.tiles.at(2, 3)->hasAny(7));
    // A cell without kinds is not left empty but holds kind 0.
    EXPECT_TRUE(record.tiles.at(8, 8)->hasAny(0));
    EXPECT_TRUE(record.tiles.at(0, 0)->hasAny(90));
    // Tiles lie row by row with nine to a row, so row 2, column 3 is index 21.
    EXPECT_TRUE(record.tiles.tiles[9 * 2 + 3].hasAny(7));
}

TEST_F(LevelTest, OldButterflyIsAWarningOnly) {
    // 2048 alone gives the warning, while 2176, which is 2048 + 128, does not. The short rows are
    // also filled up to nine by nine, and the coordinates in the message count from 0.
    std::string map = "[[0],[0],[0,0,0,0,0,2048],[0,0,0,0,0,2176]]";
    Level record = built("\"specialAnimalMap\":" + map);
    EXPECT_EQ(record.warnings, "old butterfly:{r:2,c:5};");
    EXPECT_TRUE(record.errors.empty());
    ASSERT_EQ(record.specialAnimalMap.size(), 9u);
    EXPECT_EQ(record.specialAnimalMap[0].size(), 9u);
    EXPECT_TRUE(record.load());
    EXPECT_TRUE(logged(eng::LogLevel::Warn, "level:7 old butterfly:{r:2,c:5};"));
}

TEST_F(LevelTest, SeaAnimalMapIsReadForTarotGoalsOnly) {
    // The 3 at row 1, column 4 is tile 9 + 4 = 13 and becomes kind 62. The 6 beside it, tile 14,
    // gives no kind from 60 to 64. One animal is therefore counted, and the goal total is 1
    // instead of 5.
    std::string sea = "\"seaAnimalMap\":[[0],[0,0,0,0,3,6],[0]]";
    Level tarot = built("\"orderList\":[{\"k\":\"6_0\",\"v\":5}]," + sea);
    EXPECT_EQ(tarot.tiles.tiles[13].getEach(60, 64), (std::set<TileConst>{62}));
    EXPECT_FALSE(tarot.tiles.tiles[14].hasAny(60, 64));
    EXPECT_EQ(tarot.targets.get(Tile::Tarot)->total, 1);  // the count replaces "v"

    Level plain = built(sea);
    EXPECT_FALSE(plain.tiles.hasAny(60, 64));
}

TEST_F(LevelTest, GoldFloorGoalTotals) {
    std::string cells = "\"tileMap\":" + leveljson::tileMapWith({{0, 0, {}}, {1, 1, {85}}, {2, 2, {86, 1}}});
    Level counted = built("\"orderList\":[{\"k\":\"4_7\",\"v\":0}]," + cells);
    // 80 used cells, one battery gains gold floor, one worm hole is excluded.
    EXPECT_TRUE(counted.tiles.at(1, 1)->hasAny(Tile::GoldFloor));
    EXPECT_EQ(counted.targets.get(Tile::GoldFloor)->total, 80 - 1 - 1);

    // A total other than 0 in the file stands, and the cells are not counted.
    Level given = built("\"orderList\":[{\"k\":\"4_7\",\"v\":12}]," + cells);
    EXPECT_EQ(given.targets.get(Tile::GoldFloor)->total, 12);
}

TEST_F(LevelTest, TotalsFromTilesOnlyWhenZero) {
    std::string cells = "\"tileMap\":" +
                        leveljson::tileMapWith(
                            {{0, 0, {1, 90}}, {0, 1, {1, 92}}, {4, 4, {36}}, {5, 5, {45}}, {6, 6, {1, 301}}});
    // A missing "v" reads as 0, so "36" and "5_7" are counted from the tiles just like "4_10".
    // "5_8" brings its own 9 and keeps it.
    Level record = built(
        "\"orderList\":[{\"k\":\"4_10\",\"v\":0},{\"k\":\"36\"},{\"k\":\"5_8\",\"v\":9},{\"k\":\"5_7\"}]," +
        cells);
    EXPECT_EQ(record.targets.get(Tile::Ice)->total, 2);
    EXPECT_EQ(record.targets.get(Tile::Poison)->total, 1);
    EXPECT_EQ(record.targets.get(Tile::DigJewel)->total, 9);
    EXPECT_EQ(record.targets.get(Tile::Moss)->total, 1);
}

TEST_F(LevelTest, GoalsByMode) {
    struct Case {
        const char* members;
        std::vector<std::string> keys;
    };
    // The default order list supplies the 1_3 goal. Lightup and DigMove put their own goal before
    // the list, but Lightup does not add 4_10 again when the list already names it. Dropdown and
    // seaOrder keep only their own goal. A mode name that is no string leaves just the goals of
    // the order list.
    const Case cases[] = {
        {"\"gameModeName\":\"Lightup\",\"orderList\":[{\"k\":\"4_10\",\"v\":3}]", {"4_10"}},
        {"\"gameModeName\":\"Lightup\"", {"4_10", "1_3"}},
        {"\"gameModeName\":\"DigMove\"", {"5_8", "1_3"}},
        {"\"gameModeName\":\"Dropdown\"", {"4_9"}},
        {"\"gameModeName\":\"seaOrder\"", {"6_0"}},
        {"\"gameModeName\":7", {"1_3"}},
    };
    for (const Case& c : cases) {
        Level record(level(1, c.members));
        std::vector<std::string> keys;
        for (const GameTarget& target : record.getTargets()->targets) keys.push_back(target.key);
        EXPECT_EQ(keys, c.keys) << c.members;
        EXPECT_TRUE(record.errors.empty()) << c.members;
    }
}

TEST_F(LevelTest, GoalsBeforeTilesKeepTheFileTotals) {
    // The goals are requested first, when no tiles exist to count, so the 0 from the file is still
    // visible. Building the tiles then writes the count into the same target.
    Level record(level(2, "\"orderList\":[{\"k\":\"4_10\",\"v\":0}],\"tileMap\":" +
                              leveljson::tileMapWith({{0, 0, {1, 90}}})));
    EXPECT_EQ(record.getTargets()->targets[0].total, 0);
    record.getTiles();
    EXPECT_EQ(record.targets.targets[0].total, 1);  // filled in place
    // A copy must carry the built tiles and the counted totals along with the text.
    Level copy(record);
    EXPECT_EQ(copy.tiles.tiles.size(), 81u);
    EXPECT_EQ(copy.targets.targets[0].total, 1);
}

TEST_F(LevelTest, Portals) {
    // Each end is written as column, then row: [1,2] becomes row 2, column 1. Worm holes come
    // first in the result, ahead of the portals listed before them in the text. The pair whose
    // second end has only one number is dropped, and hidePortals is ignored because it is no
    // array.
    Level record(level(1,
                       "\"portals\":[[[1,2],[3,4]],[[5,6],[7]]],\"wormHoles\":[[[0,0],[0,1]]],"
                       "\"hidePortals\":5"));
    std::vector<GamePortal>* portals = record.getPortals();
    ASSERT_EQ(portals->size(), 2u);
    EXPECT_EQ((*portals)[0].enterKind, 86);
    EXPECT_EQ((*portals)[1].enterKind, 11);
    EXPECT_EQ((*portals)[1].enter, (IntCoord{2, 1}));
    EXPECT_EQ((*portals)[1].exitKind, 12);
    EXPECT_EQ((*portals)[1].exit, (IntCoord{4, 3}));
}

TEST_F(LevelTest, ProducerRules) {
    // A wrong type costs only the value it stands in: dropNum "x" falls back to 1 and the rule
    // stays. The empty object still counts as a second drop rule.
    Level record = built(
        "\"dropRules\":[{\"itemID\":13,\"dropNum\":\"x\"},{}],"
        "\"cannonRules\":{\"3\":{\"PRDatas\":[{\"k\":\"1_0\",\"v\":0.25},{\"k\":\"13_1\",\"v\":1}],"
        "\"PFData\":{\"kList\":[\"23_0\",\"8_0\"],\"loop\":1},"
        "\"KPDatas\":[{\"minOnBoard\":1,\"maxOnBoard\":3,\"k\":\"23_0\",\"expects\":\"x\"}]}}");
    ASSERT_EQ(record.dropRules.size(), 2u);
    EXPECT_EQ(record.dropRules[0].itemID, 13);
    EXPECT_EQ(record.dropRules[0].dropNum, 1);
    // Checked before the rule is fetched, because the square brackets on the map would add an
    // empty rule for a missing number.
    ASSERT_EQ(record.cannonRules.count(3), 1u);
    const Level::CannonRule& rule = record.cannonRules[3];
    ASSERT_EQ(rule.PRDatas.size(), 2u);
    EXPECT_EQ(rule.PRDatas[0].k, (Level::KindAndGrade{1, 0}));
    EXPECT_FLOAT_EQ(rule.PRDatas[0].v, 0.25f);
    EXPECT_FLOAT_EQ(rule.PRDatas[1].v, 0.0f);  // an integer is no share
    EXPECT_EQ(rule.PFData.kList, (std::vector<Level::KindAndGrade>{{23, 0}, {8, 0}}));
    EXPECT_EQ(rule.PFData.loop, 1);
    ASSERT_EQ(rule.KPDatas.size(), 1u);
    EXPECT_EQ(rule.KPDatas[0].maxOnBoard, 3);
    EXPECT_EQ(rule.KPDatas[0].k, (Level::KindAndGrade{23, 0}));
    EXPECT_EQ(rule.KPDatas[0].expects, "x");
}

TEST_F(LevelTest, MalformedKindAndGradeIsSkippedAndLogged) {
    // The accepted form is digits, one underscore, digits. Signs, spaces, fractions, hexadecimal
    // and a third part are all refused, and so is 99999999999, which does not fit a 32-bit int.
    const char* malformed[] = {"13", "_", "1_!30", "1_", "_4", "x_2", "1_2_3", "1__2", " 1_2", "1_2 ",
                               "+1_2", "-1_2", "1_0x2", "1_1.5", "1_99999999999"};
    for (const char* text : malformed) {
        eng::Log::clear();
        const std::string k = std::string("\"") + text + "\"";
        // The bad text goes into the three lists that hold such pairs, followed each time by a
        // good one. The good one must survive as the only entry.
        Level record = built("\"cannonRules\":{\"1\":{\"PRDatas\":[{\"k\":" + k +
                             ",\"v\":0.5},{\"k\":\"1_2\",\"v\":0.5}],\"PFData\":{\"kList\":[" + k +
                             ",\"23_0\"]},\"KPDatas\":[{\"k\":" + k + "},{\"k\":\"8_0\"}]}}");
        const Level::CannonRule& rule = record.cannonRules[1];
        ASSERT_EQ(rule.PRDatas.size(), 1u) << text;
        EXPECT_EQ(rule.PRDatas[0].k, (Level::KindAndGrade{1, 2})) << text;
        EXPECT_EQ(rule.PFData.kList, (std::vector<Level::KindAndGrade>{{23, 0}})) << text;
        ASSERT_EQ(rule.KPDatas.size(), 1u) << text;
        EXPECT_EQ(rule.KPDatas[0].k, (Level::KindAndGrade{8, 0})) << text;
        EXPECT_TRUE(logged(eng::LogLevel::Error, "\"" + std::string(text) + "\" is not two whole numbers"))
            << text;
        // These lines are logged at error severity, yet they do not refuse the level; only the
        // record's own verdict does.
        EXPECT_TRUE(record.load()) << text;
    }
}

TEST_F(LevelTest, NumberedKeysThatAreNoNumbersAreSkippedAndLogged) {
    // The whole key has to be a number: "2a" must not be taken for route 2. A bad key costs only
    // its own entry.
    Level record = built(
        "\"routes\":{\"1\":{\"type\":3,\"originList\":[{\"row\":1,\"col\":2}]},\"x\":{},\"2a\":{}},"
        "\"cannonRules\":{\"one\":{},\"4\":{}}");
    EXPECT_EQ(record.routes.size(), 1u);
    EXPECT_EQ(record.cannonRules.size(), 1u);
    EXPECT_EQ(record.cannonRules.count(4), 1u);
    EXPECT_TRUE(logged(eng::LogLevel::Error, "level:7 routes key \"x\""));
    EXPECT_TRUE(logged(eng::LogLevel::Error, "level:7 routes key \"2a\""));
    EXPECT_TRUE(logged(eng::LogLevel::Error, "level:7 cannonRules key \"one\""));
}

TEST_F(LevelTest, NumberedMapWithABadValueIsEmptied) {
    // A bad value is treated more strictly than a bad key: the 5 is no route object, and the whole
    // map is emptied, including the good route 1.
    Level record = built("\"routes\":{\"1\":{\"type\":3},\"2\":5}");
    EXPECT_TRUE(record.routes.empty());
}

TEST_F(LevelTest, Routes) {
    Level record = built(
        "\"routes\":{\"5\":{\"step\":2,\"reverse\":true,\"originList\":[{\"row\":1,\"col\":2}],"
        "\"offsetList\":[{\"row\":0,\"col\":1},{\"row\":1,\"col\":0}]}}");
    const Level::Route& route = record.routes[5];
    // No type is given, so the route has to say Unknown and not pass for one of the real types.
    EXPECT_EQ(route.type, Level::Route::Unknown);
    EXPECT_EQ(route.step, 2);
    EXPECT_TRUE(route.reverse);
    EXPECT_EQ(route.originList, (std::vector<IntCoord>{{1, 2, 0}}));
    EXPECT_EQ(route.offsetList.size(), 2u);
    // The offsets add up to one row and one column, so the route does not return to its start.
    EXPECT_FALSE(route.isCycle());
}

TEST_F(LevelTest, RouteCycle) {
    Level::Route route;
    // A route without offsets sums to zero and so counts as a cycle, a case that callers of
    // isCycle must expect.
    EXPECT_TRUE(route.isCycle());
    route.offsetList = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    EXPECT_TRUE(route.isCycle());
    route.offsetList = {{0, 1}, {0, 1}};
    EXPECT_FALSE(route.isCycle());
    route.offsetList = {{0, 0, 3}};  // pages are not summed
    EXPECT_TRUE(route.isCycle());
}

TEST_F(LevelTest, AssignVector2) {
    std::vector<std::vector<int>> grid;
    // The pair means rows, then columns. The call only ever adds: in the second example row 0
    // gains one cell and row 2 gains two, while the longer row 1 and the extra row 3 keep their
    // contents.
    Level::assignVector2(grid, 7, {2, 3});
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{7, 7, 7}, {7, 7, 7}}));
    grid = {{1}, {1, 2, 3, 4}, {}, {5}};
    Level::assignVector2(grid, 0, {3, 2});
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{1, 0}, {1, 2, 3, 4}, {0, 0}, {5}}));
}

// ---- refusals ------------------------------------------------------------------------

struct Refusal {
    const char* name;
    std::string members;
    const char* error;  // a part of the error text
};

// GoogleTest finds this function through the namespace of Refusal and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// This suite does not share the LevelTest fixture, so its test has to clear the log itself.
class LevelRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(LevelRefusal, IsRefusedAndLoggedWithTheLevelNumber) {
    eng::Log::clear();
    Level record(level(31, GetParam().members));
    // Every case is a valid element; the refusal has to come from load.
    ASSERT_TRUE(record.valid);
    EXPECT_FALSE(record.load());
    EXPECT_NE(record.errors.find(GetParam().error), std::string::npos) << record.errors;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(record.errors.rfind("level:31 ", 0), 0u) << record.errors;
    EXPECT_TRUE(logged(eng::LogLevel::Error, record.errors));
    eng::Log::clear();
    // The verdict is kept on the record, so asking again must not write the same line twice.
    EXPECT_FALSE(record.load());  // stays refused, logged once
    EXPECT_TRUE(eng::Log::lines().empty());
}

std::string tiles(const std::string& map) {
    return "\"tileMap\":" + map;
}

// Each case starts from the default level and changes only what the fault needs. Portal ends are
// given as column, row but reported as row and column, so [0,8] appears as {r:8,c:0}. Route
// offsets add up from the origin: column 7 plus two steps of 1 reaches column 9, one past the
// last. The huge offsets exceed the int range when added and must still be found outside. Short
// rows among the first nine are filled up, but a short tenth row is refused.
const Refusal REFUSALS[] = {
    {"TenthRowShorter",
     tiles(leveljson::tileMap(9, 9).substr(0, leveljson::tileMap(9, 9).size() - 1) + ",[\"2\"]]"),
     "tileMap:row 9 has 1 cells;"},
    {"FirstRowWider", tiles("[[\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\"]]"),
     "tileMap:10 columns;"},
    {"InnerRowWider",
     tiles("[[\"2\"],[\"2\"],[\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\",\"2\"]]"),
     "tileMap:row 2 has 10 cells;"},
    {"CellTextTooLong", tiles("[[\"" + std::string(103, '1') + "\"]]"), "tileMap:{r:0,c:0} 103 digits;"},
    {"CellAboveLastKind", tiles("[[\"" + celltext::of({337}) + "\"]]"), "kinds above 336;"},
    {"NoColour", "\"numberOfColours\":0", "numberOfColours:0 fewer than 3;"},
    {"NoGoal", "\"orderList\":[]", "no target"},
    {"UnknownMode", "\"gameModeName\":\"Mystery\"", "mode:Mystery;"},
    {"RouteOriginOutside", "\"routes\":{\"1\":{\"type\":3,\"originList\":[{\"row\":9,\"col\":0}]}}",
     "routes:1 {r:9,c:0} outside the board;"},
    {"RouteStepOutside",
     "\"routes\":{\"2\":{\"type\":3,\"originList\":[{\"row\":0,\"col\":7}],\"offsetList\":[{\"row\":0,"
     "\"col\":1},"
     "{\"row\":0,\"col\":1}]}}",
     "routes:2 {r:0,c:9} outside the board;"},
    {"RouteHugeOffsets",
     "\"routes\":{\"2\":{\"type\":3,\"originList\":[{\"row\":0,\"col\":0}],\"offsetList\":[{\"row\":"
     "2147483647},"
     "{\"row\":2147483647}]}}",
     "outside the board;"},
    {"PortalOutside", "\"portals\":[[[0,0],[9,0]]],\"tileMap\":" + leveljson::tileMapWith({{0, 0, {1, 11}}}),
     "outside the board;"},
    {"PortalWithoutLayer",
     "\"portals\":[[[0,0],[0,8]]],\"tileMap\":" + leveljson::tileMapWith({{0, 0, {1, 11}}}),
     "portal 12:{r:8,c:0} lacks its layer;"},
    {"WormHoleWithoutPartner", "\"tileMap\":" + leveljson::tileMapWith({{3, 3, {1, 86}}}),
     "wormHole:{r:3,c:3} has no exit;"},
    {"WormHoleExitWithoutPartner",
     "\"wormHoles\":[[[0,0],[1,0]]],\"tileMap\":" +
         leveljson::tileMapWith({{0, 0, {1, 86}}, {0, 1, {1, 87}}, {5, 5, {1, 87}}}),
     "wormHole:{r:5,c:5} has no entrance;"},
    {"AnimalMapWider", "\"specialAnimalMap\":[[0],[0,0,0,0,0,0,0,0,0,1]]",
     "specialAnimalMap:{r:1,c:9} outside the board;"},
    {"AnimalMapTaller", "\"specialAnimalMap\":[[0],[0],[0],[0],[0],[0],[0],[0],[0],[1]]",
     "specialAnimalMap:{r:9,c:0} outside the board;"},
    {"SeaMapOutside", "\"orderList\":[{\"k\":\"6_0\"}],\"seaAnimalMap\":[[0,0,0,0,0,0,0,0,0,3]]",
     "seaAnimalMap:{r:0,c:9} outside the board;"},
};

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faults, LevelRefusal, ::testing::ValuesIn(REFUSALS),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(LevelTest, TooLongCellTextIsNotConverted) {
    // The overlong cell becomes kind 0 and is marked unreadable, while its neighbour is still
    // converted, so one bad cell does not stop the row.
    Level record = built(tiles("[[\"" + std::string(5000, '7') + "\",\"2\"]]"));
    EXPECT_TRUE(record.tiles.tiles[0].hasAny(0));
    EXPECT_FALSE(record.tiles.tiles[0].isReadable());
    EXPECT_TRUE(record.tiles.tiles[1].hasAny(1));
}

TEST_F(LevelTest, LinkedPortalsPass) {
    // The counterpart to the portal refusals: both ends of each pair lie on the board and carry
    // the layer of their kind, 86 with 87 and 52 with 53. The end [1,8] is row 8, column 1.
    Level record(
        level(3, "\"wormHoles\":[[[0,0],[8,8]]],\"transPortals\":[[[1,0],[1,8]]],\"tileMap\":" +
                     leveljson::tileMapWith({{0, 0, {1, 86}}, {8, 8, {1, 87}}, {0, 1, {52}}, {8, 1, {53}}})));
    EXPECT_TRUE(record.load()) << record.errors;
}

TEST_F(LevelTest, UnknownGoalKeyCountsNothing) {
    // The size is taken before the lookup, so a search that inserted the unknown key into the
    // shared table would show up below. The goal itself stays in the list with kind 0, whose name
    // is empty.
    size_t keys = GameTargetBook::KEY.size();
    Level record(level(3, "\"orderList\":[{\"k\":\"9_9\",\"v\":3}]"));
    ASSERT_EQ(record.getTargets()->size(), 1u);
    EXPECT_EQ(record.targets.targets[0].kind, 0);
    EXPECT_EQ(GameTargetBook::KEY.size(), keys);
    EXPECT_EQ(GameTargetBook::getName(0), "");
}

}  // namespace
