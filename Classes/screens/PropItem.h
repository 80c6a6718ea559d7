#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace eng {
class LayerColor;
}

namespace qz {
class UIBase;
}

namespace zub {

struct Prop;

// How a used booster is paid for: 2 from the player's stock.
using UsePropsType = int;

// One button of the booster bar, built from the level screen's "or15" control: icon, lock,
// count or "none" mark, pointing finger. Without that layout it is a plain square that still
// takes taps, so play never depends on the art.
class PropItem : public eng::Node {
public:
    using UseCallback = std::function<void(const Prop*, UsePropsType)>;
    static constexpr UsePropsType FROM_STOCK = 2;
    static constexpr float SIZE = 100.0f;
    static constexpr int SUGGEST_ACTION = 615;
    static constexpr const char* REFRESH_EVENT = "RefreshProp";
    static constexpr const char* UNLOCK_SKELETON = "lockfunction";
    static constexpr const char* UNLOCK_ANIMATION = "lock_dead";
    static constexpr const char* UNLOCK_SOUND = "sounds/prop_unlock.mp3";

    static PropItem* create(const Prop* prop);
    bool init(const Prop* prop);

    const Prop* getProp() const { return _prop; }
    // The layout's body, or the plain square; centred on the button's place.
    eng::Node* getBody() const;
    qz::UIBase* getLayoutBody() const { return _layout; }
    // The lock slot's size; the square's without the layout.
    eng::Size getButtonSize() const;
    // World position of the lock slot's origin.
    eng::Vec2 getWorldPos() const;

    void registerUseCallback(const UseCallback& callback) { _useCallback = callback; }
    void setTouchEnable(bool on);
    bool isTouchEnable() const { return _touch; }
    void show();
    void hide();
    void showFinger();
    void hideFinger();
    bool isFingerShown() const { return _finger; }
    void addLock();
    void hideLock();
    // The unlock show, only when the player's top level is the unlock level: the lock breaks in
    // "or43", "or16" hides, and the lock goes once the show ends (at once without its skeleton).
    void showUnLock();
    // The lock slot is up: taps do nothing.
    bool isLocked() const;
    bool isLock() const { return false; }

    // Runs the suggestion action on the effect node; no effect node is attached in this game,
    // so only the request is counted.
    void playIconSuggestEffect(int repeat);
    void stopIconSuggestEffect();
    int getSuggestRequests() const { return _suggestRequests; }

    // A tap as the button's own touch gives it; false when hidden, untouchable or locked.
    bool tap();

private:
    void buildFromLayout();
    void buildSquare();
    void listenToSquare();
    void showCount();
    void setShown(const char* element, bool shown);
    eng::Node* element(const char* name) const;

    const Prop* _prop = nullptr;
    eng::Node* _effectNode = nullptr;
    qz::UIBase* _layout = nullptr;
    eng::LayerColor* _square = nullptr;
    UseCallback _useCallback;
    bool _touch = true;
    bool _finger = false;
    int _suggestRequests = 0;
};

}  // namespace zub
