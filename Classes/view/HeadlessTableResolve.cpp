#include "board/GameBoardActionArray.h"
#include "view/BoardViewBlocker.h"
#include "view/HeadlessSteps.h"
#include "view/HeadlessTable.h"

namespace {

using T = GameItemActionType;
using E = HeadlessTable::Entry;
using S = HeadlessTable::Start;

constexpr int NEXT = 1;
// A butterfly that finds no target completes after 1.5 s without a flight.
constexpr int BUTTERFLY_WITHOUT_TARGET = 90;

using B = BoardViewBlocker;

// A blocker's break look, started before the record's first step; it writes no word.
HeadlessTable::Step look(HeadlessTable::Effect play) {
    return HeadlessTable::effect(0, std::move(play));
}

}  // namespace

void HeadlessTable::addResolveEntries(Map& map) {
    auto put = [&map](int list, T type, E entry) { map[Key{list, type}] = std::move(entry); };

    const int special = GameBoardActionArray::Special;
    for (T type :
         {T::BombSpecialLine, T::BombSpecialColumn, T::BombSpecialColor, T::BombSpecialColorSpreadLine,
          T::BombSpecialColorSpreadWrap, T::BombSpecialColorSpreadButterfly, T::CoverBySpecial,
          T::BombSpecialWrapWrap, T::BombButterflyButterfly, T::BombWrapButterfly, T::BombLineButterfly})
        put(special, type, E{S::New, {}});
    for (T type :
         {T::BombBirdSpreadFlyingLine, T::BombBirdSpreadFlyingWrap, T::BombBirdSpreadFlyingButterfly})
        put(special, type, E{S::NewThenZero, {}});
    put(special, T::BombSpecialWrap, E{S::New, {word(NEXT, "step"), wordAfterConsumed(NEXT, "over")}});
    put(special, T::BombBirdBird, E{S::New, {word(0, "step"), wordAfterConsumed(NEXT, "over")}});
    put(special, T::BombSpecialCollide, E{S::New, {word(NEXT, "over")}});
    put(special, T::BombSpecialButterfly, E{S::New, {word(BUTTERFLY_WITHOUT_TARGET, "over")}});

    const int destroy = GameBoardActionArray::Destroy;
    for (T type :
         {T::DeletedByMatch, T::BombSpecialColor_ItemDeleted, T::BombSpecialColorColorDelay,
          T::BombSpecialColorColor_ItemDeleted})
        put(destroy, type, E{S::New, {}});
    put(destroy, T::DandelionLevelup, E{S::New, {look(&B::dandelionCharge)}});
    put(destroy, T::CrystalBottleLevelup, E{S::New, {look(&B::crystalBottleCharge)}});
    put(destroy, T::GreyFurballDestroy,
        E{S::New, {look(&B::greyFurballBreak), effect(0, &HeadlessSteps::countGreyFurball), word(NEXT, "over")}});
    put(destroy, T::RafflesiaLevelup,
        E{S::New, {look(&B::rafflesiaBreak), effect(0, &HeadlessSteps::countRafflesia), word(NEXT, "over")}});
    put(destroy, T::ChestBreak, E{S::New, {look(&B::chestBreak), effect(NEXT, &HeadlessSteps::chestCrown, "over")}});
    put(destroy, T::Break, E{S::New, {look(&B::itemBreak), effect(0, &HeadlessSteps::breakStarted, "step")}});

    const int falling = GameBoardActionArray::Falling;
    put(falling, T::FallingUpDown, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallStraight, "step")}});
    put(falling, T::FallingLeftRight, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallSideways, "step")}});
    put(falling, T::FallingProduct, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallIntoClip)}});
    put(falling, T::FallingPass, E{S::EmptyWord, {effect(0, &HeadlessSteps::fallIntoClip)}});
    // Combinations played on the falling list exchange the two main sprites on each "Pass".
    for (T type : {T::BombSpecialColor, T::BombSpecialColorSpreadLine, T::BombSpecialColorSpreadWrap,
                   T::BombButterflyButterfly, T::BombSpecialColorSpreadButterfly})
        put(falling, type, E{S::OnWord, {effect(0, &HeadlessSteps::exchangeMain)}, "Pass"});
}
