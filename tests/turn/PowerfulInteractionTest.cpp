/*
 * Exercises booster 10009 from hint to use. The controller's showSuggest runs the search, which
 * leaves its result in powerful()->suggestions, and then starts a timed preview on the board view.
 * The preview hides the piece sprites of the previewed cells, slides clones of the neighbours on
 * the Selection layer towards the centre, swaps the centre piece for a bird on AboveSelection, and
 * reverses it all. hintShown and hiddenCells carry its state between frames, so the tests compare
 * them with the sprites and the dark layer. A separate parameterised group aims the booster by
 * hand and touches pieces that it takes or refuses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameItemActionType.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "tests/turn/AimStage.h"
#include "turn/PowerfulInteraction.h"
#include "zubCore/component/cache/ClippingNode.h"

namespace {

using Cells = std::vector<IntCoord>;

// Painted 2, the 1 at (0,2) lines up five (measure 6); painted 3, the 6 at
// (3,2) closes an L of five (measure 5). No line stands.
const char* const SIX_AND_FIVE = R"(
    2 2 1 2 2 1
    4 5 3 4 6 5
    5 4 3 5 4 6
    3 3 6 4 5 4
    6 1 4 1 6 5
)";
// Painting this cell 2 turns the top row 2 2 1 2 2 1 into 2 2 2 2 2 1, a run over columns 0 to 4
// that stops at the last 1.
const IntCoord FIVE_IN_A_ROW{0, 2};
// Nearest cell outwards to the left, then to the right. The darkened and hidden cell lists in the
// preview test follow the same order, with the centre in front.
const Cells ROW_NEIGHBOURS = {{0, 1}, {0, 0}, {0, 3}, {0, 4}};

class PowerfulTest : public AimStage {
protected:
    // The flags are set through the controller once the board is loaded. The refusal cases call
    // loadBoard alone, because they open the aim by hand and ask for no hint.
    void loadPowerful(const char* board) {
        loadBoard(board, true);
        zub::InteractionFlags::forBoosterBar(controller(), 10009);
    }

    // The cast is unchecked and relies on id 10009 being answered with a PowerfulInteraction;
    // under another type, reading suggestions or hiddenCells would be undefined behaviour.
    PowerfulInteraction* powerful() const {
        return static_cast<PowerfulInteraction*>(controller()->getInteraction(10009));
    }

    // Stand-in piece sprites in the piece layer of the cells.
    void placePieces(const Cells& cells) {
        // The colour comes from the board data without a null check, so the board has to be loaded
        // first and the listed cells must lie on it.
        for (const IntCoord& c : cells) {
            view->setTileSprite(c, TileLayer::Main,
                                TileSprite::create(1, at(c.row, c.column)->property.color), eng::Vec2());
        }
    }

    TileSprite* sprite(const IntCoord& c, TileZOrder layer) const { return view->getTileSprite(c, layer); }
    // A missing sprite counts as not shown, so a false answer does not tell hidden from removed.
    // Where that matters, the tests also look at sprite() itself.
    bool shown(const IntCoord& c, TileZOrder layer) const {
        return sprite(c, layer) && sprite(c, layer)->isVisible();
    }
};

TEST_F(PowerfulTest, MeasureSixBeatsFiveWithOneHint) {
    loadPowerful(SIX_AND_FIVE);
    ASSERT_EQ(controller()->showSuggest({0}, {10009}), 10009);
    ASSERT_EQ(powerful()->suggestions.size(), 1u);
    // The hint's coords hold just the cell to touch, not the run it would complete. The losing
    // candidate at (3,2) leaves no second entry.
    const BaseInteraction::Property& hint = powerful()->suggestions.front();
    EXPECT_EQ(hint.propsType, 10009);
    EXPECT_EQ(hint.coords, Cells{FIVE_IN_A_ROW});
    EXPECT_EQ(hint.subType, 57) << "a bird";
    EXPECT_EQ(hint.value, 2) << "the colour it takes";
}

TEST_F(PowerfulTest, TouchingCandidatesGiveOneHint) {
    // Painted 3 the 5 at (1,1), painted 4 the 1 at (2,2) line up four across; they touch at a corner.
    loadPowerful(R"(
        1 2 1 2 1 2
        3 5 3 3 6 1
        4 4 1 4 5 6
        6 1 6 5 4 2
    )");
    ASSERT_EQ(controller()->showSuggest({0}, {10009}), 10009);
    ASSERT_EQ(powerful()->suggestions.size(), 1u);
    // Both repaints give a run of four, 3 3 3 3 in row 1 and 4 4 4 4 in row 2, so length does not
    // decide between them. The expected cell is the one that comes first in row order, and its sub
    // type is 55, not the 57 that a run of five gets.
    EXPECT_EQ(powerful()->suggestions.front().coords, (Cells{IntCoord{1, 1}}));
    EXPECT_EQ(powerful()->suggestions.front().subType, 55);
}

TEST_F(PowerfulTest, NoHintWithoutAMatchOfThree) {
    loadPowerful(R"(
        1 2 3
        4 5 6
        2 3 1
    )");
    // No row or column of this board holds two equal pieces, so one repaint can bring at most two
    // alike into a line. The answer is then 0 instead of a booster id.
    EXPECT_EQ(controller()->showSuggest({0, 1, 2, 3, 4}, {10009}), 0);
}

// One touch on the middle of a 3x3 board. piece is the board token written there, and accepted
// tells both what isUseEnabled must answer and whether the touch ends the aim.
struct RefusalCase {
    const char* name;
    const char* piece;
    bool accepted;
};

// The plain 4 is the control. The other rows, apart from the colourless bird token, keep the 4 and
// change just its cover or kind, so a refusal cannot come from the colour.
const RefusalCase REFUSALS[] = {
    {"plain", "4", true},
    {"locker", "4[lock]", false},
    {"chest", "4[chest]", false},
    {"second_chest", "4[chestb]", false},
    {"dandelion", "4[dand]", false},
    {"crystal_bottle", "4[cbot]", false},
    {"line", "4L", false},
    {"wrap", "4W", false},
    {"bird", "0B", false},
};

class PowerfulRefusals : public PowerfulTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PowerfulRefusals, TouchOnThePiece) {
    const RefusalCase& c = GetParam();
    // The temporary string lives until the end of this statement, which is long enough for the
    // call. With the plain token the rows read 1 2 3, 5 4 6 and 2 3 1.
    loadBoard((std::string("1 2 3\n5 ") + c.piece + " 6\n2 3 1\n").c_str(), true);
    const IntCoord middle{1, 1};
    EXPECT_EQ(controller()->getInteraction(10009)->isUseEnabled({middle}), c.accepted);
    aim(10009);
    // tap answers true in both cases: a refused touch is consumed too, but it shows one label and
    // leaves the aim on 10009 for another try.
    EXPECT_TRUE(tap(middle));
    EXPECT_EQ(view->getCellLabel().shown, c.accepted ? 0 : 1);
    EXPECT_EQ(current(), c.accepted ? swap() : controller()->getInteraction(10009));
    // From here on the accepted touch is examined: one reported use and a single ItemColor record
    // on the main list.
    if (!c.accepted) return;
    EXPECT_EQ(used, std::vector<GamePropsType>{10009});
    EXPECT_EQ(logic->lastActionCells, Cells{middle}) << "the aimed cell is the last move's";
    ASSERT_EQ(list(GameBoardActionArray::Main).size(), 1u);
    EXPECT_EQ(list(GameBoardActionArray::Main).front()->type, GameItemActionType::ItemColor);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerfulRefusals, ::testing::ValuesIn(REFUSALS),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

class PowerfulPreview : public PowerfulTest {
protected:
    // The piece sprites must be in place before showSuggest, because the preview starts within
    // that call and clones what it finds. A fatal failure here makes GoogleTest skip the test
    // body.
    void SetUp() override {
        PowerfulTest::SetUp();
        loadPowerful(SIX_AND_FIVE);
        Cells pieces = ROW_NEIGHBOURS;
        pieces.push_back(FIVE_IN_A_ROW);
        placePieces(pieces);
        ASSERT_EQ(controller()->showSuggest({0}, {10009}), 10009);
    }

    bool everyPieceShown() const {
        for (const IntCoord& c : ROW_NEIGHBOURS)
            if (!shown(c, TileLayer::Main)) return false;
        return shown(FIVE_IN_A_ROW, TileLayer::Main);
    }

    // Asks for sprites that are gone, not merely hidden, so an invisible leftover clone or bird
    // makes it false.
    bool previewGone() const {
        for (const IntCoord& c : ROW_NEIGHBOURS)
            if (sprite(c, TileLayer::Selection)) return false;
        return !sprite(FIVE_IN_A_ROW, TileLayer::AboveSelection) && view->getDarkLayerCount() == 0;
    }
};

// Counted from the hint, the checks fall on frames 18 and 19 (arrival), 36 and 37 (end of the
// pause) and 54 and 55 (home again). Each pair brackets one change, so a leg that is a frame too
// short or too long fails.
TEST_F(PowerfulPreview, ClonesSlideInShowTheBirdAndSlideBack) {
    // At once: the neighbours hidden and cloned, the bird ready but hidden, the rest darkened.
    for (const IntCoord& c : ROW_NEIGHBOURS) {
        EXPECT_FALSE(shown(c, TileLayer::Main));
        ASSERT_NE(sprite(c, TileLayer::Selection), nullptr);
        EXPECT_TRUE(shown(c, TileLayer::Selection));
    }
    ASSERT_NE(sprite(FIVE_IN_A_ROW, TileLayer::AboveSelection), nullptr);
    EXPECT_EQ(sprite(FIVE_IN_A_ROW, TileLayer::AboveSelection)->getKind(), 57);
    EXPECT_EQ(sprite(FIVE_IN_A_ROW, TileLayer::AboveSelection)->getColor(), 2);
    EXPECT_FALSE(shown(FIVE_IN_A_ROW, TileLayer::AboveSelection));
    EXPECT_TRUE(shown(FIVE_IN_A_ROW, TileLayer::Main));
    EXPECT_EQ(view->getDarkLayerCount(), 1);
    EXPECT_EQ(view->getDarkLayerCells(), (Cells{{0, 2}, {0, 1}, {0, 0}, {0, 3}, {0, 4}}));
    // The centre is listed from the start although its piece stays visible until the clones
    // arrive, so hiddenCells is not a list of what is invisible at the moment.
    EXPECT_EQ(powerful()->hiddenCells, (Cells{{0, 2}, {0, 1}, {0, 0}, {0, 3}, {0, 4}}));

    // The clones' first step runs in the next frame, so each 18-frame leg ends one frame later.
    frames(18);
    EXPECT_TRUE(shown(FIVE_IN_A_ROW, TileLayer::Main)) << "still sliding in";
    frames(1);
    EXPECT_EQ(sprite({0, 1}, TileLayer::Selection)->getPosition(), view->getGameItemPosInView(FIVE_IN_A_ROW));
    EXPECT_FALSE(shown(FIVE_IN_A_ROW, TileLayer::Main)) << "arrived at 0.3 s: the bird stands in";
    EXPECT_TRUE(shown(FIVE_IN_A_ROW, TileLayer::AboveSelection));
    frames(17);
    EXPECT_TRUE(shown(FIVE_IN_A_ROW, TileLayer::AboveSelection)) << "pausing";
    frames(1);
    EXPECT_TRUE(shown(FIVE_IN_A_ROW, TileLayer::Main)) << "0.6 s: the piece is back";
    EXPECT_FALSE(shown(FIVE_IN_A_ROW, TileLayer::AboveSelection));
    frames(17);
    EXPECT_TRUE(powerful()->hintShown) << "sliding back";
    frames(1);
    EXPECT_FALSE(powerful()->hintShown) << "0.9 s: home, and the hint is hidden";
    EXPECT_TRUE(everyPieceShown());
    EXPECT_TRUE(previewGone());
    EXPECT_TRUE(powerful()->hiddenCells.empty());
    EXPECT_EQ(controller()->showSuggest({0}, {}), 10009) << "a new search may hint again";
}

// Ten frames lie inside the first leg of 18, so the clones are on their way when the touch comes.
TEST_F(PowerfulPreview, HidingMidMoveRestoresEverySprite) {
    frames(10);
    ASSERT_FALSE(shown({0, 3}, TileLayer::Main));
    // The touch lies off the board and is not taken, yet it still ends the hint.
    EXPECT_FALSE(view->handleTouchBegin(world(IntCoord{-1, -1}))) << "any touch hides the hint";
    EXPECT_FALSE(powerful()->hintShown);
    EXPECT_TRUE(everyPieceShown());
    EXPECT_TRUE(previewGone());
    // Sixty frames outlast the 55 of an undisturbed preview, so a step still scheduled would have
    // shown itself by now.
    frames(60);
    EXPECT_TRUE(everyPieceShown()) << "the stopped clones do nothing more";
    EXPECT_EQ(view->getDarkLayerCount(), 0);
}

TEST_F(PowerfulPreview, ALatePreviewDoesNothing) {
    controller()->hideSuggest();
    ASSERT_TRUE(previewGone());
    // On a drawn board the preview waits for the tip's flight, so the hint can be hidden before it
    // begins. Calling preview() by hand after hideSuggest reproduces that order.
    powerful()->preview();
    EXPECT_TRUE(previewGone());
    EXPECT_TRUE(everyPieceShown());
    EXPECT_TRUE(powerful()->hiddenCells.empty());
}

TEST_F(PowerfulTest, OnADrawnBoardTheTipFliesInAndTheDarkLayerHasAHolePerPreviewedCell) {
    // The option is set and the sheets are loaded ahead of the board, so both are in place when it
    // loads.
    options.drawing = true;
    GameBoardView::loadSheets();
    loadPowerful(SIX_AND_FIVE);
    ASSERT_EQ(controller()->showSuggest({0}, {10009}), 10009);
    EXPECT_EQ(form->count("playPowerfulSuggestFlyEffect"), 1);
    // No frame is run between showSuggest and this check, so the flight's end is reached inside
    // the call here.
    ASSERT_TRUE(view->isDarkLayerShown()) << "the preview ran after the tip's flight";
    ASSERT_NE(view->getDarkLayer()->getStencil(), nullptr);
    // Five holes: the centre and its four neighbours.
    EXPECT_EQ(view->getDarkLayer()->getStencil()->getChildrenCount(), 5u);
    EXPECT_EQ(sprite(FIVE_IN_A_ROW, TileLayer::AboveSelection)->getKind(), 57) << "the preview's bird, not the tip";
    EXPECT_TRUE(runUntil([this]() { return !powerful()->hintShown; }, 120));
    EXPECT_FALSE(view->isDarkLayerShown());
}

// Kept as the game has it: with no piece sprite to slide, nothing ends the hint but a touch.
TEST_F(PowerfulTest, APreviewWithoutSpritesStaysUntilATouch) {
    loadPowerful(SIX_AND_FIVE);
    ASSERT_EQ(controller()->showSuggest({0}, {10009}), 10009);
    // More than twice the 55 frames a preview with sprites takes, so the hint is not just late in
    // ending.
    frames(120);
    EXPECT_TRUE(powerful()->hintShown);
    EXPECT_EQ(view->getDarkLayerCount(), 1);
    view->handleTouchBegin(world(FIVE_IN_A_ROW));
    view->handleTouchEnd(world(FIVE_IN_A_ROW));
    EXPECT_FALSE(powerful()->hintShown);
    EXPECT_EQ(view->getDarkLayerCount(), 0);
}

}  // namespace
