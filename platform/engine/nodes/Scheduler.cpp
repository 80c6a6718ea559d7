/*
 * Runs a frame's callbacks from flat lists of entries, matching targets by address and never
 * dereferencing them. While _inPass is set, removal only flags an entry and addition marks it
 * fresh; update() erases the flagged ones after the action step, which keeps the pointers that
 * runUpdates and runTimers walk valid. Pausing is kept apart from the entries, as a list of
 * targets looked up just before a call. Only the task queue is behind the mutex, so the other
 * methods belong on the thread that calls update().
 */
#include "engine/nodes/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Frame times add up in floats; a timer due "now" must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct Scheduler::UpdateEntry {
    void* target;
    int priority;
    uint64_t order;
    Callback callback;
    bool removed = false;
    bool fresh = true;  // added during the current pass
};

struct Scheduler::TimerEntry {
    void* target;
    std::string key;
    Callback callback;
    double interval;
    unsigned repeat;
    double delay;
    double elapsed = 0.0;
    unsigned timesExecuted = 0;
    // Set until the first call when a delay was given; it selects delay instead of interval as the
    // time to wait.
    bool usingDelay;
    bool removed = false;
    bool fresh = true;
    // While the callback runs a new one for the key waits here, so the running one stays whole.
    bool running = false;
    std::unique_ptr<Callback> replacement;
};

// Defined here, where both entry types are complete, because the vectors of unique_ptr need that
// to destroy their elements.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Replaces the target's earlier update, so a target has at most one live update. When this happens
// inside a pass the old entry is flagged and the new one is fresh, so a target whose turn had not
// come yet misses that pass.
void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    unscheduleUpdate(target);
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->order = _sequence++;
    entry->callback = std::move(callback);
    entry->fresh = _inPass;
    // upper_bound lands after entries of equal priority, which keeps scheduling order: adding a 1
    // to priorities 0, 1, 1, 2 inserts it just before the 2.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), entry,
                                [](const auto& a, const auto& b) { return a->priority < b->priority; });
    _updates.insert(pos, std::move(entry));
    if (paused) pauseTarget(target);
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& e : _updates)
        if (e->target == target) e->removed = true;
    if (!_inPass) purgeRemoved();
}

bool Scheduler::isUpdateScheduled(void* target) const {
    return std::any_of(_updates.begin(), _updates.end(),
                       [target](const auto& e) { return e->target == target && !e->removed; });
}

// Skips flagged entries, so a key unscheduled earlier in the pass counts as free and scheduling it
// again makes a new timer.
Scheduler::TimerEntry* Scheduler::findTimer(const std::string& key, void* target) const {
    for (auto& t : _timers)
        if (!t->removed && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (TimerEntry* existing = findTimer(key, target)) {
        if (existing->running) {
            // A second reschedule within the same call overwrites the waiting callback, so the
            // last one wins.
            existing->replacement = std::make_unique<Callback>(std::move(callback));
        } else {
            existing->callback = std::move(callback);
        }
        // elapsed is left alone: a timer 0.4 s into a 1 s wait that is rescheduled at 0.5 s fires
        // after 0.1 s more. The new delay counts only while usingDelay is still set.
        existing->interval = interval;
        existing->repeat = repeat;
        existing->delay = delay;
        return;
    }
    auto timer = std::make_unique<TimerEntry>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->usingDelay = delay > 0.0f;
    timer->fresh = _inPass;
    _timers.push_back(std::move(timer));
    if (paused) pauseTarget(target);
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (TimerEntry* t = findTimer(key, target)) t->removed = true;
    if (!_inPass) purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target);
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : _timers)
        if (t->target == target) t->removed = true;
    for (auto& e : _updates)
        if (e->target == target) e->removed = true;
    // Forgets the pause too, so a new object that later gets the same address does not start out
    // paused.
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target),
                         _pausedTargets.end());
    if (!_inPass) purgeRemoved();
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) t->removed = true;
    for (auto& e : _updates) e->removed = true;
    _pausedTargets.clear();
    if (!_inPass) purgeRemoved();
}

void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) _pausedTargets.push_back(target);
}

