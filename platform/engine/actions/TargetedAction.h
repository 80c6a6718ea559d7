#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an action on another node than the one it was run on. Holds a reference to that node.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool initWithTarget(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;

    Node* getForcedTarget() const { return _forcedTarget; }
    FiniteTimeAction* getAction() const { return _action; }

private:
    Node* _forcedTarget = nullptr;
    FiniteTimeAction* _action = nullptr;
};

}  // namespace eng
