/*
 * Turns the words of the command line into Options, gives the process a temporary writable folder
 * and hands over to MapWalk, whose exit code it returns. parse() fills the options and judges them
 * together, since some are valid just in combination. The folder has to be in place before the
 * walk starts, because the walk sets up a player profile.
 */
#include "MapCommand.h"

#include <cstdio>
#include <filesystem>

#include "MapWalk.h"
#include "ScratchFolder.h"
#include "engine/files/FileUtils.h"

namespace {

// An absent option counts as good and leaves the default in value. `given` is set from the text
// before the number is checked, so it tells "typed" and not "valid".
bool parseOptional(Arguments& arguments, const char* name, int least, int most, int& value, bool* given = nullptr) {
    const std::string text = arguments.takeOption(name);
    if (given) *given = !text.empty();
    if (text.empty()) return true;
    return Arguments::parseNumber(text, value, least) && value <= most;
}

}  // namespace

bool MapCommand::parse(Arguments& arguments, Options& options) {
    options.unlock = arguments.takeFlag("--unlock");
    bool starsGiven = false;
    // The chain stops at the first bad option and leaves the later ones untaken; that does no
    // harm, as run() then prints the usage text and drops the options.
    bool good = parseOptional(arguments, "--top", 1, TOP_LIMIT, options.top) &&
                parseOptional(arguments, "--stars", 0, 3, options.stars, &starsGiven) &&
                parseOptional(arguments, "--jump", 0, INT32_MAX, options.jumpLevel, &options.jump);
    options.picture = arguments.takeOption("--png");
    // The level before the top one is the one just passed: there is none below level 2.
    good = good && !arguments.hasMissingValue() && arguments.positional().empty() && (!starsGiven || options.unlock) &&
           (!options.unlock || options.top >= 2);
    return good;
}

int MapCommand::run(Arguments& arguments) {
    Options options;
    if (!parse(arguments, options)) {
        std::fprintf(stderr, "usage: match3 map [--top N] [--unlock [--stars S]] [--jump L] [--png FILE]\n"
                             "  N from 1 to %d (default 1); --unlock: N - 1 was just passed with S stars, 0 to 3\n"
                             "  (default 3), N at least 2\n",
                             TOP_LIMIT);
        return USAGE;
    }
    if (!options.picture.empty())
        options.picture = std::filesystem::absolute(options.picture).lexically_normal().string();
    // The profile lives in a folder of its own that goes with the run: nothing of the player's is
    // read or written.
    ScratchFolder scratch("match3-map-");
    if (scratch.path().empty()) {
        std::fprintf(stderr, "cannot make a temporary folder for the profile\n");
        return NOT_WALKED;
    }
    eng::FileUtils::getInstance()->setWritablePath(scratch.path());
    MapWalk walk(options);
    return walk.run();
}
