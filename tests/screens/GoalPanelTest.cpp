/*
 * Checks the panel that holds a level's goal icons: when it builds them, how it scales and places
 * them, and how it reacts to changed counts. Cases fill a goal book, hand it to a panel on the
 * stage's scene and read back two lists that can differ. The active icons are the goals still
 * open, while the container's children are the icons still on screen. Two cases stand apart, one
 * on start offsets for multi-cell pieces and one on the deferred fly-over callback.
 */
#include <gtest/gtest.h>

#include "board/GameTargetBook.h"
#include "screens/LevelTargetPanel.h"
#include "screens/TargetBase.h"
#include "tests/screens/HudStage.h"
#include "view/GameBoardView.h"

namespace {

GameTargetBook bookOf(const std::vector<std::pair<std::string, int>>& goals) {
    GameTargetBook book;
    // Each pair is a goal's key and its total. A case that needs collected pieces sets `count` on
    // the book afterwards.
    for (const auto& goal : goals) book.targets.emplace_back(goal.first, goal.second);
    return book;
}

class GoalPanelTest : public m3test::HudStage {
protected:
    LevelTargetPanel* panel() {
        LevelTargetPanel* node = LevelTargetPanel::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(GoalPanelTest, SetTargetsBuildsOnceUntilCleared) {
    LevelTargetPanel* node = panel();
    node->setTargets(bookOf({{"1_1", 10}}));
    node->setTargets(bookOf({{"1_2", 5}, {"1_3", 5}}));
    ASSERT_EQ(node->getActiveIcons().size(), 1u);
    EXPECT_EQ(node->getActiveIcons().front()->getGoal().key, "1_1");
    node->clearTargets();
    node->setTargets(bookOf({{"1_2", 5}, {"1_3", 5}}));
    EXPECT_EQ(node->getActiveIcons().size(), 2u);
    EXPECT_EQ(node->getContainer()->getChildrenCount(), 2u) << "the old icons left the container";
}

TEST_F(GoalPanelTest, IconsShrinkWithTheirNumberAndStandCentredOnOneRow) {
    // Indexed by the number of icons less one: one icon keeps its full size, and from four on the
    // scale stays at 0.7.
    const float scales[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.7f, 0.7f};
    for (int n = 1; n <= 6; ++n) {
        std::vector<std::pair<std::string, int>> goals;
        for (int i = 0; i < n; ++i) goals.emplace_back("1_" + std::to_string(i % 6 + 1), 5);
        LevelTargetPanel* node = panel();
        node->setTargets(bookOf(goals));
        const auto& icons = node->getActiveIcons();
        ASSERT_EQ(static_cast<int>(icons.size()), n);
        // The step between icons is the scaled width. With three icons the scale is 0.8 and they
        // stand at -w, 0 and w from the container's middle; with two they stand at -w/2 and w/2.
        const float w = icons.front()->getTargetSize().width * scales[n - 1];
        const float centre = node->getContainer()->getContentSize().width / 2;
        for (int i = 0; i < n; ++i) {
            EXPECT_FLOAT_EQ(icons[i]->getScaleX(), scales[n - 1]) << n;
            EXPECT_NEAR(icons[i]->getPosition().x - centre, -w * (n - 1) / 2 + w * i, 1e-3) << n << " icon " << i;
        }
    }
}

TEST_F(GoalPanelTest, MultiCellPiecesStartFromTheirMiddleByVariant) {
    // The scales are static and shared by the whole process, so they are set here: the offsets in
    // the table hold for a scale of 1.
    GameBoardView::GameBoardView_ScaleX = 1.0f;
    GameBoardView::GameBoardView_ScaleY = 1.0f;
    struct Row {
        int variant;
        float x, y;
    } rows[] = {{1, 0, -35}, {2, 35, 0}, {3, 35, -70}, {4, 70, -35}, {5, 70, -70}, {0, 0, 0}, {9, 0, 0}};
    // The last two rows, 0 and 9, lie outside the variants 1 to 5 and expect no offset.
    for (const Row& row : rows) {
        const eng::Vec2 offset = LevelTargetPanel::getSeaAnimalOffsetPos(row.variant);
        EXPECT_NEAR(offset.x, row.x, 1e-3) << row.variant;
        EXPECT_NEAR(offset.y, row.y, 1e-3) << row.variant;
    }
}

TEST_F(GoalPanelTest, TheFlyOverWaitRunsNextFrameAndASecondReplacesTheFirst) {
    LevelTargetPanel* node = panel();
    node->setTargets(bookOf({{"1_1", 3}}));
    int first = 0, second = 0;
    node->registerTargetFlyOverCallBack([&] { ++first; });
    EXPECT_EQ(first, 0) << "never at once";
    node->registerTargetFlyOverCallBack([&] { ++second; });
    frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    frames(3);
    EXPECT_EQ(second, 1) << "once";
}

TEST_F(GoalPanelTest, AFinishedIconLeavesTheActiveListAndStaysOnScreen) {
    LevelTargetPanel* node = panel();
    node->setTargets(bookOf({{"1_1", 2}, {"1_2", 2}}));
    // The pair is the goal's kind and colour, so {1, 2} meets the icon with key "1_2". Its count
    // of 0 takes it off the active list within the call.
    node->setTargetNumber({1, 2}, 0, eng::Vec2(100, 100), scene, 0, nullptr);
    ASSERT_EQ(node->getActiveIcons().size(), 1u);
    EXPECT_EQ(node->getActiveIcons().front()->getGoal().key, "1_1");
    EXPECT_EQ(node->getContainer()->getChildrenCount(), 2u);
    node->setTargetNumber({1, 5}, 0, eng::Vec2(100, 100), scene, 0, nullptr);
    EXPECT_EQ(node->getActiveIcons().size(), 1u) << "a goal no icon shows changes nothing";
    // Only "1_1" still has pieces left, and its 2 make up the whole sum.
    EXPECT_EQ(node->getAllSurPlusNum(), 2);
}

TEST_F(GoalPanelTest, ARebuildShowsEachGoalsTotalMinusItsCount) {
    LevelTargetPanel* node = panel();
    GameTargetBook book = bookOf({{"1_1", 10}, {"1_2", 4}});
    node->setTargets(book);
    // In the book `count` is what has been collected, so 10 - 3 shows 7 and 4 - 4 shows 0. An
    // icon's own goal carries the remaining count instead, so the two must not be mixed up.
    book.targets[0].count = 3;
    book.targets[1].count = 4;
    node->clearTargets();
    node->setTargets(book);
    node->showTargets();
    // A goal that is already complete still gets an active icon on a rebuild; it is a count
    // reported as 0 that takes one off the list.
    ASSERT_EQ(node->getActiveIcons().size(), 2u);
    EXPECT_EQ(node->getActiveIcons()[0]->getShownCount(), 7);
    EXPECT_EQ(node->getActiveIcons()[1]->getShownCount(), 0);
}

}  // namespace
