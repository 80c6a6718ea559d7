#pragma once

namespace zub {

// Base of the configuration records built from the editor tables at start; they never change after.
class RDDelegate {
public:
    virtual bool init() = 0;
    virtual ~RDDelegate() = default;
};

}  // namespace zub
