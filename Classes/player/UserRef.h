#pragma once

// The core record of the player's profile. Until the profile lands it holds
// the values of a fresh install in memory only.
class UserRef {
public:
    int getTopLevelId() const { return topLevelId; }
    void setTopLevelId(int id) { topLevelId = id; }

    int mapId = 0;
    int topLevelId = 1;
};
