// The swap search (every pair rated and grouped, then the best chosen) and
// the dead-board test, each on fixed boards, reported per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "resolve/RefreshItemLogic.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"

namespace {

constexpr int SIZE = 9;

// A 9 by 9 board of `colours` colours with an occasional special piece.
std::string boardText(unsigned seed, int colours) {
    static const char* const SUFFIXES[] = {"", "", "", "", "",  "",  "",  "",
                                           "", "", "", "", "L", "C", "W", "B"};
    std::mt19937 random(seed);
    std::string text;
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            text += std::to_string(1 + random() % colours) + SUFFIXES[random() % 16];
            text += c + 1 < SIZE ? " " : "\n";
        }
    }
    return text;
}

// A board where no swap makes a line: colours repeat every three columns
// and shift by one per row pair.
std::string deadText() {
    static const int PATTERN[4][3] = {{1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {4, 5, 6}};
    std::string text;
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            text += std::to_string(PATTERN[r % 4][(c + r / 2) % 3]);
            text += c + 1 < SIZE ? " " : "\n";
        }
    }
    return text;
}

std::unique_ptr<GameBoardLogic> makeLogic(const std::string& text) {
    BoardNotation::ParseResult parsed = BoardNotation::parse(text);
    if (!parsed.ok()) return nullptr;
    auto logic = std::make_unique<GameBoardLogic>();
    logic->book = std::move(*parsed.book);
    return logic;
}

std::string benchBoard(int index) {
    return index < 0 ? deadText() : boardText(1000u + static_cast<unsigned>(index), 4 + index % 3);
}

void BM_GroupTrySwap(benchmark::State& state) {
    auto logic = makeLogic(benchBoard(static_cast<int>(state.range(0))));
    if (!logic) return state.SkipWithError("board does not parse");
    for (auto _ : state) {
        SwapItemLogic::Grouper grouper;
        benchmark::DoNotOptimize(SwapItemLogic::groupTrySwap(logic.get(), grouper, true, {}));
    }
}

void BM_MostSwap(benchmark::State& state) {
    auto logic = makeLogic(benchBoard(static_cast<int>(state.range(0))));
    if (!logic) return state.SkipWithError("board does not parse");
    for (auto _ : state) {
        SwapItemInfo info;
        info.recording = true;
        benchmark::DoNotOptimize(SwapItemLogic::mostSwap(logic.get(), info, nullptr));
    }
}

void BM_CheckNeedRefresh(benchmark::State& state) {
    auto logic = makeLogic(benchBoard(static_cast<int>(state.range(0))));
    if (!logic) return state.SkipWithError("board does not parse");
    for (auto _ : state) benchmark::DoNotOptimize(RefreshItemLogic::checkNeedRefresh(logic.get()));
}

// -1 is the dead board, 0 to 5 boards of four to six colours.
BENCHMARK(BM_GroupTrySwap)->DenseRange(-1, 5);
BENCHMARK(BM_MostSwap)->DenseRange(-1, 5);
BENCHMARK(BM_CheckNeedRefresh)->DenseRange(-1, 5);

}  // namespace
