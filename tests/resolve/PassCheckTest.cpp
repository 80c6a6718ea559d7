// The checking mode of the passes that visit only the changed cells: a write
// that reaches a cell past its state changers is found and named.
#include <gtest/gtest.h>

#include <string>

#include "board/PassCheck.h"
#include "resolve/DestroyItemLogic.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/ItemHalfStableCheckLogic.h"
#include "tests/resolve/MatchBoard.h"

namespace {

// Turned on once the board is made: a board put back before it resets the process, the mode with it.
void checkOn() {
    PassCheck::clear();
    PassCheck::setOn(true);
}

class PassCheckTest : public ::testing::Test {
protected:
    void TearDown() override {
        PassCheck::setOn(false);
        PassCheck::clear();
    }
};

// A pass over the cells; each one, once run, leaves its set holding only what still waits for it.
struct StaleWrite {
    const char* pass;
    void (*write)(GameItemData* cell);
    void (*run)(GameBoardLogic* logic);
};

const StaleWrite STALE_WRITES[] = {
    {"destroyDecision", [](GameItemData* cell) { cell->status = ItemStatus::Matched; },
     [](GameBoardLogic* logic) { DestroyItemLogic::update(logic); }},
    {"checkAllMap", [](GameItemData* cell) { cell->status = ItemStatus::FallEnded; },
     [](GameBoardLogic* logic) { ItemHalfStableCheckLogic::checkAllMap(logic); }},
    {"hasWaitingCell", [](GameItemData* cell) { cell->vacant = true; },
     [](GameBoardLogic* logic) { FallingItemLogic::hasWaitingCell(logic); }},
};

TEST_F(PassCheckTest, AWriteThatSkipsTheStateChangersIsNamedWithItsFrameAndCell) {
    for (const StaleWrite& stale : STALE_WRITES) {
        MatchBoard board("1 2\n3 4");
        checkOn();
        stale.run(board.logic);
        ASSERT_FALSE(PassCheck::failed()) << stale.pass << ": " << PassCheck::firstDifference();
        stale.write(board.at(1, 0));
        stale.run(board.logic);
        const std::string& difference = PassCheck::firstDifference();
        EXPECT_NE(difference.find("pass " + std::string(stale.pass) + ", cell 1,0"), std::string::npos)
            << stale.pass << ": " << difference;
        EXPECT_EQ(difference.rfind("frame ", 0), 0u) << difference;
    }
}

TEST_F(PassCheckTest, TheStateChangersPutTheCellOnTheList) {
    MatchBoard board("1 2\n3 4");
    checkOn();
    DestroyItemLogic::update(board.logic);
    FallingItemLogic::hasWaitingCell(board.logic);
    board.at(1, 0)->addItemStatus(ItemStatus::Matched);
    board.at(0, 1)->cleanAnimalLikeData();
    DestroyItemLogic::update(board.logic);
    EXPECT_TRUE(FallingItemLogic::hasWaitingCell(board.logic));
    EXPECT_EQ(board.at(1, 0)->status, ItemStatus::Hit);
    EXPECT_EQ(PassCheck::firstDifference(), "");
}

}  // namespace
