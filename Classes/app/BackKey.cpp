/*
 * Turns a released back key into one step by matching the open pop-ups against an ordered rule
 * table. decide only reads UIManager and returns its answer; closeByName and closeStandby do the
 * closing.
 */
#include "app/BackKey.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/Node.h"
#include "screens/UIFormStandby.h"
#include "zubCore/UIManager.h"

namespace zub {

const std::vector<BackKey::Rule>& BackKey::mapRules() {
    static const std::vector<Rule> rules = {
        {"rate_us", Step::Close},    {"setting", Step::Close},
        {"rank", Step::Close},       {"tips_cover", Step::Close},
        {UIFormStandby::FORM_NAME, Step::CloseStandby},
    };
    return rules;
}

// Has no rule for "rank" or "tips_cover", so decide answers Nothing while only one of those is
// open.
const std::vector<BackKey::Rule>& BackKey::levelRules() {
    static const std::vector<Rule> rules = {
        {"rate_us", Step::Close},
        {"setting", Step::Close},
        {UIFormStandby::FORM_NAME, Step::CloseStandby},
    };
    return rules;
}

BackKey::Decision BackKey::decide(const std::vector<Rule>& rules) {
    const qz::UIManager* ui = qz::UIManager::getInstance();
    for (const Rule& rule : rules)
        if (ui->isPopUpFormExit(rule.popUp)) return {rule.step, rule.popUp};
    // No rule matched: a pop-up outside the table still keeps the scene from being left.
    return {ui->isPopUpFormExit() ? Step::Nothing : Step::Leave, std::string()};
}

void BackKey::closeByName(const std::string& name) {
    if (qz::UIBase* form = qz::UIManager::getInstance()->getPopUpForm<qz::UIBase>(name)) form->runOutAction();
}

void BackKey::closeStandby(bool exitRank) {
    auto* standby = qz::UIManager::getInstance()->getPopUpForm<UIFormStandby>(UIFormStandby::FORM_NAME);
    // Tested before the rank button's exit, so a form in flight starts neither animation.
    if (!standby || standby->isFlying()) return;
    if (exitRank) standby->exitRankBtAni();
    standby->runOutAction();
}

void BackKey::listen(eng::Node* scene, std::function<void(eng::KeyCode)> onRelease) {
    if (!scene || !onRelease) return;
    eng::EventListenerKeyboard* listener = eng::EventListenerKeyboard::create();
    // Every released key arrives here, so telling the back key from the others is up to onRelease.
    listener->onKeyReleased = [onRelease](eng::KeyCode code, eng::Event*) { onRelease(code); };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

}  // namespace zub
