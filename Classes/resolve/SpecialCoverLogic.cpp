/*
 * Applies the hit of a special effect to a cell: its fences, its neighbours, the blocker on it
 * and, where asked, a new gold floor. specialCoverAtPos goes through these in that order and
 * leaves the blocker to effectBlockerAt, which runs the first fitting entry of a rule table; a
 * rule changes the cell at once and may queue an action record. The caller's callback passes
 * through handOver, which puts it on a record or calls it on the spot. specialCoverLightUpAtPos is
 * a separate entry for ice, honey puddle and moss.
 */
#include "resolve/SpecialCoverLogic.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "board/TileSide.h"
#include "board/TileZOrder.h"
#include "resolve/CoverRecords.h"
#include "resolve/DestroyItemLogic.h"
#include "resolve/GameExtandPlayLogic.h"
#include "resolve/ScoreCountLogic.h"
#include "view/GameBoardView.h"

namespace {

using Type = GameItemActionType;
constexpr float WAIT = static_cast<float>(GameBoardActionDataSet::NO_TIMEOUT);
constexpr float GOLD_FLOOR_FRAMES = 10000.0f;

// What a rule gets to work with. factor scales points and quiet suppresses them, but only in the
// rules that use them: level-ups, furballs, power pieces, coins and honey jars score even on a
// quiet hit.
struct Hit {
    GameBoardLogic* logic;
    GameItemData* cell;
    float factor;
    bool quiet;
};

// What one blocker rule left behind: the record that will run the callback
// (null when none will) and whether gold floor may still spread to the cell.
struct Outcome {
    GameBoardActionDataSet* record = nullptr;
    bool goldFloorStep = false;
};

using coverRecords::add;

GameBoardActionDataSet* addBreak(const Hit& h, float frames, bool broken) {
    return coverRecords::addBreak(h.logic, h.cell, frames, broken);
}

void score(const Hit& h, int points) {
    h.logic->addScoreAction(h.cell, points, 1.0f);
}

// The fraction is cut off, not rounded: a factor of 0.25 on 10 points gives 2.
int scaled(float factor, int points) {
    return static_cast<int>(factor * static_cast<float>(points));
}

// Looks at the cell's own kind; covers lying on it are found through has, layer or level.
bool mainIs(const GameItemData* cell, TileConst kind) {
    return cell->kind == kind;
}

bool statusIs(const GameItemData* cell, int a, int b) {
    return cell->status == a || cell->status == b;
}

// ---- the blocker rules, first match wins ----

Outcome hitLocker(const Hit& h) {
    // The locker goes even on a quiet hit, but then without points or a record, so the callback
    // runs at once. What lies beneath is not touched by this hit.
    h.cell->layers.erase(Tile::Locker);
    if (h.quiet) return {};
    score(h, scaled(h.factor, 100));
    return {add(h.logic, Type::LockDec, -1.0f, h.cell->coord), false};
}

Outcome levelUp(const Hit& h, TileConst kind, Type type) {
    // A fully grown item absorbs the hit: no points and no record, and the rules further down are
    // not tried.
    if (h.cell->isMaxGrade(kind)) return {};
    GameItemProperty* p = h.cell->layer(kind);
    // A negative counter is treated as 0, so the first hit gives 1; a counter of 2 becomes 3.
    p->counter = std::max(p->counter, 0) + 1;
    score(h, 400);
    GameBoardActionDataSet* record = add(h.logic, type, 1.0f, h.cell->coord);
    record->value = 1;
    return {record, false};
}

Outcome hitChest(const Hit& h, TileConst kind) {
    h.cell->destroy(kind, 1);
    bool gone = h.cell->level(kind) == 0;
    // The last level uncovers the cell. A cell that is still blocked does not get the status.
    if (gone && !h.cell->blocked) h.cell->addItemStatus(ItemStatus::Covered);
    if (!h.quiet) score(h, scaled(h.factor, 10));
    GameBoardActionDataSet* record = add(h.logic, Type::ChestBreak, WAIT, h.cell->coord);
    record->value = 1;
    record->broken = gone;
    return {record, false};
}

Outcome hitBlackFurball(const Hit& h) {
    // The hit record is a marker the runner drops unread: it runs no callback.
    if (h.cell->furballHit) return {};
    // The furball layer stays on the cell; this flag alone makes further hits do nothing while it
    // is set.
    h.cell->furballHit = true;
    h.logic->tryDoOrderList(h.cell->coord, {Tile::FurballBlack, 0}, 1, 0, h.cell->status);
    score(h, scaled(h.factor, 100));
    add(h.logic, Type::FurballHitBySpecial, 1.0f, h.cell->coord, GameBoardActionArray::Main);
    return {};
}

Outcome hitGreyFurball(const Hit& h) {
    // Unlike the black one, a grey furball is removed by a single hit.
    h.cell->layers.erase(Tile::Furball);
    score(h, scaled(h.factor, 100));
    return {add(h.logic, Type::GreyFurballDestroy, WAIT, h.cell->coord), false};
}

Outcome hitPowerPiece(const Hit& h) {
    // A piece in another state is not hit twice, yet gold floor may still spread beneath it.
    if (!statusIs(h.cell, ItemStatus::None, ItemStatus::Blasted)) return {nullptr, true};
    h.cell->addItemStatus(ItemStatus::Hit);
    DestroyItemLogic::chargeBattery(h.logic, h.cell->coord);
    score(h, 100);
    GameBoardActionDataSet* record = addBreak(h, WAIT, true);
    // Read before effectBlockerAt can add a floor, so mode tells whether gold floor was there
    // ahead of this hit.
    record->mode = h.cell->has(Tile::GoldFloor) ? 1 : 0;
    return {record, true};
}

Outcome hitMagicLamp(const Hit& h) {
    // A lamp loses one grade per hit, gives no points, and its record is not marked broken.
    h.cell->destroy(1);
    GameBoardActionDataSet* record = addBreak(h, WAIT, false);
    record->mode = h.cell->has(Tile::GoldFloor) ? 1 : 0;
    return {record, true};
}

Outcome hitSnow(const Hit& h) {
    h.cell->destroy(1);
    bool gone = h.cell->level(Tile::Snow) == 0;
    // The Hit status comes only with the last grade; until then the snow stays open to further
    // hits.
    if (gone) h.cell->addItemStatus(ItemStatus::Hit);
    if (!h.quiet) score(h, scaled(h.factor, 100));
    return {addBreak(h, 1.0f, gone), false};
}

Outcome hitPoison(const Hit& h) {
    // Poison also takes a hit just after its fall ended, but none once it is Blasted or Hit.
    if (!statusIs(h.cell, ItemStatus::None, ItemStatus::FallEnded)) return {};
    h.cell->addItemStatus(ItemStatus::Hit);
    if (!h.quiet) score(h, scaled(h.factor, 100));
    return {addBreak(h, 2.0f, true), false};
}

Outcome hitGun(const Hit& h) {
    h.cell->destroy(1);
    return {addBreak(h, WAIT, false), false};
}

Outcome hitDigJewel(const Hit& h) {
    // The jewel's own records take no callback.
    if (!h.cell->effectedKinds.insert(Tile::DigJewel).second) return {};
    GameExtandPlayLogic::decreaseDigJewel(h.logic, h.cell->coord, h.factor, h.quiet, false);
    return {};
}

Outcome hitCoin(const Hit& h) {
    h.cell->destroy(1);
    bool gone = h.cell->level(h.cell->kind) == 0;
    if (gone) {
        // Points come only with the last grade, in full whatever the factor; earlier hits just
        // take a grade off.
        h.cell->addItemStatus(ItemStatus::Hit);
        score(h, 100);
    }
    return {addBreak(h, 12.0f, gone), false};
}

Outcome hitSpider(const Hit& h) {
    h.cell->destroy(1);
    bool gone = h.cell->level(Tile::Spider) == 0;
    if (gone) {
        h.cell->addItemStatus(ItemStatus::Hit);
    } else {
        // A surviving spider is marked as affected, both by status and in effectedKinds.
        h.cell->addItemStatus(ItemStatus::Blasted);
        h.cell->effectedKinds.insert(Tile::Spider);
    }
    if (!h.quiet) score(h, 5);
    return {addBreak(h, WAIT, gone), false};
}

Outcome hitHoneyJar(const Hit& h) {
    h.cell->destroy(1);
    h.cell->addItemStatus(ItemStatus::Hit);
    score(h, 100);
    GameBoardActionDataSet* record = addBreak(h, WAIT, true);
    // The sprite leaves the view's tiles and goes to the record, which can still use it after the
    // cell has changed. Without a view there is none to hand over.
    if (h.logic->view) record->sprite = h.logic->view->eraseTileSprite(h.cell->coord, TileLayer::Main);
    return {record, false};
}

Outcome hitChameleon(const Hit& h) {
    h.cell->addItemStatus(ItemStatus::Hit);
    return {addBreak(h, WAIT, true), false};
}

Outcome hitBattery(const Hit& h) {
    h.cell->destroy(1);
    GameBoardActionDataSet* record = addBreak(h, WAIT, false);
    record->value = 1;
    return {record, false};
}

Outcome hitAnimal(const Hit& h) {
    // Only the mark is set here: no points and no record. The callback therefore runs at once
    // unless a gold floor record takes it.
    h.cell->addItemStatus(ItemStatus::Blasted);
    return {nullptr, true};
}

Outcome hitBanger(const Hit& h) {
    h.cell->destroy(1);
    bool gone = h.cell->level(Tile::Banger) == 0;
    // Hit closes the banger's last grade, while Blasted leaves it with grades to lose.
    h.cell->addItemStatus(gone ? ItemStatus::Hit : ItemStatus::Blasted);
    GameBoardActionDataSet* record = addBreak(h, WAIT, gone);
    record->value = 1;
    return {record, false};
}

bool hasGrade(const GameItemData* cell, TileConst kind) {
    return cell->level(kind) > 0;
}

// hit runs only after applies returned true for the same cell, so a handler may use the layer it
// tested for without checking for null.
struct BlockerRule {
    bool (*applies)(const GameItemData*);
    Outcome (*hit)(const Hit&);
};

// The order matters: covers come before the kinds they lie on, so snow under a locker loses the
// locker first and needs another hit for itself. The array size must equal the number of entries,
// since a spare slot would hold null function pointers and be called for a cell that no rule fits.
const std::array<BlockerRule, 21> BLOCKER_RULES = {{
    {[](const GameItemData* c) { return c->has(Tile::Locker); }, hitLocker},
    {[](const GameItemData* c) { return c->layer(Tile::Dandelion) != nullptr; },
     [](const Hit& h) { return levelUp(h, Tile::Dandelion, Type::DandelionLevelup); }},
    {[](const GameItemData* c) { return c->layer(Tile::CrystalBottle) != nullptr; },
     [](const Hit& h) { return levelUp(h, Tile::CrystalBottle, Type::CrystalBottleLevelup); }},
    {[](const GameItemData* c) { return c->level(Tile::Chest) > 0; },
     [](const Hit& h) { return hitChest(h, Tile::Chest); }},
    {[](const GameItemData* c) { return c->level(Tile::Chest2) > 0; },
     [](const Hit& h) { return hitChest(h, Tile::Chest2); }},
    {[](const GameItemData* c) { return c->has(Tile::Furball, Tile::FurballBlack); }, hitBlackFurball},
    {[](const GameItemData* c) { return c->has(Tile::Furball, Tile::Furball); }, hitGreyFurball},
    {[](const GameItemData* c) {
         // The status is tested in the handler instead of here, so a piece that is already hit
         // still ends the search at this rule.
         return mainIs(c, Tile::Butterfly) || mainIs(c, Tile::ExplorePower) || mainIs(c, Tile::AddStep);
     },
     hitPowerPiece},
    {[](const GameItemData* c) { return mainIs(c, Tile::MagicLamp) && hasGrade(c, Tile::MagicLamp); },
     hitMagicLamp},
    {[](const GameItemData* c) { return mainIs(c, Tile::Snow) && hasGrade(c, Tile::Snow); }, hitSnow},
    {[](const GameItemData* c) { return mainIs(c, Tile::Poison); }, hitPoison},
    {[](const GameItemData* c) { return mainIs(c, Tile::Gun) && hasGrade(c, Tile::Gun); }, hitGun},
    {[](const GameItemData* c) { return mainIs(c, Tile::DigJewel) && hasGrade(c, Tile::DigJewel); },
     hitDigJewel},
    {[](const GameItemData* c) {
         // A coin in another state fits no rule at all and drops to the default outcome, which
         // leaves gold floor possible.
         return (mainIs(c, Tile::Coin) || mainIs(c, Tile::Coin2)) && hasGrade(c, c->kind) &&
                statusIs(c, ItemStatus::None, ItemStatus::Blasted);
     },
     hitCoin},
    {[](const GameItemData* c) { return mainIs(c, Tile::Spider) && hasGrade(c, Tile::Spider); }, hitSpider},
    {[](const GameItemData* c) {
         return mainIs(c, Tile::HoneyJar) && hasGrade(c, Tile::HoneyJar) &&
                statusIs(c, ItemStatus::None, ItemStatus::Blasted);
     },
     hitHoneyJar},
    {[](const GameItemData* c) { return mainIs(c, Tile::PoisonBottle); },
     [](const Hit&) { return Outcome{}; }},
    {[](const GameItemData* c) {
         return mainIs(c, Tile::Chameleon) && statusIs(c, ItemStatus::None, ItemStatus::Blasted);
     },
     hitChameleon},
    {[](const GameItemData* c) { return mainIs(c, Tile::Battery) && hasGrade(c, Tile::Battery); },
     hitBattery},
    {[](const GameItemData* c) { return mainIs(c, Tile::Animal); }, hitAnimal},
    {[](const GameItemData* c) { return mainIs(c, Tile::Banger) && hasGrade(c, Tile::Banger); }, hitBanger},
}};

Outcome applyFirstRule(const Hit& h) {
    for (const BlockerRule& rule : BLOCKER_RULES) {
        if (rule.applies(h.cell)) return rule.hit(h);
    }
    // Nothing to break: no record, but gold floor may be laid.
    return {nullptr, true};
}

// Neighbour kinds a hit beside them reaches.
const std::initializer_list<TileConst> AROUND_KINDS = {36, 45, 31, 33, 107, 281, 331, 13, 41, 18, 161, 335};

// Uses the callback exactly once: stored on the record, or called right here when there is no
// record.
void handOver(GameBoardActionDataSet* record, const SpecialCoverLogic::Callback& callback) {
    if (!callback) return;
    if (record) {
        record->callback = callback;
    } else {
        callback();
    }
}

}  // namespace

