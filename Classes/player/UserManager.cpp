#include "player/UserManager.h"

UserManager* UserManager::getInstance() {
    static UserManager* instance = new UserManager();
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
