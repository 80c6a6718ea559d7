/*
 * Checks what a producer cell makes: plain and special animals, blockers, ingredients and the
 * items of fixed lists or pools. A test loads a board, sets counters, rules or pools on the logic
 * and then asks for items one at a time through make or colors. Those calls are not mere queries,
 * as each item made moves the counters on, so their order is part of the test. Colour 5 in the
 * expectations is what these boards deal when a plain animal of no set colour is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "resolve/ProductItemLogic.h"
#include "tests/resolve/FallingBoard.h"

namespace {

class ProductItem : public FallingBoard {
protected:
    // The caller owns the item and it is freed with the pointer, so it never comes to stand on the
    // board. Tests that need an item there put it into a cell themselves.
    std::unique_ptr<GameItemData> make(int row = 0, int column = 0) {
        return std::unique_ptr<GameItemData>(ProductItemLogic::product(logic, IntCoord{row, column}));
    }

    // The colours of the next n items; minus the kind for other items, 0 for none.
    std::vector<int> colors(int n) {
        // Kinds are negated so that they cannot be taken for colours: a coin of kind 13 reads as
        // -13.
        std::vector<int> result;
        for (int k = 0; k < n; ++k) {
            std::unique_ptr<GameItemData> item = make();
            if (!item) {
                result.push_back(0);
            } else {
                result.push_back(item->kind == Tile::Animal ? item->property.color : -item->kind);
            }
        }
        return result;
    }

    void steps(int n) {
        for (int k = 0; k < n; ++k) ProductItemLogic::addStep(logic);
    }
};

TEST_F(ProductItem, ACellThatIsNoProducerYieldsNothing) {
    load("1 .");
    EXPECT_EQ(make(0, 0), nullptr);
    EXPECT_EQ(make(0, 1), nullptr);
    // Off this board of one row: no item comes back, as for the two cells on it, and the counter
    // stays at 0.
    EXPECT_EQ(make(5, 5), nullptr);
    EXPECT_EQ(logic->productCounter, 0);
}

TEST_F(ProductItem, AnimalProducersGivePlainOrSpecialAnimals) {
    struct Case {
        const char* board;
        int special;
    };
    for (const Case& c : {Case{".[pani]", SpecialType::None}, Case{".[pline]", SpecialType::Line},
                          Case{".[pcol]", SpecialType::Column}, Case{".[pwrap]", SpecialType::Wrap}}) {
        load(c.board);
        std::unique_ptr<GameItemData> item = make();
        ASSERT_NE(item, nullptr) << c.board;
        EXPECT_EQ(item->kind, Tile::Animal) << c.board;
        EXPECT_EQ(item->property.color, 5) << c.board;
        EXPECT_EQ(item->specialType, c.special) << c.board;
        EXPECT_EQ(logic->productCounter, 1) << c.board;
        // Set after the first item, so the same producer is seen to make its special piece before
        // the bonus phase and a plain animal in it.
        logic->bonusPhase = true;
        EXPECT_EQ(make()->specialType, SpecialType::None) << "bonus " << c.board;
    }
}

struct PairCase {
    // The first number says how to read the second. With 1 it is a set of bits, with 2 the tile to
    // make; other values give a plain animal.
    ProductItemLogic::Pair pair;
    TileConst kind;
    TileConst tile;
    int color;
    int special;
};

// ProductItem already brings in the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second one.
class ProductionPair : public ProductItem, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ProductionPair, IsMadeIntoItsItem) {
    const PairCase& c = GetParam();
    load(".[k311]");
    // This producer, k311, draws from pool 1, and k312 further down from pool 2. The pool is set
    // after load, which prepares the board, and with a single entry the draw is certain.
    logic->producerPools[1] = {c.pair};
    std::unique_ptr<GameItemData> item = make();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, c.kind);
    EXPECT_EQ(item->property.tile, c.tile);
    EXPECT_EQ(item->property.color, c.color);
    EXPECT_EQ(item->specialType, c.special);
}

// Bit n stands for colour n, so 2 is colour 1 and 64 is colour 6, while higher bits choose the
// special piece. With 4 | 8 | 512 colours 2 and 3 are both allowed, and 2 is the one dealt here.
// Tile 14 shows that kind and tile can differ: it is an item of kind 13.
INSTANTIATE_TEST_SUITE_P(Pairs, ProductionPair,
                         ::testing::Values(PairCase{{1, 2 | 128}, 1, 1, 1, SpecialType::Line},
                                           PairCase{{1, 64 | 2048}, 1, 1, 6, SpecialType::Butterfly},
                                           PairCase{{1, 4 | 8 | 512}, 1, 1, 2, SpecialType::Wrap},
                                           // No colour bits: a colour of the level is dealt, but a bird has none.
                                           PairCase{{1, 0}, 1, 1, 5, SpecialType::None},
                                           PairCase{{1, 128}, 1, 1, 5, SpecialType::Line},
                                           PairCase{{1, 1024}, 1, 1, 0, SpecialType::Bird},
                                           PairCase{{2, 14}, 13, 14, 0, 0}, PairCase{{2, 43}, 41, 43, 0, 0},
                                           PairCase{{2, 34}, 34, 34, 5, 0},
                                           PairCase{{2, 161}, 161, 161, 0, 0},
                                           // Nothing to make: the producer falls back to a plain animal.
                                           PairCase{{2, 99}, 1, 1, 5, 0}, PairCase{{0, 7}, 1, 1, 5, 0},
                                           PairCase{{3, 2}, 1, 1, 5, 0}));

TEST_F(ProductItem, ADroppedSpiderIsFullAndSparedByTheCurrentStep) {
    load(".[k311]");
    logic->producerPools[1] = {{2, Tile::Spider}};
    std::unique_ptr<GameItemData> item = make();
    EXPECT_EQ(item->kind, Tile::Spider);
    EXPECT_EQ(item->property.counter, GamePlayConfig::getTileMaxGrade(Tile::Spider));
    EXPECT_EQ(item->effectedKinds.count(Tile::Spider), 1u);
}

TEST_F(ProductItem, AFixedListRunsItsPassesThenTheConditionsAndThePool) {
    load(".[k312]");
    logic->producerLists[2] = {{1, 2}, {1, 4}, {1, 8}};
    // The flag is the number of passes still to run. Two passes over three entries give six items,
    // colours 1, 2, 3 twice; then the flag is 0 and the pool takes over with bit 16, colour 4. The
    // counter stays at 6.
    logic->producerFlags[2] = 2;
    logic->producerPools[2] = {{1, 16}};
    EXPECT_EQ(colors(8), (std::vector<int>{1, 2, 3, 1, 2, 3, 4, 4}));
    EXPECT_EQ(logic->producerFlags[2], 0);
    EXPECT_EQ(logic->producerCounters[2], 6);
}

TEST_F(ProductItem, ASkipEntryOfTheFixedListMakesAPlainAnimal) {
    load(".[k311]");
    // An entry whose first number is 0 is not passed over: it uses up its turn with a plain
    // animal, and the next item comes from the second entry.
    logic->producerLists[1] = {{0, 1}, {1, 8}};
    logic->producerFlags[1] = 1;
    EXPECT_EQ(colors(2), (std::vector<int>{5, 3}));
}

TEST_F(ProductItem, ATypeTwoDropRuleDropsAfterMoreThanItsThreshold) {
    load(".[pblk]");
    BlockRule rule;
    rule.ruleType = 2;
    rule.itemID = 13;
    rule.kind = 13;
    // For a rule of type 2 this is the number of steps that must be exceeded: nothing drops after
    // 3 steps, one item after 4.
    rule.waveSize = 3;
    logic->blockRules = {rule};
    steps(3);
    EXPECT_EQ(colors(1), (std::vector<int>{5}));
    steps(1);
    EXPECT_EQ(colors(2), (std::vector<int>{-13, 5}));
    // The count begins anew at a drop, so three more steps are again one too few.
    steps(3);
    EXPECT_EQ(colors(1), (std::vector<int>{5}));
    steps(1);
    EXPECT_EQ(colors(1), (std::vector<int>{-13}));
    EXPECT_EQ(logic->blockRules[0].totalDropped, 2);
}

TEST_F(ProductItem, ATypeOneDropRuleDropsAWaveWhileTheBoardHasRoom) {
    BlockRule rule;
    rule.ruleType = 1;
    rule.itemID = 14;
    rule.kind = 13;
    rule.threshold = 5;
    // Equal to waveSize, so no wave is under way at the start and the first has to wait for the
    // threshold. Here reaching the threshold is enough: 4 steps give nothing, 5 start a wave of
    // two.
    rule.waveDropped = 2;
    rule.waveSize = 2;
    rule.maxNum = 3;
    load(".[pblk] 1");
    logic->blockRules = {rule};
    steps(4);
    EXPECT_EQ(colors(1), (std::vector<int>{5}));
    steps(1);
    std::unique_ptr<GameItemData> coin = make();
    EXPECT_EQ(coin->kind, 13);
    EXPECT_EQ(coin->property.tile, 14);
    EXPECT_EQ(colors(2), (std::vector<int>{-13, 5}));

    // The coins have different tiles but one kind, and the limit of 3 counts them together. The
    // local rule was copied into the logic, so it is still in its first state and can be used
    // again.
    load(".[pblk] coin1 coin2 coin3");
    logic->blockRules = {rule};
    steps(5);
    EXPECT_EQ(colors(1), (std::vector<int>{5})) << "three coins are on the board already";
}

TEST_F(ProductItem, AnIngredientComesOnlyWhenDueAndWithRoom) {
    load(".[ping] 1");
    logic->ingredientsTotal = 2;
    // Despite its name this goes down as ingredients are made, from 2 to 1 and then to 0.
    logic->ingredientsPlaced = 2;
    logic->ingredientSpawnDensity = 1;
    logic->ingredientsOnScreenMax = 1;
    logic->ingredientDue = true;
    EXPECT_EQ(colors(1), (std::vector<int>{5})) << "too soon after the last";
    logic->ingredientStep = 1;
    std::unique_ptr<GameItemData> ingredient = make();
    ASSERT_EQ(ingredient->kind, Tile::Ingredient);
    ASSERT_EQ(ingredient->property.values.size(), 1u);
    // Making an ingredient sets the step count back, so the next one has to wait for the spacing
    // again.
    EXPECT_EQ(logic->ingredientStep, 0);
    EXPECT_EQ(logic->ingredientsPlaced, 1);

    cell(0, 1)->set(Tile::Ingredient);
    logic->ingredientStep = 1;
    EXPECT_EQ(colors(1), (std::vector<int>{5})) << "the page holds as many as allowed";
    cell(0, 1)->set(Tile::Animal).color = 1;
    logic->ingredientDue = false;
    EXPECT_EQ(colors(1), (std::vector<int>{5})) << "not due";
    logic->ingredientDue = true;
    // The step count set earlier is still 1, because the two refusals did not use it up. With room
    // on the page and the due flag back on, the last ingredient comes, and the flag goes off with
    // it.
    EXPECT_EQ(colors(1), (std::vector<int>{-Tile::Ingredient}));
    EXPECT_EQ(logic->ingredientsPlaced, 0);
    EXPECT_FALSE(logic->ingredientDue);
}

}  // namespace

namespace {

// Past the bound of rounds a new piece is dealt a colour that makes no match
// where it will rest; below it, and where every colour matches, it keeps its own.
TEST_F(ProductItem, PastTheCascadeBoundANewPieceMakesNoMatchWhereItWillRest) {
    struct Case {
        const char* name;
        const char* board;
        std::vector<AnimalTypeConfig> levelColours;
        int rounds;
        bool keepsItsColour;
    };
    const int bound = GamePlayConfig::CascadeRoundBound;
    // A count equal to the bound still keeps the colour; only bound + 1 changes it. In the third
    // case the piece falls to row 2, right above the pair of 1s. In the last the level has no
    // colour but 1, so there is nothing to change to.
    const Case cases[] = {
        {"BelowTheBound", ".[k311]\n1\n1", {1, 2, 3}, bound, true},
        {"PastTheBound", ".[k311]\n1\n1", {1, 2, 3}, bound + 1, false},
        // It matches only once it has fallen onto the pair.
        {"WhereItWillRest", ".[k311]\n.\n.\n1\n1", {1, 2, 3}, bound + 1, false},
        {"NoMatchThere", ".[k311]\n2\n3", {1, 2, 3}, bound + 1, true},
        {"EveryColourMatches", ".[k311]\n1\n1", {1}, bound + 1, true},
    };
    for (const Case& c : cases) {
        load(c.board);
        // A producer of one colour: colour 1.
        logic->producerPools[1] = {{1, 2}};
        logic->levelColors = c.levelColours;
        logic->cascadeRounds = c.rounds;
        std::unique_ptr<GameItemData> item = make();
        ASSERT_NE(item, nullptr) << c.name;
        if (c.keepsItsColour) {
            EXPECT_EQ(item->property.color, 1) << c.name;
        } else {
            // Either remaining colour avoids the match, so the test does not fix which one is
            // dealt.
            EXPECT_TRUE(item->property.color == 2 || item->property.color == 3) << c.name << ": " << item->property.color;
        }
    }
}

// A colour beside the piece where it will rest is half a line: the other one is dealt.
TEST_F(ProductItem, PastTheCascadeBoundANeighbourOfTheSameColourIsAvoided) {
    load(".[k311] 2\n1 3\n1 3");
    logic->producerPools[1] = {{1, 2}};
    logic->levelColors = {1, 2, 3};
    logic->cascadeRounds = GamePlayConfig::CascadeRoundBound + 1;
    // The column below is full, so the piece rests in its own cell. Colour 1 would complete the
    // column and colour 2 stands to its right, which leaves 3; repeating the draw shows that this
    // is no accident.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(make()->property.color, 3);
}

}  // namespace