void SpecialCoverLogic::specialCoverLightUpAtPos(GameBoardLogic* logic, const IntCoord& c, float factor,
                                                 bool force) {
    GameItemData* cell = logic->book.get(c);
    if (!logic->isGridVisible(c) || !cell || !cell->exists) return;
    // Coins shield the layers in their cell unless the caller forces the effect.
    if ((cell->kind == Tile::Coin && !force) || !cell->canEffectLightUp()) return;
    if (GameItemProperty* ice = cell->layer(Tile::Ice)) {
        // Ice grades are consecutive tile numbers starting at Tile::Ice. From Tile::Ice + 1 the
        // first hit leaves Tile::Ice, and the second falls below it and removes the layer. The
        // result is kept in gone because the pointer is not to be used after the erase.
        --ice->tile;
        bool gone = ice->tile < Tile::Ice;
        if (gone) cell->layers.erase(Tile::Ice);
        ScoreCountLogic::addScoreToTotal(logic, scaled(factor, 100));
        add(logic, Type::IceDec, WAIT, c)->broken = gone;
    }
    // A honey jar in the cell protects the puddle.
    if (cell->layer(Tile::HoneyPuddle) && !cell->has(Tile::HoneyJar)) {
        cell->layers.erase(Tile::HoneyPuddle);
        ScoreCountLogic::addScoreToTotal(logic, scaled(factor, 100));
        add(logic, Type::HoneyPuddleDec, WAIT, c);
    }
    if (cell->layer(Tile::Moss)) {
        cell->layers.erase(Tile::Moss);
        ScoreCountLogic::addScoreToTotal(logic, scaled(factor, 10));
        add(logic, Type::MossBreak, WAIT, c);
        logic->mossHitInStep = true;
    }
}

