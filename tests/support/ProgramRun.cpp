/*
 * Starts a child program, waits for it to end and returns its exit status with both output streams
 * as text. The streams go to temporary files, not pipes, so a child that prints a lot cannot block
 * on a full pipe while the parent waits.
 */
#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

extern char** environ;

namespace m3test {

namespace {

std::string slurpAndRemove(const std::string& path) {
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ::unlink(path.c_str());
    return text;
}

// A fresh file for one stream of the run, in the test's writable folder.
std::string captureFile(const char* stream) {
    const char* folder = std::getenv("M3_WRITABLE_PATH");
    // The folder is joined without a separator, so M3_WRITABLE_PATH must end in a slash. mkstemp
    // replaces the X's in this string, which then holds the real file name.
    std::string pattern = std::string(folder != nullptr ? folder : "/tmp/") + "run-" + stream + "-XXXXXX";
    int fd = ::mkstemp(&pattern[0]);
    if (fd >= 0) ::close(fd);
    return pattern;
}

}  // namespace

ProgramRun runProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the child is
    // spawned.
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);

    const std::string outPath = captureFile("out");
    const std::string errPath = captureFile("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    ProgramRun run;
    pid_t child = 0;
    int wait = 0;
    // The status stays -1 if the spawn or the wait fails, or if a signal ended the child.
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
        ::waitpid(child, &wait, 0) == child && WIFEXITED(wait)) {
        run.status = WEXITSTATUS(wait);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = slurpAndRemove(outPath);
    run.err = slurpAndRemove(errPath);
    return run;
}

}  // namespace m3test
