#include "board/RandomObject.h"

#include <algorithm>

std::shared_ptr<RandomObject> RandomObject::create() {
    return std::make_shared<RandomObject>();
}

void RandomObject::randSeed(int value) {
    seed = static_cast<uint32_t>(value);
}

int RandomObject::rand() {
    seed = seed * 214013u + 2531011u;
    return static_cast<int>((seed >> 16) & 32767u);
}

int RandomObject::rand(int a, int b) {
    int64_t lo = std::min(a, b);
    int64_t hi = std::max(a, b);
    return static_cast<int>(lo + rand() % (hi - lo + 1));
}
