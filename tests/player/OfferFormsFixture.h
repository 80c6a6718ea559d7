#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/SettingsStore.h"
#include "os/Seam.h"
#include "tests/zubCore/FormFixtures.h"

namespace m3test {

// The timed offers at a frozen clock, with the forms they look for ("map", their pop-ups) loadable
// and a probe form that records the refresh events raised.
class OfferFormsTest : public fwtest::FormTest {
protected:
    static constexpr int NOW = 1700000000;  // 2023-11-14 22:13:20 UTC

    void SetUp() override {
        FormTest::SetUp();
        sys::Seam::freezeClock(static_cast<int64_t>(NOW) * 1000000);
        const char* plain = R"([{"name": "or1", "type": 21}])";
        ASSERT_TRUE(load({{"map", plain},
                          {"bank_02", plain},
                          {"bank", plain},
                          {"first_gift", plain},
                          {"tips_pay", plain},
                          {"probe", plain}}));
        ui()->initUISystem(scene);
        probe = ui()->runWithFormByName("probe", 3);
        ASSERT_NE(probe, nullptr);
    }

    void listen(const std::vector<std::string>& events) {
        for (const std::string& event : events) {
            ui()->registerUIRefreshFunctionWithName(event, probe, [this, event] { raised.push_back(event); });
        }
    }
    static void advance(int seconds) { sys::Seam::advanceClock(static_cast<int64_t>(seconds) * 1000000); }
    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
    // Enough frames for one 0.1 s check and the deferred events after it.
    void oneCheck() { frames(8); }

    qz::UIBase* probe = nullptr;
    std::vector<std::string> raised;
};

}  // namespace m3test
