/*
 * Plays single turns of furballs, crystals and spiders on boards written as text, and checks the
 * count that play returns, the records it leaves and the board afterwards. A furball has moved on
 * the board as soon as play returns, whereas crystals and spiders change their cells only when
 * their records end. Tests that look at such later changes call finishRecords first, which stands
 * in for the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionRunner.h"
#include "board/GameItemData.h"
#include "os/Seam.h"
#include "tests/turn/TurnFixture.h"
#include "turn/CrystalState.h"
#include "turn/FallingMatchState.h"
#include "turn/FurballTransferState.h"
#include "turn/SpiderState.h"
#include "turn/StableStateMachine.h"

namespace {

// The rules of the creatures over literal boards, with their records
// finished as the view would finish them.
class CreatureStatesTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        // With the clock fixed, choices that depend on it come out the same in every run; the test
        // of repeated landings relies on this.
        sys::Seam::freezeClock(123456789);
    }

    void use(const std::string& board, std::vector<AnimalTypeConfig> colors = {1, 2, 3}) {
        build(board);
        logic->levelColors = std::move(colors);
    }

    template <class State>
    State* state() {
        return findState<State>(machine->fallingMatchState->stableMachine->turnStates);
    }

    GameItemData* at(int row, int column) { return logic->book.view.get(IntCoord{row, column}); }

    std::vector<GameBoardActionDataSet*> records() {
        return logic->actions.snapshot(GameBoardActionArray::Main);
    }

    // Every record of the main list reaches its end in one pass.
    void finishRecords() {
        for (GameBoardActionDataSet* record : records()) {
            record->state = GameBoardActionDataSet::Running;
            record->status = "over";
        }
        // The runner ends the records marked above: here the pending counts fall, the delayed
        // board changes land and the main list becomes empty.
        GameBoardActionRunner::runActionList(logic);
    }
};

// ---- furballs ----

TEST_F(CreatureStatesTest, FurballHopsToItsOnlyNeighbourWithOneRecord) {
    use("3[fur1] 1\n");
    EXPECT_EQ(state<FurballTransferState>()->play(), 1);
    EXPECT_FALSE(at(0, 0)->hasFurball());
    EXPECT_TRUE(at(0, 1)->hasFurball());
    std::vector<GameBoardActionDataSet*> made = records();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->type, GameItemActionType::FurballTransfer);
    EXPECT_EQ(made[0]->from, (IntCoord{0, 0}));
    EXPECT_EQ(made[0]->to, (IntCoord{0, 1}));
}

TEST_F(CreatureStatesTest, FurballStaysWhereNoNeighbourQualifies) {
    // Each board leaves the furball without a target for a reason of its own, so a failing row
    // points to one rule. In the furballHit row the neighbour is a plain piece and the furball's
    // own cell holds it back.
    const char* boards[] = {
        "3[fur1] W| 1\n",  // wall on the furball's side
        "3[fur1] |W 1\n",  // wall on the neighbour's side
        "3[fur2] 1\ncell r0c0 furballHit=1\n",
        "3[fur1] 1[fur1]\n",  // each target is the other furball
        "3[fur1] dand\n",
        "3[fur1] cbot\n",
        "3[fur1] #\n",
        "3[fur1] 2[lock]\n",
        "3[fur1] spid\n",
    };
    for (const char* board : boards) {
        use(board);
        EXPECT_EQ(state<FurballTransferState>()->play(), 0) << board;
        EXPECT_TRUE(at(0, 0)->hasFurball()) << board;
        EXPECT_TRUE(records().empty()) << board;
    }
}

TEST_F(CreatureStatesTest, FurballHopsOntoCrystal) {
    use("3[fur1] crys/2\n");
    EXPECT_EQ(state<FurballTransferState>()->play(), 1);
    EXPECT_TRUE(at(0, 1)->hasFurball());
}

TEST_F(CreatureStatesTest, FurballFollowsIntoCellVacatedInSameTurn) {
    // The left furball has no free neighbour until the right one has gone on to (0,2). Both hops
    // count in the same turn, so a furball that is blocked at first must get another chance after
    // the others have moved.
    use("3[fur1] 1[fur1] 2\n");
    EXPECT_EQ(state<FurballTransferState>()->play(), 2);
    EXPECT_FALSE(at(0, 0)->hasFurball());
    EXPECT_TRUE(at(0, 1)->hasFurball());
    EXPECT_TRUE(at(0, 2)->hasFurball());
}

TEST_F(CreatureStatesTest, TwoFurballsWithSameTargetOnlyFirstHops) {
    // Both furballs have (0,1) as their only neighbour. The first takes it, and the second stays
    // at (0,2) without a record.
    use("3[fur1] 1 2[fur1]\n");
    EXPECT_EQ(state<FurballTransferState>()->play(), 1);
    EXPECT_FALSE(at(0, 0)->hasFurball());
    EXPECT_TRUE(at(0, 1)->hasFurball());
    EXPECT_TRUE(at(0, 2)->hasFurball());
}

TEST_F(CreatureStatesTest, FurballTurnHandsOnOnceItsRecordsEnd) {
    use("3[fur1] 1\n2 3\n");
    FurballTransferState* furballs = state<FurballTransferState>();
    furballs->onEnter();
    EXPECT_EQ(furballs->pendingCount, 1);
    // The state offers no successor while a record is pending, so the turn cannot move on in the
    // middle of a hop.
    EXPECT_EQ(furballs->getNextState(), nullptr);
    finishRecords();
    EXPECT_EQ(furballs->pendingCount, 0);
    EXPECT_NE(furballs->getNextState(), nullptr);
    EXPECT_TRUE(records().empty());
}

// ---- crystals ----

TEST_F(CreatureStatesTest, CrystalsOutsideTheSearchGetNoRecord) {
    for (const char* board : {"1 2 3\n", "1 2 crys/2[dye1]\n"}) {
        use(board);
        EXPECT_EQ(state<CrystalState>()->play(), 0) << board;
        EXPECT_TRUE(records().empty()) << board;
    }
    // Reads the last board of the loop, where the dyed crystal must still have its own colour.
    EXPECT_EQ(at(0, 2)->property.color, 2);
}

TEST_F(CreatureStatesTest, CrystalTakesNewColourThatMakesNoLine) {
    // A move without crystals exists; 1 is the old colour, 3 would line up.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        sys::Seam::seedAll(seed);
        sys::Seam::freezeClock(123456789);
        // Of the colours 1, 2 and 3, the crystal at (1,3) already has 1, and 3 would complete 3 3
        // 3 in its row. That leaves 2, whatever the seed.
        use("1 1 2 1\n2 3 3 crys/1\n");
        EXPECT_EQ(state<CrystalState>()->play(), 1);
        std::vector<GameBoardActionDataSet*> made = records();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->type, GameItemActionType::CrystalChange);
        EXPECT_EQ(made[0]->frames, 36);
        EXPECT_EQ(made[0]->value, 2) << "seed " << seed;
        // The old colour shows until the record ends.
        EXPECT_EQ(at(1, 3)->property.color, 1);
        finishRecords();
        EXPECT_EQ(at(1, 3)->property.color, 2);
    }
}

TEST_F(CreatureStatesTest, CrystalKeepsColourWhenEveryColourLinesUp) {
    // The only level colour is 3, which would line up, so no change is possible. The crystal still
    // gets a record, with its old colour as the value.
    use("1 1 2 1\n2 3 3 crys/1\n", {3});
    EXPECT_EQ(state<CrystalState>()->play(), 1);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0]->value, 1);
}

TEST_F(CreatureStatesTest, DeadBoardCrystalIsColouredToLeaveAMove) {
    // Only colour 1 at c3 gives a swap that matches (c2 with c3).
    for (unsigned seed = 1; seed <= 10; ++seed) {
        sys::Seam::seedAll(seed);
        // With 1 in column 3, swapping columns 2 and 3 gives 1 1 1. The crystal in column 6 gets a
        // record too, but its colour is not checked.
        use("1 1 2 crys/3 4 5 crys/2 6\n");
        EXPECT_EQ(state<CrystalState>()->play(), 2);
        std::vector<GameBoardActionDataSet*> made = records();
        ASSERT_EQ(made.size(), 2u);
        for (GameBoardActionDataSet* record : made) {
            if (record->from == IntCoord{0, 3}) {
                EXPECT_EQ(record->value, 1) << "seed " << seed;
            }
        }
    }
}

TEST_F(CreatureStatesTest, HopelessCrystalSearchStopsAndKeepsEveryColour) {
    // The last crystal can take no colour; the earlier ones have many.
    use("crys/1 crys/1 crys/2 crys/2 crys/1 crys/1\n"
        "crys/2 crys/2 crys/1 crys/1 crys/2 crys/2\n"
        "crys/1 crys/1 crys/2 crys/2 crys/1 crys/1\n"
        "1 1 crys/1 2 2 4\n",
        {1, 2});
    // The crystal at (3,2) stands between 1 1 and 2 2, so both level colours make a line there.
    // The 18 crystals above it can be coloured in so many ways that the search has to stop at its
    // limit. All 19 then get a record that repeats the colour they have.
    CrystalState* crystals = state<CrystalState>();
    EXPECT_EQ(crystals->play(), 19);
    EXPECT_EQ(crystals->attempts, CrystalState::MAX_ATTEMPTS);
    for (GameBoardActionDataSet* record : records()) {
        GameItemData* cell = logic->book.view.get(record->from);
        EXPECT_EQ(record->value, cell->property.color);
    }
    EXPECT_EQ(at(0, 2)->property.color, 2);
    EXPECT_EQ(at(3, 2)->property.color, 1);
}

// ---- spiders ----

TEST_F(CreatureStatesTest, YoungSpiderGrowsInPlace) {
    use("spid@1 1\n");
    EXPECT_EQ(state<SpiderState>()->play(), 1);
    ASSERT_EQ(records().size(), 1u);
    // A record without a target cell means that the spider grows where it is.
    EXPECT_TRUE(records()[0]->to.isnpos());
    finishRecords();
    EXPECT_EQ(at(0, 0)->kind, Tile::Spider);
    EXPECT_TRUE(at(0, 0)->isMaxGrade(0));
}

TEST_F(CreatureStatesTest, GrownSpidersLandOnPlainAnimalsFirstAndNeverTogether) {
    // The plain 3 in column 4 is taken first and the crystal in column 3 second. The striped piece
    // in column 2 is no landing place, although it is the nearest, and must come through
    // unchanged. The cells the spiders leave become empty.
    use("spid spid 1L crys/2 3\n");
    EXPECT_EQ(state<SpiderState>()->play(), 2);
    std::vector<GameBoardActionDataSet*> made = records();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->to, (IntCoord{0, 4}));
    EXPECT_EQ(made[1]->to, (IntCoord{0, 3}));
    finishRecords();
    EXPECT_EQ(at(0, 4)->kind, Tile::Spider);
    EXPECT_EQ(at(0, 3)->kind, Tile::Spider);
    EXPECT_EQ(at(0, 0)->kind, 0);
    EXPECT_EQ(at(0, 1)->kind, 0);
    EXPECT_EQ(at(0, 2)->specialType, SpecialType::Line);
}

TEST_F(CreatureStatesTest, SpiderLandingsRepeatWithTheSameClock) {
    std::vector<IntCoord> landed;
    for (int run = 0; run < 2; ++run) {
        // Each run builds the board anew but leaves the clock as SetUp froze it, so both runs
        // start alike.
        use("spid 1 2 3\n3 1 2 1\n");
        ASSERT_EQ(state<SpiderState>()->play(), 1);
        landed.push_back(records()[0]->to);
    }
    EXPECT_EQ(landed[0], landed[1]);
}

TEST_F(CreatureStatesTest, SpidersBeyondTheCandidatesWait) {
    // There is one landing cell for two grown spiders: the first gets the record and the other
    // gets none.
    use("spid spid 1\n");
    EXPECT_EQ(state<SpiderState>()->play(), 1);
    EXPECT_EQ(records()[0]->from, (IntCoord{0, 0}));
}

TEST_F(CreatureStatesTest, SpiderIgnoresCoveredCells) {
    use("spid 1[fur1] 2[lock] cbot dand\n");
    EXPECT_EQ(state<SpiderState>()->play(), 0);
    EXPECT_TRUE(records().empty());
}

TEST_F(CreatureStatesTest, SpiderMarkedThisMoveWaitsAndMarkClearsOnSleep) {
    use("spid 1\n");
    // The mark holds the spider back for the current move only: play skips it until onSleep has
    // taken the mark away, and then moves it as usual.
    at(0, 0)->effectedKinds.insert(Tile::Spider);
    SpiderState* spiders = state<SpiderState>();
    EXPECT_EQ(spiders->play(), 0);
    spiders->onSleep();
    EXPECT_EQ(at(0, 0)->effectedKinds.count(Tile::Spider), 0u);
    EXPECT_EQ(spiders->play(), 1);
}

}  // namespace
