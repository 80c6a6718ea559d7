/*
 * Reads a level file and either checks its whole content or prints a single level, with the set-up
 * handed to LevelSetupCommand. run() checks the words first, then passes the file name through
 * StartupConfig to the LevelManager, which must be initialized before a level is looked up.
 * listAll() reports what the store skipped, what fails to load and, through listUnplayable(), what
 * loads but gets no board. Levels are loaded here on demand, so each path calls load() before it
 * reads a level's content.
 */
#include "LevelsCommand.h"

#include <cstdio>
#include <filesystem>

#include "Arguments.h"
#include "LevelSetupCommand.h"
#include "app/StartupConfig.h"
#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "board/LevelManager.h"

int LevelsCommand::run(Arguments& arguments) {
    std::string file = arguments.takeOption("--file");
    bool setup = arguments.takeFlag("--setup");
    std::string seedText = arguments.takeOption("--seed");
    std::string picture = arguments.takeOption("--png");
    const std::vector<std::string>& words = arguments.positional();
    // The set-up needs exactly one level number, and a seed or a picture needs the set-up: `levels
    // 5 --seed 3` ends in the usage text.
    bool badSetup = (setup && words.size() != 1) || ((!seedText.empty() || !picture.empty()) && !setup);
    int number = 0;
    int seed = 0;
    // A typed seed starts at 1, because 0 is what setUp() takes as "keep the level's own".
    bool badNumber = (words.size() == 1 && !Arguments::parseNumber(words[0], number)) ||
                     (!seedText.empty() && !Arguments::parseNumber(seedText, seed, 1));
    if (arguments.hasMissingValue() || words.size() > 1 || badSetup || badNumber) {
        std::fprintf(stderr, "usage: match3 levels [N [--setup [--seed S] [--png FILE]]] [--file PATH]\n");
        return UNREADABLE;
    }
    if (!file.empty()) {
        // A path typed on the command line means the working folder, not the assets.
        file = std::filesystem::absolute(file).lexically_normal().string();
    }
    StartupConfig* config = qz::SingletonT<StartupConfig>::getInstance();
    config->setCommandLine(-1, file);
    LevelManager* store = LevelManager::getInstance();
    if (!store->initialize(config->getLevelFileName())) {
        std::fprintf(stderr, "cannot read the level file %s\n",
                     file.empty() ? LevelManager::DEFAULT_FILE : file.c_str());
        return UNREADABLE;
    }
    if (words.empty()) return listAll(*store);
    if (setup) return LevelSetupCommand::run(*store, number, seed, picture);
    return printOne(*store, number);
}

std::string LevelsCommand::summary(const Level& level) {
    std::string goals;
    for (const GameTarget& target : level.targets.targets) {
        goals += (goals.empty() ? "" : ",") + target.key + ":" + std::to_string(target.total);
    }
    return std::to_string(level.totalLevel) + " " + std::to_string(level.tiles.width) + "x" +
           std::to_string(level.tiles.height) + " moves=" + std::to_string(level.moveLimit) +
           " colours=" + std::to_string(level.numberOfColours) + " goals=" + goals;
}

std::string LevelsCommand::reason(const Level& level) {
    // The closing blank is part of the prefix: without it the prefix of level 1 would also match
    // the text "level:12 ...".
    const std::string prefix = "level:" + std::to_string(level.totalLevel) + " ";
    if (level.errors.compare(0, prefix.size(), prefix) == 0) return level.errors.substr(prefix.size());
    return level.errors;
}

// Refusals come from two places: elements the store skipped while reading, and stored levels whose
// load() fails. With a store size of 100, three skipped elements and two failed loads, the total
// line reads "103 levels, 5 refused".
int LevelsCommand::listAll(LevelManager& store) {
    size_t refused = 0;
    for (const LevelManager::Skipped& skipped : store.getSkipped()) {
        ++refused;
        // A negative number marks an element without a usable level number, so its index in the
        // file is the one thing to name it by.
        if (skipped.number >= 0) {
            std::printf("refused level %d: element %zu %s\n", skipped.number, skipped.index,
                        skipped.reason.c_str());
        } else {
            std::printf("refused element %zu: %s\n", skipped.index, skipped.reason.c_str());
        }
    }
    for (auto& [number, level] : store.levels) {
        if (level.load()) {
            std::printf("%s\n", summary(level).c_str());
        } else {
            ++refused;
            std::printf("refused level %d: %s\n", number, reason(level).c_str());
        }
    }
    std::printf("%zu levels, %zu refused\n", store.size() + store.getSkipped().size(), refused);
    const size_t unplayable = listUnplayable(store);
    // Both failure codes are 1, so a caller tells refused from unplayable by the printed lines.
    if (refused != 0) return SOME_REFUSED;
    return unplayable == 0 ? ALL_LOADED : SOME_UNPLAYABLE;
}

size_t LevelsCommand::listUnplayable(LevelManager& store) {
    constexpr int CHECK_SEED = 1;
    size_t unplayable = 0;
    for (auto& [number, level] : store.levels) {
        // Levels that fail here were already reported and counted by listAll().
        if (!level.load()) continue;
        // setUp() writes the seed into the level it is given; the copy keeps the check's seed out
        // of the stored level.
        Level copy(level);
        std::string error;
        if (LevelSetupCommand::setUp(copy, CHECK_SEED, error)) continue;
        ++unplayable;
        // The set-up names the level itself.
        const std::string prefix = "level " + std::to_string(number) + ": ";
        if (error.compare(0, prefix.size(), prefix) == 0) error.erase(0, prefix.size());
        std::printf("unplayable level %d: %s\n", number, error.c_str());
    }
    return unplayable;
}

int LevelsCommand::printOne(LevelManager& store, int number) {
    Level* level = store.get(number);
    if (level == nullptr) {
        std::fprintf(stderr, "no level %d in the level file\n", number);
        return SOME_REFUSED;
    }
    if (!level->load()) {
        std::printf("refused level %d: %s\n", level->totalLevel, reason(*level).c_str());
        return SOME_REFUSED;
    }
    std::printf("%s\n", summary(*level).c_str());
    // The board comes from the level's tiles and portals and not from setUp(), so no seed plays a
    // part in what is printed.
    std::unique_ptr<GameItemBook> book = BoardNotation::fromTiles(level->tiles, *level->getPortals());
    BoardNotation::PrintOptions options;
    options.legend = true;
    std::printf("%s", BoardNotation::print(*book, options).c_str());
    return ALL_LOADED;
}
