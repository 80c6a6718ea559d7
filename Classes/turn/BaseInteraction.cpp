#include "turn/BaseInteraction.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "turn/InteractionController.h"

void BaseInteraction::init(InteractionController* owner, GamePropsType type) {
    selection.propsType = type;
    controller = owner;
    boardView = owner ? owner->getView() : nullptr;
    logic = owner ? owner->getBoardLogic() : nullptr;
    initialize();
}

void BaseInteraction::update(float dt) {
    if (!suggestEnabled || suggestRepeat == 0 || suggestions.empty()) return;
    if (suggestRepeat > 0) --suggestRepeat;
    suggestCountdown -= dt;
    if (suggestCountdown > 0.0f) return;
    suggestCountdown = suggestInterval;
    showSuggest();
}

void BaseInteraction::onCompleted(bool byTouch) {
    if (byTouch && !finishOnComplete) {
        updateEffect();
        return;
    }
    if (controller) controller->onUsePropsEnded(selection.propsType, selection.coords);
}

void BaseInteraction::onCancelled(bool byTouch) {
    if (byTouch && !finishOnComplete) return;
    if (controller) controller->onUsePropsCancelled(selection.propsType, byTouch);
}

GameItemData* BaseInteraction::itemAt(const IntCoord& c) const {
    return logic ? logic->book.get(c) : nullptr;
}

bool BaseInteraction::isItemVisible(const IntCoord& c) const {
    return logic && itemAt(c) && logic->isGridVisibleAndUsed(c);
}

bool BaseInteraction::isSwapEnabled(const IntCoord& c) const {
    GameItemData* item = itemAt(c);
    return item && item->kind != 0 && item->canBeSwap();
}

BaseInteraction::Property& BaseInteraction::addSuggest(const IntCoord& c) {
    Property hint;
    hint.propsType = selection.propsType;
    hint.subType = selection.subType;
    hint.coords.push_back(c);
    suggestions.push_back(hint);
    return suggestions.back();
}

void BaseInteraction::refreshLogic() {
    if (controller) logic = controller->getBoardLogic();
}
