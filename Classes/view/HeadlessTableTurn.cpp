#include "board/GameBoardActionArray.h"
#include "view/HeadlessSteps.h"
#include "view/HeadlessTable.h"

namespace {

using T = GameItemActionType;
using E = HeadlessTable::Entry;
using S = HeadlessTable::Start;

}  // namespace

void HeadlessTable::addTurnEntries(Map& map) {
    auto put = [&map](int list, T type, E entry) { map[Key{list, type}] = std::move(entry); };

    // The swap state moves the sprites itself; the records end by their countdown.
    const int swap = GameBoardActionArray::Swap;
    for (T type : {T::SwapItem, T::SwapItemFailed, T::SwapItemFun}) put(swap, type, E{S::New, {}});

    // The other booster records are played by the booster state's own display step.
    const int booster = GameBoardActionArray::Booster;
    put(booster, T::PassRefreshItemFlying, E{S::New, {effect(0, &HeadlessSteps::reshuffleFlightForBooster)}});
}
