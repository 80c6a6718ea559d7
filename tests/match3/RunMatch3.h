#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/ProgramRun.h"

#ifndef M3_MATCH3
#error "M3_MATCH3 must name the built match3"
#endif

namespace m3test {

// One run of the built match3 with the given words.
inline ProgramRun runMatch3(std::vector<std::string> words) {
    words.insert(words.begin(), M3_MATCH3);
    return runProgram(std::move(words));
}

}  // namespace m3test
