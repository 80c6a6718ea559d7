/*
 * Runs floor, conveyor, lift and cover records through the board and checks what they leave in the
 * model and in the sprite slots. The parameterised test plays each case twice, undrawn and drawn,
 * and compares a line of text per frame, so drawing may not change the result or its timing. The
 * fixture tests look mainly at the sprites: which one ends in which layer, its z order and when
 * its record goes. Both rest on open, queueOn and step, where step runs an engine frame first and
 * the logic's pass over its lists second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameTarget.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "view/BoardViewFloor.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using m3test::BoardStage;
using T = GameItemActionType;
constexpr int MAIN = GameBoardActionArray::Main;
constexpr int DESTROY = GameBoardActionArray::Destroy;

const IntCoord A{0, 0, 0}, RIGHT{0, 1, 0}, FAR{0, 2, 0};

// One record to play: the board text, the list it is queued on, its type, duration and cells.
// prepare may be null, and play then leaves the record as it was queued.
struct RecordCase {
    const char* name;
    const char* board;
    int list;
    T type;
    float frames;
    IntCoord from, to;
    // Fills in what the record's maker gives it besides its cells.
    std::function<void(BoardStage&, GameBoardActionDataSet*)> prepare;
};

// Gives the record a copy of the item in its start cell, so the record keeps what it carries even
// when the cell changes. The record's from must be set and lie on the board.
void carries(BoardStage& stage, GameBoardActionDataSet* record) {
    record->item = stage.logic->book.get(record->from)->copy();
}

// The goals these records count toward.
std::vector<GameTarget> floorGoals() {
    std::vector<GameTarget> goals;
    for (const char* key : {"103_0", "90_0", "301_0", "160_0", "8_0", "45_0"}) goals.emplace_back(key, 9);
    return goals;
}

std::string goalsText(const GameBoardLogic* logic) {
    std::string text = " score " + std::to_string(logic->score);
    for (const GameTarget& target : logic->targets.targets) text += " " + target.key + ":" + std::to_string(target.count);
    return text;
}

std::unique_ptr<BoardStage> open(const char* board, bool drawing) {
    BoardStage::Options options = BoardStage::onStage(false);
    options.drawing = drawing;
    options.viewUpdates = true;
    options.goals = floorGoals();
    auto stage = std::make_unique<BoardStage>(board, options);
    if (drawing) GameBoardView::loadSheets();
    return stage;
}

// An engine frame, then the logic's pass over its lists (the falling and matching state's).
void step(BoardStage& stage) {
    BoardStage::frames(1);
    stage.logic->fallingMatchUpdate(BoardStage::FRAME);
}

GameBoardActionDataSet* queueOn(BoardStage& stage, int list, T type, float frames, const IntCoord& from,
                                const IntCoord& to) {
    GameBoardActionDataSet* record = stage.queue(list, type, frames, from, to);
    stage.logic->needCheckFalling = true;
    return record;
}

// Per frame: the board, and the record's state and word while its list holds it.
std::vector<std::string> play(const RecordCase& c, bool drawing) {
    std::unique_ptr<BoardStage> stage = open(c.board, drawing);
    GameBoardActionDataSet* record = queueOn(*stage, c.list, c.type, c.frames, c.from, c.to);
    if (c.prepare) c.prepare(*stage, record);
    std::vector<std::string> frames;
    for (int frame = 0; frame < 90; ++frame) {
        step(*stage);
        std::string line = stage->detailed() + goalsText(stage->logic);
        // The record is read only while its list holds it; after that the pointer may no longer be
        // valid, and the line shows the board and the goals alone.
        if (stage->logic->actions.contains(record))
            line += " state " + std::to_string(record->state) + " word " + record->status + " to " +
                    std::string(record->to);
        frames.push_back(line);
    }
    // The stage goes first and then the pool, so that objects still waiting in the pool are
    // released before the next run builds its stage.
    stage.reset();
    eng::AutoreleasePool::current().clear();
    return frames;
}

class FloorAndCoverRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(FloorAndCoverRecords, DrawnAndUndrawnReachTheSameModelAndWordsFrameForFrame) {
    const RecordCase& c = GetParam();
    std::vector<std::string> undrawn = play(c, false);
    std::vector<std::string> drawn = play(c, true);
    ASSERT_EQ(undrawn.size(), drawn.size());
    // Stops at the first differing frame, since later ones may only follow from it. The message
    // counts frames from 1, so index 12 prints as frame 13.
    for (size_t i = 0; i < undrawn.size(); ++i) ASSERT_EQ(undrawn[i], drawn[i]) << "frame " << i + 1;
}

const char* const PLAIN = "1 2 3\n2 3 1\n3 1 2\n";

const RecordCase CASES[] = {
    {"GoldFloor", PLAIN, MAIN, T::GoldFloorProduct, -1, A, IntCoord::NPOS, nullptr},
    {"DyeFloor", "1[dye2] 2 3\n2 3 1\n3 1 2\n", MAIN, T::DyeFloor, -1, A, IntCoord::NPOS,
     [](BoardStage&, GameBoardActionDataSet* r) { r->color = 2; }},
    {"CollectFloor", "1[coll1] 2 3\n2 3 1\n3 1 2\n", MAIN, T::CollectFloor, -1, A, IntCoord::NPOS, nullptr},
    {"FlipFloor", "1[flip1] 2 3\n2 3 1\n3 1 2\n", MAIN, T::FlipFloor, -1, A, IntCoord::NPOS, nullptr},
    {"ConveyorStep", "1[conv4] 2[conv4] 3\n2 3 1\n3 1 2\n", MAIN, T::ConveyorFloor, -1, A, RIGHT, &carries},
    {"ConveyorPortal", "1[conv4,cin] 2 3[conv4,cout]\n2 3 1\n3 1 2\nportal r0c0 -> r0c2\n", MAIN,
     T::ConveyorFloor, -1, A, RIGHT, &carries},
    {"Lift", "1[lift] 2 3\n2 3 1\n3 1 2\n", MAIN, T::Lift, -1, A, FAR,
     [](BoardStage& stage, GameBoardActionDataSet* r) {
         carries(stage, r);
         r->cells = {RIGHT, FAR};
     }},
    {"IceBroken", "1[ice1] 2 3\n2 3 1\n3 1 2\n", DESTROY, T::IceDec, GameBoardActionDataSet::NO_TIMEOUT, A,
     IntCoord::NPOS, [](BoardStage&, GameBoardActionDataSet* r) { r->broken = true; }},
    {"IceHit", "1[ice2] 2 3\n2 3 1\n3 1 2\n", DESTROY, T::IceDec, GameBoardActionDataSet::NO_TIMEOUT, A,
     IntCoord::NPOS, nullptr},
    {"Lock", "1[lock] 2 3\n2 3 1\n3 1 2\n", DESTROY, T::LockDec, GameBoardActionDataSet::NO_TIMEOUT, A,
     IntCoord::NPOS, nullptr},
    {"Ingredient", "ing(0) 2 3\n2 3 1\n3 1 2\n", DESTROY, T::CollectIngredient, GameBoardActionDataSet::NO_TIMEOUT,
     A, IntCoord::NPOS, nullptr},
    {"BuriedGem", "dig2 2 3\n2 3 1\n3 1 2\n", DESTROY, T::DigJewelDec, 18, A, IntCoord::NPOS, nullptr},
    {"HoneyPuddle", "1[honey] 2 3\n2 3 1\n3 1 2\n", DESTROY, T::HoneyPuddleDec, GameBoardActionDataSet::NO_TIMEOUT,
     A, IntCoord::NPOS, nullptr},
    {"Fence", "1 |1 2 3\n2 3 1\n3 1 2\n", DESTROY, T::FenceDec, GameBoardActionDataSet::NO_TIMEOUT, RIGHT,
     IntCoord::NPOS,
     [](BoardStage&, GameBoardActionDataSet* r) {
         r->value = 2;
         r->broken = true;
     }},
    {"Moss", "1[moss] 2 3\n2 3 1\n3 1 2\n", DESTROY, T::MossBreak, GameBoardActionDataSet::NO_TIMEOUT, A,
     IntCoord::NPOS, nullptr},
};

// The case names become part of the test names, so they must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Types, FloorAndCoverRecords, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// ---- the drawn floors ----

class DrawnFloorRecords : public ::testing::Test {
protected:
    void TearDown() override {
        stage.reset();
        eng::AutoreleasePool::current().clear();
    }
    // Replaces the fixture's stage and queues one record on the main list. Only a conveyor record
    // gets its carried item here; a lift also needs its path, so the lift test queues its own.
    GameBoardActionDataSet* queue(const char* board, T type, const IntCoord& from, const IntCoord& to = IntCoord::NPOS,
                                  bool drawing = true) {
        stage = open(board, drawing);
        GameBoardActionDataSet* record = queueOn(*stage, MAIN, type, -1, from, to);
        if (type == T::ConveyorFloor) carries(*stage, record);
        return record;
    }
    // Frames until the record has gone (at most the budget).
    int untilGone(GameBoardActionDataSet* record, int budget = 120) {
        for (int frame = 1; frame <= budget; ++frame) {
            step(*stage);
            if (!stage->logic->actions.contains(record)) return frame;
        }
        return -1;
    }
    TileSprite* at(const IntCoord& c, TileZOrder layer) const { return stage->view->getTileSprite(c, layer); }

    std::unique_ptr<BoardStage> stage;
};

TEST_F(DrawnFloorRecords, AGoldFloorIsLaidInACellThatHadNone) {
    GameBoardActionDataSet* record = queue(PLAIN, T::GoldFloorProduct, A);
    ASSERT_EQ(nullptr, at(A, TileLayer::GoldFloor));
    EXPECT_GT(untilGone(record), 0);
    TileSprite* gold = at(A, TileLayer::GoldFloor);
    ASSERT_NE(nullptr, gold);
    EXPECT_EQ(Tile::GoldFloor, gold->getKind());
    EXPECT_EQ(stage->view->getContainer(), gold->getParent());
}

TEST_F(DrawnFloorRecords, TheDyedPieceTakesItsColourBeforeTheRecordEnds) {
    GameBoardActionDataSet* record = queue("1[dye2] 2 3\n2 3 1\n3 1 2\n", T::DyeFloor, A);
    record->color = 2;
    TileSprite* piece = at(A, TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    ASSERT_EQ(1, piece->getColor());
    // 0 stands for not seen yet. If the record outlives the 30 frames, gone stays 0 and the
    // comparison of coloured with gone fails.
    int coloured = 0, gone = 0;
    for (int frame = 1; frame <= 30 && !gone; ++frame) {
        step(*stage);
        if (!coloured && at(A, TileLayer::Main)->getColor() == 2) coloured = frame;
        if (!stage->logic->actions.contains(record)) gone = frame;
    }
    EXPECT_GT(coloured, 0);
    EXPECT_LT(coloured, gone);
    // The same sprite, never rebuilt from the model meanwhile.
    EXPECT_EQ(piece, at(A, TileLayer::Main));
    EXPECT_EQ(2, stage->cell(0, 0)->property.color);
}

TEST_F(DrawnFloorRecords, TheCollectFloorMarksItsPieceDrawnOrNot) {
    for (bool drawing : {false, true}) {
        queue("1[coll1] 2 3\n2 3 1\n3 1 2\n", T::CollectFloor, A, IntCoord::NPOS, drawing);
        // A bare engine frame without the fallingMatchUpdate that step would add: the mark has to
        // be there before that pass comes.
        BoardStage::frames(1);
        EXPECT_EQ(ItemStatus::Blasted, stage->cell(0, 0)->status) << drawing;
        // open builds the new stage before the assignment drops the old one, so the reset keeps
        // two stages from existing at once.
        stage.reset();
    }
}

// ---- conveyor ----

TEST(ConveyorEntryPoint, IsOneCellBackAlongTheBeltUnderTheExit) {
    BoardStage::Options options = BoardStage::headless(1);
    // Belt kinds 130 to 141 are written conv1 to conv12.
    struct Case {
        const char* belt;
        IntCoord entry;
    };
    const IntCoord exit{1, 1, 0};
    // The exit is the middle cell, and the belt under it decides. Kinds that move down take
    // content from the cell above, {0, 1}; those moving left take it from {1, 2}, those moving
    // right from {1, 0} and those moving up from {2, 1}.
    const Case cases[] = {
        {"conv2", {0, 1, 0}}, {"conv7", {0, 1, 0}}, {"conv9", {0, 1, 0}}, {"conv3", {1, 2, 0}},
        {"conv6", {1, 2, 0}}, {"conv10", {1, 2, 0}}, {"conv4", {1, 0, 0}}, {"conv8", {1, 0, 0}},
        {"conv12", {1, 0, 0}}, {"conv1", {2, 1, 0}}, {"conv5", {2, 1, 0}}, {"conv11", {2, 1, 0}},
    };
    for (const Case& c : cases) {
        BoardStage stage(std::string("1 2 3\n2 3[") + c.belt + "] 1\n3 1 2\n", options);
        EXPECT_EQ(c.entry, BoardViewFloor::conveyorEntryPoint(stage.logic, exit)) << c.belt;
    }
    // No belt under the exit: the content comes in from the exit itself.
    BoardStage bare(PLAIN, options);
    EXPECT_EQ(exit, BoardViewFloor::conveyorEntryPoint(bare.logic, exit));
    EXPECT_EQ(eng::Vec2(0.0f, 0.0f), BoardViewFloor::cellOffset(exit, exit));
    // The offset points from the first cell to the second: one column right is 70 and two rows up
    // is 140, since y grows while the row number falls.
    EXPECT_EQ(eng::Vec2(70.0f, 140.0f), BoardViewFloor::cellOffset({2, 0, 0}, {0, 1, 0}));
}

const char* const PORTAL_PAIR = "1[conv4,cin] 2 3[conv4,cout]\n2 3 1\n3 1 2\nportal r0c0 -> r0c2\n";

TEST_F(DrawnFloorRecords, ContentThroughAPortalPairEndsInTheExitsCellDrawnOrNot) {
    for (bool drawing : {false, true}) {
        GameBoardActionDataSet* record = queue(PORTAL_PAIR, T::ConveyorFloor, A, RIGHT, drawing);
        TileSprite* piece = drawing ? at(A, TileLayer::Main) : nullptr;
        step(*stage);
        // The record was queued with RIGHT as its target; its first step replaces that with the
        // partner's cell named in the portal line.
        EXPECT_EQ(FAR, record->to) << drawing;
        EXPECT_GT(untilGone(record), 60) << drawing;
        EXPECT_EQ(1, stage->cell(0, 2)->property.color) << drawing;
        if (drawing) {
            EXPECT_EQ(piece, at(FAR, TileLayer::Main));
            EXPECT_EQ(nullptr, stage->view->getItemView(FAR)->getItemSprite(TileLayer::TransferClip));
            EXPECT_EQ(nullptr, stage->view->getItemView(A)->getItemSprite(TileLayer::Transfer));
        }
        stage.reset();
    }
}

TEST_F(DrawnFloorRecords, APortalNamingNoPartnerMovesAsAPlainBeltStep) {
    GameBoardActionDataSet* record = queue("1[conv4,cin] 2 3\n2 3 1\n3 1 2\n", T::ConveyorFloor, A, RIGHT);
    TileSprite* piece = at(A, TileLayer::Main);
    EXPECT_GT(untilGone(record), 60);
    EXPECT_EQ(piece, at(RIGHT, TileLayer::Main));
}

TEST_F(DrawnFloorRecords, TheCarriedSpritesLandInTheLayersTheyRodeIn) {
    GameBoardActionDataSet* record = queue("1[conv4] 2[conv4] 3\n2 3 1\n3 1 2\n", T::ConveyorFloor, A, RIGHT);
    TileSprite* piece = at(A, TileLayer::Main);
    // A furball riding on top of the piece.
    TileSprite* furball = TileSprite::create(Tile::Furball);
    ASSERT_NE(nullptr, furball);
    // The furball is put only into the view and not into the model, so this tests that the belt
    // takes along what stands in the sprite slots.
    stage->view->setTileSprite(A, TileLayer::Furball, furball, eng::Vec2());
    EXPECT_GT(untilGone(record), 60);
    EXPECT_EQ(piece, at(RIGHT, TileLayer::Main));
    EXPECT_EQ(furball, at(RIGHT, TileLayer::Furball));
    // On landing, each sprite has to stand at its layer plus its own offset, whatever z order it
    // had on the way.
    EXPECT_EQ(TileLayer::Main + piece->getLocalZOrderOffset(), piece->getLocalZOrder());
    EXPECT_EQ(TileLayer::Furball + furball->getLocalZOrderOffset(), furball->getLocalZOrder());
    EXPECT_EQ(stage->view->getGameItemPosInView(RIGHT), piece->getPosition());
}

TEST_F(DrawnFloorRecords, NoCopiesStayInTheExitsClipAfterTwoMoves) {
    stage = open(PORTAL_PAIR, true);
    ItemView* exit = stage->view->getItemView(FAR);
    // Both moves use the same stage, so anything the first one leaves in the exit's clip would
    // still be there for the second. carries copies whatever A holds at that moment.
    for (int move = 0; move < 2; ++move) {
        GameBoardActionDataSet* record = queueOn(*stage, MAIN, T::ConveyorFloor, -1, A, RIGHT);
        carries(*stage, record);
        EXPECT_GT(untilGone(record), 60) << move;
        EXPECT_EQ(nullptr, exit->getItemSprite(TileLayer::TransferClip)) << move;
    }
}

// ---- lift ----

TEST_F(DrawnFloorRecords, ALiftCarriesItsCellsSpritesAlongItsPathAndEndsWithThem) {
    stage = open("1[lift] 2 3\n2 3 1\n3 1 2\n", true);
    TileSprite* lift = at(A, TileLayer::Floor);
    TileSprite* piece = at(A, TileLayer::Main);
    ASSERT_NE(nullptr, lift);
    ASSERT_NE(nullptr, piece);
    GameBoardActionDataSet* record = queueOn(*stage, MAIN, T::Lift, -1, A, FAR);
    carries(*stage, record);
    record->cells = {RIGHT, FAR};
    // Two cells of 0.2 s.
    EXPECT_EQ(25, untilGone(record));
    step(*stage);
    // The lift itself is a sprite in the floor layer that travels with its load, so both slots
    // move to FAR and the start cell's floor is left empty.
    EXPECT_EQ(lift, at(FAR, TileLayer::Floor));
    EXPECT_EQ(piece, at(FAR, TileLayer::Main));
    EXPECT_EQ(nullptr, at(A, TileLayer::Floor));
}

}  // namespace
