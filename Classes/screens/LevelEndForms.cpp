/*
 * Hands the UI manager one creator per form, keyed by the form's own FORM_NAME, so that the
 * manager can build the form when that name is asked for.
 */
#include "screens/LevelEndForms.h"

#include "screens/UIFormGoal.h"
#include "screens/UIFormMore5.h"
#include "screens/UIFormPause.h"
#include "screens/UIFormRetry.h"
#include "screens/UIFormStandby.h"
#include "screens/UIFormWin.h"
#include "zubCore/UIManager.h"

namespace zub {

void registerLevelEndForms() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    // The creators are passed, not called: no form is built here, and registering must precede
    // opening by name.
    ui->registerUIFormCreateFunc(UIFormStandby::FORM_NAME, qz::CreateSimpleT<UIFormStandby>::create);
    ui->registerUIFormCreateFunc(UIFormPause::FORM_NAME, qz::CreateSimpleT<UIFormPause>::create);
    ui->registerUIFormCreateFunc(UIFormRetry::FORM_NAME, qz::CreateSimpleT<UIFormRetry>::create);
    ui->registerUIFormCreateFunc(UIFormMore5::FORM_NAME, qz::CreateSimpleT<UIFormMore5>::create);
    ui->registerUIFormCreateFunc(UIFormWin::FORM_NAME, qz::CreateSimpleT<UIFormWin>::create);
    ui->registerUIFormCreateFunc(UIFormGoal::FORM_NAME, qz::CreateSimpleT<UIFormGoal>::create);
}

}  // namespace zub
