#pragma once

#include <memory>

namespace qz {

// The liveness token of a control: closures posted for later hold a weak reference to it and do
// nothing once the control, which owns the only strong one, has gone.
class SelfWatcher {
public:
    static std::shared_ptr<SelfWatcher> create() { return std::make_shared<SelfWatcher>(); }
};

using SelfWatcherRef = std::weak_ptr<SelfWatcher>;

}  // namespace qz
