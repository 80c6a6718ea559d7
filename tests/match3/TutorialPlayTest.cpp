#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RunMatch3.h"

namespace {

const std::vector<std::string> SKIN_TUTORIAL = {"tutorial 0 step 0: type 4", "tutorial 0 step 1: type 2",
                                                "tutorial 0 step 2: type 3", "tutorial 0: ended"};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Level 6 reached for the first time opens with the skin tutorial: its steps and its end come
// first, then the level plays on as it does in its screen for a returning player.
TEST(TutorialPlay, LevelSixPrintsTheSkinTutorialThenPlaysAsInItsScreen) {
    const m3test::ProgramRun first = m3test::runMatch3({"play", "6", "--seed", "1", "--tutorial"});
    const m3test::ProgramRun again = m3test::runMatch3({"play", "6", "--seed", "1", "--tutorial"});
    const m3test::ProgramRun form = m3test::runMatch3({"play", "6", "--seed", "1", "--form"});
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_EQ(first.out, again.out) << "the same bytes twice";
    std::vector<std::string> lines = linesOf(first.out);
    ASSERT_GT(lines.size(), SKIN_TUTORIAL.size() + 2) << first.out;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), SKIN_TUTORIAL);
    EXPECT_EQ(lines[4].rfind("move 1: ", 0), 0u) << "the opening reached touch on: " << lines[4];
    lines.erase(lines.begin(), lines.begin() + 4);
    EXPECT_EQ(lines, linesOf(form.out));
}

TEST(TutorialPlay, ALevelWithoutATutorialPlaysAsWithTheScreenAlone) {
    const m3test::ProgramRun tutorial = m3test::runMatch3({"play", "7", "--seed", "2", "--tutorial"});
    const m3test::ProgramRun form = m3test::runMatch3({"play", "7", "--seed", "2", "--form"});
    ASSERT_EQ(tutorial.status, 0) << tutorial.err;
    EXPECT_EQ(tutorial.status, form.status);
    EXPECT_EQ(tutorial.out, form.out);
}

TEST(TutorialPlay, AQuietRunPrintsNoStepAndLeavesNoTemporaryFolder) {
    const std::string tmp = std::string(std::getenv("M3_WRITABLE_PATH")) + "tutorial-tmp";
    mkdir(tmp.c_str(), 0755);
    const char* before = std::getenv("TMPDIR");
    const std::string restore = before ? before : "";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const m3test::ProgramRun quiet = m3test::runMatch3({"play", "6", "--seed", "1", "--tutorial", "--quiet"});
    before ? ::setenv("TMPDIR", restore.c_str(), 1) : ::unsetenv("TMPDIR");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    const std::vector<std::string> lines = linesOf(quiet.out);
    ASSERT_EQ(lines.size(), 1u) << quiet.out;
    EXPECT_EQ(lines[0].rfind("result: won", 0), 0u) << lines[0];
    EXPECT_TRUE(m3test::filesIn(tmp).empty());
}

TEST(TutorialPlay, TheUsageNamesTheFlag) {
    const m3test::ProgramRun refused = m3test::runMatch3({"play"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--tutorial"), std::string::npos) << refused.err;
}

}  // namespace
