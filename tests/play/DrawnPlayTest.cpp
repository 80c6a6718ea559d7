#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "app/Tools.h"
#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "board/TileZOrder.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "tests/support/BundledLevels.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"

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
    // Frames during which the running scene shook.
    int shakenFrames = 0;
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
        // A sprite that still plays its way out (a cell that left the page fades, a broken chest's
        // look without artwork) is no stray.
        if (sprite && !held.count(sprite) && sprite->getNumberOfRunningActions() == 0 &&
            sprite->getAnimations().empty())
            text += " stray " + std::to_string(sprite->getKind());
    }
    return text;
}

// A level of the given rows of nine columns, fed from its top row, whose goal never shows on the
// board; a column the rows leave out has no cells.
std::string fedLevel(int rowCount, int firstColumn, int lastColumn) {
    std::string rows;
    for (int row = 0; row < rowCount; ++row) {
        std::string cells;
        for (int column = 0; column < 9; ++column) {
            bool used = column >= firstColumn && column <= lastColumn;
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

// A 9 x 9 board filled from the top row, its animals as the map defines them (0: any colour).
// Animal definitions: bit 7 line, 8 column, 9 wrap, 10 bird, 11 butterfly, bits 1-6 the colour.
std::string animalsLevel(const int (&specials)[9][9], int number) {
    std::string tiles, map;
    for (int row = 0; row < 9; ++row) {
        std::string cells, defs;
        for (int column = 0; column < 9; ++column) {
            cells += std::string(column ? "," : "") + (row == 0 ? "\"274877906946\"" : "\"2\"");
            defs += std::string(column ? "," : "") + std::to_string(specials[row][column]);
        }
        tiles += std::string(row ? "," : "") + "[" + cells + "]";
        map += std::string(row ? "," : "") + "[" + defs + "]";
    }
    return R"({"totalLevel": )" + std::to_string(number) +
           R"(, "gameData": {"gameModeName": "Order", "randomSeed": 0, "levelDiff": 1,
        "moveLimit": 30, "numberOfColours": 5, "orderList": [{"k": "1_1", "v": 60}],
        "scoreTargets": [1000, 3000, 6000], "tileMap": [)" +
           tiles + R"(], "specialAnimalMap": [)" + map + "]}}";
}

// Level -20: a fixture with flip, dye, gold and honey floors, moss, ice, a lock, fences, snow, a
// conveyor loop and a belt whose ends a conveyor portal pair joins.
constexpr int FLOORS_LEVEL = -20;

std::string floorsLevel() {
    std::ifstream in(std::string(M3_TEST_DATA) + "/levels/floors.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Levels -1 and -2: 9 x 9 boards with pairs of specials side by side, so the automatic player
// swaps them together (it takes the bird's pairs first, and their sweep sets most others off).
std::string specialPairsLevel(int variant) {
    const int line = 0x82, wrap = 0x210, wrap2 = 0x204, bird = 0x400, fly = 0x804, fly2 = 0x820;
    int specials[9][9] = {};
    auto pair = [&specials](int row, int column, int a, int b) {
        specials[row][column] = a;
        specials[row][column + 1] = b;
    };
    if (variant == 1) {
        pair(2, 1, bird, line);
        pair(2, 5, bird, wrap);
        pair(4, 1, bird, fly);
        pair(4, 5, line, wrap);
        pair(6, 1, wrap, wrap2);
        pair(6, 5, fly, fly2);
        pair(8, 1, fly, wrap);
    } else if (variant == 3) {
        pair(4, 4, bird, line);
    } else {
        pair(2, 1, wrap, wrap2);
        pair(4, 5, fly, wrap);
        pair(6, 1, fly2, line);
    }
    return animalsLevel(specials, 901);
}

// Level 0: three columns, twelve rows and six colours, so the board scrolls down under a page of
// nine rows and often has no move left and is shuffled.
std::string narrowTallLevel() {
    return fedLevel(12, 3, 5);
}

// Level -9: a full 9 x 9 board that boosters and moves never end.
std::string openLevel() {
    return fedLevel(9, 0, 8);
}

// A booster the player uses before a move: on no cell, on one cell, or on a cell and its right
// neighbour, the first cell in reading order that takes it.
struct BoosterTurn {
    GamePropsType type;
    int cells;
};

void useBooster(HeadlessPlay& game, const BoosterTurn& turn) {
    if (turn.cells == 0) {
        game.playBooster(turn.type, {});
        return;
    }
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column + 1 < 9; ++column) {
            std::vector<IntCoord> cells = {IntCoord{row, column}};
            if (turn.cells == 2) cells.push_back(IntCoord{row, column + 1});
            if (game.playBooster(turn.type, cells).result == HeadlessPlay::BoosterUse::Result::Applied) return;
        }
    }
}

// The fixture levels of tests/data/levels, "level-N-name.json", numbered from 901.
constexpr int FIRST_FIXTURE = 901;

std::string fixtureLevel(int number) {
    const std::string prefix = "level-" + std::to_string(number) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(M3_TEST_DATA "/levels")) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return "";
}

Level levelFor(int number) {
    if (number >= FIRST_FIXTURE) return Level(fixtureLevel(number));
    Level* record = number > 0 ? m3test::bundledLevels().get(number) : nullptr;
    return record ? Level(*record)
                  : Level(number == FLOORS_LEVEL ? floorsLevel()
                          : number == 0          ? narrowTallLevel()
                          : number == -9         ? openLevel()
                                                 : specialPairsLevel(-number));
}

Trace trace(int number, unsigned seed, bool drawing, const std::vector<BoosterTurn>& boosters = {},
            const std::function<void()>& prepare = nullptr) {
    m3test::resetProcessState();
    m3test::startFreshScene();
    if (prepare) prepare();
    Trace run;
    std::vector<std::string>& frames = run.frames;
    if (number > 0 && number < FIRST_FIXTURE && !m3test::bundledLevels().get(number)) return run;
    Level level = levelFor(number);
    HeadlessPlay game;
    game.setDrawing(drawing);
    // Drawn as the pictures draw it: the placeholder art, the renderer visiting the board.
    if (drawing) GameBoardView::loadSheets();
    game.setFrameObserver([&game, &frames, &run, drawing](int frame) {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        run.shakenFrames += scene && scene->isScheduled(Tools::SHAKE_KEY);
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
    for (int move = 0; move < MOVES && game.playing(); ++move) {
        if (static_cast<size_t>(move) < boosters.size()) {
            useBooster(game, boosters[move]);
            if (!game.settle() || !game.playing()) break;
        }
        if (!game.autoMove(swap) || !game.settle()) break;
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

TEST(DrawnPlayFixture, TheExploreFixtureWalksItsHeroAndTheBlockerFixturePlaysItsBlockers) {
    struct Case {
        int level;
        unsigned seed;
        std::vector<const char*> types;
    };
    // Explore; the blockers' records of both lists; spiders.
    for (const Case& c :
         {Case{902, 3, {"type 81,"}},
          Case{901,
               3,
               {"type 46,", "type 47,", "type 48,", "type 55,", "type 57,", "type 71,", "type 72,",
                "type 73,", "type 74,", "type 75,", "type 76,", "type 77,", "type 78,", "type 79,",
                "type 80,", "type 83,", "type 84,", "type 85,", "type 86,"}},
          Case{903, 2, {"type 55,"}}}) {
        Trace off = trace(c.level, c.seed, false);
        for (const char* type : c.types) {
            bool seen = false;
            for (const std::string& frame : off.frames) seen = seen || frame.find(type) != std::string::npos;
            EXPECT_TRUE(seen) << "level " << c.level << ": " << type;
        }
    }
}

TEST(DrawnPlayFixture, TheSpecialPairsLevelsPlayTheirCombinations) {
    struct Case {
        int level;
        std::vector<const char*> types;
    };
    // -1: bird with wrap (spread, conversions, strikes), a collision, butterflies hit in their
    // cells; -2: wrap with wrap, a collision, wrap with butterfly and the butterfly it sets off.
    const Case cases[] = {{-1, {"type 26,", "type 27,", "type 33,", "type 34,", "type 80,"}},
                          {-2, {"type 32,", "type 34,", "type 62,", "type 59,"}}};
    for (const Case& c : cases) {
        Trace off = trace(c.level, 1, false);
        for (const char* type : c.types) {
            bool seen = false;
            for (const std::string& frame : off.frames) seen = seen || frame.find(type) != std::string::npos;
            EXPECT_TRUE(seen) << "level " << c.level << " " << type;
        }
    }
}

// Once a colour bomb and a line swapped together start their combination, both cells show
// what the model holds: nothing has to exchange their sprites again.
TEST(DrawnPlayFixture, ABirdAndLineSwapShowsTheModelsPiecesWhenTheCombinationStarts) {
    m3test::resetProcessState();
    m3test::startFreshScene();
    Level level(specialPairsLevel(3));
    HeadlessPlay game;
    game.setDrawing(true);
    GameBoardView::loadSheets();
    const IntCoord bird{4, 4, 0}, line{4, 5, 0};
    std::string seen;
    bool started = false;
    game.setFrameObserver([&](int) {
        if (started) return;
        for (GameBoardActionDataSet* record : game.logic()->actions.list(GameBoardActionArray::Special)) {
            if (record->type != GameItemActionType::BombSpecialColorSpreadLine) continue;
            started = true;
            for (const IntCoord& c : {bird, line}) {
                TileSprite::Property wanted =
                    TileSprite::propertyFor(game.logic()->book.get(c), TileLayer::Main, false);
                TileSprite* shown = game.view()->getTileSprite(c, TileLayer::Main);
                seen += std::string(c) + " wants " + std::to_string(wanted.kind) + "/" + std::to_string(wanted.color) +
                        " shows " + (shown ? std::to_string(shown->getKind()) + "/" + std::to_string(shown->getColor()) : "none") + "; ";
            }
        }
    });
    ASSERT_TRUE(game.start(&level, 1) && game.settle());
    ASSERT_TRUE(game.playSwap({bird, line}));
    ASSERT_TRUE(game.settle());
    ASSERT_TRUE(started);
    const std::string b = std::string(bird), l = std::string(line);
    // The bird and the line exchanged cells with the swap, sprites and model alike.
    EXPECT_EQ(b + " wants 54/1 shows 54/1; " + l + " wants 57/0 shows 57/0; ", seen);
}

// Every booster that shows a sprite of its own and the powerful one with its suggestion, aimed
// the player's way, one before each move.
const std::vector<BoosterTurn> BOOSTER_TURNS = {
    {10004, 1}, {10005, 1}, {10006, 1}, {10007, 1}, {10002, 2}, {10040, 0},
    {10050, 0}, {10080, 0}, {10090, 1}, {10100, 1}, {10009, 1}, {10004, 1},
};

class DrawnPlayWithBoosters : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnPlayWithBoosters, PlaysAsTheUndrawnLevelFrameForFrame) {
    const DrawnCase& c = GetParam();
    Trace off = trace(c.level, c.seed, false, BOOSTER_TURNS);
    Trace on = trace(c.level, c.seed, true, BOOSTER_TURNS);
    ASSERT_FALSE(off.frames.empty());
    // Every booster's record was played (89: the powerful booster's colour change).
    for (const char* type : {"type 5,", "type 6,", "type 7,", "type 8,", "type 9,", "type 12,", "type 13,",
                             "type 14,", "type 15,", "type 16,", "type 89,"}) {
        bool played = false;
        for (const std::string& frame : off.frames) played = played || frame.find(type) != std::string::npos;
        EXPECT_TRUE(played) << type;
    }
    for (size_t i = 0; i < off.frames.size() && i < on.frames.size(); ++i)
        ASSERT_EQ(off.frames[i], on.frames[i]) << "frame " << i + 1;
    EXPECT_EQ(off.frames.size(), on.frames.size());
    for (size_t move = 0; move < on.strays.size(); ++move) EXPECT_EQ("", on.strays[move]) << "after move " << move + 1;
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawnPlayWithBoosters, ::testing::Values(DrawnCase{-9, 1}, DrawnCase{-9, 4}),
                         [](const ::testing::TestParamInfo<DrawnCase>& info) {
                             return "OpenLevelSeed" + std::to_string(info.param.seed);
                         });

// With their skeletons the boosters shake the screen, which draws from the looks' generator.
TEST(DrawnPlayShake, BoostersThatShakeTheScreenPlayAsTheUndrawnLevel) {
    auto skeletons = [] {
        EXPECT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
            "item_teach", {{"item_01_use", 0.5f, {}}, {"item_02_use", 0.5f, {}}, {"item_03_use", 0.5f, {}}})));
    };
    Trace off = trace(-9, 1, false, BOOSTER_TURNS, skeletons);
    Trace on = trace(-9, 1, true, BOOSTER_TURNS, skeletons);
    ASSERT_FALSE(off.frames.empty());
    EXPECT_EQ(off.shakenFrames, 0);
    EXPECT_GT(on.shakenFrames, 0);
    for (size_t i = 0; i < off.frames.size() && i < on.frames.size(); ++i)
        ASSERT_EQ(off.frames[i], on.frames[i]) << "frame " << i + 1;
    EXPECT_EQ(off.frames.size(), on.frames.size());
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

// A special of colour 1 above the gap of a row 1 1 _ 1, so swapping it down makes a
// line of four whose merge cell is the special itself: it is set off and a new special forms
// in its cell.
std::string mergeCellLevel(int specialBit) {
    const int one = 1 << 1;
    int specials[9][9] = {};
    specials[5][0] = specials[5][1] = specials[5][3] = one;
    specials[4][2] = one | (1 << specialBit);
    return animalsLevel(specials, 904);
}

// A special matched as the merge cell of a new one fires and leaves: once still, the drawn
// board shows the model's pieces and no sprite of the old special.
TEST(DrawnPlayFixture, ASpecialMatchedAsTheMergeCellOfANewOneLeavesNoSprite) {
    struct Case {
        const char* name;
        int specialBit;
        const char* fired;
    };
    const Case cases[] = {{"line", 7, "type 19,"}, {"column", 8, "type 20,"}, {"wrap", 9, "type 21,"},
                          {"butterfly", 11, "type 59,"}};
    for (const Case& c : cases) {
        std::vector<std::string> frames[2];
        std::string strays;
        for (bool drawing : {false, true}) {
            m3test::resetProcessState();
            m3test::startFreshScene();
            Level level(mergeCellLevel(c.specialBit));
            HeadlessPlay game;
            game.setDrawing(drawing);
            if (drawing) GameBoardView::loadSheets();
            std::vector<std::string>& seen = frames[drawing];
            game.setFrameObserver([&game, &seen](int) {
                BoardNotation::PrintOptions options;
                options.details = false;
                seen.push_back(BoardNotation::print(game.logic()->book.view, options) + "\n" +
                               HeadlessPlay::openRecords(game.logic()));
            });
            ASSERT_TRUE(game.start(&level, 1) && game.settle()) << c.name;
            seen.clear();
            ASSERT_TRUE(game.playSwap({IntCoord{4, 2, 0}, IntCoord{5, 2, 0}})) << c.name;
            ASSERT_TRUE(game.settle()) << c.name;
            if (drawing) strays = strayText(game.view(), game.logic());
        }
        bool fired = false, mixed = false;
        for (const std::string& frame : frames[0]) {
            fired = fired || frame.find(c.fired) != std::string::npos;
            mixed = mixed || frame.find("type 4,") != std::string::npos;
        }
        EXPECT_TRUE(fired && mixed) << c.name;
        EXPECT_EQ(frames[0], frames[1]) << c.name;
        EXPECT_EQ("", strays) << c.name;
    }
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
// firecracker level, the two levels with butterflies, the level of special pairs, and the
// fixtures: every blocker (three seeds), an explore road with a chest, a lock, power gems and the goal, and
// spiders among locks and chests; the floors fixture, the ingredient level, the ice and lock level
// and the blocks level.
INSTANTIATE_TEST_SUITE_P(Levels, DrawnPlay,
                         ::testing::Values(DrawnCase{1, 1}, DrawnCase{5, 2}, DrawnCase{0, 3},
                                           DrawnCase{11, 1}, DrawnCase{14, 2}, DrawnCase{6, 1},
                                           DrawnCase{9, 1}, DrawnCase{-1, 1}, DrawnCase{-2, 1},
                                           DrawnCase{901, 1}, DrawnCase{901, 2}, DrawnCase{901, 3},
                                           DrawnCase{902, 1}, DrawnCase{902, 2}, DrawnCase{902, 3},
                                           DrawnCase{903, 2}, DrawnCase{FLOORS_LEVEL, 3}, DrawnCase{8, 1},
                                           DrawnCase{3, 1}, DrawnCase{7, 1}, DrawnCase{7, 2}),
                         [](const ::testing::TestParamInfo<DrawnCase>& info) {
                             std::string level = info.param.level == FLOORS_LEVEL ? "Floors"
                                                 : info.param.level < 0
                                                     ? "SpecialPairs" + std::to_string(-info.param.level)
                                                     : std::to_string(info.param.level);
                             return "Level" + level + "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
