/*
 * Checks which cell a butterfly flies to, by building small pages from text and comparing the
 * picked coordinate. Most tests ask findAimItem for a target; takeAim also writes the target into
 * a record and reserves the cell, so repeated calls on one stage work through the cells until none
 * is left. Tests that change cells or set goals do so after the stage is built and before the
 * first pick. The last test goes through DestructionPlanLogic instead and lets a queued butterfly
 * aim and hit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "board/GameTarget.h"
#include "resolve/ButterflyAimLogic.h"
#include "resolve/DestructionPlanLogic.h"
#include "tests/support/BoardStage.h"

namespace {

using m3test::BoardStage;

// Builds a stage from a text page with a chosen generator seed. The null check is an EXPECT
// because the ASSERT macros return without a value and cannot stand in a function that has a
// result; a failure is recorded with the stage's error text and the stage is still handed back.
std::unique_ptr<BoardStage> board(const std::string& notation, int seed = 5) {
    BoardStage::Options options = BoardStage::headless(7);
    options.generatorSeed = seed;
    auto stage = std::make_unique<BoardStage>(notation, options);
    EXPECT_NE(stage->logic, nullptr) << stage->error;
    return stage;
}

// With count equal to total, as in goal(1, 4, 10, 10), the goal is a finished one; the default
// count of 0 leaves it open.
GameTarget goal(TileConst kind, AnimalTypeConfig color, int total, int count = 0) {
    GameTarget target;
    target.kind = kind;
    target.color = color;
    target.total = total;
    target.count = count;
    return target;
}

// A null cell becomes "none", so a missing target can be compared like any other result.
std::string cellText(const GameItemData* cell) {
    return cell ? std::to_string(cell->coord.row) + "," + std::to_string(cell->coord.column) : "none";
}

// Picks one target after another, each reserved, as butterflies set off in one move do.
std::vector<std::string> picks(BoardStage& stage, int n) {
    std::vector<std::string> order;
    for (int i = 0; i < n; ++i) {
        // The record dies at the end of each turn, so what keeps the next pick off the same cell
        // is the mark on the board and not the record.
        std::unique_ptr<GameBoardActionDataSet> record(GameBoardActionDataSet::create(GameItemActionType::BombSpecialButterfly, 1));
        order.push_back(cellText(ButterflyAimLogic::takeAim(stage.logic, record.get())));
    }
    return order;
}

TEST(ButterflyAim, CellsThatAreNeverTargets) {
    struct Case {
        const char* name;
        const char* cell;
        // Runs on the built cell before the search; a null entry becomes an empty std::function,
        // which the loop skips.
        std::function<void(GameItemData*)> change;
        bool target;
    };
    // The battery, the poison bottle and the gun are unblocked first, so that their refusal comes
    // from what they are and not from the blocked flag, which rules out a plain piece by itself.
    const Case cases[] = {
        {"a plain piece", "3", nullptr, true},
        {"a piece that has just landed", "3", [](GameItemData* c) { c->status = ItemStatus::FallEnded; }, true},
        {"a falling piece", "3", [](GameItemData* c) { c->status = ItemStatus::Falling; }, false},
        {"a matched piece", "3", [](GameItemData* c) { c->status = ItemStatus::Matched; }, false},
        {"a blocked cell", "3", [](GameItemData* c) { c->blocked = true; }, false},
        {"a cell another butterfly flies to", "3", [](GameItemData* c) { c->spreadCount = 1; }, false},
        {"a cell taken by a combination", "3", [](GameItemData* c) { c->bombed = true; }, false},
        {"a closed flip floor", "3[flip1]", nullptr, false},
        {"an open flip floor", "3[flip2]", nullptr, true},
        {"a dandelion", "3[dand]", nullptr, false},
        {"an empty cell", "_", nullptr, false},
        {"a colour bomb", "0B", nullptr, false},
        {"a battery", "bat(6)", [](GameItemData* c) { c->blocked = false; }, false},
        {"a poison bottle", "pbot", [](GameItemData* c) { c->blocked = false; }, false},
        {"a gun", "gun", [](GameItemData* c) { c->blocked = false; }, false},
        {"a line", "3L", nullptr, true},
        {"a butterfly", "bfly/2", nullptr, true},
    };
    for (const Case& c : cases) {
        // Each page holds a single cell, so the search gives either that cell or null.
        auto stage = board(c.cell);
        if (c.change) c.change(stage->cell(0, 0));
        GameItemData* found = ButterflyAimLogic::findAimItem(stage->logic);
        EXPECT_EQ(found != nullptr, c.target) << c.name;
    }
}

TEST(ButterflyAim, CellsUnderAnIngredientComeFirst) {
    // An ingredient at row 2, column 4; pieces at (1, 4) above it and (5, 4) below it.
    const char* page = R"(
        _ _ _ _ _
        _ _ _ _ 3
        _ _ _ _ ing
        _ _ _ _ _
        _ _ _ _ _
        _ _ _ _ 3
    )";
    // One seed might give (5, 4) by luck; all eight have to.
    for (int seed = 0; seed < 8; ++seed) {
        auto stage = board(page, seed);
        EXPECT_EQ("5,4", cellText(ButterflyAimLogic::findAimItem(stage->logic))) << "seed " << seed;
    }
}

TEST(ButterflyAim, TheFirstOpenGoalPicksItsCell) {
    // The goals are tried in order against columns 0 to 4. With moss first, no cell helps it, so
    // the goal for colour 3 decides and gives 0,0. With the only goal at 10 of 10, the choice
    // falls to the coin at 0,2.
    const char* page = "3 4 coin 5[ice] crown";
    struct Case {
        const char* name;
        std::vector<GameTarget> goals;
        const char* picked;
    };
    const Case cases[] = {
        {"pieces of a colour before obstacles", {goal(1, 4, 10)}, "0,1"},
        {"a finished goal is passed over", {goal(1, 4, 10, 10), goal(Tile::Ice, 0, 3)}, "0,3"},
        {"crowns", {goal(Tile::Crown, 0, 1)}, "0,4"},
        {"a goal no cell helps, then the next", {goal(Tile::Moss, 0, 2), goal(1, 3, 5)}, "0,0"},
        {"every goal finished: a coin first", {goal(1, 4, 10, 10)}, "0,2"},
    };
    for (const Case& c : cases) {
        auto stage = board(page);
        stage->logic->targets.targets = c.goals;
        EXPECT_EQ(c.picked, cellText(ButterflyAimLogic::findAimItem(stage->logic))) << c.name;
    }
}

TEST(ButterflyAim, WithoutGoalsObstaclesGoFirstAndNoCellIsPickedTwice) {
    // The page is written in reverse order of preference: the coin in column 9 goes first, the
    // plain piece in column 1 and the line in column 0 go last.
    auto stage = board("3L 3 raff crys/2 5[ice] pois 3[fur1] 2[lock] coinb coin");
    // Whatever blocks falling still draws the butterfly: the obstacles are what it is for.
    for (int column = 0; column < 10; ++column) stage->cell(0, column)->blocked = false;
    const std::vector<std::string> expected = {"0,9", "0,8", "0,7", "0,6", "0,5", "0,4",
                                               "0,3", "0,2", "0,1", "0,0", "none"};
    // Eleven picks on ten cells: the last must be "none", since all ten are reserved by then.
    EXPECT_EQ(expected, picks(*stage, 11));
}

TEST(ButterflyAim, ACardGoalPicksAnIcedCellOfTheCard) {
    // A 3 x 3 card laid at row 1, column 1; ice inside it at (2, 2) and (3, 3), outside at (0, 0).
    const char* page = R"(
        3[ice] 4         5        6        1
        2      3[tarot5] 4        5        6
        1      2         3[ice]   4        5
        6      1         2        3[ice]   4
    )";
    std::set<std::string> seen;
    for (int seed = 0; seed < 12; ++seed) {
        auto stage = board(page, seed);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) stage->cell(r, c)->blocked = false;
        stage->logic->targets.targets = {goal(Tile::Tarot, 0, 1)};
        seen.insert(cellText(ButterflyAimLogic::findAimItem(stage->logic)));
    }
    // The card covers rows 1 to 3 and columns 1 to 3. Comparing the whole set demands two things
    // of the twelve seeds: each iced cell inside is picked at least once, and neither the ice at
    // (0, 0) nor a cell without ice is picked at all.
    EXPECT_EQ((std::set<std::string>{"2,2", "3,3"}), seen);
}

TEST(ButterflyAim, TheLevelSeedRepeatsTheChoiceAndSeedsVaryIt) {
    const char* page = "1 2 3 4 5\n2 3 4 5 1\n3 4 5 1 2";
    std::set<std::string> seen;
    for (int seed = 0; seed < 10; ++seed) {
        // The stage is a temporary that lives until the end of the statement, so the cell is
        // turned into text while it still exists. Each call builds a new stage, which starts again
        // from the same seed.
        std::string first = cellText(ButterflyAimLogic::findAimItem(board(page, seed)->logic));
        std::string again = cellText(ButterflyAimLogic::findAimItem(board(page, seed)->logic));
        EXPECT_EQ(first, again) << "seed " << seed;
        seen.insert(first);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(ButterflyAim, TakingAimWritesTheTargetIntoTheRecord) {
    auto stage = board("_ 3");
    using Record = GameBoardActionDataSet;
    std::unique_ptr<Record> record(Record::create(GameItemActionType::BombSpecialButterfly, 1));
    ASSERT_NE(ButterflyAimLogic::takeAim(stage->logic, record.get()), nullptr);
    EXPECT_EQ((IntCoord{0, 1, 0}), record->to);
    EXPECT_EQ(1, stage->cell(0, 1)->spreadCount);
    // The only piece is reserved now, so a second butterfly finds nothing and its record keeps an
    // unset position.
    std::unique_ptr<Record> none(Record::create(GameItemActionType::BombSpecialButterfly, 1));
    EXPECT_EQ(ButterflyAimLogic::takeAim(stage->logic, none.get()), nullptr);
    EXPECT_TRUE(none->to.isnpos());
}

}  // namespace

namespace {

// Without a board view the butterfly still picks its target and breaks it, on the next pass.
TEST(ButterflyAim, WithoutAViewTheButterflyStillBreaksItsTarget) {
    auto stage = board("_ _ coin");
    auto* record = stage->queue(GameBoardActionArray::Special, GameItemActionType::BombSpecialButterfly, 3000,
                                IntCoord::NPOS);
    record->value = Tile::Butterfly;
    // Three passes are the upper limit; the loop ends early once the record has left the lists,
    // and from then on the pointer serves only for the lookup.
    for (int pass = 0; pass < 3 && stage->logic->actions.contains(record); ++pass)
        DestructionPlanLogic::update(stage->logic);
    EXPECT_FALSE(stage->logic->actions.contains(record));
    EXPECT_NE(Tile::Coin, stage->cell(0, 2)->property.tile) << "the coin took the hit";
    // The reservation has to be gone after the hit, because a cell with a spreadCount of 1 is
    // passed over by other butterflies.
    EXPECT_EQ(0, stage->cell(0, 2)->spreadCount);
}

}  // namespace
