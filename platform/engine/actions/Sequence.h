#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs its actions one after another. Time moving past a child finishes it (update(1), stop);
// a child of no duration (an instant call, a 0-s action) fires when time reaches its place,
// at most once per run, so an ease that swings time back and forth never repeats a call.
// Time swinging back never reopens a finished child: the child last started follows time,
// also below 0 or above 1, so overshooting eases reach into the first and last child.
class Sequence : public ActionInterval {
public:
    // Null entries are left out; an empty list answers null.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    // Null when a child cannot be reversed.
    Sequence* reverse() const override;

    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

private:
    double snapToBoundary(double time) const;
    bool isLast(size_t index) const { return index + 1 == _actions.size(); }
    bool hasPassed(size_t index, double time) const;
    void openNext(double time);
    void finishOpen();

    std::vector<FiniteTimeAction*> _actions;
    std::vector<double> _begins;  // start time of each child
    double _total = 0.0;          // the children's summed time; the float duration may fall short of it
    long _current = -1;           // the child started last
    bool _currentOpen = false;    // it has not been stopped yet
};

}  // namespace eng
