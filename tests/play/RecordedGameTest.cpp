// The recorded games: `match3 play N --seed S` output kept in tests/data/replays,
// played again through HeadlessPlay and compared line for line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "board/PassCheck.h"
#include "engine/nodes/Director.h"
#include "view/GameBoardView.h"
#include "tests/support/BundledLevels.h"
#include "tests/support/ProcessState.h"

namespace {

using m3test::bundledLevels;

struct Recording {
    int level = 0;
    unsigned seed = 0;
    std::string path;
};

using Lines = std::vector<std::string>;

void PrintTo(const Recording& r, std::ostream* out) {
    *out << "level " << r.level << " seed " << r.seed;
}

// Every file named level-N-seed-S.txt in the replays folder, by level and seed.
std::vector<Recording> recordings() {
    std::vector<Recording> found;
    for (const auto& entry : std::filesystem::directory_iterator(M3_TEST_DATA "/replays")) {
        Recording r;
        char tail = 0;
        const std::string name = entry.path().filename().string();
        if (std::sscanf(name.c_str(), "level-%d-seed-%u.tx%c", &r.level, &r.seed, &tail) != 3 || tail != 't')
            continue;
        r.path = entry.path().string();
        found.push_back(r);
    }
    std::sort(found.begin(), found.end(), [](const Recording& a, const Recording& b) {
        return a.level != b.level ? a.level < b.level : a.seed < b.seed;
    });
    return found;
}

Lines readLines(const std::string& path) {
    Lines lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Blocks of assorted sizes, half of them freed in a shuffled order, so that
// what the game allocates next lands wherever the holes are.
class ScatteredHeap {
public:
    explicit ScatteredHeap(unsigned seed) {
        std::mt19937 random(seed);
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 6000; ++i) blocks.emplace_back(new char[8 + random() % 1200]);
        std::shuffle(blocks.begin(), blocks.end(), random);
        for (auto& block : blocks) {
            if (random() % 2 == 0) _kept.push_back(std::move(block));
        }
    }

private:
    std::vector<std::unique_ptr<char[]>> _kept;
};

// What `match3 play N --seed S` prints, played here: a move line per move, then the result.
// Drawn, the board view builds its sprites as a drawn game does. With `checked`, the passes
// run in the checking mode and their first difference is kept there ("" when none).
Lines play(int number, unsigned seed, bool drawing = false, std::string* checked = nullptr) {
    Lines lines;
    const Level* record = bundledLevels().get(number);
    if (!record) return {"no level " + std::to_string(number)};
    // As the program starts: no scene is running yet.
    eng::Director::getInstance()->reset();
    if (checked) {
        PassCheck::clear();
        PassCheck::setOn(true);
    }
    {
        Level level(*record);
        HeadlessPlay game;
        game.setDrawing(drawing);
        if (drawing) GameBoardView::loadSheets();
        if (!level.load() || !game.start(&level, seed)) {
            lines.push_back("cannot set up level " + std::to_string(number));
        } else if (!game.settle()) {
            lines.push_back("the opening does not settle");
        } else {
            HeadlessPlay::Swap swap;
            bool stuck = false;
            while (!stuck && game.playing() && game.autoMove(swap)) {
                stuck = !game.settle();
                lines.push_back(stuck ? "move " + std::to_string(game.movesMade()) + " does not settle"
                                      : game.moveLine(swap));
            }
            if (!stuck && !game.playing() && !game.finish()) lines.push_back("the end does not settle");
            if (!stuck) lines.push_back(game.resultLine());
        }
    }
    if (checked) *checked = PassCheck::firstDifference();
    m3test::resetProcessState();
    return lines;
}

// Empty when the lines agree, else the first line that differs.
std::string firstDifference(const Lines& expected, const Lines& actual) {
    size_t n = std::max(expected.size(), actual.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(end of output)";
        const std::string got = i < actual.size() ? actual[i] : "(end of output)";
        if (want != got)
            return "line " + std::to_string(i + 1) + " differs:\n  expected: " + want +
                   "\n  played:   " + got;
    }
    return std::string();
}

std::string gameName(const Recording& r) {
    return "level " + std::to_string(r.level) + " seed " + std::to_string(r.seed);
}

class RecordedGame : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordedGame, PlaysAsRecordedAfterTheHeapWasScattered) {
    const Recording& r = GetParam();
    const Lines expected = readLines(r.path);
    ASSERT_FALSE(expected.empty()) << r.path;
    ScatteredHeap heap(static_cast<unsigned>(r.level * 31 + r.seed));
    EXPECT_EQ(firstDifference(expected, play(r.level, r.seed)), "") << gameName(r);
}

INSTANTIATE_TEST_SUITE_P(Replays, RecordedGame, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<Recording>& info) {
                             return "Level" + std::to_string(info.param.level) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// The passes that visit only changed cells, run beside a walk of every cell on
// every frame: the first frame where the two differ names the pass and the cell.
struct CheckedGame {
    Recording recording;
    bool drawing = false;
};

void PrintTo(const CheckedGame& g, std::ostream* out) {
    PrintTo(g.recording, out);
    *out << (g.drawing ? " drawn" : " undrawn");
}

std::vector<CheckedGame> checkedGames() {
    std::vector<CheckedGame> games;
    for (bool drawing : {false, true})
        for (const Recording& r : recordings()) games.push_back({r, drawing});
    return games;
}

class CheckedRecordedGame : public ::testing::TestWithParam<CheckedGame> {};

TEST_P(CheckedRecordedGame, TrackedPassesAgreeWithTheWholeWalk) {
    const CheckedGame& g = GetParam();
    const Lines expected = readLines(g.recording.path);
    ASSERT_FALSE(expected.empty()) << g.recording.path;
    std::string difference;
    const Lines played = play(g.recording.level, g.recording.seed, g.drawing, &difference);
    EXPECT_EQ(difference, "") << gameName(g.recording);
    EXPECT_EQ(firstDifference(expected, played), "") << gameName(g.recording);
}

INSTANTIATE_TEST_SUITE_P(Replays, CheckedRecordedGame, ::testing::ValuesIn(checkedGames()),
                         [](const ::testing::TestParamInfo<CheckedGame>& info) {
                             const Recording& r = info.param.recording;
                             return std::string(info.param.drawing ? "Drawn" : "Undrawn") + "Level" +
                                    std::to_string(r.level) + "Seed" + std::to_string(r.seed);
                         });

TEST(RecordedGames, EveryBundledLevelHasARecording) {
    std::vector<int> recorded;
    for (const Recording& r : recordings()) recorded.push_back(r.level);
    for (const auto& entry : bundledLevels().levels)
        EXPECT_NE(std::find(recorded.begin(), recorded.end(), entry.first), recorded.end())
            << "level " << entry.first << " has no recorded game";
}

TEST(RecordedGames, AGamePlayedTwiceInOneProcessPlaysTheSame) {
    const std::vector<Recording> all = recordings();
    ASSERT_GE(all.size(), 2u);
    auto eight = std::find_if(all.begin(), all.end(), [](const Recording& r) { return r.level == 8; });
    const Recording& game = eight != all.end() ? *eight : all.front();
    const Recording& other = game.level == all.back().level ? all.front() : all.back();
    const Lines expected = readLines(game.path);
    const Lines first = play(game.level, game.seed);
    play(other.level, other.seed);
    const Lines second = play(game.level, game.seed);
    EXPECT_EQ(firstDifference(expected, first), "") << gameName(game) << ", first time";
    EXPECT_EQ(firstDifference(first, second), "") << gameName(game) << ", after " << gameName(other);
}

}  // namespace
