/*
 * Applies the effects of a match to the matched cells and to their neighbours. The signing pass
 * fills a help map with -1 for a matched cell and otherwise the number of matched cells beside it,
 * while it gathers totals per match group, removes floor layers, breaks fences and scores the
 * groups. The effect pass then reads that map, so it must run after the signing pass: matched
 * cells lose lockers or trigger their item, neighbours go through an ordered rule table. Board
 * data changes at once, and action records carry each change onward.
 */
#include "resolve/MatchCoverLogic.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "board/TileConst.h"
#include "board/TileSide.h"
#include "board/TileZOrder.h"
#include "resolve/CoverRecords.h"
#include "resolve/DestroyItemLogic.h"
#include "resolve/GameExtandPlayLogic.h"
#include "resolve/MatchItemLogic.h"
#include "resolve/ScoreCountLogic.h"
#include "resolve/SpecialCoverLogic.h"
#include "view/GameBoardView.h"

namespace {

using Type = GameItemActionType;
constexpr float WAIT = static_cast<float>(GameBoardActionDataSet::NO_TIMEOUT);

using coverRecords::add;

// One neighbour of a match and the number of matched cells beside it.
struct Around {
    GameBoardLogic* logic;
    GameItemData* cell;
    int n;
};

GameBoardActionDataSet* addBreak(const Around& a, float frames, bool broken) {
    return coverRecords::addBreak(a.logic, a.cell, frames, broken);
}

void score(const Around& a, int points) {
    a.logic->addScoreAction(a.cell, points, 1.0f);
}

bool hasGrade(const GameItemData* cell, TileConst kind) {
    return cell->level(kind) > 0;
}

// The layer must exist; both rules that call this test for it first. Growth is capped at the
// kind's top grade: with counter 2, a top grade of 4 and three matched neighbours, d is 2, the
// counter becomes 4 and 800 points are scored. At the top grade nothing is scored or recorded.
void growLayer(const Around& a, TileConst kind, Type type) {
    GameItemProperty* p = a.cell->layer(kind);
    int grade = std::max(p->counter, 0);
    int d = std::min(a.n, GamePlayConfig::getTileMaxGrade(kind) - grade);
    if (d <= 0) return;
    p->counter = grade + d;
    score(a, 400 * d);
    add(a.logic, type, 1.0f, a.cell->coord)->value = d;
}

void breakChest(const Around& a, TileConst kind) {
    int r = a.cell->destroy(kind, a.n);
    bool gone = a.cell->level(kind) == 0;
    // A blocked cell gets no new status even when its chest is gone; the record still reports the
    // chest as broken.
    if (gone && !a.cell->blocked) a.cell->addItemStatus(ItemStatus::Covered);
    score(a, 10 * r);
    GameBoardActionDataSet* record = add(a.logic, Type::ChestBreak, WAIT, a.cell->coord);
    record->value = r;
    record->broken = gone;
}

void breakSnow(const Around& a) {
    // The hit asks for one grade per matched neighbour, but points and the record's value follow
    // what destroy returns: a result of 2 scores 200.
    int r = a.cell->destroy(a.n);
    bool gone = a.cell->level(Tile::Snow) == 0;
    if (gone) a.cell->addItemStatus(ItemStatus::Hit);
    score(a, 100 * r);
    addBreak(a, 1.0f, gone)->value = r;
}

void breakPoison(const Around& a) {
    a.cell->addItemStatus(ItemStatus::Hit);
    score(a, 100);
    addBreak(a, 2.0f, true);
}

void breakGun(const Around& a) {
    // One grade goes however many matched cells are beside it, and the record never reports the
    // gun as broken.
    a.cell->destroy(1);
    addBreak(a, WAIT, false);
}

void markBlackFurball(const Around& a) {
    // This only queues a record, and only while the cell is not yet marked as hit; the furball
    // layer itself is left in place.
    if (!a.cell->furballHit)
        add(a.logic, Type::FurballHitByMatch, 1.0f, a.cell->coord, GameBoardActionArray::Main);
}

void removeGreyFurball(const Around& a) {
    a.cell->layers.erase(Tile::Furball);
    score(a, 100);
    add(a.logic, Type::GreyFurballDestroy, WAIT, a.cell->coord);
}

void hitDigJewel(const Around& a) {
    // The rule for dig jewels tests this set, so while the entry is there a further match beside
    // the jewel does not hit it again.
    a.cell->effectedKinds.insert(Tile::DigJewel);
    GameExtandPlayLogic::decreaseDigJewel(a.logic, a.cell->coord, 1.0f, false, false);
}

void breakCoin(const Around& a) {
    a.cell->destroy(1);
    // Points and the hit status come with the last grade only; earlier hits just leave a record
    // with broken false.
    bool gone = a.cell->level(a.cell->kind) == 0;
    if (gone) {
        score(a, 100);
        a.cell->addItemStatus(ItemStatus::Hit);
    }
    addBreak(a, 12.0f, gone);
}

void breakSpider(const Around& a) {
    int r = a.cell->destroy(a.n);
    bool gone = a.cell->level(Tile::Spider) == 0;
    if (gone) {
        a.cell->addItemStatus(ItemStatus::Hit);
    } else {
        // A spider that survives is marked as covered instead of hit. The 5 points are the same
        // for either outcome and for any number of matched neighbours.
        a.cell->addItemStatus(ItemStatus::Covered);
        a.cell->effectedKinds.insert(Tile::Spider);
    }
    score(a, 5);
    addBreak(a, WAIT, gone)->value = r;
}

void breakHoneyJar(const Around& a) {
    a.cell->addItemStatus(ItemStatus::Hit);
    score(a, 100);
    GameBoardActionDataSet* record = addBreak(a, WAIT, true);
    // The sprite is taken out of the view and handed to the record, which holds it from here on.
    if (a.logic->view) record->sprite = a.logic->view->eraseTileSprite(a.cell->coord, TileLayer::Main);
}

void hitChameleon(const Around& a) {
    a.cell->addItemStatus(ItemStatus::Hit);
    GameBoardActionDataSet* record = addBreak(a, WAIT, true);
    // The colour comes from the first matched neighbour in slice order, so when two groups touch
    // the cell the later one has no say.
    for (GameItemData* n : a.logic->book.slice_side(a.cell->coord, 1)) {
        if (n && n->matchSign != 0) {
            record->color = n->property.color;
            break;
        }
    }
}

void breakBanger(const Around& a) {
    a.cell->destroy(1);
    bool gone = a.cell->level(Tile::Banger) == 0;
    if (gone) a.cell->addItemStatus(ItemStatus::Hit);
    addBreak(a, WAIT, gone)->value = 1;
}

// Both members are plain function pointers, so the lambdas in the table cannot capture; all they
// need comes in through their argument.
struct AroundRule {
    bool (*applies)(const GameItemData*);
    void (*hit)(const Around&);
};

bool mainIs(const GameItemData* c, TileConst kind) {
    return c->kind == kind;
}

// First rule that applies wins; rule 5 stops every item already on its way.
const std::array<AroundRule, 16> AROUND_RULES = {{
    {[](const GameItemData* c) { return c->layer(Tile::Dandelion) != nullptr; },
     [](const Around& a) { growLayer(a, Tile::Dandelion, Type::DandelionLevelup); }},
    {[](const GameItemData* c) { return c->layer(Tile::CrystalBottle) != nullptr; },
     [](const Around& a) { growLayer(a, Tile::CrystalBottle, Type::CrystalBottleLevelup); }},
    {[](const GameItemData* c) { return c->level(Tile::Chest) > 0; },
     [](const Around& a) { breakChest(a, Tile::Chest); }},
    {[](const GameItemData* c) { return c->level(Tile::Chest2) > 0; },
     [](const Around& a) { breakChest(a, Tile::Chest2); }},
    {[](const GameItemData* c) {
         // An item that has just landed passes on to the item rules below. Dandelions, bottles and
         // chests are tested above this rule, so they react even while the cell has another
         // status.
         return c->status != ItemStatus::None && c->status != ItemStatus::FallEnded;
     },
     [](const Around&) {}},
    {[](const GameItemData* c) { return mainIs(c, Tile::Snow) && hasGrade(c, Tile::Snow); }, breakSnow},
    {[](const GameItemData* c) { return mainIs(c, Tile::Poison); }, breakPoison},
    {[](const GameItemData* c) { return mainIs(c, Tile::Gun) && hasGrade(c, Tile::Gun); }, breakGun},
    {[](const GameItemData* c) { return c->has(Tile::Furball, Tile::FurballBlack); }, markBlackFurball},
    {[](const GameItemData* c) { return c->has(Tile::Furball, Tile::Furball); }, removeGreyFurball},
    {[](const GameItemData* c) {
         return mainIs(c, Tile::DigJewel) && hasGrade(c, Tile::DigJewel) &&
                !c->effectedKinds.count(Tile::DigJewel);
     },
     hitDigJewel},
    {[](const GameItemData* c) {
         return (mainIs(c, Tile::Coin) || mainIs(c, Tile::Coin2)) && hasGrade(c, c->kind);
     },
     breakCoin},
    {[](const GameItemData* c) { return mainIs(c, Tile::Spider) && hasGrade(c, Tile::Spider); }, breakSpider},
    {[](const GameItemData* c) { return mainIs(c, Tile::HoneyJar) && hasGrade(c, Tile::HoneyJar); },
     breakHoneyJar},
    {[](const GameItemData* c) { return mainIs(c, Tile::Chameleon); }, hitChameleon},
    {[](const GameItemData* c) { return mainIs(c, Tile::Banger) && hasGrade(c, Tile::Banger); }, breakBanger},
}};

bool hasPendingSide(const GameItemData* cell) {
    return std::any_of(std::begin(cell->sideEffects), std::end(cell->sideEffects),
                       [](int64_t v) { return v != 0; });
}

// The offset tables are indexed by side: 0 is the row above, 1 the row below, 2 the column to the
// left and 3 to the right. From row 4, column 5, side 2 leads to row 4, column 4.
IntCoord neighbour(const IntCoord& c, TileSide side) {
    static const int D_ROW[4] = {-1, 1, 0, 0};
    static const int D_COLUMN[4] = {0, 0, -1, 1};
    return IntCoord{c.row + D_ROW[side], c.column + D_COLUMN[side], c.page};
}

}  // namespace

