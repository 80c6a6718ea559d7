/*
 * Holds the clock and time zone overrides in atomics that the clock functions read, and seeds the
 * random sources along with them. reset is enlisted in ProcessRegistry, so resetAll undoes the
 * overrides too.
 */
#include "os/Seam.h"

#include <atomic>

#include "os/ProcessRegistry.h"
#include "os/Random.h"

namespace sys {

namespace {

// A fixed base in September 2020, so frozen times look like real ones.
constexpr int64_t kBaseSeconds = 1600000000;
constexpr unsigned kSecondsSpread = 100000000;
constexpr int64_t kMicrosPerSecond = 1000000;

std::atomic<bool> gFrozen{false};
std::atomic<int64_t> gFrozenMicros{0};
std::atomic<int64_t> gOffsetMicros{0};
std::atomic<bool> gZoneFixed{false};
std::atomic<int> gZoneOffset{0};

const bool gEnlisted = ProcessRegistry::enlistValue("sys::Seam", &Seam::reset);

}  // namespace

// Seed 123456789 gives second 1623456789 and microsecond 456789.
int64_t Seam::frozenMicrosFor(unsigned seed) {
    int64_t seconds = kBaseSeconds + seed % kSecondsSpread;
    return seconds * kMicrosPerSecond + seed % kMicrosPerSecond;
}

void Seam::seedAll(unsigned seed) {
    srand(seed);
    sharedEngine().seed(seed);
    looksSrand(seed);
    looksEngine().seed(seed);
    freezeClock(frozenMicrosFor(seed));
    fixTimeZone(0);
}

void Seam::freezeClock(int64_t micros) {
    // The value goes in before the flag, so a thread that sees this flag set does not read an
    // older value.
    gFrozenMicros = micros;
    gFrozen = true;
}

void Seam::advanceClock(int64_t micros) {
    if (gFrozen) {
        gFrozenMicros += micros;
    } else {
        gOffsetMicros += micros;
    }
}

void Seam::unfreezeClock() {
    // Time advanced while frozen is not carried over; the clock returns to system time plus the
    // offset gathered while running.
    gFrozen = false;
}

bool Seam::isClockFrozen() {
    return gFrozen;
}

void Seam::fixTimeZone(int offsetSeconds) {
    gZoneOffset = offsetSeconds;
    gZoneFixed = true;
}

void Seam::reset() {
    gFrozen = false;
    gFrozenMicros = 0;
    gOffsetMicros = 0;
    gZoneFixed = false;
    gZoneOffset = 0;
    // Matches the generator's initial state of 1, so draws repeat those of a fresh process.
    srand(1);
    sharedEngine().seed(std::mt19937::default_seed);
    looksSrand(1);
    looksEngine().seed(std::mt19937::default_seed);
}

bool Seam::frozenMicros(int64_t& micros) {
    if (!gFrozen) return false;
    micros = gFrozenMicros;
    return true;
}

int64_t Seam::clockOffset() {
    return gOffsetMicros;
}

bool Seam::fixedTimeZone(int& offsetSeconds) {
    if (!gZoneFixed) return false;
    offsetSeconds = gZoneOffset;
    return true;
}

}  // namespace sys
