#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"

namespace {

using T = GameItemActionType;

struct ModelCase {
    const char* name;
    const char* board;
    int pageRows;
    int list;
    T type;
    IntCoord from, to;
    int value;
};

// Per frame: the board, and the record's state and word while its list holds it.
std::vector<std::string> play(const ModelCase& c, bool drawing) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = drawing;
    options.viewUpdates = true;
    options.pageRows = c.pageRows;
    m3test::BoardStage stage(c.board, options);
    if (drawing) GameBoardView::loadSheets();
    GameBoardActionDataSet* record = stage.queue(c.list, c.type, -1, c.from, c.to);
    record->value = c.value;
    std::vector<std::string> frames;
    for (int frame = 0; frame < 90; ++frame) {
        m3test::BoardStage::frames(1);
        std::string line = stage.board();
        if (stage.logic->actions.contains(record))
            line += " state " + std::to_string(record->state) + " word " + record->status;
        frames.push_back(line);
    }
    return frames;
}

class RecordModelSide : public ::testing::TestWithParam<ModelCase> {};

TEST_P(RecordModelSide, DrawnAndUndrawnReachTheSameModelAndWords) {
    const ModelCase& c = GetParam();
    std::vector<std::string> undrawn = play(c, false);
    std::vector<std::string> drawn = play(c, true);
    ASSERT_EQ(undrawn.size(), drawn.size());
    for (size_t i = 0; i < undrawn.size(); ++i) ASSERT_EQ(undrawn[i], drawn[i]) << "frame " << i + 1;
}

const char* const BOARD = "1 2 3\n2 3 1\n3 1 2\n";
const char* const TALL = "1 2 3\n2 3 1\n3 1 2\n1 2 3\n2 3 1\n";
const IntCoord A{0, 0, 0}, B{2, 2, 0}, BELOW{1, 0, 0};
constexpr int MAIN = GameBoardActionArray::Main;
constexpr int FALLING = GameBoardActionArray::Falling;

const ModelCase CASES[] = {
    {"Reshuffle", BOARD, 0, MAIN, T::PassRefreshItemFlying, A, B, 0},
    {"WormHole", "1[whin] 2 3\n2 3 1\n3 1 2[whout]\n", 0, MAIN, T::WormHoleSwap, A, B, 0},
    {"BoardScroll", TALL, 3, MAIN, T::BoardBoost, A, IntCoord::NPOS, 2},
    {"Back", BOARD, 0, MAIN, T::Back, A, IntCoord::NPOS, 0},
    {"Score", BOARD, 0, MAIN, T::Score, A, IntCoord::NPOS, 0},
    {"StraightFall", ". 2 3\n2 3 1\n3 1 2\n", 0, FALLING, T::FallingUpDown, A, BELOW, 0},
    {"NewPiece", ". 2 3\n2 3 1\n3 1 2\n", 0, FALLING, T::FallingProduct, A, IntCoord::NPOS, 0},
};

INSTANTIATE_TEST_SUITE_P(Types, RecordModelSide, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

}  // namespace
