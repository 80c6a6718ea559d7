/*
 * Drives the settled-board machine with its real states and with probe states inserted into its
 * three null-terminated lists, then checks play order, hand-over, matching, exit and erasing.
 * Control enters through the machine's onEnter or change, passes into a state's onEnter, and moves
 * on once that state has set its next pointer. Probes write their calls into one shared journal,
 * so a test can compare a whole sequence across states. Each insertion moves the real states
 * behind it up by one, so an index has to be read against the list as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "tests/turn/TurnFixture.h"
#include "turn/BangerState.h"
#include "turn/BatteryState.h"
#include "turn/BoardBoostState.h"
#include "turn/BonusAutoBombState.h"
#include "turn/BonusLastBombState.h"
#include "turn/BonusStepToLineState.h"
#include "turn/CollectFloorState.h"
#include "turn/ConveyorFloorState.h"
#include "turn/CrownState.h"
#include "turn/CrystalBottleState.h"
#include "turn/CrystalState.h"
#include "turn/DandelionState.h"
#include "turn/DyeFloorState.h"
#include "turn/ExploreState.h"
#include "turn/FallingMatchState.h"
#include "turn/FlipFloorState.h"
#include "turn/FurballTransferState.h"
#include "turn/GameOverState.h"
#include "turn/GunBombState.h"
#include "turn/GunRotateState.h"
#include "turn/InactiveBlockerState.h"
#include "turn/LiftState.h"
#include "turn/MagicLampState.h"
#include "turn/MossState.h"
#include "turn/NeedRefreshState.h"
#include "turn/PrevPropsState.h"
#include "turn/RabbitState.h"
#include "turn/SpiderState.h"
#include "turn/StableStateMachine.h"
#include "turn/TarotState.h"
#include "turn/WormHoleState.h"

namespace {

using Journal = std::vector<std::string>;

// A state that writes what the machine does with it into a shared journal.
class ProbeState : public BaseStableState {
public:
    // HandOn sets the successor during onEnter, so the machine walks on within the same call. Wait
    // leaves one record pending, which keeps the state current until onComplete. EndTurn leaves
    // the machine from inside the state's own onEnter.
    enum class Rule { HandOn, Wait, EndTurn };

    ProbeState(std::string probeName, Journal& log, Rule probeRule = Rule::HandOn, bool matching = false)
        : name(std::move(probeName)), journal(log), rule(probeRule), matches(matching) {}

    // The entry is written before the answer, so the journal also shows states that were asked and
    // said no.
    bool isMatched() override {
        journal.push_back(name + " asked");
        return matches;
    }
    void onEnter() override {
        BaseStableState::onEnter();
        // Cleared after the base call, so nothing the base left in next can cause a hand-over;
        // from here the rule alone decides.
        next = nullptr;
        journal.push_back(name + " enter");
        if (rule == Rule::HandOn) nextState();
        if (rule == Rule::Wait) pendingCount = 1;
        // Re-enters the machine while its call to this onEnter is still on the stack.
        if (rule == Rule::EndTurn) machine->onExit();
    }
    void onExit() override {
        BaseStableState::onExit();
        journal.push_back(name + " exit");
    }
    void onComplete() override {
        // The base counts the record off first, because the check below needs the new count: under
        // Wait it drops from 1 to 0 and the state hands on.
        BaseStableState::onComplete();
        if (pendingCount == 0) nextState();
    }
    void onSleep() override { journal.push_back(name + " sleep"); }
    void stopUpdate() override {
        BaseStableState::stopUpdate();
        journal.push_back(name + " stop");
    }

    std::string name;
    // A reference to the fixture's journal, not a copy, so entries of several probes land in one
    // common order.
    Journal& journal;
    Rule rule;
    // Left changeable so a test can alter the answer between two passes of the machine.
    bool matches;
};

}  // namespace

class StableStateMachineTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        // Valid only after the base set-up, which provides machine.
        stable = machine->fallingMatchState->stableMachine;
    }

    // The machine owns the probe, placed before the list's closing null.
    ProbeState* probe(std::vector<BaseStableState*>& list, size_t at, const std::string& name,
                      ProbeState::Rule rule = ProbeState::Rule::HandOn, bool matching = false) {
        auto* state = new ProbeState(name, journal, rule, matching);
        // Binding comes before insertion, so the probe already has its machine when the list can
        // reach it; the EndTurn rule calls through that pointer.
        state->init(stable);
        // The index refers to the list before this insertion. With 14 turn states and the null at
        // index 14, a probe at 14 becomes the last state and the null moves to 15.
        list.insert(list.begin() + static_cast<long>(at), state);
        return state;
    }

    bool journalHas(const std::string& entry) const {
        for (const std::string& line : journal) {
            if (line == entry) return true;
        }
        return false;
    }

    StableStateMachine* stable = nullptr;
    Journal journal;
};

// Other tests address states by position, so a change in list order has to be carried into their
// indices as well.
TEST_F(StableStateMachineTest, ListsHoldTheStatesInPlayOrder) {
    const std::vector<std::type_index> onMatch = {
        typeid(TarotState),     typeid(CollectFloorState), typeid(DandelionState), typeid(CrystalBottleState),
        typeid(CrownState),     typeid(ExploreState),      typeid(BatteryState),   typeid(GunBombState),
        typeid(MagicLampState), typeid(BangerState)};
    const std::vector<std::type_index> turn = {typeid(DyeFloorState),
                                               typeid(ConveyorFloorState),
                                               typeid(LiftState),
                                               typeid(SpiderState),
                                               typeid(FurballTransferState),
                                               typeid(InactiveBlockerState),
                                               typeid(CrystalState),
                                               typeid(GunRotateState),
                                               typeid(FlipFloorState),
                                               typeid(WormHoleState),
                                               typeid(MossState),
                                               typeid(BoardBoostState),
                                               typeid(PrevPropsState),
                                               typeid(NeedRefreshState)};
    const std::vector<std::type_index> bonus = {typeid(BonusAutoBombState), typeid(BonusStepToLineState),
                                                typeid(BonusLastBombState), typeid(GameOverState)};
    struct Case {
        const char* name;
        const std::vector<BaseStableState*>& list;
        const std::vector<std::type_index>& types;
    };
    for (const Case& c :
         {Case{"on-match", stable->onMatchStates, onMatch}, Case{"turn", stable->turnStates, turn},
          Case{"bonus", stable->bonusStates, bonus}}) {
        SCOPED_TRACE(c.name);
        // The extra element is the closing null: 10 on-match states give size 11, 14 turn states
        // give 15, and 4 bonus states give 5.
        ASSERT_EQ(c.list.size(), c.types.size() + 1);
        EXPECT_EQ(c.list.back(), nullptr);
        for (size_t i = 0; i < c.types.size(); ++i) {
            // Has to be fatal, because typeid on a dereferenced null pointer throws.
            ASSERT_NE(c.list[i], nullptr);
            EXPECT_EQ(std::type_index(typeid(*c.list[i])), c.types[i]) << "position " << i;
            EXPECT_EQ(c.list[i]->machine, stable);
            EXPECT_EQ(c.list[i]->logic, logic);
            EXPECT_EQ(c.list[i]->boardCount, -1);
            EXPECT_EQ(c.list[i]->next, nullptr);
        }
    }
    // The two named pointers are aliases of list entries, not separate objects, so tests can
    // compare currentState with them.
    EXPECT_EQ(stable->prevPropsState, stable->turnStates[12]);
    EXPECT_EQ(stable->needRefreshState, stable->turnStates[13]);
    EXPECT_EQ(stable->currentState, nullptr);
}

// A null state asks for the start of a list, and bonusPhase picks which one. A state found in a
// list yields its neighbour, so the last one yields the closing null. A state in no list, like the
// rabbit, also yields null.
TEST_F(StableStateMachineTest, NextStateFollowsTheListThatHoldsTheState) {
    RabbitState stranger;
    struct Case {
        BaseStableState* state;
        bool bonusPhase;
        BaseStableState* expected;
    };
    const std::vector<Case> table = {
        {nullptr, false, stable->turnStates[0]},
        {nullptr, true, stable->bonusStates[0]},
        {stable->turnStates[0], false, stable->turnStates[1]},
        {stable->turnStates[12], false, stable->turnStates[13]},
        {stable->turnStates[13], false, nullptr},
        {stable->onMatchStates[3], false, stable->onMatchStates[4]},
        {stable->onMatchStates[9], false, nullptr},
        {stable->bonusStates[2], true, stable->bonusStates[3]},
        {stable->bonusStates[3], false, nullptr},
        {&stranger, false, nullptr},
    };
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        logic->bonusPhase = table[i].bonusPhase;
        EXPECT_EQ(stable->getNextState(table[i].state), table[i].expected);
    }
}

// The walk runs to the end within one onEnter call. The index 6 already counts the probe at 0, so
// "middle" sits among the real states and proves that they handed on too. The last state stays
// current because nothing follows it.
TEST_F(StableStateMachineTest, SettlingAfterAMoveWalksTheTurnListToTheDeadBoardState) {
    logic->moveRulesPending = true;
    probe(stable->turnStates, 0, "first");
    probe(stable->turnStates, 6, "middle");
    stable->onEnter();
    EXPECT_EQ(journal, (Journal{"first enter", "first exit", "middle enter", "middle exit"}));
    EXPECT_EQ(stable->currentState, static_cast<BaseStableState*>(stable->needRefreshState));
    EXPECT_FALSE(logic->moveRulesPending) << "the dead-board state handed the board back";
}

// The probe stands at the head of the turn list, so an empty journal shows that the list was
// bypassed and not merely cut short.
TEST_F(StableStateMachineTest, SettlingWithoutAMoveRunsOnlyTheDeadBoardState) {
    probe(stable->turnStates, 0, "first");
    stable->onEnter();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(stable->currentState, static_cast<BaseStableState*>(stable->needRefreshState));
}

// Both flags are set, and the bonus list wins. The Wait rule holds the walk at the probe, so the
// real bonus states behind it do not run.
TEST_F(StableStateMachineTest, BonusPhaseStartsTheBonusList) {
    logic->bonusPhase = true;
    logic->moveRulesPending = true;
    probe(stable->bonusStates, 0, "bonus", ProbeState::Rule::Wait);
    probe(stable->turnStates, 0, "turn");
    stable->onEnter();
    EXPECT_EQ(journal, (Journal{"bonus enter"}));
    EXPECT_EQ(stable->currentState->getNextState(), nullptr);
}

// On-match states are asked in list order until one says yes. In the first pass "two" would match
// as well, yet it is not even asked. A match also keeps the turn list from starting, although move
// rules are pending.
TEST_F(StableStateMachineTest, OnlyTheFirstMatchingOnMatchStatePlays) {
    logic->moveRulesPending = true;
    probe(stable->onMatchStates, 0, "quiet");
    probe(stable->onMatchStates, 1, "one", ProbeState::Rule::Wait, true);
    ProbeState* two = probe(stable->onMatchStates, 2, "two", ProbeState::Rule::Wait, true);
    stable->onEnter();
    EXPECT_EQ(journal, (Journal{"quiet asked", "one asked", "one enter"}));
    EXPECT_EQ(stable->currentState, nullptr) << "an on-match state never becomes current";

    journal.clear();
    // The cast holds because index 1 is still the probe "one"; nothing has been inserted before it
    // since.
    static_cast<ProbeState*>(stable->onMatchStates[1])->matches = false;
    two->matches = true;
    stable->onEnter();
    EXPECT_EQ(journal, (Journal{"quiet asked", "one asked", "two asked", "two enter"}));
}

// Follows one interrupted turn through four passes: the waiter becomes current, a match stops it,
// a pass without a match leaves it waiting, and after its record completes the next pass moves on.
TEST_F(StableStateMachineTest, MatchDuringATurnStopsTheCurrentStateAndLetsItWait) {
    logic->moveRulesPending = true;
    ProbeState* waiter = probe(stable->turnStates, 0, "waiter", ProbeState::Rule::Wait);
    ProbeState* battery = probe(stable->onMatchStates, 0, "battery", ProbeState::Rule::Wait);
    stable->onEnter();
    ASSERT_EQ(stable->currentState, waiter);

    battery->matches = true;
    journal.clear();
    stable->onEnter();
    // The matching state is entered before the current one is stopped, and the stopped one gets no
    // exit, so it can resume its place later.
    EXPECT_EQ(journal, (Journal{"battery asked", "battery enter", "waiter stop"}));
    EXPECT_TRUE(waiter->stopped);
    EXPECT_EQ(stable->currentState, waiter);

    battery->matches = false;
    journal.clear();
    stable->onEnter();
    EXPECT_EQ(journal, (Journal{"battery asked"})) << "the waiting state has not handed on yet";
    EXPECT_EQ(stable->currentState, waiter);

    // Completion only sets the waiter's next pointer. The exit and the walk to the following
    // states happen in the next onEnter, after the on-match states have been asked again.
    waiter->onComplete();
    journal.clear();
    stable->onEnter();
    EXPECT_EQ(journal, (Journal{"battery asked", "waiter exit"}));
    EXPECT_EQ(stable->currentState, static_cast<BaseStableState*>(stable->needRefreshState));
}

// The probe's onEnter calls the machine's onExit, so currentState is cleared while change is still
// running. It must still be null when change returns, and a later change to null must leave it so.
TEST_F(StableStateMachineTest, ChangeStopsWhenAStateEndsTheSettledTurn) {
    probe(stable->turnStates, 0, "ender", ProbeState::Rule::EndTurn);
    probe(stable->turnStates, 1, "after");
    stable->change(stable->turnStates[0]);
    EXPECT_EQ(stable->currentState, nullptr);
    EXPECT_FALSE(journalHas("after enter"));
    stable->change(nullptr);
    EXPECT_EQ(stable->currentState, nullptr);
}

TEST_F(StableStateMachineTest, ExitPutsEveryStateToSleepInListOrder) {
    // The indices 10, 14 and 4 equal the number of states in each list, so each probe lands
    // directly before the closing null.
    probe(stable->onMatchStates, 10, "match");
    probe(stable->turnStates, 14, "turn");
    ProbeState* bonus = probe(stable->bonusStates, 4, "bonus");
    // Set directly instead of through change, so no "enter" entry appears. The bonus probe then
    // shows up twice: it exits first as the current state and later sleeps with its list.
    stable->currentState = bonus;
    stable->onExit();
    EXPECT_EQ(journal, (Journal{"bonus exit", "match sleep", "turn sleep", "bonus sleep"}));
    EXPECT_EQ(stable->currentState, nullptr);
}

// The stranger lives on the stack, so deleting it would be undefined behaviour; erase has to find
// a state in a list before it deletes. After the first call moss is a dangling pointer and must
// not be used.
TEST_F(StableStateMachineTest, EraseDeletesOnlyAStateOfTheLists) {
    BaseStableState* moss = stable->turnStates[10];
    stable->erase(moss);
    EXPECT_EQ(stable->turnStates.size(), 14u);
    // The gap closes: the former entry 11 now sits at 10 and follows entry 9.
    EXPECT_EQ(stable->getNextState(stable->turnStates[9]), stable->turnStates[10]);
    RabbitState stranger;
    stable->erase(&stranger);
    stable->erase(nullptr);
    // The sum includes three closing nulls: 11 + 14 + 5 = 30, where the turn list has already lost
    // one state.
    EXPECT_EQ(stable->onMatchStates.size() + stable->turnStates.size() + stable->bonusStates.size(), 30u);
}

TEST_F(StableStateMachineTest, TurnStateHandsOnOnlyWhenItsLastRecordIsDone) {
    BaseStableState* dye = stable->turnStates[0];
    dye->onEnter();
    EXPECT_EQ(dye->next, stable->turnStates[1]) << "nothing to do: hands on at once";

    // The flag and next are reset by hand, so their later values can come only from onComplete.
    // The count then goes 2, 1, 0, and the third call finds it at 0 and leaves it there.
    logic->needCheckFalling = false;
    dye->next = nullptr;
    dye->pendingCount = 2;
    dye->onComplete();
    EXPECT_EQ(dye->next, nullptr);
    EXPECT_FALSE(logic->needCheckFalling);
    dye->onComplete();
    EXPECT_EQ(dye->next, stable->turnStates[1]);
    EXPECT_TRUE(logic->needCheckFalling) << "the board gets a new fall-and-match pass";
    dye->onComplete();
    EXPECT_EQ(dye->pendingCount, 0) << "never below zero";

    dye->onExit();
    EXPECT_EQ(dye->next, nullptr);
}

TEST_F(StableStateMachineTest, PlainBoardMatchesNoOnMatchStateAndTheTurnRunsThrough) {
    for (BaseStableState* state : stable->onMatchStates) {
        // Skips the closing null, which the list carries as an ordinary element.
        if (state == nullptr) continue;
        EXPECT_FALSE(state->isMatched()) << typeid(*state).name();
    }
    RabbitState rabbit;
    rabbit.init(stable);
    EXPECT_FALSE(rabbit.isMatched());
    logic->moveRulesPending = true;
    // Starts at the head of the turn list without going through the machine's onEnter. Ending at
    // the last state shows that no real state waits for a record on a plain board.
    stable->change(stable->turnStates[0]);
    EXPECT_EQ(stable->currentState, static_cast<BaseStableState*>(stable->needRefreshState));
}
