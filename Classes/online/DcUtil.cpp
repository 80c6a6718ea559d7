#include "online/DcUtil.h"

#include <map>

#include "os/ProcessRegistry.h"

LevelInfo DcUtil::levelInfo;
static const bool levelInfoEnlisted =
    sys::ProcessRegistry::enlistValue("DcUtil::levelInfo", [] { DcUtil::levelInfo = LevelInfo(); });

int* DcUtil::counterOf(GamePropsType type) {
    static const std::map<GamePropsType, int LevelInfo::*> COUNTERS = {
        {10004, &LevelInfo::props1},         {10005, &LevelInfo::props2},
        {10007, &LevelInfo::props3},         {10001, &LevelInfo::props4},
        {10002, &LevelInfo::props5},         {10020, &LevelInfo::standby_props1},
        {10023, &LevelInfo::standby_props1}, {10021, &LevelInfo::standby_props2},
        {10022, &LevelInfo::standby_props3},
    };
    auto found = COUNTERS.find(type);
    return found == COUNTERS.end() ? nullptr : &(levelInfo.*(found->second));
}

void DcUtil::usePropInLevel(GamePropsType type) {
    if (int* counter = counterOf(type)) ++*counter;
}
