/*
 * Pins down the numbers of scoring: praise and sounds by combo length, points per destroyed piece,
 * star ratings, and how the score fills a goal. Pure lookups are called directly. The rest runs on
 * a small board whose combo count, score and goals are set or read by hand, with the recorded
 * sound names showing what was played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameScoreBook.h"
#include "resolve/ScoreCountLogic.h"
#include "tests/resolve/MatchBoard.h"

namespace {

// One row of the praise table: the combo length and the animation, particle and level it must
// give.
struct PraiseCase {
    int combo;
    const char* animation;  // null for none
    const char* particle;
    int level;
};

// Praise starts at 6 and its level is the combo less 5, so 8 gives level 3. It stops rising at
// level 5, so 12 gives the same as 10. The particle changes at level 5 alone.
TEST(ScoreCountLogic, PraiseByChainLength) {
    const PraiseCase cases[] = {{0, nullptr, nullptr, 0},       {5, nullptr, nullptr, 0},
                                {6, "combo_1", "combo", 1},     {7, "combo_2", "combo", 2},
                                {8, "combo_3", "combo", 3},     {9, "combo_4", "combo", 4},
                                {10, "combo_5", "combo_02", 5}, {12, "combo_5", "combo_02", 5}};
    for (const PraiseCase& c : cases) {
        ScoreCountLogic::Praise praise = ScoreCountLogic::praiseFor(c.combo);
        // Null is turned into an empty string on both sides, since a std::string must not be built
        // from a null pointer.
        EXPECT_EQ(praise.animation ? std::string(praise.animation) : "", c.animation ? c.animation : "")
            << c.combo;
        EXPECT_EQ(praise.particle ? std::string(praise.particle) : "", c.particle ? c.particle : "")
            << c.combo;
        EXPECT_EQ(praise.level, c.level) << c.combo;
    }
}

TEST(ScoreCountLogic, EndComboPraisesAndResetsOnlyWhilePlaying) {
    MatchBoard board("1");
    board.logic->playStatus = GamePlayStatusPlaying;
    board.logic->comboCount = 12;
    ScoreCountLogic::endCombo(board.logic);
    EXPECT_EQ(board.logic->comboCount, 0);
    // A combo of 12 plays the sound of the top praise level, 5.
    EXPECT_EQ(MatchBoard::sounds(), std::vector<std::string>{"music/combo_5.mp3"});

    board.logic->comboCount = 5;
    ScoreCountLogic::endCombo(board.logic);
    EXPECT_EQ(board.logic->comboCount, 0);
    // The recorded sounds add up over the calls on this board, so a count still at one means that
    // the second call played nothing.
    EXPECT_EQ(MatchBoard::sounds().size(), 1u) << "no praise below six";

    // In these states the call must do nothing: the combo stays at 9, though 9 would earn praise
    // during play.
    for (GamePlayStatus status :
         {GamePlayStatus(2), GamePlayStatus(3), GamePlayStatus(4), GamePlayStatus(5)}) {
        board.logic->playStatus = status;
        board.logic->comboCount = 9;
        ScoreCountLogic::endCombo(board.logic);
        EXPECT_EQ(board.logic->comboCount, 9) << status;
    }
    EXPECT_EQ(MatchBoard::sounds().size(), 1u);
}

TEST(ScoreCountLogic, HitSoundNumberStopsAtSeven) {
    MatchBoard board("1");
    // The combo runs 2, 4, 6, 8 and the sound number follows it up to 7, so the last call plays
    // hit7 while the count itself goes on to 8.
    for (int i = 0; i < 4; ++i) ScoreCountLogic::addCombo(board.logic, 2);
    EXPECT_EQ(board.logic->comboCount, 8);
    EXPECT_EQ(MatchBoard::sounds(),
              (std::vector<std::string>{"sounds/battle_normal_hit2.mp3", "sounds/battle_normal_hit4.mp3",
                                        "sounds/battle_normal_hit6.mp3", "sounds/battle_normal_hit7.mp3"}));
    EXPECT_EQ(ScoreCountLogic::getComboWithCount(board.logic, 2), 10);
}

TEST(ScoreCountLogic, PointTables) {
    EXPECT_EQ(ScoreCountLogic::getItemDestroyBaseScore(Tile::Animal), 10);
    for (TileConst k : {13, 41, 34}) EXPECT_EQ(ScoreCountLogic::getItemDestroyBaseScore(k), 100) << k;
    for (TileConst k : {0, 14, 23, 57}) EXPECT_EQ(ScoreCountLogic::getItemDestroyBaseScore(k), 0) << k;

    MatchBoard board("1 1L 1C 1W 0B bfly/2 crys/3");
    // Indexed by column: the plain piece gives 0, the L, C and W pieces 200, the B piece 300, and
    // the butterfly and crystal 0.
    const int bombs[] = {0, 200, 200, 200, 300, 0, 0};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(ScoreCountLogic::getScoreWithItemBomb(board.at(0, c)), bombs[c]) << c;
    EXPECT_EQ(ScoreCountLogic::getScoreWithItemBomb(nullptr), 0);

    // The table starts at type 5, hence the index t - 5: type 10 reads entry 5, which is 60.
    const int combine[] = {0, 0, 20, 20, 30, 60, 0};
    for (int t = 5; t <= 11; ++t)
        EXPECT_EQ(ScoreCountLogic::getScoreWithSpecialTypeCombine(t), combine[t - 5]) << t;
}

TEST(ScoreCountLogic, StarsFromThresholds) {
    GameScoreBook full{1000, 2000, 3000};
    // Reaching a threshold exactly earns its star: 999 gives none and 1000 gives one.
    EXPECT_EQ(full.rate(999), 0);
    EXPECT_EQ(full.rate(1000), 1);
    EXPECT_EQ(full.rate(2999), 2);
    EXPECT_EQ(full.rate(5000), 3);
    // A threshold of zero earns no star by itself, or 2000 would already rate two here. Reaching
    // the third still gives all three.
    GameScoreBook sparse{0, 0, 3000};
    EXPECT_EQ(sparse.rate(2000), 0);
    EXPECT_EQ(sparse.rate(3000), 3);
}

}  // namespace

namespace {

// The score goal fills with the score and stops at its total, so a level
// with it can be passed; other goals are left alone.
TEST(ScoreCountLogic, TheScoreGoalFollowsTheScore) {
    MatchBoard board("1");
    GameTargetBook& goals = board.logic->targets;
    goals.targets = {GameTarget("10000", 800), GameTarget("1_3", 5)};
    ScoreCountLogic::addScoreToTotal(board.logic, 300);
    EXPECT_EQ(goals.targets[0].count, 300);
    EXPECT_FALSE(goals.finished());
    ScoreCountLogic::addScoreToTotal(board.logic, 600);
    EXPECT_EQ(board.logic->score, 900);
    // The score is 300 + 600 = 900, but the goal's count is held at its total of 800.
    EXPECT_EQ(goals.targets[0].count, 800);
    EXPECT_EQ(goals.targets[1].count, 0);
    // Filled by hand, because added score does not move this goal and finished() needs both.
    goals.targets[1].count = 5;
    EXPECT_TRUE(goals.finished());
}

}  // namespace
