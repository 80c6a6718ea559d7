/*
 * Drives its children in parallel from one clock. They are all started together, and update turns
 * the shared t into seconds and then into each open child's own t. The _open flags, one per child,
 * tell running children from finished ones, so a finished child gets no further update or stop in
 * that run. A child may stop the spawn from inside a call, so _target is checked before each one.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FinishCreate.h"

namespace eng {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    return finishCreate(spawn, spawn->initWithActions(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        _actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    _open.assign(_actions.size(), false);
    return !_actions.empty() && initWithDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions) action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_open[i]) _actions[i]->stop();  // restarted without a stop
        _actions[i]->startWithTarget(target);
        _open[i] = true;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (_open[i]) {
            _open[i] = false;
            _actions[i]->stop();
        }
    ActionInterval::stop();
}

// When the update stops the spawn, stop() has already closed this child, hence the early return.
void Spawn::finishChild(size_t index) {
    _actions[index]->update(1.0f);
    if (!_target) return;
    _open[index] = false;
    _actions[index]->stop();
}

void Spawn::updateChild(size_t index, double time) {
    double duration = _actions[index]->getDuration();
    // Durations within TIME_EPSILON of the spawn's count as longest and stay open until stop().
    // For children of 1 s and 3 s at t 0.5, time is 1.5: the first finishes, the second gets 0.5.
    // The test for 0 also keeps the division below from dividing by 0.
    bool shorter = duration + TIME_EPSILON < _duration;
    if (duration <= 0.0 || (shorter && time + TIME_EPSILON >= duration))
        finishChild(index);
    else
        _actions[index]->update(static_cast<float>(time / duration));
}

void Spawn::update(float t) {
    double time = static_cast<double>(t) * _duration;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (!_target) return;
        if (_open[i]) updateChild(i, time);
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions) copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : _actions) {
        FiniteTimeAction* back = action->reverse();
        if (!back) return nullptr;
        // What ended early going forward must begin late in reverse: a 1 s child in a 3 s spawn
        // waits 2 s, then runs back.
        float wait = _duration - action->getDuration();
        if (wait > 0.0f) back = Sequence::create({DelayTime::create(wait), back});
        reversed.push_back(back);
    }
    return create(reversed);
}

}  // namespace eng
