/*
 * Default behaviour shared by the plain swap and the booster aims. A touch goes through aimAt or
 * tapToUse, which pick the cell under the finger and end in onCompleted, onCancelled or
 * onDisabled; the first two report to the controller once the use is really over. selection holds
 * the current aim and suggestions the possible ones, from which randomEffect can draw an aim. init
 * has to run first, because it supplies the controller, view and logic that the other methods test
 * for null.
 */
#include "turn/BaseInteraction.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Random.h"
#include "resolve/TargetLogic.h"
#include "screens/ScoreLabel.h"
#include "screens/UIFormGame.h"
#include "turn/BoosterAim.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace {

// A negative count becomes 0; cast directly, -1 would turn into a huge limit and keep everything.
size_t limitOf(int count) {
    return count < 0 ? 0 : static_cast<size_t>(count);
}

}  // namespace

// The type and the pointers are set before initialize() runs, so an override of that hook can
// already use them. A null owner leaves view and logic null.
void BaseInteraction::init(InteractionController* owner, GamePropsType type) {
    selection.propsType = type;
    controller = owner;
    boardView = owner ? owner->getBoardView() : nullptr;
    logic = owner ? owner->getBoardLogic() : nullptr;
    initialize();
}

void BaseInteraction::update(float dt) {
    if (!suggestEnabled || suggestRepeat == 0 || suggestions.empty()) return;
    // A negative repeat count is never lowered, so it puts no end to the hints.
    if (suggestRepeat > 0) --suggestRepeat;
    suggestCountdown -= dt;
    if (suggestCountdown > 0.0f) return;
    // The countdown restarts from the full interval and drops any overshoot: with 0.1 left, a dt
    // of 0.3 and an interval of 2, the next hint is 2 seconds away, not 1.8.
    suggestCountdown = suggestInterval;
    showSuggest();
}

void BaseInteraction::onCompleted(bool byTouch) {
    // Without finishOnComplete a touch only redraws the aim, so it can still be moved; a later
    // call with byTouch false ends the use.
    if (byTouch && !finishOnComplete) {
        updateEffect();
        return;
    }
    if (boardView) boardView->hidePropsSelect();
    if (controller) controller->onUsePropsEnded(selection.propsType, selection.coords);
}

void BaseInteraction::onCancelled(bool byTouch) {
    if (byTouch && !finishOnComplete) return;
    if (boardView) boardView->hidePropsSelect();
    if (controller) controller->onUsePropsCancelled(selection.propsType, byTouch);
}

void BaseInteraction::updateEffect() {
    if (boardView) boardView->showPropsSelect(selection);
}

GameItemData* BaseInteraction::itemAt(const IntCoord& c) const {
    return logic ? logic->book.get(c) : nullptr;
}

bool BaseInteraction::isItemVisible(const IntCoord& c) const {
    return logic && itemAt(c) && logic->isGridVisibleAndUsed(c);
}

bool BaseInteraction::isSwapEnabled(const IntCoord& c) const {
    return BoosterAim::swappable(logic, c);
}

void BaseInteraction::addSuggestFromSuggestGrouper(InteractionSuggestType type) {
    if (!controller) return;
    const TargetLogic::Grouper& grouper = controller->getSuggestGrouper(type);
    for (const auto& entry : grouper.entries) {
        for (const TargetLogic::Group& group : entry.second.groups) {
            for (const GameItemData* item : group) {
                // Each item is tested alone, as a list of one cell. An item that stands in several
                // groups gets a hint for each of them.
                if (item && isUseEnabled({item->coord})) addSuggest(*item);
            }
        }
    }
}

bool BaseInteraction::randomEffect(int count) {
    // An aim that already exists is kept and the hints stay; only a drawn hint empties the list.
    if (selection.coords.empty()) {
        if (suggestions.empty()) return false;
        // The bounds are inclusive, hence size - 1, which would wrap around on an empty list
        // without the check above.
        std::uniform_int_distribution<size_t> pick(0, suggestions.size() - 1);
        const Property& hint = suggestions[pick(sys::sharedEngine())];
        selection.coords = hint.coords;
        selection.extraCoords = hint.extraCoords;
        suggestions.clear();
    }
    if (selection.coords.empty()) return false;
    size_t limit = limitOf(count);
    if (limit >= selection.coords.size()) return true;
    // Shuffled before the cut so that the survivors are random: 5 cells with a count of 2 keep any
    // 2 of them, while a count of 5 or more returns earlier with the order untouched.
    sys::clockShuffle(selection.coords);
    selection.coords.resize(limit);
    return true;
}

bool BaseInteraction::randomSuggest(int count) {
    if (suggestions.empty()) return false;
    size_t limit = limitOf(count);
    if (limit >= suggestions.size()) return true;
    sys::clockShuffle(suggestions);
    suggestions.resize(limit);
    return true;
}

void BaseInteraction::onDisabled() {
    if (!selection.coords.empty()) onDisabled(selection.coords.front());
}

namespace {
// Where the cannot-use hint stands on the level screen, among its flights.
constexpr int CANNOT_USE_Z = 1000;
}  // namespace

void BaseInteraction::onDisabled(const IntCoord& c) {
    if (!boardView) return;
    boardView->showCellLabel(c, CANNOT_USE_HERE);
    // On a level screen the hint rises from the cell as points do.
    eng::Node* form = boardView->getForm();
    if (!form) return;
    ScoreLabel* label = ScoreLabel::create(0, 0);
    if (!label) return;
    label->setString(CANNOT_USE_HERE);
    // The label is a child of the form, so the cell's position goes from board space through world
    // space into form space.
    label->setPosition(form->convertToNodeSpace(boardView->convertToWorld(boardView->getGameItemPosInView(c))));
    form->addChild(label, CANNOT_USE_Z);
    label->show(0.0f, nullptr);
}

BaseInteraction::Property& BaseInteraction::addSuggest(const GameItemData& item) {
    return addSuggest(item.coord);
}

BaseInteraction::Property& BaseInteraction::addSuggest(const IntCoord& c) {
    Property hint;
    hint.propsType = selection.propsType;
    hint.subType = selection.subType;
    hint.coords.push_back(c);
    suggestions.push_back(hint);
    // The reference points into the vector and is valid only until suggestions next grows or is
    // cleared.
    return suggestions.back();
}

IntCoord BaseInteraction::cellAt(const eng::Vec2& world) const {
    return boardView ? boardView->touchAt(world) : IntCoord::NPOS;
}

bool BaseInteraction::aimAt(const eng::Vec2& world) {
    refreshLogic();
    IntCoord c = cellAt(world);
    if (!isItemVisible(c)) {
        onCancelled(true);
        return false;
    }
    // Tested before selection is written, so a refused cell leaves the earlier aim in place.
    if (isUseEnabled({c})) {
        selection.coords = {c};
        onCompleted(true);
    } else {
        onDisabled(c);
    }
    return true;
}

bool BaseInteraction::tapToUse(const eng::Vec2& world) {
    refreshLogic();
    if (!isItemVisible(cellAt(world))) {
        onCancelled(true);
        return false;
    }
    // The touched cell is not stored; the use completes with whatever selection already holds.
    onCompleted(true);
    return true;
}

void BaseInteraction::showAimWith(const std::vector<IntCoord>& extra) {
    selection.extraCoords = extra;
    if (!selection.coords.empty() && boardView) boardView->showPropsSelect(selection);
}

void BaseInteraction::refreshLogic() {
    if (controller) logic = controller->getBoardLogic();
}
