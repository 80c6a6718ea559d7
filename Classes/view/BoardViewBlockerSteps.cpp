// The blocker records' steps on the frame clock, drawn or not: when their words come, the model
// changes they make, and the looks (BoardViewBlocker.cpp) that play beside them.
#include <algorithm>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardActionRunner.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "resolve/DestroyItemLogic.h"
#include "screens/UIFormGame.h"
#include "sprites/TileDandelion.h"
#include "sprites/TileSprite.h"
#include "view/BoardViewBlocker.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using T = GameItemActionType;
using E = RecordSteps::Entry;
using S = RecordSteps::Start;
using R = RecordSteps;
using B = BoardViewBlocker;

// Frames of the looks the records wait for: a blocker's look without artwork takes 0.2 s, as
// does the gap between two firecrackers of a chain.
constexpr int LOOK = 12;
constexpr int NEXT = 1;
constexpr int FUSE_STEP = 12;

void takeOut(GameBoardView* view, GameBoardActionDataSet* record, int layer) {
    if (ItemView* item = view->getItemView(record->from)) item->removeItemSprite(layer, true);
}

void takeTarot(GameBoardView* view, GameBoardActionDataSet* record) {
    takeOut(view, record, TileLayer::Tarot);
}

// The hop has no look: the furball sprite the logic handed over goes straight to the target cell.
void furballLands(GameBoardView* view, GameBoardActionDataSet* record) {
    ItemView* target = view->getItemView(record->to);
    if (!target || !record->sprite) return;
    target->setItemSprite(record->sprite, TileLayer::Furball, eng::Vec2());
    record->sprite = nullptr;
}

// A firecracker of a chain goes off the record's value times 0.2 s after the first.
void bangerFuse(GameBoardView* view, GameBoardActionDataSet* record) {
    takeOut(view, record, TileLayer::Main);
    view->getClock().run(record, {R::word(std::max(NEXT, record->value * FUSE_STEP), "over")});
}

// A ripe dandelion or crystal bottle lets its queue go on once the last copy it scatters has
// landed in its target cell: one flight; with no target at once.
int scatterFrames(const GameBoardActionDataSet* record) {
    return record->targets.empty() ? NEXT : GameBoardView::getActionFrames(TileDandelion::FLIGHT);
}

void dandelionScatters(GameBoardView* view, GameBoardActionDataSet* record) {
    view->getClock().run(record, {R::word(scatterFrames(record), "over")});
}

void crystalBottleScatters(GameBoardView* view, GameBoardActionDataSet* record) {
    view->getClock().run(
        record, {R::rule(scatterFrames(record), &GameBoardActionRunner::crystalBottleLeaves, "over")});
}

// The moves the break adds come from the item's grade, not from its main kind.
// Frames of a hit item's break look without its artwork: the blockers whose sprites wait 0.2 s
// (a power gem's two pulses before it sets off), else the next frame.
int breakLookFrames(TileConst kind) {
    const bool waits = kind == Tile::ExplorePower || kind == Tile::Battery || kind == Tile::HoneyJar ||
                       (kind >= Tile::Rock && kind <= 253) || (kind >= Tile::Banger && kind <= 289) ||
                       (kind >= Tile::Gun && kind <= 325);
    if (kind == Tile::Butterfly) return BoardViewSpecial::BUTTERFLY_FLIGHT_FRAMES;
    return waits ? LOOK : NEXT;
}

int addedMoves(GameBoardView* view, const GameBoardActionDataSet* record) {
    GameBoardLogic* logic = view->getLogic();
    GameItemData* cell = logic ? logic->book.get(record->from) : nullptr;
    TileConst grade = cell ? cell->property.tile : 0;
    if (grade < 65 || grade > 74) grade = record->kind;
    return grade - 64;
}

}  // namespace

