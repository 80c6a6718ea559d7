#pragma once

// The statistics of the level being played, sent when the level finishes.
// For now it holds only the booster counters, each named by the key it is
// sent under.
struct LevelInfo {
    int props1 = 0;
    int props2 = 0;
    int props3 = 0;
    int props4 = 0;
    int props5 = 0;
    int standby_props1 = 0;
    int standby_props2 = 0;
    int standby_props3 = 0;
};
