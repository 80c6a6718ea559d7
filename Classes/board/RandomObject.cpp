/*
 * A linear congruential generator whose rand() forms both advance the object's one seed.
 */
#include "board/RandomObject.h"

#include <algorithm>

std::shared_ptr<RandomObject> RandomObject::create() {
    return std::make_shared<RandomObject>();
}

void RandomObject::randSeed(int value) {
    seed = static_cast<uint32_t>(value);
}

int RandomObject::step(uint32_t& state) {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 32767u);
}

int RandomObject::stepIn(uint32_t& state, int a, int b) {
    // Widened to 64 bits so that hi - lo + 1 cannot overflow. With a = 5, b = 3 and a step of
    // 32767 the result is 3 + 1 = 4.
    int64_t lo = std::min(a, b);
    int64_t hi = std::max(a, b);
    return static_cast<int>(lo + step(state) % (hi - lo + 1));
}

int RandomObject::rand() {
    return step(seed);
}

int RandomObject::rand(int a, int b) {
    return stepIn(seed, a, b);
}
