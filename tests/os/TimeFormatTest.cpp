/*
 * Checks time formatting under a fixed time zone: Monday-based week numbers around the new year,
 * the printed offset, and formats that yield an empty string. The zone is shared state that
 * outlasts a test, so each test whose result depends on it sets it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "os/Seam.h"
#include "os/TimeFormat.h"

namespace {

struct WeekCase {
    int64_t unixSeconds;
    // Seconds east of UTC; negative is west.
    int zoneOffset;
    const char* expected;  // "%Y-%m-%d %W"
};

class WeekOfYear : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekOfYear, CountsMondayWeeksInTheFixedZone) {
    sys::Seam::fixTimeZone(GetParam().zoneOffset);
    EXPECT_EQ(sys::formatTime("%Y-%m-%d %W", GetParam().unixSeconds), GetParam().expected);
}

// Days before the year's first Monday are week 00. 2024 began on a Monday, so its last Monday, 30
// December, opens week 53.
INSTANTIATE_TEST_SUITE_P(
    YearBoundaries, WeekOfYear,
    ::testing::Values(WeekCase{1672574400, 0, "2023-01-01 00"},      // a Sunday before the first Monday
                      WeekCase{1672660800, 0, "2023-01-02 01"},      // the first Monday
                      WeekCase{1735687800, 0, "2024-12-31 53"},      // 23:30 UTC
                      WeekCase{1735687800, 3600, "2025-01-01 00"},   // the same instant an hour east
                      WeekCase{1735691400, -3600, "2024-12-31 53"},  // 00:30 UTC an hour west
                      WeekCase{1483185600, 0, "2016-12-31 52"}));

TEST(TimeFormat, ShowsTheFixedZoneOffset) {
    sys::Seam::fixTimeZone(-5 * 3600);
    EXPECT_EQ(sys::formatTime("%H:%M %z", 1735689600), "19:00 -0500");
}

TEST(TimeFormat, EmptyAndRunawayFormatsGiveNothing) {
    EXPECT_EQ(sys::formatTime("", 0), "");
    std::string huge;
    // Four digits per year make 8000 characters.
    for (int i = 0; i < 2000; ++i) huge += "%Y";
    EXPECT_EQ(sys::formatTime(huge, 0), "");
    EXPECT_EQ(sys::formatTime("plain", 0), "plain");
}

}  // namespace