// The map is indexed from the book's origin, not from 0: with an origin row of 9, a cell in row 11
// uses map row 2. Coordinates outside the map give null, so callers test the pointer before they
// read or write.
int* MatchCoverLogic::helpSlot(GameBoardLogic* logic, const IntCoord& c) {
    int r = c.row - logic->book.origin.row;
    int col = c.column - logic->book.origin.column;
    if (r < 0 || r >= static_cast<int>(logic->effectHelpMap.size())) return nullptr;
    if (col < 0 || col >= static_cast<int>(logic->effectHelpMap[r].size())) return nullptr;
    return &logic->effectHelpMap[r][col];
}

int MatchCoverLogic::helpAt(const GameBoardLogic* logic, const IntCoord& c) {
    // The const is cast away only to share the lookup; the slot is just read. A cell outside the
    // map reads as 0, the same as one with no matched neighbour.
    const int* slot = helpSlot(const_cast<GameBoardLogic*>(logic), c);
    return slot ? *slot : 0;
}

void MatchCoverLogic::resetEffectHalpMap(GameBoardLogic* logic) {
    const IntSize& size = logic->book.size;
    // A negative book size is taken as 0, which leaves an empty map rather than a huge allocation.
    logic->effectHelpMap.assign(static_cast<size_t>(std::max(size.height, 0)),
                                std::vector<int>(static_cast<size_t>(std::max(size.width, 0)), 0));
    logic->clearItemEffect();
}

