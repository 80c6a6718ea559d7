/*
 * Turns elapsed clock time into lives, editing the profile's core record through UserManager's
 * pointer without saving it. The constructor, refreshEnergy() and the timer step all go through
 * applyRule(), which works from the record's energy and updateTime. The widget getters return
 * copies, so they are only as fresh as the last step that wrote them.
 */
#include "player/UserEnergyRecoverManager.h"

#include <algorithm>
#include <climits>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "os/Clock.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"

namespace {

int32_t toInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

UserEnergyRecoverManager::UserEnergyRecoverManager() {
    // The rule runs before the copy, so _currentLives includes lives earned since updateTime.
    applyRule();
    _currentLives = UserManager::getInstance()->getUserRef()->energy;
}

UserEnergyRecoverManager::~UserEnergyRecoverManager() {
    eng::Director::getInstance()->getScheduler()->unschedule(CHECK_KEY, this);
}

int32_t UserEnergyRecoverManager::storedNow() {
    return static_cast<int32_t>(sys::time());
}

// The stored times are 32-bit; the time passed is taken in 64 bits, so a last-life time far off
// either way neither wraps the difference nor the countdown.
bool UserEnergyRecoverManager::applyRule() {
    UserRef* user = UserManager::getInstance()->getUserRef();
    const int32_t now = storedNow();
    _secondsToNextLife = 0;
    if (user->energy >= FULL_LIVES) {
        // While lives are full the clock keeps moving up to now, so time spent full earns nothing
        // later.
        user->updateTime = now;
        return false;
    }
    const int64_t passed = static_cast<int64_t>(now) - user->updateTime;
    // A stored time ahead of now makes passed negative and lands here too, giving a wait longer
    // than 1800 s.
    if (passed < SECONDS_PER_LIFE) {
        _secondsToNextLife = toInt32(SECONDS_PER_LIFE - passed);
        return false;
    }
    const int64_t earned = passed / SECONDS_PER_LIFE;
    if (user->energy + earned >= FULL_LIVES) {
        user->energy = FULL_LIVES;
        user->updateTime = now;
        return true;
    }
    const int64_t rest = passed % SECONDS_PER_LIFE;
    user->energy = toInt32(user->energy + earned);
    // The part-waited life is kept by dating the clock back. With 1 life and 4000 s passed, earned
    // is 2 and rest 400: 3 lives, updateTime = now - 400, and 1400 s to the next.
    user->updateTime = toInt32(now - rest);
    _secondsToNextLife = toInt32(SECONDS_PER_LIFE - rest);
    return true;
}

int UserEnergyRecoverManager::refreshEnergy() {
    return applyRule() ? 1 : 0;
}

void UserEnergyRecoverManager::checkEnergyIsFullTimer() {
    if (applyRule()) qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(REFRESH_EVENT, true);
    _currentLives = UserManager::getInstance()->getUserRef()->energy;
    readUnlimitedState();
}

void UserEnergyRecoverManager::readUnlimitedState() {
    const int32_t end = UserManager::getInstance()->getUserExtendRef()->notConsumeEnergyBuff;
    const int32_t now = storedNow();
    // A window ending exactly now is already over.
    if (end > now) {
        _state = STATE_UNLIMITED;
        _unlimitedSecondsLeft = toInt32(static_cast<int64_t>(end) - now);
    } else {
        _state = STATE_COUNTING;
        _unlimitedSecondsLeft = 0;
    }
}

int UserEnergyRecoverManager::getCountdownSecondRemain() const {
    if (_state == STATE_COUNTING) return _secondsToNextLife;
    if (_state == STATE_UNLIMITED) return _unlimitedSecondsLeft;
    return 0;
}

void UserEnergyRecoverManager::startCheckEnergy() {
    // The callback captures this, so the destructor unschedules it by the same target and key.
    eng::Director::getInstance()->getScheduler()->schedule([this](float) { checkEnergyIsFullTimer(); }, this,
                                                           CHECK_SECONDS, eng::Scheduler::REPEAT_FOREVER, 0.0f,
                                                           false, CHECK_KEY);
}
