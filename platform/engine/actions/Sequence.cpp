/*
 * Maps one normalised time onto children laid end to end. Init sums the durations into begin
 * times; starting only resets the position, and update starts the children as time reaches them.
 * Each update snaps time to a boundary, finishes the open child if time has passed it, opens
 * further children, then hands the one still open its share of time. At most one child is open at
 * once. A child may stop the sequence from inside a call, so _target is checked again afterwards.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"

namespace eng {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    return finishCreate(sequence, sequence->initWithActions(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

// Each begin is the sum of the durations before it: 1 s, an instant call and 2 s give begins 0, 1,
// 1 and total 3. The destructor releases what is retained here.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        _actions.push_back(action);
        _begins.push_back(total);
        total += action->getDuration();
    }
    _total = total;
    return !_actions.empty() && initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) action->release();
}

void Sequence::startWithTarget(Node* target) {
    if (_currentOpen) _actions[static_cast<size_t>(_current)]->stop();  // restarted without a stop
    ActionInterval::startWithTarget(target);
    _current = -1;
    _currentOpen = false;
}

void Sequence::stop() {
    if (_currentOpen) {
        // Cleared first, so a stop that comes back in from the child does not stop it twice.
        _currentOpen = false;
        _actions[static_cast<size_t>(_current)]->stop();
    }
    ActionInterval::stop();
}

// Ten children of 0.1f sum to about 1.000000015 while the float duration rounds to 1.0, so without
// the snap an instant call after them would not be reached.
double Sequence::snapToBoundary(double time) const {
    double epsilon = TIME_EPSILON * std::max(1.0, static_cast<double>(_duration));
    // The end is the summed time, so the last children are reached, not missed by rounding.
    if (std::fabs(time - _duration) <= epsilon) return _total;
    for (double begin : _begins)
        if (std::fabs(time - begin) <= epsilon) return begin;
    return time;
}

// Finishes the open child; the child may stop this sequence on the way.
void Sequence::finishOpen() {
    FiniteTimeAction* action = _actions[static_cast<size_t>(_current)];
    action->update(1.0f);
    if (!_target) return;
    _currentOpen = false;
    action->stop();
}

// A last child with a duration never counts as passed: it stays open and takes times beyond the
// end until stop().
bool Sequence::hasPassed(size_t index, double time) const {
    if (_actions[index]->getDuration() <= 0.0f) return true;
    return !isLast(index) && time >= _begins[index] + _actions[index]->getDuration();
}

// Starts the next child and finishes it at once when time has already passed it.
void Sequence::openNext(double time) {
    size_t index = static_cast<size_t>(++_current);
    _actions[index]->startWithTarget(_target);
    _currentOpen = true;  // so a stop from inside the child reaches it
    if (hasPassed(index, time)) finishOpen();
}

void Sequence::update(float t) {
    if (!_target) return;
    double time = snapToBoundary(static_cast<double>(t) * _duration);
    if (_currentOpen && hasPassed(static_cast<size_t>(_current), time)) {
        finishOpen();
        if (!_target) return;
    }
    while (!_currentOpen && _current + 1 < static_cast<long>(_actions.size())) {
        size_t next = static_cast<size_t>(_current + 1);
        // The first child opens on the first update even when an ease starts below 0.
        bool reached = time >= _begins[next] || (next == 0 && _actions[0]->getDuration() > 0.0f);
        if (!reached) break;
        openNext(time);
        if (!_target) return;
    }
    if (!_currentOpen) return;
    size_t index = static_cast<size_t>(_current);
    // The divisor is above 0, as openNext finishes a child of no duration at once. With durations
    // 1, 0, 2, time 1.5 gives (1.5 - 1) / 2 = 0.25.
    double local = (time - _begins[index]) / _actions[index]->getDuration();
    _actions[index]->update(static_cast<float>(local));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions) copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* action = (*it)->reverse();
        if (!action) return nullptr;
        reversed.push_back(action);
    }
    return create(reversed);
}

}  // namespace eng
