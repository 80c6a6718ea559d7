/*
 * Hands booster records to the display step, runPropsActionView, and follows what it does with
 * them: the state it gives the record, the sprite it adds to the board's content and the frame on
 * which it marks the record done. The table plays each type once drawn and once not drawn, because
 * the logic waits for Done and the turn must not take longer or shorter with sprites. The other
 * tests cover types without a sprite of their own and the glide of the forced swap, also when a
 * piece's sprite is missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameItemActionType.h"
#include "engine/nodes/Director.h"
#include "sprites/TileSprite.h"
#include "tests/turn/BoosterStage.h"
#include "turn/UsePropState.h"
#include "view/ItemView.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Cells = std::vector<IntCoord>;

const char* const BOARD = R"(
    1 2 3 4 5
    3 4 5 1 2
    5 1 2 3 4
    2 3 4 5 1
    4 5 1 2 3
)";

const IntCoord CELL{3, 1};
const IntCoord RIGHT{3, 2};
// Negative, so it cannot be mistaken for a frame count, which starts at 0.
constexpr int NOT_DONE = -1;
// Shorter than the 30 frames that framesUntilDone() allows. If the display step ran the countdown,
// a timed record would end in time and not come out as NOT_DONE.
constexpr int COUNTDOWN = 20;

class BoosterDisplay : public BoosterStage {
protected:
    // The option has to be set before load() builds the board with it. The sheets are loaded
    // first, and only when something is drawn.
    void loadDrawn(bool drawing) {
        options.drawing = drawing;
        if (drawing) GameBoardView::loadSheets();
        load(BOARD);
    }

    // A new booster record as the dispatch leaves it, shown by the display step.
    Record* display(T type, bool timed, const Cells& cells = {CELL, RIGHT}) {
        Record* record = Record::create(type, static_cast<float>(timed ? COUNTDOWN : Record::NO_TIMEOUT), cells);
        // Queued by hand, since no dispatch runs here; the record is then shown directly, without
        // waiting for a frame of the machine.
        logic->actions.append(GameBoardActionArray::Booster, record);
        machine->usePropState->runPropsActionView(view, record);
        return record;
    }

    // The frames until the record is done, as the board view's frames alone play it.
    int framesUntilDone(Record* record, int budget = 30) {
        // The state is read before each frame is run, so a record that is done already gives 0.
        for (int frame = 0; frame <= budget; ++frame) {
            if (record->state == Record::Done) return frame;
            frames(1);
        }
        return NOT_DONE;
    }

    // The booster sprites at depth 38 of the board's content.
    std::vector<TileSprite*> boosterSprites() const {
        std::vector<TileSprite*> found;
        for (eng::Node* child : view->getContainer()->getChildren()) {
            auto* sprite = dynamic_cast<TileSprite*>(child);
            // The container holds other sprites as well, such as the pieces; the range of kinds
            // tells the booster sprites apart.
            if (sprite && sprite->getKind() >= 10018 && sprite->getKind() <= 10027) found.push_back(sprite);
        }
        return found;
    }

    eng::Vec2 screenCentre() const {
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        // Sprite positions are relative to the container, so the middle of the window has to be
        // converted before it can be compared.
        return view->getContainer()->convertToNodeSpace(eng::Vec2(window.width / 2, window.height / 2));
    }
};

// One booster type with the sprite it must show, where, and for how long it keeps its record
// running.
struct DisplayCase {
    const char* name;
    T type;
    bool timed;
    TileConst sprite;
    bool atScreenCentre;
    // Frames, or NOT_DONE: its countdown ends it. Started between frames, the count begins
    // with the next frame.
    int doneAfter;
};

// Untimed rows end with their display: two frames for most, eight for the forced swap, whose
// pieces start to glide in the second frame and need six more. Timed rows must not be ended by the
// display.
const DisplayCase DISPLAY_CASES[] = {
    {"hammer", T::PropsHammer, false, 10018, false, 2},
    {"hammer_counting_down", T::PropsHammer, true, 10018, false, NOT_DONE},
    {"forced_swap", T::PropSwap, false, 10022, false, 8},
    {"cross", T::PropsCross, true, 10019, false, NOT_DONE},
    {"wrap", T::PropsWrap, true, 10021, false, NOT_DONE},
    {"colour", T::PropsColor, true, 10020, false, NOT_DONE},
    {"random_lines", T::RandomGenerateLine, false, 10026, true, 2},
    {"random_wraps", T::RandomGenerateWrap, false, 10027, true, 2},
    {"random_cross_hammer", T::CrossHammerRandom, false, 10025, false, 2},
    {"cross_hammer", T::CrossHammer, false, 10018, false, 2},
    {"big_hammer", T::BigHammer, false, 10018, false, 2},
};

class BoosterDisplayTable : public BoosterDisplay, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(BoosterDisplayTable, ShowsItsSpriteAndEndsTheSameDrawnOrNot) {
    const DisplayCase& c = GetParam();
    // Each pass loads a fresh board, so the second one starts without sprites or records of the
    // first.
    for (bool drawing : {true, false}) {
        SCOPED_TRACE(drawing ? "drawn" : "not drawn");
        loadDrawn(drawing);
        Record* record = display(c.type, c.timed);
        EXPECT_EQ(record->state, Record::Running);
        const std::vector<TileSprite*> sprites = boosterSprites();
        if (drawing) {
            // An assertion and not an expectation, because the lines below index the first
            // element.
            ASSERT_EQ(sprites.size(), 1u);
            EXPECT_EQ(sprites[0]->getKind(), c.sprite);
            EXPECT_EQ(sprites[0]->getLocalZOrder(), 38);
            EXPECT_EQ(sprites[0]->getPosition(), c.atScreenCentre ? screenCentre() : view->getGameItemPosInView(CELL));
        } else {
            EXPECT_TRUE(sprites.empty());
        }
        // Compared with the same number in both passes; this is what keeps the turn's timing free
        // of the drawing.
        EXPECT_EQ(framesUntilDone(record), c.doneAfter);
        if (drawing) {
            // The sprite may outlast its record, so it gets time of its own to finish.
            frames(30);
            EXPECT_TRUE(boosterSprites().empty()) << "the sprite takes itself away once shown";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, BoosterDisplayTable, ::testing::ValuesIn(DISPLAY_CASES),
                         [](const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

TEST_F(BoosterDisplay, ATypeItDoesNotShowStaysNew) {
    loadDrawn(true);
    Record* record = display(T::Score, false);
    // New, not Running: the step leaves a record alone when it has nothing to show for its type.
    EXPECT_EQ(record->state, Record::New);
    EXPECT_TRUE(boosterSprites().empty());
}

TEST_F(BoosterDisplay, AChangedPieceTransformsAndCallsBackAtOnce) {
    loadDrawn(true);
    int calls = 0;
    // Built by hand instead of with display(), because the callback has to be in place before the
    // record is shown.
    Record* record = Record::create(T::PrevPropsChange, 1.0f, Cells{CELL});
    record->callback = [&calls]() { ++calls; };
    logic->actions.append(GameBoardActionArray::Booster, record);
    machine->usePropState->runPropsActionView(view, record);
    // No frame has run yet, so the call came from within the display step, and the record is still
    // running after it.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(record->state, Record::Running);
    EXPECT_TRUE(boosterSprites().empty()) << "no sprite of its own";
}

TEST_F(BoosterDisplay, TheForcedSwapGlidesThePiecesAndSwapsTheirSlotsAtOnce) {
    loadDrawn(true);
    // The pointers are taken before the swap, so that each piece can be followed from its old slot
    // to the new one.
    TileSprite* left = view->getTileSprite(CELL, TileLayer::Main);
    TileSprite* right = view->getTileSprite(RIGHT, TileLayer::Main);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    Record* record = display(T::PropSwap, false);
    frames(1);
    EXPECT_EQ(view->getTileSprite(CELL, TileLayer::Main), left) << "the swap's sprite shows first";
    frames(1);
    EXPECT_EQ(view->getTileSprite(CELL, TileLayer::Main), right) << "the slots swap when the glide starts";
    EXPECT_EQ(view->getTileSprite(RIGHT, TileLayer::Main), left);
    // Two frames are gone already; six more make the eight that the table expects for this type.
    frames(6);
    EXPECT_EQ(record->state, Record::Done);
    EXPECT_EQ(left->getPosition(), view->getGameItemPosInView(RIGHT));
    EXPECT_EQ(right->getPosition(), view->getGameItemPosInView(CELL));
}

TEST_F(BoosterDisplay, AGlideMissingAPieceSpriteStillEndsAfterTheGlidesTime) {
    loadDrawn(true);
    for (bool missingFirst : {true, false}) {
        const IntCoord gone = missingFirst ? CELL : RIGHT;
        // Taken out of the view's slot and then out of the scene. The second pass goes on with the
        // board that the first left, so the slot may be empty already.
        if (TileSprite* sprite = view->eraseTileSprite(gone, TileLayer::Main)) sprite->removeFromParent();
        Record* record = Record::create(T::PropSwap, static_cast<float>(Record::NO_TIMEOUT), Cells{CELL, RIGHT});
        logic->actions.append(GameBoardActionArray::Booster, record);
        int arrivals = 0;
        // Called directly, so the glide starts without the booster's sprite coming first. The
        // arrival callback must come once even though there are not two pieces to move, or the
        // turn would wait for ever.
        UsePropState::runSwapItemAction(view, record, [&arrivals]() { ++arrivals; });
        frames(4);
        EXPECT_EQ(arrivals, 0) << "not before the glide's time";
        frames(4);
        EXPECT_EQ(arrivals, 1);
        logic->actions.erase(record);
    }
}

}  // namespace
