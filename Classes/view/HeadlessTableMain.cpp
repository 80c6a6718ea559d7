/*
 * Fills the table with the main list's entries, each pairing a record type with its start
 * condition and its steps. The steps call looks from the BoardView classes, slot and form changes
 * from HeadlessSteps and counting rules from GameBoardActionRunner, and some write status words.
 * An entry without a word leaves the record's progress to its handler or to other code.
 */
#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionRunner.h"
#include "sprites/TileWormHole.h"
#include "view/BoardViewAction.h"
#include "view/BoardViewBlocker.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"
#include "view/HeadlessSteps.h"
#include "view/HeadlessTable.h"

namespace {

using T = GameItemActionType;
using E = HeadlessTable::Entry;
using S = HeadlessTable::Start;

// Frames of the looks the handlers wait for, where their Parts give them:
// a piece's colour change and the blocker looks without artwork take 0.2 s;
// each half of a wormhole swap 0.6 s.
constexpr int LOOK = 12;
constexpr int NEXT = 1;
// Covers both halves, 2 * 0.6 s = 1.2 s, which is about 72 frames at the rate LOOK uses.
constexpr int WORMHOLE_SWAP = GameBoardView::getActionFrames(2 * TileWormHole::HALF_SWAP_TIME);

using B = BoardViewBlocker;

}  // namespace

void HeadlessTable::addMainEntries(Map& map) {
    const int list = GameBoardActionArray::Main;
    // Assignment through the key means that a second put for the same type replaces the first
    // without notice.
    auto put = [&map, list](T type, E entry) { map[Key{list, type}] = std::move(entry); };

    put(T::SpecialMix, E{S::New, {look(&BoardViewSpecial::specialMix)}});
    put(T::AnimalSpreadBySpecialColor, E{S::NewThenZero, {look(&BoardViewSpecial::colorSpread)}});
    put(T::Score, E{S::NewThenZero, {effect(0, &HeadlessSteps::refreshScore)}});
    put(T::PassRefreshItemFlying, E{S::New, {effect(0, &HeadlessSteps::reshuffleFlight)}});
    put(T::CrystalChange, E{S::New, {look(&B::crystalChange)}});
    put(T::VenomSpread, E{S::New, {look(&B::venomSpread), word(LOOK, "over")}});
    // The furball arrives one frame after the look, and "over" belongs to that same step, so the
    // word does not come before the target cell has its sprite.
    put(T::FurballTransfer, E{S::New, {look(&B::furballTransfer), effect(NEXT, &HeadlessSteps::furballLands, "over")}});
    // These two marks make play() answer false, while find() still returns an entry for the type.
    put(T::FurballHitBySpecial, E{S::LogicOnly, {}});
    put(T::FurballHitByMatch, E{S::LogicOnly, {}});
    put(T::BlackCuteBallUpdate, E{S::New, {look(&B::spiderUpdate), word(NEXT, "over")}});
    // The look is listed ahead of takeTarot because that step empties the Tarot layer.
    put(T::DestroyArea, E{S::New, {look(&B::tarotBreak), effect(0, &HeadlessSteps::takeTarot, "over")}});
    put(T::DandelionReplace, E{S::New, {look(&B::dandelionReplace), word(NEXT, "over")}});
    put(T::CrystalBottleReplace,
        E{S::New, {look(&B::crystalBottleReplace), rule(NEXT, &GameBoardActionRunner::crystalBottleLeaves, "over")}});
    // The crown leaves the view first, then the rule counts it; "over" is tied to the counting
    // step, the last one.
    put(T::CrownBreak,
        E{S::New, {effect(0, &B::crownTakenOut), rule(0, &GameBoardActionRunner::crownCounts, "over")}});
    put(T::MossInvade, E{S::New, {look(&B::mossInvade), word(NEXT, "over")}});
    put(T::Explore, E{S::New, {effect(0, &B::explore)}});
    // The exchange runs at once, "1" is written when both halves have had their time, and "over"
    // follows with no further frames.
    put(T::WormHoleSwap, E{S::New,
                           {effect(0, &BoardViewAction::runGameItemActionWormHoleSwap),
                            word(WORMHOLE_SWAP, "1"), word(0, "over")}});
    put(T::BatteryBomb, E{S::New, {look(&B::batteryBomb), word(NEXT, "over")}});
    put(T::MagicLampRecover, E{S::New, {look(&B::magicLampRecover)}});
    put(T::GunBomb, E{S::New, {look(&B::gunBomb), word(0, "bomb"), wordAfterConsumed(LOOK, "over")}});
    put(T::GunRotate, E{S::New, {look(&B::gunRotate), word(LOOK, "over")}});
    put(T::ItemTransform, E{S::New, {effect(0, &BoardViewSpecial::itemTransform, "step")}});
    // No word stands here because addStepFly queues "over" itself behind the form's callback. A
    // word in this entry would not wait for that callback.
    put(T::AddStep, E{S::New, {effect(0, &HeadlessSteps::addStepFly)}});
    put(T::ItemColor, E{S::New, {look(&BoardViewSpecial::itemColor), word(0, "step"), wordAfterConsumed(LOOK, "over")}});
    put(T::Back, E{S::New, {word(0, "step")}});
    put(T::BoardBoost, E{S::New, {effect(0, &HeadlessSteps::boardScroll, "over")}});
    // As with AddStep, the handler queues the end: bangerFuse works out the wait from the record's
    // value, which a fixed frame count in the table could not do.
    put(T::Banger, E{S::New, {look(&B::bangerBomb), effect(0, &HeadlessSteps::bangerFuse)}});
}
