#include "player/UserTagManager.h"

UserTagManager* UserTagManager::instance = nullptr;

UserTagManager* UserTagManager::getInstance() {
    if (!instance) instance = new UserTagManager();
    return instance;
}

void UserTagManager::load() {
    model->load();
    model->launch();
}
