#pragma once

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

private:
    friend class SingletonT<UIManager>;
    UIManager() = default;

    std::vector<std::string> _requested;
};

}  // namespace qz
