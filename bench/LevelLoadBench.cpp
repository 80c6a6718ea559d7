// Loading the level file and building every level of it (tiles, goals,
// star thresholds, portals), reported per level.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "board/BigIntTools.h"
#include "board/GameTile.h"
#include "board/LevelManager.h"

namespace {

constexpr int LEVELS = 1000;

// Sets every listed kind in one tile and returns its text form in quotes, ready to be pasted into
// the JSON as a map cell.
std::string cellOf(std::initializer_list<int> kinds) {
    GameTile tile;
    for (int kind : kinds) tile.set(kind);
    return "\"" + tile.toText() + "\"";
}

// A row of nine cells: mostly animals, with layers that differ by level.
std::string row(int level, int r) {
    // The six cell texts are encoded once, on the first call, and reused for all rows of all
    // levels.
    static const std::string ANIMAL = cellOf({1});
    static const std::string ICE = cellOf({1, 90});
    static const std::string LOCKED = cellOf({1, 7, 91});
    static const std::string FENCED = cellOf({1, 190, 26});
    static const std::string GUN = cellOf({320, 103});
    static const std::string PRODUCER = cellOf({1, 311, 38});
    std::string text = "[";
    for (int c = 0; c < 9; ++c) {
        const std::string* cell = &ANIMAL;
        // For level 1, row 0 this is (7 + c) % 11: columns 5, 6 and 7 get ice, locked and fenced,
        // and column 8 has pick 4 but stays an animal because 1 is not a multiple of 5.
        int pick = (level * 7 + r * 3 + c) % 11;
        // Tested first, so in every third level the whole top row is producers, whatever the pick.
        if (r == 0 && level % 3 == 0)
            cell = &PRODUCER;
        else if (pick == 1)
            cell = &ICE;
        else if (pick == 2)
            cell = &LOCKED;
        else if (pick == 3)
            cell = &FENCED;
        else if (pick == 4 && level % 5 == 0)
            cell = &GUN;
        text += (c == 0 ? "" : ",") + *cell;
    }
    return text + "]";
}

// One level as JSON, its size and limits derived from its number. Level 14 gets 9 + 2 = 11 rows,
// 20 + 14 = 34 moves and 4 + 2 = 6 colours.
std::string element(int level) {
    int rows = 9 + level % 3;
    std::string map = "[";
    for (int r = 0; r < rows; ++r) map += (r == 0 ? "" : ",") + row(level, r);
    map += "]";
    return "{\"totalLevel\":" + std::to_string(level) + ",\"gameData\":{\"gameModeName\":\"Order\"," +
           "\"randomSeed\":" + std::to_string(level * 31) +
           ",\"moveLimit\":" + std::to_string(20 + level % 15) +
           ",\"numberOfColours\":" + std::to_string(4 + level % 3) +
           ",\"orderList\":[{\"k\":\"1_3\",\"v\":20},{\"k\":\"4_10\",\"v\":0},{\"k\":\"4_7\",\"v\":0}]" +
           ",\"scoreTargets\":[1000,3000,6000],\"dropRules\":[{\"itemID\":13,\"ruleType\":1,\"dropNum\":2}]" +
           ",\"cannonRules\":{\"1\":{\"PRDatas\":[{\"k\":\"1_2\",\"v\":0.5},{\"k\":\"1_4\",\"v\":0.5}]," +
           "\"PFData\":{\"kList\":[\"1_130\"],\"loop\":1},\"KPDatas\":[]}}" +
           ",\"specialAnimalMap\":[[0,0,130],[0,260]],\"tileMap\":" + map + "}}";
}

// Built on the first call and shared by both benchmarks, which fetch it before their loops, so
// generating it is not timed.
const std::string& levelFile() {
    static const std::string text = [] {
        // Has to stay ahead of the loop, which turns the first tiles into text.
        BigIntTools::init();
        std::string out = "[";
        for (int level = 1; level <= LEVELS; ++level) out += (level == 1 ? "" : ",") + element(level);
        return out + "]";
    }();
    return text;
}

// The rate flag gives levels per second over all iterations and the invert flag turns it into
// seconds per level: an iteration of 50 ms shows as 50 microseconds.
void perLevel(benchmark::State& state) {
    state.counters["per_level"] =
        benchmark::Counter(static_cast<double>(LEVELS),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Parsing the file into the store: each level keeps its data as text.
void BM_LevelFileLoad(benchmark::State& state) {
    const std::string& text = levelFile();
    for (auto _ : state) {
        // Made anew in each iteration, so its destruction is timed along with the parsing.
        LevelManager store;
        store.initializeFromText(text, "generated");
        benchmark::DoNotOptimize(store.levels.size());
    }
    perLevel(state);
}
BENCHMARK(BM_LevelFileLoad)->Unit(benchmark::kMillisecond);

// Building and checking every level from its kept text.
void BM_LevelBuildAll(benchmark::State& state) {
    LevelManager master;
    master.initializeFromText(levelFile(), "generated");
    for (auto _ : state) {
        // load() works on a copy, so every iteration starts from levels not yet built; the copying
        // is part of the measured time.
        std::map<int, Level> levels = master.levels;
        int loaded = 0;
        for (auto& entry : levels) loaded += entry.second.load() ? 1 : 0;
        if (loaded != LEVELS) state.SkipWithError("a generated level was refused");
        benchmark::DoNotOptimize(loaded);
    }
    perLevel(state);
}
BENCHMARK(BM_LevelBuildAll)->Unit(benchmark::kMillisecond);

}  // namespace
