/*
 * Drives the periodic video check through the real scheduler. Nothing is scheduled until
 * startCheckVideo, the entry is still there after five frames, and destroying the manager takes it
 * off.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "player/UserVideoRecoverManager.h"
#include "tests/support/ProcessState.h"

namespace {

TEST(VideoCheckTimer, RunsOnlyOnceStartedAndGoesWithTheManager) {
    m3test::startFreshScene();
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    UserVideoRecoverManager* videos = UserVideoRecoverManager::getInstance();
    EXPECT_EQ(UserVideoRecoverManager::getInstance(), videos);
    EXPECT_FALSE(scheduler->isScheduled(UserVideoRecoverManager::CHECK_KEY, videos)) << "nothing starts it";
    videos->startCheckVideo();
    eng::Director::getInstance()->runFrames(5);
    EXPECT_TRUE(scheduler->isScheduled(UserVideoRecoverManager::CHECK_KEY, videos)) << "for ever";
    // Kept as a plain lookup key, because after destroyInstance the entry still has to be asked
    // for by the target it was scheduled under.
    void* target = videos;
    UserVideoRecoverManager::destroyInstance();
    EXPECT_FALSE(scheduler->isScheduled(UserVideoRecoverManager::CHECK_KEY, target));
    eng::Director::getInstance()->runFrames(2);
}

}  // namespace
