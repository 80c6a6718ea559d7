/*
 * Applies changes to the player's profile: a setter alters one field in memory, writes the whole
 * record that holds it, and for currencies, lives and boosters then posts the refresh events. The
 * add methods for currencies, stars and lives work out a sum that cannot wrap and hand it to the
 * matching setter, so saving and posting stay in one place. addItem() sits on top and routes a
 * grant by its kind. Code that edits a record through the pointer getters bypasses all this and
 * must save for itself.
 */
#include "player/UserManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/Tools.h"
#include "engine/files/SettingsStore.h"
#include "os/Clock.h"
#include "os/ProcessRegistry.h"
#include "zubCore/UIManager.h"

UserManager* UserManager::getInstance() {
    // Never destroyed, and reset in place: callers keep the pointer.
    static UserManager* instance = [] {
        auto* made = new UserManager();
        // Part of the static's initialiser, so the reset is enlisted once, on first use.
        sys::ProcessRegistry::enlistValue("UserManager", &UserManager::resetInstance);
        return made;
    }();
    return instance;
}

// Assigns over the existing object, so record pointers from getUserRef() and its siblings stay
// valid and now show defaults, while pointers to single boosters, videos or timers do not survive.
// It calls neither save() nor load().
void UserManager::resetInstance() {
    *getInstance() = UserManager();
}

void UserManager::raise(const char* event) {
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(event, true);
}

void UserManager::save(SaveState state) {
    switch (state) {
        case SaveState::Core:
            _user.save();
            return;
        case SaveState::Extend:
            _extend.save();
            return;
        case SaveState::Counters:
            _counters.save();
            return;
        // The remaining states name lists. SaveState::None, or a number outside the enum passed
        // through save(int), matches no list and writes nothing.
        default:
            saveList(state);
    }
}

// Core record.

void UserManager::setTopLevelId(int id) {
    _user.topLevelId = id;
    saveCore();
}
void UserManager::setTopMapId(int id) {
    _user.mapId = id;
    saveCore();
}
void UserManager::setIsFirstTimeEnterMapCover(bool on) {
    _user.isFirstTimeEnterMapCover = on;
    saveCore();
}
void UserManager::setIsFirstMapTeachingComplete(bool on) {
    _user.isFirstMapTeachingComplete = on;
    saveCore();
}
void UserManager::setIsFirstTimeEnterGame(bool on) {
    _user.isFirstTimeEnterGame = on;
    saveCore();
}
void UserManager::setIsNewPlayer(bool on) {
    _user.isNewPlayer = on;
    saveCore();
}
void UserManager::setHasTrackDayTwoLevel(bool on) {
    _user.hasTrackDayTwoTopLevel = on;
    saveCore();
}
void UserManager::setIsFirstTimeCreatePrePropNode(bool on) {
    _user.isFirstTimeCreatePrePropNode = on;
    saveCore();
}
void UserManager::setNextPopRateLevelCount(int count) {
    _user.nextPopRateLevelCount = count;
    saveCore();
}
void UserManager::setIsRateOner(bool on) {
    _user.isRateOver = on;
    saveCore();
}
void UserManager::setDateOfFirstPlay(const std::string& date) {
    _user.dateOfFirstPlay = date;
    saveCore();
}
void UserManager::setIsCalculateStarCount(bool on) {
    _user.isCalculateStarCount = on;
    saveCore();
}
void UserManager::setTotalStarCount(int count) {
    _user.totalStarCount = count;
    saveCore();
}
void UserManager::addStarCount(int delta) {
    // No lower bound: a negative delta can take the total below zero.
    setTotalStarCount(Tools::saturatingAdd(_user.totalStarCount, delta));
}
void UserManager::setIsCompleteTeachMap(int id, bool done) {
    _user.teachVec[id] = done;
    saveCore();
}

// Currencies.

