#pragma once

#include <functional>
#include <utility>

#include "board/AnimalTypeConfig.h"
#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Node.h"

namespace zub {

// The in-level form ("battleui") as the level logic and the turn flow see
// it. Until the level screens land it shows nothing: every display call does
// nothing, and a display that reports its end reports it at once.
class UIFormGame : public eng::Node {
public:
    using KindColor = std::pair<TileConst, AnimalTypeConfig>;

    static UIFormGame* create();

    virtual void setAllTouchEnable(bool /*enabled*/) {}
    virtual void passLevel(int /*score*/) {}
    virtual void showBonusTime(const std::function<void()>& done);
    virtual void setMoveCountCallback(int /*moves*/) {}
    virtual void setMoveOrTimeCountCallback(int /*moves*/) {}
    virtual void refreshScore() {}
    virtual void refreshTopUI() {}
    virtual void playAddMoveEffect() {}
    virtual void playRemainFiveMoveEffect() {}
    virtual void playAddMoveFlyEffect(const eng::Vec2& from, int moves, const std::function<void()>& done);
    // The board view's fly effects: two arrangement numbers, then what flies.
    virtual void playAddMoveFlyEffect(int index, int count, int moves, const std::function<void()>& done);
    virtual void playItemChangeFlyEffect(int index, int count, eng::Node* node, const eng::Vec2& to,
                                         const std::function<void()>& done);
    virtual void popupFormRevive() {}
    virtual void popupFormFail() {}
    virtual void playLevelTargetPanelAnim(const std::function<void(eng::Node*)>& done);
    virtual void rollbackProps(int /*prop*/) {}
    virtual void onShowSuggest(int /*prop*/) {}
    virtual void setTargetNumber(const KindColor& /*key*/, int /*remaining*/, const eng::Vec2& /*from*/,
                                 int /*extra*/) {}

    // Calls of the turn flow.
    virtual void usePropCallBack(int /*prop*/) {}
    virtual void clearBlackBottom() {}
    virtual void playRefreshEffect(const std::function<void()>& done);
    virtual void registerInteraction() {}
    virtual void showPropTip(int /*prop*/) {}
    virtual void stopPropTip(int /*prop*/) {}
    virtual void setMoveEffect() {}
    virtual void removeMoveEffect() {}
    virtual void playBonusStepAnimation(const IntCoord& at, const std::function<void()>& done);

    // Calls of the board view's booster overlays.
    virtual void onShowSuggestTip(GamePropsType /*prop*/) {}
    virtual void onHideSuggest() {}
    // Flies a tip to the board; with no booster bar to fly from, done runs at once.
    virtual void playPowerfulSuggestFlyEffect(eng::Node* node, const eng::Vec2& target,
                                              const std::function<void()>& done);
    // The form's own booster bar, over which the board places its offer bar; none yet.
    virtual eng::Node* getPropItemPanelNode() const { return nullptr; }
};

}  // namespace zub
