#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The piggy-bank pop-up "bank": the bank's skeleton for its fill state, the gold out of 60, and
// either the way to play (states 0 and 1) or the buy button for pay id 8 (states 2 and 3). After a
// purchase it plays the breaking animation, leaves and opens the payment tip.
class UIFormBank : public qz::UICustomBase {
public:
    static constexpr const char* FORM = "bank";
    static constexpr const char* SKELETON = "bank";
    static constexpr const char* TIMER_EVENT = "BankIconTimmerRefresh";
    static constexpr const char* BOUGHT_EVENT = "BankBuySuccessUIRefreshCallBack";
    static constexpr const char* PAY_TIP = "tips_pay";
    static constexpr int SKELETON_TAG = 22;
    static constexpr int FULL = 60;
    static constexpr int PAY_ID = 8;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initUI();
    // The label shown with the gold, "/" and 60.
    void showGlodNumTb(const std::string& label);
    // A button's visibility and touch, or another element's visibility.
    void visibleOr(const std::string& name, bool visible, bool isButton);

    int getFillState() const { return _fillState; }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    void armButton(const std::string& name, qz::UIBase::TouchCallback callback);
    void goPlay();
    void breakOpen();

    int _fillState = 0;
};

}  // namespace zub
