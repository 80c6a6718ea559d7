#pragma once

#include <string>

#include "zubCore/SingletonT.h"

// The one-time first-purchase pack (pay id 106): open for a limited time, counted down on a
// 0.1 s check, closed when the time runs out or the pack is bought; its form may pop up by itself
// once a day. Nothing in the running game starts it.
class FirstValueGiftManager : public qz::SingletonT<FirstValueGiftManager> {
public:
    static constexpr const char* kUnlockKey = "FirstValueGiftIsUnlock";
    static constexpr const char* kOpenKey = "FirstValueGiftHasOpen";
    static constexpr const char* kCanPopKey = "FirstValueGiftCanPop";
    static constexpr const char* kUnlockDayKey = "FirstValueGiftUnLockDay";
    static constexpr const char* kPopDayKey = "FirstValueGiftNowDay";
    static constexpr const char* kEndTimeKey = "FirstValueGiftLimitTimmer";
    static constexpr const char* kCheckKey = "CheckFirstValueTime";
    static constexpr const char* kUITimerEvent = "FirstValueGiftUITimmerRefresh";
    static constexpr const char* kIconTimerEvent = "FirstValueGiftIconTimmerRefresh";
    static constexpr const char* kSaleProductsEvent = "UpdateMapSaleProducts";
    static constexpr int kPayId = 106;

    ~FirstValueGiftManager();

    void loadData();
    void createScheduler();
    // True also records today as the unlock day and the pop day.
    void setIsUnLock(bool unlocked);
    void setIsOpen(bool open);
    void setIsCanPop(bool canPop);
    void setNowDay(int day);
    void setLimitTimmer(int endTime);
    // Empty when nothing remains.
    std::string getReduTimmer() const;
    void closeFirstValue();

    bool isUnLock() const { return _unlocked; }
    bool isOpen() const { return _open; }
    bool isCanPop() const { return _canPop; }
    int getUnLockDay() const { return _unlockDay; }
    int getNowDay() const { return _popDay; }
    int getLimitTimmer() const { return _endTime; }
    int getRemaining() const { return _remaining; }

private:
    friend class qz::SingletonT<FirstValueGiftManager>;
    FirstValueGiftManager() = default;

    void check();

    bool _unlocked = false;
    bool _open = false;
    bool _canPop = true;
    int _unlockDay = 0;
    int _popDay = 0;
    int _endTime = 0;
    int _remaining = 0;
};
