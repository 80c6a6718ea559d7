/*
 * Gives an edit box a delegate whose five callbacks are all empty, so editing the field starts no
 * game code through it.
 */
#include "app/EditBoxDelegateCustom1.h"

namespace zub {

void EditBoxDelegateCustom1::editBoxEditingDidBegin(eng::EditBox*) {}
void EditBoxDelegateCustom1::editBoxEditingDidEnd(eng::EditBox*) {}
void EditBoxDelegateCustom1::editBoxTextChanged(eng::EditBox*, const std::string&) {}
void EditBoxDelegateCustom1::editBoxReturn(eng::EditBox*) {}
void EditBoxDelegateCustom1::editBoxEditingDidEndWithAction(eng::EditBox*, EditBoxEndAction) {}

}  // namespace zub
