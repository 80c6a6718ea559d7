#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UIListView;
}

namespace zub {

// The currency shop "shop": six store products (pay ids 110 to 115), each row with its icon, two
// prices and a buy button that starts the store payment; the toggle folds the rows away and back.
// What a payment grants is the payment result's business, not the shop's.
class UIFormShop : public qz::UICustomBase {
public:
    static constexpr const char* FORM = "shop";
    static constexpr const char* ROW_FORM = "shoplist_1";
    static constexpr const char* ROW = "or2";
    static constexpr const char* CURRENCY_EVENT = "RefreshPrimaryCurrencyShop";
    static constexpr int FIRST_PAY_ID = 110;
    static constexpr int LAST_PAY_ID = 115;
    static constexpr int FIRST_ENTRY_ACTION = 119;
    static constexpr int ENTRY_ACTION = 85;
    static constexpr float ROW_GAP_SECONDS = 0.1f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initUI();
    void initListViewUI();

    // "$ " and the store's price text.
    static std::string priceText(const std::string& price);
    qz::UIListView* getList() const { return _list; }
    bool areProductsHidden() const { return _productsHidden; }
    bool isFirstShowing() const { return _firstShowing; }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    // False when the row cannot be built.
    bool addProductRow(int payId, int made);
    void enterRow(qz::UIBase* row, int payId);
    void wireToggle();

    qz::UIListView* _list = nullptr;  // "tb1"
    bool _productsHidden = false;
    bool _firstShowing = true;
};

}  // namespace zub
