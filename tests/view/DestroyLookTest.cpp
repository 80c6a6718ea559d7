#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameTarget.h"
#include "board/TileZOrder.h"
#include "engine/base/AutoreleasePool.h"
#include "resolve/DestroyItemLogic.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"

// The drawn end of the pieces a match or a colour bomb clears: the destroy list's records of
// types 18 and 23 play their looks beside the logic's countdown, and the sprites leave.

namespace {

using T = GameItemActionType;
using State = TileSprite::Animation::State;

m3test::BoardStage::Options drawn(std::vector<GameTarget> goals = {}) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = true;
    options.goals = std::move(goals);
    return options;
}

// Holds the sprites of cells so that the test can look at them after they leave the board.
struct Held {
    Held(GameBoardView* view, const std::vector<IntCoord>& cells) {
        for (const IntCoord& c : cells) {
            TileSprite* sprite = view->getTileSprite(c, TileLayer::Main);
            if (sprite) sprite->retain();
            sprites.push_back(sprite);
        }
    }
    ~Held() {
        for (TileSprite* sprite : sprites)
            if (sprite) sprite->release();
        eng::AutoreleasePool::current().clear();
    }
    std::vector<TileSprite*> sprites;
};

// One frame of the destroy pass as the frame loop runs it, then the engine's frame.
bool destroyFrame(m3test::BoardStage& stage) {
    const bool busy = DestroyItemLogic::update(stage.logic);
    m3test::BoardStage::frames(1);
    return busy;
}

const std::vector<IntCoord> LINE = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};

// A match of three, as the match check leaves it: each piece plays its end out of its cell and
// goes when the look is over; the model empties the cells on its own frames.
TEST(DestroyLooks, AMatchOfThreePlaysItsEndOutOfTheSlotsAndLeavesTheBoard) {
    m3test::BoardStage stage("2 2 2 3\n", drawn());
    Held held(stage.view, LINE);
    for (const IntCoord& c : LINE) stage.logic->book.get(c)->addItemStatus(ItemStatus::Matched);
    destroyFrame(stage);
    for (size_t i = 0; i < LINE.size(); ++i) {
        TileSprite* sprite = held.sprites[i];
        ASSERT_NE(nullptr, sprite) << i;
        EXPECT_EQ(nullptr, stage.view->getTileSprite(LINE[i], TileLayer::Main)) << "the slot lets go at once";
        ASSERT_FALSE(sprite->getAnimations().empty()) << i;
        EXPECT_EQ(State::destroy, sprite->getAnimations().front().state) << i;
        EXPECT_NE(nullptr, sprite->getParent()) << "it plays its end on the board";
    }
    EXPECT_NE(nullptr, stage.view->getTileSprite(IntCoord{0, 3, 0}, TileLayer::Main)) << "the fourth piece stays";
    int frames = 1;
    while (destroyFrame(stage) && frames < 60) ++frames;
    // The decision's frame and the record's fourteen: the look never moves the model's frames.
    EXPECT_EQ(15, frames);
    for (size_t i = 0; i < LINE.size(); ++i) {
        EXPECT_TRUE(stage.logic->book.get(LINE[i])->vacant) << i;
        EXPECT_EQ(nullptr, held.sprites[i]->getParent()) << "the end is over and the sprite has gone";
    }
}

// A piece counted toward a goal flies to the goal panel from the form: its cell shows nothing.
TEST(DestroyLooks, APieceCountedTowardAGoalLeavesAtOnce) {
    m3test::BoardStage stage("2 2 2 3\n", drawn({GameTarget("1_2", 5)}));
    Held held(stage.view, LINE);
    for (const IntCoord& c : LINE) stage.logic->book.get(c)->addItemStatus(ItemStatus::Matched);
    destroyFrame(stage);
    for (size_t i = 0; i < LINE.size(); ++i) {
        EXPECT_EQ(nullptr, stage.view->getTileSprite(LINE[i], TileLayer::Main)) << i;
        EXPECT_EQ(nullptr, held.sprites[i]->getParent()) << i;
    }
}

// The pieces a colour bomb takes: those counted toward a goal leave at once, the others break with
// the colour bomb's death and leave when it is over.
TEST(DestroyLooks, AColourBombsTargetsBreakAsTheBirdsOrLeaveAtOnce) {
    m3test::BoardStage stage("2 3 0B\n", drawn());
    const IntCoord counted{0, 0, 0}, broken{0, 1, 0}, bird{0, 2, 0};
    Held held(stage.view, {counted, broken});
    for (const IntCoord& c : {counted, broken}) {
        GameBoardActionDataSet* record =
            stage.queue(GameBoardActionArray::Destroy, T::BombSpecialColor_ItemDeleted, 20, c, bird);
        record->status = "kAnimal";
        record->keepBoard = c == counted;
    }
    destroyFrame(stage);
    EXPECT_EQ(nullptr, stage.view->getTileSprite(counted, TileLayer::Main));
    EXPECT_EQ(nullptr, held.sprites[0]->getParent());
    TileSprite* breaking = held.sprites[1];
    EXPECT_EQ(nullptr, stage.view->getTileSprite(broken, TileLayer::Main));
    ASSERT_FALSE(breaking->getAnimations().empty());
    EXPECT_EQ(State::broken, breaking->getAnimations().front().state);
    EXPECT_EQ(Tile::Bird, breaking->getAnimations().front().type);
    EXPECT_NE(nullptr, breaking->getParent());
    m3test::BoardStage::frames(30);
    EXPECT_EQ(nullptr, breaking->getParent());
    EXPECT_NE(nullptr, stage.view->getTileSprite(bird, TileLayer::Main)) << "the bird's own record takes it";
}

}  // namespace
