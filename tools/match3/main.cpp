// match3: the command-line program. Each sub-command is one row of the table.
#include <cstdio>
#include <filesystem>
#include <string>

#include "AppCommand.h"
#include "Arguments.h"
#include "EngineCommand.h"
#include "LevelsCommand.h"
#include "MapCommand.h"
#include "ParticlesCommand.h"
#include "PlayCommand.h"
#include "ProfileCommand.h"
#include "SdkCommand.h"
#include "engine/files/FileUtils.h"
#include "os/ProcessRegistry.h"

namespace {

// The name is compared whole and case-sensitively with the first word, the synopsis is printed
// after "match3 " by usage, and the value run returns becomes the exit status.
struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(Arguments&);
};

// The order of the rows is the order of the usage list. A new command needs its include above and
// a row here, with a name of its own, since main stops at the first match.
const Command COMMANDS[] = {
    {"levels",
     "levels [N [--setup [--seed S] [--png FILE]]] [--file PATH]   check every level, print level N's "
     "board, or set it up (and draw it)",
     &LevelsCommand::run},
    {"play",
     "play N [--seed S] [--moves K] [--board] [--quiet] [--form] [--tutorial] [--prev ID:C ...] [--capture F] "
     "[--png-every K DIR] [--swap|--booster WORD ...]   play level N without a screen (or in its level screen)",
     &PlayCommand::run},
    {"engine", "engine                     run the engine for one second of frames", &EngineCommand::run},
    {"particles", "particles [--file F]       load a particle library and list its groups", &ParticlesCommand::run},
    {"profile",
     "profile [--reset]          show the player's profile from the writable folder's settings file "
     "(--reset first keeps the file aside as settings.json.reset-N)",
     &ProfileCommand::run},
    {"sdk", "sdk [--java FILE] CALL...   drive the SDK bridge over the scripted Java side (CALL: pay:5)", &SdkCommand::run},
    {"map",
     "map [--top N] [--unlock [--stars S]] [--jump L] [--png FILE]   walk the world map of a fresh profile at "
     "top level N (with the unlock show of N - 1 passed with S stars), tap level N, and print what stands where",
     &MapCommand::run},
    {"app",
     "app [--frames N] [--screen WxH] [--level N] [--file PATH] [--seed S] [--date Y-M-D] [--touch X,Y@F | "
     "--touch FORM/ELEMENT@F ...] [--key back@F ...] [--switch map|level@F ...] [--java FILE] [--png-every K DIR]   "
     "run the app "
     "without a window",
     &AppCommand::run},
};

int usage(FILE* out) {
    std::fprintf(out, "usage: match3 [--assets DIR] COMMAND ...\n");
    for (const Command& command : COMMANDS) std::fprintf(out, "  match3 %s\n", command.synopsis);
    // Bare "match3" asks for the list, so it goes to stdout with status 0. After a mistake it goes
    // to stderr with status 2, the value that ProfileCommand and SdkCommand use for USAGE too.
    return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments(argc, argv, 1);
    std::string assets = arguments.takeOption("--assets");
    if (arguments.hasMissingValue()) return usage(stderr);
    // Set before a command runs, since commands may read assets. The absolute path stays right
    // even if the current folder changes later.
    if (!assets.empty())
        eng::FileUtils::getInstance()->setAssetsRoot(std::filesystem::absolute(assets).string());
    if (arguments.positional().empty()) return usage(stdout);
    const std::string name = arguments.takeFirst();
    for (const Command& command : COMMANDS) {
        if (name != command.name) continue;
        // The status is kept in a variable so that the managers can be torn down between the
        // command's end and the return.
        int result = command.run(arguments);
        // Every manager the command built goes in order, newest first, before static destruction.
        sys::ProcessRegistry::resetAll();
        return result;
    }
    // Reached only when no row has matched.
    std::fprintf(stderr, "match3: unknown command %s\n", name.c_str());
    return usage(stderr);
}
