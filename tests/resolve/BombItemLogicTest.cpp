/*
 * Covers how special pieces hit cells, how they are set off and how the level's bonus time uses
 * them up. Most tests build a small board from text, call one BombItemLogic function directly and
 * read the cell's status, the score and the action lists, so no frames have to run. A hit marks a
 * cell, and setting a special off adds a record to the special list; the bird's strikes leave
 * their records on the destroy list. One test runs whole levels through the frame driver to show
 * that such records are worked off until the board is still.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "board/RandomObject.h"
#include "resolve/BombItemLogic.h"
#include "tests/board/LevelJson.h"
#include "tests/resolve/CaseName.h"
#include "tests/resolve/MatchBoard.h"
#include "tests/support/FrameDriver.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

// Returns a reference to the board's own list, so it shows records added later and must not
// outlive the board.
const GameBoardActionArray::List& listOf(MatchBoard& board, int list) {
    return board.logic->actions.list(list);
}

struct HitCase {
    const char* name;
    const char* cell;
    GameItemStatusType status;
    // 0 when the cell is not hit, 1 when it is hit and the effect goes on, 2 when it is hit and
    // the effect stops there.
    int answer;
    GameItemStatusType after;
};

// The hit of a line, column, wrap or butterfly on one cell (moving false).
const HitCase HIT_CASES[] = {
    {"plain", "3", ItemStatus::None, 1, ItemStatus::Blasted},
    // The status table keeps a colour mark against a blast.
    {"colour marked", "3", ItemStatus::ColorMarked, 1, ItemStatus::ColorMarked},
    {"already blasted", "3", ItemStatus::Blasted, 1, ItemStatus::Blasted},
    {"falling, not moving", "3", ItemStatus::Falling, 1, ItemStatus::Falling},
    {"coin stops the effect", "coin", ItemStatus::None, 2, ItemStatus::Blasted},
    {"coin under a locker is not hit", "coin[lock]", ItemStatus::None, 0, ItemStatus::None},
    {"empty cell", ".", ItemStatus::None, 0, ItemStatus::None},
};

class BombHit : public ::testing::TestWithParam<HitCase> {};

TEST_P(BombHit, AnswersAndMarksTheCell) {
    const HitCase& c = GetParam();
    MatchBoard board(std::string("1 ") + c.cell);
    GameItemData* cell = board.at(0, 1);
    cell->status = c.status;
    // Answer and status are checked apart because they can differ: a colour-marked cell answers 1
    // and yet keeps its old status.
    EXPECT_EQ(BombItemLogic::tryCoverByBomb(board.logic, cell->coord, false, 1.0f, false, false), c.answer);
    EXPECT_EQ(cell->status, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, BombHit, ::testing::ValuesIn(HIT_CASES), caseName<HitCase>);

TEST(BombHit, PlainPieceScoresItsBaseTimesTheWholeFactorOnce) {
    MatchBoard board("1 3");
    // The factor is cut to a whole number before it is multiplied: 2.7 counts as 2, and with a
    // base of 10 that makes 20 points, not 27.
    BombItemLogic::tryCoverByBomb(board.logic, {0, 1, 0}, false, 2.7f, false, false);
    EXPECT_EQ(board.logic->score, 20);
    // The status is reset so that the blasted mark cannot be what stops the second hit from
    // scoring; the cell has to remember its points in some other way.
    board.at(0, 1)->status = ItemStatus::None;
    BombItemLogic::tryCoverByBomb(board.logic, {0, 1, 0}, false, 2.0f, false, false);
    EXPECT_EQ(board.logic->score, 20) << "a cell scores once";
}

TEST(BombHit, MovingHitTakesThePieceFallingOutOfTheCell) {
    MatchBoard board("1\n2\n3");
    GameItemData* top = board.at(0, 0);
    GameItemData* below = board.at(1, 0);
    top->status = ItemStatus::Falling;
    top->settled = false;
    below->status = ItemStatus::Falling;
    below->settled = false;
    // The lower piece is still on its way out of the top cell. A moving hit on the top coordinate
    // must therefore find it through moveFrom, while the piece now belonging to that cell just
    // keeps falling.
    below->moveFrom = top->coord;
    EXPECT_EQ(BombItemLogic::tryCoverByBomb(board.logic, top->coord, true, 1.0f, false, false), 1);
    EXPECT_EQ(top->status, ItemStatus::Falling);
    EXPECT_EQ(below->status, ItemStatus::Blasted);
}

TEST(BombHit, RemovedBirdQueuesOneBombEvent) {
    MatchBoard board("1 2B");
    BombItemLogic::tryCoverByBomb(board.logic, {0, 1, 0}, false, 1.0f, false, false);
    // The bird's own effect is put off as a waiting event, and the hit itself does no more than
    // mark the cell.
    EXPECT_EQ(board.logic->waitingTimers.size(), 1u);
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::Blasted);
}

TEST(BombHit, CrownIsNeverRemoved) {
    MatchBoard board("1 crown");
    // Calls the removal step directly, past the checks of the usual hit, to show that this step
    // itself spares the crown.
    BombItemLogic::_removeGameItemBySpecialBomb(board.logic, board.at(0, 1), 1, false);
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::None);
}

TEST(BirdStrike, PlainPieceScoresWithTheFactorAndLeavesADeletionRecord) {
    MatchBoard board("3 1B");
    // The first pair is the cell struck and the second is the bird's own, which the record keeps
    // as its target. A base of 10 times 2 gives the 20 points, and the value of 3 is the piece's
    // colour.
    BombItemLogic::tryCoverByBird(board.logic, 0, 0, 0, 1, 2.0f);
    EXPECT_EQ(board.logic->score, 20);
    ASSERT_EQ(listOf(board, GameBoardActionArray::Destroy).size(), 1u);
    const Record* r = listOf(board, GameBoardActionArray::Destroy).front();
    EXPECT_EQ(r->type, T::BombSpecialColor_ItemDeleted);
    EXPECT_EQ(r->frames, 20);
    EXPECT_EQ(r->status, "kAnimal");
    EXPECT_EQ(r->value, 3);
    EXPECT_EQ(r->to, (IntCoord{0, 1, 0}));
    EXPECT_EQ(board.at(0, 0)->status, ItemStatus::Hit);
}

TEST(BirdStrike, SpecialIsSetOffWithoutPoints) {
    MatchBoard board("3L 1B");
    BombItemLogic::tryCoverByBird(board.logic, 0, 0, 0, 1, 2.0f);
    // The strike just marks a special as blasted. Its points come when it is set off, 200 for a
    // line in the table below, so scoring here would count it twice.
    EXPECT_EQ(board.logic->score, 0);
    EXPECT_EQ(board.at(0, 0)->status, ItemStatus::Blasted);
    EXPECT_TRUE(listOf(board, GameBoardActionArray::Destroy).empty());
}

struct CreatorCase {
    const char* name;
    const char* cell;
    TileConst kind;
    T type;
    int frames;
    // Factor carried by the new record, not the 0 passed in.
    float factor;
    // Points given at the moment of setting off; bird and butterfly give none here.
    int points;
};

// Setting off by the piece's own destruction (origin mode 1, factor 0).
const CreatorCase CREATOR_CASES[] = {
    {"line", "2L", Tile::Line, T::BombSpecialLine, 30, 1.5f, 200},
    {"column", "2C", Tile::Column, T::BombSpecialColumn, 30, 1.5f, 200},
    {"wrap", "2W", Tile::Wrap, T::BombSpecialWrap, Record::NO_TIMEOUT, 2.0f, 200},
    {"bird", "1B", Tile::Bird, T::BombSpecialColor, 3000, 2.5f, 0},
    {"butterfly", "bfly/2", Tile::Butterfly, T::BombSpecialButterfly, 3000, 2.5f, 0},
};

class BombCreator : public ::testing::TestWithParam<CreatorCase> {};

TEST_P(BombCreator, DestroyedPieceMakesItsRecordOnce) {
    const CreatorCase& c = GetParam();
    MatchBoard board(std::string("1 ") + c.cell);
    EXPECT_EQ(BombItemLogic::BombItem(board.logic, {0, 1, 0}, 1, 0.0f), c.kind);
    ASSERT_EQ(listOf(board, GameBoardActionArray::Special).size(), 1u);
    const Record* r = listOf(board, GameBoardActionArray::Special).front();
    EXPECT_EQ(r->type, c.type);
    EXPECT_EQ(r->frames, c.frames);
    EXPECT_FLOAT_EQ(r->factor, c.factor);
    EXPECT_EQ(r->from, (IntCoord{0, 1, 0}));
    EXPECT_EQ(board.logic->score, c.points);
    EXPECT_TRUE(board.at(0, 1)->bombed);
    // The second call meets the bombed mark left by the first, answers 0 and adds no record.
    // Without that mark, a piece reached by two effects would go off twice.
    EXPECT_EQ(BombItemLogic::BombItem(board.logic, {0, 1, 0}, 1, 0.0f), 0);
    EXPECT_EQ(listOf(board, GameBoardActionArray::Special).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BombCreator, ::testing::ValuesIn(CREATOR_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BombCreator, NewlyMixedPieceSpreadsGoldBothWays) {
    MatchBoard board("1 2L");
    board.at(0, 1)->newlyMixed = true;
    BombItemLogic::BombItem(board.logic, {0, 1, 0}, 1, 0.0f);
    // The call passes mode 1 but the record gets 3 because the piece is newly mixed. That mark is
    // used up by the call, so it cannot affect a later one.
    EXPECT_EQ(listOf(board, GameBoardActionArray::Special).front()->mode, 3);
    EXPECT_FALSE(board.at(0, 1)->newlyMixed);
}

TEST(BombCreator, OtherKindsMakeNothing) {
    MatchBoard board("1 2");
    // The first call asks for a plain animal, which has no effect to make; the second names a
    // column outside the board. Both have to answer 0 and leave the list empty.
    EXPECT_EQ(BombItemLogic::bombItemToChange(board.logic, {0, 1, 0}, Tile::Animal, 1, 0.0f, false, 0), 0);
    EXPECT_EQ(BombItemLogic::bombItemToChange(board.logic, {0, 5, 0}, Tile::Line, 1, 0.0f, false, 0), 0);
    EXPECT_TRUE(listOf(board, GameBoardActionArray::Special).empty());
}

TEST(BombSpread, MarksEveryCellAndDelaysEachConversionByFiveFrames) {
    MatchBoard board("1B 2 2 2[fur]");
    std::vector<IntCoord> cells = {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    BombItemLogic::setSignOfBombResWithBirdSpread(board.logic, {0, 0, 0}, Tile::Wrap, cells);
    const auto& special = listOf(board, GameBoardActionArray::Special);
    ASSERT_EQ(special.size(), 3u);
    std::vector<int> frames;
    for (const Record* r : special) frames.push_back(r->frames);
    // The delays are 1 + 5 * i for the cells in the order given, so the pieces change one after
    // another.
    EXPECT_EQ(frames, (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(special.back()->type, T::BombBirdSpreadFlyingWrap);
    EXPECT_FALSE(special.back()->flagB) << "a furball holds the piece";
    EXPECT_EQ(board.at(0, 1)->spreadFrom, (IntCoord{0, 0, 0}));
    // The furball's cell still gets its flying record, but it carries no mark of its source, and
    // the later search for marked pieces will pass it by.
    EXPECT_EQ(board.at(0, 3)->spreadFrom, IntCoord::NPOS) << "grey furball: not set off later";
}

TEST(BombSpread, MarkedPiecesGoOffOneAtATime) {
    MatchBoard board("1B 2L 2C");
    // Puts the marks on by hand, as the spread would leave them, so the search can be tested
    // alone.
    for (int c : {1, 2}) board.at(0, c)->spreadFrom = IntCoord{0, 0, 0};
    EXPECT_TRUE(BombItemLogic::tryBombWithBombRes(board.logic, {0, 0, 0}, false, 1.0f));
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::Blasted);
    EXPECT_EQ(board.at(0, 2)->status, ItemStatus::None);
    EXPECT_TRUE(BombItemLogic::tryBombWithBombRes(board.logic, {0, 0, 0}, false, 1.0f));
    // Each call sets off one piece marked with this source and answers true; with both gone, the
    // third finds none and answers false, which tells the caller the spread is finished.
    EXPECT_FALSE(BombItemLogic::tryBombWithBombRes(board.logic, {0, 0, 0}, false, 1.0f));
}

TEST(BombBonus, WrapsFirstThenLinesThenEveryBird) {
    // The line stands before the wrap on the board, so the order seen below comes from the kind
    // and not from the position.
    MatchBoard board("1L 2W 3B 4B");
    EXPECT_TRUE(BombItemLogic::bonusTime_RandomBombOne(board.logic, true));
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::Blasted);
    EXPECT_EQ(board.at(0, 0)->status, ItemStatus::None);
    EXPECT_TRUE(BombItemLogic::bonusTime_RandomBombOne(board.logic, true));
    EXPECT_EQ(board.at(0, 0)->status, ItemStatus::Blasted);
    // Both birds go in this one call, which is why the next one already has nothing left.
    EXPECT_TRUE(BombItemLogic::bonusTime_RandomBombOne(board.logic, true));
    EXPECT_EQ(board.at(0, 2)->status, ItemStatus::Blasted);
    EXPECT_EQ(board.at(0, 3)->status, ItemStatus::Blasted);
    EXPECT_FALSE(BombItemLogic::bonusTime_RandomBombOne(board.logic, true));
}

TEST(BombBonus, LineCandidatesAreDrawnWithTheLevelsSeed) {
    auto draw = [](unsigned seed) {
        MatchBoard board("1 2 3 4\n2 3L 4 1[lock]");
        // A new generator for each draw starts the sequence again from the seed. One shared
        // between draws would carry on from where it stood, and the two lists could differ.
        board.logic->random = std::make_shared<RandomObject>();
        board.logic->random->seed = seed;
        BombItemLogic::initRandomAnimalChangeList(board.logic);
        // Eight cells less two: the piece that is already a line and the one under a lock cannot
        // be changed.
        EXPECT_EQ(board.logic->lineChangeCandidates.size(), 6u);
        std::vector<IntCoord> picks;
        // Each call takes one candidate out of the list, and NPOS says that it is used up. Six
        // picks from six candidates show that the drawing ends by itself.
        for (IntCoord c = BombItemLogic::getRandomAnimalChangeToLineSpecial(board.logic); c != IntCoord::NPOS;
             c = BombItemLogic::getRandomAnimalChangeToLineSpecial(board.logic))
            picks.push_back(c);
        return picks;
    };
    std::vector<IntCoord> first = draw(7);
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(draw(7), first);
}

constexpr int SETTLE_FRAMES = 600;

// A level played on the headless view; the pieces set off resolve to a still board.
TEST(BombEndToEnd, EachSpecialSetOffOnTheBoardSettles) {
    for (int special : {SpecialType::Line, SpecialType::Column, SpecialType::Wrap}) {
        m3test::FrameDriver driver;
        ASSERT_TRUE(driver.load(leveljson::level(8)));
        driver.start();
        ASSERT_TRUE(driver.runUntilSettled(SETTLE_FRAMES));
        GameItemData* cell = driver.logic->book.view.get(driver.logic->book.center(true));
        ASSERT_NE(cell, nullptr);
        // Keeps the cell's own colour and changes just its special type, so the piece stays valid
        // on the settled board.
        cell->changeItemType(cell->property.color, special);
        // Stands in for a real match: the matched status is what gets the piece set off once the
        // board is stepped.
        cell->addItemStatus(ItemStatus::Matched);
        int before = driver.logic->score;
        driver.logic->setNeedCheckFalling(true);
        // One frame is enough to create the special record, and it must be seen now because the
        // list is empty again once the board settles.
        driver.frames(1);
        EXPECT_FALSE(driver.logic->actions.list(GameBoardActionArray::Special).empty()) << special;
        ASSERT_TRUE(driver.runUntilSettled(SETTLE_FRAMES)) << special;
        EXPECT_TRUE(driver.logic->actions.list(GameBoardActionArray::Special).empty());
        EXPECT_GT(driver.logic->score, before);
    }
}

}  // namespace

namespace {

struct WaveCase {
    const char* name;
    const char* cell;
    float factor;
    T record;  // None: no destroy record
    // A base of 10 times 2 gives 20 for the plain piece. The crystal still gives its 100 with a
    // factor of 0, so a zero factor does not wipe out the points.
    int points;
};

// One hit of the bird-with-bird wave on the cell at (0, 1).
const WaveCase WAVE_CASES[] = {
    {"plain piece", "3", 2.0f, T::BombSpecialColorColor_ItemDeleted, 20},
    {"crystal with no factor", "crys", 0.0f, T::BombSpecialColorColor_ItemDeleted, 100},
    {"dandelion below its top grade", "3[dand]", 1.0f, T::DandelionLevelup, 400},
    {"coin of one level", "coin", 1.0f, T::Break, 100},
};

class BirdBirdWave : public ::testing::TestWithParam<WaveCase> {};

TEST_P(BirdBirdWave, HitsTheCellByItsFirstMatchingRow) {
    const WaveCase& c = GetParam();
    MatchBoard board(std::string("1 ") + c.cell);
    BombItemLogic::tryCoverByBirdBird(board.logic, 0, 1, c.factor, false);
    const auto& destroy = listOf(board, GameBoardActionArray::Destroy);
    std::vector<T> types;
    for (const Record* r : destroy) types.push_back(r->type);
    // Counts one type instead of comparing the whole list, so the order and any other records do
    // not matter. In a row with None it would have to be 1 as well, so such a row does not fit
    // this check.
    EXPECT_EQ(std::count(types.begin(), types.end(), c.record), 1);
    EXPECT_EQ(board.logic->score, c.points);
    // The wave reaches the cell's sides too, and each must be marked once.
    for (int64_t side : board.at(0, 1)->sideEffects) EXPECT_EQ(side, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BirdBirdWave, ::testing::ValuesIn(WAVE_CASES), caseName<WaveCase>);

TEST(BirdBirdWave, DandelionAtItsTopGradeIsLeftAlone) {
    MatchBoard board("1 3[dand]");
    GameItemProperty* dandelion = board.at(0, 1)->layer(Tile::Dandelion);
    ASSERT_NE(dandelion, nullptr);
    // Raised to the top by hand, so a further hit has no grade to add: no record, no points and an
    // unchanged counter.
    dandelion->counter = GamePlayConfig::getTileMaxGrade(Tile::Dandelion);
    BombItemLogic::tryCoverByBirdBird(board.logic, 0, 1, 1.0f, false);
    EXPECT_TRUE(listOf(board, GameBoardActionArray::Destroy).empty());
    EXPECT_EQ(board.logic->score, 0);
    EXPECT_EQ(dandelion->counter, GamePlayConfig::getTileMaxGrade(Tile::Dandelion));
}

}  // namespace

namespace {

TEST(BombByMatch, OnlyMatchedSpecialsNotYetSetOffKeepTheirMatch) {
    MatchBoard board("1L 1 1 2C\n2 3 4 5");
    // The whole board shares one match sign, so just the kind and the bombed mark can make the
    // cells differ below.
    for (GameItemData* cell : board.logic->book.items) cell->matchSign = 1;
    board.at(0, 3)->bombed = true;
    BombItemLogic::BombByMatch(board.logic);
    // The line piece stores the coordinates of its match, so they are at hand when it is set off.
    EXPECT_EQ(board.at(0, 0)->bombCoords, board.logic->getMatchCoords({0, 0, 0}));
    EXPECT_FALSE(board.at(0, 0)->bombCoords.empty());
    EXPECT_TRUE(board.at(0, 1)->bombCoords.empty()) << "plain piece";
    EXPECT_TRUE(board.at(0, 3)->bombCoords.empty()) << "already set off";
}

}  // namespace
