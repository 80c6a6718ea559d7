#pragma once

#include <cstdint>
#include <ctime>

namespace sys {

// The clocks the game reads. Each answers the frozen value while Seam has frozen the clock, and is
// shifted by Seam::advanceClock otherwise.

// Unix time in whole seconds.
int64_t time();
// Microseconds since the epoch, low 32 bits (the seed of the minimal-standard shuffles).
uint32_t tickMicros();
// Microseconds since the epoch.
int64_t nowMicros();
// Seconds since the epoch, with the microseconds as the fraction.
double nowSeconds();
// The local calendar for a Unix time; in the zone fixed by Seam::fixTimeZone when one is fixed.
std::tm localTime(int64_t unixSeconds);

}  // namespace sys
