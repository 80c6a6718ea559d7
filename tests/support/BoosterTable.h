#pragma once

#include <string>
#include <vector>

namespace m3test {

// Gives the game mode a booster table of those booster ids, in order, for the boosters bars
// build; the run-time records keep it until the process ends.
void addBoosterTable(const std::string& mode, const std::vector<int>& ids);

}  // namespace m3test
