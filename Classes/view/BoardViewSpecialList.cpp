// The specials' record steps: when each record's words come (on the frame clock, drawn or not)
// and the sprites that play beside them while the board draws.
#include <memory>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "resolve/DestroyItemLogic.h"
#include "sprites/TileBird.h"
#include "sprites/TileSprite.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "view/RecordSteps.h"

namespace {

using T = GameItemActionType;
using E = RecordSteps::Entry;
using S = RecordSteps::Start;
using H = RecordSteps;
using Animation = TileSprite::Animation;

constexpr int NEXT = 1;
// A piece's colour change without artwork takes 0.2 s.
constexpr int LOOK = 12;
constexpr int SPECIAL_Z = 38;
constexpr int WRAP_WRAP_Z = 39;
constexpr int CONVERTED_OLD_Z = 43;
constexpr int CONVERTED_NEW_Z = 44;
constexpr int CONVERTED_EFFECT_Z = 19;

bool drawing(GameBoardView* view) {
    return view && view->isDrawing();
}

// The special that fires: the one the rules handed over, the cell's own of that kind, or a new one.
TileSprite* firing(GameBoardView* view, GameBoardActionDataSet* record, TileConst kind, bool reuseAny,
                   bool& fromCell) {
    fromCell = false;
    if (TileSprite* handed = record->sprite) {
        record->sprite = nullptr;
        return handed;
    }
    TileSprite* own = view->getTileSprite(record->from, TileLayer::Main);
    if (own && own->getKind() == kind) {
        fromCell = true;
        return view->eraseTileSprite(record->from, TileLayer::Main);
    }
    if (own && !reuseAny && own->getKind() != 83 && own->getKind() != Tile::Battery && record->color == 0)
        return nullptr;
    TileSprite* made = TileSprite::create(kind, record->color);
    if (!made) return nullptr;
    made->setPosition(view->getGameItemPosInView(record->from));
    view->addChild(made, SPECIAL_Z);
    return made;
}

void fire(GameBoardView* view, GameBoardActionDataSet* record, TileConst kind, bool reuseAny) {
    if (!drawing(view)) return;
    bool fromCell = false;
    TileSprite* sprite = firing(view, record, kind, reuseAny, fromCell);
    if (!sprite) return;
    // A column taken from its cell keeps its depth; every other firing special rises above the board.
    if (kind != Tile::Column || !fromCell) sprite->setLocalZOrder(SPECIAL_Z);
    sprite->broken(Animation().setCoord(record->from).setLogic(view).setCleanup(true));
}

void lineFires(GameBoardView* view, GameBoardActionDataSet* record) { fire(view, record, Tile::Line, true); }
void columnFires(GameBoardView* view, GameBoardActionDataSet* record) { fire(view, record, Tile::Column, true); }
void wrapFires(GameBoardView* view, GameBoardActionDataSet* record) { fire(view, record, Tile::Wrap, false); }

void birdActive(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view)) return;
    // The bird stays in its cell until its own cell's record takes it: no cleanup here, which
    // would leave the cell pointing at a sprite that has gone.
    if (TileSprite* bird = view->getTileSprite(record->from, TileLayer::Main)) bird->active(Animation().setLogic(view));
}

// A piece the bird turned into a special shows it once the beam reaches it.
void conversionArrives(GameBoardView* view, const IntCoord& c) {
    ItemView* item = view->getItemView(c);
    GameBoardLogic* logic = view->getLogic();
    GameItemData* cell = logic ? logic->book.get(c) : nullptr;
    if (!item || !cell || item->getItemSprite(TileLayer::Locker) || item->getItemSprite(TileLayer::Furball)) return;
    if (TileSprite* old = view->eraseTileSprite(c, TileLayer::Main)) {
        old->destroy(Animation().setCleanup(true));
        old->setLocalZOrder(CONVERTED_OLD_Z);
        old->addAniPlayerEffect("wuxiao_2_dead", old->getParent(), CONVERTED_EFFECT_Z, nullptr);
    }
    if (TileSprite* made = TileSprite::create(cell, TileLayer::Main, false)) {
        made->shine(1);
        view->setTileSprite(c, TileLayer::Main, made, eng::Vec2());
        made->setLocalZOrder(CONVERTED_NEW_Z);
    }
    if (TileSprite* any = view->getTileSprite(c, TileLayer::Main)) any->playSound("sounds/battle_four_hit.mp3");
}

void conversionStrikes(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view)) return;
    const IntCoord c = record->from;
    std::shared_ptr<int> hold = view->holdCellsForLook({c});
    BoardViewSpecial::playBirdSpread(view, view->getItemView(c), view->getItemView(record->to), record->flagB,
                                     [view, c, hold] { conversionArrives(view, c); });
}

// Until the beam reaches it, the converted piece keeps its old look.
void conversionWaits(GameBoardView* view, GameBoardActionDataSet* record) {
    if (drawing(view)) view->holdCells(record, {record->from});
}

void birdCellGoes(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view) || !record->isStatus("kAnimal")) return;
    if (ItemView* item = view->getItemView(record->from)) item->playAnimalDestroyEffect(view, record->value, false);
}

void birdsMeet(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view)) return;
    TileSprite* first = view->eraseTileSprite(record->from, TileLayer::Main);
    TileSprite* second = view->eraseTileSprite(record->to, TileLayer::Main);
    if (second && second != first) second->removeFromParent();
    if (!first) return;
    first->setPosition((view->getGameItemPosInView(record->from) + view->getGameItemPosInView(record->to)) * 0.5f);
    first->setLocalZOrder(SPECIAL_Z);
    first->bomb(Animation().setType(Tile::Bird).setCleanup(true));
}

