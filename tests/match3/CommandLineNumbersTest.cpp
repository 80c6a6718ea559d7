/*
 * Checks how match3 reads the numbers on its command line by running it with one set of words per
 * case and comparing the exit status and whether a usage line appears. Two tables feed the same
 * parameterised test, one of words that must be refused and one of words that must be taken. A
 * last test reads the error text to see that a very large level number arrives unchanged.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/match3/RunMatch3.h"

namespace {

// The sub-commands differ here: play exits with 1 on a usage error, levels and engine with 2.
constexpr int PLAY_USAGE = 1;
constexpr int LEVELS_USAGE = 2;
constexpr int ENGINE_USAGE = 2;

// For play, status 1 means either bad usage or a level that doesn't exist, so the status alone
// can't tell the two apart and the usage flag is compared as well.
struct Words {
    const char* name;
    std::vector<std::string> words;
    int status;
    bool usage;  // the sub-command's usage line on stderr
};

// googletest finds this overload by the argument's type and prints the case's name instead of its
// raw contents.
void PrintTo(const Words& words, std::ostream* out) {
    *out << words.name;
}

class CommandLine : public ::testing::TestWithParam<Words> {};

TEST_P(CommandLine, ExitsWithItsStatus) {
    const Words& c = GetParam();
    m3test::ProgramRun run = m3test::runMatch3(c.words);
    EXPECT_EQ(run.status, c.status) << run.err;
    // The first word is the sub-command, so a case needs at least one word. Comparing with the
    // flag works both ways: a taken case fails if a usage line does appear.
    EXPECT_EQ(run.err.find("usage: match3 " + c.words[0]) != std::string::npos, c.usage) << run.err;
}

// Every number of every sub-command is read whole, without a sign, within int;
// a value given empty is no value at all.
const Words BAD_WORDS[] = {
    {"LevelTooLarge", {"play", "4294967297"}, PLAY_USAGE, true},
    {"LevelNegativeWrapping", {"play", "-4294967295"}, PLAY_USAGE, true},
    {"LevelNegative", {"play", "-1"}, PLAY_USAGE, true},
    {"LevelWithPlus", {"play", "+1"}, PLAY_USAGE, true},
    {"LevelInHex", {"play", "0x1"}, PLAY_USAGE, true},
    {"LevelWithFraction", {"play", "1.5"}, PLAY_USAGE, true},
    {"LevelWithTrailingJunk", {"play", "1x"}, PLAY_USAGE, true},
    {"LevelWithLeadingSpace", {"play", " 1"}, PLAY_USAGE, true},
    {"LevelWithTrailingSpace", {"play", "1 "}, PLAY_USAGE, true},
    {"LevelEmpty", {"play", ""}, PLAY_USAGE, true},
    {"SeedEmpty", {"play", "1", "--seed", ""}, PLAY_USAGE, true},
    {"SeedZero", {"play", "1", "--seed", "0"}, PLAY_USAGE, true},
    {"SeedTooLarge", {"play", "1", "--seed", "2147483648"}, PLAY_USAGE, true},
    {"SeedNegative", {"play", "1", "--seed", "-1"}, PLAY_USAGE, true},
    {"SeedWithPlus", {"play", "1", "--seed", "+1"}, PLAY_USAGE, true},
    {"MovesEmpty", {"play", "1", "--moves", ""}, PLAY_USAGE, true},
    {"MovesNegative", {"play", "1", "--moves", "-1"}, PLAY_USAGE, true},
    {"MovesWithFraction", {"play", "1", "--moves", "1.5"}, PLAY_USAGE, true},
    {"SwapEmpty", {"play", "1", "--swap", ""}, PLAY_USAGE, true},
    {"SwapTooLarge", {"play", "1", "--swap", "99999999999,0-0,1"}, PLAY_USAGE, true},
    {"SwapNegative", {"play", "1", "--swap", "2,-8-3,8"}, PLAY_USAGE, true},
    {"SwapWithTrailingJunk", {"play", "1", "--swap", "2,8-3,8x"}, PLAY_USAGE, true},
    {"SwapWithSpace", {"play", "1", "--swap", "2,8- 3,8"}, PLAY_USAGE, true},
    {"SwapOfOneCell", {"play", "1", "--swap", "2,8"}, PLAY_USAGE, true},
    {"SwapWithThreeNumbers", {"play", "1", "--swap", "2,8,1-3,8"}, PLAY_USAGE, true},
    {"LevelsTooLarge", {"levels", "4294967297"}, LEVELS_USAGE, true},
    {"LevelsNegative", {"levels", "-1"}, LEVELS_USAGE, true},
    {"LevelsInHex", {"levels", "0x1"}, LEVELS_USAGE, true},
    {"LevelsEmpty", {"levels", ""}, LEVELS_USAGE, true},
    {"LevelsFileEmpty", {"levels", "--file", ""}, LEVELS_USAGE, true},
    {"SetupSeedEmpty", {"levels", "1", "--setup", "--seed", ""}, LEVELS_USAGE, true},
    {"SetupSeedWithFraction", {"levels", "1", "--setup", "--seed", "1.5"}, LEVELS_USAGE, true},
    {"SetupSeedTooLarge", {"levels", "1", "--setup", "--seed", "4294967297"}, LEVELS_USAGE, true},
    {"LevelsExtraWord", {"levels", "1", "2"}, LEVELS_USAGE, true},
    {"EngineExtraWord", {"engine", "1"}, ENGINE_USAGE, true},
};

// Some values are picked to catch a silent wrap: 4294967297 is 2^32 + 1 and -4294967295 is 1 -
// 2^32, so cut to 32 bits both become 1, a level that exists. 2147483648 is one more than the
// largest 32-bit int. A seed of 0 is refused, while --moves 0 is taken below.
INSTANTIATE_TEST_SUITE_P(Refused, CommandLine, ::testing::ValuesIn(BAD_WORDS),
                         [](const ::testing::TestParamInfo<Words>& info) { return info.param.name; });

// The largest numbers that fit are taken as given.
const Words GOOD_WORDS[] = {
    {"LargestLevelIsLookedUp", {"play", "2147483647"}, 1, false},
    {"LargestSeedAndNoMoves", {"play", "1", "--seed", "2147483647", "--moves", "0"}, 0, false},
    {"LeadingZeros", {"play", "01", "--seed", "007", "--moves", "0"}, 0, false},
    {"GivenSwap", {"play", "1", "--seed", "1", "--swap", "2,8-3,8"}, 0, false},
    {"LevelShown", {"levels", "1"}, 0, false},
    {"LargestLevelIsLookedUpByLevels", {"levels", "2147483647"}, 1, false},
    {"SetUpWithASeed", {"levels", "1", "--setup", "--seed", "3"}, 0, false},
    {"Engine", {"engine"}, 0, false},
};

// Level 2147483647 still exits with 1, but without the usage line: the number was accepted and the
// lookup failed. Leading zeros are allowed, as in 01 and 007.
INSTANTIATE_TEST_SUITE_P(Taken, CommandLine, ::testing::ValuesIn(GOOD_WORDS),
                         [](const ::testing::TestParamInfo<Words>& info) { return info.param.name; });

TEST(CommandLine, TheLargestLevelNumberIsNotWrapped) {
    m3test::ProgramRun run = m3test::runMatch3({"play", "2147483647"});
    // The message repeats the number as it was read, so a wrapped or shortened value would show
    // here.
    EXPECT_NE(run.err.find("no level 2147483647 in the level file"), std::string::npos) << run.err;
}

}  // namespace
