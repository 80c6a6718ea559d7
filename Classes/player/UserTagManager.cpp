#include "player/UserTagManager.h"

#include "os/ProcessRegistry.h"

UserTagManager* UserTagManager::instance = nullptr;

// Lives as long as the process; a process reset starts its history afresh.
UserTagManager* UserTagManager::getInstance() {
    if (!instance) {
        instance = new UserTagManager();
        sys::ProcessRegistry::enlistValue("UserTagManager", [] { instance->init(); });
    }
    return instance;
}

void UserTagManager::load() {
    model->load();
    model->launch();
}
