#pragma once

#include <cstddef>
#include <vector>

// A level's star score thresholds in ascending order; 0 never counts.
class GameScoreBook : public std::vector<int> {
public:
    using std::vector<int>::vector;

    // The number of stars a score earns: the position, counted from 1, of
    // the last threshold that is not 0 and that the score reaches.
    int rate(int score) const;
};
