/*
 * Adds the entries of the destroy and falling lists to the table. Destroy entries start on new
 * records and combine looks with the counting rules of DestroyItemLogic; falling entries wait for
 * an empty status word or for "Pass" and move sprites between cell views through HeadlessSteps.
 */
#include "board/GameBoardActionArray.h"
#include "resolve/DestroyItemLogic.h"
#include "view/BoardViewBlocker.h"
#include "view/BoardViewSpecial.h"
#include "view/HeadlessSteps.h"
#include "view/HeadlessTable.h"

namespace {

using T = GameItemActionType;
using E = HeadlessTable::Entry;
using S = HeadlessTable::Start;

constexpr int NEXT = 1;

using B = BoardViewBlocker;

}  // namespace

void HeadlessTable::addResolveEntries(Map& map) {
    auto put = [&map](int list, T type, E entry) { map[Key{list, type}] = std::move(entry); };

    // The special list's records are played by BoardViewSpecial.

    const int destroy = GameBoardActionArray::Destroy;
    // The entries have no steps, yet they are needed: with them play() answers true, without them
    // it would answer false as for an unknown type.
    for (T type :
         {T::DeletedByMatch, T::BombSpecialColor_ItemDeleted, T::BombSpecialColorColorDelay,
          T::BombSpecialColorColor_ItemDeleted})
        put(destroy, type, E{S::New, {}});
    put(destroy, T::DandelionLevelup, E{S::New, {look(&B::dandelionCharge)}});
    put(destroy, T::CrystalBottleLevelup, E{S::New, {look(&B::crystalBottleCharge)}});
    // The rule counts at the start of the break, and "over" follows one frame later. The chest
    // below differs: its crown is counted on the next frame, in the same step that writes "over".
    put(destroy, T::GreyFurballDestroy,
        E{S::New, {look(&B::greyFurballBreak), rule(0, &DestroyItemLogic::countAtBreakStart), word(NEXT, "over")}});
    put(destroy, T::RafflesiaLevelup,
        E{S::New, {look(&B::rafflesiaBreak), rule(0, &DestroyItemLogic::countAtBreakStart), word(NEXT, "over")}});
    put(destroy, T::ChestBreak,
        E{S::New, {look(&B::chestBreak), rule(NEXT, &DestroyItemLogic::countCrownInChest, "over")}});
    // breakStarted comes last because it may empty the main slot. The entry itself writes only
    // "step"; breakStarted queues "over" for records without a countdown.
    put(destroy, T::Break,
        E{S::New, {effect(0, &BoardViewSpecial::butterflyBreakAim), look(&B::itemBreak),
                   effect(0, &HeadlessSteps::breakStarted, "step")}});

    const int falling = GameBoardActionArray::Falling;
    put(falling, T::FallingUpDown, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallStraight, "step")}});
    put(falling, T::FallingLeftRight, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallSideways, "step")}});
    // Products and passes share a handler that picks the cell by record type: FallingProduct uses
    // the first cell, any other type the second. Keep this in mind when adding a type here.
    put(falling, T::FallingProduct, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallIntoClip)}});
    put(falling, T::FallingPass, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallIntoClip)}});
    // Combinations played on the falling list exchange the two main sprites on each "Pass".
    for (T type : {T::BombSpecialColor, T::BombSpecialColorSpreadLine, T::BombSpecialColorSpreadWrap,
                   T::BombButterflyButterfly, T::BombSpecialColorSpreadButterfly})
        put(falling, type, E{S::OnWord, {effect(0, &HeadlessSteps::exchangeMain)}, "Pass"});
}