// reach is a bit mask: 1 hits the cells above and below, 2 those to the left and right, 3 both, 0
// none. The result is false only when the cell is missing, or when it has nothing to hit and no
// gold floor was asked for.
bool SpecialCoverLogic::specialCoverAtPos(GameBoardLogic* logic, const IntCoord& c, int reach, float factor,
                                          bool quiet, bool goldFloor, const Callback& callback) {
    GameItemData* cell = logic->book.get(c);
    if (!cell) {
        handOver(nullptr, callback);
        return false;
    }
    const int64_t* sides = cell->sideEffects;
    if (sides[0] || sides[1] || sides[2] || sides[3]) {
        specialCoverFenceAtPos(logic, c, factor);
        if (reach != 0) specialCoverAroundFenceAtPos(logic, c, factor);
    }
    // Must come before the cell's own hit: that hit can remove a locker or furball, and a covered
    // piece would then pass the test and reach its neighbours.
    if (reach != 0 && _canEffectAround(logic, c)) hitAround(logic, c, reach, quiet);
    if (_canBeEffectBySpecialAt(logic, c)) {
        effectBlockerAt(logic, c, factor, quiet, goldFloor, callback);
        return true;
    }
    // A cell with nothing to hit still runs the callback once, so no caller waits on it.
    if (!goldFloor) {
        handOver(nullptr, callback);
        return false;
    }
    // productGoldFloor gives null when the cell cannot take a floor, and the callback then runs at
    // once.
    handOver(productGoldFloor(logic, cell, callback), callback);
    return true;
}

