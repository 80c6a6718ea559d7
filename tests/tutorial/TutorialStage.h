#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/IntCoord.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "screens/UIFormGame.h"
#include "tests/support/BoardStage.h"
#include "tests/support/TeachFixture.h"

class GameBoardView;
namespace eng {
class Node;
class Scene;
}  // namespace eng
namespace qz {
class UIBase;
class UITeachLayerBase;
class TeachManager;
}  // namespace qz

namespace tuttest {

// A level screen standing in for "battleui" over a board stage's view: its cells and points are
// the view's, and it notes what a step hands it, as the cell under each point.
class CellScreen : public zub::UIFormGame {
public:
    explicit CellScreen(GameBoardView* board) : _board(board) {}
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    eng::Vec2 convertIntCoordToPos(const IntCoord& cell) const override;
    IntCoord covertPosToIntCoord(const eng::Vec2& point) const override;
    void handleTouchBegin(const eng::Vec2& point) override;
    void handleTouchMove(const eng::Vec2& point) override;
    void handleTouchEnd(const eng::Vec2& point) override;

    // "begin r,c", "move r,c", "end r,c", joined by spaces.
    std::string handed;

private:
    void note(const char* what, const eng::Vec2& point);
    GameBoardView* _board;
};

// What heard the touches the tutorial layer let through: a node below the layers whose listener
// claims every touch and swallows it, noting each phase and where it was.
struct Below {
    std::vector<std::string> heard;
    std::vector<eng::Vec2> at;
    void attach(eng::Node* parent, int z);
    std::string text() const;
};

// A running scene with a 6 x 6 board in its view, the form system on the same scene with small
// layouts ("panel", a form with a button "bt1" at layout rect (100, 200, 200, 100) and an animation
// box "or2"; "battleui", shown by a CellScreen over the board), the bundled game actions and both
// sets of step types registered as the app registers them.
class TutorialStage : public ::testing::Test {
protected:
    // The panel's button, in world coordinates on a form at the origin.
    static const eng::Rect BUTTON;

    void SetUp() override;
    // Everything anew, for the next case of a table.
    void restage();

    static qz::TeachManager* runner();
    static qz::UITeachLayerBase* layer();
    static eng::Node* onLayer(int tag);
    static eng::Node* onStencil(int tag);
    static int cutOuts();
    static void frames(int n);
    // Touches in world coordinates.
    static void press(const eng::Vec2& world);
    static void move(const eng::Vec2& world);
    static void release(const eng::Vec2& world);
    static void tap(const eng::Vec2& world);
    static bool teaching();

    // Packs the steps, an idle step after them, and starts tutorial 0.
    void start(const std::vector<m3test::TeachStep>& steps);
    // The level screen on main layer 0.
    CellScreen* openScreen();
    // The panel on main layer 0, or as a pop-up; its container.
    qz::UIBase* openPanel(bool popUp);
    // A cell's world position on the board.
    eng::Vec2 cellAt(int row, int column) const;

    std::unique_ptr<m3test::BoardStage> board;
    eng::Scene* scene = nullptr;
    Below below;
    CellScreen* screen = nullptr;
};

}  // namespace tuttest
