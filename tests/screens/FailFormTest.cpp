/*
 * Opens the fail form on a lost level and checks its effects outside itself: the first value gift,
 * the level statistics, the music and the retry callback. Opening the form is enough for the gift
 * and the music, while the loss is recorded by initWithPanel(). The table cases call fresh() first
 * and then set the state the form is to find.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "player/FirstValueGiftManager.h"
#include "tests/screens/LostLevelStage.h"
#include "zubCore/component/sound/SoundManager.h"

namespace m3test {
namespace {

using zub::UIFormFail;

class FailFormTest : public LostLevelStage {
protected:
    static FirstValueGiftManager* gift() { return FirstValueGiftManager::getInstance(); }
};

TEST_F(FailFormTest, AFailurePastLevelFiveUnlocksTheFirstValueGiftForThreeDays) {
    // Top level 6 is the first that unlocks the gift, for 259200 = 3 * 24 * 3600 seconds from NOW.
    // If the gift is already unlocked or already open, the other flag stays as it was and no end
    // time is set.
    const struct {
        const char* name;
        int top;
        bool unlockedBefore, openBefore;
        bool unlocked, open;
        int end;
    } cases[] = {
        {"top level 5", 5, false, false, false, false, 0},
        {"top level 6", 6, false, false, true, true, NOW + 259200},
        {"already unlocked", 6, true, false, true, false, 0},
        {"already open", 6, false, true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        UserManager::getInstance()->getUserRef()->setTopLevelId(c.top);
        if (c.unlockedBefore) gift()->setIsUnLock(true);
        if (c.openBefore) gift()->setIsOpen(true);
        ASSERT_NE(open<UIFormFail>(FAIL), nullptr);
        EXPECT_EQ(gift()->isUnLock(), c.unlocked);
        EXPECT_EQ(gift()->isOpen(), c.open);
        EXPECT_EQ(gift()->getLimitTimmer(), c.end);
        // The gift's check has to be scheduled exactly when an end time was set.
        EXPECT_EQ(eng::Director::getInstance()->getScheduler()->isScheduled(FirstValueGiftManager::kCheckKey, gift()),
                  c.end != 0);
    }
}

TEST_F(FailFormTest, TheFailureIsRecordedWithTheGoalsLeftAndTheFirstOutOfMoves) {
    // When the moves run out for the first time, avgTargetRevival takes the 10 goals left;
    // otherwise it keeps the 3 stored below. firstMove stays true once set, which is how the third
    // case differs from the second.
    const struct {
        const char* name;
        bool outOfMoves, firstMoveBefore;
        bool firstMove;
        int targetRevival;
    } cases[] = {
        {"moves not run out", false, false, false, 3},
        {"the first time the moves ran out", true, false, true, 10},
        {"not the first time", true, true, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        DcUtil::levelInfo.outOfMoves = c.outOfMoves;
        DcUtil::levelInfo.firstMove = c.firstMoveBefore;
        DcUtil::levelInfo.avgTargetRevival = 3;
        GameData::getInstance()->seconds = 75;
        UIFormFail* form = open<UIFormFail>(FAIL);
        ASSERT_NE(form, nullptr);
        // Read after the form has opened, so the one added loss can only come from
        // initWithPanel().
        const int lostBefore = DcUtil::levelInfo.lostCount;
        form->initWithPanel(goalPanel(2, 5));
        EXPECT_EQ(DcUtil::levelInfo.remainingGoalCount, 10);
        EXPECT_EQ(DcUtil::levelInfo.result, LevelInfo::LOST);
        EXPECT_EQ(DcUtil::levelInfo.endSecond, 75);
        EXPECT_EQ(DcUtil::levelInfo.lostCount, lostBefore + 1);
        EXPECT_EQ(DcUtil::levelInfo.firstMove, c.firstMove);
        EXPECT_EQ(DcUtil::levelInfo.avgTargetRevival, c.targetRevival);
    }
}

TEST_F(FailFormTest, TheMusicStopsAndRetryPlaysItsSoundOnceThenRunsTheOpenersPath) {
    qz::SoundManager::getInstance()->playMusic("sounds/music.mp3");
    // Only the difference is checked, so stops made before the form opens do not count.
    const size_t stopsBefore = eng::AudioEngine::callsNamed("stop").size();
    UIFormFail* form = open<UIFormFail>(FAIL);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(eng::AudioEngine::callsNamed("stop").size(), stopsBefore + 1);
    int retried = 0;
    // The callback is set before the first tap, which uses it. The second tap comes without a
    // frame in between and must neither repeat the sound nor retry again.
    form->onFailFormExit([&retried] { ++retried; });
    tap(form, "bt1");
    tap(form, "bt1");
    frames(30);
    EXPECT_EQ(soundsOf(UIFormFail::RETRY_SOUND), 1);
    EXPECT_FALSE(isOpen(FAIL));
    EXPECT_EQ(retried, 1);
    // Retry leaves the way back to the callback and asks for no scene change itself.
    EXPECT_TRUE(sceneRequests().empty());
}

}  // namespace
}  // namespace m3test
