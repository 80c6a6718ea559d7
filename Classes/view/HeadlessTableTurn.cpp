#include "board/GameBoardActionArray.h"
#include "view/HeadlessSteps.h"
#include "view/HeadlessTable.h"

namespace {

using T = GameItemActionType;
using E = HeadlessTable::Entry;
using S = HeadlessTable::Start;

constexpr int NEXT = 1;
// The forced swap's pieces glide for 6 frames after its sprite has shown.
constexpr int SWAP_MOVE = 6;

}  // namespace

void HeadlessTable::addTurnEntries(Map& map) {
    auto put = [&map](int list, T type, E entry) { map[Key{list, type}] = std::move(entry); };

    // The swap state moves the sprites itself; the records end by their countdown.
    const int swap = GameBoardActionArray::Swap;
    for (T type : {T::SwapItem, T::SwapItemFailed, T::SwapItemFun}) put(swap, type, E{S::New, {}});

    const int booster = GameBoardActionArray::Booster;
    put(booster, T::PropsHammer, E{S::New, {effect(0, &HeadlessSteps::doneUnlessTimed)}});
    put(booster, T::PropSwap, E{S::New, {effect(NEXT, &HeadlessSteps::exchangeMain), done(SWAP_MOVE)}});
    for (T type : {T::PropsCross, T::PropsWrap, T::PropsColor}) put(booster, type, E{S::New, {}});
    put(booster, T::PrevPropsChange, E{S::New, {effect(0, &HeadlessSteps::runCallback)}});
    for (T type :
         {T::RandomGenerateLine, T::RandomGenerateWrap, T::CrossHammerRandom, T::CrossHammer, T::BigHammer})
        put(booster, type, E{S::New, {done(NEXT)}});
    put(booster, T::PassRefreshItemFlying, E{S::New, {effect(0, &HeadlessSteps::reshuffleFlightForBooster)}});
}
