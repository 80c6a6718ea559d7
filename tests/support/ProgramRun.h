#pragma once

#include <string>
#include <vector>

namespace m3test {

// One run of a program: its exit status and what it printed. The status is -1
// when it could not be run or did not exit.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program the first word names (searched on PATH when it has no
// slash) with the other words as its arguments.
ProgramRun runProgram(std::vector<std::string> args);

}  // namespace m3test
