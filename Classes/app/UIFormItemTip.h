#pragma once

#include <functional>
#include <string>
#include <vector>

#include "worldmap/MapBtGroup.h"
#include "zubCore/ui/UICustomBase.h"

namespace zub {

class GoldButtonGroup;
struct Item;
struct SignReward;

// What the sign-in and reward-doubling forms pass to initWithItemEx; the tip does not read it.
using TipFlag = int;

// The reward pop-up "tips_1": one item or two rewards with their counts; its collect button flies
// the icons to the coin and diamond counters inside the tip (currencies) or to the bag (the rest)
// and then closes the tip. It can also fly a map sale-offer icon out to its place on the map.
class UIFormItemTip : public qz::UICustomBase {
public:
    static constexpr const char* FORM = "tips_1";
    static constexpr const char* BAG_SOUND = "sounds/get_in_bag.mp3";
    static constexpr const char* DIAMOND_EVENT = "RefreshPrimaryCurrencyItemTip";
    static constexpr const char* COIN_EVENT = "RefreshSecondaryCurrency";
    static constexpr const char* SALE_PRODUCTS_EVENT = "UpdateMapSaleProductsNoAction";
    static constexpr const char* MAP_ICON_EFFECT = "holm_cxgguang";
    static constexpr const char* DIAMOND_ANIMATION_FILE = "icon";
    static constexpr int DIAMOND_ANIMATION = 59;
    static constexpr int MOST_CURRENCY_ICONS = 10;
    static constexpr int ICON_Z = 1000;
    static constexpr int ARRIVAL_Z = 900;
    static constexpr int MAP_ICON_Z = 20000;
    static constexpr int MAP_ICON_EFFECT_TAG = 22;
    static constexpr float ICON_GAP_SECONDS = 0.1f;
    static constexpr float CURRENCY_FLY_SECONDS = 1.8f;
    static constexpr float SINGLE_FLY_SECONDS = 1.0f;
    static constexpr float CALLBACK_LEAD_SECONDS = 0.5f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);
    // Pops "tips_1" up without blur and takes the tip from what opened (the root, else its first
    // child); null when what opened is not the tip.
    static UIFormItemTip* popUp();

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // An empty callback is not called.
    void initWithItem(const Item* item, int count, std::function<void()> collected);
    // One or two rewards; any other number sets up nothing.
    void initWithItemEx(const std::vector<SignReward>& rewards, TipFlag flag);
    void flyEx(const Item* item, const std::string& startElement, int count);
    void fly();
    void flyMapIcon(MapSaleProductType type, const std::string& mapElement);
    void setTipOnExit(std::function<void()> callback);

    // Where an item's icons land, in the tip's own space.
    eng::Vec2 flyTarget(const Item& item) const;
    float getFlyTime() const { return _flyTime; }
    GoldButtonGroup* getCounterGroup() const { return _counters; }

private:
    qz::UIBase* element(const std::string& name) const { return findChildByName(getUIFormName(), name); }
    eng::Vec2 origin(qz::UIBase* found) const;
    void showReward(const Item* item, int count, const char* holder, const char* label);
    void flyCurrency(const Item& item, const eng::Vec2& start, const eng::Vec2& target, int count);
    void launchCurrency(const Item& item, const eng::Vec2& start, const eng::Vec2& target, int index);
    // No icon flies when its animation does not load.
    void flySingle(const Item& item, const eng::Vec2& start, const eng::Vec2& target, float controlY);
    void armCollect(std::vector<std::string> labels, std::function<void()> flights, bool withCallback,
                    std::function<void()> collected);
    void close();

    const Item* _item = nullptr;
    qz::UIBase* _currencyAnchor = nullptr;  // "or23"
    GoldButtonGroup* _counters = nullptr;
    float _flyTime = 0.0f;
};

}  // namespace zub
