#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "board/InteractionSuggestType.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"
#include "resolve/TargetLogic.h"
#include "turn/BaseInteraction.h"

class GameBoardActionDataSet;
class GameBoardEvent;
class GameBoardLogic;
class GameBoardView;
namespace zub {
class UIFormGame;
}

// The board's input hub: one interaction per booster id, one of them current,
// touches routed to it, and the hint search over them.
class InteractionController {
public:
    using Factory = std::function<BaseInteraction*()>;

    // The goal items grouped for a hint type, and the goal kinds the streak
    // tips name for the goal-aimed hint types.
    struct SuggestGrouper {
        std::map<InteractionSuggestType, TargetLogic::Grouper> targets;
        std::map<InteractionSuggestType, std::vector<TargetLogic::Key>> kinds;
    };

    static std::shared_ptr<InteractionController> create(GameBoardView* view);

    explicit InteractionController(GameBoardView* view) : _view(view) {}
    virtual ~InteractionController();
    InteractionController(const InteractionController&) = delete;
    InteractionController& operator=(const InteractionController&) = delete;

    void init(GameBoardView* view);
    void addInteraction(GamePropsType first, GamePropsType last, const Factory& factory);
    BaseInteraction* getInteraction(GamePropsType type) const;
    BaseInteraction* getCurrentInteraction() const { return _current; }
    void setInteraction(GamePropsType type);

    bool onUsePropsBegan(GamePropsType type);
    void onUsePropsEnded(GamePropsType type, const std::vector<IntCoord>& cells);
    void onUsePropsCancelled(GamePropsType type, bool byTouch);
    void onCompleted();
    void onCancelled();
    bool onSwaped(SwapItemResultType result, const std::vector<IntCoord>& cells,
                  const std::function<void(bool)>& proceed);

    // The booster shown, or 0 when nothing is.
    virtual GamePropsType showSuggest(const std::vector<InteractionSuggestType>& types,
                                      const std::vector<GamePropsType>& props);
    virtual void hideSuggest();
    // Fills the type's target grouper unless it holds groups already; false when it stays empty.
    bool makeSuggestGrouper(InteractionSuggestType type);
    // The type's target grouper, inserted empty when missing.
    TargetLogic::Grouper& getSuggestGrouper(InteractionSuggestType type);
    virtual void update(float dt);
    // Board touches at world points; true when the touch is claimed.
    virtual bool onTouchBegan(const eng::Vec2& world);
    virtual void onTouchMoved(const eng::Vec2& world);
    virtual void onTouchEnded(const eng::Vec2& world);

    // Applies a booster with the cells aimed at, in aim order: its record goes on a list and is
    // handed out through `made` (left as it is when none is made), the turn machine moves on and
    // the use is counted. False, with nothing changed, when the booster cannot act there.
    bool useProps(GamePropsType type, GameBoardActionDataSet*& made, const std::vector<IntCoord>& cells);
    bool useProps(GamePropsType type, const std::vector<IntCoord>& cells);
    // Turns a plain piece (the first cell, or one picked at random without a cell) into the kind.
    bool useCombs(TileConst kind, const std::vector<IntCoord>& cells, GameBoardActionDataSet*& made);

    GameBoardView* getBoardView() const { return _view; }
    // Expires with the controller: callbacks that may outlive it check it first.
    std::weak_ptr<int> lifeToken() const { return _life; }
    GameBoardLogic* getBoardLogic() const;

    std::function<void(GamePropsType)> usedCallback;
    std::function<void(GamePropsType)> cancelledCallback;
    SuggestGrouper suggestGrouper;
    // Walked in ascending id order everywhere. An entry that is current or shown must stay while it is.
    std::map<GamePropsType, std::unique_ptr<BaseInteraction>> interactions;

private:
    void registerEvents();
    void onStreakEnded(GameBoardEvent* event);
    void onStreakBegan(GameBoardEvent* event);
    // Null when the streak tips named no goal for the type.
    const std::vector<TargetLogic::Key>* goalKinds(InteractionSuggestType type) const;
    bool groupMatchable(GameBoardLogic* logic, TargetLogic::Grouper& grouper);
    bool groupUntouched(GameBoardLogic* logic, TargetLogic::Grouper& grouper);
    void hideShownSuggest();
    // Null when the level runs without its form.
    zub::UIFormGame* form() const;

    GameBoardView* _view = nullptr;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    BaseInteraction* _current = nullptr;
    BaseInteraction* _suggesting = nullptr;
};
