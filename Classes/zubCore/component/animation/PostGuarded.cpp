/*
 * Queues a task for the game thread and tests the life token when the task runs, not when it is
 * posted.
 */
#include "zubCore/component/animation/PostGuarded.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"

namespace qz {

void postGuarded(const std::weak_ptr<char>& life, std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([life, task = std::move(task)] {
        if (!life.expired()) task();
    });
}

}  // namespace qz
