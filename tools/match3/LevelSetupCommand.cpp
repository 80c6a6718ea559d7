/*
 * Sets one level up as a playable board and prints the board in text, its number of working swaps
 * and the best of them. run() fetches and loads the level, setUp() seeds and builds the logic,
 * summarizeSwaps() asks the swap logic about it, and writePicture() adds a picture when a path is
 * given. The engine log carries the cause of a failure: setUp() clears it before building and
 * reads its first error afterwards.
 */
#include "LevelSetupCommand.h"

#include <cstdio>
#include <memory>
#include <set>

#include "BoardPicture.h"
#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "os/Seam.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"

namespace {

// The first error the set-up logged: the cause, before the logic gives up.
std::string firstError() {
    for (const auto& line : eng::Log::lines()) {
        if (line.level == eng::LogLevel::Error) return line.text;
    }
    return "the board could not be set up";
}

// The working swaps of the visible page, each pair of cells once, and the one
// the hint would show.
struct SwapSummary {
    size_t count = 0;
    SwapItemInfo best;
    SwapItemResultType result = SwapResult::None;
};

// An early return leaves the result at None, and run() then prints the line with no best swap.
SwapSummary summarizeSwaps(GameBoardLogic* logic) {
    SwapSummary summary;
    SwapItemLogic::Grouper grouper;
    if (!SwapItemLogic::groupTrySwap(logic, grouper, false, {})) return summary;
    // The inner set sorts its two cells, so a swap found from either side is one entry:
    // (0,1)-(0,2) and (0,2)-(0,1) count once.
    std::set<std::set<IntCoord>> pairs;
    for (const auto& [result, infos] : grouper.groups) {
        if (result < SwapResult::FirstMatch) continue;
        for (const SwapItemInfo& info : infos) pairs.insert({info.cells[0], info.cells[1]});
    }
    summary.count = pairs.size();
    if (summary.count == 0 || !SwapItemLogic::mostSwap(logic, summary.best, nullptr)) return summary;
    summary.result = SwapItemLogic::trySwap(logic, summary.best.cells, true);
    return summary;
}

}  // namespace

std::unique_ptr<GameBoardLogic> LevelSetupCommand::setUp(Level& level, int seed, std::string& error) {
    // The seed goes both into the level and into the process-wide sources, and both must be set
    // before create() runs. Zero changes neither.
    if (seed > 0) {
        level.randomSeed = seed;
        sys::Seam::seedAll(static_cast<unsigned>(seed));
    }
    // Without this, an error logged for an earlier level would be reported as the cause for this
    // one.
    eng::Log::clear();
    std::unique_ptr<GameBoardLogic> logic(GameBoardLogic::create(&level, 0));
    if (!logic) error = firstError();
    return logic;
}

namespace {

// The picture's line, or the reason on stderr.
int writePicture(GameBoardLogic& logic, const std::string& path) {
    std::string error;
    const bool written = BoardPicture::write(logic, path, error);
    // The picture's nodes go as a frame's end would let them go.
    eng::AutoreleasePool::current().clear();
    if (!written) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return LevelSetupCommand::PICTURE_NOT_WRITTEN;
    }
    std::printf("picture=%s %dx%d\n", path.c_str(), BoardPicture::widthOf(logic), BoardPicture::heightOf(logic));
    return LevelSetupCommand::SET_UP;
}

}  // namespace

int LevelSetupCommand::run(LevelManager& store, int number, int seed, const std::string& picture) {
    Level* level = store.get(number);
    if (level == nullptr) {
        std::fprintf(stderr, "no level %d in the level file\n", number);
        return NOT_SET_UP;
    }
    if (!level->load()) {
        std::printf("cannot set up level %d: %s\n", level->totalLevel, level->errors.c_str());
        return NOT_SET_UP;
    }
    std::string error;
    std::unique_ptr<GameBoardLogic> logic = setUp(*level, seed, error);
    if (!logic) {
        std::printf("cannot set up level %d: %s\n", level->totalLevel, error.c_str());
        return NOT_SET_UP;
    }
    std::printf("%s", BoardNotation::print(logic->book).c_str());
    SwapSummary swaps = summarizeSwaps(logic.get());
    if (swaps.result == SwapResult::None) {
        std::printf("swaps=0 best=none result=0\n");
    } else {
        const SwapItemLogic::Pair& best = swaps.best.cells;
        std::printf("swaps=%zu best=%d,%d-%d,%d result=%d\n", swaps.count, best[0].row, best[0].column,
                    best[1].row, best[1].column, swaps.result);
    }
    // Pushes the board text out before the picture step, which may write to stderr, so the two
    // streams keep their order.
    std::fflush(stdout);
    return picture.empty() ? SET_UP : writePicture(*logic, picture);
}
