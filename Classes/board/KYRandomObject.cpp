/*
 * Holds one 32-bit state, 0 until seeded, and hands it to RandomObject's step functions for each
 * draw.
 */
#include "board/KYRandomObject.h"

#include "board/RandomObject.h"

KYRandomObject* KYRandomObject::create() {
    return new KYRandomObject();
}

void KYRandomObject::randSeed(int seed) {
    _state = static_cast<uint32_t>(seed);
}

int KYRandomObject::rand() {
    return RandomObject::step(_state);
}

int KYRandomObject::rand(int a, int b) {
    return RandomObject::stepIn(_state, a, b);
}
