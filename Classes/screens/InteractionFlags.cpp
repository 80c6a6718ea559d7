/*
 * Looks up a booster's interaction on each call and overwrites some of its flags; flags not
 * written keep their earlier value.
 */
#include "screens/InteractionFlags.h"

#include "turn/BaseInteraction.h"
#include "turn/InteractionController.h"

namespace zub {

namespace {

constexpr GamePropsType REFRESH = 10001;

// A null controller also gives null, so callers need one check.
BaseInteraction* interactionOf(InteractionController* controller, GamePropsType prop) {
    return controller ? controller->getInteraction(prop) : nullptr;
}

}  // namespace

void InteractionFlags::forBoosterBar(InteractionController* controller, GamePropsType prop) {
    BaseInteraction* interaction = interactionOf(controller, prop);
    if (!interaction) return;
    interaction->suggestEnabled = true;
    interaction->finishOnComplete = true;
    // REFRESH leaves selectSuggestOnEnter as it was; other boosters leave needsTouch.
    if (prop == REFRESH)
        interaction->needsTouch = false;
    else
        interaction->selectSuggestOnEnter = false;
}

void InteractionFlags::forSkinSkill(InteractionController* controller, GamePropsType prop) {
    BaseInteraction* interaction = interactionOf(controller, prop);
    if (!interaction) return;
    interaction->needsTouch = true;
    interaction->finishOnComplete = true;
}

}  // namespace zub
