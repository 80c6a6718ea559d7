/*
 * Builds the configuration records and keeps them in one owning list, which find searches by
 * class. Each record reads its tables as soon as it is made, so the editor tables must be loaded
 * before initDatas runs.
 */
#include "player/RunDataManager.h"

#include "player/RD7sign.h"
#include "player/RDDialogData.h"
#include "player/RDEffectData.h"
#include "player/RDGamePlayConfig.h"
#include "player/RDGoodsData.h"
#include "player/RDItemData.h"
#include "player/RDMapData.h"
#include "player/RDMapGiftData.h"
#include "player/RDPrevPropData.h"
#include "player/RDPropData.h"
#include "player/RDRewardData.h"
#include "player/RDShop.h"
#include "player/RDTeachData.h"

namespace zub {

// T must derive from RDDelegate and have a default constructor.
template <class T>
void RunDataManager::make() {
    auto* record = new T();
    record->init();
    _records.emplace_back(record);
}

// Meant to run once: a second call would append thirteen more records, while find would still
// return the first ones.
bool RunDataManager::initDatas() {
    make<RDMapData>();
    make<RDPropData>();
    make<RDGamePlayConfig>();
    make<RDEffectData>();
    make<RDPrevPropData>();
    make<RDItemData>();
    make<RDDialogData>();
    make<RD7sign>();
    make<RDTeachData>();
    make<RDShop>();
    make<RDGoodsData>();
    make<RDRewardData>();
    make<RDMapGiftData>();
    return true;
}

}  // namespace zub
