#pragma once

#include "Arguments.h"

// `match3 particles [--file F]`: loads a particle library and prints what it holds, one line
// for the library and one per group in name order.
class ParticlesCommand {
public:
    static constexpr int REFUSED = 1;
    static constexpr int USAGE = 2;
    static constexpr const char* DEFAULT_FILE = "ParticleEx/particle.bin";

    static int run(Arguments& arguments);
};