void MatchCoverLogic::trySignAtByAround(GameBoardLogic* logic, const IntCoord& c) {
    static const int SIDES[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int count = 0;
    // The four neighbours, as slice_side(c, 1) gives them.
    if (logic->book.contains(c)) {
        for (const auto& side : SIDES) {
            GameItemData* n = logic->book.get(IntCoord{c.row + side[0], c.column + side[1], c.page});
            // A matched neighbour under a locker is not counted, since its match only opens the
            // locker. The result lies between 0 and 4, which keeps it apart from the -1 of matched
            // cells.
            if (n && n->exists && !n->has(Tile::Locker) && n->matchSign != 0) ++count;
        }
    }
    if (int* slot = helpSlot(logic, c)) *slot = count;
}

void MatchCoverLogic::tallyMatchedCell(GameBoardLogic* logic, GameItemData* cell) {
    GameBoardLogic::MatchEffectMaps& maps = logic->matchEffectMaps;
    // The group number is the absolute value of the sign; the sign itself matters below, where
    // only positive cells add bomb score.
    const int g = std::abs(cell->matchSign);
    cell->effected = true;
    if (int* slot = helpSlot(logic, cell->coord)) *slot = -1;
    // Positions start at 1 because 0 means the group has not been met yet. If cells of group 5
    // come first and then cells of group 3, they get positions 1 and 2.
    if (maps.groupIndex[g] == 0) {
        int position = static_cast<int>(maps.groupByIndex.size()) + 1;
        maps.groupIndex[g] = position;
        maps.groupByIndex[position] = g;
        MatchItemLogic::calculateSpecialMergePos(logic, g);
    }
    if (cell->canBeComboNum()) ++maps.animalCount[g];
    if (cell->canBeComboNumCrystal()) ++maps.crystalCount[g];
    if (cell->matchSign > 0) maps.bombScore[g] += ScoreCountLogic::getScoreWithItemBomb(cell);
    const IntCoord c = cell->coord;
    int effects = 0;
    // Each call removes its layer and answers whether it did, so a cell with ice and moss but no
    // honey adds 2 to the group, worth 200 points later.
    effects += doEffectToLightUp(logic, c) ? 1 : 0;
    effects += _doEffectHoneyPuddle(logic, c) ? 1 : 0;
    effects += _doEffectMoss(logic, c.row, c.column) ? 1 : 0;
    maps.effectCount[g] += effects;
    if (cell->has(Tile::GoldFloor)) maps.goldFloor[g] = true;
}

void MatchCoverLogic::signEffectByMatchHelpMap(GameBoardLogic* logic) {
    // The map and the group totals are emptied before any cell is signed, so nothing from an
    // earlier match is counted again.
    resetEffectHalpMap(logic);
    logic->matchEffectMaps.clear();
    logic->countItemEffectSideForSwap();
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell) continue;
        if (cell->matchSign == 0) {
            trySignAtByAround(logic, cell->coord);
        } else {
            tallyMatchedCell(logic, cell);
        }
    }
    for (GameItemData* cell : logic->book.view.items) {
        // The last argument decides the points: a cell outside the match earns 100 for each side
        // broken, a matched cell breaks its sides without them.
        if (cell && hasPendingSide(cell))
            _doEffectFence(logic, cell->coord.row, cell->coord.column, cell->matchSign == 0);
    }
    scoreGroups(logic);
}

