#include "zubCore/TeachManager.h"

#include <cstdint>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"

namespace qz {

namespace {

void post(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(task));
}

// A copy runs, so the callback may replace or clear itself; a runner gone with a process reset
// ends nothing.
void runEndIn(uint64_t frame) {
    if (eng::Director::getInstance()->getTotalFrames() < frame) {
        post([frame] { runEndIn(frame); });
        return;
    }
    if (!TeachManager::hasInstance()) return;
    std::function<void()> end = TeachManager::getInstance()->endCallback;
    if (end) end();
}

}  // namespace

// Frames are counted as they end: the next frame is the one after a frame in progress, or the
// coming one between frames.
void TeachManager::runTeachByIndex(int tutorial) {
    if (tutorial < 0) return;
    eng::Director* director = eng::Director::getInstance();
    const uint64_t next = director->getTotalFrames() + (director->isInFrame() ? 1 : 0);
    post([next] { runEndIn(next); });
}

}  // namespace qz
