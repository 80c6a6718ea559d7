#pragma once

#include "Arguments.h"

// `match3 engine`: runs the engine stand-in for one second of frames.
class EngineCommand {
public:
    static constexpr int USAGE = 2;

    static int run(Arguments& arguments);
};
