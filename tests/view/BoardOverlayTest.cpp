/*
 * Builds a drawn three by three board on a recording form and checks what the view lays over its
 * pieces, from the dark layer and aim markers to the booster layer. The DrawnBoard fixture makes
 * the stage and turns its cells opaque; Markers and BoosterLayer extend it with a table of aims
 * and with touch input. Tests act through the view or an injected tap, then let time pass with
 * BoardStage::frames. Results are read from the node tree, the form's call counts, the hint cells
 * in the logic and the ids given to the answer callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/TileZOrder.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "screens/PropItemPanel.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/BoosterTable.h"
#include "tests/support/RecordingForm.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "view/PropsChoiceLayer.h"
#include "zubCore/component/cache/ClippingNode.h"

namespace {

using Cells = std::vector<IntCoord>;

// Rows and columns run from 0 to 2, which is why {5, 5}, {7, 7} and {8, 8} serve below as cells
// that are not on the board.
const char* const BOARD = R"(
    1 2 3
    2 3 1
    3 1 2
)";

// Counted in frames, as BoardStage::frames takes them: 2 * SECOND runs 120 frames.
constexpr int SECOND = 60;
constexpr GamePropsType RETREAT = 10010;

// A drawn board on a recording form, its cells shown as after the opening.
class DrawnBoard : public ::testing::Test {
protected:
    DrawnBoard() : stage(BOARD, options()) { showCells(); }

    // Static because it is evaluated to construct the stage member, before that member exists. For
    // the same reason the sheets are loaded here: they are then ready before the stage builds its
    // sprites.
    static m3test::BoardStage::Options options() {
        GameBoardView::loadSheets();
        m3test::BoardStage::Options o = m3test::BoardStage::onStage(true);
        o.drawing = true;
        o.viewDepth = 67;
        o.viewUpdates = true;
        o.mode = "Order";
        return o;
    }

    void showCells() {
        // The book can hold null entries and a cell can lack an item view or a sprite on some
        // layer; each is skipped rather than dereferenced.
        for (const GameItemData* cell : stage.logic->book.items) {
            ItemView* item = cell ? stage.view->getItemView(cell->coord) : nullptr;
            for (TileZOrder layer = 0; item && layer < TileLayer::Count; ++layer)
                if (eng::Node* node = item->getItemSprite(layer)) node->setOpacity(255);
        }
    }

    TileSprite* at(const IntCoord& c, TileZOrder layer) const { return stage.view->getTileSprite(c, layer); }

    // The sprites of that kind on the board's content.
    int onBoard(TileConst kind) const {
        // Looks at direct children of the container only, so a sprite nested inside another node
        // is not counted.
        int n = 0;
        for (eng::Node* child : stage.view->getContainer()->getChildren()) {
            auto* sprite = dynamic_cast<TileSprite*>(child);
            n += sprite && sprite->getKind() == kind;
        }
        return n;
    }

    m3test::BoardStage stage;
};

// ---- dark layer ----

TEST_F(DrawnBoard, TheDarkLayerStandsWhileShowsOutnumberHides) {
    // The number of shows still open runs 0, 1, 2, 1, 0 through this test, then stays 0 on the
    // extra hide and returns to 1 on the last show.
    stage.view->hideDarkLayer();
    EXPECT_EQ(stage.view->getDarkLayer(), nullptr) << "an unmatched hide makes nothing";
    stage.view->showDarkLayer({IntCoord{1, 1}});
    qz::ClippingNode* dark = stage.view->getDarkLayer();
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getParent(), stage.view->getContainer());
    EXPECT_EQ(dark->getLocalZOrder(), 38);
    // Inverted clipping draws the layer outside its stencil, so the stencil's children become the
    // holes.
    EXPECT_TRUE(dark->isInverted());
    stage.view->showDarkLayer({});
    EXPECT_EQ(stage.view->getDarkLayer(), dark) << "made once";
    stage.view->hideDarkLayer();
    EXPECT_TRUE(stage.view->isDarkLayerShown());
    stage.view->hideDarkLayer();
    EXPECT_FALSE(stage.view->isDarkLayerShown());
    // Were this hide counted as -1, the next show would only bring the count back to 0 and the
    // layer would stay hidden.
    stage.view->hideDarkLayer();
    stage.view->showDarkLayer({});
    EXPECT_TRUE(stage.view->isDarkLayerShown()) << "the ignored hide left nothing owed";
}

TEST_F(DrawnBoard, HolesAreCopiesOfTheHighlightedCellsFloors) {
    qz::ClippingNode* clip = GameBoardView::createClippingLayer();
    stage.view->addHighlight(clip, {IntCoord{0, 0}, IntCoord{2, 1}, IntCoord{5, 5}});
    ASSERT_NE(clip->getStencil(), nullptr);
    // A reference into the stencil's own list: read it before the next addHighlight call, which
    // takes that stencil off the clip.
    const std::vector<eng::Node*>& holes = clip->getStencil()->getChildren();
    ASSERT_EQ(holes.size(), 2u) << "a cell without a floor makes no hole";
    EXPECT_EQ(holes[0]->getPosition(), at(IntCoord{0, 0}, TileLayer::Floor)->getPosition());
    EXPECT_EQ(holes[1]->getPosition(), at(IntCoord{2, 1}, TileLayer::Floor)->getPosition());
    // Each call replaces the earlier holes instead of adding to them, so an empty list leaves the
    // clip with no stencil at all.
    stage.view->addHighlight(clip, {});
    EXPECT_EQ(clip->getStencil(), nullptr) << "no holes: everything is dark";
}

TEST_F(DrawnBoard, APictureShowsAHoleOverAHighlightedCellAndDarkElsewhere) {
    // Puts the container at the origin with scale 1 before drawing, so that a cell's position in
    // the view is also its pixel in the picture. The pixel helper relies on this.
    auto picture = [this]() {
        eng::Node* content = stage.view->getContainer();
        content->setPosition(eng::Vec2());
        content->setScale(1.0f);
        return eng::Director::getInstance()->getRenderer()->drawPicture(content, 222, 222,
                                                                         eng::Color4B(40, 44, 52, 255));
    };
    auto pixel = [this](const std::unique_ptr<eng::FrameBuffer>& frame, const IntCoord& c) {
        const eng::Vec2 p = stage.view->getGameItemPosInView(c);
        return frame->getPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const auto before = picture();
    stage.view->showDarkLayer({IntCoord{1, 1}});
    const auto after = picture();
    EXPECT_EQ(pixel(after, IntCoord{1, 1}), pixel(before, IntCoord{1, 1})) << "the hole";
    // {0, 2} is not among the highlighted cells, so the same pixel must have a lower sum of red,
    // green and blue once the layer is up.
    const eng::Color4B lit = pixel(before, IntCoord{0, 2});
    const eng::Color4B shaded = pixel(after, IntCoord{0, 2});
    EXPECT_LT(shaded.r + shaded.g + shaded.b, lit.r + lit.g + lit.b) << "dark elsewhere";
}

// ---- markers ----

struct MarkerCase {
    const char* name;
    GamePropsType booster;
    // A target on the board gets a marker and, if the booster has one, a tip; a secondary cell
    // gets a marker only.
    Cells targets;
    Cells secondary;
    TileConst tip;  // 0: no tip
    int markers;
};

// The marker count is that of distinct cells on the board. The first case gives 1 target + 2
// secondary = 3; in the second, {1, 1} is in both lists, so three entries make 2 markers.
// Off-board cells make none, even though their booster has a tip.
const MarkerCase MARKER_CASES[] = {
    {"hammer_target_and_secondary", 10004, {{1, 1}}, {{0, 0}, {2, 2}}, 10031, 3},
    {"secondary_also_target_marked_once", 10005, {{1, 1}}, {{1, 1}, {0, 1}}, 10032, 2},
    {"refresh", 10001, {{0, 0}}, {}, 10035, 1},
    {"powerful", 10009, {{2, 0}}, {}, 10037, 1},
    {"no_markers_for_10007", 10007, {{1, 1}}, {{0, 0}}, 0, 0},
    {"no_markers_for_10003", 10003, {{1, 1}}, {}, 0, 0},
    {"off_board_cells", 10004, {{7, 7}}, {{8, 8}}, 10031, 0},
};

// DrawnBoard already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Markers : public DrawnBoard, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(Markers, StandInLayers39And40) {
    const MarkerCase& c = GetParam();
    BaseInteraction::Property aim;
    aim.propsType = c.booster;
    aim.coords = c.targets;
    aim.extraCoords = c.secondary;
    aim.value = 3;  // the colour
    const std::vector<TileSprite*> tips = stage.view->createPropsSelect(aim);
    EXPECT_EQ(onBoard(10030), c.markers);
    int expectedTips = 0;
    for (const IntCoord& t : c.targets) {
        // Mirrors what the view should skip: an off-board target or a booster without a tip adds
        // nothing to the expected count, so the returned list must then be empty.
        if (!stage.view->getItemView(t) || c.tip == 0) continue;
        ++expectedTips;
        TileSprite* tip = at(t, TileLayer::AboveSelection);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getKind(), c.tip);
        EXPECT_EQ(tip->getLocalZOrder(), 40);
        ASSERT_NE(at(t, TileLayer::Selection), nullptr);
        EXPECT_EQ(at(t, TileLayer::Selection)->getKind(), 10030);
    }
    EXPECT_EQ(tips.size(), static_cast<size_t>(expectedTips));
    stage.view->hidePropsSelect();
    EXPECT_EQ(onBoard(10030), 0);
    if (c.tip != 0) {
        EXPECT_EQ(onBoard(c.tip), 0);
    }
    // One report in all for the create and the hide together, also in the cases where there was no
    // marker to remove.
    EXPECT_EQ(stage.form->count("onHideSuggest"), 1);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Markers, ::testing::ValuesIn(MARKER_CASES),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST_F(DrawnBoard, ShowingAnAimReplacesTheLastOnesMarkers) {
    BaseInteraction::Property aim;
    aim.propsType = 10004;
    aim.coords = {IntCoord{0, 0}};
    stage.view->showPropsSelect(aim);
    aim.coords = {IntCoord{2, 2}};
    stage.view->showPropsSelect(aim);
    EXPECT_EQ(onBoard(10030), 1);
    EXPECT_EQ(at(IntCoord{0, 0}, TileLayer::Selection), nullptr);
    // The cells stay at {2, 2} and only the booster changes, so the count drops from 1 to 0 purely
    // because the old markers are hidden first.
    aim.propsType = 10007;
    stage.view->showPropsSelect(aim);
    EXPECT_EQ(onBoard(10030), 0) << "10007 shows nothing and still hides the last markers";
}

// ---- powerful suggestion ----

TEST_F(DrawnBoard, SuggestedTipsFlyThroughTheFormAndTheLastCallsBack) {
    BaseInteraction::Property first;
    first.propsType = 10009;
    first.coords = {IntCoord{0, 0}};
    // Copied from the first so that the two suggestions differ in their cell alone.
    BaseInteraction::Property second = first;
    second.coords = {IntCoord{2, 1}};
    int calls = 0;
    // No frame runs before the checks, so they count on the recording form finishing each flight
    // within the call itself.
    stage.view->showPropsSuggest(10009, {first, second}, [&calls]() { ++calls; });
    EXPECT_EQ(stage.form->count("playPowerfulSuggestFlyEffect"), 2);
    EXPECT_EQ(calls, 1) << "once, after the last tip";
    for (const IntCoord& c : {first.coords[0], second.coords[0]}) {
        TileSprite* tip = at(c, TileLayer::AboveSelection);
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isVisible()) << "the tip shows again when its copy arrives";
    }
    // The form's count adds up over the test: 2 flights from before and 1 now make 3.
    stage.view->showPropsSuggest(10009, {first}, nullptr);
    EXPECT_EQ(stage.form->count("playPowerfulSuggestFlyEffect"), 3) << "an unset callback still flies";
}

TEST_F(DrawnBoard, ASuggestionWithoutTipsCallsBackAtOnce) {
    BaseInteraction::Property hint;
    hint.propsType = 10007;
    hint.coords = {IntCoord{1, 1}};
    int calls = 0;
    // With no tip there is no flight whose end could call back, so the callback has to run
    // directly or whoever waits for it would never go on.
    stage.view->showPropsSuggest(10007, {hint}, [&calls]() { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage.form->count("playPowerfulSuggestFlyEffect"), 0);
}

// ---- refusal text ----

TEST_F(DrawnBoard, TheRefusalRisesFromItsCellAndGoes) {
    stage.view->showCellLabel(IntCoord{1, 2}, BaseInteraction::CANNOT_USE_HERE);
    eng::Node* label = stage.view->getContainer()->getChildByName(GameBoardView::CELL_LABEL_NAME);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), stage.view->getGameItemPosInView(IntCoord{1, 2}));
    EXPECT_EQ(stage.view->getCellLabel().text, "Can't use it here");
    m3test::BoardStage::frames(SECOND);
    // Looked up by name again, because the earlier label pointer may no longer be valid once the
    // node has left the container.
    EXPECT_EQ(stage.view->getContainer()->getChildByName(GameBoardView::CELL_LABEL_NAME), nullptr);
    EXPECT_EQ(stage.view->getCellLabel().shown, 1) << "what it showed stays readable";
}

// ---- booster layer ----

class BoosterLayer : public DrawnBoard {
protected:
    // Runs after the base has built the stage and before any layer is shown. The mode matches the
    // stage's "Order", and 10004 is listed too so that a test can see a known booster that is not
    // on offer being left out.
    BoosterLayer() { m3test::addBoosterTable("Order", {10004, RETREAT}); }

    // The callback appends each answer, so a test sees repeated answers as well as wrong ones;
    // declining arrives as id 0.
    std::function<void(GamePropsType)> recorder() {
        return [this](GamePropsType id) { answers.push_back(id); };
    }
    PropsChoiceLayer* layer() const { return stage.view->getPropsLayer(); }
    int layersOnForm() const {
        int n = 0;
        for (eng::Node* child : stage.form->getChildren()) n += dynamic_cast<PropsChoiceLayer*>(child) != nullptr;
        return n;
    }

    std::vector<GamePropsType> answers;
    eng::InputInjector input{eng::Director::getInstance()->getEventDispatcher()};
};

TEST_F(BoosterLayer, DarkensAllButTheCellsHintsTheSwapAndShowsOnlyTheBooster) {
    const Cells cells = {IntCoord{0, 0}, IntCoord{0, 1}};
    stage.view->showPropsLayer(RETREAT, recorder(), cells);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getLocalZOrder(), 100);
    ASSERT_NE(layer()->getDarkLayer(), nullptr);
    ASSERT_NE(layer()->getDarkLayer()->getStencil(), nullptr);
    EXPECT_EQ(layer()->getDarkLayer()->getStencil()->getChildrenCount(), 2u);
    m3test::BoardStage::frames(1);
    EXPECT_EQ(stage.logic->adviseCells, cells);
    // The direction is the first cell minus the last, here {0, 0} minus {0, 1}, so the order of
    // the cells matters.
    EXPECT_EQ(stage.logic->adviseDirection, cells.front() - cells.back());
    zub::PropItemPanel* bar = layer()->getBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isShown(RETREAT));
    EXPECT_FALSE(bar->isShown(10004));
    EXPECT_EQ(bar->getSuggestEffects(RETREAT), 1);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    EXPECT_EQ(bar->convertToWorldSpace(eng::Vec2()),
              eng::Vec2(window.width / 2, PropsChoiceLayer::BAR_DEFAULT_Y))
        << "a default spot, with no bar on the form";

    stage.view->showPropsLayer(10004, recorder(), {});
    EXPECT_EQ(layersOnForm(), 1) << "a second offer while one is shown is ignored";
}

TEST_F(BoosterLayer, HolesFallOnTheirCellsOfAScrolledAndZoomedBoard) {
    // Zoom and scroll are set before the layer is shown, so holes placed for an unmoved board
    // would miss their cells.
    stage.view->setZoomScale(0.8f);
    stage.view->setContentOffset(stage.view->getContentOffset() + eng::Vec2(35.0f, -20.0f), false);
    const IntCoord cell{2, 1};
    stage.view->showPropsLayer(RETREAT, recorder(), {cell});
    m3test::BoardStage::frames(30);  // the holes have shrunk onto the cells
    qz::ClippingNode* dark = layer()->getDarkLayer();
    eng::Node* hole = dark->getStencil()->getChildren().front();
    // The stencil draws in the clip's space.
    const eng::Vec2 seen = dark->convertToWorldSpace(hole->getPosition());
    const eng::Vec2 wanted = stage.view->convertToWorld(stage.view->getGameItemPosInView(cell));
    EXPECT_NEAR(seen.x, wanted.x, 0.01f);
    EXPECT_NEAR(seen.y, wanted.y, 0.01f);
    // The layer is not a child of the zoomed board, so the hole's own scale times the clip's must
    // come to the board's 0.8.
    EXPECT_NEAR(hole->getScale() * dark->getScaleX(), 0.8f, 0.001f);
}

TEST_F(BoosterLayer, TheBarStandsOverTheFormsOwnBar) {
    eng::Node* holder = eng::Node::create();
    holder->setPosition(eng::Vec2(40.0f, 300.0f));
    eng::Node* formBar = eng::Node::create();
    formBar->setPosition(eng::Vec2(260.0f, 20.0f));
    holder->addChild(formBar);
    stage.form->addChild(holder);
    // Has to be set before the layer is shown, as the bar takes its place from this node. The
    // expected spot is the sum of both offsets, 40 + 260 = 300 and 300 + 20 = 320, which tells a
    // world position from the node's local one.
    stage.form->propItemPanelNode = formBar;
    stage.view->showPropsLayer(RETREAT, recorder(), {IntCoord{0, 0}, IntCoord{0, 1}});
    EXPECT_EQ(layer()->getBar()->convertToWorldSpace(eng::Vec2()), eng::Vec2(300.0f, 320.0f));
}

TEST_F(BoosterLayer, UnansweredItShowsTheFormsTipAndDeclinesOnce) {
    stage.view->showPropsLayer(RETREAT, recorder(), {IntCoord{0, 0}, IntCoord{0, 1}});
    // Two frames past the second, 62 in all, leave room for the timer to fire.
    m3test::BoardStage::frames(SECOND + 2);
    EXPECT_EQ(answers, std::vector<GamePropsType>{0});
    EXPECT_EQ(stage.form->count("onShowSuggestTip"), 1);
    EXPECT_TRUE(stage.logic->adviseCells.empty()) << "the hint is taken away";
    input.tap(0, eng::Vec2(10.0f, 10.0f));
    EXPECT_EQ(answers, std::vector<GamePropsType>{0}) << "a touch after the answer adds nothing";
}

TEST_F(BoosterLayer, ATouchAnywhereDeclinesAndStopsTheTimer) {
    stage.view->showPropsLayer(RETREAT, recorder(), {IntCoord{0, 0}, IntCoord{0, 1}});
    const eng::Vec2 onBoard = stage.view->convertToWorld(stage.view->getGameItemPosInView(IntCoord{2, 2}));
    input.tap(0, onBoard);
    EXPECT_FALSE(stage.view->isTouching()) << "the board hears nothing of it";
    // 120 frames is well past the 62 within which an unanswered layer declines, so a timer still
    // running would show as a second 0 and a tip.
    m3test::BoardStage::frames(2 * SECOND);
    EXPECT_EQ(answers, std::vector<GamePropsType>{0});
    EXPECT_EQ(stage.form->count("onShowSuggestTip"), 0);
}

TEST_F(BoosterLayer, TheBarsButtonAnswersWithItsBoosterOnce) {
    stage.view->showPropsLayer(RETREAT, recorder(), {IntCoord{0, 0}, IntCoord{0, 1}});
    zub::PropItemPanel* bar = layer()->getBar();
    // Half the button's size in its own space is its centre, which is then turned into the world
    // point to tap.
    const float half = zub::PropItemPanel::BUTTON / 2;
    const eng::Vec2 button = bar->getButton(RETREAT)->convertToWorldSpace(eng::Vec2(half, half));
    input.tap(0, button);
    // Same spot, tapped again: the button was disabled by the first tap, so the answers must still
    // hold a single id and the form a single use.
    input.tap(1, button);
    m3test::BoardStage::frames(2 * SECOND);
    EXPECT_EQ(answers, std::vector<GamePropsType>{RETREAT});
    EXPECT_FALSE(bar->isTouchEnabled(RETREAT));
    EXPECT_EQ(stage.form->count("usePropCallBack"), 1);
    EXPECT_EQ(stage.form->count("onShowSuggestTip"), 0) << "the choice stopped the timer";
}

}  // namespace
