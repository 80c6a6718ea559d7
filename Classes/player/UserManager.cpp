#include "player/UserManager.h"

#include "os/ProcessRegistry.h"

UserManager* UserManager::getInstance() {
    // Never destroyed, and reset in place: callers keep the pointer.
    static UserManager* instance = [] {
        auto* made = new UserManager();
        sys::ProcessRegistry::enlistValue("UserManager", &UserManager::resetInstance);
        return made;
    }();
    return instance;
}

void UserManager::resetInstance() {
    *getInstance() = UserManager();
}

int UserManager::getUserPropNumber(int item) const {
    auto it = _props.find(item);
    return it == _props.end() ? 0 : it->second;
}

void UserManager::setUserPropNumber(int item, int count) {
    _props[item] = count;
}
