#pragma once

#include <map>

#include "player/UserRef.h"

// The player's profile. Until the profile lands it is kept in memory only,
// starts as a fresh install (no boosters in stock) and is never saved.
class UserManager {
public:
    static UserManager* getInstance();
    // Back to a fresh install; for tests.
    static void resetInstance();

    UserRef* getUserRef() { return &_user; }
    // The stock of an item, 0 when the player has none.
    int getUserPropNumber(int item) const;
    void setUserPropNumber(int item, int count);

private:
    UserRef _user;
    std::map<int, int> _props;
};
