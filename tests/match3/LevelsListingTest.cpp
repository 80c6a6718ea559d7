/*
 * Runs the levels sub-command on small level files written by the tests and on the bundled levels,
 * and checks the summary line, the exit status and the lines for levels that load but can't be set
 * up.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "tests/board/LevelJson.h"
#include "tests/match3/RunMatch3.h"

namespace {

// Wraps the given elements in a JSON array. The stream is a temporary that closes at the end of
// its statement, so the file is complete before its path is handed to match3.
std::string levelFile(const std::string& name, const std::string& elements) {
    const std::string path = std::string(std::getenv("M3_WRITABLE_PATH")) + name;
    std::ofstream(path) << "[" << elements << "]";
    return path;
}

TEST(LevelsListing, ALevelThatCannotBeSetUpIsListedAfterTheSummary) {
    // Two cells side by side never give a move, whatever their colours.
    const std::vector<std::vector<std::vector<int>>> twoCells = {{{1}, {1}}};
    const std::string file = levelFile(
        "unplayable.json", leveljson::level(1) + "," + leveljson::level(2, "\"tileMap\":" + leveljson::tileMap(twoCells)));
    m3test::ProgramRun run = m3test::runMatch3({"levels", "--file", file});
    // The status is 1 although the summary counts 0 refused: level 2 loads, and its failure to set
    // up is reported apart from refusals.
    EXPECT_EQ(run.status, 1) << run.out;
    const std::string summary = "2 levels, 0 refused\n";
    const size_t at = run.out.find(summary);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string after = run.out.substr(at + summary.size());
    EXPECT_EQ(after.rfind("unplayable level 2: no colouring of the board", 0), 0u) << run.out;
    // The first newline must also be the last character, so nothing follows the one line.
    EXPECT_EQ(after.find('\n'), after.size() - 1) << "one line: " << after;
}

TEST(LevelsListing, PlayableLevelsListNoUnplayableLine) {
    const std::string file = levelFile("playable.json", leveljson::level(1) + "," + leveljson::refillingLevel());
    m3test::ProgramRun run = m3test::runMatch3({"levels", "--file", file});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("2 levels, 0 refused\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("unplayable"), std::string::npos) << run.out;
}

TEST(LevelsListing, EveryBundledLevelLoadsAndSetsUp) {
    m3test::ProgramRun run = m3test::runMatch3({"levels"});
    EXPECT_EQ(run.status, 0) << run.out;
    // The leading newline pins the start of the number, so 114 levels would not match. The count
    // has to follow the bundled level file.
    EXPECT_NE(run.out.find("\n14 levels, 0 refused\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("unplayable"), std::string::npos) << run.out;
}

}  // namespace
