#pragma once

#include <functional>
#include <vector>

#include "board/GamePropsType.h"
#include "board/IntCoord.h"
#include "board/InteractionSuggestType.h"
#include "board/SwapItemResultType.h"
#include "engine/base/Vec2.h"

class GameBoardLogic;
class GameBoardView;
class GameItemData;
class InteractionController;

// One way of acting on the board: the plain swap or the aim of a booster.
class BaseInteraction {
public:
    struct Property {
        GamePropsType propsType = 0;
        int subType = 0;
        int value = 0;
        std::vector<IntCoord> coords;
        std::vector<IntCoord> extraCoords;
    };

    static constexpr const char* CANNOT_USE_HERE = "Can't use it here";

    BaseInteraction() = default;
    virtual ~BaseInteraction() = default;
    BaseInteraction(const BaseInteraction&) = delete;
    BaseInteraction& operator=(const BaseInteraction&) = delete;

    virtual void init(InteractionController* controller, GamePropsType type);
    virtual void update(float dt);
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual bool onTouchBegan(const eng::Vec2& /*world*/) { return false; }
    virtual void onTouchMoved(const eng::Vec2& /*world*/) {}
    virtual void onTouchEnded(const eng::Vec2& /*world*/) {}
    virtual void onCompleted(bool byTouch);
    virtual void onCancelled(bool byTouch);
    virtual bool onSwaped(SwapItemResultType, const std::vector<IntCoord>&,
                          const std::function<void(bool)>&) {
        return false;
    }
    virtual bool hasSuggest(InteractionSuggestType) { return false; }
    virtual void showSuggest() {}
    virtual void hideSuggest() {}
    virtual void clearSuggest() { suggestions.clear(); }
    virtual bool needSuggestGrouper(InteractionSuggestType) { return false; }
    // Hints at the goal items of the controller's target grouper for the type.
    virtual void addSuggestFromSuggestGrouper(InteractionSuggestType type);
    virtual bool isUseEnabled(const std::vector<IntCoord>&) { return true; }
    virtual void onUse(const std::vector<IntCoord>&) {}
    virtual void initialize() {}
    // Takes a random hint as the aim when there is none, then keeps at most count cells of it.
    virtual bool randomEffect(int count);
    // Keeps at most count hints, drawn at random.
    virtual bool randomSuggest(int count);
    // Shows the aim on the board.
    virtual void updateEffect();
    virtual bool isItemVisible(const IntCoord& c) const;
    virtual bool isSwapEnabled(const IntCoord& c) const;
    virtual void onDisabled();
    // The "Can't use it here" feedback at the cell.
    virtual void onDisabled(const IntCoord& c);

    Property& addSuggest(const IntCoord& c);
    Property& addSuggest(const GameItemData& item);

    InteractionController* controller = nullptr;
    GameBoardView* boardView = nullptr;
    GameBoardLogic* logic = nullptr;
    Property selection;
    bool needsTouch = true;
    bool selectSuggestOnEnter = false;
    bool finishOnComplete = false;
    std::vector<Property> suggestions;
    bool suggestEnabled = false;
    int suggestRepeat = 0;
    float suggestInterval = 0.0f;
    float suggestCountdown = 0.0f;

protected:
    // The view hands out its logic only while that level is the current one.
    void refreshLogic();
    GameItemData* itemAt(const IntCoord& c) const;
    // The cell under a world point; it may lie off the board.
    IntCoord cellAt(const eng::Vec2& world) const;
    // The touch of a booster aimed at one cell: off the visible board it
    // cancels the aim; a usable cell becomes the aim and completes it; any
    // other cell gets the cannot-use label. False when it cancelled.
    bool aimAt(const eng::Vec2& world);
    // The touch of an aim that needs no cell: any visible cell completes it,
    // a touch off the visible board cancels it. False when it cancelled.
    bool tapToUse(const eng::Vec2& world);
    // The aim shown with these extra cells; nothing is shown without an aimed cell.
    void showAimWith(const std::vector<IntCoord>& extra);
};
