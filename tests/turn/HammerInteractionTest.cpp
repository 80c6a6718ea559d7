/*
 * Checks the hammer-like boosters from three sides: which touches they refuse, cancel or apply,
 * which cells they highlight while aiming, and which cell they hint at. The touch tests share one
 * 5 by 5 board and go through the view, from a tap to the current interaction and on to the
 * Booster action list. The hint tests build their own boards, set a goal and a move count, and ask
 * the controller through showSuggest. The last test also loads UI and action data, to follow the
 * floating label of a refusal.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/GameItemActionType.h"
#include "board/TileZOrder.h"
#include "engine/nodes/Director.h"
#include "screens/InteractionFlags.h"
#include "screens/ScoreLabel.h"
#include "sprites/TileSprite.h"
#include "tests/support/RecordingForm.h"
#include "tests/turn/AimStage.h"
#include "turn/HammerInteraction.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace {

using T = GameItemActionType;
using Cells = std::vector<IntCoord>;

// (0,2)-(0,3) is a move. Line (1,1), no cell (1,3), wrap (2,2), ingredient
// (3,1), butterfly (3,3), bird (4,2).
const char* const BOARD = R"(
    1 1   2  1      3
    2 3L  3  #      1
    3 2   1W 3      2
    1 ing 2  bfly/1 3
    2 3   0B 1      2
)";

// This cell and the next two name pieces of BOARD and have to move with it.
const IntCoord PLAIN{0, 0};
const IntCoord INGREDIENT{3, 1};
// Plays both parts below: the colour booster refuses the bird, while 10090 is used on it.
const IntCoord BIRD{4, 2};
// Two rows above the first one, so a tap there misses the board and tap() gives false.
const IntCoord OFF_PAGE{-2, 1};

class HammerFamilyTest : public AimStage {
protected:
    void SetUp() override {
        AimStage::SetUp();
        loadBoard(BOARD);
    }
};

// One booster with a cell it turns down, a cell it accepts, and the type of the record that the
// accepted tap queues.
struct TouchCase {
    const char* name;
    GamePropsType id;
    IntCoord refused;
    IntCoord usable;
    T record;
};

// Six of the boosters refuse the ingredient at (3,1); the colour booster is tried on the bird
// instead. 10090 and 10098 are the two cross hammer ids here and queue the same record type.
const TouchCase TOUCH_CASES[] = {
    {"hammer", 10004, INGREDIENT, PLAIN, T::PropsHammer},
    {"cross", 10005, INGREDIENT, IntCoord{2, 2}, T::PropsCross},
    {"colour", 10006, BIRD, IntCoord{3, 3}, T::PropsColor},
    {"wrap", 10007, IntCoord{3, 1}, IntCoord{1, 1}, T::PropsWrap},
    {"cross_hammer_first", 10090, INGREDIENT, BIRD, T::CrossHammer},
    {"cross_hammer_last", 10098, INGREDIENT, PLAIN, T::CrossHammer},
    {"big_hammer", 10100, INGREDIENT, IntCoord{4, 4}, T::BigHammer},
};

class HammerTouches : public HammerFamilyTest, public ::testing::WithParamInterface<TouchCase> {};

// Runs two aims in a row. The first survives a refused tap and is then cancelled off the page, so
// the booster has to be aimed again before the usable cell is tapped.
TEST_P(HammerTouches, RefusedCellKeepsTheAimOffThePageCancelsUsableCellApplies) {
    const TouchCase& c = GetParam();
    BaseInteraction* interaction = aim(c.id);
    ASSERT_EQ(current(), interaction);

    // A refused touch still counts as handled, so tap() gives true here just as for a usable cell.
    // Only the label, the open aim and the empty booster list tell the two apart.
    EXPECT_TRUE(tap(c.refused));
    EXPECT_EQ(view->getCellLabel().cell, c.refused);
    EXPECT_EQ(view->getCellLabel().text, "Can't use it here");
    EXPECT_EQ(view->getCellLabel().shown, 1);
    EXPECT_EQ(current(), interaction) << "the aim stays open";
    EXPECT_TRUE(list(GameBoardActionArray::Booster).empty());

    EXPECT_FALSE(tap(OFF_PAGE));
    EXPECT_EQ(current(), swap());
    EXPECT_EQ(cancelled, std::vector<GamePropsType>{c.id});
    EXPECT_EQ(form->count("clearBlackBottom"), 1);

    aim(c.id);
    EXPECT_TRUE(tap(c.usable));
    EXPECT_EQ(current(), swap());
    // Holding the id exactly once also shows that neither the refused nor the cancelled touch was
    // booked as a use.
    EXPECT_EQ(used, std::vector<GamePropsType>{c.id});
    EXPECT_EQ(form->count("usePropCallBack"), 1);
    ASSERT_EQ(list(GameBoardActionArray::Booster).size(), 1u);
    const GameBoardActionDataSet* record = list(GameBoardActionArray::Booster).front();
    EXPECT_EQ(record->type, c.record);
    EXPECT_EQ(record->from, c.usable);
    EXPECT_EQ(machine->currentState, machine->usePropState);
    EXPECT_EQ(view->getPropsSelect(), nullptr) << "the aim is hidden once used";
    EXPECT_FALSE(tap(c.usable)) << "the board is closed while the booster plays";
    EXPECT_EQ(list(GameBoardActionArray::Booster).size(), 1u);
    // The record leaves the list only while the game runs on, so an empty list shows that the
    // booster played to its end.
    EXPECT_TRUE(runUntil([this]() { return list(GameBoardActionArray::Booster).empty(); }))
        << "the booster plays";
}

INSTANTIATE_TEST_SUITE_P(Cases, HammerTouches, ::testing::ValuesIn(TOUCH_CASES),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

struct ColourCase {
    const char* name;
    IntCoord cell;
    bool accepted;
};

// Plain (0,0), line (1,1), wrap (1,2), butterfly (2,0), explore power (2,1),
// crystal (2,2), bird (0,2); none of them matches.
const char* const COLOUR_BOARD = R"(
    1      2      0B
    3      2L     1W
    bfly/4 xpow/5 crys/6
)";

const ColourCase COLOUR_CASES[] = {
    {"plain", {0, 0}, true},     {"line", {1, 1}, true},          {"wrap", {1, 2}, true},
    {"butterfly", {2, 0}, true}, {"explore_power", {2, 1}, true}, {"crystal", {2, 2}, true},
    {"bird", {0, 2}, false},
};

class ColourTest : public AimStage, public ::testing::WithParamInterface<ColourCase> {};

// Asks the interaction directly, with no aim and no touch, so the answer depends on the piece in
// the cell alone.
TEST_P(ColourTest, UsableCells) {
    loadBoard(COLOUR_BOARD, true);
    const ColourCase& c = GetParam();
    EXPECT_EQ(controller()->getInteraction(10006)->isUseEnabled({c.cell}), c.accepted);
    // An empty list stands for a booster with no cell picked yet, and the answer is the same for
    // every case.
    EXPECT_TRUE(controller()->getInteraction(10006)->isUseEnabled({})) << "it may always be chosen";
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourTest, ::testing::ValuesIn(COLOUR_CASES),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

struct HighlightCase {
    const char* name;
    GamePropsType id;
    IntCoord aimed;
    // Compared in order, and kept apart from the aimed cell, which the view holds in coords.
    Cells extra;
};

// The wrap covers cells up to two steps away, cut off at the edges: six remain at a corner, the
// aimed cell among them. The cross runs outward from (2,3), leaves out the aimed cell and passes
// over the gap at (1,3), so (0,3) is still included. The colour case lists the pieces of colour 1
// row by row, including the wrap at (2,2) and the butterfly at (3,3).
const HighlightCase HIGHLIGHT_CASES[] = {
    {"hammer_alone", 10004, {2, 2}, {}},
    {"wrap_diamond_at_the_corner", 10007, {0, 0}, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}},
    {"wrap_diamond_at_the_bottom_edge", 10007, {4, 4}, {{2, 4}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}},
    {"cross_without_the_aim_or_the_missing_cell",
     10005,
     {2, 3},
     {{0, 3}, {3, 3}, {4, 3}, {2, 2}, {2, 1}, {2, 0}, {2, 4}}},
    {"colour_pieces_of_the_aims_colour",
     10006,
     {0, 0},
     {{0, 0}, {0, 1}, {0, 3}, {1, 4}, {2, 2}, {3, 0}, {3, 3}, {4, 3}}},
};

class Highlights : public HammerFamilyTest, public ::testing::WithParamInterface<HighlightCase> {};

// Without finishOnComplete a touch only moves the shown aim.
TEST_P(Highlights, ShownWithTheAim) {
    const HighlightCase& c = GetParam();
    BaseInteraction* interaction = aim(c.id);
    // With the default, the tap below would use the booster and hide the aim before its highlight
    // could be read.
    interaction->finishOnComplete = false;
    EXPECT_EQ(view->getPropsSelect(), nullptr) << "nothing is aimed at yet";
    EXPECT_TRUE(tap(c.aimed));
    EXPECT_EQ(current(), interaction);
    ASSERT_NE(view->getPropsSelect(), nullptr);
    EXPECT_EQ(view->getPropsSelect()->propsType, c.id);
    EXPECT_EQ(view->getPropsSelect()->coords, Cells{c.aimed});
    EXPECT_EQ(view->getPropsSelect()->extraCoords, c.extra);
    EXPECT_TRUE(list(GameBoardActionArray::Booster).empty());
    // Unlike in HammerTouches, a tap off the page does not cancel here: the interaction stays
    // current and nothing is booked.
    EXPECT_FALSE(tap(OFF_PAGE)) << "off the page the touch is ignored";
    EXPECT_EQ(current(), interaction);
    EXPECT_TRUE(cancelled.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Highlights, ::testing::ValuesIn(HIGHLIGHT_CASES),
                         [](const ::testing::TestParamInfo<HighlightCase>& info) { return info.param.name; });

// The marker kind is read from the selection without aiming. 10004, 10090 and 10100 share kind
// 10031, while the cross, colour and wrap boosters have one each.
TEST_F(HammerFamilyTest, HintMarkerKindsFollowTheBooster) {
    const std::pair<GamePropsType, int> KINDS[] = {{10004, 10031}, {10005, 10032}, {10006, 10033},
                                                   {10007, 10034}, {10090, 10031}, {10100, 10031}};
    for (const auto& kind : KINDS)
        EXPECT_EQ(controller()->getInteraction(kind.first)->selection.subType, kind.second);
}

}  // namespace

namespace {

// Starts from a diagonal board in which each test changes a few cells, so that those changes and
// the goal decide what is hinted.
class HammerHintTest : public AimStage {
protected:
    // The goal and the moves are written after the board is loaded, replacing what the load left
    // there. Only the four ids listed get the booster bar flags.
    void loadGoals(const std::map<IntCoord, std::string>& changes, const std::string& goal, int total,
                   int moves) {
        loadBoard(diagonalBoard(changes).c_str(), true);
        logic->targets.targets = {GameTarget(goal, total)};
        logic->movesLeft = moves;
        for (GamePropsType id : {10004, 10005, 10006, 10007})
            zub::InteractionFlags::forBoosterBar(controller(), id);
    }

    // The cast is unchecked, so pass only ids whose interaction is a HammerInteraction; the tests
    // use 10004 and 10005.
    HammerInteraction* hammer(GamePropsType id = 10004) const {
        return static_cast<HammerInteraction*>(controller()->getInteraction(id));
    }

    // The hinted cell of the shown booster, or none.
    IntCoord hinted(GamePropsType id) const {
        // Anything but exactly one hint with exactly one cell reads as none, so a second hint
        // would also fail the comparisons.
        const std::vector<BaseInteraction::Property>& hints = controller()->getInteraction(id)->suggestions;
        return hints.size() == 1 && hints[0].coords.size() == 1 ? hints[0].coords[0] : IntCoord::NPOS;
    }
};

// The controller asks in this order, so 10004 gets the first chance and 10005 follows only if it
// has nothing.
const std::vector<GamePropsType> HAMMERS = {10004, 10005, 10006, 10007};

TEST_F(HammerHintTest, FinishingHintWaitsForFourMoves) {
    loadGoals({{IntCoord{1, 2}, "4[ice1]"}}, "4_10", 1, 5);
    EXPECT_EQ(controller()->showSuggest({4}, HAMMERS), 0);
    // Only the move count changes between the two searches: at 5 nothing is found, at 4 the hammer
    // answers. The failed search does not use up the once-a-level hint.
    logic->movesLeft = 4;
    EXPECT_EQ(controller()->showSuggest({4}, HAMMERS), 10004);
    EXPECT_EQ(hinted(10004), (IntCoord{1, 2}));
}

TEST_F(HammerHintTest, FinishingHintShowsItsMarkerOnceALevel) {
    loadGoals({{IntCoord{1, 2}, "4[ice1]"}}, "4_10", 1, 4);
    ASSERT_EQ(controller()->showSuggest({4}, HAMMERS), 10004);
    TileSprite* marker = hammer()->hintSprite;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getKind(), 10031);
    EXPECT_EQ(marker->getParent(), view->getContainer());
    EXPECT_EQ(marker->getLocalZOrder(), 39);
    EXPECT_EQ(marker->getPosition(), view->getGameItemPosInView(IntCoord{1, 2}));
    EXPECT_EQ(form->callsOf("showPropTip").at(0).ints, std::vector<int>{10004});

    // Needed before searching again, since a hint on show would go on answering 10004.
    controller()->hideSuggest();
    EXPECT_EQ(hammer()->hintSprite, nullptr);
    EXPECT_EQ(view->getTileSprite(10031, TileLayer::Selection), nullptr);
    EXPECT_EQ(form->callsOf("stopPropTip").at(0).ints, std::vector<int>{10004});
    EXPECT_EQ(controller()->showSuggest({4}, {10004}), 0) << "given once, never again";
    // The flag turns false once the finishing hint has been given, which is why the search above
    // found nothing.
    EXPECT_FALSE(hammer()->targetHintOnce);
    EXPECT_EQ(controller()->showSuggest({4}, HAMMERS), 10005) << "the cross has a hint of its own";
}

TEST_F(HammerHintTest, TwoGoalItemsInOneCrossAreHintedByTheCrossAlone) {
    loadGoals({{IntCoord{0, 1}, "2[ice1]"}, {IntCoord{2, 3}, "6[ice1]"}}, "4_10", 2, 3);
    EXPECT_EQ(controller()->showSuggest({4}, {10004}), 0) << "no single blow finishes both";
    EXPECT_EQ(controller()->showSuggest({4}, {10004, 10005}), 10005);
    // The goals sit at (0,1) and (2,3). A cross at (0,3) meets one along its row and the other
    // along its column, and (2,1) does the same the other way round, so either cell will do.
    const std::set<IntCoord> crossings = {IntCoord{0, 3}, IntCoord{2, 1}};
    EXPECT_EQ(crossings.count(hinted(10005)), 1u) << std::string(hinted(10005));
    EXPECT_EQ(hammer(10005)->hintSprite->getKind(), 10032);
    EXPECT_FALSE(hammer(10005)->targetHintOnce);
    // The plain hammer was asked twice without finding anything, so its own hint is still unspent.
    EXPECT_TRUE(hammer(10004)->targetHintOnce);
}

TEST_F(HammerHintTest, WrapAndColourNeverHint) {
    // The same goal and moves make the plain hammer hint for type 4, so an empty result here comes
    // from the boosters asked.
    loadGoals({{IntCoord{1, 2}, "4[ice1]"}}, "4_10", 1, 4);
    for (InteractionSuggestType type : {0, 1, 2, 3, 4})
        EXPECT_EQ(controller()->showSuggest({type}, {10006, 10007}), 0);
}

TEST_F(HammerHintTest, SpecialPieceNoSwapReachesIsHintedOnce) {
    loadGoals({{IntCoord{2, 0}, "3L"}, {IntCoord{2, 4}, "1[ice1]"}}, "4_10", 1, 10);
    ASSERT_EQ(controller()->showSuggest({1}, {10004}), 10004);
    EXPECT_EQ(hinted(10004), (IntCoord{2, 0}));
    // This mark sits on the piece, not on the booster, so it is the piece that cannot be hinted a
    // second time.
    EXPECT_FALSE(at(2, 0)->suggestable);
    controller()->hideSuggest();
    EXPECT_EQ(controller()->showSuggest({1}, {10004}), 0) << "never twice for one piece";
}

TEST_F(HammerHintTest, SpecialPieceASwapReachesIsNeverHinted) {
    // (1,1)-(2,1) brings a 3 between the line and (2,2).
    loadGoals({{IntCoord{2, 0}, "3L"}, {IntCoord{2, 2}, "3"}, {IntCoord{2, 4}, "1[ice1]"}}, "4_10", 1, 10);
    EXPECT_EQ(controller()->showSuggest({1}, {10004}), 0);
    // No hint was given, so the piece keeps its mark.
    EXPECT_TRUE(at(2, 0)->suggestable);
}

}  // namespace

namespace {

// With the level screen's layouts the refusal also rises from the cell as a floating label.
TEST_F(HammerFamilyTest, ARefusalRisesFromTheCellAsAFloatingLabel) {
    // The UI creators, the forms and the action data all have to be in place before the tap, as
    // the label is built and moved during it and after it.
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::registerUIDefaultCreater();
    ASSERT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
    ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
    aim(10004);
    ASSERT_TRUE(tap(INGREDIENT));
    ScoreLabel* label = nullptr;
    for (eng::Node* child : form->getChildren())
        if (auto* found = dynamic_cast<ScoreLabel*>(child)) label = found;
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getLabel(), nullptr);
    EXPECT_EQ(label->getLabel()->getString(), "Can't use it here");
    // The label's position is relative to the form, so it is converted before it is compared with
    // the cell's world point.
    const eng::Vec2 at = form->convertToWorldSpace(label->getPosition());
    EXPECT_NEAR(at.x, world(INGREDIENT).x, 1e-3);
    EXPECT_NEAR(at.y, world(INGREDIENT).y, 1e-3);
    // Leaving the form drops the form's reference. Without this extra one the label could be freed
    // during the frames below, and getParent() would read a dead object.
    label->retain();
    eng::Director::getInstance()->runFrames(45);
    EXPECT_EQ(label->getParent(), nullptr) << "gone after its float";
    label->release();
}

}  // namespace
