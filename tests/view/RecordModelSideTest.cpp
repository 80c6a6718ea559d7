/*
 * Runs one record on a small board twice, with drawing off and then on, and requires the same text
 * from both runs in every frame. play builds the stage, queues the record described by a
 * ModelCase, advances 90 frames and writes the board, the record's state and word and the goal
 * counts into one line per frame. The parameterised test compares the two lists, so a difference
 * in timing fails just as one in the end result does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameTarget.h"
#include "board/TileZOrder.h"
#include "resolve/DestroyItemLogic.h"
#include "sprites/TileSprite.h"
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
    // The goal the record counts toward, by its key; none when null.
    const char* goal = nullptr;
    bool broken = false;
    // Drawn, the piece's sprite has already left the board.
    bool spriteGone = false;
};

// Per frame: the board, and the record's state and word while its list holds it.
std::vector<std::string> play(const ModelCase& c, bool drawing) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = drawing;
    options.viewUpdates = true;
    options.pageRows = c.pageRows;
    if (c.goal) options.goals.push_back(GameTarget(c.goal, 9));
    m3test::BoardStage stage(c.board, options);
    if (drawing) GameBoardView::loadSheets();
    // Only the drawn run takes a sprite away. Erasing hands back the sprite from the view's slot,
    // and it still has to be detached from its parent.
    if (drawing && c.spriteGone) {
        TileSprite* sprite = stage.view->eraseTileSprite(c.from, TileLayer::Main);
        EXPECT_NE(nullptr, sprite);
        if (sprite) sprite->removeFromParent();
    }
    GameBoardActionDataSet* record = stage.queue(c.list, c.type, -1, c.from, c.to);
    // Both fields are filled in before the first frame, because a record can start in that frame.
    record->value = c.value;
    record->broken = c.broken;
    std::vector<std::string> frames;
    // 90 frames reach past the 73 that RecordPlayTest counts for a wormhole swap, so that case is
    // compared through its last word and beyond.
    for (int frame = 0; frame < 90; ++frame) {
        m3test::BoardStage::frames(1);
        // The destroy list is played by its executor, on both sides.
        if (c.list == GameBoardActionArray::Destroy) DestroyItemLogic::_destroyExecutor(stage.logic);
        std::string line = stage.board();
        // The record can be erased while the frames run, so the pointer may dangle; its fields are
        // read only once the list confirms that it still holds it.
        if (stage.logic->actions.contains(record))
            line += " state " + std::to_string(record->state) + " word " + record->status;
        for (const GameTarget& goal : stage.logic->targets.targets) line += " goal " + std::to_string(goal.count);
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
    // The first frame that differs ends the test and is named. After the loop both runs are known
    // to be equal, so the goal check can read the undrawn one for both.
    for (size_t i = 0; i < undrawn.size(); ++i) ASSERT_EQ(undrawn[i], drawn[i]) << "frame " << i + 1;
    // Counted once, whether the look had a sprite or not.
    if (c.goal) EXPECT_NE(std::string::npos, undrawn.back().find(" goal 1")) << undrawn.back();
}

const char* const BOARD = "1 2 3\n2 3 1\n3 1 2\n";
const char* const TALL = "1 2 3\n2 3 1\n3 1 2\n1 2 3\n2 3 1\n";
const IntCoord A{0, 0, 0}, B{2, 2, 0}, BELOW{1, 0, 0};
constexpr int MAIN = GameBoardActionArray::Main;
constexpr int FALLING = GameBoardActionArray::Falling;
constexpr int DESTROY = GameBoardActionArray::Destroy;

// Board, pageRows and value have to fit together. In BoardScroll, TALL has five rows and the page
// three, so value 2 moves the page onto the last three rows.
const ModelCase CASES[] = {
    {"Reshuffle", BOARD, 0, MAIN, T::PassRefreshItemFlying, A, B, 0},
    {"WormHole", "1[whin] 2 3\n2 3 1\n3 1 2[whout]\n", 0, MAIN, T::WormHoleSwap, A, B, 0},
    {"BoardScroll", TALL, 3, MAIN, T::BoardBoost, A, IntCoord::NPOS, 2},
    {"Back", BOARD, 0, MAIN, T::Back, A, IntCoord::NPOS, 0},
    {"Score", BOARD, 0, MAIN, T::Score, A, IntCoord::NPOS, 0},
    {"StraightFall", ". 2 3\n2 3 1\n3 1 2\n", 0, FALLING, T::FallingUpDown, A, BELOW, 0},
    {"NewPiece", ". 2 3\n2 3 1\n3 1 2\n", 0, FALLING, T::FallingProduct, A, IntCoord::NPOS, 0},
    {"CrystalBottleLeaves", "1[cbot] 2 3\n2 3 1\n3 1 2\n", 0, MAIN, T::CrystalBottleReplace, A,
     IntCoord::NPOS, 0},
    {"Crown", "crown 2 3\n2 3 1\n3 1 2\n", 0, MAIN, T::CrownBreak, A, IntCoord::NPOS, 0, "5_6"},
    {"CrownWhoseSpriteIsGone", "crown 2 3\n2 3 1\n3 1 2\n", 0, MAIN, T::CrownBreak, A, IntCoord::NPOS, 0,
     "5_6", false, true},
    {"CrownInABrokenChest", "crown[chest1] 2 3\n2 3 1\n3 1 2\n", 0, DESTROY, T::ChestBreak, A, IntCoord::NPOS,
     0, "5_6", true},
    {"GreyFurball", "1[fur1] 2 3\n2 3 1\n3 1 2\n", 0, DESTROY, T::GreyFurballDestroy, A, IntCoord::NPOS, 0,
     "4_5"},
    {"Rafflesia", "raff2 raff2 3\nraff2 raff2 1\n3 1 2\n", 0, DESTROY, T::RafflesiaLevelup, A, IntCoord::NPOS,
     0, "4_11"},
    {"Moss", "1[moss] 2 3\n2 3 1\n3 1 2\n", 0, DESTROY, T::MossBreak, A, IntCoord::NPOS, 0, "5_7"},
};

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Types, RecordModelSide, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

}  // namespace
