#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "player/Prop.h"
#include "screens/PropItem.h"

namespace eng {
class EventListenerCustom;
}

namespace zub {

// The booster bar of one game mode: a row of buttons, one per booster of the mode's table list,
// in table order. A tap on a shown, touchable, unlocked button hands its booster to the use
// callback (paid from the stock).
class PropItemPanel : public eng::Node {
public:
    using UseCallback = PropItem::UseCallback;
    static constexpr UsePropsType FROM_STOCK = PropItem::FROM_STOCK;
    static constexpr float BUTTON = PropItem::SIZE;
    static constexpr float GAP = 14.0f;
    // The booster whose button a bird's explosion suggests, and how many times.
    static constexpr int BIRD_SUGGESTED_BOOSTER = 10010;
    static constexpr int BIRD_SUGGEST_REPEATS = 3;

    // A mode without boosters gives an empty bar.
    static PropItemPanel* create(const std::string& mode);
    // The bar of a list the caller keeps alive for the bar's life (null: empty).
    static PropItemPanel* createWith(const std::vector<Prop>* props);
    bool init(const std::vector<Prop>* props);
    ~PropItemPanel() override;

    void registerUsePropCallback(const UseCallback& callback);
    void setAllTouchEnable(bool on);
    void show(int propId);
    void show(const std::vector<int>& propIds);
    void hide(int propId);
    void hideAll();
    // The first button of that booster.
    void playIconSuggestEffect(int propId, int repeat);
    void stopIconSuggestEffects();
    // The pointing finger on the buttons of that booster (0: every button, for hiding).
    void showFinger(int propId);
    void hideFinger(int propId);
    bool isFingerShown(int propId) const;
    void addLock(int propId);
    void addLocks();
    // The unlock show on the buttons of that booster.
    void showUnLock(int propId);
    // From now on every bird a board event reports exploded makes the retreat booster's button
    // play its suggestion; the listener goes with the bar.
    void registerItemBombListener();
    bool isLock(int /*propId*/) const { return false; }
    // World position of the lock slot of the first button of that booster; (0, 0) when none.
    eng::Vec2 getTouchPropItemPos(int propId) const;
    // The boosters of the buttons, in order.
    std::vector<int> getPropIds() const;

    // What the bar shows, for the board and the tests.
    size_t size() const { return _items.size(); }
    PropItem* getItem(int propId) const;
    // The button's body, centred on its place; null for a booster the bar has no button of.
    eng::Node* getButton(int propId) const;
    bool isShown(int propId) const;
    bool isTouchEnabled(int propId) const;
    int getSuggestEffects(int propId) const;
    // A tap on the button of that booster, as the button's own touch gives it; false when it
    // is hidden, untouchable, locked or missing.
    bool tap(int propId);

private:
    void buildPropItems();
    void removeBombListener();
    template <class F>
    void forEachOf(int propId, F f) {
        for (PropItem* item : _items)
            if (item->getProp()->propId == propId) f(item);
    }

    const std::vector<Prop>* _props = nullptr;
    std::vector<PropItem*> _items;
    eng::EventListenerCustom* _bombListener = nullptr;
};

}  // namespace zub
