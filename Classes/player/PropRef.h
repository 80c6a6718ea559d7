#pragma once

#include <string>

// One booster of the profile's booster list: its id and count.
struct PropRef {
    int id = 0;
    int count = 0;

    // Reads "id_count"; a missing number reads as 0.
    void prase(const std::string& text);
    std::string toString() const;
};
