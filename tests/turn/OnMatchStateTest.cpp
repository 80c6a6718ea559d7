/*
 * Drives the states that the settled board asks in turn for something to play: battery, gun, lamp,
 * tarot, collect floor, crown and explore, plus the rabbit state built by hand. The usual order is
 * isMatched, which gathers the cells, then onEnter, which queues records or changes the score,
 * then the end of those records. Batteries, guns and lamps are held back after firing, and the
 * stable machine's onExit lifts that again. Board, counters and flags are shared through logic, so
 * a test clears a flag before the step that should raise it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameTarget.h"
#include "board/TileZOrder.h"
#include "engine/base/Log.h"
#include "sprites/TileSprite.h"
#include "tests/turn/GrowthFixture.h"
#include "turn/BatteryState.h"
#include "turn/CollectFloorState.h"
#include "turn/CrownState.h"
#include "turn/ExploreState.h"
#include "turn/GunBombState.h"
#include "turn/MagicLampState.h"
#include "turn/RabbitState.h"
#include "turn/TarotState.h"
#include "view/GameBoardView.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

class OnMatchStateTest : public GrowthFixture {
protected:
    // Takes the state out of the stable machine's own list, so that stable()->onExit() resets the
    // very object the test has played.
    template <class State>
    State* onMatch() {
        return findState<State>(stable()->onMatchStates);
    }

    // Ends one queued record as the view would.
    void finish(Record* record) {
        // Ends this record alone, which lets a test look at the moment when one of several is
        // still running.
        record->status = "over";
        GameBoardActionRunner::runningGameItemAction(logic, record);
    }
};

// ---- battery ----

TEST_F(OnMatchStateTest, FullBatteryFiresOncePerSettledTurn) {
    load("bat(0) 1 2\n2 bat(3) 1\n");
    // This is the charge a fired battery gets back, seen as the value 6 after onExit.
    logic->chargeBombEnergy = 6;
    BatteryState* battery = onMatch<BatteryState>();
    ASSERT_TRUE(battery->isMatched());
    // Only the battery at 0 is ready to fire, while boardCount takes in the one at 3 as well.
    EXPECT_EQ(battery->cells.size(), 1u);
    EXPECT_EQ(battery->boardCount, 2);
    battery->onEnter();
    ASSERT_EQ(records(T::BatteryBomb).size(), 1u);
    EXPECT_EQ(records(T::BatteryBomb).front()->from, (IntCoord{0, 0}));
    EXPECT_FALSE(records(T::BatteryBomb).front()->timed);
    // Still full and marked: no second shot in this settled turn; the other one filling up does fire.
    at(1, 1)->property.values = {0};
    ASSERT_TRUE(battery->isMatched());
    ASSERT_EQ(battery->cells.size(), 1u);
    EXPECT_EQ((*battery->cells.begin())->coord, (IntCoord{1, 1}));
    // isMatched itself marks the cells it picks, in effectedKinds, so asking again finds nothing
    // even before onEnter has run.
    EXPECT_FALSE(battery->isMatched()) << "both carry the mark now";
    battery->onEnter();
    // The end of the settled turn recharges both batteries and removes their marks; with a mark
    // left on, a battery would stay silent once it was ready again.
    stable()->onExit();
    EXPECT_EQ(at(0, 0)->property.values, std::vector<int>{6}) << "charged anew";
    EXPECT_EQ(at(1, 1)->property.values, std::vector<int>{6});
    EXPECT_EQ(at(0, 0)->effectedKinds.count(Tile::Battery), 0u);
}

TEST_F(OnMatchStateTest, LevelWithoutBatteriesIsCountedOnceAndNeverLookedAtAgain) {
    BatteryState* battery = onMatch<BatteryState>();
    EXPECT_FALSE(battery->isMatched());
    EXPECT_EQ(battery->boardCount, 0);
    // The first call has already stored a count of 0, so a ready battery placed afterwards is not
    // found. A level that gains batteries later would need a new count.
    at(0, 0)->set(Tile::Battery).values = {0};
    EXPECT_FALSE(battery->isMatched());
}

TEST_F(OnMatchStateTest, FiredBatteryChargesAndFallsAfterItsRecord) {
    load("bat(0) 1 2\n2 3 1\n");
    BatteryState* battery = onMatch<BatteryState>();
    ASSERT_TRUE(battery->isMatched());
    battery->onEnter();
    // Lowered here so that the true below can only come from finishing the record.
    logic->needCheckFalling = false;
    finish(records(T::BatteryBomb).front());
    EXPECT_TRUE(logic->needCheckFalling);
    EXPECT_EQ(battery->pendingCount, 0);
}

// On a drawn board the battery that fired shows its charge coming back, once, when the settled
// turn ends.
TEST(BatteryOnBoard, AFiredBatteryPlaysItsRecoverOnceWhenTheTurnEnds) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    // The test compares sprites, so the board has to be drawn; the turn machine is needed as well
    // to reach the stable state.
    options.drawing = true;
    options.mode = "Order";
    options.turnMachine = true;
    m3test::BoardStage stage("bat(0) 1 2\n2 bat(3) 1\n", options);
    StableStateMachine* stable = stage.machine->fallingMatchState->stableMachine;
    BatteryState* battery = findState<BatteryState>(stable->onMatchStates);
    ASSERT_NE(battery, nullptr);
    TileSprite* fired = stage.view->getTileSprite(IntCoord{0, 0}, TileLayer::Main);
    TileSprite* waiting = stage.view->getTileSprite(IntCoord{1, 1}, TileLayer::Main);
    ASSERT_TRUE(fired && waiting);
    ASSERT_TRUE(battery->isMatched());
    battery->onEnter();
    EXPECT_TRUE(fired->getAnimations().empty()) << "firing is the record's look, not the reset's";
    stable->onExit();
    // The recover animation starts when the turn ends, together with the recharge, and not when
    // the battery fires.
    ASSERT_EQ(fired->getAnimations().size(), 1u);
    EXPECT_EQ(fired->getAnimations().front().state, TileSprite::Animation::State::recover);
    EXPECT_EQ(fired->getAnimations().front().logic, stage.logic);
    EXPECT_TRUE(waiting->getAnimations().empty()) << "a battery that did not fire is left alone";
    stable->onExit();
    // The first animation may be running or over by now, so up to one is accepted; a second
    // recovery would make it two.
    EXPECT_LE(fired->getAnimations().size(), 1u) << "a second end of the turn recovers nothing";
    m3test::BoardStage::frames(60);
    EXPECT_TRUE(fired->getAnimations().empty());
}

// ---- gun bomb and lamp ----

TEST_F(OnMatchStateTest, SpentGunFiresAndIsReloadedWhenTheTurnEnds) {
    load("gun@0 1 2\ngun@1 2 1\n");
    GunBombState* gun = onMatch<GunBombState>();
    ASSERT_TRUE(gun->isMatched());
    // The gun at 0 is spent and ready, the one at 1 is not, so one cell is gathered.
    ASSERT_EQ(gun->cells.size(), 1u);
    EXPECT_EQ((*gun->cells.begin())->coord, (IntCoord{0, 0}));
    gun->onEnter();
    EXPECT_EQ(records(T::GunBomb).size(), 1u);
    EXPECT_FALSE(gun->isMatched());
    stable()->onExit();
    // Reloading sets the counter to 3 for the gun that fired; the other keeps its 1, so the reset
    // must not run over every gun on the board.
    EXPECT_EQ(at(0, 0)->property.counter, 3);
    EXPECT_EQ(at(1, 0)->property.counter, 1) << "a gun that did not fire keeps its count";
    EXPECT_FALSE(gun->played);
}

TEST_F(OnMatchStateTest, EmptyLampGoesOffAndItsMarkIsTakenOffWhenTheTurnEnds) {
    load("lamp@0 1 2\nlamp@2 2 1\n");
    MagicLampState* lamp = onMatch<MagicLampState>();
    ASSERT_TRUE(lamp->isMatched());
    ASSERT_EQ(lamp->cells.size(), 1u);
    lamp->onEnter();
    EXPECT_EQ(records(T::MagicLampRecover).size(), 1u);
    EXPECT_EQ(at(0, 0)->effectedKinds.count(Tile::MagicLamp), 1u);
    stable()->onExit();
    EXPECT_EQ(at(0, 0)->effectedKinds.count(Tile::MagicLamp), 0u);
    // Unlike the gun, the lamp gets no new count here: its mark goes but the counter stays at 0.
    EXPECT_EQ(at(0, 0)->property.counter, 0);
    EXPECT_EQ(at(1, 0)->property.counter, 2);
}

TEST_F(OnMatchStateTest, SleepWithoutAPlayTouchesNoItem) {
    load("gun@0 1 2\n2 1 2\n");
    // The mark is set by hand with no onEnter before it. Counter and mark both survive onExit, so
    // the clean-up depends on the state having played and not on finding marked cells.
    at(0, 0)->effectedKinds.insert(Tile::Gun);
    stable()->onExit();
    EXPECT_EQ(at(0, 0)->property.counter, 0);
    EXPECT_EQ(at(0, 0)->effectedKinds.count(Tile::Gun), 1u);
}

// ---- tarot ----

TEST_F(OnMatchStateTest, TarotCardShowsOnceNoIceIsLeftInItsRectangle) {
    // A card of grade 64 covers three rows and three columns.
    load("1[tarot5] 2 1\n2 3 1\n1 2 3[ice1]\n");
    // Two are asked for, so showing one card must leave a count of 1.
    logic->targets.targets.push_back(GameTarget("6_0", 2));
    TarotState* tarot = onMatch<TarotState>();
    EXPECT_FALSE(tarot->isMatched()) << "ice in the far corner";
    // Taking off the ice at (2,2) is the only change between the two answers, which shows that the
    // rectangle's last corner is included.
    at(2, 2)->layers.erase(Tile::Ice);
    ASSERT_TRUE(tarot->isMatched());
    tarot->onEnter();
    EXPECT_EQ(logic->score, 2000);
    EXPECT_EQ(logic->targets.targets.front().count, 1);
    std::vector<Record*> shown = records(T::DestroyArea);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->from, (IntCoord{0, 0}));
    EXPECT_EQ(shown.front()->to, (IntCoord{2, 2}));
    // Playing the card removes its layer, and that keeps the same card from matching and scoring
    // again.
    EXPECT_FALSE(at(0, 0)->has(Tile::Tarot));
    EXPECT_FALSE(tarot->isMatched());
}

TEST_F(OnMatchStateTest, TarotCardWithoutItsCornerIsSkippedAndReportedOnce) {
    load("1[tarot2] 2 1\n2 3 1\n");
    at(0, 0)->layer(Tile::Tarot)->coords.clear();
    // Emptied so that lines logged while loading are not counted as reports.
    eng::Log::clear();
    TarotState* tarot = onMatch<TarotState>();
    EXPECT_FALSE(tarot->isMatched());
    // Asked twice on purpose: the state is questioned at every settling, and a broken card must
    // not fill the log.
    EXPECT_FALSE(tarot->isMatched());
    int reports = 0;
    for (const eng::LogLine& line : eng::Log::lines()) reports += line.text.find("tarot") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// ---- collect floor, crown, explore ----

TEST_F(OnMatchStateTest, FurballIsCollectedOnAFloorOfItsOwnColourOnly) {
    // The first cell has colour 3, a furball and floor 3. The second has the wrong floor and the
    // third has no furball, so one cell is left.
    load("3[coll3,fur1] 3[coll4,fur1] 3[coll3]\n1 2 1\n");
    CollectFloorState* floor = onMatch<CollectFloorState>();
    ASSERT_TRUE(floor->isMatched());
    ASSERT_EQ(floor->cells.size(), 1u);
    EXPECT_EQ(floor->cells.front()->coord, (IntCoord{0, 0}));
    floor->onEnter();
    EXPECT_EQ(records(T::CollectFloor).size(), 1u);
}

TEST_F(OnMatchStateTest, TwoFreeCrownsBreakTogetherAndTheBoardFallsAfterTheSecond) {
    load("crown 1 crown\n2 crown[cbot] 1\n");
    CrownState* crown = onMatch<CrownState>();
    ASSERT_TRUE(crown->isMatched());
    EXPECT_EQ(crown->cells.size(), 2u) << "one crown is not free";
    crown->onEnter();
    // The score is given on entry for both crowns together, before either record has ended.
    EXPECT_EQ(logic->score, 20);
    std::vector<Record*> breaks = records(T::CrownBreak);
    ASSERT_EQ(breaks.size(), 2u);
    logic->needCheckFalling = false;
    // The fall check waits for the last break; raising it after the first would let the board move
    // while the other crown is still breaking.
    finish(breaks[0]);
    EXPECT_FALSE(logic->needCheckFalling);
    finish(breaks[1]);
    EXPECT_TRUE(logic->needCheckFalling);
}

TEST_F(OnMatchStateTest, HeroesWalkWithTheGatheredPowerWhichIsThenSpent) {
    load("hero 1 hero\n2 1 2\n");
    ExploreState* explore = onMatch<ExploreState>();
    EXPECT_FALSE(explore->isMatched()) << "no power gathered yet";
    logic->exploreSteps = 2;
    ASSERT_TRUE(explore->isMatched());
    explore->onEnter();
    std::vector<Record*> walks = records(T::Explore);
    ASSERT_EQ(walks.size(), 2u);
    // Each hero walks the full 2 steps; the power is not divided between them.
    EXPECT_EQ(walks[0]->value, 2);
    EXPECT_EQ(walks[1]->value, 2);
    // Spent on entry, while both walks are still pending, so the same power can't start a second
    // walk.
    EXPECT_EQ(logic->exploreSteps, 0);
    EXPECT_EQ(explore->pendingCount, 2);
}

TEST_F(OnMatchStateTest, RabbitHatBringsOutItsIngredientWhenPlayed) {
    load("ing[hat] 1 2\n2 1 2\n");
    RabbitState rabbit;
    // This state is made by hand instead of being taken from the machine's list, so it must be
    // given the machine before isMatched is called.
    rabbit.init(stable());
    ASSERT_TRUE(rabbit.isMatched());
    rabbit.onEnter();
    EXPECT_EQ(logic->ingredientsCollected, 1);
    EXPECT_EQ(logic->score, 1000);
    EXPECT_EQ(records(T::CollectIngredient).size(), 1u);
}

// ---- in the machine ----

TEST_F(OnMatchStateTest, SettledBoardPlaysTheFirstMatchingStateOnly) {
    // Crown and battery are both ready, so the order of the states decides, and the crown comes
    // first.
    load("crown bat(0) 1\n2 1 2\n");
    logic->stateMachine->changeState(logic->stateMachine->fallingMatchState);
    stable()->onEnter();
    EXPECT_EQ(records(T::CrownBreak).size(), 1u);
    EXPECT_TRUE(records(T::BatteryBomb).empty()) << "asked again at the next settling";
    finishAll();
    // With the crown's record over, the second settling reaches the battery, which was put off and
    // not lost.
    stable()->onEnter();
    EXPECT_EQ(records(T::BatteryBomb).size(), 1u);
}

}  // namespace
