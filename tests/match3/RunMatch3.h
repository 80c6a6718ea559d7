#pragma once

#include <dirent.h>

#include <algorithm>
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

// The names in a folder, hidden ones left out, sorted.
inline std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace m3test
