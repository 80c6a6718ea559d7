#pragma once

#include <string>
#include <vector>

// Grants what a purchase buys when the Java side reports it through the payment slot: a server
// offer first, the ad removal, the fixed packs of the bank, the revive gifts and the first-purchase
// gift, or the shop table's goods; records the money and tells the forms.
class PaymentLogic {
public:
    static constexpr int REMOVE_ADS = 1;
    static constexpr int BANK = 8;
    static constexpr int REVIVE_GIFT = 104;
    static constexpr int REVIVE_GIFT_AGAIN = 105;
    static constexpr int FIRST_GIFT = 106;
    // Paid pay ids the shop table does not know, comma-separated; kept for a later grant.
    static constexpr const char* UNKNOWN_PAY_IDS_KEY = "PaymentLogic_UngrantedPayIds";

    // Fills the payment slot.
    static void init();
    static void onPaymentResult(int result, int payId);
    static void getAward(int payId);
    static void addPayCash(int payId);

    static std::vector<int> ungrantedPayIds();

private:
    static bool isKnownPayId(int payId);
    static void keepUngranted(int payId);
};
