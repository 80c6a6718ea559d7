/*
 * Checks the overlays a board view shows while a prop is aimed, suggested or offered: the counted
 * dark layer, the aim with its selection layers, the hints, the choice layer with its timer, and
 * the cell label. A last test covers the cloning of a tile sprite. Each test builds a stage of its
 * own from BOARD and drives stage.view directly. Answers come back through callbacks, and frames
 * are stepped by hand where the timer matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/TileZOrder.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileSprite.h"
#include "tests/view/ViewStage.h"
#include "view/GameBoardView.h"
#include "view/PropsChoiceLayer.h"

namespace {

const char* const BOARD = R"(
    1 2 3
    2 3 1
    3 1 2
)";

const std::vector<IntCoord> CELLS = {IntCoord{0, 0}, IntCoord{1, 1}};
// Counted in frames, as ViewStage::frames takes them.
constexpr int SECOND = 60;

TEST(DarkLayer, ShownWhileShowsOutnumberHides) {
    ViewStage stage(BOARD);
    // The count must stay at 0 here. If it went to -1, the two shows below would bring it to 1
    // instead of 2.
    stage.view->hideDarkLayer();
    EXPECT_EQ(stage.view->getDarkLayerCount(), 0) << "a hide without a show does nothing";
    stage.view->showDarkLayer(CELLS);
    // An empty list still counts as a show, and it replaces the cells of the show before it.
    stage.view->showDarkLayer({});
    EXPECT_EQ(stage.view->getDarkLayerCount(), 2);
    EXPECT_TRUE(stage.view->getDarkLayerCells().empty()) << "the last show's cells";
    stage.view->hideDarkLayer();
    EXPECT_EQ(stage.view->getDarkLayerCount(), 1);
    // No aim was shown in this test, yet the call still lowers the count from 1 to 0, so it must
    // be paired with shows just as hideDarkLayer is.
    stage.view->hidePropsSelect();
    EXPECT_EQ(stage.view->getDarkLayerCount(), 0) << "hiding the aim takes one overlay away";
}

TEST(PropsSelect, KeepsTheAimAndHidingEmptiesTheSelectionLayers) {
    ViewStage stage(BOARD);
    BaseInteraction::Property aim;
    aim.propsType = 10004;
    aim.coords = {IntCoord{1, 1}};
    stage.view->showPropsSelect(aim);
    ASSERT_NE(stage.view->getPropsSelect(), nullptr);
    EXPECT_EQ(stage.view->getPropsSelect()->coords, aim.coords);
    EXPECT_EQ(stage.view->getPropsSelectShows(), 1);

    // Both sprites stand outside the aimed cell (1, 1), so hiding has to clear the two layers
    // beyond the cells of the aim.
    TileSprite* marker = TileSprite::create(10030, 0);
    TileSprite* above = TileSprite::create(10031, 0);
    stage.view->setTileSprite(IntCoord{2, 2}, TileLayer::Selection, marker, eng::Vec2());
    stage.view->setTileSprite(IntCoord{0, 1}, TileLayer::AboveSelection, above, eng::Vec2());
    stage.view->hidePropsSelect();
    EXPECT_EQ(stage.view->getPropsSelect(), nullptr);
    EXPECT_EQ(stage.view->getTileSprite(IntCoord{2, 2}, TileLayer::Selection), nullptr);
    EXPECT_EQ(stage.view->getTileSprite(IntCoord{0, 1}, TileLayer::AboveSelection), nullptr);
}

TEST(PropsSuggest, CallsBackAtOnceOnlyWithHints) {
    ViewStage stage(BOARD);
    int calls = 0;
    stage.view->showPropsSelect(BaseInteraction::Property());
    stage.view->showPropsSuggest(10009, {}, [&calls]() { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stage.view->getPropsSelect(), nullptr) << "the aim is hidden first";
    BaseInteraction::Property hint;
    hint.coords = {IntCoord{1, 2}};
    stage.view->showPropsSuggest(10009, {hint}, [&calls]() { ++calls; });
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(stage.view->getPropsSuggest().size(), 1u);
    // A null callback together with hints has to be accepted; the test passes if the call returns.
    stage.view->showPropsSuggest(10009, {hint}, nullptr);
}

struct Answers {
    std::vector<GamePropsType> got;
    std::function<void(GamePropsType)> callback() {
        // The lambda keeps a pointer to this object, so the object must stay alive and in place
        // while a layer may still answer.
        return [this](GamePropsType id) { got.push_back(id); };
    }
};

TEST(PropsLayer, LivesOnTheViewsParentAndAnswersOnce) {
    ViewStage stage(BOARD, true);
    Answers answers;
    stage.view->showPropsLayer(10010, answers.callback(), CELLS);
    PropsChoiceLayer* layer = stage.view->getPropsLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), stage.form);
    EXPECT_EQ(layer->getProp(), 10010);
    EXPECT_EQ(layer->getCells(), CELLS);
    stage.view->showPropsLayer(10002, answers.callback(), {});
    EXPECT_EQ(stage.view->getPropsLayer(), layer) << "a second offer while one is shown is ignored";

    layer->answer(10010);
    // The late 0 is dropped, and 120 frames, twice the time limit, add no decline either.
    layer->answer(0);
    ViewStage::frames(2 * SECOND);
    EXPECT_EQ(answers.got, std::vector<GamePropsType>{10010}) << "the first answer wins and stops the timer";
    stage.view->hidePropsLayer();
    EXPECT_EQ(stage.view->getPropsLayer(), nullptr);
    EXPECT_EQ(stage.form->getChildrenCount(), 1u) << "only the board is left";
}

TEST(PropsLayer, UnansweredItDeclinesAfterASecond) {
    ViewStage stage(BOARD, true);
    Answers answers;
    stage.view->showPropsLayer(10010, answers.callback(), CELLS);
    // 58 frames pass without an answer; the next three reach frame 61, by which time the layer has
    // answered 0 by itself.
    ViewStage::frames(SECOND - 2);
    EXPECT_TRUE(answers.got.empty());
    ViewStage::frames(3);
    EXPECT_EQ(answers.got, std::vector<GamePropsType>{0});
    EXPECT_TRUE(stage.view->getPropsLayer()->isAnswered());
    EXPECT_NE(stage.view->getPropsLayer(), nullptr) << "it stays until it is hidden";
}

TEST(PropsLayer, AnAnswerThatHidesTheLayerIsSafe) {
    ViewStage stage(BOARD, true);
    GameBoardView* view = stage.view;
    std::vector<GamePropsType> got;
    // The callback removes the layer while the layer's own answer call is still running, so that
    // call must not depend on the view keeping the layer. The two frames afterwards would show a
    // second answer as an extra entry in got.
    view->showPropsLayer(
        10010,
        [view, &got](GamePropsType id) {
            view->hidePropsLayer();
            got.push_back(id);
        },
        CELLS);
    view->getPropsLayer()->answer(0);
    ViewStage::frames(2);
    EXPECT_EQ(got, std::vector<GamePropsType>{0});
    EXPECT_EQ(view->getPropsLayer(), nullptr);
}

TEST(PropsLayer, WithoutAParentTheOfferIsDeclinedAtOnce) {
    ViewStage stage(BOARD);
    // This reference keeps the view alive while it has no parent. At the end the scene takes the
    // view back before the reference is released; the other order could destroy it.
    stage.view->retain();
    stage.view->removeFromParentAndCleanup(false);
    Answers answers;
    stage.view->showPropsLayer(10010, answers.callback(), CELLS);
    EXPECT_EQ(answers.got, std::vector<GamePropsType>{0});
    EXPECT_EQ(stage.view->getPropsLayer(), nullptr);
    stage.scene->addChild(stage.view);
    stage.view->release();
}

TEST(CellLabel, KeepsTheLastTextAndCountsEachShow) {
    ViewStage stage(BOARD);
    stage.view->showCellLabel(IntCoord{0, 1}, "a");
    stage.view->showCellLabel(IntCoord{2, 0}, BaseInteraction::CANNOT_USE_HERE);
    EXPECT_EQ(stage.view->getCellLabel().cell, (IntCoord{2, 0}));
    EXPECT_EQ(stage.view->getCellLabel().text, "Can't use it here");
    EXPECT_EQ(stage.view->getCellLabel().shown, 2);
}

TEST(TileSpriteClone, CopiesKindColourPlaceAndVisibility) {
    ViewStage stage(BOARD);
    TileSprite* sprite = TileSprite::create(56, 4);
    sprite->setPosition(eng::Vec2(12.0f, 34.0f));
    // Hidden and moved off the origin, so a copy left with default values would fail the checks.
    sprite->setVisible(false);
    TileSprite* copy = sprite->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, sprite);
    EXPECT_EQ(copy->getKind(), 56);
    EXPECT_EQ(copy->getColor(), 4);
    EXPECT_EQ(copy->getPosition(), sprite->getPosition());
    EXPECT_FALSE(copy->isVisible());
}

}  // namespace
