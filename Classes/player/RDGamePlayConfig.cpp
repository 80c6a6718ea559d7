/*
 * Reads the falling speeds from the first row of table 5.
 */
#include "player/RDGamePlayConfig.h"

#include "player/RDTable.h"

namespace zub {

bool RDGamePlayConfig::init() {
    const RDTable table(5);
    hasRow = table.rows() > 0;
    // An empty table still counts as success, so callers must look at hasRow.
    if (!hasRow) return true;
    fallStartSpeed = table.hundredths(0, 0);
    fallAcceleration = table.hundredths(0, 1);
    fallTopSpeed = table.hundredths(0, 2);
    passSpeed = table.hundredths(0, 3);
    spare = table.integer(0, 4);
    return true;
}

}  // namespace zub
