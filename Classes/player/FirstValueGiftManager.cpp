/*
 * Keeps the pack's state in fields that mirror the settings store: the setters write both, so a
 * restart resumes where the run ended. loadData reads the state and starts the repeating check
 * only for a pack that is unlocked and open. Each check either refreshes the countdown or closes
 * the pack, and then renews the daily pop-up permission.
 */
#include "player/FirstValueGiftManager.h"

#include "app/Tools.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "os/Clock.h"
#include "player/DayNumber.h"
#include "player/OfferForms.h"

namespace {

eng::SettingsStore* store() {
    return eng::SettingsStore::getInstance();
}

}  // namespace

FirstValueGiftManager::~FirstValueGiftManager() {
    // The scheduled callback holds this, so it must be removed before the object goes.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void FirstValueGiftManager::loadData() {
    // Today is the default for both days, so with nothing stored the pop day is not taken for a
    // past one.
    const int today = DayNumber::today();
    _unlocked = store()->getBoolForKey(kUnlockKey, false);
    _open = store()->getBoolForKey(kOpenKey, false);
    _canPop = store()->getBoolForKey(kCanPopKey, true);
    _unlockDay = store()->getIntegerForKey(kUnlockDayKey, today);
    _popDay = store()->getIntegerForKey(kPopDayKey, today);
    _endTime = store()->getIntegerForKey(kEndTimeKey, 0);
    if (_open && _unlocked) createScheduler();
}

void FirstValueGiftManager::createScheduler() {
    eng::Director::getInstance()->getScheduler()->schedule(
        [this](float) { check(); }, this, 0.1f, eng::Scheduler::REPEAT_FOREVER, 0.0f, false, kCheckKey);
}

void FirstValueGiftManager::check() {
    if (!_open) return;
    const int now = static_cast<int>(sys::time());
    if (now < _endTime) {
        // Set before the events are raised, so that a form refreshing on them can read the new
        // value. With an end time 90 seconds ahead, _remaining is 90.
        _remaining = _endTime - now;
        OfferForms::raise(kUITimerEvent);
        OfferForms::raise(kIconTimerEvent);
    } else {
        _remaining = 0;
        // This clears _open, so later ticks return at the top although the schedule itself keeps
        // running.
        closeFirstValue();
    }
    const int today = DayNumber::today();
    // Once the permission is used up, it returns when the local day number passes _popDay: used on
    // day 738945, it is back on day 738946. Storing the new day allows this once per day.
    if (!_canPop && _popDay < today) {
        setIsCanPop(true);
        setNowDay(today);
    }
}

void FirstValueGiftManager::closeFirstValue() {
    // The state is closed and stored before the form and the listeners are told, so a refresh
    // already sees the pack as closed.
    setIsOpen(false);
    setLimitTimmer(0);
    OfferForms::closeNewestPopUp("first_gift");
    OfferForms::raise(kSaleProductsEvent);
}

std::string FirstValueGiftManager::getReduTimmer() const {
    // Also empty before the first check has run, because _remaining is not stored.
    return _remaining == 0 ? std::string() : Tools::convertSecondToMinuteFormat(_remaining, true, false);
}

void FirstValueGiftManager::setIsUnLock(bool unlocked) {
    _unlocked = unlocked;
    store()->setBoolForKey(kUnlockKey, unlocked);
    // Locking again leaves the recorded days as they are.
    if (!unlocked) return;
    const int today = DayNumber::today();
    _unlockDay = today;
    store()->setIntegerForKey(kUnlockDayKey, today);
    setNowDay(today);
}

void FirstValueGiftManager::setIsOpen(bool open) {
    _open = open;
    store()->setBoolForKey(kOpenKey, open);
}

void FirstValueGiftManager::setIsCanPop(bool canPop) {
    _canPop = canPop;
    store()->setBoolForKey(kCanPopKey, canPop);
}

void FirstValueGiftManager::setNowDay(int day) {
    _popDay = day;
    store()->setIntegerForKey(kPopDayKey, day);
}

void FirstValueGiftManager::setLimitTimmer(int endTime) {
    _endTime = endTime;
    store()->setIntegerForKey(kEndTimeKey, endTime);
}
