/*
 * Steps the records of special pieces one at a time and checks their stages, their timing and the
 * records they leave behind. In the pair tests a SpecialMatchLogic call puts an effect record into
 * the Special list, running() fetches it, and the step helpers hand it to
 * DestructionPlanLogic::runningGameItemAction until its status changes or it is erased. Steps add
 * up over a test, so the expected counts hold only in the order written. Some tests write status
 * or frames directly to reach a late stage without the wait before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "os/Random.h"
#include "resolve/ColorEffectLogic.h"
#include "resolve/DestructionPlanLogic.h"
#include "resolve/SpecialMatchLogic.h"
#include "tests/resolve/SwapBoard.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

IntCoord at(int row, int column) {
    return IntCoord{row, column, 0};
}

// A square page of plain pieces whose colours never form a line.
std::string plainPage(int size) {
    std::string text;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // Colours move on by 2 along a row and by 1 down a column, modulo 5, so neighbours
            // always differ: row 0 starts 1 3 5 2 4 and row 1 starts 2 4 1 3 5.
            text += std::to_string(1 + (r + 2 * c) % 5);
            text += c + 1 < size ? " " : "\n";
        }
    }
    return text;
}

// Holds one board at a time, with helpers that find records in its action lists and step them
// singly, so that a test can count the steps of each stage.
class ColorEffects : public ::testing::Test {
protected:
    // The assertion needs a void function and returns from load only. A second load in one test
    // replaces the board, so cells and records fetched before it must not be used after it.
    void load(const std::string& notation) {
        board = std::make_unique<SwapBoard>(notation);
        ASSERT_TRUE(board->ok()) << board->error;
    }

    GameBoardLogic* logic() const { return board->get(); }
    std::vector<Record*> list(int id) const { return logic()->actions.snapshot(id); }

    // Keeps the order of the list, which the checks on frame sequences rely on.
    std::vector<Record*> ofType(int id, T type) const {
        std::vector<Record*> found;
        for (Record* r : list(id))
            if (r->type == type) found.push_back(r);
        return found;
    }

    // The effect record the pair left; it runs from now on.
    Record* running(T type) {
        std::vector<Record*> found = ofType(GameBoardActionArray::Special, type);
        // Exactly one record is expected; none or several give null, which the callers assert
        // against before they step it.
        if (found.size() != 1u) return nullptr;
        found[0]->state = Record::Running;
        return found[0];
    }

    // Steps the record until its status word becomes `word`; the number of steps, -1 when never.
    int stepsUntil(Record* record, const char* word, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            // A step may erase the record, so membership is looked up before the status is read.
            // The status is tested after the step, so at least one step is spent even if the word
            // stood there already.
            if (!logic()->actions.contains(record)) return -1;
            DestructionPlanLogic::runningGameItemAction(logic(), record);
            if (logic()->actions.contains(record) && record->isStatus(word)) return i;
        }
        return -1;
    }

    // Steps the record until its own step erases it; the number of steps, -1 when never.
    int stepsUntilErased(Record* record, int limit = 5000) {
        for (int i = 1; i <= limit; ++i) {
            // The step comes before the lookup, so the record must still be listed when this is
            // called. The erasing step itself is counted.
            DestructionPlanLogic::runningGameItemAction(logic(), record);
            if (!logic()->actions.contains(record)) return i;
        }
        return -1;
    }

    std::unique_ptr<SwapBoard> board;
};

TEST_F(ColorEffects, BirdWithAPlainPieceStrikesEveryPieceOfTheColourInTurn) {
    load("1B 2 2 2 2 2\n2 2 2 2 2 3\n4 5 4 5 4 5");
    SpecialMatchLogic::birdAndColor(logic(), {at(0, 0), at(0, 1)});
    Record* effect = running(T::BombSpecialColor);
    ASSERT_NE(effect, nullptr);

    // Each call goes on from where the last one stopped, so every number is the length of one
    // stage and the calls cannot change places.
    EXPECT_EQ(stepsUntil(effect, "init"), 1);
    EXPECT_EQ(stepsUntil(effect, "wait1"), 1);
    // Colour 2 stands on ten cells, five in each of the first two rows.
    EXPECT_EQ(effect->items.size(), 10u);
    EXPECT_EQ(stepsUntil(effect, "spread"), 12);
    EXPECT_EQ(stepsUntil(effect, "wait2"), 1);
    std::vector<int> strikeFrames;
    for (Record* strike : ofType(GameBoardActionArray::Main, T::AnimalSpreadBySpecialColor)) {
        strikeFrames.push_back(strike->frames);
        EXPECT_EQ(strike->to, at(0, 0));
        EXPECT_TRUE(strike->flagB);
    }
    // One strike every 3 frames, starting at 1: the tenth comes at 1 + 9 x 3 = 28.
    EXPECT_EQ(strikeFrames, (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28}));
    EXPECT_EQ(stepsUntil(effect, "bomb"), 92);
    // 3 x 10 + 80 steps in all: 108 so far, then bomb, wait3 and over.
    EXPECT_EQ(stepsUntilErased(effect), 3);
    std::vector<Record*> own = ofType(GameBoardActionArray::Special, T::CoverBySpecial);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->frames, 10);
    EXPECT_TRUE(own[0]->isStatus("kAnimal"));
    EXPECT_EQ(own[0]->value, 1);
}

TEST_F(ColorEffects, ColourEffectWithoutAColourKeepsItsStagesAndEnds) {
    load("1B 2");
    // Made by hand, with no colour set, so the effect has to look for one itself.
    Record* effect = Record::create(T::BombSpecialColor, 3000, std::vector<IntCoord>{at(0, 0), at(0, 1)});
    effect->state = Record::Running;
    logic()->actions.append(GameBoardActionArray::Special, effect);
    // Every piece is taken already, so the level logic finds no colour either.
    board->cell(0, 0)->status = ItemStatus::ColorMarked;
    board->cell(0, 1)->status = ItemStatus::ColorMarked;
    EXPECT_EQ(stepsUntil(effect, "wait1"), 2);
    EXPECT_TRUE(effect->items.empty());
    // The 2 steps before and these 78 make 80, which is 3 x n + 80 for n = 0 pieces: the fixed
    // waits stay although there is nothing to strike.
    EXPECT_EQ(stepsUntilErased(effect), 78);
    EXPECT_TRUE(ofType(GameBoardActionArray::Main, T::AnimalSpreadBySpecialColor).empty());
}

TEST_F(ColorEffects, BirdWithALineConvertsThePiecesAndSetsThemOffEveryTwentyFrames) {
    sys::srand(7);
    load("1B 4L 3 2\n2 3 2 3\n3 1 3 2");
    SpecialMatchLogic::birdAndLine(logic(), {at(0, 0), at(0, 1)});
    Record* effect = running(T::BombSpecialColorSpreadLine);
    ASSERT_NE(effect, nullptr);
    // Setting the colour before the first step settles the count of pieces: colour 2 stands at (0,
    // 3), (1, 0), (1, 2) and (2, 3).
    effect->color = 2;
    EXPECT_EQ(stepsUntil(effect, "wait1"), 2);
    ASSERT_EQ(effect->items.size(), 4u);
    EXPECT_EQ(stepsUntil(effect, "wait2"), 13);

    std::vector<Record*> conversions = ofType(GameBoardActionArray::Special, T::BombBirdSpreadFlyingLine);
    std::vector<int> frames;
    for (Record* r : conversions) frames.push_back(r->frames);
    // One conversion every 5 frames, starting at 1: the fourth comes at 1 + 3 x 5 = 16.
    EXPECT_EQ(frames, (std::vector<int>{1, 6, 11, 16}));
    for (Record* r : conversions) {
        // A single step finishes a conversion here, whatever its frames value is.
        DestructionPlanLogic::runningGameItemAction(logic(), r);
        EXPECT_TRUE(r->isStatus("Over"));
        GameItemData* cell = logic()->book.get(r->from);
        // The piece may become a line of either direction, so both types are accepted.
        EXPECT_TRUE(cell->specialType == SpecialType::Line || cell->specialType == SpecialType::Column);
    }

    EXPECT_EQ(stepsUntil(effect, "bombTime"), 82);
    std::vector<Record*> own = ofType(GameBoardActionArray::Special, T::CoverBySpecial);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->frames, 1);

    // Counts the pieces still waiting: each carries the bird's cell in spreadFrom until it is set
    // off.
    auto marked = [this]() {
        int n = 0;
        for (GameItemData* cell : logic()->book.view.items) n += cell->spreadFrom == at(0, 0) ? 1 : 0;
        return n;
    };
    // The countdown stood at 3000 when "bombTime" began, so the first piece went off at once.
    ASSERT_EQ(marked(), 3);
    // 41 is no multiple of 20, so this step sets nothing off. The loop below then writes 60, 40
    // and 20, and each step takes one more piece, leaving 2, 1 and 0.
    effect->frames = 41;
    DestructionPlanLogic::runningGameItemAction(logic(), effect);
    EXPECT_EQ(marked(), 3);
    for (int left = 2; left >= 0; --left) {
        effect->frames = 20 * (left + 1);
        DestructionPlanLogic::runningGameItemAction(logic(), effect);
        EXPECT_EQ(marked(), left);
        EXPECT_TRUE(effect->isStatus("bombTime"));
    }
    // Setting off the last piece does not end the stage. It takes one more step at 20, with no
    // piece left, to reach "wait3".
    effect->frames = 20;
    DestructionPlanLogic::runningGameItemAction(logic(), effect);
    EXPECT_TRUE(effect->isStatus("wait3"));
    EXPECT_EQ(stepsUntilErased(effect), 3);
}

TEST_F(ColorEffects, BirdWithBirdDelaysEachCellByItsDistance) {
    load(plainPage(9));
    board->cell(0, 0)->specialType = SpecialType::Bird;
    board->cell(0, 1)->specialType = SpecialType::Bird;
    SpecialMatchLogic::birdAndBird(logic(), {at(0, 0), at(0, 1)});
    Record* birds = running(T::BombBirdBird);
    ASSERT_NE(birds, nullptr);
    // Planted so that the "over" step has an entry to clear.
    logic()->coveredCells[at(4, 4)] = true;

    // Writing the status jumps straight to this stage, without the steps that lead up to it.
    birds->status = "step";
    DestructionPlanLogic::runningGameItemAction(logic(), birds);
    EXPECT_TRUE(logic()->holdFalling);
    birds->status = "over";
    DestructionPlanLogic::runningGameItemAction(logic(), birds);
    EXPECT_TRUE(logic()->coveredCells.empty());

    std::vector<Record*> delays = ofType(GameBoardActionArray::Destroy, T::BombSpecialColorColorDelay);
    // One delay for each of the 9 x 9 cells, the two birds' own included; the bird record's value
    // holds the same number.
    ASSERT_EQ(delays.size(), 81u);
    EXPECT_EQ(birds->value, 81);
    for (Record* d : delays) {
        // The distance is rows plus columns from (0, 0), at 5 frames each: (2, 3) waits 25 frames
        // and the far corner (8, 8) waits 80.
        EXPECT_EQ(d->frames, 5 * (d->from.row + d->from.column)) << std::string(d->from);
        EXPECT_FLOAT_EQ(d->factor, 5.0f);
    }
    EXPECT_EQ(delays.back()->frames, 80);

    // The first 80 reports must leave the status empty; the 81st turns it to "finished", and one
    // step later the record is erased and falling is released.
    for (size_t i = 0; i + 1 < delays.size(); ++i) delays[i]->callback();
    EXPECT_TRUE(birds->status.empty());
    delays.back()->callback();
    EXPECT_TRUE(birds->isStatus("finished"));
    EXPECT_EQ(stepsUntilErased(birds), 1);
    EXPECT_FALSE(logic()->holdFalling);
    // A late report after the bird record is gone touches nothing.
    delays.front()->callback();
}

TEST_F(ColorEffects, ButterflyWithButterflyReleasesThreeButterfliesOfRandomColours) {
    sys::srand(11);
    load("bfly/2 bfly/3[gold]\n1 4");
    SpecialMatchLogic::butterflyAndButterfly(logic(), {at(0, 0), at(0, 1)});
    Record* pair = running(T::BombButterflyButterfly);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(stepsUntil(pair, "start"), 1);
    EXPECT_EQ(stepsUntil(pair, "Over"), 1);
    std::vector<Record*> flies = ofType(GameBoardActionArray::Special, T::BombSpecialButterfly);
    ASSERT_EQ(flies.size(), 3u);
    // The colours are random, so only their range is checked. The position from is unset: these
    // butterflies start from no cell of the page.
    for (Record* fly : flies) {
        EXPECT_EQ(fly->value, Tile::Butterfly);
        EXPECT_GE(fly->color, 1);
        EXPECT_LE(fly->color, 6);
        EXPECT_EQ(fly->frames, 3000);
        EXPECT_TRUE(fly->from.isnpos());
        EXPECT_EQ(fly->mode, 1);
    }
    EXPECT_EQ(stepsUntilErased(pair), 1);
}

TEST_F(ColorEffects, LineWithButterflyReleasesOneButterflyCarryingTheLine) {
    load("bfly/2 3L\n1 4");
    // The butterfly's cell is passed first and the line's second. The record then takes color 2
    // from the butterfly and subColor 3 from the line.
    SpecialMatchLogic::lineAndButterfly(logic(), {at(0, 0), at(0, 1)}, Tile::Line);
    Record* pair = running(T::BombLineButterfly);
    ASSERT_NE(pair, nullptr);
    DestructionPlanLogic::runningGameItemAction(logic(), pair);
    EXPECT_EQ(pair->color, 2);
    EXPECT_EQ(pair->subColor, 3);
    DestructionPlanLogic::runningGameItemAction(logic(), pair);
    std::vector<Record*> flies = ofType(GameBoardActionArray::Special, T::BombSpecialButterfly);
    ASSERT_EQ(flies.size(), 1u);
    // What is carried is told by value, and its colour by subColor; ButterflyLanding checks that
    // subColor becomes the colour of the record made on landing.
    EXPECT_EQ(flies[0]->value, Tile::Line);
    EXPECT_EQ(flies[0]->subColor, 3);
    EXPECT_EQ(stepsUntilErased(pair), 1);
}

TEST_F(ColorEffects, PassIsTakenLikeAnEmptyStatus) {
    for (T type : {T::BombSpecialColor, T::BombSpecialColorSpreadLine, T::BombSpecialColorSpreadWrap,
                   T::BombSpecialColorSpreadButterfly, T::BombButterflyButterfly, T::BombWrapButterfly,
                   T::BombLineButterfly}) {
        std::vector<std::string> next;
        for (const char* word : {"", "Pass"}) {
            // Each word starts on a fresh board, so the first run cannot influence the second. The
            // status is copied out because the next load replaces the board.
            load("1B 2\n3 4");
            Record* r = Record::create(type, 3000, std::vector<IntCoord>{at(0, 0), at(0, 1)});
            r->state = Record::Running;
            r->status = word;
            logic()->actions.append(GameBoardActionArray::Special, r);
            DestructionPlanLogic::runningGameItemAction(logic(), r);
            next.push_back(r->status);
        }
        EXPECT_EQ(next[0], next[1]) << static_cast<int>(type);
        // Two empty results would be equal as well, so this makes sure that the step moved the
        // record on.
        EXPECT_FALSE(next[0].empty()) << static_cast<int>(type);
    }
}

TEST_F(ColorEffects, ButterflyLanding) {
    struct Case {
        const char* name;
        int value;
        IntCoord to;
        // None marks the case in which landing makes no record.
        T made;
    };
    const Case cases[] = {
        {"outside the page", 23, at(5, 5), T::None},
        {"carrying a wrap", 56, at(1, 1), T::BombSpecialWrap},
        {"carrying a column", 55, at(1, 1), T::BombSpecialColumn},
        {"carrying a line", 54, at(1, 1), T::BombSpecialLine},
    };
    for (const Case& c : cases) {
        load("1 2\n3 4");
        // Takes the place of the reservation that picking a target leaves on the cell.
        board->cell(1, 1)->spreadCount = 1;
        Record* fly = Record::create(T::BombSpecialButterfly, 3000);
        fly->state = Record::Running;
        fly->value = c.value;
        fly->subColor = 5;
        fly->mode = 3;
        fly->to = c.to;
        logic()->actions.append(GameBoardActionArray::Special, fly);
        DestructionPlanLogic::runningGameItemAction(logic(), fly);
        EXPECT_TRUE(logic()->actions.contains(fly)) << c.name;
        // The first step keeps the butterfly in flight; writing "over" makes the next step land
        // it.
        fly->status = "over";
        DestructionPlanLogic::runningGameItemAction(logic(), fly);
        EXPECT_FALSE(logic()->actions.contains(fly)) << c.name;
        std::vector<Record*> left = list(GameBoardActionArray::Special);
        if (c.made == T::None) {
            // With a target of (5, 5) on a 2 x 2 page nothing is made and the reservation at (1,
            // 1) stays. The checks after this block read left[0], so the case has to end here.
            EXPECT_TRUE(left.empty()) << c.name;
            EXPECT_EQ(board->cell(1, 1)->spreadCount, 1) << c.name;
            continue;
        }
        ASSERT_EQ(left.size(), 1u) << c.name;
        EXPECT_EQ(left[0]->type, c.made) << c.name;
        EXPECT_EQ(left[0]->from, c.to) << c.name;
        // The colour comes from the butterfly's subColor, not from its color, and mode is handed
        // on unchanged.
        EXPECT_EQ(left[0]->color, 5) << c.name;
        EXPECT_EQ(left[0]->mode, 3) << c.name;
        // A wrap gets no time limit, while a line or a column gets 30 frames.
        EXPECT_EQ(left[0]->frames, c.made == T::BombSpecialWrap ? Record::NO_TIMEOUT : 30) << c.name;
        EXPECT_EQ(board->cell(1, 1)->spreadCount, 0) << c.name;
    }
}

TEST_F(ColorEffects, BirdsOwnCellIsEmptiedWhenItsRecordEnds) {
    load("1 2");
    Record* own = Record::create(T::CoverBySpecial, 10, std::vector<IntCoord>{at(0, 0)});
    own->status = "kAnimal";
    own->state = Record::Running;
    logic()->actions.append(GameBoardActionArray::Special, own);
    // While the state is Running, the step sets flagA and keeps the record. Once the state is
    // Done, the next step erases the record and the cell stops being an animal. The test changes
    // the state itself and does not wait for the 10 frames.
    ColorEffectLogic::runGameItemSpecialCoverAction(logic(), own);
    EXPECT_TRUE(own->flagA);
    EXPECT_TRUE(logic()->actions.contains(own));
    own->state = Record::Done;
    ColorEffectLogic::runGameItemSpecialCoverAction(logic(), own);
    EXPECT_FALSE(logic()->actions.contains(own));
    EXPECT_NE(board->cell(0, 0)->kind, Tile::Animal);
}

}  // namespace