void wrapsMeet(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view)) return;
    TileSprite* blast = TileSprite::create(10013, record->color);
    if (!blast) return;
    blast->setPosition(view->getGameItemPosInView(record->from));
    view->addChild(blast, WRAP_WRAP_Z);
    blast->active(Animation().setLogic(view).setCleanup(true));
}

void specialsCollide(GameBoardView* view, GameBoardActionDataSet* record) {
    if (!drawing(view)) return;
    TileSprite* collide = TileSprite::create(10010);
    if (!collide) return;
    collide->setPosition(view->getGameItemPosInView(record->from));
    view->addChild(collide, SPECIAL_Z);
    auto once = std::make_shared<bool>(false);
    collide->broken(Animation().setCoord({record->from, record->to}).setLogic(view).setCallback([collide, once] {
        if (*once) return;
        *once = true;
        collide->bomb(Animation().setCleanup(true));
    }));
}

// A matched piece plays its destroy look; one counted toward a goal goes at once.
void matchedPieceGoes(GameBoardView* view, GameBoardActionDataSet* record) {
    if (drawing(view)) DestroyItemLogic::runGameItemDeletedByMatchAction(view, record);
}

// A colour bomb's target breaks as the bomb's strike reaches it.
void colorBombTargetGoes(GameBoardView* view, GameBoardActionDataSet* record) {
    if (drawing(view)) DestroyItemLogic::runGameItemActionBombSpecialColor_ItemDeleted(view, record);
}

const RecordSteps::Table& specialEntries() {
    static const RecordSteps::Table ENTRIES = [] {
        RecordSteps::Table table;
        table.put(T::BombSpecialLine, E{S::New, {H::look(&lineFires)}});
        table.put(T::BombSpecialColumn, E{S::New, {H::look(&columnFires)}});
        table.put(
            T::BombSpecialWrap,
            E{S::New, {H::look(&wrapFires), H::word(NEXT, "step"), H::wordAfterConsumed(NEXT, "over")}});
        for (T type : {T::BombSpecialColor, T::BombSpecialColorSpreadLine, T::BombSpecialColorSpreadWrap,
                       T::BombSpecialColorSpreadButterfly})
            table.put(type, E{S::New, {H::look(&birdActive)}});
        for (T type : {T::BombBirdSpreadFlyingLine, T::BombBirdSpreadFlyingWrap, T::BombBirdSpreadFlyingButterfly})
            table.put(type, E{S::NewThenZero, {H::look(&conversionStrikes)}});
        table.put(T::CoverBySpecial, E{S::New, {H::look(&birdCellGoes)}});
        table.put(T::BombBirdBird,
                  E{S::New, {H::look(&birdsMeet), H::word(0, "step"), H::wordAfterConsumed(NEXT, "over")}});
        table.put(T::BombSpecialWrapWrap, E{S::New, {H::look(&wrapsMeet)}});
        table.put(T::BombSpecialCollide, E{S::New, {H::look(&specialsCollide), H::word(NEXT, "over")}});
        // The flight takes as long with a target as without one.
        table.put(T::BombSpecialButterfly, E{S::New,
                                             {H::effect(0, &BoardViewSpecial::butterflyTakesOff),
                                              H::word(BoardViewSpecial::BUTTERFLY_FLIGHT_FRAMES, "over")}});
        for (T type : {T::BombButterflyButterfly, T::BombWrapButterfly, T::BombLineButterfly})
            table.put(type, E{S::New, {}});
        return table;
    }();
    return ENTRIES;
}

}  // namespace

const RecordSteps::Entry* BoardViewSpecial::specialEntry(GameItemActionType type) {
    return specialEntries().find(type);
}

const RecordSteps::Entry* BoardViewSpecial::mainEntry(GameItemActionType type) {
    static const RecordSteps::Table ENTRIES = [] {
        RecordSteps::Table table;
        table.put(T::SpecialMix, E{S::New, {H::look(&specialMix)}});
        table.put(T::AnimalSpreadBySpecialColor, E{S::NewThenZero, {H::look(&colorSpread)}});
        table.put(T::ItemTransform, E{S::New, {H::effect(0, &itemTransform, "step")}});
        table.put(T::ItemColor,
                  E{S::New, {H::look(&itemColor), H::word(0, "step"), H::wordAfterConsumed(LOOK, "over")}});
        return table;
    }();
    return ENTRIES.find(type);
}

// Pieces a match or a colour bomb clears play their end beside the record; their countdown ends them.
const RecordSteps::Entry* BoardViewSpecial::destroyEntry(GameItemActionType type) {
    static const RecordSteps::Table ENTRIES = [] {
        RecordSteps::Table table;
        table.put(T::DeletedByMatch, E{S::New, {H::look(&matchedPieceGoes)}});
        table.put(T::BombSpecialColor_ItemDeleted, E{S::New, {H::look(&colorBombTargetGoes)}});
        for (T type : {T::BombSpecialColorColorDelay, T::BombSpecialColorColor_ItemDeleted})
            table.put(type, E{S::New, {}});
        return table;
    }();
    return ENTRIES.find(type);
}

bool BoardViewSpecial::runViewAction(GameBoardView* view, GameBoardActionDataSet* record) {
    const RecordSteps::Entry* entry = view && record ? specialEntry(record->type) : nullptr;
    if (!entry) return false;
    // New conversions keep their old look until their strike.
    if (record->state == GameBoardActionDataSet::New && entry->start == S::NewThenZero) conversionWaits(view, record);
    view->getClock().play(*entry, record);
    return true;
}
