/*
 * Runs a cycle of open and closed periods from one repeating check, with _periodEnd holding the
 * end of whichever period is current. loadAllData restores the saved state before it starts the
 * check. While open, check() counts down and raises the timer events; at the end it empties the
 * bank and begins a closed period, after which it opens again. The setters change the member and
 * the settings store together, so a restart resumes the same period.
 */
#include "player/BankManager.h"

#include "app/Tools.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "os/Clock.h"
#include "player/GameData.h"
#include "player/OfferForms.h"

namespace {

eng::SettingsStore* store() {
    return eng::SettingsStore::getInstance();
}
int now() {
    return static_cast<int>(sys::time());
}

}  // namespace

BankManager::~BankManager() {
    // The scheduled check captures this, so it must be removed before the object goes away.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void BankManager::loadAllData() {
    _unlocked = store()->getBoolForKey(kUnlockKey, false);
    _open = store()->getBoolForKey(kOpenKey, false);
    _firstPop = store()->getBoolForKey(kFirstPopKey, false);
    _timeOverBoard = store()->getBoolForKey(kTimeOverBoardKey, false);
    _coins = store()->getIntegerForKey(kCoinsKey, 0);
    _periodEnd = store()->getIntegerForKey(kPeriodEndKey, 0);
    createScheduler();
}

void BankManager::createScheduler() {
    eng::Director::getInstance()->getScheduler()->schedule(
        [this](float) { check(); }, this, 0.1f, eng::Scheduler::REPEAT_FOREVER, 0.0f, false, kCheckKey);
}

int BankManager::getNowBankState() const {
    if (_coins < 1) return 0;
    if (_coins <= 35) return 1;
    if (_coins <= 59) return 2;
    return 3;
}

std::string BankManager::getReduTimmer() const {
    return _remaining == 0 ? std::string() : Tools::convertSecondToMinuteFormat(_remaining, true, true);
}

void BankManager::check() {
    // Until the bank is unlocked, neither kind of period advances.
    if (!_unlocked) return;
    const int time = now();
    if (_open) {
        if (time >= _periodEnd) {
            _remaining = 0;
            resettingTimmerAndData(false);
            return;
        }
        // At least 1 here, because an ended period has already returned above.
        _remaining = _periodEnd - time;
        OfferForms::raise(kUITimerEvent);
        OfferForms::raise(kIconTimerEvent);
        return;
    }
    // With no saved period end the value is 0, so a newly unlocked bank opens on the next check.
    if (time < _periodEnd) return;
    // A run-out notice still waiting from the last period is dropped once a new one opens.
    setTimeOverBoard(false);
    setBankIsOpen(true);
    setLimitTimmer(time + kRunOutPeriod);
    OfferForms::raise(kSaleProductsEvent);
}

void BankManager::resettingTimmerAndData(bool bought) {
    _stateRaised = 0;
    setPigGlodNum(0);
    setBankIsOpen(false);
    if (bought) {
        setLimitTimmer(now() + kBoughtPeriod);
        OfferForms::raise(kBoughtEvent);
    } else {
        // The new end is set before the pop-up, counted from now and not from the old end, so time
        // spent away does not shorten the closed period.
        setLimitTimmer(now() + kRunOutPeriod);
        showRunOut();
        OfferForms::closeNewestPopUp("bank");
    }
    OfferForms::raise(kSaleProductsEvent);
}

// The run-out pop-up shows over the map; anywhere else (or mid-switch) the map shows it later.
void BankManager::showRunOut() {
    if (OfferForms::isMapOpen() && !GameData::getInstance()->isChangingScene) {
        OfferForms::popUp("bank_02");
    } else {
        setTimeOverBoard(true);
    }
}

void BankManager::setBankIsUnlock(bool unlocked) {
    _unlocked = unlocked;
    store()->setBoolForKey(kUnlockKey, unlocked);
}

void BankManager::setBankIsOpen(bool open) {
    _open = open;
    store()->setBoolForKey(kOpenKey, open);
}

void BankManager::setBankIsFirstPop(bool firstPop) {
    _firstPop = firstPop;
    store()->setBoolForKey(kFirstPopKey, firstPop);
}

void BankManager::setTimeOverBoard(bool timeOver) {
    _timeOverBoard = timeOver;
    store()->setBoolForKey(kTimeOverBoardKey, timeOver);
}

void BankManager::setPigGlodNum(int coins) {
    _coins = coins;
    store()->setIntegerForKey(kCoinsKey, coins);
}

void BankManager::setLimitTimmer(int periodEnd) {
    _periodEnd = periodEnd;
    store()->setIntegerForKey(kPeriodEndKey, periodEnd);
}
