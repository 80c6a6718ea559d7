/*
 * Runs a timed offer tied to target levels. load reads the targets with their rewards from the
 * editor tables, then the saved state, and then starts a repeating check that counts down to
 * _endTime. Each setter writes its field and the settings store together, so the state survives a
 * restart. While a timer runs, each check raises the refresh event for the forms.
 */
#include "player/TreatManager.h"

#include <cstdint>

#include "app/Tools.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "os/Clock.h"
#include "player/OfferForms.h"
#include "player/RDTable.h"
#include "player/UserManager.h"

namespace {

eng::SettingsStore* store() {
    return eng::SettingsStore::getInstance();
}

}  // namespace

TreatManager::~TreatManager() {
    // The scheduled check captures this, so it must be removed before the object is gone.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void TreatManager::load() {
    loadEditorData();
    loadSaveData();
    // Comes last so that the first check already sees the saved end time.
    createScheduler();
}

// A level that repeats keeps its first row.
int TreatManager::loadEditorData() {
    const zub::RDTable targets(kTable);
    const zub::RDTable goods(kGoodsTable);
    const int rows = targets.rows();
    for (int row = 0; row < rows; ++row) {
        TreatItem item;
        item.level = targets.integer(row, 0);
        item.minutes = targets.integer(row, 1);
        // linkRows gives bare row numbers, which are read here as kind and count from kGoodsTable.
        for (int linked : targets.linkRows(row)) item.rewards.push_back({goods.integer(linked, 0), goods.integer(linked, 1)});
        _table.emplace(item.level, std::move(item));
    }
    return rows;
}

void TreatManager::loadSaveData() {
    _open = store()->getBoolForKey(kOpenKey, false);
    _level = store()->getIntegerForKey(kLevelKey, -1);
    _bonusLost = store()->getBoolForKey(kBonusLostKey, false);
    // An end time of 0 means that no timer runs, which is the state of a fresh install.
    _endTime = store()->getIntegerForKey(kEndTimeKey, 0);
    _startLevel = store()->getIntegerForKey(kStartLevelKey, 0);
}

void TreatManager::createScheduler() {
    eng::Director::getInstance()->getScheduler()->schedule(
        [this](float) { check(); }, this, 0.1f, eng::Scheduler::REPEAT_FOREVER, 0.0f, false, kCheckKey);
}

void TreatManager::check() {
    if (_endTime == 0) return;
    const int now = static_cast<int>(sys::time());
    if (_endTime > now) {
        _secondsLeft = _endTime - now;
    } else {
        _secondsLeft = 0;
        // Storing 0 makes the next check return early, so the refresh event below is raised one
        // last time with no seconds left.
        setLimitTimmer(0);
    }
    OfferForms::raise(kRefreshEvent);
}

TreatItem TreatManager::getTreatDataByLevel(int level) const {
    const auto found = _table.find(level);
    // An unknown level gives a default item; isInTreatLevel tells whether the level is a target.
    return found == _table.end() ? TreatItem() : found->second;
}

bool TreatManager::isInTreatLevel(int level) const {
    return _table.count(level) != 0;
}

int TreatManager::getNextTreatLevel() const {
    const int top = UserManager::getInstance()->getUserRef()->getTopLevelId();
    // upper_bound looks strictly above the top level: with targets 10, 20 and 30, a top level of
    // 20 gives 30, and a top level of 30 gives kNoTarget.
    const auto next = _table.upper_bound(top);
    return next == _table.end() ? kNoTarget : next->first;
}

std::string TreatManager::getReduTimmer() const {
    return _secondsLeft == 0 ? std::string() : Tools::convertSecondToMinuteFormat(_secondsLeft, true, false);
}

int TreatManager::progressPercent(int top, int start, int target) {
    const int64_t span = static_cast<int64_t>(target) - start;
    // Guards the division below: without a positive span the result is simply reached or not
    // reached.
    if (span <= 0) return top >= target ? 100 : 0;
    // From start 10 to target 20, top 15 gives 5 * 100 / 10 = 50. The result is not held to 0 to
    // 100: top 25 gives 150 and top 5 gives -50. The 64-bit values keep extreme levels from
    // overflowing.
    const int64_t percent = (static_cast<int64_t>(top) - start) * 100 / span;
    return static_cast<int>(percent < INT32_MIN ? INT32_MIN : percent > INT32_MAX ? INT32_MAX : percent);
}

void TreatManager::setTreatIsOpen(bool open) {
    _open = open;
    store()->setBoolForKey(kOpenKey, open);
}

// Sets the bonus-lost flag; the time limit itself is set by setLimitTimmer.
void TreatManager::setHasLimit(bool bonusLost) {
    _bonusLost = bonusLost;
    store()->setBoolForKey(kBonusLostKey, bonusLost);
}

void TreatManager::setNowTreatLevel(int level) {
    _level = level;
    store()->setIntegerForKey(kLevelKey, level);
}

void TreatManager::setStartLevel(int level) {
    _startLevel = level;
    store()->setIntegerForKey(kStartLevelKey, level);
}

// Takes a point in time on the clock of sys::time, in seconds, not a duration; 0 makes check do
// nothing.
void TreatManager::setLimitTimmer(int endTime) {
    _endTime = endTime;
    store()->setIntegerForKey(kEndTimeKey, endTime);
}
