#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace qz {
class UIBase;
}

namespace zub {

class RewardItem;
struct Item;

// The bar of counters a reward form lays over the screen ("top_icon"): coins, diamonds, the lives
// counter and the bag. It flies copies of a reward's icon into the matching counter and reports
// the first arrival and the end; it never changes the player's counts, which its labels follow
// through the currency refresh events.
class PluginTitle : public eng::Node {
public:
    using FirstArrival = std::function<void()>;
    using Done = std::function<void(int arrivals)>;

    static constexpr const char* FORM = "top_icon";
    static constexpr const char* ARRIVAL_SOUND = "sounds/coin_get.mp3";
    static constexpr const char* COIN_EVENT = "RefreshSecondaryCurrency";
    static constexpr const char* DIAMOND_EVENT = "RefreshPrimaryCurrencyShop";
    static constexpr float ICON_SCALE = 0.8f;
    static constexpr float ICON_GAP_SECONDS = 0.15f;
    static constexpr float SHRINK_SECONDS = 0.5f;
    static constexpr float SHRINK_SCALE = 0.5f;
    static constexpr float FLIGHT_SECONDS = 1.0f;
    static constexpr int MOST_ICONS = 10;

    static PluginTitle* create();
    bool initUI();

    void runCoinEnterAction();
    void runDiamondEnterAction();
    void runLifeEnterAction();
    void runBagEnterAction();

    // Either callback may be empty; done gets the arrivals so far, or 0 for a flight that flies
    // nothing. A negative coin or diamond count calls neither.
    void flyToCoin(RewardItem* reward, FirstArrival onFirstArrival, Done onDone);
    void flyToDiamond(RewardItem* reward, FirstArrival onFirstArrival, Done onDone);
    void flyToLife(RewardItem* reward, FirstArrival onFirstArrival, Done onDone);
    void flyToBag(RewardItem* reward, FirstArrival onFirstArrival, Done onDone);

    // How many icons a coin or diamond reward of that count flies.
    static int iconsForCount(int count);

    qz::UIBase* getForm() const { return _form; }
    int getArrivals() const { return _arrivals; }

private:
    struct Flight;
    static const Flight COIN, DIAMOND, LIFE, BAG;

    qz::UIBase* element(const char* name) const;
    void showAndEnter(const char* shown, const char* entering);
    void fly(const Flight& flight, RewardItem* reward, FirstArrival onFirstArrival, Done onDone);
    void launch(const Flight& flight, const Item& item, qz::UIBase* target, const eng::Vec2& start, int index,
                int icons, const FirstArrival& onFirstArrival, const Done& onDone);
    void arrive(const Flight& flight, const Item& item, qz::UIBase* target, bool first, bool last,
                const FirstArrival& onFirstArrival, const Done& onDone);

    qz::UIBase* _form = nullptr;
    int _arrivals = 0;
};

}  // namespace zub
