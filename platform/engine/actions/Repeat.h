#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an action a number of times back to back. Each pass restarts the action on the target
// (stop, then start), so a By action adds up and a To action replays. Passes only count
// forward; the last pass stays open until the repeat stops. 0 times does nothing.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned getTimes() const { return _times; }

private:
    void openPass();
    void closePass();

    FiniteTimeAction* _inner = nullptr;
    unsigned _times = 0;
    unsigned _pass = 0;  // the pass running now
    bool _innerOpen = false;
};

}  // namespace eng