void MatchCoverLogic::scoreGroups(GameBoardLogic* logic) {
    GameBoardLogic::MatchEffectMaps& maps = logic->matchEffectMaps;
    for (const auto& entry : maps.groupByIndex) {
        const int p = entry.first;
        const int g = entry.second;
        IntCoord merge = MatchItemLogic::calculateSpecialMergePos(logic, g);
        GameItemData* cell = logic->book.get(merge);
        // A group without a merge position, or whose position has no cell, gets no group score.
        if (merge.row == -1 || !cell) continue;
        // With one crystal, two layer effects, no bomb score, three animals and a combo answer of
        // 2, this gives 300 + 0 + 60 = 360, plus whatever the special types in the group add.
        int points = (maps.crystalCount[g] + maps.effectCount[g]) * 100 + maps.bombScore[g] +
                     maps.animalCount[g] * ScoreCountLogic::getComboWithCount(logic, p) * 10 +
                     ScoreCountLogic::getScoreWithSpecialTypeCombine(logic->matchGroups[g]);
        logic->addScoreAction(cell, points, 1.0f);
    }
}

bool MatchCoverLogic::doEffectToLightUp(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || !logic->isGridVisible(c) || cell->has(Tile::Locker)) return false;
    GameItemProperty* ice = cell->layer(Tile::Ice);
    if (!ice) return false;
    // The ice grade is held in the tile value itself, counting down towards the base value. One
    // above the base drops to the base and the layer stays; at the base it drops below and the
    // layer is erased.
    --ice->tile;
    bool gone = ice->tile < Tile::Ice;
    if (gone) cell->layers.erase(Tile::Ice);
    add(logic, Type::IceDec, WAIT, c)->broken = gone;
    return true;
}

