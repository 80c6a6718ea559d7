/*
 * Passes the offer managers' requests on to the UI manager, so they need not know the form
 * classes; closing goes through the form's own runOutAction.
 */
#include "player/OfferForms.h"

#include "zubCore/UIManager.h"
#include "zubCore/ui/UIBase.h"

namespace {

qz::UIManager* ui() {
    return qz::UIManager::getInstance();
}

}  // namespace

void OfferForms::raise(const std::string& event) {
    ui()->callUIRefreshFunctionsWithName(event, true);
}

bool OfferForms::isMapOpen() {
    return ui()->getFormByName("map", 0) != nullptr;
}

void OfferForms::popUp(const std::string& form) {
    ui()->popUpFormByName(form, false);
}

void OfferForms::closeNewestPopUp(const std::string& form) {
    // A form that is not popped up is left alone, so callers may close without checking first.
    if (!ui()->isPopUpFormExit(form)) return;
    if (qz::UIBase* popUp = ui()->getPopUpForm<qz::UIBase>(form)) popUp->runOutAction();
}
