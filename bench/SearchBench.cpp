// The swap search (every pair rated and grouped, then the best chosen) and
// the dead-board test, each on fixed boards, reported per call.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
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

// ---- the search against a naive listing, on the same plain-colour boards ----

using Bytes = std::array<std::array<uint8_t, SIZE>, SIZE>;
using Clock = std::chrono::steady_clock;

constexpr int NAIVE_REPEATS = 64;

// Five colours without a line, as a board waits for a move.
Bytes plainBoard(unsigned seed) {
    std::mt19937 random(seed);
    Bytes b{};
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            uint8_t pick;
            do {
                pick = static_cast<uint8_t>(1 + random() % 5);
            } while ((c >= 2 && b[r][c - 1] == pick && b[r][c - 2] == pick) ||
                     (r >= 2 && b[r - 1][c] == pick && b[r - 2][c] == pick));
            b[r][c] = pick;
        }
    }
    return b;
}

std::string textOf(const Bytes& b) {
    std::string text;
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c) text += std::to_string(b[r][c]) + (c + 1 < SIZE ? " " : "\n");
    return text;
}

bool runThrough(const Bytes& b, int r, int c) {
    const uint8_t k = b[r][c];
    int across = 1;
    int down = 1;
    for (int x = c - 1; x >= 0 && b[r][x] == k; --x) ++across;
    for (int x = c + 1; x < SIZE && b[r][x] == k; ++x) ++across;
    for (int y = r - 1; y >= 0 && b[y][c] == k; --y) ++down;
    for (int y = r + 1; y < SIZE && b[y][c] == k; ++y) ++down;
    return across >= 3 || down >= 3;
}

// The floor a swap search is measured against: every right and down pair
// swapped and checked for a run of three through either cell.
int naiveListing(Bytes& b, std::array<uint16_t, 2 * SIZE * SIZE>& found) {
    static const int WAYS[2][2] = {{0, 1}, {1, 0}};
    int count = 0;
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            for (const auto& way : WAYS) {
                int r2 = r + way[0];
                int c2 = c + way[1];
                if (r2 >= SIZE || c2 >= SIZE) continue;
                std::swap(b[r][c], b[r2][c2]);
                if (runThrough(b, r, c) || runThrough(b, r2, c2))
                    found[static_cast<size_t>(count++)] = static_cast<uint16_t>((r * SIZE + c) * 2 + way[0]);
                std::swap(b[r][c], b[r2][c2]);
            }
        }
    }
    return count;
}

double microsSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// mostSwap and the naive listing timed on the same board; the ratio is how
// many naive listings one search costs.
void BM_MostSwapVsNaive(benchmark::State& state) {
    Bytes bytes = plainBoard(2000u + static_cast<unsigned>(state.range(0)));
    auto logic = makeLogic(textOf(bytes));
    if (!logic) return state.SkipWithError("board does not parse");
    std::array<uint16_t, 2 * SIZE * SIZE> found{};
    double search = 0.0;
    double naive = 0.0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        SwapItemInfo info;
        info.recording = true;
        benchmark::DoNotOptimize(SwapItemLogic::mostSwap(logic.get(), info, nullptr));
        Clock::time_point searched = Clock::now();
        for (int i = 0; i < NAIVE_REPEATS; ++i) {
            benchmark::DoNotOptimize(naiveListing(bytes, found));
            benchmark::ClobberMemory();
        }
        search += microsSince(start, searched);
        naive += microsSince(searched, Clock::now()) / NAIVE_REPEATS;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["mostSwap_us"] = search / n;
    state.counters["naive_us"] = naive / n;
    state.counters["ratio"] = naive > 0.0 ? search / naive : 0.0;
}
BENCHMARK(BM_MostSwapVsNaive)->DenseRange(0, 5);

// -1 is the dead board, 0 to 5 boards of four to six colours.
BENCHMARK(BM_GroupTrySwap)->DenseRange(-1, 5);
BENCHMARK(BM_MostSwap)->DenseRange(-1, 5);
BENCHMARK(BM_CheckNeedRefresh)->DenseRange(-1, 5);

}  // namespace
