#pragma once

#include <cstdint>

// A seedable generator outside the level, stepping by the level generator's rule. A plain
// object: whoever creates it deletes it.
class KYRandomObject {
public:
    static KYRandomObject* create();

    KYRandomObject() = default;
    virtual ~KYRandomObject() = default;

    void randSeed(int seed);
    // 0 to 32767.
    int rand();
    // From min(a, b) to max(a, b), both included; one step of the state.
    int rand(int a, int b);

    uint32_t getState() const { return _state; }

private:
    uint32_t _state = 0;
};