bool MatchCoverLogic::_doEffectHoneyPuddle(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || !logic->isGridVisible(c) || cell->has(Tile::Locker) || !cell->layer(Tile::HoneyPuddle))
        return false;
    // Honey has no grades here: one match erases the whole layer.
    cell->layers.erase(Tile::HoneyPuddle);
    add(logic, Type::HoneyPuddleDec, WAIT, c);
    return true;
}

bool MatchCoverLogic::_doEffectMoss(GameBoardLogic* logic, int row, int column) {
    const IntCoord c{row, column, logic->book.view.origin.page};
    GameItemData* cell = logic->book.get(c);
    if (!cell || !logic->isGridVisible(row, column) || cell->has(Tile::Locker) || !cell->layer(Tile::Moss))
        return false;
    cell->layers.erase(Tile::Moss);
    add(logic, Type::MossBreak, WAIT, c);
    // Besides the record, the step remembers that moss was hit; this is set only when a layer was
    // really removed.
    logic->mossHitInStep = true;
    return true;
}

void MatchCoverLogic::_doEffectFence(GameBoardLogic* logic, int row, int column, bool score) {
    const IntCoord c{row, column, logic->book.view.origin.page};
    GameItemData* cell = logic->book.get(c);
    if (!cell || !cell->fence.hasSide(TileSideAny) || !cell->fence.isBreakable(TileSideAny)) return;
    for (TileSide side = 0; side < TileSideCount; ++side) {
        // A side breaks only when it is breakable and has a pending effect, so other sides of the
        // same cell keep their fence.
        if (!cell->fence.isBreakable(side) || cell->sideEffects[side] == 0) continue;
        logic->subItemEffectSide(row, column, side, true);
        if (score) logic->addScoreAction(cell, 100, 1.0f);
        cell->fence.doBreak(side);
        GameBoardActionDataSet* record = add(logic, Type::FenceDec, WAIT, c);
        record->value = side;
        // This is read after doBreak, so the record tells the state the hit left behind.
        record->broken = cell->fence.isDying(side);
    }
}

void MatchCoverLogic::doEffectByMatchHelpMap(GameBoardLogic* logic) {
    GameBoardLogic::MatchEffectMaps& maps = logic->matchEffectMaps;
    // One record serves the whole pass, so a group that touches several cells of the same
    // rafflesia is remembered between cells.
    RafflesiaRecord rafflesias;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell) continue;
        const IntCoord c = cell->coord;
        // -1 leads to the matched branch, 1 or more to the neighbour branch, and 0 means the match
        // does not reach the cell.
        const int h = helpAt(logic, c);
        if (h == -1) {
            // The lookup uses find so that a group without gold floor does not gain an entry in
            // the map.
            auto gold = maps.goldFloor.find(std::abs(cell->matchSign));
            doEffectAtByMatchAt(logic, c, gold != maps.goldFloor.end() && gold->second);
        } else if (h >= 1) {
            doEffectAtByMatchAround(logic, c);
            // The rafflesia is checked after the rule table and apart from it, so one cell can
            // react to both.
            _doEffectRafflesia(logic, c, rafflesias);
        }
    }
    // The combo rises once for the whole pass, by the number of groups: two separate groups
    // matched together add 2.
    if (!maps.groupByIndex.empty())
        ScoreCountLogic::addCombo(logic, static_cast<int>(maps.groupByIndex.size()));
}

