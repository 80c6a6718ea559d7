#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Plays an action backwards in time: update(t) runs it at 1 - t. A move by an offset so jumps
// there at the start and glides back to where the node was.
class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(FiniteTimeAction* action);
    bool initWithAction(FiniteTimeAction* action);
    ~ReverseTime() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ReverseTime* clone() const override;
    // Reversing the reversal gives the action itself (a copy; an instant comes in a sequence).
    ActionInterval* reverse() const override;

    FiniteTimeAction* getAction() const { return _action; }

private:
    FiniteTimeAction* _action = nullptr;
};

}  // namespace eng
