/*
 * Finds cells in the fall-ended status, plays their bounce and sound, and hands them to the match
 * check by queueing their coordinates. Both landing passes rely on the same status, and the
 * queueing pass clears it, so the bounce pass has to see a landing first. A separate check matches
 * the whole view without using that status.
 */
#include "resolve/ItemHalfStableCheckLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board/CellWalk.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/MatchItemLogic.h"
#include "view/GameBoardView.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

constexpr int LAND_SOUND_MAX = 5;

// The landing sounds by combo, named once.
const std::string& landingSound(int combo) {
    // The list is built on the first call and kept, so the returned reference stays valid. The
    // combo is clamped to it: a combo of 7 plays land5, a negative one land0.
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        char name[64];
        for (int n = 0; n <= LAND_SOUND_MAX; ++n) {
            std::snprintf(name, sizeof name, "sounds/battle_normal_land%d.mp3", n);
            names.emplace_back(name);
        }
        return names;
    }();
    return NAMES[static_cast<size_t>(std::clamp(combo, 0, LAND_SOUND_MAX))];
}

bool hasLanded(const GameItemData* cell) {
    return cell->status == ItemStatus::FallEnded;
}

}  // namespace

// Only cells whose item came to rest since the last visit can hold status 6.
bool ItemHalfStableCheckLogic::checkAllMap(GameBoardLogic* logic) {
    bool onPage = false;
    const std::vector<GameItemData*>& cells = logic->book.items;
    CellWalk::up(logic->cellChanges(), BoardChanges::Landed, "checkAllMap", cells, 0,
                 static_cast<int>(cells.size()), hasLanded, hasLanded, [logic, &onPage](GameItemData* cell) {
                     logic->matchCheckQueue.push_back(cell->coord);
                     // Resetting the status keeps the cell from being queued again on the next
                     // visit.
                     cell->status = ItemStatus::None;
                     if (logic->book.view.contains(cell->coord)) onPage = true;
                 });
    return onPage;
}

void ItemHalfStableCheckLogic::checkElasticAnimation(GameBoardLogic* logic) {
    const std::string& sound = landingSound(logic->comboCount);
    auto land = [logic, &sound](GameItemData* cell) {
        // Without a view or an item view only the bounce is skipped; the sound still plays for
        // each landed cell.
        ItemView* item = logic->view ? logic->view->getItemView(cell->coord) : nullptr;
        if (item) item->playElasticEffect();
        qz::SoundManager::getInstance()->playSound(sound, false, 1.0f, nullptr);
    };
    int first = 0;
    int end = 0;
    // When viewRun gives no index range into the book's items, the view's own list is scanned with
    // the same test and action.
    if (!logic->book.viewRun(first, end)) {
        for (GameItemData* cell : logic->book.view.items)
            if (cell && hasLanded(cell)) land(cell);
        return;
    }
    CellWalk::up(logic->cellChanges(), BoardChanges::Landed, "checkElasticAnimation", logic->book.items, first,
                 end, hasLanded, hasLanded, land);
}

bool ItemHalfStableCheckLogic::checkAllMapWithNoMove(GameBoardLogic* logic) {
    MatchItemLogic::clearMatchState(logic);
    bool found = false;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists) continue;
        // The scan does not stop at the first match, so each existing cell is checked before the
        // matches are carried out together.
        if (MatchItemLogic::checkMatchStep1(logic, cell->coord, cell->property.color)) found = true;
    }
    if (found) MatchItemLogic::_MatchSuccessAndMix(logic);
    MatchItemLogic::clearMatchState(logic);
    return found;
}
