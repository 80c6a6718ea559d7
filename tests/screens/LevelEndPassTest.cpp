/*
 * Drives the level screen form through the end of a won level and checks what is left behind: the
 * player's records, the one-shot flags in GameData, the skins, the calls to Java, the scene
 * requests and the open forms. The cases run as loops over tables or flags, and a round begins
 * with fresh(), because these results live in process-wide singletons. Settings follow fresh(),
 * then the level opens, and then the pass is made, mostly by calling passLevel() directly. What
 * the pass writes at once is read straight after it; what it schedules is read after stepping
 * frames. The last test instead plays a real level to its win and lets the board make the pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "board/GamePlayConfig.h"
#include "engine/base/Log.h"
#include "player/ChangeSkinManager.h"
#include "player/UserProperties.h"
#include "screens/NewScoreProgress.h"
#include "screens/UIFormWin.h"
#include "tests/screens/LevelEndStage.h"
#include "tests/support/SkeletonFixture.h"

namespace {

using zub::UIFormGame;

class LevelEndPassTest : public m3test::LevelEndStage {
protected:
    static UserManager* user() { return UserManager::getInstance(); }
    // The level record is dereferenced unchecked, so the level has to exist and `i` has to be
    // below its number of star scores.
    static int starScore(int level, size_t i) { return (*LevelManager::getInstance()->get(level)->getScores())[i]; }
    // A level record of that number, copied from a bundled one.
    static void addLevelAs(int number, int from) {
        // The copy keeps the star scores of `from`, so thresholds read from that level hold for
        // the added one too.
        Level copy = *LevelManager::getInstance()->get(from);
        copy.totalLevel = number;
        LevelManager::getInstance()->levels.emplace(number, copy);
    }
    // Two skins gained by level: one that this pass unlocks, one a level later.
    static void skinsByLevel(int level) {
        // A pass of top level 12 raises the top to 13: skin 4 (unlock level 13) is gained and skin
        // 5 (14) is not. Replaying level 12 with the top at 20 gains neither, so the unlock hangs
        // on the top level moving and not on a plain comparison with it.
        SkinType unlocked, later;
        unlocked.skinIndex = 4;
        unlocked.unlockLevel = level + 1;
        later.skinIndex = 5;
        later.unlockLevel = level + 2;
        ChangeSkinManager::getInstance()->pathLists[1] = {unlocked, later};
    }
    static bool owned(int skin) { return ChangeSkinManager::getInstance()->getSkinState(skin).owned; }
};

// Every record a pass writes, as one table over the old best, the score, the top level, the
// level played and the login.
TEST_F(LevelEndPassTest, APassRecordsBestStarsTopLevelSkinsAndStatistics) {
    // Read before the loop and kept as plain ints, so they outlast the fresh() calls that
    // initialize the level manager again.
    const int s1 = starScore(12, 0), s2 = starScore(12, 1), s3 = starScore(12, 2);
    // The table uses s1 - 10 as an old best, which must stay above zero. The rising order below
    // makes s2 - 1 still a one-star score and s2 a real step up.
    ASSERT_LT(10, s1);
    ASSERT_LT(s1, s2);
    ASSERT_LT(s2, s3);
    // Means that no score is stored at all before the pass, rather than a stored score of some
    // value.
    constexpr int NONE = -1;
    // starDelta is what the total gains on its start of 20; from s1 to s3 it is 3 - 1 = 2, giving
    // 22. A pass below s1 still adds one star to the total on a first win, yet leaves `improved`
    // false, while a first win at exactly s1 adds the same one star and sets it. prevStars stays 0
    // when nothing improved, even if the old best had two stars.
    const struct {
        const char* what;
        int oldBest, score, top, level;
        bool loggedIn;
        int best, starDelta, topAfter, prevStars;
        bool improved, skinUnlocked;
    } cases[] = {
        {"first pass below the first star", NONE, s1 - 1, 12, 12, false, s1 - 1, 1, 13, 0, false, true},
        {"a new best still below the first star", s1 - 10, s1 - 1, 12, 12, false, s1 - 1, 0, 13, 0, false, true},
        {"no better than the best", s2, s2 - 5, 12, 12, false, s2, 0, 13, 0, false, true},
        {"equal to the best", s2, s2, 12, 12, false, s2, 0, 13, 0, false, true},
        {"first pass with two stars", NONE, s2, 12, 12, false, s2, 2, 13, 0, true, true},
        {"an old level beaten by two stars", s1, s3, 20, 12, false, s3, 2, 20, 1, true, false},
        {"an old level beaten within its star", s1, s2 - 1, 20, 12, false, s2 - 1, 0, 20, 0, false, false},
        {"logged in", NONE, s3, 12, 12, true, s3, 3, 13, 0, true, true},
        {"logged in, an old level", s1, s2, 20, 12, true, s2, 1, 20, 1, true, false},
        {"the last level that advances", NONE, s1, 9999, 9999, false, s1, 1, 10000, 0, true, true},
        {"past the last level that advances", NONE, s1, 10000, 10000, true, s1, 1, 10000, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come first in the round: it runs SetUp again, which sets the top level back to 12
        // and would undo settings made earlier.
        fresh();
        jvm::ScriptedQuarv::Settings java;
        java.loggedIn = c.loggedIn;
        java.me = R"({"id":"u1","name":"Ann","picture":"p"})";
        scriptJava(java);
        // Levels 9999 and 10000 borrow the record of level 12, so s1 is their first star as well.
        // The record must be there before openLevel() looks for it.
        if (c.level >= 9999) addLevelAs(c.level, 12);
        skinsByLevel(c.level);
        setTopLevel(c.top);
        if (c.oldBest != NONE) user()->setUserScore(c.level, c.oldBest);
        // Set after the old best, so the total starts from exactly 20 whatever storing a score did
        // to it.
        user()->setTotalStarCount(20);
        GameData::getInstance()->seconds = 300;
        UIFormGame* form = openLevel(c.level);
        ASSERT_NE(form, nullptr);
        // The clock moves on between opening and passing; the expected end second of 345 shows
        // that it is read at the pass and not at the opening.
        GameData::getInstance()->seconds = 345;
        // Drops the calls and log lines made while opening, so the counts below belong to the pass
        // alone.
        jvm::JavaSide::get()->clearCalls();
        eng::Log::clear();

        // No frame is stepped before the checks below, so these records have to be written inside
        // the call.
        form->passLevel(c.score);

        EXPECT_EQ(user()->getUserScore(c.level), c.best);
        EXPECT_EQ(user()->getUserRef()->totalStarCount, 20 + c.starDelta);
        EXPECT_EQ(user()->getUserRef()->getTopLevelId(), c.topAfter);
        EXPECT_EQ(GameData::getInstance()->newLevelUnlocked, c.topAfter != c.top);
        EXPECT_EQ(GameData::getInstance()->starsImproved, c.improved);
        EXPECT_EQ(GameData::getInstance()->prevStars, c.prevStars);
        EXPECT_EQ(owned(4), c.skinUnlocked);
        EXPECT_EQ(ChangeSkinManager::getInstance()->pendingUnlockForm, c.skinUnlocked ? 4 : 0);
        EXPECT_EQ(ChangeSkinManager::getInstance()->isNeedStandbyShowTouch(4), c.skinUnlocked);
        EXPECT_EQ(ChangeSkinManager::getInstance()->needSeeSkinIcon, c.skinUnlocked);
        EXPECT_FALSE(owned(5));
        // Both conditions count: the logged-in replay of level 12 sets a new best but leaves the
        // top at 20, so nothing is sent, and neither is it at level 10000, where the top no longer
        // moves.
        const bool synced = c.loggedIn && c.topAfter != c.top;
        EXPECT_EQ(javaCalls("me").size(), synced ? 1u : 0u) << "the profile pushed";
        EXPECT_EQ(eng::Log::contains("postRankScore"), synced) << "the rank post";
        EXPECT_EQ(DcUtil::levelInfo.result, LevelInfo::WON);
        EXPECT_EQ(DcUtil::levelInfo.endSecond, 345);
        EXPECT_EQ(javaCalls("closeBanner").size(), 1u);
        EXPECT_EQ(javaCalls("uploadLevelInfo").size(), 0u) << "the win form uploads";
    }
}

TEST_F(LevelEndPassTest, APassOnTheTopMapOpensTheNextMap) {
    for (bool onTopMap : {true, false}) {
        fresh();
        user()->setTopMapId(2);
        // The level is the top level in both rounds, so the map played on is the one difference.
        // On map 2 of 2 the top map becomes 3; on map 1 it stays 2.
        GameData::getInstance()->mapId = onTopMap ? 2 : 1;
        UIFormGame* form = openLevel(12);
        ASSERT_NE(form, nullptr);
        form->passLevel(100);
        EXPECT_EQ(user()->getUserRef()->mapId, onTopMap ? 3 : 2) << onTopMap;
        EXPECT_EQ(GameData::getInstance()->newMapUnlocked, onTopMap);
    }
}

// The first game and a teaching top level return to the map on the next frame; any other pass
// moves the HUD away, closes the board and then opens "win".
TEST_F(LevelEndPassTest, APassGoesToTheMapOrClosesTheBoardForTheWinForm) {
    // The map follows when it is the first game, or when the level is the top level and not above
    // TEACHING (5). So 5 of 5 goes to the map, while 2 of 5 and 6 of 6 go on to the win form.
    const struct {
        const char* what;
        bool firstGame;
        int top, level;
        bool toMap;
    } cases[] = {
        {"the very first game", true, 1, 1, true},
        {"the first game past the teaching levels", true, 8, 8, true},
        {"a teaching top level", false, 3, 3, true},
        {"the last teaching level", false, TEACHING, TEACHING, true},
        {"an older teaching level", false, TEACHING, 2, false},
        {"the first level past them", false, TEACHING + 1, TEACHING + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        setTopLevel(c.top);
        UIFormGame* form = openLevel(c.level);
        ASSERT_NE(form, nullptr);
        // Set once the level is open, because SetUp clears it and opening with it on would hide
        // the pause button. The pass itself must clear it again.
        user()->getUserRef()->isFirstTimeEnterGame = c.firstGame;
        qz::UIBase* top = element(levelScreen, "or37");
        qz::UIBase* bottom = element(levelScreen, "or60");
        // The HUD moves are checked as distances, so the starting places are taken before the
        // pass.
        const eng::Vec2 topAt = top->getPosition(), bottomAt = bottom->getPosition();

        form->passLevel(10);
        EXPECT_TRUE(sceneRequests().empty()) << "never inside the pass";
        EXPECT_FALSE(user()->getUserRef()->isFirstTimeEnterGame);
        frames(1);
        if (c.toMap) {
            EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{3, false}}));
            // Waits well beyond the time the HUD needs to leave in the other branch, so a late
            // move or a late win form would show up here.
            frames(120);
            EXPECT_FALSE(isOpen("win"));
            EXPECT_EQ(top->getPosition(), topAt) << "the HUD stays";
            continue;
        }
        EXPECT_TRUE(sceneRequests().empty());
        EXPECT_FALSE(isOpen("win")) << "the board closes first";
        frames(30);
        EXPECT_NEAR(top->getPosition().y - topAt.y, 300, 1) << "action 27";
        EXPECT_NEAR(bottom->getPosition().y - bottomAt.y, -300, 1) << "action 28";
        // The wait is capped, so a win form that does not come fails the check below instead of
        // hanging the run.
        for (int i = 0; i < 300 && !isOpen("win"); ++i) frames(1);
        EXPECT_TRUE(isOpen("win"));
        EXPECT_EQ(eng::AudioEngine::callsNamed("pause").size(), 1u) << "the music paused";
        EXPECT_TRUE(sceneRequests().empty());
    }
}

TEST_F(LevelEndPassTest, TheMapInterstitialFollowsTheWinRuleAndTheAdsSetting) {
    const struct {
        bool ruleOn, adsRemoved, adReady;
        size_t shown;
    } cases[] = {{true, false, true, 1}, {true, true, true, 0}, {false, false, true, 0}, {true, false, false, 0}};
    for (const auto& c : cases) {
        fresh();
        auto& rules = UserProperties::getInstance()->interstitials;
        // Done after fresh() and before the pass; the first entry is the one filled in, with the
        // level that is played, so the three flags of the row decide the outcome.
        rules.resize(2);
        rules[0].show = c.ruleOn;
        rules[0].level = 3;
        UserManager::getInstance()->getUserExtendRef()->isRemoveAd = c.adsRemoved;
        jvm::ScriptedQuarv::Settings java;
        java.fullAd = c.adReady;
        scriptJava(java);
        // Level 3 is the top level and within the teaching levels, so this pass takes the route to
        // the map.
        setTopLevel(3);
        UIFormGame* form = openLevel(3);
        ASSERT_NE(form, nullptr);
        jvm::JavaSide::get()->clearCalls();
        form->passLevel(10);
        // Builds a list of `shown` equal strings, one or none, so a single comparison covers both
        // the number of calls and their argument.
        EXPECT_EQ(javaCalls("showFullAd"), std::vector<std::string>(c.shown, "showFullAd(passlevel)"));
    }
}

// With the test run's switch on, a pass neither opens "win" nor goes to the map: after half a
// second the level plays again as often as the run asks, then the next one.
TEST_F(LevelEndPassTest, ATestRunPlaysTheNextLevelInsteadOfLeaving) {
    // With no list and no repeats, 12 leads to 13; one repeat stays on 12. With the list 9, 12, 4
    // the entry after 12 is next, so 4. A list of just 12 has nothing after it, and the run ends
    // there.
    const struct {
        int repeats;
        std::vector<int> levels;
        int next;
    } cases[] = {{0, {}, 13}, {1, {}, 12}, {0, {9, 12, 4}, 4}, {0, {12}, 12}};
    for (const auto& c : cases) {
        fresh();
        UIFormGame* form = openLevel(12);
        ASSERT_NE(form, nullptr);
        GamePlayConfig::attack.enabled = true;
        GamePlayConfig::attack.repeats = c.repeats;
        GamePlayConfig::attack.levels = c.levels;
        form->getScoreProgress()->setTag(42);  // a replay builds a new bar
        EXPECT_TRUE(form->checkAutoAttack());
        // These 25 frames fall short of the delay and the 10 further ones go past it, which pins
        // it down from both sides.
        frames(25);
        EXPECT_EQ(form->getScoreProgress()->getTag(), 42) << "half a second first";
        frames(10);
        EXPECT_EQ(form->getLevelNumber(), c.next) << c.repeats;
        // The level number is 12 both for a repeat and for an ended run, so the tag tells them
        // apart: still 42 means that no replay took place.
        const bool ended = c.levels == std::vector<int>{12};
        EXPECT_EQ(form->getScoreProgress()->getTag() == 42, ended) << "the last of the list ends the run";
        EXPECT_FALSE(isOpen("win"));
        EXPECT_TRUE(sceneRequests().empty());
        // Switches the test run off again by hand, since no fresh() follows the last row.
        GamePlayConfig::attack = GamePlayConfig::Attack();
    }
}

// Bundled level 1, seed 1, won by auto-play in its screen, with the "victory" banner and without:
// the best stored is the final score with the bonus points in, and the pass waits for the banner.
TEST_F(LevelEndPassTest, TheBonusPassesTheFullScoreWithOrWithoutTheBanner) {
    // Measured in the round without the banner, which therefore has to come first.
    int framesWithout = 0;
    for (bool banner : {false, true}) {
        SCOPED_TRACE(banner);
        fresh();
        if (banner)
            ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(UIFormGame::VICTORY, {{UIFormGame::VICTORY, 0.5f}})));
        else
            ASSERT_TRUE(m3test::hideSkeletons({UIFormGame::VICTORY}));
        GameData::getInstance()->levelId = 1;
        setTopLevel(1);
        HeadlessPlay game;
        // The game is asked for its form before start(), because the pass is made by that form.
        game.setForm(true);
        ASSERT_TRUE(game.start(LevelManager::getInstance()->get(1), 1));
        ASSERT_TRUE(game.settle());
        HeadlessPlay::Swap swap;
        while (game.playing() && game.autoMove(swap)) ASSERT_TRUE(game.settle());
        int frames = 0;
        // A stored best of 0 means the pass has not happened yet, so the loop counts the frames
        // from the settled board to the pass. The qualified name is needed because the local
        // `frames` hides the fixture's method.
        for (; frames < 600 && user()->getUserScore(1) == 0; ++frames) m3test::HudStage::frames(1);
        // Rules out a zero score, with which the comparison below would hold even if no pass had
        // been made.
        ASSERT_GT(game.logic()->score, 0);
        EXPECT_EQ(user()->getUserScore(1), game.logic()->score);
        EXPECT_EQ(game.outcome(), HeadlessPlay::Outcome::Won);
        EXPECT_EQ(user()->getUserRef()->getTopLevelId(), 2);
        if (!banner) framesWithout = frames;
        // If the pass came after 40 frames without the banner, it may come at frame 65 at the
        // earliest with it.
        if (banner) EXPECT_GE(frames, framesWithout + 25) << "the half-second banner plays first";
    }
}

}  // namespace
