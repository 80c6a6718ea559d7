#pragma once

#include <functional>
#include <string>

#include "engine/base/Vec2.h"

namespace eng {
class Node;
}
namespace qz {
class UIBase;
}
class MoveOrTimeCounter;

// The level screen's short animations between board and HUD: pictures that pop up and fly to
// their target, the shuffle banner, the few-moves warning and the burst on the move counter.
// Every flight calls its done exactly once, also when there is nothing to show.
class LevelFlyEffects {
public:
    using Done = std::function<void()>;
    static constexpr int FLIGHT_Z = 1000;
    static constexpr int COUNTER_EFFECT_Z = 100;
    static constexpr const char* COMBO = "combo";

    // The form the effects are drawn on, the move counter and its holder "or33" (either may be null).
    void attach(eng::Node* form, MoveOrTimeCounter* counter, qz::UIBase* counterHolder);

    // Item index of count in the pop-up row: 100 apart, centred, 50 above the screen's middle.
    static eng::Vec2 rowPosition(int index, int count);

    void propFlyTo(const eng::Vec2& start, eng::Node* node, const eng::Vec2& target, const Done& done, bool raised);
    void propFlyTo(int index, int count, eng::Node* node, const eng::Vec2& target, const Done& done);
    static void propFly(eng::Node* node, const eng::Vec2& target, const Done& done);
    void fly(eng::Node* node, const eng::Vec2& target, const Done& done);

    void playAddMoveFlyEffect(int index, int count, int moves, const Done& done);
    void playAddMoveFlyEffect(const eng::Vec2& start, int moves, const Done& done);
    void playItemChangeFlyEffect(int index, int count, eng::Node* node, const eng::Vec2& target, const Done& done);
    // From the powerful booster's button (null: no booster bar or no such button) to target.
    void playPowerfulSuggestFlyEffect(eng::Node* node, const eng::Vec2& target, const Done& done,
                                      const eng::Vec2* button);

    void playAddMoveEffect();
    void playRefreshEffect(const Done& done);
    void playComboEffect(const std::string& name, const Done& done);
    void playRemainFiveMoveEffect();

private:
    // The extra-moves picture flying to the counter; false when there is nothing to fly.
    eng::Node* movesPicture(int moves, eng::Vec2& target) const;
    Done afterBurst(const Done& done);

    eng::Node* _form = nullptr;
    MoveOrTimeCounter* _counter = nullptr;
    qz::UIBase* _holder = nullptr;
};
