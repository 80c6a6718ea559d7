/*
 * Keeps separate generators for the rules and for the looks, so draws from one leave the other's
 * sequence alone. The splitmix64 states are guarded by a mutex each; the twisters are handed out
 * by reference with no lock.
 */
#include "os/Random.h"

#include <cstdint>
#include <mutex>

namespace sys {

namespace {

// splitmix64: small, fast and well mixed; the top 31 bits of each step are the result.
struct RandState {
    std::mutex mutex;
    uint64_t state = 1;
};

RandState& randState() {
    static RandState generator;
    return generator;
}

RandState& looksState() {
    static RandState generator;
    return generator;
}

int next(RandState& generator) {
    std::lock_guard<std::mutex> lock(generator.mutex);
    uint64_t z = (generator.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Dropping 33 of 64 bits leaves 31, so the result is never negative.
    return static_cast<int>(z >> 33);
}

void seed(RandState& generator, unsigned value) {
    std::lock_guard<std::mutex> lock(generator.mutex);
    generator.state = value;
}

}  // namespace

int rand() {
    return next(randState());
}

void srand(unsigned value) {
    seed(randState(), value);
}

int looksRand() {
    return next(looksState());
}

void looksSrand(unsigned value) {
    seed(looksState(), value);
}

std::mt19937& looksEngine() {
    static std::mt19937 engine;
    return engine;
}

std::mt19937& sharedEngine() {
    static std::mt19937 engine;
    return engine;
}

std::minstd_rand clockSeededMinstd() {
    uint32_t seed = tickMicros() % std::minstd_rand::modulus;
    // A multiplicative generator would stay at 0, so a tick of 2147483647, with remainder 0, seeds
    // 1.
    return std::minstd_rand(seed == 0 ? 1 : seed);
}

}  // namespace sys