void SpecialCoverLogic::hitAround(GameBoardLogic* logic, const IntCoord& c, int reach, bool quiet) {
    // Shared by both directions, so a rafflesia touched from several sides is hit once.
    RafflesiaRecord record;
    const std::array<std::array<IntCoord, 2>, 2> pairs = {{
        {IntCoord{c.row - 1, c.column, c.page}, IntCoord{c.row + 1, c.column, c.page}},
        {IntCoord{c.row, c.column - 1, c.page}, IntCoord{c.row, c.column + 1, c.page}},
    }};
    for (size_t bit = 0; bit < pairs.size(); ++bit) {
        if ((reach & (1 << bit)) == 0) continue;
        for (const IntCoord& n : pairs[bit]) {
            // Neighbours are hit at full factor, lay no gold floor and get no callback; that one
            // belongs to the centre cell.
            if (_canBeEffectBySpecialCoverAnimalAround(logic, n))
                effectBlockerAt(logic, n, 1.0f, quiet, false, {});
        }
        for (const IntCoord& n : pairs[bit]) doEffectRafflesia(logic, n, record, {});
    }
}

void SpecialCoverLogic::specialCoverFenceAtPos(GameBoardLogic* logic, const IntCoord& c, float factor) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || !logic->isGridVisible(c)) return;
    if (!cell->fence.hasSide(TileSideAny) || !cell->fence.isBreakable(TileSideAny)) return;
    for (TileSide side = 0; side < TileSideCount; ++side) {
        // A side breaks only if it is breakable and an effect is noted on it; the others stay
        // whole.
        if (!cell->fence.isBreakable(side) || cell->sideEffects[side] == 0) continue;
        logic->subItemEffectSide(c.row, c.column, side, false);
        cell->fence.doBreak(side);
        ScoreCountLogic::addScoreToTotal(logic, scaled(factor, 100));
        GameBoardActionDataSet* record = add(logic, Type::FenceDec, WAIT, c);
        record->value = side;
        // Asked after doBreak, so it reflects the side as this hit left it.
        record->broken = cell->fence.isDying(side);
    }
}

