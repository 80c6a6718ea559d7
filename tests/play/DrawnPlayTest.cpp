#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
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
#include "view/ItemView.h"
#include "tests/support/BundledLevels.h"
#include "tests/support/ProcessState.h"

namespace {

constexpr int MOVES = 12;

struct Trace {
    // What the rules see after each frame: the board, score and goals, and every record.
    std::vector<std::string> frames;
    // Board sprites standing when the board first waited.
    int sprites = 0;
    // Each time the board waited: sprites on the board that no cell holds, and main layers
    // that show another piece than their cell.
    std::vector<std::string> strays;
};

int countSprites(GameBoardView* view, GameBoardLogic* logic) {
    int n = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell) continue;
        for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) n += view->getTileSprite(cell->coord, layer) != nullptr;
    }
    return n;
}

// What the drawn board shows against the model once it is still.
std::string strayText(GameBoardView* view, GameBoardLogic* logic) {
    std::set<eng::Node*> held;
    std::string text;
    for (GameItemData* cell : logic->book.view.items) {
        ItemView* item = cell ? view->getItemView(cell->coord) : nullptr;
        if (!item) continue;
        for (TileZOrder layer = 0; layer < TileLayer::Count; ++layer) {
            if (layer == TileLayer::FallIn || layer == TileLayer::Leave) continue;
            if (eng::Node* node = item->getItemSprite(layer)) held.insert(node);
        }
        TileSprite::Property wanted = TileSprite::propertyFor(cell, TileLayer::Main, false);
        TileSprite* shown = item->getTileSprite(TileLayer::Main);
        TileConst kind = shown ? shown->getKind() : 0;
        if (kind != wanted.kind || (shown && shown->getColor() != wanted.color))
            text += " cell " + std::to_string(cell->coord.row) + "," + std::to_string(cell->coord.column) +
                    " shows " + std::to_string(kind);
    }
    for (eng::Node* child : view->getContainer()->getChildren()) {
        auto* sprite = dynamic_cast<TileSprite*>(child);
        // A sprite that still plays its way out (a cell that left the page fades) is no stray.
        if (sprite && !held.count(sprite) && sprite->getNumberOfRunningActions() == 0)
            text += " stray " + std::to_string(sprite->getKind());
    }
    return text;
}

// Level 0: three columns, twelve rows and six colours, so the board scrolls down under a page of
// nine rows and often has no move left and is shuffled; its goal never shows on the board.
std::string narrowTallLevel() {
    std::string rows;
    for (int row = 0; row < 12; ++row) {
        std::string cells;
        for (int column = 0; column < 9; ++column) {
            bool used = column >= 3 && column <= 5;
            const char* tile = !used ? "0" : row == 0 ? "274877906946" : "2";
            cells += std::string(column ? "," : "") + "\"" + tile + "\"";
        }
        rows += std::string(row ? "," : "") + "[" + cells + "]";
    }
    return R"({"totalLevel": 900, "gameData": {"gameModeName": "Order", "randomSeed": 0, "levelDiff": 1,
        "moveLimit": 40, "numberOfColours": 6, "orderList": [{"k": "1_7", "v": 5}],
        "scoreTargets": [1000, 3000, 6000], "tileMap": [)" +
           rows + "]}}";
}

// Level -1: a fixture with flip, dye, gold and honey floors, moss, ice, a lock, fences, snow, a
// conveyor loop and a belt whose ends a conveyor portal pair joins.
constexpr int FLOORS_LEVEL = -1;

std::string floorsLevel() {
    std::ifstream in(std::string(M3_TEST_DATA) + "/levels/floors.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Trace trace(int number, unsigned seed, bool drawing) {
    m3test::resetProcessState();
    m3test::startFreshScene();
    Trace run;
    std::vector<std::string>& frames = run.frames;
    Level* record = number > 0 ? m3test::bundledLevels().get(number) : nullptr;
    if (number > 0 && !record) return run;
    Level level = record ? Level(*record) : Level(number == FLOORS_LEVEL ? floorsLevel() : narrowTallLevel());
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
        if (drawing) run.strays.push_back(strayText(game.view(), game.logic()));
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
    // Once still, the drawn board shows the model's pieces and nothing else.
    for (size_t move = 0; move < on.strays.size(); ++move) EXPECT_EQ("", on.strays[move]) << "after move " << move + 1;
}

TEST(DrawnPlayFixture, TheNarrowTallLevelScrollsAndShuffles) {
    Trace off = trace(0, 3, false);
    bool scrolled = false, shuffled = false;
    for (const std::string& frame : off.frames) {
        scrolled = scrolled || frame.find("type 91,") != std::string::npos;
        shuffled = shuffled || frame.find("type 43,") != std::string::npos;
    }
    EXPECT_TRUE(scrolled);
    EXPECT_TRUE(shuffled);
}

TEST(DrawnPlayFixture, TheFloorsLevelPlaysItsFloorRecords) {
    Trace off = trace(FLOORS_LEVEL, 1, false);
    ASSERT_FALSE(off.frames.empty());
    for (const char* type :
         {"type 67,", "type 58,", "type 39,", "type 40,", "type 65,", "type 68,", "type 69,", "type 70,", "type 78,"}) {
        bool seen = false;
        for (const std::string& frame : off.frames) seen = seen || frame.find(type) != std::string::npos;
        EXPECT_TRUE(seen) << type;
    }
}

// A plain level, the portal level, a level that scrolls and shuffles, the furball level, the
// firecracker and digging level, the floors fixture, the ingredient level, the ice and lock level
// and the blocks level.
INSTANTIATE_TEST_SUITE_P(Levels, DrawnPlay,
                         ::testing::Values(DrawnCase{1, 1}, DrawnCase{5, 2}, DrawnCase{0, 3}, DrawnCase{11, 1},
                                           DrawnCase{14, 2}, DrawnCase{FLOORS_LEVEL, 3}, DrawnCase{8, 1},
                                           DrawnCase{3, 1}, DrawnCase{7, 1}),
                         [](const ::testing::TestParamInfo<DrawnCase>& info) {
                             std::string level = info.param.level == FLOORS_LEVEL ? "Floors"
                                                                                  : std::to_string(info.param.level);
                             return "Level" + level + "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
