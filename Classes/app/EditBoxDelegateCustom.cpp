/*
 * Turns two of the edit box's five callbacks into named refresh calls on the UI manager; the other
 * three do nothing, so a change of text by itself is not announced.
 */
#include "app/EditBoxDelegateCustom.h"

#include "zubCore/UIManager.h"

namespace zub {

void EditBoxDelegateCustom::editBoxEditingDidBegin(eng::EditBox*) {
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(BEGIN_EVENT, true);
}

void EditBoxDelegateCustom::editBoxEditingDidEnd(eng::EditBox*) {}

void EditBoxDelegateCustom::editBoxTextChanged(eng::EditBox*, const std::string&) {}

void EditBoxDelegateCustom::editBoxReturn(eng::EditBox*) {
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(RETURN_EVENT, true);
}

void EditBoxDelegateCustom::editBoxEditingDidEndWithAction(eng::EditBox*, EditBoxEndAction) {}

}  // namespace zub
