/*
 * Fills the skill use form with a booster's two texts and shows either its two buttons or its
 * note, as the way decides. initWith hides all three first, so initWithProp has to come after it
 * and just switches on what is needed. The use handler reads _useCallback at the tap, so
 * setUseCallback may come before or after initWithProp.
 */
#include "app/UIFormItemUse.h"

#include "player/Prop.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

void setShown(qz::UIBase* control, bool on) {
    // Lets callers pass a lookup result straight in, found or not.
    if (!control) return;
    control->setVisible(on);
    control->setEnableUserTouch(on);
}

}  // namespace

// The layout cannot start a control hidden; the way decides which of the three show.
bool UIFormItemUse::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    for (const char* name : {"bt1", "bt2", "or5"}) setShown(findChildByName(FORM_NAME, name), false);
    return true;
}

void UIFormItemUse::initWithProp(const Prop* booster, int way) {
    _prop = booster;
    if (booster) {
        if (auto* label = findChildByName<qz::UILabelBase>(FORM_NAME, "tb1")) label->setString(booster->name);
        if (auto* label = findChildByName<qz::UILabelBase>(FORM_NAME, "tb2")) label->setString(booster->textB);
    }
    if (way != SKILL_AT_ONCE) {
        // Made visible only: its touch, switched off in initWith, stays off.
        if (qz::UIBase* note = findChildByName(FORM_NAME, "or5")) note->setVisible(true);
        return;
    }
    if (auto* use = findChildByName<qz::UIButton>(FORM_NAME, "bt1")) {
        setShown(use, true);
        use->setTouchEndCallback([this](qz::UIBase*) {
            if (_useCallback) _useCallback();
        });
    }
    if (auto* clear = findChildByName<qz::UIButton>(FORM_NAME, "bt2")) {
        setShown(clear, true);
        clear->setTouchEndCallback(
            [](qz::UIBase*) { qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(CLEAR_EVENT, true); });
    }
    // Reached for way 1 alone, where the buttons are in use; the other ways leave the touch of
    // "or1" as it was.
    if (qz::UIBase* cover = findChildByName(FORM_NAME, "or1")) cover->setEnableUserTouch(false);
}

}  // namespace zub
