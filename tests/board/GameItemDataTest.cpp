/*
 * Checks one board cell: how it is built from a set of kinds, how its main item and its layers are
 * changed, and what the cell then allows. A cell has one main item, with its grade, counter and
 * values in property, and a map of layers keyed by kind. The helper built() goes through the level
 * build, while cellOf() parses a notation token; comparing tokens afterwards checks the main item
 * and the layers at once. Large tables feed the parameterised tests, and the single tests cover
 * state that a token does not carry, such as status, hits and the blocked flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameItemData.h"
#include "board/GameTile.h"
#include "engine/ui/MessageBox.h"
#include "os/Random.h"

namespace {

// Decimal text of the sum of 2^k over the kinds, written with plain schoolbook
// arithmetic so that it does not lean on the big-number code of the level file.
std::string cellText(const std::vector<int>& kinds) {
    // Digits are kept in a vector because the kinds go up to 336, and 2^336 has 102 digits, far
    // beyond any built-in integer. The kinds must differ: giving 1 twice would add up to 4, which
    // is the text of kind 2.
    std::vector<int> sum{0};  // decimal digits, least significant first
    for (int kind : kinds) {
        std::vector<int> power{1};
        for (int i = 0; i < kind; ++i) {
            int carry = 0;
            // Doubles the number digit by digit. For 16 the digits are 6, 1: 6 * 2 = 12 writes 2
            // and carries 1, then 1 * 2 + 1 = 3, which reads 32.
            for (int& d : power) {
                int v = d * 2 + carry;
                d = v % 10;
                carry = v / 10;
            }
            // The carry out of the top digit makes the number one digit longer, as from 8 to 16.
            if (carry) power.push_back(carry);
        }
        // The sum is made at least as long as the power so that the loop below reaches every
        // digit; a shorter power counts as 0 in the missing places.
        if (power.size() > sum.size()) sum.resize(power.size(), 0);
        int carry = 0;
        for (size_t i = 0; i < sum.size(); ++i) {
            int v = sum[i] + (i < power.size() ? power[i] : 0) + carry;
            sum[i] = v % 10;
            carry = v / 10;
        }
        if (carry) sum.push_back(carry);
    }
    std::string text;
    // The digits are stored from the lowest up, so they are written out backwards. The sum starts
    // with a single 0, so an empty set gives "0" and not an empty text.
    for (auto it = sum.rbegin(); it != sum.rend(); ++it) text += static_cast<char>('0' + *it);
    return text;
}

// Goes through the decimal text, as a level file does, and leaves the other arguments of
// initByConfig at their defaults.
GameItemData built(const std::vector<int>& kinds, const IntCoord& at = IntCoord{0, 0}) {
    GameItemData cell;
    cell.initByConfig(at, GameTile(cellText(kinds)));
    return cell;
}

// A token that does not parse fails the test with its error text, but the test goes on with the
// cell as it is.
GameItemData cellOf(const std::string& token) {
    GameItemData cell;
    std::string error;
    EXPECT_TRUE(BoardNotation::parseCellToken(token, IntCoord{0, 0}, cell, error)) << token << ": " << error;
    return cell;
}

// Checks the helper first, since the build tests below rest on it. {1, 2} is 2 + 4 = 6.
TEST(GameItemDataTest, TextHelperWritesPowersOfTwo) {
    EXPECT_EQ(cellText({}), "0");
    EXPECT_EQ(cellText({1}), "2");
    EXPECT_EQ(cellText({1, 2}), "6");
    EXPECT_EQ(cellText({29}), "536870912");
    EXPECT_EQ(cellText({336}).size(), 102u);
}

// A fresh record has no place and does not exist yet. A counter of -1 marks an item that does not
// count, which differs from a counter that has run down to 0.
TEST(GameItemDataTest, DefaultsOfAFreshRecord) {
    GameItemData cell;
    EXPECT_EQ(cell.kind, 0);
    EXPECT_TRUE(cell.coord.isnpos());
    EXPECT_EQ(cell.width, 70);
    EXPECT_EQ(cell.height, 70);
    EXPECT_FALSE(cell.exists);
    EXPECT_TRUE(cell.suggestable);
    EXPECT_TRUE(cell.settled);
    EXPECT_EQ(cell.property.counter, -1);
    EXPECT_EQ(cell.fence, Fence());
}

// What the level build makes of a set of kinds, as a notation token.
struct BuildCase {
    std::vector<int> kinds;
    const char* token;
};

class GameItemDataBuildTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(GameItemDataBuildTest, Token) {
    EXPECT_EQ(BoardNotation::cellToken(built(GetParam().kinds)), GetParam().token);
}

// The order inside a set has no effect, because the kinds are summed. Where several could be the
// main item the build chooses by rule and not by number: {18, 13} becomes snow, though 13 is
// smaller. Kind 37 alone is an empty cell, yet an animal beside it wins, and a furball or a lock
// turns the dot into an underscore. When 86 and 87 are both present, 86 is the one kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameItemDataBuildTest,
    ::testing::Values(BuildCase{{}, "#"}, BuildCase{{1, 34}, "0"}, BuildCase{{34, 65}, "crys"},
                      BuildCase{{67}, "step3"}, BuildCase{{18, 13}, "snow1"}, BuildCase{{15, 41}, "coin3"},
                      BuildCase{{82, 321}, "lamp2"}, BuildCase{{33}, "spid"}, BuildCase{{38, 4}, "_[pani]"},
                      BuildCase{{4}, "_[pmix]"}, BuildCase{{311, 319, 104}, "_[pline,k311,k319]"},
                      BuildCase{{37}, "."}, BuildCase{{37, 1}, "0"}, BuildCase{{37, 90}, ".[ice1]"},
                      BuildCase{{37, 32}, "_[fur2]"}, BuildCase{{37, 7}, "_[lock]"},
                      BuildCase{{1, 92, 7}, "0[lock,ice3]"}, BuildCase{{282, 333}, "_[chest2]"},
                      BuildCase{{333}, "_[chestb3]"}, BuildCase{{107}, "_[dand]"},
                      BuildCase{{335}, "_[cbot]"}, BuildCase{{151}, "_[flip2]"},
                      BuildCase{{223}, "_[xpt2,xflag2]"}, BuildCase{{86, 87}, "_[whin]"},
                      BuildCase{{87}, "_[whout]"}, BuildCase{{160, 108, 336, 9}, "_[hat,dmark,honey,cmark]"},
                      BuildCase{{113, 103, 135, 233, 124}, "_[gold,dye3,coll4,conv6,road4]"},
                      BuildCase{{52, 53, 11, 12, 58, 59, 16}, "_[pin,pout,lift,cin,cout,hin,hout]"},
                      BuildCase{{1, 301}, "0[moss]"}, BuildCase{{291}, "crown"}, BuildCase{{161}, "jar"}));

TEST(GameItemDataTest, NoCellReadsNothingElse) {
    GameTile tile;  // a text cannot hold kind 0 beside others, a tile can
    // Kind 0 overrules the rest: the animal and the ice are dropped, but the coordinate is still
    // set.
    for (int k : {0, 1, 90}) tile.set(k);
    GameItemData cell;
    cell.initByConfig(IntCoord{2, 3}, tile);
    EXPECT_FALSE(cell.exists);
    EXPECT_EQ(cell.kind, 0);
    EXPECT_TRUE(cell.layers.empty());
    EXPECT_EQ(cell.coord, (IntCoord{2, 3}));
}

// Kind 36 blocks when it is alone, so the cell staying unblocked shows that it was passed over for
// 8. The single value is the draw made for an ingredient.
TEST(GameItemDataTest, MainItemRulesTakeTheFirstPresent) {
    GameItemData cell = built({8, 36});
    EXPECT_EQ(cell.kind, 8);
    EXPECT_EQ(cell.property.values.size(), 1u);
    EXPECT_FALSE(cell.blocked);
}

TEST(GameItemDataTest, ProducersAndBlockingFromTheBuild) {
    EXPECT_TRUE(built({38, 4}).producer);
    // Kind 4 sets the producer flag and is not kept as a layer, so later code must ask the flag
    // and not has(4).
    EXPECT_FALSE(built({38, 4}).has(4));
    EXPECT_TRUE(built({4}).producer);
    EXPECT_FALSE(built({1}).producer);
    for (int k : {36, 45, 51, 85, 18, 320, 250, 211, 286, 7, 282, 333, 107, 335}) {
        EXPECT_TRUE(built({k}).blocked) << k;
    }
    for (int k : {1, 33, 81, 13, 23, 161, 90}) EXPECT_FALSE(built({k}).blocked) << k;
}

// Starting counters depend on the kind: 33 starts at 2, and 83 starts at 3 while keeping 83 as its
// grade. Layer 107 starts at 1 and the floor 150 at 0, ready to count hits, whereas ice keeps -1
// and is measured by its grade.
TEST(GameItemDataTest, CountersAndValuesFromTheBuild) {
    EXPECT_EQ(built({33}).property.counter, 2);
    EXPECT_EQ(built({83}).property.counter, 3);
    EXPECT_EQ(built({83}).property.tile, 83);
    EXPECT_EQ(built({107}).layers.at(107).counter, 1);
    EXPECT_EQ(built({150}).layers.at(150).counter, 0);
    EXPECT_EQ(built({90}).layers.at(90).counter, -1);

    GameItemData battery;
    // The third argument is the charge of a battery and ends up in values, where level() and
    // destroy() later read it.
    battery.initByConfig(IntCoord{0, 0}, GameTile(cellText({85})), 7);
    EXPECT_EQ(battery.property.values, std::vector<int>{7});
}

// The rotation is a callback so that a cell without a gun does not ask for it. Kind 322 is stored
// under the family kind 320 with its own number as the grade, and its counter is 322 - 320 + 1 =
// 3.
TEST(GameItemDataTest, GunRotationIsAskedOnlyForGuns) {
    int asked = 0;
    auto rotation = [&asked] {
        ++asked;
        return -1;
    };
    GameItemData cell;
    cell.initByConfig(IntCoord{0, 0}, GameTile(cellText({1, 90})), 0, rotation);
    EXPECT_EQ(asked, 0);
    cell.initByConfig(IntCoord{0, 0}, GameTile(cellText({322})), 0, rotation);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cell.kind, 320);
    EXPECT_EQ(cell.property.tile, 322);
    EXPECT_EQ(cell.property.counter, 3);
    EXPECT_EQ(cell.property.values, std::vector<int>{-1});
}

TEST(GameItemDataTest, IngredientDrawsFromTheCLibraryGenerator) {
    sys::srand(99);
    int first = sys::rand() % 2;
    // The same seed is set again, so the build has to use the first draw, taken modulo 2. An extra
    // draw before it would shift the sequence and could change the result.
    sys::srand(99);
    GameItemData cell = built({8});
    EXPECT_EQ(cell.property.values, std::vector<int>{first});
}

// The stored coordinate is the far corner, counted inclusively from the cell itself. Grade 62 at
// (3, 4) ends at (5, 5) and so covers three rows by two columns. All five grades share the layer
// key 60 and differ in tile.
TEST(GameItemDataTest, TarotCornerFollowsItsSize) {
    const int corners[5][2] = {{4, 4}, {3, 5}, {5, 5}, {4, 6}, {5, 6}};
    for (int grade = 60; grade <= 64; ++grade) {
        GameItemData cell = built({grade}, IntCoord{3, 4});
        ASSERT_TRUE(cell.layers.count(60)) << grade;
        EXPECT_EQ(cell.layers.at(60).tile, grade);
        ASSERT_EQ(cell.layers.at(60).coords.size(), 1u);
        EXPECT_EQ(cell.layers.at(60).coords[0], (IntCoord{corners[grade - 60][0], corners[grade - 60][1]}));
    }
}

TEST(GameItemDataTest, WallsAndFencesFromTheBuild) {
    // The message list is shared by all tests, so it is emptied before and after to keep messages
    // from leaking either way.
    eng::MessageBox::clear();
    GameItemData walls = built({1, 25, 28});
    EXPECT_EQ(walls.fence.getSide(TileSideTop), 25);
    EXPECT_EQ(walls.fence.getSide(TileSideRight), 28);
    EXPECT_FALSE(walls.fence.isBreakable(TileSideAny));
    EXPECT_TRUE(eng::MessageBox::shown().empty());

    GameItemData fences = built({1, 172, 190});
    EXPECT_EQ(fences.fence.getSide(TileSideTop), 172);
    EXPECT_EQ(fences.fence.getSide(TileSideLeft), 190);
    EXPECT_TRUE(fences.fence.isBreakable(TileSideTop));
    EXPECT_TRUE(eng::MessageBox::shown().empty());

    // A wall and a fence on the same side conflict. The build reports it, and the breakable fence
    // 181 replaces the wall 26.
    GameItemData both = built({1, 26, 181});
    EXPECT_EQ(both.fence.getSide(TileSideBottom), 181);
    EXPECT_TRUE(both.fence.isBreakable(TileSideBottom));
    ASSERT_EQ(eng::MessageBox::shown().size(), 1u);
    EXPECT_EQ(eng::MessageBox::shown()[0].text, "two kind of fence exist at same time");
    EXPECT_EQ(eng::MessageBox::shown()[0].title, "Error");
    eng::MessageBox::clear();
}

struct AnimalDefCase {
    const char* token;
    int def;
    const char* after;
};

class GameItemDataAnimalDefTest : public ::testing::TestWithParam<AnimalDefCase> {};

TEST_P(GameItemDataAnimalDefTest, Applies) {
    GameItemData cell = cellOf(GetParam().token);
    cell.initByAnimalDef(GetParam().def);
    EXPECT_EQ(BoardNotation::cellToken(cell), GetParam().after) << GetParam().def;
}

// The definition is a bit mask. Bits 1 to 6 give the colour and 0x80 to 0x400 the special types,
// so 0x82 is colour 1 with the 0x80 special. Where two bits of a group are set the lower one wins:
// 0x48 holds colours 3 and 6 and gives 3. Without a special bit an animal becomes plain, as "4L"
// with 0 turns into "0". Crystals and batteries take the colour alone, and snow takes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, GameItemDataAnimalDefTest,
                         ::testing::Values(AnimalDefCase{"0", 0x82, "1L"}, AnimalDefCase{"0", 0x180, "0L"},
                                           AnimalDefCase{"0", 0x804, "bfly"}, AnimalDefCase{"0", 0x48, "3"},
                                           AnimalDefCase{"0", 0x200, "0W"}, AnimalDefCase{"0", 0x400, "0B"},
                                           AnimalDefCase{"4L", 0, "0"}, AnimalDefCase{"0B", 0x4, "0"},
                                           AnimalDefCase{"0B", 0x40, "0"},  // a bird keeps colour 0
                                           AnimalDefCase{"crys", 0x10, "crys/4"},
                                           AnimalDefCase{"bat(3)", 0x22, "bat/1(3)"},
                                           AnimalDefCase{"bfly", 0x8, "bfly/3"},
                                           AnimalDefCase{"snow2", 0x8, "snow2"},
                                           AnimalDefCase{"crys", 0x80, "crys"}));

// The bird bit outranks the colour bit, so colour 3 is ignored and special type 10 is kept.
TEST(GameItemDataTest, BirdKeepsItsColourUnderADefinition) {
    GameItemData bird = cellOf("0B");
    bird.initByAnimalDef(0x8 | 0x400);
    EXPECT_EQ(bird.property.color, 0);
    EXPECT_EQ(bird.specialType, 10);
}

TEST(GameItemDataTest, SetInsertAndHas) {
    GameItemData cell = cellOf("3");
    // The reference points into the stored layer, so writing to it changes the cell.
    GameItemProperty& ice = cell.insert(90);
    ice.tile = 92;
    EXPECT_EQ(cell.insert(90).tile, 92);  // present: left alone
    EXPECT_TRUE(cell.has(90));
    EXPECT_TRUE(cell.has(90, 92));
    // With a second argument the grade has to match as well, and the ice is now at 92.
    EXPECT_FALSE(cell.has(90, 90));
    EXPECT_TRUE(cell.has(1, 1));
    EXPECT_FALSE(cell.hasAny({}));
    EXPECT_TRUE(cell.hasAny({7, 90}));
    cell.set(13);
    EXPECT_EQ(cell.kind, 13);
    // Setting a main kind replaces its whole property, so colour 3 of the old animal does not
    // remain on the new item.
    EXPECT_EQ(cell.property, GameItemProperty(13));
    cell.insert(13);  // a layer of the main kind is still a separate entry
    EXPECT_TRUE(cell.layers.count(13));
}

// The order of the argument decides, not the order of the layers: 31 is named first and goes, and
// the lock stays although it is in the list too.
TEST(GameItemDataTest, EraseAnyTakesTheFirstLayerOnly) {
    GameItemData cell = cellOf("3[lock,fur1]");
    EXPECT_TRUE(cell.eraseAny({31, 7}));
    EXPECT_FALSE(cell.hasFurball());
    EXPECT_TRUE(cell.has(7));
    EXPECT_FALSE(cell.eraseAny({90, 31}));
    GameItemData main = cellOf("coin1");
    EXPECT_FALSE(main.eraseAny({13}));  // never the main item
    EXPECT_EQ(main.kind, 13);
}

struct LevelCase {
    const char* token;
    TileConst kind;
    int level;
};

class GameItemDataLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(GameItemDataLevelTest, Level) {
    EXPECT_EQ(cellOf(GetParam().token).level(GetParam().kind), GetParam().level) << GetParam().token;
}

// Kind 0 asks for the main item. The level comes from the grade for ice, coins and snow, from the
// counter for spiders and lamps, and from the charge for a battery. Ice at tile 92 gives 92 - 90 +
// 1 = 3. An absent kind gives 0, and a counter below zero is raised to 0.
INSTANTIATE_TEST_SUITE_P(Cases, GameItemDataLevelTest,
                         ::testing::Values(LevelCase{"3[ice3]", 90, 3}, LevelCase{"3[ice0]", 90, 0},
                                           LevelCase{"3", 90, 0}, LevelCase{"coin2", 0, 2},
                                           LevelCase{"coin2", 13, 2}, LevelCase{"3", 0, 0},
                                           LevelCase{"spid", 0, 2}, LevelCase{"spid@-4", 0, 0},
                                           LevelCase{"lamp2@1", 81, 1}, LevelCase{"bat(4)", 0, 4},
                                           LevelCase{"bat", 0, 0}, LevelCase{"snow3", 0, 3},
                                           LevelCase{"3[chest2]", 281, 2}, LevelCase{"crown", 0, 0}));

// The sum is 2 for the ice, 3 for the chest and 0 for the absent lock. For lamp and layer 107 the
// top grade is judged by the counter, and an absent kind is not at its top.
TEST(GameItemDataTest, LevelSumAndMaxGrade) {
    GameItemData cell = cellOf("lamp[ice2,chest3]");
    EXPECT_EQ(cell.levelSum({90, 281, 7}), 5);
    EXPECT_TRUE(cell.isMaxGrade(0));
    cell.property.counter = 2;
    EXPECT_FALSE(cell.isMaxGrade(81));
    EXPECT_TRUE(cellOf("3[dand@5]").isMaxGrade(107));
    EXPECT_FALSE(cellOf("3[dand]").isMaxGrade(107));
    EXPECT_FALSE(cellOf("3").isMaxGrade(107));
}

// The return value is the number of levels really removed: asking for 5 of 3 gives 3. The tile
// drops from 92 to 89, one below the first grade, and the layer stays in the map at level 0, so a
// test for its presence does not tell whether ice is left.
TEST(GameItemDataTest, DestroyLowersLayersAndKeepsThem) {
    GameItemData cell = cellOf("3[ice3]");
    EXPECT_EQ(cell.destroy(90, 5), 3);
    EXPECT_EQ(cell.layers.at(90).tile, 89);
    EXPECT_EQ(cell.level(90), 0);
    EXPECT_EQ(cell.destroy(90, 1), 0);
    EXPECT_EQ(cell.destroy(90, 0), 0);
    EXPECT_EQ(cell.destroy(7, 1), 0);
}

// What is lowered follows the item: the counter of a spider, the charge of a battery, the grade of
// a coin. The coin goes from 15 to 13, and a further request for 4 removes the last level and
// stops at 12. Nothing falls below zero.
TEST(GameItemDataTest, DestroyMainByCounterChargeOrGrade) {
    GameItemData spider = cellOf("spid");
    EXPECT_EQ(spider.destroy(2), 2);
    EXPECT_EQ(spider.destroy(1), 0);
    EXPECT_EQ(spider.property.counter, 0);

    GameItemData battery = cellOf("bat(2)");
    EXPECT_EQ(battery.destroy(0, 5), 2);
    EXPECT_EQ(battery.property.values[0], 0);
    EXPECT_EQ(cellOf("bat").destroy(1), 0);  // no charge recorded

    GameItemData coin = cellOf("coin3");
    EXPECT_EQ(coin.destroy(13, 2), 2);
    EXPECT_EQ(coin.property.tile, 13);
    EXPECT_EQ(coin.destroy(13, 4), 1);
    EXPECT_EQ(coin.property.tile, 12);

    GameItemData empty = cellOf(".");
    EXPECT_EQ(empty.destroy(1), 0);  // an empty cell has nothing to lower
    EXPECT_EQ(empty.property.tile, 0);
}

// Kind 0 reports success and changes neither cell. A kind that both lack gives false, and one that
// a single cell holds moves across to the other.
TEST(GameItemDataTest, SwapOneKind) {
    GameItemData a = cellOf("3[ice2]");
    GameItemData b = cellOf("coin1[lock]");
    EXPECT_TRUE(a.swap(&b, 0));
    EXPECT_FALSE(a.swap(&b, 301));  // neither has moss
    EXPECT_TRUE(a.swap(&b, 13));    // a main kind: both main items change places
    EXPECT_EQ(BoardNotation::cellToken(a), "coin1[ice2]");
    EXPECT_EQ(BoardNotation::cellToken(b), "3[lock]");
    EXPECT_TRUE(a.swap(&b, 90));  // only a has ice: it moves
    EXPECT_EQ(BoardNotation::cellToken(a), "coin1");
    EXPECT_EQ(BoardNotation::cellToken(b), "3[lock,ice2]");
    GameItemData c = cellOf("5[ice4]");
    // With ice on both sides the grades change places: 91 goes to c and 93 comes to b.
    EXPECT_TRUE(b.swap(&c, 90));
    EXPECT_EQ(b.layers.at(90).tile, 93);
    EXPECT_EQ(c.layers.at(90).tile, 91);
}

// Copies one kind and leaves the source whole. Asking for a kind the source lacks does not erase
// it here, unlike setTransferAbleProperty. Copying the main item brings its grade and colour
// along, but not the moss.
TEST(GameItemDataTest, SetFromAnotherCell) {
    GameItemData a = cellOf("3[ice1]");
    GameItemData b = cellOf("coin2/4[ice3,moss]");
    a.set(&b, 0);
    EXPECT_EQ(BoardNotation::cellToken(a), "3[ice1]");
    a.set(&b, 90);
    EXPECT_EQ(BoardNotation::cellToken(a), "3[ice3]");
    a.set(&b, 7);  // b has no locker: nothing
    EXPECT_EQ(BoardNotation::cellToken(a), "3[ice3]");
    a.set(&b, 13);
    EXPECT_EQ(BoardNotation::cellToken(a), "coin2/4[ice3]");
}

struct ClassCase {
    const char* token;
    int animalType;
    bool colorful;
    bool special;
    bool normal;
};

class GameItemDataClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(GameItemDataClassTest, Classifies) {
    const ClassCase& c = GetParam();
    GameItemData cell = cellOf(c.token);
    EXPECT_EQ(cell.getAnimalType(), c.animalType) << c.token;
    EXPECT_EQ(cell.isColorful(), c.colorful) << c.token;
    EXPECT_EQ(cell.isSpecialAnimal(), c.special) << c.token;
    EXPECT_EQ(cell.isNormalAnimal(), c.normal) << c.token;
}

// A special animal reports a type of its own: the bird is 57, while plain animals report 1.
// Crystals and step items also report 1, but they are not normal animals, so a check for 1 is no
// check for a plain one. Colourful and special are independent: "wrap" is special without a
// colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameItemDataClassTest,
    ::testing::Values(ClassCase{"2", 1, true, false, true}, ClassCase{"2L", 54, true, true, false},
                      ClassCase{"2C", 55, true, true, false}, ClassCase{"2W", 56, true, true, false},
                      ClassCase{"0B", 57, false, true, false}, ClassCase{"bfly", 23, true, true, false},
                      ClassCase{"crys/1", 1, true, false, false}, ClassCase{"xpow", 1, true, false, false},
                      ClassCase{"step2", 1, true, false, false}, ClassCase{"lamp", 81, true, false, false},
                      ClassCase{"wrap", 56, false, true, false}, ClassCase{"coin1", 13, false, false, false},
                      ClassCase{".", 0, false, false, false}));

TEST(GameItemDataTest, ChangeItemTypeFillsTheCell) {
    GameItemData cell = cellOf(".");
    cell.kind = 1;
    // The caller sets the kind first; this call fills in colour and special type and ends the
    // vacancy.
    cell.changeItemType(4, 9);
    EXPECT_EQ(cell.property.color, 4);
    EXPECT_EQ(cell.specialType, 9);
    EXPECT_FALSE(cell.vacant);
}

// The furball travels with the animal, while ice belongs to the place and stays behind. At the
// target the second chest kind and the bottle layer are cleared because the source has none, but
// the gold floor remains.
TEST(GameItemDataTest, AnimalPartMovesWithItsOwnLayers) {
    GameItemData from = cellOf("4W[fur2,ice2]");
    from.status = ItemStatus::Falling;
    from.fallSpeed = 3.5f;
    GameItemData to = cellOf(".[chestb1,cbot,gold]");
    to.getAnimalLikeDataFrom(&from);
    EXPECT_EQ(BoardNotation::cellToken(to), "4W[fur2,gold]");
    EXPECT_EQ(to.status, ItemStatus::Falling);
    EXPECT_FLOAT_EQ(to.fallSpeed, 3.5f);
    EXPECT_FALSE(to.vacant);
    EXPECT_EQ(BoardNotation::cellToken(from), "4W[fur2,ice2]");  // the source is unchanged

    GameItemData keeper = cellOf("3[fur1,chestb2]");
    keeper.getAnimalLikeDataFrom(&to);
    EXPECT_EQ(keeper.layers.at(31).tile, 32);  // taken over from `to`
    GameItemData plain = cellOf("5");
    keeper = cellOf("3[fur1,chestb2]");
    keeper.getAnimalLikeDataFrom(&plain);
    EXPECT_EQ(BoardNotation::cellToken(keeper), "5[fur1]");  // furball stays, chest goes

    GameItemData self = cellOf("3[fur1]");
    // Copying a cell onto itself must not clear layers before they are read.
    self.getAnimalLikeDataFrom(&self);
    EXPECT_EQ(BoardNotation::cellToken(self), "3[fur1]");
}

// The opposite of the move above: the animal, its furball and the layers that go with it
// disappear, and the lock and ice of the place stay. Marks left by hits and spreading are reset
// too, so that the next animal to land here does not inherit them.
TEST(GameItemDataTest, CleanAnimalPart) {
    GameItemData cell = cellOf("4W[fur2,chestb1,cbot,ice2,lock]");
    cell.status = ItemStatus::Hit;
    cell.spreadCount = 2;
    cell.spreadFrom = IntCoord{1, 1};
    cell.bombed = cell.effected = cell.furballHit = true;
    cell.effectedKinds = {90};
    cell.offset = eng::Vec2(1, 2);
    cell.cleanAnimalLikeData();
    EXPECT_EQ(BoardNotation::cellToken(cell), ".[lock,ice2]");
    EXPECT_TRUE(cell.vacant);
    EXPECT_EQ(cell.status, 0);
    EXPECT_EQ(cell.spreadCount, 0);
    EXPECT_TRUE(cell.spreadFrom.isnpos());
    // suggestable ends up false, although a fresh record starts with true: a cell without an
    // animal is no hint for a move.
    EXPECT_FALSE(cell.bombed || cell.effected || cell.furballHit || cell.suggestable);
    EXPECT_TRUE(cell.effectedKinds.empty());
    EXPECT_FLOAT_EQ(cell.offset.y, 0.0f);
}

// The list is checked in full because both methods below work from it, and a kind missing from it
// would stay behind.
TEST(GameItemDataTest, TransferableLayersCopyAndSwap) {
    ASSERT_EQ(GameItemData::TRANSFER_ABLE_PROPERTIES,
              (std::vector<TileConst>{7, 107, 301, 90, 160, 111, 103, 281, 331, 31, 335, 336}));
    GameItemData a = cellOf("1[lock,ice3,pin,gold]");
    GameItemData b = cellOf("2[moss,ice1]");
    // Works as a replacement and not as a merge: listed kinds that the source lacks are erased
    // from the target.
    b.setTransferAbleProperty(&a);
    EXPECT_EQ(BoardNotation::cellToken(b), "2[lock,ice3,gold]");  // moss erased, portal not moved
    // The source keeps its layers; the different order is that in which the token is written.
    EXPECT_EQ(BoardNotation::cellToken(a), "1[lock,pin,ice3,gold]");

    GameItemData c = cellOf("3[moss,ice1]");
    a.swapTransferAbleProperty(&c);
    EXPECT_EQ(BoardNotation::cellToken(a), "1[pin,ice1,moss]");
    EXPECT_EQ(BoardNotation::cellToken(c), "3[lock,ice3,gold]");
}

// Layers and routes must belong to each copy. The copy is allocated, and the caller has to delete
// it.
TEST(GameItemDataTest, CopiesAreDeep) {
    GameItemData a = cellOf("3[ice2]");
    a.routes[1].type = 3;
    GameItemData* copy = a.copy();
    copy->layers[90].tile = 94;
    copy->routes[1].type = 4;
    EXPECT_EQ(a.layers.at(90).tile, 91);
    EXPECT_EQ(a.routes.at(1).type, 3);
    delete copy;
    const GameItemData& same = a;
    a = same;  // self-assignment changes nothing
    EXPECT_EQ(a.layers.at(90).tile, 91);
}

// ---- capabilities ----

using Test = bool (GameItemData::*)() const;

struct CapabilityCase {
    const char* token;
    Test test;
    bool expected;
    const char* what;
};

class GameItemDataCapabilityTest : public ::testing::TestWithParam<CapabilityCase> {};

TEST_P(GameItemDataCapabilityTest, Answers) {
    const CapabilityCase& c = GetParam();
    EXPECT_EQ((cellOf(c.token).*c.test)(), c.expected) << c.what << " of " << c.token;
}

// One name supplies both the method to call and its text for the failure message, so the two
// cannot drift apart.
#define CAP(token, test, expected)                  \
    CapabilityCase {                                \
        token, &GameItemData::test, expected, #test \
    }

// Neighbouring rows differ in one detail, which shows what decides. A floor at flip1 stops a swap
// and flip2 allows it. The first chest kind stops a swap, while the second allows the swap but
// stops a match. A lock still permits a special cover, and ice does not. An underscore cell has no
// main item to answer for, so its layers settle the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameItemDataCapabilityTest,
    ::testing::Values(
        CAP("3", canBeSwap, true), CAP("3[flip1]", canBeSwap, false), CAP("3[flip2]", canBeSwap, true),
        CAP("spid", canBeSwap, false), CAP("3[lock]", canBeSwap, false), CAP("3[fur1]", canBeSwap, false),
        CAP("3[dand]", canBeSwap, false), CAP(".", canBeSwap, false), CAP("#", canBeSwap, false),
        CAP("hero", canBeSwap, false), CAP("pois", canBeSwap, false), CAP("3[chest1]", canBeSwap, false),
        CAP("3[chestb1]", canBeSwap, true), CAP("3[chestb1,cbot]", canBeSwap, true),
        CAP("3[flip1]", isAvailable, false), CAP("flip", isAvailable, false), CAP("flip2", isAvailable, true),
        CAP("3", isMatchable, true), CAP("0B", isMatchable, false), CAP("3[flip1]", isMatchable, false),
        CAP("3[chestb1]", isMatchable, false), CAP("crys/2", isMatchable, true), CAP("#", isMatchable, false),
        CAP("lamp", isMatchable, true), CAP("coin1", isMatchable, false), CAP("3", canBeCoverByMatch, true),
        CAP("3[flip1]", canBeCoverByMatch, false), CAP("0B", canBeCoverByMatch, false),
        CAP("3[cbot]", canBeCoverByMatch, false), CAP("snow1", canBeEliminateByMatch, true),
        CAP("3[lock]", canBeEliminateByMatch, false), CAP("lamp", canBeEliminateByMatch, false),
        CAP("3", canBeEliminateBySpecial, true), CAP("coin1", canBeEliminateBySpecial, true),
        CAP("_[coin1]", canBeEliminateBySpecial, true), CAP("snow1", canBeEliminateBySpecial, false),
        CAP("3[lock]", canBeEliminateBySpecial, false), CAP(".", canBeEliminateBySpecial, false),
        CAP("3", canEffectLightUp, true), CAP("spid", canEffectLightUp, false),
        CAP("#", canEffectLightUp, false), CAP("lamp", canEffectLightUp, true),
        CAP("pois", canEffectLightUp, false), CAP("3", canBeEliminateByBirdAnimal, true),
        CAP("_[jar]", canBeEliminateByBirdAnimal, true), CAP("coin1", canBeEliminateByBirdAnimal, false),
        CAP("3[cbot]", canBeEliminateByBirdAnimal, false), CAP("lamp", canBeCoverByBirdAnimal, true),
        CAP("cham", canBeCoverByBirdAnimal, true), CAP("crown", canBeCoverByBirdAnimal, false),
        CAP("3[chest1]", canBeCoverByBirdAnimal, false), CAP("spid", isItemCanBeCoverByBirdBrid, true),
        CAP("_[coinb1]", isItemCanBeCoverByBirdBrid, true), CAP("snow1", isItemCanBeCoverByBirdBrid, false),
        CAP("crown", isItemCanBeEliminateByBridBird, true),
        CAP("3[lock]", isItemCanBeEliminateByBridBird, false),
        CAP("lamp", isItemCanBeEliminateByBridBird, false), CAP("snow1", isBlockerCanBeCoverByBirdBrid, true),
        CAP("lamp", isBlockerCanBeCoverByBirdBrid, true),
        CAP("snow1[flip1]", isBlockerCanBeCoverByBirdBrid, false),
        CAP("snow1[flip2]", isBlockerCanBeCoverByBirdBrid, true),
        CAP("3", isBlockerCanBeCoverByBirdBrid, false), CAP("3", canBeEffectByHammer, true),
        CAP("ing", canBeEffectByHammer, false), CAP("_[chest1]", canBeEffectByHammer, true),
        CAP(".", canBeEffectByHammer, false), CAP("_[moss]", specialCoverEnable, false),
        CAP("3[ice1]", specialCoverEnable, false), CAP("3[lock]", specialCoverEnable, true),
        CAP("gun", specialCoverEnable, true), CAP("_[fur1]", isFurballMoveable, true),
        CAP("_[fur2]", isFurballMoveable, true), CAP("3", isFurballMoveable, false),
        CAP("3", isProductGoldFloorEnable, true), CAP("3[gold]", isProductGoldFloorEnable, false),
        CAP("3[flip2]", isProductGoldFloorEnable, false), CAP("gun", isProductGoldFloorEnable, false),
        CAP("#", isProductGoldFloorEnable, false), CAP("_[whout]", isProductGoldFloorEnable, true),
        CAP("gun3", isNonerasbleBlock, true), CAP("bat", isNonerasbleBlock, true),
        CAP("snow1", isNonerasbleBlock, false), CAP("3", canBeComboNum, true),
        CAP("3L", canBeComboNum, false), CAP("crys", canBeComboNumCrystal, true),
        CAP("3", canBeComboNumCrystal, false), CAP("3[pin]", hasPortalEnter, true),
        CAP("3[hin]", hasPortalEnter, true), CAP("3[cin]", hasPortalEnter, false),
        CAP("3[hout]", hasPortalExit, true), CAP("3[pin]", hasPortalExit, false)));

// The blocked flag normally stops a swap; the lamp is an exception, and dropping it would freeze
// blocked lamps in place.
TEST(GameItemDataTest, BlockedMagicLampCanStillBeSwapped) {
    GameItemData lamp = cellOf("lamp");
    lamp.blocked = true;
    EXPECT_TRUE(lamp.canBeSwap());
    GameItemData animal = cellOf("3");
    animal.blocked = true;
    EXPECT_FALSE(animal.canBeSwap());
}

// The two checks differ in strictness: a piece that has just stopped falling can be covered by a
// match but not yet swapped.
TEST(GameItemDataTest, StatusGatesSwapAndCover) {
    GameItemData cell = cellOf("3");
    cell.status = ItemStatus::FallEnded;
    EXPECT_TRUE(cell.canBeCoverByMatch());
    EXPECT_FALSE(cell.canBeSwap());
    cell.status = ItemStatus::Covered;
    EXPECT_FALSE(cell.canBeCoverByMatch());
}

// The hit mark holds back grade 2 alone; a grade 1 furball may still move after a hit.
TEST(GameItemDataTest, HitBlackFurballStays) {
    GameItemData cell = cellOf("_[fur2]");
    cell.furballHit = true;
    EXPECT_FALSE(cell.isFurballMoveable());
    GameItemData grey = cellOf("_[fur1]");
    grey.furballHit = true;
    EXPECT_TRUE(grey.isFurballMoveable());
}

// The same token passes this check in the table above, so the flag alone makes the difference.
TEST(GameItemDataTest, IncomingCellIsSparedByBirds) {
    GameItemData cell = cellOf("3");
    cell.incoming = true;
    EXPECT_FALSE(cell.canBeEliminateByBirdAnimal());
}

// The counter of an existing floor starts at 0, and the third hit turns tile 150 into 151. The
// turn does not touch the blocked flag, so checkBlock has to run before the cell can be swapped.
TEST(GameItemDataTest, FlipTurnsEveryThirdHit) {
    GameItemData cell = cellOf("3[flip1]");
    EXPECT_FALSE(cell.canBeSwap());
    EXPECT_FALSE(cell.flip());
    EXPECT_FALSE(cell.flip());
    EXPECT_TRUE(cell.flip());
    EXPECT_EQ(cell.layers.at(150).tile, 151);
    EXPECT_TRUE(cell.checkBlock());  // the closed floor blocked the cell until now
    EXPECT_TRUE(cell.canBeSwap());
    EXPECT_TRUE(cell.isMatchable());
    EXPECT_TRUE(cell.canBeCoverByMatch());
    EXPECT_TRUE(cell.isAvailable());

    GameItemData fresh = cellOf("3");
    // On a cell without a floor the first hit just adds one, and the next three count. It turns to
    // the closed side, 150, so the cell ends up unavailable.
    for (int hit = 1; hit <= 3; ++hit) EXPECT_FALSE(fresh.flip()) << hit;
    EXPECT_TRUE(fresh.flip());  // a floor added by the hits turns on the fourth
    EXPECT_EQ(fresh.layers.at(150).tile, 150);
    EXPECT_FALSE(fresh.isAvailable());
}

TEST(GameItemDataTest, CheckBlockRecomputes) {
    GameItemData chest = built({1, 333});
    ASSERT_TRUE(chest.blocked);
    // The result tells whether the flag changed and not whether the cell is blocked: the first
    // call clears it and returns true, the second finds nothing to change.
    EXPECT_TRUE(chest.checkBlock());  // the second chest kind does not block
    EXPECT_FALSE(chest.blocked);
    EXPECT_FALSE(chest.checkBlock());

    GameItemData poison = cellOf("pois");
    poison.blocked = false;
    poison.exists = false;
    // Poison also sets exists again, so a poisoned cell counts as part of the board.
    EXPECT_TRUE(poison.checkBlock());
    EXPECT_TRUE(poison.blocked);
    EXPECT_TRUE(poison.exists);
    for (const char* token : {"3[lock]", "3[chest1]", "_[snow1]", "rock2", "dig1", "raff1", "3[flip1]",
                              "pbot", "bat", "hero", "xtgt", "bang1", "gun2", "_[dand]"}) {
        GameItemData cell = cellOf(token);
        // The flag is cleared first, so that a true afterwards comes from checkBlock and not from
        // parsing the token.
        cell.blocked = false;
        cell.checkBlock();
        EXPECT_TRUE(cell.blocked) << token;
    }
}

// A portal layer keeps the coordinate of its other end. With two entries in one cell layer 11 goes
// before 58, and an unlinked or absent portal gives the invalid coordinate.
TEST(GameItemDataTest, PortalEnds) {
    GameItemData enter = cellOf("3[pin,hin]");
    enter.layers[11].coords = {IntCoord{5, 2}};
    enter.layers[58].coords = {IntCoord{6, 2}};
    EXPECT_EQ(enter.getPortalExit(), (IntCoord{5, 2}));
    enter.layers.erase(11);
    EXPECT_EQ(enter.getPortalExit(), (IntCoord{6, 2}));
    GameItemData exit = cellOf("3[hout]");
    exit.layers[59].coords = {IntCoord{1, 1}};
    EXPECT_EQ(exit.getPortalEnter(), (IntCoord{1, 1}));
    EXPECT_TRUE(cellOf("3").getPortalEnter().isnpos());
    EXPECT_TRUE(cellOf("3[pout]").getPortalEnter().isnpos());  // not linked yet
}

// A flag is a pair of group and value. Group 1 is an animal with the same bits as its definition:
// 1L is 2 + 128 = 130, and colour 0 has no bit, so a plain 0 gives 0. Group 2 holds the kind
// itself, such as 13 for a coin.
TEST(GameItemDataTest, ElementFlags) {
    EXPECT_EQ(cellOf("1L").getItemFlag(), (GameItemData::Flag{1, 130}));
    EXPECT_EQ(cellOf("0").getItemFlag(), (GameItemData::Flag{1, 0}));
    EXPECT_EQ(cellOf("6B").getItemFlag(), (GameItemData::Flag{1, 64 + 1024}));
    EXPECT_EQ(cellOf("coin1").getItemFlag(), (GameItemData::Flag{2, 13}));
    // getFlag reads the layers, and one of them wins: ice before moss, tarot before gold. A lock
    // has no flag and gives a pair of zeros.
    EXPECT_EQ(cellOf("3[ice1,moss]").getFlag(), (GameItemData::Flag{2, 90}));
    EXPECT_EQ(cellOf("3[gold,tarot1]").getFlag(), (GameItemData::Flag{2, 60}));
    EXPECT_EQ(cellOf("3[lock]").getFlag(), (GameItemData::Flag{0, 0}));
}

}  // namespace