// Neighbours go through the same test, so a fence there breaks only where that neighbour has its
// own side effect noted.
void SpecialCoverLogic::specialCoverAroundFenceAtPos(GameBoardLogic* logic, const IntCoord& c, float factor) {
    for (GameItemData* n : logic->book.slice_side(c, 1)) {
        if (n) specialCoverFenceAtPos(logic, n->coord, factor);
    }
}

// Only a free coloured piece passes its hit on; one under a locker, furball or dandelion does not.
bool SpecialCoverLogic::_canEffectAround(GameBoardLogic* logic, const IntCoord& c) {
    const GameItemData* cell = logic->book.get(c);
    if (!cell || !cell->isColorful() || !cell->isAvailable()) return false;
    return !cell->hasAny({Tile::Locker, Tile::Furball, Tile::Dandelion});
}

bool SpecialCoverLogic::_canBeEffectBySpecialAt(GameBoardLogic* logic, const IntCoord& c) {
    const GameItemData* cell = logic->book.get(c);
    return cell && cell->specialCoverEnable();
}

bool SpecialCoverLogic::_canBeEffectBySpecialCoverAnimalAround(GameBoardLogic* logic, const IntCoord& c) {
    const GameItemData* cell = logic->book.get(c);
    if (!cell || !logic->isGridVisible(c) || !cell->isAvailable()) return false;
    return cell->hasAny(AROUND_KINDS);
}

