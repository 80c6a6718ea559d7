#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "zubCore/SingletonT.h"

namespace eng {
class Node;
}

namespace qz {

// The framework's form manager. Until the form registry lands no form is
// registered, so opening a form by name answers null; the names asked for
// are kept so that callers can be checked.
class UIManager : public SingletonT<UIManager> {
public:
    eng::Node* popUpFormByName(const std::string& name, bool animated);
    const std::vector<std::string>& requestedForms() const { return _requested; }

    // Refresh events: the functions registered under a name run when it is raised. Raised
    // deferred, a name is queued once however often it is raised and its functions run at the
    // scheduler's next pass; otherwise they run at once.
    void registerUIRefreshFunction(const std::string& name, std::function<void()> function);
    void callUIRefreshFunctionsWithName(const std::string& name, bool deferred);

private:
    void runQueued();

    std::map<std::string, std::vector<std::function<void()>>> _refreshFunctions;
    std::vector<std::string> _queued;

    friend class SingletonT<UIManager>;
    UIManager() = default;

    std::vector<std::string> _requested;
};

}  // namespace qz
