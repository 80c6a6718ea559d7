#include "player/UserVideoRecoverManager.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"

// The scheduler must not call into a manager that is gone.
UserVideoRecoverManager::~UserVideoRecoverManager() {
    eng::Director::getInstance()->getScheduler()->unschedule(CHECK_KEY, this);
}

void UserVideoRecoverManager::startCheckVideo() {
    eng::Director::getInstance()->getScheduler()->schedule([](float) {}, this, CHECK_SECONDS,
                                                           eng::Scheduler::REPEAT_FOREVER, 0.0f, false, CHECK_KEY);
}
