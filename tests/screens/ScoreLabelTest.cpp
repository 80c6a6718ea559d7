/*
 * Checks the floating score label alone and then as a board cell raises it. A label gets its
 * outline from the piece's kind and colour, waits out a delay, calls its done callback, floats and
 * removes itself from its parent. The stage runs 60 frames a second, so the frame counts stand for
 * the delay and the 0.6 s float. Tests that look at a label after it has left its parent retain it
 * first and release it at the end.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/labels/Label.h"
#include "screens/ScoreLabel.h"
#include "tests/screens/HudStage.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace {

class ScoreLabelTest : public m3test::HudStage {};

TEST_F(ScoreLabelTest, TheOutlineFollowsThePiecesColour) {
    struct Row {
        TileConst kind;
        AnimalTypeConfig color;
        // Kind 1 has an outline of its own for the colours 1 to 6. The colours 0 and 7 lie just
        // outside that range and share one fallback outline, which kind 57 gets even with colour
        // 2.
        eng::Color4B outline;
    } rows[] = {
        {1, 1, {47, 162, 243, 255}}, {1, 2, {47, 232, 53, 255}}, {1, 3, {255, 78, 0, 255}},
        {1, 4, {157, 60, 255, 255}}, {1, 5, {246, 80, 80, 255}}, {1, 6, {255, 180, 0, 255}},
        {1, 0, {238, 207, 133, 255}}, {1, 7, {238, 207, 133, 255}}, {57, 2, {238, 207, 133, 255}},
    };
    for (const Row& row : rows) {
        ScoreLabel* label = ScoreLabel::create(row.kind, row.color);
        ASSERT_NE(label->getLabel(), nullptr);
        const eng::Color4B got = label->getLabel()->getLabel()->getOutlineColor();
        EXPECT_EQ(got.r, row.outline.r) << row.kind << "/" << row.color;
        EXPECT_EQ(got.g, row.outline.g) << row.kind << "/" << row.color;
        EXPECT_EQ(got.b, row.outline.b) << row.kind << "/" << row.color;
    }
}

TEST_F(ScoreLabelTest, SettingAnOutlineKeepsItsWidth) {
    ScoreLabel* label = ScoreLabel::create(1, 1);
    eng::Label* inner = label->getLabel()->getLabel();
    // Gives the label a known width of 3, so that the colour change below can be seen to carry it
    // over.
    inner->enableOutline(eng::Color4B(0, 0, 0, 255), 3);
    label->setOutlineColor(eng::Color4B(1, 2, 3, 255));
    EXPECT_EQ(inner->getOutlineSize(), 3);
    EXPECT_EQ(inner->getOutlineColor().b, 3);
}

TEST_F(ScoreLabelTest, DoneRunsAfterTheDelayBeforeTheFloatThenTheLabelGoes) {
    ScoreLabel* label = ScoreLabel::create(1, 1);
    // The label takes itself off the scene, and without this reference the parent check at the end
    // could read a freed node.
    label->retain();
    scene->addChild(label);
    label->setString("60");
    int done = 0;
    label->show(0.5f, [&] { ++done; });
    // 20 frames are 0.33 s, short of the 0.5 s delay; the 12 that follow bring it to 0.53 s. A
    // further 40 end at 1.2 s, past the 1.1 s of delay and float together.
    frames(20);
    EXPECT_EQ(done, 0);
    frames(12);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label->getParent(), scene) << "the float (0.6 s) has only begun";
    frames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label->getParent(), nullptr);
    label->release();
}

TEST_F(ScoreLabelTest, WithoutAFloatActionTheLabelGoesATenthOfASecondAfterDone) {
    ScoreLabel* label = ScoreLabel::create(1, 1);
    label->retain();
    scene->addChild(label);
    // With -1 there is no float to wait for, so the label leaves by a short delay instead and the
    // log notes the invalid value.
    label->getLabel()->setEnterActionId(-1);
    int done = 0;
    label->show(0.0f, [&] { ++done; });
    frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(eng::Log::contains("InvalidValue Used"));
    EXPECT_EQ(label->getParent(), scene);
    // Eight frames in total are 0.13 s, just past the tenth of a second; after the first two the
    // label was still on the scene.
    frames(6);
    EXPECT_EQ(label->getParent(), nullptr);
    label->release();
}

}  // namespace

namespace {

// Returns the first score label among the direct children of the view's container, or null when
// there is none.
ScoreLabel* scoreLabelOn(GameBoardView* view) {
    for (eng::Node* child : view->getContainer()->getChildren())
        if (auto* label = dynamic_cast<ScoreLabel*>(child)) return label;
    return nullptr;
}

// A cell's floating score: the label of the piece's kind and colour stands over the cell on the
// board at once, shows its "+N" after the delay, floats and goes.
TEST_F(ScoreLabelTest, ACellsFloatingScoreShowsItsNumberAfterTheDelayOverTheCell) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    m3test::BoardStage stage("3 1\n", options);
    const IntCoord cell{0, 1, 0};
    ItemView* item = stage.view->getItemView(cell);
    ASSERT_NE(item, nullptr);
    item->playGetScoreAction(stage.view, 60, 0.5f, Tile::Animal, 2);
    ScoreLabel* label = scoreLabelOn(stage.view);
    ASSERT_NE(label, nullptr);
    // Held before any frame runs, because the label removes itself and is still read after that.
    label->retain();
    EXPECT_EQ(label->getLocalZOrder(), 38);
    // Compared with the piece and with the view's own reckoning, so the label must stand in the
    // same coordinates as the pieces.
    EXPECT_EQ(label->getPosition(), item->getPosition());
    EXPECT_EQ(label->getPosition(), stage.view->getGameItemPosInView(cell));
    const eng::Color4B outline = label->getLabel()->getLabel()->getOutlineColor();
    // Among the outlines in the colour table above, a green part of 232 occurs for colour 2 alone,
    // so one channel is enough.
    EXPECT_EQ(outline.g, 232) << "the green piece's outline";
    frames(20);
    EXPECT_NE(label->getLabel()->getString(), "+60") << "not before the delay";
    frames(12);
    EXPECT_EQ(label->getLabel()->getString(), "+60");
    frames(60);
    EXPECT_EQ(label->getParent(), nullptr) << "it takes its node with it";
    label->release();
}

}  // namespace
