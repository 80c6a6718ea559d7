#pragma once

#include <random>
#include <utility>
#include <vector>

#include "os/Clock.h"
#include "os/Seam.h"

namespace sys {

// The largest value rand() answers; callers scale by it as by the C library's RAND_MAX.
constexpr int RAND_MAX_VALUE = 2147483647;

// The C library's rand()/srand() through a seam: the project's own generator, the same sequence for
// a seed on every platform. Unseeded it behaves as after srand(1), as the C library does.
int rand();
void srand(unsigned seed);

// The same generator, and a Mersenne twister, of the looks alone (the particle library's draws):
// what is drawn never moves the rules' own sources, so a level plays alike drawn or not. Seeded
// with the others (Seam::seedAll).
int looksRand();
void looksSrand(unsigned seed);
std::mt19937& looksEngine();

// The process-wide 32-bit Mersenne twister. It starts from the engine's default seed (5489); the host
// or a test seeds it (Seam::seedAll).
std::mt19937& sharedEngine();

// A minimal-standard generator (multiplier 48271) seeded from the microsecond tick at the call, so a
// draw differs from one use to the next unless the seam freezes the clock.
std::minstd_rand clockSeededMinstd();

// Shuffles in place from the front with a fresh clock-seeded minimal-standard generator.
template <class T>
void clockShuffle(std::vector<T>& list) {
    std::minstd_rand generator = clockSeededMinstd();
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        std::uniform_int_distribution<size_t> draw(0, list.size() - 1 - i);
        size_t distance = draw(generator);
        if (distance != 0) std::swap(list[i], list[i + distance]);
    }
}

}  // namespace sys
