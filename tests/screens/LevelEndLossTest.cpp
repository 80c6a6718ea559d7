/*
 * Follows a level that ran out of moves: the wait for flying pieces, the choice between offering
 * more moves and opening the retry form, and the video's answer. The Java side is scripted, so
 * each case decides whether an ad is ready and how it ends, and reads back the calls the game
 * made. Most cases open a level form and lose through it, while the last lets auto-play lose a
 * whole level. Forms open some frames after the call that asks for them, so cases step frames
 * before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "player/UserProperties.h"
#include "screens/LevelTargetPanel.h"
#include "screens/TargetBase.h"
#include "screens/UIFormMore5.h"
#include "tests/screens/LevelEndStage.h"
#include "tests/support/SkeletonFixture.h"
#include "turn/AutoAttackLogic.h"

namespace {

using zub::UIFormGame;

class LevelEndLossTest : public m3test::LevelEndStage {
protected:
    void SetUp() override {
        LevelEndStage::SetUp();
        // Collected pieces land at once; a case that wants them to fly writes its own skeleton.
        ASSERT_TRUE(m3test::hideSkeletons({"goal"}));
    }
    // The video is ready in either case; `success` decides only what it answers once it has been
    // shown.
    static jvm::ScriptedQuarv::Settings videoReady(bool success = true) {
        jvm::ScriptedQuarv::Settings java;
        java.rewardAd = true;
        java.rewardSuccess = success;
        return java;
    }
    // The level runs out of moves through its own rules: one move left, auto-play makes it.
    void loseWithOneMove(UIFormGame* form) {
        // The logic is fetched anew on each call, because a replay gives the form another one.
        GameBoardLogic* logic = form->getLogic();
        // A move can be made only when the board is at rest, so this steps until it waits for the
        // player, for 3,000 frames at most.
        for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(logic); ++i) frames(1);
        ASSERT_TRUE(HeadlessPlay::isWaiting(logic));
        logic->movesLeft = 1;
        AutoAttackLogic::attack(logic);
        for (int i = 0; i < 3000 && logic->playStatus == GamePlayStatusPlaying; ++i) frames(1);
        ASSERT_NE(logic->playStatus, GamePlayStatusPlaying);
        // The last move could also complete the goals by luck. Such a win would make the rest of
        // the case meaningless, so it fails here with its own message.
        ASSERT_FALSE(logic->targets.finished()) << "one move won the level";
    }
    static bool openWithin(const char* name, int frameCount) {
        // Returns at the first frame on which the form is open and runs none if it already is, so
        // a generous limit costs nothing.
        for (int i = 0; i < frameCount && !isOpen(name); ++i) frames(1);
        return isOpen(name);
    }
    static qz::UIBase* more5() { return ui()->getPopUpForm<zub::UIFormMore5>("more_5"); }
};

TEST_F(LevelEndLossTest, NothingOpensBeforeTheLastCollectedPieceLands) {
    UIFormGame* form = openLevel(12);
    ASSERT_NE(form, nullptr);
    // A copy, so the kind, colour and total stay as they were at the start, whatever the report
    // below does to the book.
    const GameTarget goal = form->getLogic()->targets.targets.front();
    // Kind 1 and colour 2 give "1_2", the form in which the skeleton's animations are named. The
    // skeleton has to be in place before the count is reported, or the piece would land at once.
    const std::string key = std::to_string(goal.kind) + "_" + std::to_string(goal.color);
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "goal", {{"goal_" + key + "_0_show"}, {"goal_" + key + "_0_stand"}, {"goal_" + key + "_0_dead"}})));
    form->setTargetNumber({goal.kind, goal.color}, goal.total - 1, eng::Vec2(300, 400), 0);
    TargetBase* icon = form->getTargetPanel()->getActiveIcons().front();
    ASSERT_GT(icon->getInFlight(), 0);

    form->popupFormRevive();
    // Looks on every frame of the flight, so a form that opened even briefly too early would be
    // caught.
    while (icon->getInFlight() > 0) {
        EXPECT_FALSE(isOpen("retry"));
        EXPECT_FALSE(isOpen("more_5"));
        frames(1);
    }
    frames(1);
    EXPECT_TRUE(isOpen("retry"));
}

// Once nothing flies: "more_5" when a video is ready, else "retry", after an interstitial for
// players well past the teaching levels.
TEST_F(LevelEndLossTest, ALossOffersMoreMovesForAReadyVideoOrOpensRetry) {
    // The rows differ in the highest level reached, in the ads ready and in whether ads were
    // removed. One level past the teaching levels still sends no lose event and shows no
    // interstitial; two past does. A ready video goes before an interstitial, as the first row
    // shows with both on offer.
    const struct {
        int top;
        bool video, fullAd, adsRemoved;
        const char* opens;
        size_t loseEvents, interstitials;
    } cases[] = {
        {TEACHING + 2, true, true, false, "more_5", 1, 0},
        {TEACHING + 2, false, true, false, "retry", 1, 1},
        {TEACHING + 2, false, true, true, "retry", 1, 0},
        {TEACHING + 2, false, false, false, "retry", 1, 0},
        {TEACHING + 1, false, true, false, "retry", 0, 0},
        {TEACHING + 1, true, true, false, "more_5", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opens) + " at top level " + std::to_string(c.top));
        fresh();
        jvm::ScriptedQuarv::Settings java = videoReady();
        java.rewardAd = c.video;
        java.fullAd = c.fullAd;
        scriptJava(java);
        UserManager::getInstance()->getUserExtendRef()->isRemoveAd = c.adsRemoved;
        setTopLevel(c.top);
        // The level played is the same in all rows, so only the player's top level can account for
        // the difference.
        UIFormGame* form = openLevel(TEACHING + 1);
        ASSERT_NE(form, nullptr);
        // Opening the level may already have made calls of its own, so the log is emptied to leave
        // only those of the loss.
        jvm::JavaSide::get()->clearCalls();
        form->popupFormFail();
        EXPECT_FALSE(isOpen(c.opens)) << "not inside the call";
        EXPECT_EQ(javaCalls("closeBanner").size(), 1u);
        frames(2);
        EXPECT_TRUE(isOpen(c.opens));
        EXPECT_FALSE(isOpen(c.video ? "retry" : "more_5"));
        size_t lose = 0;
        // Adds 1 for each tracked event that mentions the name and 0 for the others.
        for (const std::string& call : javaCalls("trackEvent")) lose += call.find("lose_times") != std::string::npos;
        EXPECT_EQ(lose, c.loseEvents);
        EXPECT_EQ(javaCalls("showFullAd").size(), c.interstitials);
    }
}

// The video's answer decides: a finished video gives 8 moves and the level goes on, also on the
// logic a replay made; a failed one opens "retry". One request however often the button is tapped.
TEST_F(LevelEndLossTest, TheVideosAnswerRevivesWithEightMovesOrOpensRetry) {
    for (bool success : {true, false}) {
        SCOPED_TRACE(success);
        fresh();
        scriptJava(videoReady(success));
        UIFormGame* form = openLevel(12);
        ASSERT_NE(form, nullptr);
        // The second round loses again on the logic that the replay made, so the offer and the
        // revive must work on that one too.
        for (bool replayed : {false, true}) {
            if (replayed) {
                ui()->callUIRefreshFunctionsWithName("Refresh_replayGame", false);
                for (int i = 0; i < 300 && !form->isTouchOn(); ++i) frames(1);
            }
            loseWithOneMove(form);
            ASSERT_TRUE(openWithin("more_5", 10));
            // Emptied in each round, so the single request expected below belongs to this offer
            // alone, however many the round before made.
            jvm::JavaSide::get()->clearCalls();
            tap(more5(), "bt2");
            tap(more5(), "bt2");
            EXPECT_EQ(javaCalls("showRewardAd"), std::vector<std::string>{"showRewardAd(freevideo,2)"});
            frames(60);
            EXPECT_FALSE(isOpen("more_5"));
            GameBoardLogic* logic = form->getLogic();
            if (!success) {
                EXPECT_TRUE(isOpen("retry"));
                EXPECT_EQ(logic->movesLeft, 0);
                // A failed video leaves the retry form open, so there is no level left to replay
                // in a second round.
                break;
            }
            EXPECT_FALSE(isOpen("retry"));
            EXPECT_EQ(logic->movesLeft, UIFormGame::REVIVE_MOVES) << "replayed " << replayed;
            EXPECT_EQ(logic->playStatus, GamePlayStatusPlaying);
            EXPECT_TRUE(form->isTouchOn());
            // It reads 1 in the replayed round as well, not 2.
            EXPECT_EQ(GameData::getInstance()->reviveCount, 1) << "one revive per answer";
            // Ten seconds, the countdown's full length: had it gone on running after the tap, the
            // retry form would be open by now.
            frames(10 * 60);
            EXPECT_FALSE(isOpen("retry")) << "the countdown stopped with the tap";
        }
    }
}

TEST_F(LevelEndLossTest, TheMoreMovesCountdownOpensRetryAfterTenSeconds) {
    scriptJava(videoReady());
    UIFormGame* form = openLevel(12);
    ASSERT_NE(form, nullptr);
    loseWithOneMove(form);
    ASSERT_TRUE(openWithin("more_5", 10));
    // Nine seconds must pass without the form, and the next two must bring it, which leaves room
    // for the frames already spent on opening the offer.
    frames(9 * 60);
    EXPECT_FALSE(isOpen("retry"));
    EXPECT_TRUE(openWithin("retry", 2 * 60));
    EXPECT_FALSE(isOpen("more_5"));
    EXPECT_EQ(form->getLogic()->movesLeft, 0);
    EXPECT_TRUE(javaCalls("showRewardAd").empty());
}

// Bundled level 1 with seed 2 is lost after 25 moves of auto-play; with a video offered, the
// answer revives it and auto-play goes on past the 25th move.
TEST_F(LevelEndLossTest, AScriptedVideoRevivesALostLevelAndPlayGoesOn) {
    scriptJava(videoReady());
    GameData::getInstance()->levelId = 1;
    setTopLevel(1);
    HeadlessPlay game;
    game.setForm(true);
    ASSERT_TRUE(game.start(LevelManager::getInstance()->get(1), 2));
    ASSERT_TRUE(game.settle());
    HeadlessPlay::Swap swap;
    int moves = 0;
    // Each move has to settle before the next, and the loop ends when the level stops or auto-play
    // finds no move to make.
    while (game.playing() && game.autoMove(swap)) {
        ++moves;
        ASSERT_TRUE(game.settle());
    }
    // The exact number rests on this level with this seed. A change to the order of random draws
    // or to auto-play's choices can shift it without the revive being at fault.
    ASSERT_EQ(moves, 25);
    ASSERT_EQ(game.logic()->movesLeft, 0);
    ASSERT_TRUE(openWithin("more_5", 600));
    tap(more5(), "bt2");
    frames(30);
    ASSERT_TRUE(game.playing());
    EXPECT_EQ(game.logic()->movesLeft, UIFormGame::REVIVE_MOVES);
    ASSERT_TRUE(game.settle());
    // Counts on from 25, so a single move after the revive is enough for the check below.
    while (game.playing() && game.autoMove(swap)) {
        ++moves;
        ASSERT_TRUE(game.settle());
    }
    EXPECT_GT(moves, 25);
    // The loop also ends when auto-play has no move, so this makes sure that the level really came
    // to a result.
    EXPECT_NE(game.outcome(), HeadlessPlay::Outcome::Playing);
}

}  // namespace
