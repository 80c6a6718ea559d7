/*
 * Builds a candidate from its two cells, with recording off unless asked.
 */
#include "resolve/SwapItemInfo.h"

SwapItemInfo::SwapItemInfo(const std::array<IntCoord, 2>& pair) : cells(pair) {}

SwapItemInfo::SwapItemInfo(const std::array<IntCoord, 2>& pair, bool record)
    : recording(record), cells(pair) {}
