#pragma once

#include <string>
#include <vector>

#include "player/RDDelegate.h"

namespace zub {

struct Map {
    std::string text;
    int number = 0;
    int levelCount = 0;
    std::string secondText;
};

// Map pages (table 3), in row order.
class RDMapData : public RDDelegate {
public:
    bool init() override;

    // Null unless 0 <= position < count.
    const Map* getMapById(int position) const;
    // The level counts of the maps below position n summed (0 for n <= 0).
    int getLevelIdByMapId(int n) const;

private:
    std::vector<Map> _maps;
};

}  // namespace zub