void Scheduler::resumeTarget(void* target) {
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target),
                         _pausedTargets.end());
}

bool Scheduler::isTargetPaused(void* target) const {
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void Scheduler::performFunctionInGameThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.push_back(std::move(task));
}

void Scheduler::dropGameThreadTasks() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        dropped.swap(_queue);
    }
    // Destroyed outside the lock: a closure's captures may post again.
}

size_t Scheduler::pendingGameThreadTasks() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _queue.size();
}

void Scheduler::update(float dt) {
    // The updates, the timers and the action stepper all get the scaled time. A scale of 0 still
    // calls the updates, with a dt of 0.
    dt *= _timeScale;
    _inPass = true;
    for (auto& e : _updates) e->fresh = false;
    // runTimers takes its snapshot after the updates have run, so a timer added by an update
    // callback is in it; only the fresh flag holds that timer back until the next pass.
    for (auto& t : _timers) t->fresh = false;
    runUpdates(dt);
    runTimers(dt);
    if (_actionStepper) _actionStepper(dt);
    _inPass = false;
    purgeRemoved();
    // Comes after _inPass is cleared, so what a task unschedules is erased at once.
    runGameThreadTasks();
}

void Scheduler::runUpdates(float dt) {
    // Entries stay allocated until the pass ends, so a snapshot of pointers is safe
    // even when callbacks schedule or unschedule; rescheduling makes a new entry, so
    // the callback running is never replaced under itself.
    std::vector<UpdateEntry*> nested;
    std::vector<UpdateEntry*>& snapshot = _updatePassRunning ? nested : _updatePass;
    bool outer = !_updatePassRunning;
    _updatePassRunning = true;
    snapshot.clear();
    for (auto& e : _updates) snapshot.push_back(e.get());
    for (UpdateEntry* e : snapshot) {
        // The flags are read at the entry's turn, not when the snapshot is taken, so a callback
        // can remove or pause a target that comes later in the same pass.
        if (e->removed || e->fresh || isTargetPaused(e->target)) continue;
        e->callback(dt);
    }
    if (outer) _updatePassRunning = false;
}

void Scheduler::runTimers(float dt) {
    std::vector<TimerEntry*> nested;
    std::vector<TimerEntry*>& snapshot = _timerPassRunning ? nested : _timerPass;
    bool outer = !_timerPassRunning;
    _timerPassRunning = true;
    snapshot.clear();
    for (auto& t : _timers) snapshot.push_back(t.get());
    for (TimerEntry* t : snapshot) {
        // A paused timer never reaches the addition below, so its wait resumes where it stopped.
        if (t->removed || t->fresh || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        double due = t->usingDelay ? t->delay : t->interval;
        if (t->elapsed + kTimeEpsilon < due) continue;
        float passed = static_cast<float>(t->elapsed);
        // Restarts from zero and drops the overshoot: with interval 0.5 and frames of 0.2 the call
        // comes at 0.6 and receives 0.6, and the extra 0.1 is not carried over. A long frame
        // therefore gives one call, not several.
        t->elapsed = 0.0;
        t->usingDelay = false;
        // timesExecuted does not include this call yet: with repeat 2 the calls see 0, 1 and 2,
        // and the third is the last.
        bool last = t->repeat != REPEAT_FOREVER && t->timesExecuted >= t->repeat;
        ++t->timesExecuted;
        // Flagged before the call, so the callback finds its key free and can schedule it again as
        // a new timer.
        if (last) t->removed = true;
        bool wasRunning = t->running;
        t->running = true;
        t->callback(passed);
        t->running = wasRunning;
        if (!wasRunning && t->replacement) {
            t->callback = std::move(*t->replacement);
            t->replacement.reset();
        }
    }
    if (outer) _timerPassRunning = false;
}

// The batch is swapped out under the lock and run without it, because a task that posts another
// would otherwise lock a mutex its own thread already holds.
void Scheduler::runGameThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        tasks.swap(_queue);
    }
    for (auto& task : tasks) task();
}

void Scheduler::purgeRemoved() {
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& e) { return e->removed; }),
                   _updates.end());
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->removed; }),
                  _timers.end());
}

}  // namespace eng
