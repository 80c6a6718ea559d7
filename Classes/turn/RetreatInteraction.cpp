/*
 * Offers the retreat booster when a weak swap was made while a strong one stood elsewhere.
 * onSwaped returns true to hold the swap back, and onChoice later settles it through proceed.
 */
#include "turn/RetreatInteraction.h"

#include <memory>

#include "board/GameBoardLogic.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace {

// A bird swapped with a plain piece is strong but easy to find: it does not count as missed.
constexpr SwapItemResultType BIRD_WITH_PLAIN = 17;

}  // namespace

bool RetreatInteraction::isUseEnabled(const std::vector<IntCoord>& /*cells*/) {
    refreshLogic();
    return logic && !logic->snapshots.empty();
}

void RetreatInteraction::updateEffect() {
    showAimWith({});
}

bool RetreatInteraction::onSwaped(SwapItemResultType result, const std::vector<IntCoord>& cells,
                                  const std::function<void(bool)>& proceed) {
    refreshLogic();
    // Returning false lets the swap go on at once.
    if (result >= STRONG_SWAP || result == SwapResult::Allowed) return false;
    if (!logic || !boardView || !controller || cells.size() < 2) return false;
    SwapItemLogic::Grouper elsewhere;
    SwapItemLogic::groupTrySwap(logic, elsewhere, false, {cells[0], cells[1]});
    // Type 17 is above the threshold of 13, so it would win if left in. With groups 13 and 17, the
    // 13 is offered; with 17 alone, nothing is.
    elsewhere.groups.erase(BIRD_WITH_PLAIN);
    if (elsewhere.groups.empty()) return false;
    // The groups are ordered by swap type, so the last one is the strongest.
    const auto& best = *elsewhere.groups.rbegin();
    if (best.first < STRONG_SWAP || best.second.empty()) return false;
    boardView->setTouchEnabled(false);
    boardView->hidePropsSelect();
    const SwapItemInfo& shown = best.second.front();
    // The offer lives on the board's parent, which may outlive this controller.
    std::weak_ptr<int> alive = controller->lifeToken();
    auto choose = [this, alive, proceed](GamePropsType chosen) {
        if (!alive.expired()) onChoice(chosen, proceed);
    };
    boardView->showPropsLayer(selection.propsType, choose, {shown.cells[0], shown.cells[1]});
    return true;
}

void RetreatInteraction::onChoice(GamePropsType chosen, const std::function<void(bool)>& proceed) {
    if (boardView) {
        boardView->setTouchEnabled(true);
        boardView->hidePropsLayer();
    }
    if (chosen == 0) {
        proceed(true);
        return;
    }
    // The held swap is dropped before the booster's use is reported, so the two do not overlap.
    proceed(false);
    if (controller && controller->usedCallback) controller->usedCallback(chosen);
}
