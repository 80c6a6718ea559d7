#pragma once

#include <string>

#include "zubCore/component/animation/AnimationID.h"
#include "zubCore/ui/UICustomBase.h"

namespace zub {

class GoldButtonGroup;
struct Prop;

// The caller's schedule; the booster shop does not read it.
using GameScheduleType = int;

// The booster purchase: one booster for primary currency, one piece or three. A purchase shows the
// item tip with the count, adds the boosters and takes the price; short of currency it opens the
// currency shop instead and changes nothing.
class UIFormItemShop : public qz::UICustomBase {
public:
    static constexpr const char* SHOP_FORM = "shop";
    static constexpr const char* TIP_FORM = "tips_1";
    static constexpr const char* DIAMOND_EVENT = "RefreshPrimaryCurrencyItemShop";
    static constexpr const char* COIN_EVENT = "RefreshSecondaryCurrency";

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name);

    using qz::UICustomBase::UICustomBase;

    void initWithProp(GameScheduleType schedule, const Prop* booster);
    // Buys pieces at the price in primary currency.
    void buy(int pieces, int price);

    const Prop* getBooster() const { return _booster; }
    GoldButtonGroup* getCounterGroup() const { return _counters; }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    void addCounters();
    void armButton(const char* name, int pieces, int price);
    void addIcon(const char* holder, const qz::AnimationID& animation);

    const Prop* _booster = nullptr;
    GoldButtonGroup* _counters = nullptr;
};

}  // namespace zub
