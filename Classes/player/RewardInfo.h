#pragma once

// One goods entry of a server offer: a grant kind of the profile's addItem and its count.
struct RewardInfo {
    int goodsId = 0;
    int goodsNum = 0;
    bool flag = false;
};