void MatchCoverLogic::doEffectAtByMatchAt(GameBoardLogic* logic, const IntCoord& c, bool goldFloor) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || !logic->isGridVisible(c)) return;
    if (cell->has(Tile::Locker)) {
        cell->layers.erase(Tile::Locker);
        logic->addScoreAction(cell, 100, 1.0f);
        add(logic, Type::LockDec, -1.0f, c);
        // The locker takes the whole hit: the gold floor and the item beneath are left alone by
        // this match.
        return;
    }
    if (goldFloor) SpecialCoverLogic::productGoldFloor(logic, cell, {});
    if (!cell->isAvailable()) return;
    const TileConst kind = cell->kind;
    // These three kinds go in a single hit and charge the battery. A magic lamp loses one grade
    // instead, gets no hit status and does not charge it.
    if (kind == Tile::Butterfly || kind == Tile::ExplorePower || kind == Tile::AddStep) {
        cell->addItemStatus(ItemStatus::Hit);
        GameBoardActionDataSet* record = add(logic, Type::Break, WAIT, c);
        record->mode = goldFloor ? 1 : 0;
        record->broken = true;
        record->kind = kind;
        DestroyItemLogic::chargeBattery(logic, c);
    } else if (kind == Tile::MagicLamp && cell->level(Tile::MagicLamp) > 0) {
        cell->destroy(1);
        GameBoardActionDataSet* record = add(logic, Type::Break, WAIT, c);
        record->mode = goldFloor ? 1 : 0;
        record->kind = kind;
    }
}

void MatchCoverLogic::doEffectAtByMatchAround(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || !cell->exists || cell->vacant || !cell->isAvailable()) return;
    Around around{logic, cell, helpAt(logic, c)};
    for (const AroundRule& rule : AROUND_RULES) {
        if (rule.applies(cell)) {
            rule.hit(around);
            // Only one rule acts per pass, so a chest over snow takes the hit and the snow keeps
            // its grades.
            return;
        }
    }
}

void MatchCoverLogic::_doEffectRafflesia(GameBoardLogic* logic, const IntCoord& c, RafflesiaRecord& record) {
    GameItemData* cell = logic->book.get(c);
    if (!cell || !cell->isAvailable() || !cell->has(Tile::Rafflesia)) return;
    // A rafflesia cell may name another cell as its anchor. Grades are read and hits are made
    // there, so all cells naming the same anchor share one count.
    const IntCoord at = cell->property.coords.empty() ? c : cell->property.coords.front();
    GameItemData* anchor = logic->book.get(at);
    if (!anchor) return;
    for (TileSide side = 0; side < TileSideCount; ++side) {
        // The anchor's level is read again for each side, so hits stop as soon as it is 0.
        if (cell->sideEffects[side] == 0 || anchor->level(Tile::Rafflesia) == 0) continue;
        const GameItemData* n = logic->book.get(neighbour(c, side));
        if (!n || n->matchSign == 0) continue;
        std::vector<int>& signs = record[at];
        // Each match sign hits an anchor once: if two cells with sign 3 touch the flower, the
        // second is skipped, while a cell with sign 4 hits it again.
        if (std::find(signs.begin(), signs.end(), n->matchSign) != signs.end()) continue;
        signs.push_back(n->matchSign);
        coverRecords::hitRafflesia(logic, anchor, at);
    }
}

void MatchCoverLogic::doEffect(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    // Any other kind is left untouched. The hit status is not set here, unlike when these two
    // kinds break inside a match.
    if (!cell || (cell->kind != Tile::AddStep && cell->kind != Tile::ExplorePower)) return;
    GameBoardActionDataSet* record = add(logic, Type::Break, WAIT, c);
    record->broken = true;
    record->kind = cell->kind;
    record->mode = cell->has(Tile::GoldFloor) ? 1 : 0;
    // A special forms in the cell: its break must not empty it, drawn or not.
    record->flagA = true;
    if (logic->view) record->sprite = logic->view->eraseTileSprite(c, TileLayer::Main);
    DestroyItemLogic::chargeBattery(logic, c);
}
