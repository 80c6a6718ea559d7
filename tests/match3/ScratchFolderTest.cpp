// The temporary folders of `match3 play --form` when a run is killed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "RunMatch3.h"

namespace {

namespace fs = std::filesystem;
using m3test::filesIn;

// The runs of one test make their scratch folders in a temporary folder of its own.
class ScratchFolders : public ::testing::Test {
protected:
    void SetUp() override {
        tmp = std::string(std::getenv("M3_WRITABLE_PATH")) + "scratch-tmp";
        fs::remove_all(tmp);
        fs::create_directories(tmp);
        const char* before = std::getenv("TMPDIR");
        // Remembers whether TMPDIR was set at all, because an empty value and an unset one must be
        // restored differently.
        hadTmpdir = before != nullptr;
        if (before) restore = before;
        ::setenv("TMPDIR", tmp.c_str(), 1);
    }
    void TearDown() override {
        hadTmpdir ? ::setenv("TMPDIR", restore.c_str(), 1) : ::unsetenv("TMPDIR");
        fs::remove_all(tmp);
    }

    // A folder with a file inside, so that removing it takes more than a plain rmdir.
    void plant(const std::string& name) const {
        fs::create_directories(tmp + "/" + name);
        std::ofstream(tmp + "/" + name + "/settings.json") << "{}";
    }
    static std::vector<std::string> play() {
        return {"play", "12", "--seed", "1", "--form", "--quiet"};
    }

    std::string tmp;
    std::string restore;
    bool hadTmpdir = false;
};

// A process id that no process has now: a child's, once it has been waited for.
long deadProcess() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers the child copied from the test program.
    if (child == 0) _exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Until it is waited for, an ended child still holds its id and would count as existing.
    return child;
}

TEST_F(ScratchFolders, TheNextRunRemovesTheFoldersOfDeadRunsOnly) {
    // The process id sits between the prefix and the random-looking ending. The test's own id
    // serves as the living one.
    const std::string dead = "match3-play-" + std::to_string(deadProcess()) + "-a1B2c3";
    const std::string alive = "match3-play-" + std::to_string(::getpid()) + "-a1B2c3";
    // Near misses: the prefix without an id, another match3 name, and an id behind a foreign
    // prefix.
    const std::vector<std::string> others = {"match3-play-AbCdEf", "match3-notes", "other-1-a1B2c3"};
    plant(dead);
    plant(alive);
    for (const std::string& name : others) plant(name);
    const m3test::ProgramRun run = m3test::runMatch3(play());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::vector<std::string> kept = {alive};
    kept.insert(kept.end(), others.begin(), others.end());
    std::sort(kept.begin(), kept.end());
    // An exact match also proves that the run removed its own folder.
    EXPECT_EQ(filesIn(tmp), kept);
}

TEST_F(ScratchFolders, AKilledRunsFolderGoesWithTheNextRun) {
    const pid_t child = ::fork();
    // Started by hand because runMatch3 returns only after the run is over. execv keeps the
    // process id, so child is also the id in the folder's name.
    if (child == 0) {
        std::vector<std::string> words = play();
        words.insert(words.begin(), M3_MATCH3);
        std::vector<char*> argv;
        // These pointers lead into words, which must not change from here on.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    ASSERT_GT(child, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Looks every millisecond, to kill the run soon after its folder appears and before it can
    // finish; after 60 seconds it gives up.
    while (filesIn(tmp).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A run that ended by itself would have cleaned up, and the checks below would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
    const std::vector<std::string> left = filesIn(tmp);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("match3-play-" + std::to_string(child) + "-", 0), 0u) << left[0];

    const m3test::ProgramRun next = m3test::runMatch3(play());
    ASSERT_EQ(next.status, 0) << next.out << next.err;
    EXPECT_TRUE(filesIn(tmp).empty());
}

}  // namespace
