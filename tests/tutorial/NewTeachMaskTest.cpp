/*
 * Checks a tutorial mask that lies over the board and lets touches through to four taught cells.
 * The fixture swaps the board's controller for one that writes down what it hears, then pops the
 * mask up and ties it to the level logic. Tests compare that record with the touches sent, look at
 * the dark layer and its shrinking holes, and send the refresh call that removes the mask while
 * its form stays open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "engine/render/ClippingNode.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tests/tutorial/TutorialStage.h"
#include "turn/InteractionController.h"
#include "tutorial/TeachCellList.h"
#include "tutorial/UIFormNewTeach.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"

namespace tuttest {
namespace {

using zub::UIFormNewTeach;

// Notes the touches the board is handed, as the cell under each: "begin r,c" and so on.
class NotingController : public InteractionController {
public:
    using InteractionController::InteractionController;
    // The comma expression notes the touch and then answers true, so the board counts the touch as
    // taken.
    bool onTouchBegan(const eng::Vec2& world) override { return note("begin", world), true; }
    void onTouchMoved(const eng::Vec2& world) override { note("move", world); }
    void onTouchEnded(const eng::Vec2& world) override { note("end", world); }
    std::string heard;

private:
    void note(const char* what, const eng::Vec2& world) {
        // Entries are joined by single spaces, so a tap on row 3, column 4 reads "begin 3,4 end
        // 3,4". The cell comes from the board view's own lookup.
        heard += std::string(heard.empty() ? "" : " ") + what + " " + zub::TeachCellList::text(getBoardView()->touchAt(world));
    }
};

// The mask as a pop-up over the stage's 6 x 6 board, the board waiting for a move.
class NewTeachMask : public TutorialStage {
protected:
    void SetUp() override {
        TutorialStage::SetUp();
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/bubbles.plist"));
        controller = std::make_shared<NotingController>(board->view);
        // The noting controller goes in before any touch is sent, and the board is set to wait for
        // a move.
        board->view->setInteractionController(controller);
        board->view->setTouchEnabled(true);
        board->logic->waiting = true;
        qz::UIManager* ui = qz::UIManager::getInstance();
        ui->registerUIFormCreateFunc("panel", qz::CreateSimpleT<UIFormNewTeach>::create);
        ui->popUpFormByName("panel", false);
        mask = ui->getPopUpForm<UIFormNewTeach>("panel");
        ASSERT_NE(mask, nullptr);
        mask->initWithGameLogic(board->logic);
    }
    // Runs the refresh functions registered under this name, which is how the mask is told to go.
    static void nextTeach() { qz::UIManager::getInstance()->callUIRefreshFunctionsWithName("NextTeach", false); }

    std::shared_ptr<NotingController> controller;
    UIFormNewTeach* mask = nullptr;
};

TEST_F(NewTeachMask, OnlyTheFourTaughtCellsCount) {
    struct Case {
        int row, column;
        bool taught;
    };
    // The taught cells form an L: rows 3 to 5 of column 4, and the cell to the right of its foot.
    // The others are close neighbours, a cell just past the last row, and a far corner.
    for (const Case& c : std::vector<Case>{{3, 4, true}, {4, 4, true}, {5, 4, true}, {5, 5, true},
                                           {3, 5, false}, {6, 4, false}, {4, 3, false}, {0, 0, false}})
        EXPECT_EQ(mask->isTouchRect(cellAt(c.row, c.column)), c.taught) << c.row << "," << c.column;
}

TEST_F(NewTeachMask, DarkensAllButFourHolesThatCloseInOnTheCells) {
    // The scales are set before the form is popped up anew, as the holes end at these values. They
    // differ so that mixed-up axes would show.
    GameBoardView::GameBoardView_ScaleX = 0.5f;
    GameBoardView::GameBoardView_ScaleY = 0.75f;
    qz::UIManager* ui = qz::UIManager::getInstance();
    ui->popUpFormByName("panel", false);
    mask = ui->getPopUpForm<UIFormNewTeach>("panel");
    ASSERT_NE(mask, nullptr);
    mask->initWithGameLogic(board->logic);
    auto* clipping = dynamic_cast<eng::ClippingNode*>(mask->getChildByName(UIFormNewTeach::CLIPPING_NAME));
    ASSERT_NE(clipping, nullptr);
    // Inverted, the clipping node shows its single dark child everywhere except where the
    // stencil's holes lie.
    EXPECT_TRUE(clipping->isInverted());
    EXPECT_FLOAT_EQ(clipping->getAlphaThreshold(), 0.8f);
    ASSERT_EQ(clipping->getChildren().size(), 1u);
    EXPECT_EQ(clipping->getChildren()[0]->getOpacity(), 150);
    const std::vector<eng::Node*>& holes = clipping->getStencil()->getChildren();
    ASSERT_EQ(holes.size(), 4u);
    for (size_t i = 0; i < holes.size(); ++i) {
        // The holes stand in the same order as TAUGHT, so the index pairs them. They start at
        // scale 20 and close in from there.
        const IntCoord& cell = UIFormNewTeach::TAUGHT[i];
        EXPECT_EQ(holes[i]->getPosition(), cellAt(cell.row, cell.column)) << i;
        EXPECT_FLOAT_EQ(holes[i]->getScaleX(), 20.0f);
    }
    // By now the last hole has shrunk from 20 to the board's own scale, 0.5 across and 0.75 down.
    frames(70);
    EXPECT_FLOAT_EQ(holes[3]->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(holes[3]->getScaleY(), 0.75f);
}

TEST_F(NewTeachMask, TouchesReachTheBoardOnlyOverTheTaughtCellsButEveryEndDoes) {
    struct Case {
        const char* what;
        std::function<void()> touch;
        const char* board;
    };
    // Begins and moves are judged one by one by the cell beneath them, while an end goes through
    // from any cell, so a touch the board has taken is also finished there.
    const std::vector<Case> cases = {
        {"a tap on a taught cell", [this] { tap(cellAt(3, 4)); }, "begin 3,4 end 3,4"},
        {"a tap elsewhere", [this] { tap(cellAt(1, 1)); }, "end 1,1"},
        {"a touch begun outside that passes over the cells",
         [this] {
             // The press at 0,0 and the move to 0,1 are held back; the move to 4,4 passes although
             // its begin did not, and the end follows at 5,5.
             press(cellAt(0, 0));
             move(cellAt(4, 4));
             move(cellAt(0, 1));
             release(cellAt(5, 5));
         },
         "move 4,4 end 5,5"},
        {"a drag off the cells",
         [this] {
             press(cellAt(4, 4));
             move(cellAt(5, 4));
             // Column 3 is outside the taught cells, so this move is dropped, yet the release on
             // the same cell still arrives.
             move(cellAt(5, 3));
             release(cellAt(5, 3));
         },
         "begin 4,4 move 5,4 end 5,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both recorders are emptied, so that the strings compared below hold the touches of one
        // case.
        controller->heard.clear();
        below.heard.clear();
        c.touch();
        EXPECT_EQ(controller->heard, c.board);
        EXPECT_TRUE(below.heard.empty()) << "nothing below the mask: " << below.text();
    }
}

TEST_F(NewTeachMask, NextTeachTakesTheMaskAwayOnceAndTheFormStays) {
    nextTeach();
    // The touch catcher and the dark layer are gone as soon as the call returns, before another
    // frame runs.
    EXPECT_EQ(mask->getTouchCatcher(), nullptr);
    EXPECT_EQ(mask->getChildByName(UIFormNewTeach::CLIPPING_NAME), nullptr);
    frames(1);
    tap(cellAt(1, 1));
    // Either receiver will do: what matters is that the tap is no longer held back, not who is
    // first in line for it.
    EXPECT_TRUE(controller->heard == "begin 1,1 end 1,1" || below.text() == "began,ended")
        << "touches pass once the mask has gone: " << controller->heard << " / " << below.text();
    // A second call finds the mask already gone and must leave the form open.
    nextTeach();
    frames(1);
    EXPECT_TRUE(qz::UIManager::getInstance()->isPopUpFormExit("panel"));
}

}  // namespace
}  // namespace tuttest