const RecordSteps::Entry* BoardViewBlocker::mainEntry(GameItemActionType type) {
    static const RecordSteps::Table ENTRIES = [] {
        RecordSteps::Table table;
        table.put(T::CrystalChange, E{S::New, {R::look(&crystalChange)}});
        table.put(T::VenomSpread, E{S::New, {R::look(&venomSpread), R::word(LOOK, "over")}});
        table.put(T::FurballTransfer,
                  E{S::New, {R::look(&furballTransfer), R::effect(NEXT, &furballLands, "over")}});
        table.put(T::FurballHitBySpecial, E{S::LogicOnly, {}});
        table.put(T::FurballHitByMatch, E{S::LogicOnly, {}});
        table.put(T::BlackCuteBallUpdate, E{S::New, {R::look(&spiderUpdate), R::word(NEXT, "over")}});
        table.put(T::DestroyArea, E{S::New, {R::look(&tarotBreak), R::effect(0, &takeTarot, "over")}});
        table.put(T::DandelionReplace,
                  E{S::New, {R::look(&dandelionReplace), R::effect(0, &dandelionScatters)}});
        table.put(T::CrystalBottleReplace,
                  E{S::New, {R::look(&crystalBottleReplace), R::effect(0, &crystalBottleScatters)}});
        table.put(T::CrownBreak,
                  E{S::New,
                    {R::effect(0, &crownTakenOut), R::rule(0, &GameBoardActionRunner::crownCounts, "over")}});
        table.put(T::MossInvade, E{S::New, {R::look(&mossInvade), R::word(NEXT, "over")}});
        table.put(T::Explore, E{S::New, {R::effect(0, &explore)}});
        table.put(T::BatteryBomb, E{S::New, {R::look(&batteryBomb), R::word(NEXT, "over")}});
        table.put(T::MagicLampRecover, E{S::New, {R::look(&magicLampRecover)}});
        table.put(T::GunBomb,
                  E{S::New, {R::look(&gunBomb), R::word(0, "bomb"), R::wordAfterConsumed(LOOK, "over")}});
        table.put(T::GunRotate, E{S::New, {R::look(&gunRotate), R::word(LOOK, "over")}});
        table.put(T::Banger, E{S::New, {R::look(&bangerBomb), R::effect(0, &bangerFuse)}});
        return table;
    }();
    return ENTRIES.find(type);
}

const RecordSteps::Entry* BoardViewBlocker::destroyEntry(GameItemActionType type) {
    static const RecordSteps::Table ENTRIES = [] {
        RecordSteps::Table table;
        table.put(T::DandelionLevelup, E{S::New, {R::look(&dandelionCharge)}});
        table.put(T::CrystalBottleLevelup, E{S::New, {R::look(&crystalBottleCharge)}});
        table.put(T::GreyFurballDestroy,
                  E{S::New,
                    {R::look(&greyFurballBreak), R::rule(0, &DestroyItemLogic::countAtBreakStart),
                     R::word(NEXT, "over")}});
        table.put(T::RafflesiaLevelup,
                  E{S::New,
                    {R::look(&rafflesiaBreak), R::rule(0, &DestroyItemLogic::countAtBreakStart),
                     R::word(0, "over")}});
        table.put(
            T::ChestBreak,
            E{S::New, {R::look(&chestBreak), R::rule(LOOK, &DestroyItemLogic::countCrownInChest, "over")}});
        table.put(T::Break, E{S::New,
                              {R::effect(0, &BoardViewSpecial::butterflyBreakAim), R::look(&itemBreak),
                               R::effect(0, &breakStarted, "step")}});
        return table;
    }();
    return ENTRIES.find(type);
}

void BoardViewBlocker::breakStarted(GameBoardView* view, GameBoardActionDataSet* record) {
    bool addStep = record->kind >= 65 && record->kind <= 74;
    if (addStep && view->getForm()) {
        eng::Vec2 from = view->convertToWorld(view->getGameItemPosInView(record->from));
        view->getForm()->playAddMoveFlyEffect(from, addedMoves(view, record), nullptr);
    }
    if (record->broken && !record->sprite) {
        if (ItemView* item = view->getItemView(record->from)) item->takeItemSprite(TileLayer::Main);
    }
    // A break with a countdown ends by it; one without waits for the look (a butterfly's flight).
    if (!record->timed)
        view->getClock().run(record, {R::wordAfterConsumed(breakLookFrames(record->kind), "over")}, "step");
}
