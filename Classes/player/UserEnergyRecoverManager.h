#pragma once

#include <cstdint>

#include "zubCore/SingletonT.h"

// Lives that come back over time: one every 1800 s while fewer than five are held, written into
// the profile's core record in memory (the store sees them with the next core save), and the
// unlimited-lives window the lives widgets show instead of a count. The first use brings the lives
// up to date; the repeating check is never started by the game itself.
class UserEnergyRecoverManager : public qz::SingletonT<UserEnergyRecoverManager> {
public:
    static constexpr int SECONDS_PER_LIFE = 1800;
    static constexpr int FULL_LIVES = 5;
    static constexpr int STATE_UNLIMITED = 1;
    static constexpr int STATE_COUNTING = 2;
    static constexpr const char* CHECK_KEY = "startCheckEnergy";
    static constexpr float CHECK_SECONDS = 0.02f;
    static constexpr const char* REFRESH_EVENT = "RefreshLife";

    ~UserEnergyRecoverManager();

    // 1 when the rule added lives, else 0; the state and the copied lives stay as they are.
    int refreshEnergy();
    // The timer step: the rule, "RefreshLife" posted when it added lives, the lives copied, and
    // the unlimited-lives state read afresh.
    void checkEnergyIsFullTimer();
    // The seconds a lives widget shows: to the next life while counting, left of the window while
    // unlimited.
    int getCountdownSecondRemain() const;
    void startCheckEnergy();

    int getCurrentLives() const { return _currentLives; }
    int getUnlimitedSecondsLeft() const { return _unlimitedSecondsLeft; }
    int getSecondsToNextLife() const { return _secondsToNextLife; }
    int getState() const { return _state; }

    // Unix seconds as the profile stores them: 32 bits.
    static int32_t storedNow();

private:
    friend class qz::SingletonT<UserEnergyRecoverManager>;
    UserEnergyRecoverManager();

    bool applyRule();
    void readUnlimitedState();

    int32_t _currentLives = 0;
    int32_t _unlimitedSecondsLeft = 0;
    int32_t _secondsToNextLife = 0;
    int32_t _state = STATE_COUNTING;
};
