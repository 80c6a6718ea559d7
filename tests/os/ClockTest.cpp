/*
 * Checks the clock functions with time frozen, shifted or running, and the calendar under a fixed
 * time zone. The settings made through the seam are shared by the whole process, so the fixture
 * resets them after each test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "os/Clock.h"
#include "os/Seam.h"

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { sys::Seam::reset(); }
};

TEST_F(ClockTest, FrozenClocksAnswerTheFrozenValue) {
    const int64_t micros = 1700000000123456;
    sys::Seam::freezeClock(micros);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sys::nowMicros(), micros);
        EXPECT_EQ(sys::time(), 1700000000);
        // The tick count is the low 32 bits of the microseconds, so it wraps.
        EXPECT_EQ(sys::tickMicros(), static_cast<uint32_t>(micros & 0xffffffff));
        EXPECT_DOUBLE_EQ(sys::nowSeconds(), 1700000000.123456);
    }
    sys::Seam::advanceClock(86400LL * 1000000);
    EXPECT_EQ(sys::time(), 1700000000 + 86400);
}

// One microsecond before the epoch is second -1; plain integer division would give 0.
TEST_F(ClockTest, SecondsRoundDownBeforeTheEpoch) {
    sys::Seam::freezeClock(-1);
    EXPECT_EQ(sys::time(), -1);
    sys::Seam::freezeClock(999999);
    EXPECT_EQ(sys::time(), 0);
}

TEST_F(ClockTest, RunningClockFollowsTheSystemAndCanBeShifted) {
    auto system =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_FALSE(sys::Seam::isClockFrozen());
    // The two clocks are read one after the other, hence the tolerance of five seconds.
    EXPECT_NEAR(static_cast<double>(sys::time()), static_cast<double>(system), 5.0);
    sys::Seam::advanceClock(3600LL * 1000000);
    EXPECT_NEAR(static_cast<double>(sys::time()), static_cast<double>(system + 3600), 5.0);
}

TEST_F(ClockTest, FixedTimeZoneGivesAFixedCalendar) {
    sys::Seam::fixTimeZone(2 * 3600);
    // 259200 - 3600 is 23:00 UTC on 3 January; two hours more cross midnight.
    std::tm day = sys::localTime(86400 * 3 - 3600);  // 4 January 1970, 01:00 at UTC+2
    EXPECT_EQ(day.tm_year, 70);
    EXPECT_EQ(day.tm_mon, 0);
    EXPECT_EQ(day.tm_mday, 4);
    EXPECT_EQ(day.tm_hour, 1);
    EXPECT_EQ(day.tm_wday, 0);  // a Sunday
}

}  // namespace
