#pragma once

#include <cstdint>

namespace zub {

// The world map's counts that the level screens read before the map itself exists.
class ScrollMap {
public:
    // The teaching levels at the start of the map.
    static inline uint32_t _forTeachingLevelCount = 5;
    static inline int _firstMapLevelCount = 0;

    // level <= the teaching count + extra, compared without wrapping a negative level round.
    static bool withinTeachingLevels(int level, int extra = 0) {
        return static_cast<int64_t>(level) <= static_cast<int64_t>(_forTeachingLevelCount) + extra;
    }
};

}  // namespace zub
