#pragma once

#include <random>

#include "os/Clock.h"
#include "os/Seam.h"

namespace sys {

// The largest value rand() answers; callers scale by it as by the C library's RAND_MAX.
constexpr int RAND_MAX_VALUE = 2147483647;

// The C library's rand()/srand() through a seam: the project's own generator, the same sequence for
// a seed on every platform. Unseeded it behaves as after srand(1), as the C library does.
int rand();
void srand(unsigned seed);

// The process-wide 32-bit Mersenne twister. It starts from the engine's default seed (5489); the host
// or a test seeds it (Seam::seedAll).
std::mt19937& sharedEngine();

}  // namespace sys
