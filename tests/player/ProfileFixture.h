#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/SettingsStore.h"
#include "os/Seam.h"
#include "player/UserManager.h"

namespace m3test {

// A fresh install at a frozen clock: an empty settings store and a profile not yet loaded.
class ProfileTest : public ::testing::Test {
protected:
    static constexpr int NOW = 1700000000;

    void SetUp() override { sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000); }

    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
    static UserManager* user() { return UserManager::getInstance(); }

    // The keys of the set calls made by `change`, in order.
    static std::vector<std::string> keysSetBy(void (*change)(UserManager*)) {
        store()->recordSetCalls(true);
        change(user());
        std::vector<std::string> keys;
        for (const auto& call : store()->setCalls()) keys.push_back(call.key);
        store()->recordSetCalls(false);
        return keys;
    }

    // Reads the profile again from the file, as the next start of the app would.
    static void restart() {
        eng::SettingsStore::destroyInstance();
        UserManager::resetInstance();
        user()->load();
    }
};

}  // namespace m3test
