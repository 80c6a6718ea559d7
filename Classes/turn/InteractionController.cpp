#include "turn/InteractionController.h"

std::shared_ptr<InteractionController> InteractionController::create(GameBoardView* view) {
    return std::make_shared<InteractionController>(view);
}

GamePropsType InteractionController::showSuggest(const std::vector<InteractionSuggestType>& /*types*/,
                                                 const std::vector<GamePropsType>& /*props*/) {
    return 0;
}
