/*
 * Plays bundled levels with a --booster word and checks how the output begins, one table row per
 * case. Rows cover boosters that apply, ones refused with a reason and ones refused without. A
 * separate test plays without boosters and compares the complete output with a recorded game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/match3/RunMatch3.h"

namespace {

// The name becomes part of the googletest name, so it has to be unique and made of letters, digits
// and underscores.
struct PlayCase {
    const char* name;
    std::vector<std::string> words;
    // What the output starts with.
    const char* begins;
};

// A booster word is an id, then optionally @ and one cell or two joined by a dash. Cells are
// row,column: 10002@0,0-0,1 swaps the first two pieces of the top row, so 3 4 5 is printed as 4 3
// 5.
const PlayCase CASES[] = {
    {"hammer_on_an_ingredient_is_refused_with_its_reason",
     {"play", "8", "--seed", "3", "--booster", "10004@2,1"},
     "booster 1: 10004@2,1 refused (cannot use it here at 2,1)\nresult: stopped score 0 stars 0 moves 0\n"},
    {"hammer_aimed_off_the_board_is_cancelled",
     {"play", "1", "--seed", "3", "--booster", "10004@9,9"},
     "booster 1: 10004@9,9 refused\n"},
    // The top row starts 3 4 5.
    {"forced_swap_drags_its_first_piece_onto_the_second",
     {"play", "1", "--seed", "3", "--board", "--booster", "10002@0,0-0,1"},
     "booster 1: 10002@0,0-0,1 score 0 goals 1_3:0/15,1_5:0/15\n4[pani] 3[pani] 5[pani]"},
    {"forced_swap_dragged_across_a_corner_is_refused_at_its_first_piece",
     {"play", "1", "--seed", "3", "--booster", "10002@0,0-1,1"},
     "booster 1: 10002@0,0-1,1 refused (cannot use it here at 0,0)\n"},
    {"forced_swap_without_its_second_piece_is_cancelled",
     {"play", "1", "--seed", "3", "--booster", "10002@0,0"},
     "booster 1: 10002@0,0 refused\n"},
    {"refresh_without_cells_applies_at_once",
     {"play", "1", "--seed", "3", "--booster", "10001"},
     "booster 1: 10001 score 0 goals 1_3:0/15,1_5:0/15\n"},
    {"refresh_touched_on_the_board_applies",
     {"play", "1", "--seed", "3", "--booster", "10001@3,3"},
     "booster 1: 10001@3,3 score 0 goals 1_3:0/15,1_5:0/15\n"},
    {"retreat_before_any_swap_is_refused",
     {"play", "1", "--seed", "3", "--booster", "10010"},
     "booster 1: 10010 refused\n"},
    {"booster_without_an_interaction_is_dispatched",
     {"play", "1", "--seed", "3", "--booster", "10040"},
     "booster 1: 10040 score 0 goals"},
};

class BoosterPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(BoosterPlay, PrintsWhatTheBoosterDid) {
    const PlayCase& c = GetParam();
    m3test::ProgramRun run = m3test::runMatch3(c.words);
    // A refused booster is not an error of the run: the status stays 0 and the refusal is read
    // from the output.
    EXPECT_EQ(run.status, 0) << run.err;
    // Searching backwards from position 0 can match only at the start, which makes this a "begins
    // with" test.
    EXPECT_EQ(run.out.rfind(c.begins, 0), 0u) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Words, BoosterPlay, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

TEST(BoosterPlayRecorded, WithoutBoosterWordsTheRecordedGameIsPlayed) {
    std::ifstream file(std::string(M3_TEST_DATA) + "/replays/level-8-seed-3.txt");
    ASSERT_TRUE(file) << "the recorded game";
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string recorded((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    m3test::ProgramRun run = m3test::runMatch3({"play", "8", "--seed", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, recorded);
}

}  // namespace
