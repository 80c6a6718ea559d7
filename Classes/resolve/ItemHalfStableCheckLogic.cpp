#include "resolve/ItemHalfStableCheckLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/MatchItemLogic.h"
#include "view/GameBoardView.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

constexpr int LAND_SOUND_MAX = 5;

std::string landingSound(int combo) {
    char name[64];
    std::snprintf(name, sizeof name, "sounds/battle_normal_land%d.mp3", std::min(combo, LAND_SOUND_MAX));
    return name;
}

}  // namespace

bool ItemHalfStableCheckLogic::checkAllMap(GameBoardLogic* logic) {
    bool onPage = false;
    for (GameItemData* cell : logic->book.items) {
        if (!cell || cell->status != ItemStatus::FallEnded) continue;
        logic->matchCheckQueue.push_back(cell->coord);
        cell->status = ItemStatus::None;
        if (logic->book.view.contains(cell->coord)) onPage = true;
    }
    return onPage;
}

void ItemHalfStableCheckLogic::checkElasticAnimation(GameBoardLogic* logic) {
    const int combo = logic->comboCount;
    std::string sound;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || cell->status != ItemStatus::FallEnded) continue;
        ItemView* item = logic->view ? logic->view->getItemView(cell->coord) : nullptr;
        if (item) item->playElasticEffect();
        // Named once per pass, and only when something landed.
        if (sound.empty()) sound = landingSound(combo);
        qz::SoundManager::getInstance()->playSound(sound, false, 1.0f, nullptr);
    }
}

bool ItemHalfStableCheckLogic::checkAllMapWithNoMove(GameBoardLogic* logic) {
    MatchItemLogic::clearMatchState(logic);
    bool found = false;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists) continue;
        if (MatchItemLogic::checkMatchStep1(logic, cell->coord, cell->property.color)) found = true;
    }
    if (found) MatchItemLogic::_MatchSuccessAndMix(logic);
    MatchItemLogic::clearMatchState(logic);
    return found;
}