void UserManager::addPrimaryCurrency(int delta) {
    setPrimaryCurrency(Tools::saturatingAdd(_user.primaryCurrency, delta));
}
void UserManager::setPrimaryCurrency(int value) {
    _user.primaryCurrency = value;
    saveCore();
    // Posted after the field is set and saved, so a view that reads the profile in response finds
    // the new amount.
    refreshAllPrimaryUI();
}
// Changes no balance, so it can also be called alone to make the views redraw. A new view with an
// event name of its own needs that name added to this list.
void UserManager::refreshAllPrimaryUI() {
    for (const char* event : {"RefreshPrimaryCurrencyMap", "RefreshPrimaryCurrencyStandby",
                              "RefreshPrimaryCurrencyItemShop", "RefreshPrimaryCurrencyItemTip",
                              "RefreshPrimaryCurrencyShop"}) {
        raise(event);
    }
}
void UserManager::addSecondaryCurrency(int delta) {
    setSecondaryCurrency(Tools::saturatingAdd(_user.secondaryCurrency, delta));
}
void UserManager::setSecondaryCurrency(int value) {
    _user.secondaryCurrency = value;
    saveCore();
    raise("RefreshSecondaryCurrency");
}

// Lives.

void UserManager::addEnergy(int delta) {
    const int lives = Tools::saturatingAdd(_user.energy, delta);
    // A cost that cannot be paid is dropped whole, not cut down: from 2 lives, -3 leaves 2, while
    // -2 stores 0. setEnergy() has no such check.
    if (lives < 0) return;
    setEnergy(lives);
}
void UserManager::setEnergy(int value) {
    // Takes any value, so more than 5 lives can be held. The recovery clock updateTime is not
    // moved, so seconds already waited still count after a life is spent.
    _user.energy = value;
    saveCore();
    raise("RefreshLife");
}
void UserManager::addUnlimitedEnergyTime(double minutes) {
    // Tops lives up to 5 but never lowers them: 3 becomes 5, 7 stays 7. This also saves the core
    // record and posts "RefreshLife" before the window below is extended.
    setEnergy(std::max(_user.energy, 5));
    const int now = static_cast<int>(sys::time());
    // Extends a running window and restarts an expired one. At now = 1000, 10 minutes turn an end
    // of 1600 into 2200, but an end of 400 into 1600. Negative minutes move the end back from the
    // same point.
    const int from = std::max(_extend.notConsumeEnergyBuff, now);
    double end = minutes * 60.0 + from;
    // Clamped first: a double beyond int has no int value.
    if (std::isnan(end)) end = from;
    // NaN has to be replaced before this step: its comparisons are all false, so std::max and
    // std::min would pass it on to the cast.
    end = std::min(std::max(end, static_cast<double>(INT_MIN)), static_cast<double>(INT_MAX));
    setNotConsumeEnergyBuff(static_cast<int>(end));
}
void UserManager::setNotConsumeEnergyBuff(int end) {
    _extend.notConsumeEnergyBuff = end;
    saveExtend();
    // The same event as a booster change, not "RefreshLife".
    raise("RefreshProp");
}

// Extras record.

