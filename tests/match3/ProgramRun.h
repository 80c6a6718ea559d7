#pragma once

#include <string>
#include <vector>

namespace m3test {

// One run of the built match3 with the given words: its exit status and what
// it printed. The status is -1 when it could not be run or did not exit.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramRun runMatch3(const std::vector<std::string>& words);

}  // namespace m3test
