#pragma once

#include <cstdint>

// A producer's drop rule in force: when blockers of `kind` may drop and how
// many have dropped so far.
struct BlockRule {
    int32_t ruleType = 0;
    int32_t itemID = 0;
    int32_t steps = 0;
    int32_t threshold = 0;
    int32_t kind = 0;
    int32_t waveDropped = 0;
    int32_t totalDropped = 0;
    int32_t waveSize = 0;
    int32_t maxNum = 0;
    int32_t dropTotal = 0;

    bool operator==(const BlockRule& o) const {
        return ruleType == o.ruleType && itemID == o.itemID && steps == o.steps && threshold == o.threshold &&
               kind == o.kind && waveDropped == o.waveDropped && totalDropped == o.totalDropped &&
               waveSize == o.waveSize && maxNum == o.maxNum && dropTotal == o.dropTotal;
    }
};
