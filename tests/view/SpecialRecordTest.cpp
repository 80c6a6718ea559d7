/*
 * Plays single records of the special pieces and the colour booster on a small board and compares
 * what the record says with what the board shows. The record tests build a BoardStage from board
 * notation and queue one record. They then either play frames, acting as the logic that answers
 * the words "step" and "over", or call DestructionPlanLogic::runViewAction once and look at the
 * board right after the step. The beam tests call BoardViewSpecial::playBirdSpread directly and
 * count its end callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/RecordingForm.h"
#include "resolve/DestructionPlanLogic.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

// The drawn records of the special pieces and the colour booster: their words keep the frames
// of the undrawn board, and their sprites play beside them.

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

// A and B are the first and second cells of the notation's first line, so in "1 0B 3" the bird
// stands on B.
const IntCoord A{0, 0, 0};
const IntCoord B{0, 1, 0};

m3test::BoardStage::Options staged(bool drawing, bool form) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(form);
    // The drawing flag picks the drawn or the undrawn run; the form flag both adds the form and
    // lets it run the callbacks it is given.
    options.drawing = drawing;
    options.viewUpdates = true;
    options.formRunsCallbacks = form;
    return options;
}

// Keeps a sprite alive so that the test can look at it after it leaves the board.
struct Watched {
    // Takes one reference, which the destructor gives back. Null is accepted, so a test can check
    // the pointer afterwards.
    explicit Watched(TileSprite* watched) : sprite(watched) {
        if (sprite) sprite->retain();
    }
    ~Watched() {
        if (sprite) sprite->release();
    }
    TileSprite* sprite;
};

// The frames at which the record's words came, the logic's part played by the test: it takes
// "step" (clearing it) and lets the record go on "over".
std::vector<std::string> wordsOf(m3test::BoardStage& stage, Record* record, int frames = 60) {
    std::vector<std::string> seen;
    // The record is looked up by its pointer before anything is read from it, so the loop ends
    // without touching it again once "over" has erased it. The frame limit keeps a record that
    // does not end from hanging the test.
    for (int frame = 1; frame <= frames && stage.logic->actions.contains(record); ++frame) {
        m3test::BoardStage::frames(1);
        if (record->status.empty()) continue;
        // The frame number is part of the entry: a "step" on the twelfth frame is noted as "12
        // step", so the same word at another time compares as different. A word other than "step"
        // or "over" is left standing and noted again on each frame it lasts.
        seen.push_back(std::to_string(frame) + " " + record->status);
        if (record->isStatus("step")) {
            record->status.clear();
        } else if (record->isStatus("over")) {
            stage.logic->actions.erase(record);
        }
    }
    return seen;
}

TEST(SpecialRecords, WordsComeOnTheSameFramesDrawnOrNot) {
    struct Case {
        const char* name;
        T type;
        std::vector<int> ints;
    };
    const Case cases[] = {
        {"a piece changes kind", T::ItemTransform, {3, 4}},
        {"a piece changes kind, no numbers", T::ItemTransform, {}},
        {"moves are added", T::AddStep, {1, 2}},
        {"the colour booster", T::ItemColor, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words[2];
        // Each pass has a stage of its own, gone before the next is built. The bool serves as the
        // index: words[0] is the undrawn run, words[1] the drawn one.
        for (bool drawing : {false, true}) {
            m3test::BoardStage stage("1 2 3\n4 5 6\n", staged(drawing, true));
            Record* record = stage.queue(GameBoardActionArray::Main, c.type, -1, A);
            record->ints = c.ints;
            record->color = 4;
            words[drawing] = wordsOf(stage, record);
        }
        // Two runs without any word would compare equal, so the undrawn run must have said
        // something.
        EXPECT_FALSE(words[0].empty()) << c.name;
        EXPECT_EQ(words[0], words[1]) << c.name;
    }
}

TEST(SpecialRecords, ATransformWithoutNumbersAsksTheFormForNothing) {
    m3test::BoardStage stage("1 2 3\n", staged(true, true));
    Record* record = stage.queue(GameBoardActionArray::Main, T::ItemTransform, -1, A);
    m3test::BoardStage::frames(1);
    std::vector<m3test::RecordingForm::Call> calls = stage.form->callsOf("playItemChangeFlyEffect");
    // The form is still called once; the record's empty ints reach it as 0 and 0.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(0, calls[0].ints.at(0));
    EXPECT_EQ(0, calls[0].ints.at(1));
    EXPECT_TRUE(stage.logic->actions.contains(record));
}

TEST(SpecialRecords, TheTransformedAndRecolouredPiecesShowTheModel) {
    struct Case {
        const char* name;
        T type;
    };
    for (const Case& c : {Case{"kind", T::ItemTransform}, Case{"colour", T::ItemColor}}) {
        m3test::BoardStage stage("1 2 3\n", staged(true, true));
        Record* record = stage.queue(GameBoardActionArray::Main, c.type, -1, A);
        record->color = 4;
        // The logic's change on "step": a line, or the new colour.
        GameItemData* cell = stage.cell(0, 0);
        // Stands in for the logic as wordsOf does, but has to change the cell in the same frame in
        // which it takes "step", so that the record goes on with the changed model.
        for (int frame = 0; frame < 90 && stage.logic->actions.contains(record); ++frame) {
            m3test::BoardStage::frames(1);
            if (record->isStatus("step")) {
                record->status.clear();
                if (c.type == T::ItemTransform) cell->specialType = SpecialType::Line;
                if (c.type == T::ItemColor) cell->property.color = 4;
            } else if (record->isStatus("over")) {
                stage.logic->actions.erase(record);
            }
        }
        // The comparison comes 30 frames after the loop, so it judges the sprite that stays on the
        // cell.
        m3test::BoardStage::frames(30);
        TileSprite* shown = stage.view->getTileSprite(A, TileLayer::Main);
        ASSERT_NE(nullptr, shown) << c.name;
        TileSprite::Property wanted = TileSprite::propertyFor(cell, TileLayer::Main, false);
        EXPECT_EQ(wanted.kind, shown->getKind()) << c.name;
        EXPECT_EQ(wanted.color, shown->getColor()) << c.name;
    }
}

class ColourBombBeam : public ::testing::Test {
protected:
    // Runs before each test and again by hand for each case of the first one. Assigning a new
    // stage alone would construct it before the old one is destroyed, so the old one is let go
    // first.
    void SetUp() override {
        // One stage at a time: a stage puts the process back as it found it when it goes.
        stage.reset();
        stage = std::make_unique<m3test::BoardStage>("1 0B 3\n", staged(true, false));
    }
    // The piece on A is struck and the bird stands on B. The callback writes through the done
    // pointer, so the caller's counter has to live until the beam has ended.
    void beam(bool shake, int* done) {
        GameBoardView* view = stage->view;
        BoardViewSpecial::playBirdSpread(view, view->getItemView(A), view->getItemView(B), shake,
                                         [done] { ++*done; });
    }
    std::unique_ptr<m3test::BoardStage> stage;
};

TEST_F(ColourBombBeam, TheStruckPieceShakesOnlyWhenAskedAndStillThere) {
    struct Case {
        const char* name;
        bool shake;
        bool replaced;
        bool shakes;
    };
    for (const Case& c : {Case{"shaken", true, false, true}, Case{"shake flag clear", false, false, false},
                          Case{"replaced meanwhile", true, true, false}}) {
        SetUp();
        GameBoardView* view = stage->view;
        view->showDarkLayer({A});
        int done = 0;
        beam(c.shake, &done);
        // Holding the struck sprite keeps its memory in use, so a sprite that replaces it cannot
        // turn up at the same address.
        Watched struck(view->getTileSprite(A, TileLayer::Main));
        ASSERT_NE(nullptr, struck.sprite) << c.name;
        if (c.replaced) view->updateTileSprite(A, TileLayer::Main, false);
        m3test::BoardStage::frames(10);
        // Looked up anew, because in the last case another sprite stands on A by now; that one
        // must be at rest although shaking was asked for.
        TileSprite* now = view->getTileSprite(A, TileLayer::Main);
        ASSERT_NE(nullptr, now) << c.name;
        EXPECT_EQ(c.shakes, now->getNumberOfRunningActions() > 0) << c.name;
        EXPECT_EQ(1, done) << c.name;
        // The darkening of A is taken off whether or not the piece shakes.
        EXPECT_EQ(0, view->getDarkLayerCount()) << c.name;
    }
}

TEST_F(ColourBombBeam, WithoutABirdSpriteThereIsNoBeamButItEndsOnce) {
    GameBoardView* view = stage->view;
    // With the sprite gone from B there is nothing for a beam to start from, yet the end callback
    // still has to come.
    view->eraseTileSprite(B, TileLayer::Main)->removeFromParent();
    view->showDarkLayer({A});
    // Darkened twice and found at 1 below: the end of the beam takes off one darkening, not all of
    // them.
    view->showDarkLayer({A});
    int done = 0;
    beam(true, &done);
    m3test::BoardStage::frames(10);
    EXPECT_EQ(1, done);
    EXPECT_EQ(1, view->getDarkLayerCount());
    EXPECT_EQ(0, view->getTileSprite(A, TileLayer::Main)->getNumberOfRunningActions());
}

}  // namespace

namespace {

// The sprites on the board's content of that kind, with their depths.
std::vector<int> depthsOf(GameBoardView* view, TileConst kind) {
    // Only direct children that are tile sprites count; an empty result means that no sprite of
    // the kind is there.
    std::vector<int> depths;
    for (eng::Node* child : view->getContainer()->getChildren()) {
        auto* sprite = dynamic_cast<TileSprite*>(child);
        if (sprite && sprite->getKind() == kind) depths.push_back(sprite->getLocalZOrder());
    }
    return depths;
}

TEST(SpecialListSteps, EachRecordPlaysItsSpriteAtItsDepth) {
    struct Case {
        const char* name;
        const char* board;
        T type;
        AnimalTypeConfig color;
        TileConst kind;            // the sprite that plays
        std::vector<int> depths;   // of the sprites of that kind on the board once the step ran
        // Asked of cell A only: false when the step has taken that cell's sprite away.
        bool cellKeepsItsSprite;
    };
    const Case cases[] = {
        {"a line fires from its cell", "3L 2\n", T::BombSpecialLine, 3, 54, {38}, false},
        {"a line set off elsewhere is made", "3 2\n", T::BombSpecialLine, 3, 54, {38}, true},
        {"a column fires from its cell at its own depth", "3C 2\n", T::BombSpecialColumn, 3, 55, {18}, false},
        {"a column set off elsewhere is made", "3 2\n", T::BombSpecialColumn, 3, 55, {38}, true},
        {"a wrap fires from its cell", "3W 2\n", T::BombSpecialWrap, 3, 56, {38}, false},
        {"a wrap over another piece with a colour is made", "3 2\n", T::BombSpecialWrap, 3, 56, {38}, true},
        {"a wrap over another piece without a colour is not", "3 2\n", T::BombSpecialWrap, 0, 56, {}, true},
        {"two wraps meet", "3W 3W\n", T::BombSpecialWrapWrap, 3, 10013, {39}, true},
        {"two specials collide, taking their pieces", "3L 3W\n", T::BombSpecialCollide, 0, 10010, {38}, false},
        {"a bird starts its colour", "0B 2\n", T::BombSpecialColor, 0, 57, {42}, true},
    };
    for (const Case& c : cases) {
        m3test::BoardStage stage(c.board, staged(true, false));
        Record* record = stage.queue(GameBoardActionArray::Special, c.type, 30, A, B);
        record->color = c.color;
        // The step is run by one direct call and the test plays no frame, so the board is compared
        // as the step has just set it up.
        DestructionPlanLogic::runViewAction(stage.view, record);
        EXPECT_EQ(Record::Running, record->state) << c.name;
        // The vector checks number and depth together: {38} is exactly one sprite at 38, {} is
        // none. A column fired from its own cell plays at 18, but one made over another piece
        // plays at 38.
        EXPECT_EQ(c.depths, depthsOf(stage.view, c.kind)) << c.name;
        EXPECT_EQ(c.cellKeepsItsSprite, stage.view->getTileSprite(A, TileLayer::Main) != nullptr) << c.name;
    }
}

TEST(SpecialListSteps, TwoBirdsMeetHalfwayAndOneOfThemGoes) {
    m3test::BoardStage stage("0B 0B 2\n", staged(true, false));
    // The step takes this sprite off the board; holding it keeps getParent below from reading a
    // destroyed object.
    Watched second(stage.view->getTileSprite(B, TileLayer::Main));
    Record* record = stage.queue(GameBoardActionArray::Special, T::BombBirdBird, Record::NO_TIMEOUT, A, B);
    DestructionPlanLogic::runViewAction(stage.view, record);
    EXPECT_EQ(nullptr, second.sprite->getParent());
    std::vector<int> birds = depthsOf(stage.view, 57);
    ASSERT_EQ(std::vector<int>{38}, birds);
    // The bird that stays is already at the midpoint when the call returns. A and B share a row,
    // so comparing x is enough to tell the midpoint from either cell.
    const eng::Vec2 half = (stage.view->getGameItemPosInView(A) + stage.view->getGameItemPosInView(B)) * 0.5f;
    for (eng::Node* child : stage.view->getContainer()->getChildren()) {
        auto* sprite = dynamic_cast<TileSprite*>(child);
        if (sprite && sprite->getKind() == 57) EXPECT_NEAR(half.x, sprite->getPosition().x, 0.01f);
    }
    EXPECT_TRUE(record->isStatus("step"));
}

TEST(SpecialListSteps, AButterflyWithoutACellTakesOffFromItsPointTowardsTheRulesTarget) {
    m3test::BoardStage stage("3 2\n", staged(true, false));
    Record* record = stage.queue(GameBoardActionArray::Special, T::BombSpecialButterfly, 3000, IntCoord::NPOS);
    record->color = 2;
    record->point = eng::Vec2(100, 50);
    DestructionPlanLogic::runViewAction(stage.view, record);
    // The record was queued without a target; the step itself writes one into it, and the book
    // then counts one spread for that cell.
    EXPECT_FALSE(record->to.isnpos());
    EXPECT_EQ(std::vector<int>{38}, depthsOf(stage.view, 23));
    EXPECT_EQ(1, stage.logic->book.get(record->to)->spreadCount);
}

}  // namespace
