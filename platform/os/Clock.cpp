/*
 * Derives the clocks from nowMicros, which prefers Seam's frozen value and otherwise adds Seam's
 * offset to the system clock.
 */
#include "os/Clock.h"

#include <chrono>

#include "os/Seam.h"

namespace sys {

int64_t nowMicros() {
    int64_t frozen = 0;
    if (Seam::frozenMicros(frozen)) return frozen;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() + Seam::clockOffset();
}

// Rounds down on both sides of zero: -1 microsecond gives -1, and -1000001 gives -2.
int64_t time() {
    int64_t micros = nowMicros();
    // Floor, so a time just before the epoch is second -1, not 0.
    return micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
}

// Wraps about every 71.6 minutes.
uint32_t tickMicros() {
    return static_cast<uint32_t>(static_cast<uint64_t>(nowMicros()));
}

double nowSeconds() {
    return static_cast<double>(nowMicros()) / 1e6;
}

std::tm localTime(int64_t unixSeconds) {
    std::tm out{};
    int offset = 0;
    if (Seam::fixedTimeZone(offset)) {
        // Shifted seconds read as UTC give the zone's calendar: 0 with offset 3600 reads 01:00.
        std::time_t shifted = static_cast<std::time_t>(unixSeconds + offset);
        gmtime_r(&shifted, &out);
    } else {
        std::time_t t = static_cast<std::time_t>(unixSeconds);
        localtime_r(&t, &out);
    }
    return out;
}

}  // namespace sys
