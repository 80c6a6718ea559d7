/*
 * Carries out each action's single effect in update and ignores the time passed in, so every
 * update call repeats the effect. The init functions only store settings, and clone builds a new
 * action from them. Actions that change the node skip the work when there is no target. Reversing
 * swaps Show and Hide; the others reverse to an action of their own kind.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    return finishCreate(action, action->initWithFunction(std::move(function)));
}

bool CallFunc::initWithFunction(std::function<void()> function) {
    _function = std::move(function);
    return true;
}

void CallFunc::update(float) {
    // Calling an empty std::function throws std::bad_function_call, so an action created without a
    // function does nothing instead.
    if (_function) _function();
}

// Copies the std::function with its captures: captured values are duplicated, while captured
// pointers and references still lead to the same objects.
CallFunc* CallFunc::clone() const {
    return create(_function);
}
// A call has no opposite, so a reversed sequence runs the same function again.
CallFunc* CallFunc::reverse() const {
    return clone();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    return finishCreate(action, action->initWithFunction(std::move(function)));
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> function) {
    _function = std::move(function);
    return true;
}

void CallFuncN::update(float) {
    if (_function) _function(_target);
}

CallFuncN* CallFuncN::clone() const {
    return create(_function);
}
CallFuncN* CallFuncN::reverse() const {
    return clone();
}

Show* Show::create() {
    return finishCreate(new Show(), true);
}

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Show* Show::clone() const {
    return create();
}
// Hides the node whatever its visibility was before the Show ran; no earlier state is kept.
ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return finishCreate(new Hide(), true);
}

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

Hide* Hide::clone() const {
    return create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return finishCreate(new ToggleVisibility(), true);
}

void ToggleVisibility::update(float) {
    // Depends on the current state, so a second update would undo the first: this must run exactly
    // once per pass.
    if (_target) _target->setVisible(!_target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}
// A toggle is its own opposite: applied twice, it gives back the first visibility.
ToggleVisibility* ToggleVisibility::reverse() const {
    return create();
}

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    return finishCreate(action, action->initWithPosition(position));
}

bool Place::initWithPosition(const Vec2& position) {
    _position = position;
    return true;
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

Place* Place::clone() const {
    return create(_position);
}
// Puts the node at the same position again, since the place it was moved from is not recorded.
Place* Place::reverse() const {
    return clone();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    return finishCreate(action, action->init(cleanup));
}

// The flag is kept until update, where it is passed on to removeFromParentAndCleanup.
bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    // The node may be gone once this returns; touch nothing after it.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

RemoveSelf* RemoveSelf::clone() const {
    return create(_cleanup);
}
// Removal is not undone by reversing: the reversed action removes the node as well, with the same
// cleanup flag.
RemoveSelf* RemoveSelf::reverse() const {
    return clone();
}

}  // namespace eng
