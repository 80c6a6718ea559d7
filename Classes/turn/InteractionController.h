#pragma once

#include <memory>
#include <vector>

#include "engine/Vec2.h"
#include "turn/GamePropsType.h"
#include "turn/InteractionSuggestType.h"

class GameBoardView;

// Routes board touches to the selected interaction. Until the interactions
// land it holds none: it suggests nothing and has nothing to hide.
class InteractionController {
public:
    static std::shared_ptr<InteractionController> create(GameBoardView* view);

    explicit InteractionController(GameBoardView* view) : _view(view) {}
    virtual ~InteractionController() = default;

    // The booster suggested, or 0 when nothing is shown.
    virtual GamePropsType showSuggest(const std::vector<InteractionSuggestType>& types,
                                      const std::vector<GamePropsType>& props);
    virtual void hideSuggest() {}
    virtual void update(float /*dt*/) {}
    // Board touches at world points; true when the touch is claimed.
    virtual bool onTouchBegan(const eng::Vec2& /*world*/) { return false; }
    virtual void onTouchMoved(const eng::Vec2& /*world*/) {}
    virtual void onTouchEnded(const eng::Vec2& /*world*/) {}

    GameBoardView* getView() const { return _view; }

private:
    GameBoardView* _view = nullptr;
};
