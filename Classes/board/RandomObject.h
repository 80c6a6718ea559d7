#pragma once

#include <cstdint>
#include <memory>

// The level's own generator: the same seed deals the same sequence
// (state * 214013 + 2531011, 15-bit results).
class RandomObject {
public:
    static std::shared_ptr<RandomObject> create();

    RandomObject() = default;
    virtual ~RandomObject() = default;

    void randSeed(int value);
    // 0 to 32767.
    int rand();
    // From min(a, b) to max(a, b), both included; one step of the state.
    int rand(int a, int b);

    // The one rule every seeded generator of the game steps by: advances the state, answers the
    // 15-bit value; and the value of such a step placed in [min(a, b), max(a, b)].
    static int step(uint32_t& state);
    static int stepIn(uint32_t& state, int a, int b);

    uint32_t seed = 0;
};
