#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "board/TileZOrder.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "tests/support/BundledLevels.h"
#include "tests/support/ProcessState.h"

namespace {

constexpr int MOVES = 12;

struct Trace {
    // What the rules see after each frame: the board, score and goals, and every record.
    std::vector<std::string> frames;
    // Board sprites standing when the board first waited.
    int sprites = 0;
};

int countSprites(GameBoardView* view, GameBoardLogic* logic) {
    int n = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell) continue;
        for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) n += view->getTileSprite(cell->coord, layer) != nullptr;
    }
    return n;
}

Trace trace(int number, unsigned seed, bool drawing) {
    m3test::resetProcessState();
    m3test::startFreshScene();
    Trace run;
    std::vector<std::string>& frames = run.frames;
    Level* record = m3test::bundledLevels().get(number);
    if (!record) return run;
    Level level(*record);
    HeadlessPlay game;
    game.setDrawing(drawing);
    // Drawn as the pictures draw it: the placeholder art, the renderer visiting the board.
    if (drawing) GameBoardView::loadSheets();
    game.setFrameObserver([&game, &frames, drawing](int frame) {
        if (drawing && frame % 30 == 0)
            eng::Director::getInstance()->getRenderer()->drawPicture(game.view()->getContainer(), 642, 642);
        BoardNotation::PrintOptions options;
        options.details = false;
        frames.push_back(BoardNotation::print(game.logic()->book.view, options) + game.goalsText() + "\n" +
                         HeadlessPlay::openRecords(game.logic()));
    });
    if (!game.start(&level, seed) || !game.settle()) return run;
    run.sprites = countSprites(game.view(), game.logic());
    HeadlessPlay::Swap swap;
    for (int move = 0; move < MOVES && game.playing() && game.autoMove(swap); ++move) {
        if (!game.settle()) break;
    }
    return run;
}

struct DrawnCase {
    int level;
    unsigned seed;
};

class DrawnPlay : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnPlay, PlaysAsTheUndrawnLevelFrameForFrame) {
    const DrawnCase& c = GetParam();
    Trace off = trace(c.level, c.seed, false);
    Trace on = trace(c.level, c.seed, true);
    EXPECT_EQ(0, off.sprites);
    EXPECT_GT(on.sprites, 0);
    const std::vector<std::string>& undrawn = off.frames;
    const std::vector<std::string>& drawn = on.frames;
    ASSERT_FALSE(undrawn.empty());
    for (size_t i = 0; i < undrawn.size() && i < drawn.size(); ++i)
        ASSERT_EQ(undrawn[i], drawn[i]) << "frame " << i + 1;
    EXPECT_EQ(undrawn.size(), drawn.size());
}

// A plain level and the portal level.
INSTANTIATE_TEST_SUITE_P(Levels, DrawnPlay, ::testing::Values(DrawnCase{1, 1}, DrawnCase{5, 2}),
                         [](const ::testing::TestParamInfo<DrawnCase>& info) {
                             return "Level" + std::to_string(info.param.level) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
