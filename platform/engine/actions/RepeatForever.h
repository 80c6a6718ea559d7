#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an interval action again and again and is never done. Time left over when a pass ends
// carries into the next one. Inside another composite it lasts one pass of its action.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    void update(float t) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;
};

}  // namespace eng