void UserManager::setDailySignInLv(int level) {
    // As with the other extras setters, saveExtend() rewrites the full record and picks up the
    // sound manager's current switches, so a switch flipped since the last save is stored along
    // with this field.
    _extend.signLv = level;
    saveExtend();
}
void UserManager::addDailySignInLv(int delta) {
    setDailySignInLv(Tools::saturatingAdd(_extend.signLv, delta));
}
void UserManager::setNextSignInDate(const std::string& date) {
    _extend.nextSignInDate = date;
    saveExtend();
}
void UserManager::setIsCanGetDailyGift(bool on) {
    _extend.isCanGetDailySignInGift = on;
    saveExtend();
}
void UserManager::setIsTouchedFllow(bool on) {
    _extend.isTouchedFllow = on;
    saveExtend();
}
void UserManager::setIsPopFllowThisDay(bool on) {
    _extend.isPopFllowThisDay = on;
    saveExtend();
}
void UserManager::setShopCount(int count) {
    _extend.shopCount = count;
    saveExtend();
}
void UserManager::setShopTime(long time) {
    // Widens to the record's int64_t; the range accepted is that of the platform's long.
    _extend.shopTime = time;
    saveExtend();
}
void UserManager::setReviveCount(int count) {
    _extend.reviveCount = count;
    saveExtend();
}
void UserManager::addReviveCount(int delta) {
    setReviveCount(Tools::saturatingAdd(_extend.reviveCount, delta));
}
void UserManager::setDay(const std::string& day) {
    _extend.day = day;
    saveExtend();
}
void UserManager::setDoubleCoinCount(int count) {
    _extend.doubleCoin = count;
    saveExtend();
}
void UserManager::addDoubleCoinCount(int delta) {
    setDoubleCoinCount(Tools::saturatingAdd(_extend.doubleCoin, delta));
}
void UserManager::setRevivalValueGiftHasBuy(bool on) {
    _extend.revivalGiftValueHasBuy = on;
    saveExtend();
}
void UserManager::setPopUpFreeLife(bool on) {
    _extend.isPopUpFreeLife = on;
    saveExtend();
}
void UserManager::setPopExtraUI(bool on) {
    _extend.isPopExtraUI = on;
    saveExtend();
}
void UserManager::setPopUpOpenScene(bool on) {
    _extend.isPopUpOpenScene = on;
    saveExtend();
}
void UserManager::setIsPresentCoinNext_FB(bool on) {
    _extend.isPresentCoinNext_FB = on;
    saveExtend();
}
void UserManager::setUserUUID(int number) {
    _extend.userUUID = number;
    saveExtend();
}
void UserManager::setNickName(const std::string& name) {
    _extend.nickName = name;
    saveExtend();
}
void UserManager::setIconPath(const std::string& icon) {
    _extend.iconName = icon;
    saveExtend();
}
void UserManager::setIsLoginInFBFirstTime(bool on) {
    _extend.isLoginInFBFirstTime = on;
    saveExtend();
}
void UserManager::setIsRemoveAd(bool on) {
    _extend.isRemoveAd = on;
    saveExtend();
}
void UserManager::setIsPopRemoveAd(bool on) {
    _extend.removeAdIsPop = on;
    saveExtend();
}
void UserManager::setHasNetWorkPop(bool on) {
    _extend.hasNetWorkPop = on;
    saveExtend();
}

// Counters record.

void UserManager::addPayCash(float amount) {
    // A float sum cannot wrap the way an int can, so it is added directly. The counters methods
    // post no refresh event.
    _counters.payCash += amount;
    saveCounters();
}
void UserManager::addAllRewardAdSuccess(int delta) {
    _counters.allRewardAdSuccess = Tools::saturatingAdd(_counters.allRewardAdSuccess, delta);
    saveCounters();
}
void UserManager::addAllRewardAdShow(int delta) {
    _counters.allRewardAdShow = Tools::saturatingAdd(_counters.allRewardAdShow, delta);
    saveCounters();
}
void UserManager::setFirstEnterGameDay(int day) {
    // Replaces whatever day is stored, so keeping the first one is up to the caller.
    _counters.firstEnterGameDay = day;
    saveCounters();
}
void UserManager::addAllEnterGameDay(int delta) {
    _counters.allEnterGameDay = Tools::saturatingAdd(_counters.allEnterGameDay, delta);
    saveCounters();
}

// Grants.

void UserManager::addItem(int kind, int count) {
    // The kind doubles as the booster id in the default branch. Counts may be negative: kind 0
    // with -50 takes 50 away.
    switch (kind) {
        case 0:
            addPrimaryCurrency(count);
            return;
        case 1:
            addSecondaryCurrency(count);
            return;
        case 11:
            // The count is in minutes here, not in lives.
            addUnlimitedEnergyTime(count);
            return;
        case 12:
            return;
        default:
            // Kinds outside these ranges, such as 15 or -1, fall through without a change, a save
            // or an event.
            if ((kind >= 2 && kind <= 10) || kind == 13 || kind == 14) addUserPropNumber(kind, count, true);
    }
}
