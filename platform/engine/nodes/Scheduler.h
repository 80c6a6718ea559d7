#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Per-frame updates, keyed timers and the run-on-game-thread queue.
//
// One pass (update): per-frame updates by ascending priority (equal priorities in
// scheduling order), then keyed timers in scheduling order, then the action step hook,
// then the game-thread queue. Entries added during a pass start with the next pass;
// entries removed during a pass do not run again. The queue is drained from a snapshot,
// so a task posted by a queued task runs in the next pass, never inside its poster.
// Rescheduling a key that is already scheduled on the same target updates its interval,
// repeat and delay but keeps the running wait; it never starts a second timer.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX;

    Scheduler();
    ~Scheduler();

    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // repeat counts the calls after the first; REPEAT_FOREVER never stops.
    // interval 0 calls every pass. The first call comes after delay (if > 0), else after interval.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Thread-safe.
    void performFunctionInGameThread(std::function<void()> task);
    size_t pendingGameThreadTasks() const;
    // Drops the queued closures unrun (a reset of the director: nothing queued before it runs after).
    void dropGameThreadTasks();

    void setActionStepper(Callback stepper) { _actionStepper = std::move(stepper); }

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    void update(float dt);

private:
    struct UpdateEntry;
    struct TimerEntry;

    void runUpdates(float dt);
    void runTimers(float dt);
    void runGameThreadTasks();
    void purgeRemoved();
    TimerEntry* findTimer(const std::string& key, void* target) const;

    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<std::unique_ptr<TimerEntry>> _timers;
    std::vector<void*> _pausedTargets;
    Callback _actionStepper;
    float _timeScale = 1.0f;
    uint64_t _sequence = 0;
    bool _inPass = false;
    // The pointers a pass walks, kept from frame to frame.
    std::vector<UpdateEntry*> _updatePass;
    std::vector<TimerEntry*> _timerPass;
    bool _updatePassRunning = false;
    bool _timerPassRunning = false;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
};

}  // namespace eng
