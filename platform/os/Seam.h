#pragma once

#include <cstdint>

namespace sys {

// The one place tests and the command-line program pin the random sources and the clocks, so that
// runs with the same seed repeat exactly.
class Seam {
public:
    // Seeds rand() and the shared engine with seed, freezes the clocks at frozenMicrosFor(seed) and
    // fixes the calendar at UTC.
    static void seedAll(unsigned seed);
    static int64_t frozenMicrosFor(unsigned seed);

    static void freezeClock(int64_t micros);
    // Moves a frozen clock; shifts a running one.
    static void advanceClock(int64_t micros);
    static void unfreezeClock();
    static bool isClockFrozen();

    // The local calendar becomes UTC plus offsetSeconds.
    static void fixTimeZone(int offsetSeconds);

    // Back to the process's start: running clocks, system time zone, default seeds.
    static void reset();

    // Read by the clocks.
    static bool frozenMicros(int64_t& micros);
    static int64_t clockOffset();
    static bool fixedTimeZone(int& offsetSeconds);
};

}  // namespace sys
