/*
 * Builds the typed records from game data tables and checks how each one answers lookups,
 * including ids and positions that do not exist. Most tests write a small JSON, pack it into the
 * binary format, load it and let RunDataManager build its records, which are then fetched by type.
 * Small tables with deliberate duplicates, gaps and malformed cells make each expected value
 * traceable by hand. The final test runs the same steps on the bundled data file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "player/RD7sign.h"
#include "player/RDDialogData.h"
#include "player/RDEffectData.h"
#include "player/RDGamePlayConfig.h"
#include "player/RDGoodsData.h"
#include "player/RDItemData.h"
#include "player/RDMapData.h"
#include "player/RDMapGiftData.h"
#include "player/RDPrevPropData.h"
#include "player/RDPropData.h"
#include "player/RDRewardData.h"
#include "player/RDShop.h"
#include "player/RDTeachData.h"
#include "player/RunDataManager.h"
#include "resolve/FallingSpeedConfig.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/EditorDataManager.h"

namespace {

using zub::RunDataManager;

// A row is a plain array of cells, or an object when it also has links. A link is a table number
// and a row position counted from 0, so [9, 1] is the goods row [11, 30].
const char* const TABLES = R"({"tables": [
  {"number": 2, "columns": 4, "rows": [
    ["wuxiao", [3, 4], "first", ""],
    ["wuxiao", [5, 6], "second", "x"]]},
  {"number": 3, "columns": 4, "rows": [[0, "a", 10, ""], [1, "b", 20, ""], [2, "c", 5, ""]]},
  {"number": 4, "columns": 15, "rows": [
    ["hammer", 1, [7], [1, 2, 3], "", [], "Order;Dropdown", 3, [8, 9], 10001, 10009, "", [4, 5], 0, 2],
    ["swap", 1, [1, 2], [], "", [], "Order", 1, [], 10002, 10010, "", [], 0, 2]]},
  {"number": 5, "columns": 5, "rows": [[400, 80, 2000, 400, 7]]},
  {"number": 7, "columns": 12, "rows": [["bomb", 6, [], [], "", [], "Order", 1, [], 10020, 10020, [1, 1]]]},
  {"number": 8, "columns": 6, "rows": [[0, [2, 2], "", "coin", "", ""], [11, [], "", "life", "", ""]]},
  {"number": 9, "columns": 2, "rows": [[0, 5], [11, 30], [3, 1]]},
  {"number": 10, "columns": 1, "rows": [["0;1"], ["2;7;a"], [""], ["1"], ["1"], ["1"], ["0"]]},
  {"number": 11, "columns": 7, "rows": [
    {"cells": ["0.99", [], 0, 0, 110, "0.99", ""], "links": [[9, 0]]},
    {"cells": ["1.99", [], 0, 0, 110, "1.99", ""], "links": [[9, 1], [9, 2]]}]},
  {"number": 12, "columns": 3, "rows": [[70000, [1, 2], "wraps"], [4, [], "four"]]},
  {"number": 13, "columns": 3, "rows": [
    {"cells": [10, 12, 0], "links": [[9, 0]]},
    {"cells": [5, 7, 0], "links": [[9, 1]]},
    {"cells": [11, 12, 0]}]}
]})";

// Takes each test from JSON text to built records, so a test needs only load() followed by
// record<T>().
class RecordsTest : public ::testing::Test {
protected:
    // The order is fixed: pack the JSON, load the binary, then build the records. An ASSERT that
    // fails here ends only this helper, and the calling test goes on.
    void load(const std::string& json) {
        const std::string folder = eng::FileUtils::getInstance()->getWritablePath();
        fwtest::writeText(folder + "records.json", json);
        ASSERT_EQ(fwtest::runPacker("gamedata", folder + "records.json", folder + "records.bin"), 0);
        ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile(folder + "records.bin"));
        ASSERT_TRUE(RunDataManager::getInstance()->initDatas());
    }

    // Uses EXPECT because googletest's ASSERT macros cannot stand in a function that returns a
    // value. On a missing record the caller still receives null.
    template <class T>
    static const T* record() {
        const T* found = RunDataManager::getInstance()->find<T>();
        EXPECT_NE(found, nullptr);
        return found;
    }
};

// The mode cell is a list split at ";". "Order;Dropdown" places the hammer in both modes, the swap
// booster stands in Order alone, and a mode that no row names gives null rather than an empty
// list.
TEST_F(RecordsTest, BoostersStandInEveryModeTheyName) {
    load(TABLES);
    const auto* props = record<zub::RDPropData>();
    ASSERT_NE(props->getPropsByMode("Dropdown"), nullptr);
    EXPECT_EQ(props->getPropsByMode("Order")->size(), 2u);
    EXPECT_EQ(props->getPropsByMode("Dropdown")->size(), 1u);
    EXPECT_EQ(props->getPropsByMode("Lightup"), nullptr);
    const zub::Prop* hammer = props->getProp("Dropdown", 10001);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->stockId, 10009);
    EXPECT_EQ(hammer->unlockLevel, 3);
    // One and three numbers give no animation; two give their numbers.
    EXPECT_EQ(hammer->icon.animationId, -1);
    EXPECT_EQ(hammer->animationB.actionId, -1);
    EXPECT_EQ(hammer->animationD.animationId, 8);
    EXPECT_EQ(hammer->lockIcon.actionId, 5);
    // Booster 10002 exists, but the lookup goes by mode and id together, and its row does not name
    // Dropdown.
    EXPECT_EQ(props->getProp("Dropdown", 10002), nullptr);
    // The pre-level table reads its own columns, and is a record of its own.
    const zub::Prop* bomb = record<zub::RDPrevPropData>()->getProp("Order", 10020);
    ASSERT_NE(bomb, nullptr);
    // This table has 12 columns where the booster table has 15, so the 6 comes from its second
    // cell and the lock icon from its last.
    EXPECT_EQ(bomb->numberE, 6);
    EXPECT_EQ(bomb->lockIcon.animationId, 1);
    EXPECT_EQ(props->getProp("Order", 10020), nullptr);
}

// Rows sharing a key are read in order and the last one stays. "wuxiao" ends with the second row's
// text and animation 5.
TEST_F(RecordsTest, LaterRowsOverwriteEffectsAndShopProducts) {
    load(TABLES);
    const zub::Effect* effect = record<zub::RDEffectData>()->getEffectByName("wuxiao");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->text, "second");
    EXPECT_EQ(effect->animation.animationId, 5);
    EXPECT_EQ(record<zub::RDEffectData>()->getEffectByName("none"), nullptr);

    const auto* shop = record<zub::RDShop>();
    ASSERT_NE(shop->getItemById(110), nullptr);
    EXPECT_EQ(shop->getItemById(110)->price, "1.99");
    // The goods are replaced along with the product, not added up. The second row links goods
    // positions 1 and 2, which gives kinds 11 and 3; adding the first row's link would make three.
    const std::vector<zub::Goods>* goods = shop->getGoodsList(110);
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->size(), 2u);
    EXPECT_EQ((*goods)[0].kind, 11);
    EXPECT_EQ((*goods)[1].count, 1);
    EXPECT_EQ(shop->getItemById(111), nullptr);
    EXPECT_EQ(shop->getGoodsList(111), nullptr);
}

TEST_F(RecordsTest, MapsAndGiftsAnswerWithinTheirBounds) {
    load(TABLES);
    const auto* maps = record<zub::RDMapData>();
    EXPECT_EQ(maps->getMapById(-1), nullptr);
    EXPECT_EQ(maps->getMapById(3), nullptr);
    ASSERT_NE(maps->getMapById(2), nullptr);
    EXPECT_EQ(maps->getMapById(2)->text, "c");
    // The answer is the sum of the level counts of all earlier maps: nothing for map 0, 10 + 20 =
    // 30 for map 2. An id past the end gets the total, 10 + 20 + 5 = 35.
    EXPECT_EQ(maps->getLevelIdByMapId(0), 0);
    EXPECT_EQ(maps->getLevelIdByMapId(2), 30);
    EXPECT_EQ(maps->getLevelIdByMapId(9), 35);

    const auto* gifts = record<zub::RDMapGiftData>();
    // The bound is inclusive and the table order is kept, so open level 10 comes before 5 and
    // level 11 is left out.
    const std::vector<zub::MapGift> upTo10 = gifts->getMapGiftListByLessOpenLevel(10);
    ASSERT_EQ(upTo10.size(), 2u);
    EXPECT_EQ(upTo10[0].openLevel, 10);
    EXPECT_EQ(upTo10[1].openLevel, 5);
    EXPECT_EQ(gifts->getMapGiftListByEqualOpenLevel(11).size(), 1u);
    // Two rows have stand level 12. The first is returned, recognisable by its linked goods with
    // count 5, as the other row has no links.
    ASSERT_NE(gifts->getMapGiftByEqualStandLevel(12), nullptr);
    EXPECT_EQ(gifts->getMapGiftByEqualStandLevel(12)->goods[0].count, 5);
    EXPECT_FALSE(gifts->hasMapGiftListByEqualStandLevel(8));
}

TEST_F(RecordsTest, SignInDaysListGoodsByPosition) {
    load(TABLES);
    const auto* sign = record<zub::RD7sign>();
    // Days count from 0. The cell "0;1" names positions in the goods table, so position 1 leads to
    // kind 11.
    const std::vector<zub::Sign> day0 = sign->getRewardByday(0);
    ASSERT_EQ(day0.size(), 2u);
    EXPECT_EQ(day0[1].kind, 11);
    // Position 7 is not in the goods; "a" reads as position 0.
    const std::vector<zub::Sign> day1 = sign->getRewardByday(1);
    ASSERT_EQ(day1.size(), 2u);
    EXPECT_EQ(day1[0].kind, 3);
    EXPECT_EQ(day1[1].kind, 0);
    // Day 2 has an empty cell. Days 7 and -1 lie outside the seven rows and also give an empty
    // list.
    EXPECT_TRUE(sign->getRewardByday(2).empty());
    EXPECT_TRUE(sign->getRewardByday(7).empty());
    EXPECT_TRUE(sign->getRewardByday(-1).empty());
    // Goes one step further than getRewardByday: the kind of each goods row is looked up as an
    // item id, here 11 for "life".
    const std::vector<zub::SignReward> items = sign->getRewardItemByday(0);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_NE(items[1].item, nullptr);
    EXPECT_EQ(items[1].item->text, "life");
    EXPECT_EQ(record<zub::RDItemData>()->getItemById(11)->icon.animationId, -1);
    // The goods table has three rows, so position 3 is the first one past its end.
    EXPECT_EQ(record<zub::RDGoodsData>()->getGoodsByIndex(3), nullptr);
}

// A row's id is cut to 16 bits when the table is read: 70000 becomes 70000 - 65536 = 4464. The id
// passed to a lookup is not cut, so asking for 70000 finds nothing.
TEST_F(RecordsTest, TutorialIdsAreSixteenBits) {
    load(TABLES);
    const auto* teach = record<zub::RDTeachData>();
    ASSERT_NE(teach->getTeachData(70000 - 65536), nullptr);
    EXPECT_EQ(teach->getTeachData(70000 - 65536)->text, "wraps");
    EXPECT_EQ(teach->getTeachData(70000), nullptr);
    EXPECT_EQ(teach->getTeachData(4)->text, "four");
}

TEST_F(RecordsTest, EmptyTablesLeaveEmptyRecordsAndTheSpeedsTheirDefaults) {
    // Only table 5 is present, and it has no rows. All 13 records are still created, so callers
    // find a record and get null or empty answers from it.
    load(R"({"tables": [{"number": 5, "columns": 5, "rows": []}]})");
    EXPECT_EQ(RunDataManager::getInstance()->size(), 13u);
    EXPECT_EQ(record<zub::RDPropData>()->getPropsByMode("Order"), nullptr);
    EXPECT_EQ(record<zub::RDShop>()->getItemById(110), nullptr);
    EXPECT_TRUE(record<zub::RD7sign>()->getRewardByday(0).empty());
    EXPECT_EQ(record<zub::RDDialogData>()->getDialogListByIndex(0), nullptr);
    EXPECT_EQ(record<zub::RDRewardData>()->getGoodsList(1), nullptr);
    EXPECT_FALSE(record<zub::RDGamePlayConfig>()->hasRow);

    // Clears earlier lines, so the count below covers just the two calls that follow.
    eng::Log::clear();
    EXPECT_FALSE(FallingSpeedConfig::applyPlayConfig());
    // The second call fails like the first but must not repeat the warning; the loop below expects
    // a single line.
    EXPECT_FALSE(FallingSpeedConfig::applyPlayConfig());
    EXPECT_EQ(FallingSpeedConfig::startSpeed, FallingSpeedConfig::DEFAULT_START);
    EXPECT_EQ(FallingSpeedConfig::topSpeed, FallingSpeedConfig::DEFAULT_TOP);
    int warnings = 0;
    for (const auto& line : eng::Log::lines()) warnings += line.text.find("play settings") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(RecordsTest, TheBundledTablesBuildEveryRecordAndTodaysSpeeds) {
    ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin"));
    ASSERT_TRUE(RunDataManager::getInstance()->initDatas());
    EXPECT_EQ(RunDataManager::getInstance()->size(), 13u);
    // The speeds are static and outlive a test. Zeroing this one shows that the 4.0 below was set
    // by applyPlayConfig.
    FallingSpeedConfig::startSpeed = 0.0f;
    ASSERT_TRUE(FallingSpeedConfig::applyPlayConfig());
    // Exactly today's values, so recorded games play the same.
    EXPECT_EQ(FallingSpeedConfig::startSpeed, 4.0f);
    EXPECT_EQ(FallingSpeedConfig::acceleration, 0.8f);
    EXPECT_EQ(FallingSpeedConfig::topSpeed, 20.0f);
    EXPECT_EQ(FallingSpeedConfig::passSpeed, 4.0f);
    EXPECT_NE(record<zub::RDEffectData>()->getEffectByName("wuxiao_2_dead"), nullptr);
    ASSERT_NE(record<zub::RDShop>()->getGoodsList(115), nullptr);
    EXPECT_FALSE(record<zub::RDShop>()->getGoodsList(115)->empty());
    EXPECT_EQ(record<zub::RDPropData>()->getProp("Order", 10010)->stockId, 10010);
    // Day 6 is the seventh and last day of the sign-in row, counting from 0.
    EXPECT_EQ(record<zub::RD7sign>()->getRewardByday(6).size(), 3u);
}

}  // namespace
