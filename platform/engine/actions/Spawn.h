#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs its actions side by side and lasts as long as the longest. A shorter child finishes
// (update(1), stop) when its own time is up; a child of no duration fires on the first update.
// The longest children follow time unclamped, so overshooting eases reach them.
class Spawn : public ActionInterval {
public:
    // Null entries are left out; an empty list answers null.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Time runs backwards, so a shorter child's reverse waits until the end of the spawn.
    // Null when a child cannot be reversed.
    Spawn* reverse() const override;

    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

private:
    void updateChild(size_t index, double time);
    void finishChild(size_t index);

    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _open;
};

}  // namespace eng
