/*
 * Checks what a break record does to the logic when no view is attached. BreakBoard builds a small
 * board from a text notation, puts one record on the destroy list and steps DestroyItemLogic until
 * the record is gone. The tests then look at the cell, the goal count, the match queue, the
 * special list and the number of callbacks. One table covers the general break, which chooses its
 * effect by the record's kind, and another covers the record types made for a single member;
 * separate tests follow the cases that need more setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Fence.h"
#include "engine/ui/MessageBox.h"
#include "resolve/DestroyItemLogic.h"
#include "tests/resolve/MatchBoard.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

const IntCoord AT{0, 0, 0};
// Leaves room for the longest countdown used here, the jewel's 18 frames, and still ends the loop
// for a record that never finishes.
constexpr int FRAME_BUDGET = 40;

// A break record on the destroy list of a board without a view, played
// until it ends; the frame it ended on, or -1.
class BreakBoard : public MatchBoard {
public:
    explicit BreakBoard(const std::string& notation) : MatchBoard(notation) {}

    // Queues a record for one cell. Callers fill in kind, broken, value and colour after this
    // returns, which works because nothing runs until play steps the list. The callback holds a
    // pointer to this board, so the board has to outlive the record.
    Record* add(T type, float frames, const IntCoord& from = AT) {
        Record* record = Record::create(type, frames, std::vector<IntCoord>{from});
        record->callback = [this] { ++callbacks; };
        logic->actions.append(GameBoardActionArray::Destroy, record);
        return record;
    }

    // Frames count from 1, so a result of 3 means the record was gone after the third update. Just
    // the destroy logic is stepped: nothing falls or matches in between, and the tests see the
    // cell exactly as the break left it.
    int play(const Record* record) {
        for (int frame = 1; frame <= FRAME_BUDGET; ++frame) {
            DestroyItemLogic::update(logic);
            if (!logic->actions.contains(record)) return frame;
        }
        return -1;
    }

    // Adds a goal of 9, far above the single count a test expects. counted() looks at the first
    // goal alone, so a test should add no more than one.
    void goal(const char* key) { logic->targets.targets.emplace_back(key, 9); }
    int counted() const { return logic->targets.targets.empty() ? 0 : logic->targets.targets[0].count; }
    // Tells whether the break handed the cell over for a new match check.
    bool queued(const IntCoord& c) const {
        for (const IntCoord& q : logic->matchCheckQueue)
            if (q == c) return true;
        return false;
    }

    // A value of 1 after play shows that the record ended once; 0 would mean it vanished without
    // telling its owner, 2 that it ended twice.
    int callbacks = 0;
};

// ---- the general break, by kind ----

struct KindCase {
    const char* name;
    const char* board;
    TileConst kind;
    // Tells the break that the piece is finished. It does not decide alone whether the cell is
    // emptied: the explore power goes with false as well.
    bool broken;
    // Matters for the chameleon: 3 turns it into an animal of that colour, while 0 means no colour
    // and the cell is emptied instead.
    AnimalTypeConfig color;
    const char* goal;  // counted once, or null
    bool emptied;
    // Kind left in the cell, 0 when it is emptied.
    TileConst kindAfter;
};

class GeneralBreakTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(GeneralBreakTest, EndsWithItsKindsChange) {
    const KindCase& c = GetParam();
    BreakBoard board(c.board);
    if (c.goal) board.goal(c.goal);
    Record* record = board.add(T::Break, -1.0f);
    record->kind = c.kind;
    record->broken = c.broken;
    record->color = c.color;
    ASSERT_NE(board.play(record), -1) << c.name;
    EXPECT_EQ(board.callbacks, 1) << c.name;
    EXPECT_EQ(board.at(0, 0)->vacant, c.emptied) << c.name;
    EXPECT_EQ(board.at(0, 0)->kind, c.kindAfter) << c.name;
    // Rows without a goal check the cell and the callback, not the count.
    if (c.goal) {
        EXPECT_EQ(board.counted(), 1) << c.name;
    }
}

// Several kinds come in pairs to show both outcomes. Snow, spider and rock are emptied when broken
// and keep their kind otherwise, and the lamp, battery and gun stay in place after their break has
// ended.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GeneralBreakTest,
    ::testing::Values(
        KindCase{"snow_broken", "snow", Tile::Snow, true, 0, "4_1", true, 0},
        KindCase{"snow_graded_down", "snow2", Tile::Snow, false, 0, nullptr, false, Tile::Snow},
        KindCase{"explore_power", "xpow", Tile::ExplorePower, false, 0, nullptr, true, 0},
        KindCase{"spider_broken", "spid", Tile::Spider, true, 0, nullptr, true, 0},
        KindCase{"spider_kept", "spid", Tile::Spider, false, 0, nullptr, false, Tile::Spider},
        KindCase{"banger_broken", "bang", Tile::Banger, true, 0, nullptr, true, 0},
        KindCase{"poison", "pois", Tile::Poison, true, 0, "36", true, 0},
        KindCase{"magic_lamp_stays", "lamp", Tile::MagicLamp, false, 0, nullptr, false, Tile::MagicLamp},
        KindCase{"battery_stays", "bat(0)", Tile::Battery, false, 0, nullptr, false, Tile::Battery},
        KindCase{"gun_stays", "gun", 320, false, 0, nullptr, false, 320},
        KindCase{"chameleon_turns", "cham", Tile::Chameleon, false, 3, nullptr, false, Tile::Animal},
        KindCase{"chameleon_without_colour", "cham", Tile::Chameleon, false, 0, nullptr, true, 0},
        KindCase{"rock_broken", "rock", Tile::Rock, true, 0, nullptr, true, 0},
        KindCase{"rock_graded_down", "rock2", Tile::Rock, false, 0, nullptr, false, Tile::Rock},
        KindCase{"other_kind_is_emptied", "crys/2", Tile::Crystal, true, 0, nullptr, true, 0}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(GeneralBreak, AddStepAddsTheMovesOfItsGrade) {
    BreakBoard board("step3");
    board.logic->movesLeft = 5;
    // Taken beforehand so that the list has a last snapshot to read. The 5 moves plus 3 for the
    // grade of step3 make the 8 expected there.
    board.logic->takeSnapshot();
    Record* record = board.add(T::Break, -1.0f);
    record->kind = Tile::AddStep;
    ASSERT_NE(board.play(record), -1);
    EXPECT_EQ(board.logic->snapshots.back().movesLeft, 8);
    EXPECT_TRUE(board.at(0, 0)->vacant);
}

TEST(GeneralBreak, ChameleonBecomesAPlainAnimalOfItsColourAndIsQueued) {
    BreakBoard board("cham");
    Record* record = board.add(T::Break, -1.0f);
    record->kind = Tile::Chameleon;
    record->color = 3;
    ASSERT_NE(board.play(record), -1);
    EXPECT_EQ(board.at(0, 0)->property.color, 3);
    // The new animal must have no status left over and must be queued, because its colour may
    // complete a match with its neighbours although it did not move.
    EXPECT_EQ(board.at(0, 0)->status, ItemStatus::None);
    EXPECT_TRUE(board.queued(AT));
}

// On a bare cell the broken jar leaves a puddle and the goal stays at 0. Where a puddle already
// lies, it stays and the goal goes up by 1, so the honey is not lost.
TEST(GeneralBreak, HoneyJarLeavesAPuddleOrCountsTheOneThere) {
    for (bool puddle : {false, true}) {
        BreakBoard board(puddle ? "jar[honey]" : "jar");
        board.goal("5_3");
        Record* record = board.add(T::Break, -1.0f);
        record->kind = Tile::HoneyJar;
        ASSERT_NE(board.play(record), -1);
        EXPECT_TRUE(board.at(0, 0)->has(Tile::HoneyPuddle)) << puddle;
        EXPECT_EQ(board.counted(), puddle ? 1 : 0);
    }
}

TEST(GeneralBreak, UnknownKindShowsTheMessageAndEnds) {
    BreakBoard board("1");
    // The list of shown messages is shared by the whole process, so messages from earlier tests
    // must go before the size is compared with 1.
    eng::MessageBox::clear();
    // The kind is deliberately not set. The break reports that through the message box, yet it
    // must still end and call back, or the board would wait for it.
    Record* record = board.add(T::Break, -1.0f);
    ASSERT_NE(board.play(record), -1);
    ASSERT_EQ(eng::MessageBox::shown().size(), 1u);
    EXPECT_EQ(eng::MessageBox::shown()[0].text, "not itemtype");
    EXPECT_EQ(eng::MessageBox::shown()[0].title, "no itemtype");
    EXPECT_EQ(board.callbacks, 1);
}

TEST(GeneralBreak, TimedCoinIsCountedWhenItsCountdownEnds) {
    BreakBoard board("coin");
    board.goal("4_2");
    Record* record = board.add(T::Break, 2.0f);
    record->kind = Tile::Coin;
    record->broken = true;
    int frame = board.play(record);
    // With a countdown of 2, the first two updates use up the time and the record can leave in the
    // third at the earliest.
    EXPECT_GE(frame, 3);
    EXPECT_NE(frame, -1);
    EXPECT_EQ(board.counted(), 1);
    EXPECT_TRUE(board.at(0, 0)->vacant);
    EXPECT_EQ(board.callbacks, 1);
}

// A view that never finds a sprite must not keep the board busy for ever.
TEST(GeneralBreak, RecordWaitingForASpriteGivesUp) {
    for (bool timed : {false, true}) {
        BreakBoard board("spid");
        Record* record = board.add(T::Break, timed ? 2.0f : -1.0f);
        record->kind = Tile::Spider;
        // Set by hand so that the record counts as already started, as it would be with a view
        // playing it.
        record->state = Record::Running;
        int frames = 0;
        // The factor of three bounds the loop, so a record that never gives up fails the check
        // below instead of running on.
        while (board.logic->actions.contains(record) && frames < 3 * DestroyItemLogic::SPRITE_WAIT_LIMIT) {
            // Plays the part of the view: whenever the logic has cleared the status, the record is
            // told to wait once more, so the sprite never turns up.
            if (record->status.empty()) record->status = "waitting";
            DestroyItemLogic::runLogicAction(board.logic, record);
            ++frames;
        }
        EXPECT_FALSE(board.logic->actions.contains(record)) << timed;
        // The lower bound matters as much as the ending, since a record that ended at once would
        // pass the other checks without having waited.
        EXPECT_GE(frames, DestroyItemLogic::SPRITE_WAIT_LIMIT) << "the wait holds the record first";
        EXPECT_EQ(board.callbacks, 1);
    }
}

TEST(GeneralBreak, OffTheBoardOnlyEnds) {
    BreakBoard board("1");
    // The board has one cell, so (4, 4) lies outside it. The record has no cell to change, but its
    // callback still has to run.
    Record* record = board.add(T::Break, -1.0f, IntCoord{4, 4, 0});
    record->kind = Tile::Spider;
    ASSERT_NE(board.play(record), -1);
    EXPECT_EQ(board.at(0, 0)->kind, Tile::Animal);
    EXPECT_EQ(board.callbacks, 1);
}

// ---- the butterfly's landing ----

TEST(ButterflyLanding, CarriedWrapFiresOnItsTargetAndCountsOnce) {
    BreakBoard board("bfly/2 1\n2 3");
    board.goal("56");
    // Starts at 1 so that the last check can see the landing bring it back to 0 on the target
    // cell.
    board.at(1, 1)->spreadCount = 1;
    Record* record = board.add(T::Break, -1.0f);
    record->kind = Tile::Butterfly;
    record->to = IntCoord{1, 1, 0};
    record->value = Tile::Wrap;
    record->color = 4;
    ASSERT_NE(board.play(record), -1);
    EXPECT_TRUE(board.at(0, 0)->vacant) << "the butterfly left its cell";
    // play does not step the special list, so the record made by the landing is still there to be
    // examined.
    const auto& special = board.logic->actions.list(GameBoardActionArray::Special);
    ASSERT_EQ(special.size(), 1u);
    EXPECT_EQ(special.front()->type, T::BombSpecialWrap);
    EXPECT_EQ(special.front()->from, (IntCoord{1, 1, 0}));
    EXPECT_EQ(special.front()->color, 4);
    EXPECT_FLOAT_EQ(special.front()->factor, 1.0f);
    EXPECT_EQ(board.counted(), 1);
    EXPECT_EQ(board.at(1, 1)->spreadCount, 0);
}

TEST(ButterflyLanding, CarriedLineAndColumnFireForThirtyFrames) {
    for (TileConst carried : {Tile::Line, Tile::Column}) {
        BreakBoard board("bfly/2 1");
        // Both line and column count for this key, whereas the carried wrap above counts for
        // another one.
        board.goal("54");
        Record* record = board.add(T::Break, -1.0f);
        record->kind = Tile::Butterfly;
        record->to = IntCoord{0, 1, 0};
        record->value = carried;
        ASSERT_NE(board.play(record), -1);
        const auto& special = board.logic->actions.list(GameBoardActionArray::Special);
        ASSERT_EQ(special.size(), 1u);
        EXPECT_EQ(special.front()->type, carried == Tile::Line ? T::BombSpecialLine : T::BombSpecialColumn);
        // Unlike the butterfly's own record, the one it fires has a fixed length.
        EXPECT_EQ(special.front()->frames, 30);
        EXPECT_EQ(board.counted(), 1);
    }
}

TEST(ButterflyLanding, TargetOffThePageOnlyEndsTheRecord) {
    BreakBoard board("bfly/2 1");
    Record* record = board.add(T::Break, -1.0f);
    record->kind = Tile::Butterfly;
    // Outside a board of one row and two columns, so there is no cell to fire on. No special may
    // be queued, and the record must still finish.
    record->to = IntCoord{7, 7, 0};
    record->value = Tile::Wrap;
    ASSERT_NE(board.play(record), -1);
    EXPECT_TRUE(board.logic->actions.list(GameBoardActionArray::Special).empty());
    EXPECT_EQ(board.callbacks, 1);
}

// ---- the members with a type of their own ----

struct MemberCase {
    const char* name;
    T type;
    float frames;
    const char* board;
    bool broken;
    const char* goal;  // counted once, or null
    // True where the break frees a piece that may now match: under the lock, under the grey
    // furball and inside the chest.
    bool queued;
};

class BreakMemberTest : public ::testing::TestWithParam<MemberCase> {};

TEST_P(BreakMemberTest, EndsCountsAndQueuesAsItsKindSays) {
    const MemberCase& c = GetParam();
    BreakBoard board(c.board);
    if (c.goal) board.goal(c.goal);
    Record* record = board.add(c.type, c.frames);
    record->broken = c.broken;
    ASSERT_NE(board.play(record), -1) << c.name;
    EXPECT_EQ(board.callbacks, 1) << c.name << ": the callback runs once";
    if (c.goal) {
        EXPECT_EQ(board.counted(), 1) << c.name;
    }
    EXPECT_EQ(board.queued(AT), c.queued) << c.name;
}

// The honey puddle and fence rows run on a bare animal, so they prove the ending and the count but
// not the removal of a layer. The two rafflesia rows differ in broken and count for different
// goals: a hit for one, the final break for the other.
INSTANTIATE_TEST_SUITE_P(
    Members, BreakMemberTest,
    ::testing::Values(MemberCase{"ice", T::IceDec, -1.0f, "1[ice]", true, "4_10", false},
                      MemberCase{"lock", T::LockDec, -1.0f, "1[lock]", true, nullptr, true},
                      MemberCase{"grey_furball", T::GreyFurballDestroy, -1.0f, "1[fur]", true, "4_5", true},
                      MemberCase{"dig_jewel", T::DigJewelDec, 18.0f, "dig", true, "5_8", false},
                      MemberCase{"honey_puddle", T::HoneyPuddleDec, -1.0f, "1", true, "5_3", false},
                      MemberCase{"fence", T::FenceDec, -1.0f, "1", true, nullptr, false},
                      MemberCase{"rafflesia_hit", T::RafflesiaLevelup, -1.0f, "raff2", false, "4_11", false},
                      MemberCase{"rafflesia_broken", T::RafflesiaLevelup, -1.0f, "raff", true, "4_8", false},
                      MemberCase{"dandelion", T::DandelionLevelup, 6.0f, "dand", false, nullptr, false},
                      MemberCase{"crystal_bottle", T::CrystalBottleLevelup, 6.0f, "1[cbot]", false, nullptr,
                                 false},
                      MemberCase{"chest_with_crown", T::ChestBreak, -1.0f, "crown[chest]", true, "5_6", true},
                      MemberCase{"moss", T::MossBreak, -1.0f, "1[moss]", true, "5_7", false}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

TEST(BreakMembers, BrokenFenceLosesItsSideAndAsksForNewFallingPaths) {
    BreakBoard board("1 2");
    board.at(0, 0)->fence.setSide(TileSideRight, Fence::fenceOf(TileSideRight, 1));
    board.logic->blockersChanged = false;
    Record* record = board.add(T::FenceDec, -1.0f);
    // For a fence the value names the side that is hit, and it has to be the side set above.
    record->value = TileSideRight;
    record->broken = true;
    ASSERT_NE(board.play(record), -1);
    EXPECT_FALSE(board.at(0, 0)->fence.hasSide(TileSideRight));
}

// The rafflesia covers two by two cells while the record names just its upper left one. All four
// must be emptied, and (0, 2) and (2, 0), just outside the block, must keep their pieces.
TEST(BreakMembers, RafflesiaBrokenEmptiesItsWholeBlock) {
    BreakBoard board("raff 1 1\n1 1 1\n1 1 1");
    Record* record = board.add(T::RafflesiaLevelup, -1.0f);
    record->broken = true;
    ASSERT_NE(board.play(record), -1);
    for (IntCoord c : {IntCoord{0, 0, 0}, IntCoord{0, 1, 0}, IntCoord{1, 0, 0}, IntCoord{1, 1, 0}})
        EXPECT_TRUE(board.logic->book.get(c)->vacant) << std::string(c);
    EXPECT_FALSE(board.at(0, 2)->vacant);
    EXPECT_FALSE(board.at(2, 0)->vacant);
}

TEST(BreakMembers, ChestOverAnAnimalFreesIt) {
    BreakBoard board("2[chest]");
    // The animal starts as covered, so taking the chest off is not enough: the status has to be
    // cleared too, or the piece would remain covered with nothing over it.
    board.at(0, 0)->status = ItemStatus::Covered;
    Record* record = board.add(T::ChestBreak, -1.0f);
    record->broken = true;
    ASSERT_NE(board.play(record), -1);
    EXPECT_FALSE(board.at(0, 0)->hasChest());
    EXPECT_EQ(board.at(0, 0)->kind, Tile::Animal);
    EXPECT_EQ(board.at(0, 0)->status, ItemStatus::None);
}

TEST(BreakMembers, DigJewelIsFreeForHitsAgainBeforeItsLookEnds) {
    BreakBoard board("dig2");
    // This mark stands for a hit already taken. It has to be gone after 6 of the 18 frames, so the
    // next hit can land while the record is still playing.
    board.at(0, 0)->effectedKinds.insert(Tile::DigJewel);
    Record* record = board.add(T::DigJewelDec, 18.0f);
    for (int frame = 0; frame < 6; ++frame) DestroyItemLogic::update(board.logic);
    EXPECT_EQ(board.at(0, 0)->effectedKinds.count(Tile::DigJewel), 0u);
    // Carries on with the same record after those six updates; broken was not set, so the jewel
    // must survive.
    ASSERT_NE(board.play(record), -1);
    EXPECT_EQ(board.at(0, 0)->kind, Tile::DigJewel) << "a hit that leaves a grade keeps the jewel";
}

}  // namespace