void SpecialCoverLogic::_tryEffectSpecialAround(GameBoardLogic* logic, const IntCoord& c, bool quiet) {
    if (_canBeEffectBySpecialCoverAnimalAround(logic, c)) effectBlockerAt(logic, c, 1.0f, quiet, false, {});
}

void SpecialCoverLogic::effectBlockerAt(GameBoardLogic* logic, const IntCoord& c, float factor, bool quiet,
                                        bool goldFloor, const Callback& callback) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || cell->vacant) {
        handOver(nullptr, callback);
        return;
    }
    Outcome outcome = applyFirstRule(Hit{logic, cell, factor, quiet});
    if (outcome.goldFloorStep && goldFloor) {
        // The callback moves to the floor's record, while the blocker's own record stays queued
        // without it. The empty callback passed here keeps it from being attached twice.
        if (GameBoardActionDataSet* gold = productGoldFloor(logic, cell, {})) outcome.record = gold;
    }
    handOver(outcome.record, callback);
}

GameBoardActionDataSet* SpecialCoverLogic::productGoldFloor(GameBoardLogic* logic, GameItemData* cell,
                                                            const Callback& callback) {
    if (!cell->isProductGoldFloorEnable()) return nullptr;
    // The floor is on the cell from now on, before its record has played.
    cell->insert(Tile::GoldFloor);
    GameBoardActionDataSet* record =
        add(logic, Type::GoldFloorProduct, GOLD_FLOOR_FRAMES, cell->coord, GameBoardActionArray::Main);
    record->callback = callback;
    return record;
}

// On false the callback is neither stored nor called, so a caller that waits for it has to check
// the result.
bool SpecialCoverLogic::doEffectRafflesia(GameBoardLogic* logic, const IntCoord& c, RafflesiaRecord& record,
                                          const Callback& callback) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || !logic->isGridVisible(c) || !cell->isAvailable() || !cell->has(Tile::Rafflesia))
        return false;
    // The first of the stored coordinates is the anchor shared by the plant's cells. If (3,3) and
    // (3,4) both list (3,3) first, the second one finds that key in record and is skipped.
    IntCoord at = cell->property.coords.empty() ? c : cell->property.coords.front();
    GameItemData* anchor = logic->book.get(at);
    if (!anchor || anchor->status == ItemStatus::Hit || record.count(at)) return false;
    record[at] = true;
    coverRecords::hitRafflesia(logic, anchor, at)->callback = callback;
    return true;
}
