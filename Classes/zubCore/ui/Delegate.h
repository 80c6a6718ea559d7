#pragma once

#include <functional>
#include <vector>

namespace qz {

// A multicast of functions taking the sender; += adds, call runs them in order of adding.
template <class Sender>
class Delegate {
public:
    using Function = std::function<void(Sender*)>;

    Delegate& operator+=(Function function) {
        if (function) _functions.push_back(std::move(function));
        return *this;
    }
    void clear() { _functions.clear(); }
    bool empty() const { return _functions.empty(); }
    void operator()(Sender* sender) const {
        // A copy: a function may add to or clear the delegate it is called from.
        const std::vector<Function> functions = _functions;
        for (const auto& function : functions) function(sender);
    }

private:
    std::vector<Function> _functions;
};

}  // namespace qz
