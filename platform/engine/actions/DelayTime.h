#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Waits out its duration and changes nothing.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    void update(float t) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace eng
