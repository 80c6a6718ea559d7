#pragma once

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The ad-removal offer "ads_free": "tb1" shows the store's price of pay id 1 (the layout's text
// while the store has reported none) and "bt2" asks the Java side for that purchase. The payment
// slot closes the form on success (PaymentLogic); a failed purchase leaves it as it is.
class UIFormAdFree : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "ads_free";

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
};

}  // namespace zub
