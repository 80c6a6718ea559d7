#include "PlayCommand.h"

#include <cstdio>
#include <memory>
#include <sstream>

#include "Arguments.h"
#include "app/HeadlessPlay.h"
#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"

namespace {

std::string cellText(const IntCoord& c) {
    return std::to_string(c.row) + "," + std::to_string(c.column);
}

int usage() {
    std::fprintf(stderr,
                 "usage: match3 play N [--seed S] [--moves K] [--board] [--quiet] [--swap r,c-r2,c2 ...]\n");
    return PlayCommand::REFUSED;
}

// "r,c": two numbers of the checked kind.
bool parseCell(const std::string& text, IntCoord& cell) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    IntCoord read;
    if (!Arguments::parseNumber(text.substr(0, comma), read.row) ||
        !Arguments::parseNumber(text.substr(comma + 1), read.column))
        return false;
    cell = read;
    return true;
}

}  // namespace

bool PlayCommand::parseSwap(const std::string& word, Swap& swap) {
    const size_t dash = word.find('-');
    if (dash == std::string::npos) return false;
    Swap read;
    if (!parseCell(word.substr(0, dash), read[0]) || !parseCell(word.substr(dash + 1), read[1])) return false;
    swap = read;
    return true;
}

bool PlayCommand::parse(Arguments& arguments, Options& options) {
    const std::string seed = arguments.takeOption("--seed");
    const std::string moves = arguments.takeOption("--moves");
    const std::string firstSwap = arguments.takeOption("--swap");
    options.board = arguments.takeFlag("--board");
    options.quiet = arguments.takeFlag("--quiet");
    if (arguments.hasMissingValue() || arguments.positional().empty()) return false;
    if (!seed.empty() && !Arguments::parseNumber(seed, options.seed, 1)) return false;
    if (!moves.empty() && !Arguments::parseNumber(moves, options.moves)) return false;
    if (!Arguments::parseNumber(arguments.takeFirst(), options.level)) return false;
    options.scripted = !firstSwap.empty();
    std::vector<std::string> words;
    if (options.scripted) words.push_back(firstSwap);
    for (const std::string& word : arguments.positional()) words.push_back(word);
    if (!options.scripted && !words.empty()) return false;
    for (const std::string& word : words) {
        Swap swap;
        if (!parseSwap(word, swap)) return false;
        options.swaps.push_back(swap);
    }
    return true;
}

int PlayCommand::run(Arguments& arguments) {
    Options options;
    if (!parse(arguments, options)) return usage();
    LevelManager* store = LevelManager::getInstance();
    if (!store->initialize()) {
        std::fprintf(stderr, "cannot read the level file %s\n", LevelManager::DEFAULT_FILE);
        return REFUSED;
    }
    Level* level = store->get(options.level);
    if (level == nullptr) {
        std::fprintf(stderr, "no level %d in the level file\n", options.level);
        return REFUSED;
    }
    if (!level->load()) {
        std::printf("cannot set up level %d: %s\n", level->totalLevel, level->errors.c_str());
        return REFUSED;
    }
    return play(level, options);
}

std::string PlayCommand::moveLine(const HeadlessPlay& game, const HeadlessPlay::Swap& swap) {
    const GameBoardLogic* logic = game.logic();
    std::ostringstream line;
    line << "move " << game.movesMade() << ": " << cellText(swap[0]) << "-" << cellText(swap[1]) << " score "
         << logic->score << " goals ";
    const char* comma = "";
    for (const GameTarget& target : logic->targets.targets) {
        line << comma << target.key << ":" << target.count << "/" << target.total;
        comma = ",";
    }
    return line.str();
}

std::string PlayCommand::resultLine(const HeadlessPlay& game) {
    std::ostringstream line;
    line << "result: " << HeadlessPlay::outcomeName(game.outcome()) << " score " << game.logic()->score
         << " stars " << game.stars() << " moves " << game.movesMade();
    return line.str();
}

int PlayCommand::stuck(const HeadlessPlay& game, int level) {
    std::printf("level %d: move %d does not settle within %d frames; records still open:\n%s", level,
                game.movesMade(), HeadlessPlay::SETTLE_FRAMES,
                HeadlessPlay::openRecords(game.logic()).c_str());
    return STUCK;
}

bool PlayCommand::nextMove(HeadlessPlay& game, const Options& options, HeadlessPlay::Swap& swap,
                           int& status) {
    const size_t made = static_cast<size_t>(game.movesMade());
    if (!game.playing()) return false;
    if (options.moves >= 0 && made >= static_cast<size_t>(options.moves)) return false;
    if (!options.scripted) return game.autoMove(swap);
    if (made >= options.swaps.size()) return false;
    swap = options.swaps[made];
    if (game.playSwap(swap)) return true;
    std::fprintf(stderr, "move %zu: %s-%s is not a possible swap\n", made + 1, cellText(swap[0]).c_str(),
                 cellText(swap[1]).c_str());
    status = REFUSED;
    return false;
}

int PlayCommand::play(Level* level, const Options& options) {
    HeadlessPlay game;
    if (!game.start(level, static_cast<unsigned>(options.seed))) {
        std::printf("cannot set up level %d\n", level->totalLevel);
        return REFUSED;
    }
    if (!game.settle()) return stuck(game, level->totalLevel);
    int status = ENDED;
    HeadlessPlay::Swap swap;
    while (nextMove(game, options, swap, status)) {
        if (!game.settle()) return stuck(game, level->totalLevel);
        if (options.quiet) continue;
        std::printf("%s\n", moveLine(game, swap).c_str());
        if (options.board) std::printf("%s", BoardNotation::print(game.logic()->book).c_str());
    }
    if (status != ENDED) return status;
    // A level that ended plays its bonus out before the result is known.
    if (!game.playing() && !game.finish()) return stuck(game, level->totalLevel);
    std::printf("%s\n", resultLine(game).c_str());
    return ENDED;
}
