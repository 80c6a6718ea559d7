#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Blinks the node a number of times: each blink is hidden for its first half and shown for its
// second. When it stops, the node's visibility is put back as it was at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned blinks);
    bool initWithDuration(float duration, unsigned blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    unsigned _blinks = 0;
    bool _originalVisible = true;
};

}  // namespace eng
