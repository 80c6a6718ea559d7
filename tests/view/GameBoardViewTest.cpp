/*
 * Checks the board view against boards written as text: where cells lie and which cell a touch
 * hits, how the board is zoomed and centred, when the opening hands over to play, the order of
 * work inside one frame, and how sprites enter cell slots. ViewStage supplies the view and its
 * logic. Two probes take the places of the controller and of the turn state, so a test can record
 * touches and run its own code inside a frame. Cell positions are in content space, with y growing
 * upward, while touches arrive in world space.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "sprites/TileSprite.h"
#include "tests/view/ViewStage.h"
#include "turn/GameState.h"
#include "turn/InteractionController.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"

namespace {

// Writes the same token into each cell as board text; grid(2, 3) gives two lines of "1 1 1". With
// one row and "#" it also builds the top and bottom of an empty ring.
std::string grid(int rows, int columns, const std::string& token = "1") {
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) text += (c ? " " : "") + token;
        text += "\n";
    }
    return text;
}

// Records the touches it is handed and the frames it is updated in.
class ProbeController : public InteractionController {
public:
    using InteractionController::InteractionController;
    bool onTouchBegan(const eng::Vec2& world) override {
        began.push_back(world);
        // The answer decides whether the view takes the touch, so a test can refuse it by clearing
        // claim.
        return claim;
    }
    void onTouchEnded(const eng::Vec2& world) override { ended.push_back(world); }
    void update(float) override {
        if (onUpdate) onUpdate();
    }
    bool claim = true;
    std::vector<eng::Vec2> began, ended;
    std::function<void()> onUpdate;
};

// A turn state whose update runs a probe.
class ProbeState : public GameState {
public:
    // Calls the probe without a check, and an empty std::function throws, so onUpdate has to be
    // set before the first frame runs with this state.
    void update(float) override { onUpdate(); }
    std::function<void()> onUpdate;
};

}  // namespace

TEST(GameBoardViewGeometry, CellCentresAndTheirInverse) {
    ViewStage stage(grid(9, 9));
    GameBoardView* view = stage.view;
    // A border of 6 plus half a cell of 35 gives 41, and eight cells of 70 further on is 601. Row
    // 0 is at the top, so it has the largest y.
    EXPECT_EQ(view->getGameItemPosInView(IntCoord{0, 0, 0}), eng::Vec2(41, 601));
    EXPECT_EQ(view->getGameItemPosInView(IntCoord{8, 8, 0}), eng::Vec2(601, 41));
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            IntCoord c{row, column, 0};
            EXPECT_EQ(view->touchAt(view->convertToWorld(view->getGameItemPosInView(c))), c);
        }
    }
}

TEST(GameBoardViewGeometry, TouchesOnBordersAndCellBoundariesOfAFittedBoard) {
    ViewStage stage(grid(9, 9));
    GameBoardView* view = stage.view;
    ASSERT_NE(view->getZoomScale(), 1.0f);  // the fitted zoom is part of the mapping
    struct Case {
        eng::Vec2 content;
        IntCoord cell;
    };
    // Touches outside come back as row or column -1 or 9 and are not pulled to the nearest cell. A
    // y of 300 is (300 - 6) / 70 = 4.2 cells up from the bottom, which is row 8 - 4 = 4.
    const std::vector<Case> cases = {
        {{5.0f, 300.0f}, IntCoord{4, -1, 0}},    // left border
        {{6.0f, 300.0f}, IntCoord{4, 0, 0}},     // first point of column 0
        {{75.9f, 300.0f}, IntCoord{4, 0, 0}},    // last point of column 0
        {{76.0f, 300.0f}, IntCoord{4, 1, 0}},    // boundary belongs to the right-hand cell
        {{636.0f, 300.0f}, IntCoord{4, 9, 0}},   // right border
        {{300.0f, 5.0f}, IntCoord{9, 4, 0}},     // bottom border
        {{300.0f, 6.0f}, IntCoord{8, 4, 0}},     // bottom row
        {{300.0f, 636.0f}, IntCoord{-1, 4, 0}},  // top border
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view->touchAt(view->convertToWorld(c.content)), c.cell)
            << c.content.x << "," << c.content.y;
    }
}

TEST(GameBoardViewFit, ZoomAndPlaceByTheUsedArea) {
    struct Case {
        std::string name;
        std::string board;
        float zoom;
    };
    const std::string ring = "#";
    std::string sevenBySeven = grid(1, 9, ring);
    for (int r = 0; r < 7; ++r) sevenBySeven += "# 1 1 1 1 1 1 1 #\n";
    sevenBySeven += grid(1, 9, ring);
    // Each used cell measures 70 and the two borders add 12: nine cells make 642, seven 502 and
    // ten 712. The smaller of the width and height factors wins, as with 10 rows by 7 columns,
    // where 720 / 712 * 1.13 is less than 720 / 502. The outer ring of # does not count as used,
    // which leaves 7 x 7.
    const std::vector<Case> cases = {
        {"9 x 9 fills the width", grid(9, 9), 720.0f / 642.0f},
        {"7 x 7 shrinks both factors by 0.81", sevenBySeven, 720.0f / 502.0f * 0.81f},
        {"10 rows widen the height factor by 1.13", grid(10, 7), 720.0f / 712.0f * 1.13f},
        // The fit asks for more than the largest zoom; the published scale is the one shown.
        {"one cell zooms no further than the maximum", grid(1, 1), 2.0f},
    };
    for (const Case& c : cases) {
        ViewStage stage(c.board);
        EXPECT_NEAR(stage.view->getZoomScale(), c.zoom, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(GameBoardView::GameBoardView_ScaleX, stage.view->getZoomScale()) << c.name;
        EXPECT_FLOAT_EQ(GameBoardView::GameBoardView_ScaleY, stage.view->getZoomScale()) << c.name;
        EXPECT_FLOAT_EQ(stage.view->getPositionX(), 360.0f) << c.name;
    }
    ViewStage nine(grid(9, 9));
    EXPECT_NEAR(nine.view->getPositionY(), 1280.0f / 1202.0f * 681.0f, 1e-3);
}

TEST(GameBoardViewFit, AnOffCentreAreaIsCentredOnlyOnBoardsOfNineRowsAtMost) {
    auto offsetX = [](int rows, bool emptyLeft) {
        std::string board;
        for (int r = 0; r < rows; ++r) board += emptyLeft ? "# 1 1 1 1 1 1 1 1\n" : "1 1 1 1 1 1 1 1 #\n";
        ViewStage stage(board);
        return std::make_pair(stage.view->getContentOffset().x, stage.view->getZoomScale());
    };
    auto [left9, zoom9] = offsetX(9, true);
    auto right9 = offsetX(9, false).first;
    // Eight of nine columns are used, so the area's centre lies 35 to the right or to the left of
    // the board's. Centring shifts the two boards by 35 in opposite directions, which makes 70
    // times the zoom between them.
    EXPECT_NEAR(right9 - left9, 70.0f * zoom9, 1e-3);
    EXPECT_FLOAT_EQ(offsetX(10, true).first, offsetX(10, false).first);
}

TEST(GameBoardViewOpening, StartsPlayAfterTheSweepOnly) {
    ViewStage stage(grid(9, 9));
    GameBoardView* view = stage.view;
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    view->unscheduleUpdate();  // as the form creates it: no update until the opening ends
    EXPECT_FALSE(view->isTouchEnabled());
    int calls = 0;
    view->showOpening([&calls] { ++calls; });
    ViewStage::frames(64);  // 9 x 0.12 s = 1.08 s, just under 65 frames
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(scheduler->isUpdateScheduled(view));
    EXPECT_EQ(calls, 0);
    // Two more frames carry the total to 66, past the 64.8 the sweep takes. By then touch and
    // updates are on and the callback has run just once.
    ViewStage::frames(2);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_TRUE(scheduler->isUpdateScheduled(view));
    EXPECT_EQ(calls, 1);
}

TEST(GameBoardViewFrame, UpdateRunsLogicThenSyncThenRecordsThenInteractions) {
    // The page is one row shorter than the book so that a board scroll can run.
    ViewStage stage(grid(4, 3), false, 3);
    GameBoardLogic* logic = stage.logic;
    std::unique_ptr<StateMachine> machine(StateMachine::create(logic));
    logic->stateMachine = machine.get();
    ProbeState probe;
    probe.init(machine.get());
    machine->currentState = &probe;

    const IntCoord topLeft{0, 0, 0};
    TileSprite* piece = TileSprite::create(1, 2);
    stage.view->setTileSprite(topLeft, TileLayer::Main, piece, eng::Vec2());
    // Only the first and last phases can write their names here. The sync and the records in
    // between are recognised by their effects: the piece's offset position and the cleared landed
    // flag, then the record's word and the empty slot.
    std::vector<std::string> order;
    GameBoardActionDataSet* scroll = nullptr;
    // Runs in the logic phase and prepares work for the later phases of the same frame: a landed
    // cell with an offset for the sync, and a scroll for the records.
    probe.onUpdate = [&] {
        order.push_back("logic");
        GameItemData* cell = stage.cell(0, 0);
        cell->landed = true;
        cell->offset = eng::Vec2(0, 10);
        scroll = GameBoardActionDataSet::create(GameItemActionType::BoardBoost, -1,
                                                std::vector<IntCoord>{topLeft});
        scroll->value = 1;
        logic->actions.append(GameBoardActionArray::Main, scroll);
    };
    auto controller = std::make_shared<ProbeController>(stage.view);
    stage.view->setInteractionController(controller);
    bool slotEmptyAtInteractions = false;
    std::string wordAtInteractions;
    controller->onUpdate = [&] {
        order.push_back("interactions");
        wordAtInteractions = scroll ? scroll->status : "";
        slotEmptyAtInteractions = stage.view->getTileSprite(topLeft, TileLayer::Main) == nullptr;
    };

    // Exactly one frame, because the probe appends another scroll each time it runs.
    ViewStage::frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"logic", "interactions"}));
    // The sync placed the piece by its offset before the scroll took it out of the cell.
    EXPECT_EQ(piece->getPosition(), stage.view->getGameItemPosInView(topLeft) + eng::Vec2(0, 10));
    EXPECT_FALSE(stage.cell(0, 0)->landed);
    EXPECT_EQ(wordAtInteractions, "over");
    EXPECT_TRUE(slotEmptyAtInteractions);
    // Locals are destroyed in reverse order, the probe before the machine and the machine before
    // the stage. Clearing these pointers keeps the logic and the machine from reaching an object
    // that is already gone.
    logic->stateMachine = nullptr;
    machine->currentState = nullptr;
}

TEST(GameBoardViewTouch, TouchesReachTheControllerOnlyWhileTheLogicWaits) {
    ViewStage stage(grid(9, 9));
    auto controller = std::make_shared<ProbeController>(stage.view);
    stage.view->setInteractionController(controller);
    stage.view->setTouchEnabled(true);
    eng::InputInjector input(eng::Director::getInstance()->getEventDispatcher());
    const IntCoord cell{2, 3, 0};
    const eng::Vec2 world = stage.view->convertToWorld(stage.view->getGameItemPosInView(cell));

    stage.logic->waiting = false;
    input.tap(1, world);
    EXPECT_TRUE(controller->began.empty());
    EXPECT_FALSE(stage.view->isTouching());

    stage.logic->waiting = true;
    input.touchBegan(2, world);
    EXPECT_TRUE(stage.view->isTouching());
    input.touchEnded(2, world);
    EXPECT_FALSE(stage.view->isTouching());
    // Exactly one begin and one end: the tap made while the logic was busy is neither kept nor
    // delivered later.
    ASSERT_EQ(controller->began.size(), 1u);
    ASSERT_EQ(controller->ended.size(), 1u);
    EXPECT_EQ(stage.view->touchAt(controller->began[0]), cell);

    controller->claim = false;
    EXPECT_FALSE(stage.view->handleTouchBegin(world));
    stage.view->setTouchEnabled(false);
    controller->claim = true;
    EXPECT_FALSE(stage.view->handleTouchBegin(world));
}

TEST(GameBoardViewCells, LookUpsOutsideTheBoardAnswerNone) {
    ViewStage stage(grid(3, 3));
    GameBoardView* view = stage.view;
    // Each coordinate breaks one bound: a row below 0, a column past 2, a row past 2 and a z of 1.
    for (const IntCoord& c : {IntCoord{-1, 0, 0}, IntCoord{0, 3, 0}, IntCoord{3, 0, 0}, IntCoord{0, 0, 1}}) {
        EXPECT_EQ(view->getItemView(c), nullptr);
        EXPECT_EQ(view->getTileSprite(c, TileLayer::Main), nullptr);
        EXPECT_EQ(view->eraseTileSprite(c, TileLayer::Main), nullptr);
        view->setTileSprite(c, TileLayer::Main, TileSprite::create(1, 1), eng::Vec2());
    }
    // Without sprites every cell answers none, on every layer.
    for (int row = 0; row < 3; ++row) {
        for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer)
            EXPECT_EQ(view->getTileSprite(IntCoord{row, 1, 0}, layer), nullptr);
    }
}

TEST(GameBoardViewCells, ASpriteIsFoundByKindInBookOrder) {
    ViewStage stage(grid(3, 3));
    TileSprite* later = TileSprite::create(57, 0);
    TileSprite* first = TileSprite::create(57, 0);
    // The sprite that must not be found goes in first, so the order of insertion cannot explain
    // the result; row 0 comes before row 2 although its column is larger.
    stage.view->setTileSprite(IntCoord{2, 0, 0}, TileLayer::Main, later, eng::Vec2());
    stage.view->setTileSprite(IntCoord{0, 2, 0}, TileLayer::Main, first, eng::Vec2());
    EXPECT_EQ(stage.view->getTileSprite(TileConst{57}, TileLayer::Main), first);
    EXPECT_EQ(stage.view->getTileSprite(TileConst{56}, TileLayer::Main), nullptr);
}

TEST(GameBoardViewCells, PuttingASpriteBackIntoItsOwnSlotKeepsIt) {
    ViewStage stage(grid(3, 3));
    TileSprite* piece = TileSprite::create(1, 1);
    const IntCoord c{1, 1, 0};
    stage.view->setTileSprite(c, TileLayer::Main, piece, eng::Vec2());
    ViewStage::frames(1);  // the release pool lets go of the new sprite
    // The sprite leaving the slot is the one entering it, so dropping the old one before holding
    // the new one would destroy it. The new offset of 5 must still take effect.
    stage.view->setTileSprite(c, TileLayer::Main, piece, eng::Vec2(0, 5));
    ASSERT_EQ(stage.view->getTileSprite(c, TileLayer::Main), piece);
    EXPECT_EQ(piece->getParent(), stage.view->getContainer());
    EXPECT_EQ(piece->getPosition(), stage.view->getGameItemPosInView(c) + eng::Vec2(0, 5));
}

// Wherever the sprite comes from, it stands at its layer plus its own z offset.
TEST(GameBoardViewCells, ASpriteStandsAtItsLayerPlusItsOffset) {
    struct Kind {
        const char* what;
        TileConst kind;
        int offset;
    };
    const Kind kinds[] = {{"plain piece", Tile::Animal, 0}, {"battery", Tile::Battery, 5},
                          {"ingredient", Tile::Ingredient, 1}, {"lift", Tile::Lift, 1},
                          {"rafflesia", Tile::Rafflesia, 1}, {"explore hero", Tile::ExploreHero, 21}};
    enum class From { New, OnTheBoard, Carried };
    const std::pair<const char*, From> froms[] = {
        {"new", From::New}, {"already on the board", From::OnTheBoard}, {"carried by another node", From::Carried}};
    for (const Kind& k : kinds) {
        for (const auto& from : froms) {
            SCOPED_TRACE(std::string(k.what) + ", " + from.first);
            ViewStage stage(grid(3, 3));
            GameBoardView* view = stage.view;
            TileSprite* sprite = TileSprite::create(k.kind, 1);
            ASSERT_NE(sprite, nullptr);
            ASSERT_EQ(sprite->getLocalZOrderOffset(), k.offset);
            eng::Node* carrier = eng::Node::create();
            view->addChild(carrier, 2);
            if (from.second == From::OnTheBoard) view->setTileSprite(IntCoord{0, 0, 0}, TileLayer::Floor, sprite, {});
            if (from.second == From::Carried) carrier->addChild(sprite, 7);
            const IntCoord c{1, 1, 0};
            view->setTileSprite(c, TileLayer::Main, sprite, eng::Vec2(0, 4));
            EXPECT_EQ(sprite->getParent(), view->getContainer());
            // For the explore hero this is Main + 21; neither the Floor layer's z order nor the
            // carrier's 7 may remain.
            EXPECT_EQ(sprite->getLocalZOrder(), TileLayer::Main + k.offset);
            EXPECT_EQ(view->getTileSprite(c, TileLayer::Main), sprite);
            EXPECT_EQ(sprite->getPosition(), view->getGameItemPosInView(c) + eng::Vec2(0, 4));
        }
    }
}
