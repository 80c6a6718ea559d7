#pragma once

#include <string>

#include "zubCore/SingletonT.h"

// The piggy bank: coins collect while it is open, and buying it (pay id 8) pays them out. Keeps
// its flags, coins and period end in the settings store and opens and closes itself on a 0.1 s
// check. Nothing in the running game starts it.
class BankManager : public qz::SingletonT<BankManager> {
public:
    static constexpr const char* kUnlockKey = "BankPotIsUnlock";
    static constexpr const char* kOpenKey = "BankPotIsOpen";
    static constexpr const char* kFirstPopKey = "BankFirstPop";
    static constexpr const char* kTimeOverBoardKey = "BankTimeOverBoard";
    static constexpr const char* kCoinsKey = "NowBankGlodNum";
    static constexpr const char* kPeriodEndKey = "BankLimitTimmer";
    static constexpr const char* kCheckKey = "CheckBankTimmer";
    static constexpr const char* kUITimerEvent = "BankUITimmerRefresh";
    static constexpr const char* kIconTimerEvent = "BankIconTimmerRefresh";
    static constexpr const char* kSaleProductsEvent = "UpdateMapSaleProducts";
    static constexpr const char* kBoughtEvent = "BankBuySuccessUIRefreshCallBack";
    static constexpr int kPayId = 8;
    static constexpr int kBoughtPeriod = 864000;
    static constexpr int kRunOutPeriod = 432000;

    ~BankManager();

    void loadAllData();
    void createScheduler();
    // 0 for no coins, then 1 up to 35, 2 up to 59, 3 from 60.
    int getNowBankState() const;
    // Empty when nothing remains.
    std::string getReduTimmer() const;
    // Empties the bank and starts the next closed period: 10 days after a purchase, 5 after running out.
    void resettingTimmerAndData(bool bought);

    void setBankIsUnlock(bool unlocked);
    void setBankIsOpen(bool open);
    void setBankIsFirstPop(bool firstPop);
    void setTimeOverBoard(bool timeOver);
    void setPigGlodNum(int coins);
    void setLimitTimmer(int periodEnd);
    void setStateRaised(int raised) { _stateRaised = raised; }

    bool isBankUnlock() const { return _unlocked; }
    bool isBankOpen() const { return _open; }
    bool isBankFirstPop() const { return _firstPop; }
    bool isTimeOverBoard() const { return _timeOverBoard; }
    int getPigGlodNum() const { return _coins; }
    int getLimitTimmer() const { return _periodEnd; }
    int getRemaining() const { return _remaining; }
    int getStateRaised() const { return _stateRaised; }

private:
    friend class qz::SingletonT<BankManager>;
    BankManager() = default;

    void check();
    void showRunOut();

    bool _unlocked = false;
    bool _open = false;
    bool _firstPop = false;
    bool _timeOverBoard = false;
    int _coins = 0;
    int _periodEnd = 0;
    int _remaining = 0;
    int _stateRaised = 0;
};
