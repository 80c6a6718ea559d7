// The level form's handling of the developer panel's events.
#include <algorithm>
#include <cstdint>
#include <map>

#include "app/CinderpodBible.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "board/LevelManager.h"
#include "screens/UIFormGame.h"
#include "turn/AutoAttackLogic.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace zub {

namespace {

// Auto-play that repeats levels owns the level number.
bool levelIsFree() { return GamePlayConfig::attack.repeats == 0; }

}  // namespace

// Both registrations name this form as owner, and both handlers hold a raw pointer to it, so
// neither may be called once the form is gone.
void UIFormGame::attachDeveloperEvents() {
    CinderpodBible::attachJumpLevel(this, [this](int level) { onDeveloperJump(level); });
    CinderpodBible::attachCustomEvent(this, [this](const std::string& name, int value) { onDeveloperEvent(name, value); });
}

// The panel's number becomes _level as given; the bounds that stepLevel keeps do not apply here,
// so the caller has to pass a level that exists.
void UIFormGame::onDeveloperJump(int level) {
    if (!levelIsFree()) return;
    _level = level;
    replayGame();
}

// The handlers capture nothing and get the form as an argument. The map is static and built on the
// first call, so a captured form would stay bound to it for later forms too.
void UIFormGame::onDeveloperEvent(const std::string& name, int value) {
    using Handler = void (*)(UIFormGame*, int);
    // The one-step entry passes a difference, not a target: with 12 moves left it calls addMoves
    // with -11.
    static const std::map<std::string, Handler> handlers = {
        {CinderpodBible::EVENT_NEXT_LEVEL, [](UIFormGame* form, int) { form->stepLevel(1); }},
        {CinderpodBible::EVENT_LAST_LEVEL, [](UIFormGame* form, int) { form->stepLevel(-1); }},
        {CinderpodBible::EVENT_ADD_STEP, [](UIFormGame* form, int v) { if (form->_logic) form->_logic->addMoves(v); }},
        {CinderpodBible::EVENT_SUB_TARGET, [](UIFormGame* form, int v) { form->addToGoals(v); }},
        {CinderpodBible::EVENT_LEVEL_ONE_TARGET, [](UIFormGame* form, int) { form->goalsOfOne(); }},
        {CinderpodBible::EVENT_LEVEL_ONE_STEP,
         [](UIFormGame* form, int) { if (form->_logic) form->_logic->addMoves(1 - form->_logic->movesLeft); }},
        {CinderpodBible::EVENT_RETREAT,
         [](UIFormGame* form, int) {
             // Without a board view or its controller the event does nothing.
             InteractionController* controller = form->_boardView ? form->_boardView->getInteractionController() : nullptr;
             if (controller) controller->useProps(RETREAT_BOOSTER, {});
         }},
        {CinderpodBible::EVENT_REPLAY, [](UIFormGame* form, int) { form->replayGame(); }},
        {CinderpodBible::EVENT_AUTO_ATTACK, [](UIFormGame* form, int) { form->autoMove(true); }},
        {CinderpodBible::EVENT_AUTO_ATTACK_ONCE, [](UIFormGame* form, int) { form->autoMove(false); }},
    };
    // A name without an entry is ignored.
    const auto found = handlers.find(name);
    if (found != handlers.end()) found->second(this, value);
}

// Next goes on only while the level after it is below the count of levels; last stops at 1.
void UIFormGame::stepLevel(int delta) {
    if (!levelIsFree()) return;
    const int count = static_cast<int>(LevelManager::getInstance()->size());
    // With a count of 100, next moves from 98 to 99 and is refused at 99, since 99 + 1 is not
    // below 100.
    if (delta > 0 && _level + 1 >= count) return;
    if (delta < 0 && _level <= 1) return;
    _level += delta;
    replayGame();
}

void UIFormGame::addToGoals(int amount) {
    if (!_logic) return;
    for (GameTarget& goal : _logic->targets.targets) {
        // Finished goals are left alone. For the others the sum is taken in 64 bits, so a huge
        // amount cannot overflow before it is capped: 7 of 10 plus 5 gives 10, not 12.
        if (goal.count >= goal.total) continue;
        goal.count = static_cast<int32_t>(std::min<int64_t>(int64_t(goal.count) + amount, goal.total));
    }
    refreshTopUI();
}

void UIFormGame::goalsOfOne() {
    if (!_logic) return;
    // A goal at 0 of 20 becomes 0 of 1; finished goals keep their totals.
    for (GameTarget& goal : _logic->targets.targets)
        if (goal.count < goal.total) goal.total = 1;
    refreshTopUI();
}

void UIFormGame::autoMove(bool needsSwitch) {
    // A move is started only while the logic waits for one. The repeating event also needs
    // auto-play switched on, while the single one passes false and skips that test.
    if (!_logic || !_logic->waiting) return;
    if (needsSwitch && !GamePlayConfig::attack.enabled) return;
    AutoAttackLogic::attack(_logic);
}

}  // namespace zub
