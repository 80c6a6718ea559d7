#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace eng {
class LayerColor;
}

namespace zub {

struct Prop;

// How a used booster is paid for: 2 from the player's stock.
using UsePropsType = int;

// The booster bar of one game mode: a row of buttons, one per booster of the mode's table list.
// Until the level screens draw it from their layout, each button is a plain square; a tap on a
// shown, touchable button hands its booster to the use callback (paid from the stock).
class PropItemPanel : public eng::Node {
public:
    using UseCallback = std::function<void(const Prop*, UsePropsType)>;
    static constexpr UsePropsType FROM_STOCK = 2;
    static constexpr float BUTTON = 100.0f;
    static constexpr float GAP = 14.0f;

    // A mode without boosters gives an empty bar.
    static PropItemPanel* create(const std::string& mode);
    // The bar of a list the caller keeps alive for the bar's life (null: empty).
    static PropItemPanel* createWith(const std::vector<Prop>* props);
    bool init(const std::vector<Prop>* props);

    void registerUsePropCallback(const UseCallback& callback) { _useCallback = callback; }
    void setAllTouchEnable(bool on);
    void show(int propId);
    void hide(int propId);
    void hideAll();
    // The first button of that booster; the stand-in counts the request and plays nothing.
    void playIconSuggestEffect(int propId, int repeat);
    void stopIconSuggestEffects();
    // The pointing finger on the buttons of that booster (0: every button, for hiding).
    void showFinger(int propId);
    void hideFinger(int propId);
    bool isFingerShown(int propId) const;
    // The boosters of the buttons, in order.
    std::vector<int> getPropIds() const;

    // What the bar shows, for the board and the tests.
    size_t size() const { return _items.size(); }
    // Null for a booster the bar has no button of.
    eng::Node* getButton(int propId) const;
    bool isShown(int propId) const;
    bool isTouchEnabled(int propId) const;
    int getSuggestEffects(int propId) const;
    // A tap on the button of that booster, as the button's own touch gives it; false when it
    // is hidden, untouchable or missing.
    bool tap(int propId);

private:
    struct Item {
        const Prop* prop = nullptr;
        eng::LayerColor* body = nullptr;
        bool touch = true;
        int suggestEffects = 0;
        bool finger = false;
    };

    void buildPropItems();
    void listenToTouch(Item& item);
    Item* find(int propId);
    const Item* find(int propId) const;
    void use(Item& item);

    const std::vector<Prop>* _props = nullptr;
    std::vector<Item> _items;
    UseCallback _useCallback;
};

}  // namespace zub
